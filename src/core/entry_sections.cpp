// The section-data file of an entry of two or more sections.
#include "core/entry_sections.h"

#include "core/class_tables.h"
#include "core/markset_file_lines.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

// Cleared at the start of each ReadEntrySections and set to the entry number only in its error
// path; SectionTablesCopy saves and restores it with the tables.
int16_t SectionLoadFailedEntry = 0;

// Resets every slot of the four tables, index 0 and slots past the current count included, so a
// later read with fewer sections or students keeps no values from an earlier entry.
void ClearSectionTables()
{
    std::fill(std::begin(SectionTitles), std::end(SectionTitles), QString());
    std::fill(std::begin(SectionOutOf), std::end(SectionOutOf), int16_t(0));
    std::fill(std::begin(SectionBonusFlags), std::end(SectionBonusFlags), int16_t(0));
    std::fill(std::begin(SectionMarks), std::end(SectionMarks), 0.0f);
}

// Copies whole arrays, not just sections 1..SectionCount, so a Restore after reading other entries
// brings back every slot the loaded entry had.
SectionTablesCopy SectionTablesCopy::Take()
{
    SectionTablesCopy c;
    c.count = SectionCount;
    c.regularOutOf = RegularSectionsOutOf;
    c.bonusOutOf = BonusSectionsOutOf;
    c.failedEntry = SectionLoadFailedEntry;
    c.titles = QVector<QString>(std::begin(SectionTitles), std::end(SectionTitles));
    c.outOf = QVector<int16_t>(std::begin(SectionOutOf), std::end(SectionOutOf));
    c.bonus = QVector<int16_t>(std::begin(SectionBonusFlags), std::end(SectionBonusFlags));
    c.marks = QVector<float>(std::begin(SectionMarks), std::end(SectionMarks));
    return c;
}

// Copies each vector back from the start of its table. A default-constructed copy has empty
// vectors, so it restores only the four counts and leaves the tables as they are.
void SectionTablesCopy::Restore() const
{
    SectionCount = count;
    RegularSectionsOutOf = regularOutOf;
    BonusSectionsOutOf = bonusOutOf;
    SectionLoadFailedEntry = failedEntry;
    std::copy(titles.begin(), titles.end(), std::begin(SectionTitles));
    std::copy(outOf.begin(), outOf.end(), std::begin(SectionOutOf));
    std::copy(bonus.begin(), bonus.end(), std::begin(SectionBonusFlags));
    std::copy(marks.begin(), marks.end(), std::begin(SectionMarks));
}

// ReplyCode, the failure marker and the tables are all cleared before anything can fail, so an
// error leaves empty tables. A section count of 0 or below takes neither branch and returns true
// with empty tables.
bool ReadEntrySections(const int16_t &entry)
{
    const int e = entry;
    ReplyCode = 0;
    SectionLoadFailedEntry = 0;
    ClearSectionTables();
    try {
        if (e < 1 || e > MaxEntries)
            vb::Raise(vb::errSubscriptOutOfRange);
        SectionCount = EntrySectionCounts[e];
        // A single section takes its out-of from the entry's out-of and copies the raw marks of
        // students 1..StudentCount, clamped to MaxStudents.
        if (SectionCount == 1) {
            // A single section mirrors the entry; it has no file.
            SectionOutOf[1] = vb::CInt(EntryOutOf[e]);
            RegularSectionsOutOf = SectionOutOf[1];
            SectionTitles[1] = EntryTitles[e];
            const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
            for (int s = 1; s <= students; ++s)
                SectionMarks[1 * StudentStride + s] = RawMarks[e * StudentStride + s];
        } else if (SectionCount >= 2) {
            // SectionCount is clamped before the raise, so even after the catch the global never
            // holds a count beyond the tables.
            if (SectionCount > MaxSections) {
                // A count beyond the tables is refused; the tables never see it.
                SectionCount = MaxSections;
                vb::Raise(vb::errSubscriptOutOfRange);
            }
            vb::TextReader in(vb::JoinPath(ClassFolderPath, SectionFileName(e)));
            in.skipItems(4);
            const QString location = in.readItem();
            in.skipItems(1);
            // The location line may carry either label: dataForm is the mark-file location with "
            // Mark File: " swapped for "   Data File: ", so a section file written under either
            // label is accepted.
            QString dataForm = MarkFileLocationLine();
            dataForm.replace(QStringLiteral("   Mark File: "), QStringLiteral("   Data File: "));
            // When the location does not match, the user is told, SectionCount drops to 1 and the
            // read returns true with the tables still empty.
            if (location != MarkFileLocationLine() && location != dataForm) {
                ShowWrongLocation(SectionFileName(e), location);
                SectionCount = 1;
            } else {
                in.skipItems(1); // "[LastStudent]"
                // The student count comes from the file, not from StudentCount, and a count
                // outside 0..MaxStudents fails the whole read.
                const int students = in.readInt16();
                if (students < 0 || students > MaxStudents)
                    vb::Raise(vb::errSubscriptOutOfRange);
                in.skipItems(1);
                // For each section the reader takes the title line, then out-of and bonus flag,
                // then one mark per student. This is the same order SaveEntrySections writes.
                for (int k = 1; k <= SectionCount; ++k) {
                    SectionTitles[k] = in.readLine();
                    SectionOutOf[k] = in.readInt16();
                    SectionBonusFlags[k] = in.readInt16();
                    for (int s = 1; s <= students; ++s)
                        SectionMarks[k * StudentStride + s] = in.readSingle();
                }
                FinishSideFileRead(in, vb::JoinPath(ClassFolderPath, SectionFileName(e)));
            }
        }
    } catch (const vb::VbError &error) {
        // Every failure, a bad entry number or section count included, shows this same box.
        // ReplyCode 99 and SectionLoadFailedEntry tell callers which entry failed.
        vb::MsgBox(QStringLiteral("Can't find the Data File [") + SectionFileName(e) +
                       QStringLiteral("]\n\nYou should not modify the Mark File for this class!"),
                   vb::vbQuestion,
                   error.description() + QStringLiteral("  (Code: ") + QStringLiteral(" ") +
                       QString::number(error.number()) + QStringLiteral(")"));
        ReplyCode = 99;
        SectionLoadFailedEntry = int16_t(e);
        return false;
    }
    return true;
}

void SaveEntrySections(const int16_t &entry)
{
    const QString name = SectionFileName(entry);
    const QString path = vb::JoinPath(ClassFolderPath, name);
    // A declined overwrite sets ReplyCode 7 and writes nothing. A write error goes to
    // ShowSectionSaveError instead.
    if (!ConfirmSideFileOverwrite(path)) {
        ReplyCode = 7;
        return;
    }
    try {
        // Both counts are clamped so the loops stay inside the tables; the clamped student count
        // is the one written, and it is within the range ReadEntrySections accepts.
        const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
        const int sections = std::clamp<int>(SectionCount, 0, MaxSections);
        vb::TextWriter out(path);
        WriteFileFrame(out, QStringLiteral("[This file belongs to...") + UpdatedStamp,
                       MarkFileLocationLine());
        out.writeItems({vb::Item(QStringLiteral(" "))});
        out.writeLine(QStringLiteral("[LastStudent]"));
        out.writeLine(PaddedNumber(students));
        // This single-space item line fills the item ReadEntrySections skips between the student
        // count and the first section title.
        out.writeItems({vb::Item(QStringLiteral(" "))});
        for (int k = 1; k <= sections; ++k) {
            out.writeLine(SectionTitles[k]);
            // Out-of and bonus flag share one comma-separated line, which the reader takes as two
            // separate numbers.
            out.writeLine(PaddedNumber(int(SectionOutOf[k])) + u',' +
                          PaddedNumber(int(SectionBonusFlags[k])));
            for (int s = 1; s <= students; ++s)
                out.writeLine(PaddedNumber(SectionMarks[k * StudentStride + s]));
        }
        out.commit();
    } catch (const vb::VbError &error) {
        ShowSectionSaveError(name, error);
    }
}

} // namespace QZ07_98
