#pragma once
// Text taken from data (names, titles, remarks) made ready to stand in a web page that is
// written in Windows-1252.
#include <QString>

namespace QZ07_98 {

// & < > " and ' become character references, and so does every character that Windows-1252
// lacks (as its code point), so that no name turns into "?"; control characters (a settings file
// may hold them) are left out; everything else stays.
QString HtmlPageText(const QString &text);

// The line of a page's head that declares the encoding of its bytes, so that a browser reads
// "±" and "é" as they were written: every page the program writes is in Windows-1252.
QString HtmlCharsetLine();

} // namespace QZ07_98
