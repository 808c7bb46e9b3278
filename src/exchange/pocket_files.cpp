// Reading the Pocket PC companion's exchange files.
#include "exchange/pocket_files.h"

#include "core/class_tables.h"
#include "core/user_config.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

// A file of the class folder, opened for its items; raises when it cannot be.
vb::TextReader OpenClassFile(const QString &classFolder, const QString &name)
{
    // Joined with a backslash, since the class folder has no trailing separator, then made a path
    // on disk.
    return vb::TextReader(vb::ResolveExistingPath(vb::NormalPath(classFolder + u'\\' + name)));
}

} // namespace

bool ReadPocketTransferFolder(QString &transferFolder)
{
    try {
        // The first item of the config file in the program folder names the base folder. The fixed
        // subfolder name is appended to it.
        vb::TextReader in(vb::JoinPath(vb::ProgramFolder(), QStringLiteral("HVLuser.cfg")));
        transferFolder = in.readItem() + QStringLiteral("\\Tessolin Transfer");
    } catch (const vb::VbError &) {
        return false;
    }
    return true;
}

QString PocketClassFolder(const QString &transferFolder)
{
    // No trailing separator; OpenClassFile adds one.
    return transferFolder + QStringLiteral("\\HVL") + ClassCode + SchoolYearShort;
}

bool ReadPocketEntryList(const QString &classFolder, QList<PocketListedEntry> &entries)
{
    entries.clear();
    QList<PocketListedEntry> read;
    try {
        vb::TextReader in = OpenClassFile(classFolder, QStringLiteral("evlist.hvl"));
        // The list's first item is skipped. Each entry then takes five items: ID, title, one
        // skipped item, date and type. Reading stops at the end or at PocketListedEntries entries.
        in.skipItems(1);
        while (!in.nothingLeft() && read.size() < PocketListedEntries) {
            PocketListedEntry e;
            e.id = in.readItem();
            e.title = in.readItem();
            in.skipItems(1);
            e.date = in.readItem();
            e.type = in.readItem();
            read.append(e);
        }
    } catch (const vb::VbError &) {
        return false;
    }
    entries = read;
    return true;
}

QString PocketEntryFileName(const QString &id)
{
    // The ID is trimmed, so " 7 " gives "evaluation-7.hvl".
    return QStringLiteral("evaluation-") + vb::Trim(id) + QStringLiteral(".hvl");
}

bool ReadPocketEntryOutOf(const QString &classFolder, const QString &id, QString &outOf)
{
    // The trimmed ID is checked, which is the form the file name uses.
    if (!vb::IsSafeNamePart(vb::Trim(id)))
        return false;
    try {
        vb::TextReader in = OpenClassFile(classFolder, PocketEntryFileName(id));
        in.skipItems(9);
        outOf = in.readItem();
    } catch (const vb::VbError &) {
        return false;
    }
    return true;
}

bool ReadPocketEntryFile(const QString &classFolder, const QString &id, HandheldEntry &entry)
{
    if (!vb::IsSafeNamePart(vb::Trim(id)))
        return false;
    HandheldEntry staged;
    try {
        vb::TextReader in = OpenClassFile(classFolder, PocketEntryFileName(id));
        // Layout: item 6 is the title, 8 the date, 10 the out-of and 12 the type; the mark records
        // begin after item 13. This matches the ninth skip in ReadPocketEntryOutOf.
        in.skipItems(5);
        staged.title = in.readItem();
        in.skipItems(1);
        const QString date = in.readItem();
        // An eight-digit date splits into year (4), month (2) and day (2). A shorter item gives
        // short or empty parts.
        staged.year = date.left(4);
        staged.month = date.mid(4, 2);
        staged.day = date.mid(6, 2);
        in.skipItems(1);
        staged.outOf = in.readItem();
        in.skipItems(1);
        // Only LETTER entries carry report-level codes; a LEVEL entry's marks are numbers.
        staged.type = in.readItem().toUpper() == QStringLiteral("LETTER") ? QStringLiteral("LETTER")
                                                                           : QStringLiteral("NUMBER");
        in.skipItems(1);
        staged.records = ReadHandheldMarkRecords(in);
    } catch (const vb::VbError &) {
        return false;
    }
    if (staged.records.isEmpty())
        return false;
    entry = staged;
    return true;
}

bool ReadPocketWeekList(const QString &classFolder, QStringList &weeks)
{
    weeks.clear();
    QStringList read;
    try {
        vb::TextReader in = OpenClassFile(classFolder, QStringLiteral("attendance.hvl"));
        do {
            const QString item = in.readItem();
            // Only items of exactly 8 characters count as weeks; others are passed over. The loop
            // ends at the end of the file or at PocketListedWeeks weeks.
            if (item.size() == 8)
                read.append(item);
        } while (!in.nothingLeft() && read.size() < PocketListedWeeks);
    } catch (const vb::VbError &) {
        return false;
    }
    weeks = read;
    return true;
}

QString PocketWeekFileName(const QString &week) { return QStringLiteral("att-") + week + QStringLiteral(".hvl"); }

bool ReadPocketWeekFile(const QString &classFolder, const QString &week, HandheldWeek &staged)
{
    // The week is checked before it becomes part of a file name.
    if (!vb::IsSafeNamePart(week))
        return false;
    try {
        vb::TextReader in = OpenClassFile(classFolder, PocketWeekFileName(week));
        // Reads straight into the caller's week. No copy is staged first, as ReadPalmWeekFile
        // does.
        return ReadHandheldWeek(in, 3, staged);
    } catch (const vb::VbError &) {
        return false;
    }
}

} // namespace QZ07_98
