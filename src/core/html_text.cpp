#include "core/html_text.h"

#include "platform/cp1252.h"
#include "platform/runtime.h"

namespace QZ07_98 {

QString HtmlPageText(const QString &text)
{
    const QString escaped = vb::HtmlEscape(text);
    QString out;
    out.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || (u >= 0x7f && u <= 0x9f))
            continue;
        // A pair of surrogates is one character beyond the first 65536.
        if (c.isHighSurrogate() && i + 1 < escaped.size() && escaped[i + 1].isLowSurrogate()) {
            out += QStringLiteral("&#") + QString::number(QChar::surrogateToUcs4(c, escaped[i + 1])) + u';';
            ++i;
        } else if (c != u'?' && vb::EncodeCp1252(QString(c)) == "?") {
            out += QStringLiteral("&#") + QString::number(c.unicode()) + u';';
        } else {
            out += c;
        }
    }
    return out;
}

QString HtmlCharsetLine() { return QStringLiteral("<meta charset=\"windows-1252\">"); }

} // namespace QZ07_98
