#pragma once
// Text taken from data (names, titles, remarks) made ready to stand in a web page that is
// written in Windows-1252.
#include <QString>

namespace QZ07_98 {

// & < > " and ' become character references, and so does every character that Windows-1252
// lacks (as its code point), so that no name turns into "?"; everything else stays.
QString HtmlPageText(const QString &text);

} // namespace QZ07_98
