#pragma once
// Long texts written into the HTML pages: a teacher's message or comment goes out as short lines,
// each ending in "<br>", with every character that HTML would read as markup escaped.
#include <QString>
#include <QStringList>

namespace vb {
class TextWriter;
}

namespace QZ07_98 {

// The lines of the text as a page shows them: every line break typed ends a line (line feeds are
// dropped, a carriage return breaks); a longer stretch is cut at its last blank within 101
// characters (the blank is not written), or after 100 characters when it has none. Each line is
// escaped for HTML and followed by "<br>". An empty text gives no line.
QStringList ReportTextLines(const QString &text);
// Writes those lines into the page being written.
void WrapReportText(vb::TextWriter &page, const QString &text);

} // namespace QZ07_98
