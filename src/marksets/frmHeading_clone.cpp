// The entry heading editor's cloned entry: the class's one saved entry, with its marks, remarks
// and sections, loaded as a new entry of whichever mark set of the class is open.
#include "marksets/frmHeading.h"

#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/markset_file_lines.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

const QString TwoLF = QStringLiteral("\n\n");

QString CloneFilePath() { return vb::JoinPath(ClassFolderPath, QStringLiteral("clone2.dat")); }

// A count of the file that must lie within low..high; any other value fails the load.
int ReadCount(vb::TextReader &in, int low, int high)
{
    const int value = in.readInt16();
    if (value < low || value > high)
        vb::Raise(vb::errSubscriptOutOfRange);
    return value;
}

// Opens the cloned entry's file and reads up to its ownership line; true when it names the open
// class.
bool OpenOwnClone(vb::TextReader &in)
{
    in.skipItems(4);
    return in.readItem() == ClassLocationLine();
}

// One student's line: percent, raw mark and the remark, which follows the second comma as it
// stands and may itself hold commas.
void ReadStudentLine(vb::TextReader &in, float &percent, float &raw, QString &remark)
{
    const QString line = in.readLine();
    const qsizetype first = line.indexOf(u',');
    const qsizetype second = first < 0 ? -1 : line.indexOf(u',', first + 1);
    if (second < 0)
        vb::Raise(vb::errInputPastEnd);
    percent = float(vb::Val(line.left(first)));
    raw = float(vb::Val(line.mid(first + 1, second - first - 1)));
    remark = vb::Trim(line.mid(second + 1));
    if (remark.size() >= 2 && remark.startsWith(u'"') && remark.endsWith(u'"'))
        remark = remark.mid(1, remark.size() - 2);
}

// What a load writes into the new entry's place, kept to put back when the load fails.
struct EntrySlotCopy {
    int entry = 0;
    QString date, category, title, term;
    int16_t sections = 1;
    float weight = 0, meanPercent = 0, outOf = 0, mean = 0;
    QVector<float> percents, raws;
    QVector<QString> remarks;

    static EntrySlotCopy Take(int a)
    {
        EntrySlotCopy c;
        c.entry = a;
        c.date = EntryDates[a];
        c.category = EntryCategories[a];
        c.title = EntryTitles[a];
        c.term = EntryTerms[a];
        c.sections = EntrySectionCounts[a];
        c.weight = EntryWeights[a];
        c.meanPercent = EntryClassMeanPercents[a];
        c.outOf = EntryOutOf[a];
        c.mean = EntryClassMeans[a];
        const int row = a * StudentStride;
        c.percents = QVector<float>(MarkPercents + row, MarkPercents + row + StudentStride);
        c.raws = QVector<float>(RawMarks + row, RawMarks + row + StudentStride);
        c.remarks = QVector<QString>(EntryRemarks + row, EntryRemarks + row + StudentStride);
        return c;
    }
    void Restore() const
    {
        const int a = entry;
        EntryDates[a] = date;
        EntryCategories[a] = category;
        EntryTitles[a] = title;
        EntryTerms[a] = term;
        EntrySectionCounts[a] = sections;
        EntryWeights[a] = weight;
        EntryClassMeanPercents[a] = meanPercent;
        EntryOutOf[a] = outOf;
        EntryClassMeans[a] = mean;
        const int row = a * StudentStride;
        std::copy(percents.begin(), percents.end(), MarkPercents + row);
        std::copy(raws.begin(), raws.end(), RawMarks + row);
        std::copy(remarks.begin(), remarks.end(), EntryRemarks + row);
    }
};

} // namespace

void frmHeading::cmdClone_Click()
{
    // A new heading loads the class's cloned entry; an existing entry is saved as it, as the
    // tables hold it.
    if (NewEntryMode == 1)
        LoadClonedEntry();
    else
        SaveCloneEntry();
}

void frmHeading::CheckCloneFile()
{
    ReplyCode = 0;
    try {
        vb::TextReader in(CloneFilePath());
        if (!OpenOwnClone(in)) {
            ReplyCode = 99;
            return;
        }
        in.skipItems(2);
        WorkIndex = in.readInt16();
        in.skipItems(2);
        for (int i = 0; i < 3; ++i)
            InputLine = in.readLine();
    } catch (const vb::VbError &) {
        ReplyCode = 99;
    }
}

// The new-entry values of entry n: today, the previous entry's term, no title, weight 1, one
// section of out-of 0, the default category when the mark set lists it, else its first one.
void frmHeading::NewEntryDefaults(int n)
{
    EntryDates[n] = vb::Today().toString(QStringLiteral("yyyy MM dd"));
    EntryTerms[n] = n == 1 ? QStringLiteral("1") : EntryTerms[n - 1];
    EntryTitles[n].clear();
    EntryWeights[n] = 1;
    EntrySectionCounts[n] = 1;
    EntryOutOf[n] = 0;
    // A category left in the slot by an entry that no longer exists is not the new one's.
    EntryCategories[n].clear();
    if (!DefaultCategory.isEmpty()) {
        for (int k = 1; k <= CategoryCount; ++k)
            if (CategoryNames[k].compare(DefaultCategory, Qt::CaseInsensitive) == 0) {
                EntryCategories[n] = DefaultCategory;
                break;
            }
    }
    if (EntryCategories[n].isEmpty() && CategoryCount > 0)
        EntryCategories[n] = CategoryNames[1];
}

void frmHeading::LoadClonedEntry()
{
    ClearSectionTables();
    ReplyCode = 0;
    EntryFromClone = 0;
    if (EntryCount >= MaxEntries)
        return;
    const int a = EntryCount + 1;
    const EntrySlotCopy before = EntrySlotCopy::Take(a);
    try {
        {
            vb::TextReader in(CloneFilePath());
            if (!OpenOwnClone(in)) {
                vb::MsgBox(QStringLiteral("Sorry! Can't load the CLONE File.") + TwoLF +
                               QStringLiteral("It does not belong to ") + ClassHeading,
                           vb::vbCritical, QStringLiteral("CLONE LOAD ERROR"));
                ReplyCode = 99;
                return;
            }
            in.skipItems(2);
            const int students = ReadCount(in, 0, MaxStudents);
            in.skipItems(2);
            EntryDates[a] = in.readLine();
            EntryCategories[a] = in.readLine();
            EntryTitles[a] = QStringLiteral("*") + in.readLine();
            EntryTerms[a] = in.readItem();
            EntrySectionCounts[a] = int16_t(ReadCount(in, 1, MaxSections));
            EntryWeights[a] = in.readSingle();
            EntryClassMeanPercents[a] = in.readSingle();
            EntryOutOf[a] = in.readSingle();
            EntryClassMeans[a] = in.readSingle();
            const int row = a * StudentStride;
            for (int s = 1; s <= students; ++s)
                ReadStudentLine(in, MarkPercents[row + s], RawMarks[row + s], EntryRemarks[row + s]);
        }

        if (EntrySectionCounts[a] == 1) {
            SectionOutOf[1] = vb::CInt(EntryOutOf[a]);
            RegularSectionsOutOf = SectionOutOf[1];
            SectionTitles[1] = EntryTitles[a];
            for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s)
                SectionMarks[StudentStride + s] = RawMarks[a * StudentStride + s];
        } else {
            vb::TextReader raw(vb::JoinPath(ClassFolderPath, QStringLiteral("CLONE2.RAW")));
            raw.skipItems(4);
            const QString owner = raw.readItem();
            raw.skipItems(1);
            if (owner.contains(ClassFileName) && owner.contains(ClassFolderName)) {
                raw.skipItems(1);
                const int students = ReadCount(raw, 0, MaxStudents);
                raw.skipItems(1);
                for (int k = 1; k <= EntrySectionCounts[a]; ++k) {
                    SectionTitles[k] = raw.readLine();
                    SectionOutOf[k] = raw.readInt16();
                    SectionBonusFlags[k] = raw.readInt16();
                    for (int s = 1; s <= students; ++s)
                        SectionMarks[k * StudentStride + s] = raw.readSingle();
                }
            } else {
                vb::MsgBox(QStringLiteral("Error Loading CLONED RAW DATA file."), vb::vbCritical,
                           QStringLiteral("CLONED RAW DATA LOAD ERROR"));
                ReplyCode = 1;
            }
        }
    } catch (const vb::VbError &e) {
        before.Restore();
        ClearSectionTables();
        ReplyCode = int16_t(vb::MsgBox(e.number() == vb::errFileNotFound
                                           ? QStringLiteral("Sorry, a CLONED ENTRY is not available for this class.")
                                           : QStringLiteral("Unexpected Error while trying to load the CLONED ENTRY."),
                                       vb::vbCritical, QStringLiteral("CLONE ENTRY LOAD ERROR: ") + e.description()));
        cmdClone->setEnabled(false);
        return;
    }

    if (ReplyCode != 0) {
        // The section data belongs to another class: the heading goes on as a plain new entry.
        before.Restore();
        ClearSectionTables();
        NewEntryDefaults(a);
        ShowEntryHeading(int16_t(a));
        return;
    }

    int found = 0;
    for (int k = 1; k <= std::clamp<int>(CategoryCount, 0, MaxCategories) && found == 0; ++k)
        if (vb::UCase(CategoryNames[k]) == vb::UCase(EntryCategories[a]))
            found = k;
    if (found == 0) {
        vb::MsgBox(QStringLiteral("An unlisted category [") + EntryCategories[a] +
                       QStringLiteral("] has been used in this CLONE.") + TwoLF +
                       QStringLiteral("The default category, [") + DefaultCategory +
                       QStringLiteral("] is being subsituted."),
                   vb::vbInformation, QStringLiteral("CATEGORY SUBSTITUTION"));
        EntryCategories[a] = DefaultCategory;
    }

    EntryFromClone = 1;
    NewEntryMode = 0;
    EntryCount = int16_t(a);
    CurrentEntry = int16_t(a);
    SectionCount = EntrySectionCounts[a];
    SumSectionOutOf();
    ShowEntryHeading(CurrentEntry);
    cmdClone->setEnabled(false);
    SnapshotHeadingFields();
    ShowHeadingWeightInfo();
    if (SectionCount > 1)
        UpdateSectionTotals();
    MarkSetChanged = 1;
}

} // namespace QZ07_98
