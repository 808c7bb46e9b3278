// The cutting of messages and comments into the short lines of an HTML page.
#include "core/report_text.h"

#include "core/html_text.h"
#include "platform/textfile.h"

namespace QZ07_98 {

namespace {

constexpr int MaxLineLength = 100;

} // namespace

QStringList ReportTextLines(const QString &text)
{
    QString rest = text;
    rest.remove(u'\n');
    QStringList lines;
    auto add = [&lines](const QString &line) { lines << HtmlPageText(line) + QStringLiteral("<br>"); };
    int start = 0;
    while (start < rest.size()) {
        const int breakAt = rest.indexOf(u'\r', start);
        const int end = breakAt < 0 ? int(rest.size()) : breakAt;
        if (end - start <= MaxLineLength) {
            add(rest.mid(start, end - start));
            start = end + 1;
            continue;
        }
        // Cut at the last blank among the first 101 characters; a stretch without one is cut
        // after 100 characters, so that every character is written and the cutting ends.
        const int blank = rest.lastIndexOf(u' ', start + MaxLineLength);
        if (blank >= start) {
            add(rest.mid(start, blank - start));
            start = blank + 1;
        } else {
            // A character beyond U+FFFF is two code units: the cut never falls between them.
            const int length = rest[start + MaxLineLength - 1].isHighSurrogate() ? MaxLineLength - 1 : MaxLineLength;
            add(rest.mid(start, length));
            start += length;
        }
    }
    return lines;
}

void WrapReportText(vb::TextWriter &page, const QString &text)
{
    for (const QString &line : ReportTextLines(text))
        page.writeLine(line);
}

} // namespace QZ07_98
