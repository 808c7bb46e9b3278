/*
 * Prepares data text for Windows-1252 web pages and supplies small helpers that the page commands
 * share: colour text, web-address schemes, message line breaks, the save folder and dialog display
 * that reports a cancel. HtmlSaveFolder is the only function that reads shared state
 * (ClassFolderPath).
 */
#include "core/html_text.h"

#include "core/class_tables.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QDir>

namespace QZ07_98 {

QString HtmlPageText(const QString &text)
{
    const QString escaped = vb::HtmlEscape(text);
    QString out;
    out.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        const char16_t u = c.unicode();
        // Control characters other than tab, and the range 0x7F to 0x9F, are dropped before any
        // encoding test.
        if ((u < 0x20 && u != u'\t') || (u >= 0x7f && u <= 0x9f))
            continue;
        // A pair of surrogates is one character beyond the first 65536.
        if (c.isHighSurrogate() && i + 1 < escaped.size() && escaped[i + 1].isLowSurrogate()) {
            // The pair becomes one reference to its full code point, for example U+1F600 becomes
            // "&#128512;", and both units are consumed.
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

QString ColourText(int colour)
{
    // Red 0x0000FF gives hex "0000FF", and swapping its byte pairs yields "FF0000".
    const QString hex = QString::number(colour & 0xFFFFFF, 16).toUpper().rightJustified(6, u'0');
    return hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

QString WithoutScheme(const QString &address)
{
    const qsizetype at = address.indexOf(QStringLiteral("://"));
    return at < 0 ? address : address.mid(at + 3);
}

QString WithScheme(const QString &address)
{
    return address.contains(QStringLiteral("://")) ? address : QStringLiteral("https://") + address;
}

QString HtmlMessageText(const QString &boxText)
{
    QString text = vb::Trim(boxText);
    // CRLF is first collapsed to LF so that the second replace does not double it.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

QString HtmlFolderOf(const QString &path)
{
    const QString normal = vb::NormalPath(path);
    const qsizetype cut = normal.lastIndexOf(u'/');
    // No separator, or only one at index 0 as in "/x", gives an empty folder.
    return cut >= 1 ? normal.left(cut) : QString();
}

QString HtmlSaveFolder(const QString &lastFolder)
{
    const QString folder = vb::ResolveExistingPath(vb::NormalPath(vb::Trim(lastFolder)));
    if (!folder.isEmpty() && vb::FolderExists(folder))
        return QDir::cleanPath(folder);
    return QDir::cleanPath(vb::NormalPath(ClassFolderPath));
}

bool Chosen(vb::CommonDialog &dialog, void (vb::CommonDialog::*show)())
{
    // This is set before the dialog is shown so that a cancel arrives here as errCancel.
    dialog.CancelError = true;
    try {
        (dialog.*show)();
    } catch (const vb::VbError &e) {
        if (e.number() == vb::errCancel)
            return false;
        throw;
    }
    return true;
}

} // namespace QZ07_98
