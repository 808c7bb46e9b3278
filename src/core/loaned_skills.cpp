#include "core/class_tables.h"
#include "core/loaned_skills.h"

#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

QString LoanedListTitles[11];
QString LoanedListPublishers[11];
float LoanedListValues[11];
QString LoanedItemIds[2 * LoanedPlaneSize];
QString LoanedFileName;
QString LoanedItemsNoteText;
int16_t SkillLevels[2 * SkillGroupStride];
int16_t SkillsLoaded = 0;

namespace {

constexpr int MaxLoanedList = 9;

int ItemIndex(int student, int list) { return student * 11 + list; }

int HighestTitledList()
{
    for (int j = MaxLoanedList; j >= 0; --j)
        if (!LoanedListTitles[j].isEmpty())
            return j;
    return -1;
}

} // namespace

void LoanedItemsFileName()
{
    int set = CurrentMarkSet;
    if (vb::Val(SchoolYear) > 2004)
        set = 1;
    const QString fileCode = (set >= 0 && set <= MaxMarkSets) ? MarkSetTable[set] : QString();
    LoanedFileName = vb::CleanNamePart(fileCode) + ClassCode + QStringLiteral(".TBK");
}

void ClearLoanedItemTables()
{
    for (int j = 0; j < 11; ++j) {
        LoanedListTitles[j].clear();
        LoanedListPublishers[j].clear();
        LoanedListValues[j] = 0;
    }
    for (QString &t : LoanedItemIds)
        t.clear();
}

void LoadLoanedItems()
{
    ClearLoanedItemTables();
    if (LoanedFileName.isEmpty()) {
        LoanedItemsLoaded = 1;
        return;
    }
    const QString path = SideFilePath(LoanedFileName);
    try {
        vb::TextReader in(path);
        in.readItem();
        const QString version = in.readItem();
        in.skipItems(5);
        const int16_t n = ReadSideCount(in, 0, MaxStudents);
        in.skipItems(2);
        // The older form has an empty version line, no list count and lists 0 to 2.
        const int16_t last = vb::Trim(version).isEmpty() ? 2 : ReadSideCount(in, 0, MaxLoanedList);
        for (int j = 0; j <= last; ++j) {
            LoanedListTitles[j] = in.readItem();
            LoanedListPublishers[j] = in.readItem();
            LoanedListValues[j] = float(vb::Val(in.readItem()));
            for (int s = 1; s <= n; ++s) {
                LoanedItemIds[ItemIndex(s, j)] = in.readItem();
                LoanedItemIds[ItemIndex(s, j) + LoanedPlaneSize] = in.readItem();
            }
        }
        LoanedItemsLoaded = 1;
        FinishSideFileRead(in, path);
    } catch (const vb::VbError &) {
        LoanedItemsLoaded = 0;
        GuardSideFile(path);
    }
}

bool SaveLoanedItems()
{
    int last = HighestTitledList();
    if (LoanedFileName.isEmpty())
        return true;
    const QString path = SideFilePath(LoanedFileName);
    // With every title removed, a file on disk is written holding no titled list, so that the
    // removed lists do not come back at the next load; without a file there is nothing to write.
    if (last < 0) {
        if (!vb::FileExists(path))
            return true;
        last = 0;
    }
    if (!ConfirmSideFileOverwrite(SideFileShownPath(LoanedFileName)))
        return true;
    try {
        vb::TextWriter out(path);
        WriteSideFileHeader(out, QStringLiteral("Loaned Items List"));
        out.writeLine(QStringLiteral("[LastStudent]"));
        out.writeNumberLine(StudentCount);
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[Loaned Items Data - DO NOT EDIT!!!]"));
        out.writeNumberLine(last);
        for (int j = 0; j <= last; ++j) {
            // The value is kept as text with a decimal point whatever the locale.
            QString value = vb::NumberText(LoanedListValues[j]);
            const qsizetype comma = value.indexOf(u',');
            if (comma >= 0)
                value[comma] = u'.';
            out.writeItems({LoanedListTitles[j], LoanedListPublishers[j], value});
            for (int s = 1; s <= StudentCount; ++s)
                out.writeItems({LoanedItemIds[ItemIndex(s, j)],
                                LoanedItemIds[ItemIndex(s, j) + LoanedPlaneSize]});
        }
        out.commit();
        ReleaseSideFile(path);
    } catch (const vb::VbError &e) {
        ShowSideFileSaveError(LoanedFileName, QStringLiteral("LOANED ITEMS SAVE ERROR: "), e);
        return false;
    }
    return true;
}

void LoanedItemsNote(QString &name, int16_t &student)
{
    if (LoanedItemsLoaded == 0) {
        LoanedItemsFileName();
        LoadLoanedItems();
    }
    LoanedItemsNoteText.clear();
    if (LoanedItemsLoaded == 0)
        return;
    const bool known = student >= 0 && student <= MaxStudents;
    int listed = 0;
    QString lines;
    for (int j = 0; j <= MaxLoanedList; ++j) {
        if (LoanedListTitles[j].isEmpty())
            continue;
        lines += QStringLiteral("   -> ") + LoanedListTitles[j];
        if (LoanedListValues[j] != 0)
            lines += QStringLiteral(" (") + vb::Format(LoanedListValues[j], QStringLiteral("####.00")) +
                     u')';
        lines += QStringLiteral(": ");
        const QString id = known ? LoanedItemIds[ItemIndex(student, j)] : QString();
        const QString status =
            known ? LoanedItemIds[ItemIndex(student, j) + LoanedPlaneSize] : QString();
        if (id.isEmpty()) {
            lines += QStringLiteral("Not assigned.");
        } else {
            lines += id;
            if (!status.isEmpty())
                lines += QStringLiteral(" - ") + status;
        }
        lines += LF;
        ++listed;
    }
    LoanedItemsNoteText = (listed < 2 ? QStringLiteral("Note: This Loaned Item has been assigned to ")
                                      : QStringLiteral("Note: These Loaned Items have been assigned to ")) +
                          name + u':' + LF + lines;
}

void LoadLearningSkills()
{
    const QString path = SideFilePath(SkillsFileName);
    try {
        vb::TextReader in(path);
        in.skipItems(7);
        const int16_t n = ReadSideCount(in, 0, MaxStudents);
        ActiveSkillGroup = ReadSideCount(in, 0, 1);
        in.readItem(); // the title: a setting
        for (int g = 0; g <= 1; ++g) {
            // Counts, names, level codes and the student-data heading repeat the settings.
            in.skipItems(2 + 13 + 14 + 1);
            for (int s = 1; s <= n; ++s)
                for (int k = 0; k <= 12; ++k)
                    SkillLevels[g * SkillGroupStride + k * StudentStride + s] = in.readInt16();
        }
        SkillsLoaded = 1;
        FinishSideFileRead(in, path);
    } catch (const vb::VbError &) {
        for (int16_t &v : SkillLevels)
            v = 0;
        SkillsLoaded = 0;
        GuardSideFile(path);
    }
}

void SaveLearningSkills()
{
    if (SkillsFileName.isEmpty())
        return;
    // The levels are in memory from here on, whatever becomes of the file: a later opening must
    // not read a missing or refused file over them.
    SkillsLoaded = 1;
    const QString path = SideFilePath(SkillsFileName);
    if (!ConfirmSideFileOverwrite(SideFileShownPath(SkillsFileName)))
        return;
    try {
        vb::TextWriter out(path);
        WriteSideFileHeader(out, QStringLiteral("Learning Skills/Work Habits File"), SideFileScheme(true));
        out.writeLine(QStringLiteral("[LastStudent - Active List - Heading]"));
        out.writeItems({int(StudentCount), int(ActiveSkillGroup), SkillsTitle});
        for (int g = 0; g <= 1; ++g) {
            out.writeItems({int(SkillCounts[g]), int(SkillLevelCounts[g])});
            for (int k = 0; k <= 12; ++k)
                out.writeItems({SkillNames[g * 13 + k]});
            for (int k = 0; k <= 6; ++k)
                out.writeItems({SkillLevelCodes[g * 14 + k], SkillLevelCodes[g * 14 + 7 + k]});
            out.writeItems({QStringLiteral("[Student data for ") + SkillNames[g * 13] + u']'});
            for (int s = 1; s <= StudentCount; ++s) {
                QList<vb::Item> levels;
                for (int k = 0; k <= 12; ++k)
                    levels << vb::Item(int(SkillLevels[g * SkillGroupStride + k * StudentStride + s]));
                out.writeItems(levels);
            }
        }
        out.commit();
        ReleaseSideFile(path);
    } catch (const vb::VbError &e) {
        ShowSideFileSaveError(SkillsFileName, QStringLiteral("LEARNING SKILLS SAVE ERROR: "), e);
    }
}

} // namespace QZ07_98
