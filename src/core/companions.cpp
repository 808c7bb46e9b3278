/*
 * Finds and opens the programs and manuals kept in the program folder, builds the one-line
 * clipboard blocks that hand the loaded class to the two transfer programs, reads the transfer
 * program's settings into a menu caption and code number, and words the backup reminder. The
 * blocks read the shared class values (DataRoot, ClassCode, CurrentMarkSet, SchoolYear), so they
 * describe whatever class is loaded at the moment of the call. SISCode is set only by
 * ReadTransferSettings, so that must run first for TransferBlock to carry a code other than 0.
 */
#include "core/companions.h"

#include "core/class_tables.h"
#include "core/dates.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

int16_t QZTPresent = 0;
int16_t SISCode = 0;
QString SISMenuCaption;
int16_t TransferStarted = 0;

const QString PalmCompanionFile = QStringLiteral("HVLTransfer.exe");
const QString PocketCompanionFile = QStringLiteral("HVL Host.exe");
const QString TransferProgramFile = QStringLiteral("QZT_2006.EXE");
const QString TransferSettingsFile = QStringLiteral("QZT9_PRG.CFG");
const QString TINavigatorFile = QStringLiteral("QZ_Nav.exe");
const QString QuickStartManual = QStringLiteral("Tessolin Quick Start Guide.html");
const QString ReferenceManual = QStringLiteral("index.html");
const QString PrintSamplesManual = QStringLiteral("Print Samples.pdf");
const QString MarkSetsManual = QStringLiteral("marksets.html");
const QString RubricManual = QStringLiteral("Skorvane Manual.pdf");

// Joins with a backslash instead of vb::JoinPath, so the result keeps the program's own separator
// form; ProgramFileExists normalizes it before looking.
QString ProgramFilePath(const QString &name) { return vb::ProgramFolder() + QStringLiteral("\\") + name; }

QString ManualPath(const QString &name) { return vb::JoinPath(vb::ManualFolder(), name); }

bool ProgramFileExists(const QString &path)
{
    // Normalizing the separators and then resolving against the folder's real entries lets a name
    // that differs only in case still be found.
    return vb::FileExists(vb::ResolveExistingPath(vb::NormalPath(path)));
}

bool OpenManualDocument(const QString &name)
{
    // The contents page is titled Manual, and any other name loses a .pdf or .html ending, so
    // "Print Samples.pdf" gives the box title "Can't find Print Samples".
    QString title = name == ReferenceManual ? QStringLiteral("Manual") : name;
    for (const char *kind : {".pdf", ".html"})
        if (title.endsWith(QLatin1String(kind), Qt::CaseInsensitive))
            title.chop(int(qstrlen(kind)));
    return OpenProgramDocument(ManualPath(name), QStringLiteral("Can't find ") + title);
}

QString TransferBlock()
{
    // The fields follow their marker characters in this fixed order, and ClassCode is upper-cased;
    // a field that itself holds a marker would be split wrongly by the receiver.
    return QStringLiteral("VORQ2QZT!") + DataRoot + QStringLiteral("@") + ClassCode.toUpper() + QStringLiteral("#") +
           QString::number(CurrentMarkSet) + QStringLiteral("^") + QString::number(SISCode) + QStringLiteral("&") +
           SchoolYear;
}

QString TINavigatorBlock()
{
    return QStringLiteral("VORQ2NAV!") + DataRoot + QStringLiteral("@") + QStringLiteral("2007") +
           QStringLiteral("#") + SchoolYearShort + QStringLiteral("^") + QStringLiteral("0");
}

QString HandOverSeparatorIn(const QString &text)
{
    // Scans in text order, so "a#b@c" gives "#", the first marker met, and not "@".
    for (const QChar c : text)
        if (c == u'@' || c == u'#' || c == u'^' || c == u'&')
            return QString(c);
    return QString();
}

bool ReadTransferSettings()
{
    // The defaults are set before the presence check, so they hold when the transfer program is
    // absent (true is returned) and when the file has neither section.
    SISMenuCaption = ProductName + QStringLiteral(" to a Student Information System");
    TransferStarted = 0;
    SISCode = 0;
    if (QZTPresent != 1)
        return true;
    QString name;
    try {
        vb::TextReader in(vb::ResolveExistingPath(vb::NormalPath(ProgramFilePath(TransferSettingsFile))));
        // The first item is read only to skip it as the file's title.
        if (!in.atEnd())
            in.readItem(); // the file's title
        while (!in.atEnd()) {
            const QString item = in.readItem();
            // A section header is taken only when a value follows it; a header at the very end is
            // passed over and the loop ends.
            if (item == QStringLiteral("[SIS Code Number]") && !in.atEnd()) {
                // Val's number is clamped to the int16 range before the cast, so "99999" becomes
                // 32767 and does not wrap.
                SISCode = int16_t(std::clamp(vb::Val(in.readItem()), -32768.0, 32767.0));
            } else if (item == QStringLiteral("[SIS Name]") && !in.atEnd()) {
                name = in.readItem();
                // The name becomes the caption at once; below, it is rebuilt only when a positive
                // code was also read.
                SISMenuCaption = name;
            }
        }
    } catch (const vb::VbError &) {
        return false;
    }
    // With a positive code the caption becomes a fixed phrase plus the name. A name without a code
    // keeps the bare name, and a code without a name leaves the phrase with nothing after it.
    if (SISCode > 0)
        SISMenuCaption = QStringLiteral("Tess&olin to ") + name;
    return true;
}

QString BackupReminderText()
{
    if (LastBackupDate.isEmpty())
        return QStringLiteral(" Most recent: A Backup has not been made. ");
    const QDate last = QDate::fromString(LastBackupDate, QStringLiteral("yyyy MM dd"));
    // A date later than today (a clock set back) counts as today.
    const qint64 n = last.isValid() ? std::max<qint64>(0, last.daysTo(vb::Today())) : 0;
    QString days;
    if (n == 1)
        days = QStringLiteral("  (1 day ago");
    else if (n != 0)
        days = QStringLiteral("  (") + QString::number(n) + QStringLiteral(" days ago");
    // Example: a backup 10 days ago with a 7-day reminder gives "  (10 days ago - 3 days OVERDUE!)
    // "; a reminder of 0 never marks the backup overdue.
    const qint64 over = n - BackupReminderDays;
    if (BackupReminderDays > 0 && over > 0)
        days += QStringLiteral(" - ") + QString::number(over) +
                (over == 1 ? QStringLiteral(" day") : QStringLiteral(" days")) + QStringLiteral(" OVERDUE!");
    // The parenthesis closes only when something opened it, that is when n is positive; overdue
    // needs n above a positive reminder, so it never appears with n at 0.
    if (n > 0)
        days += QStringLiteral(") ");
    // FormatDateForDisplay leaves FormattedDate as it was for an unreadable date, so clearing it
    // first keeps an earlier date from showing here.
    FormattedDate.clear();
    FormatDateForDisplay(LastBackupDate, 0);
    return QStringLiteral(" Most recent: ") + FormattedDate + days;
}

} // namespace QZ07_98
