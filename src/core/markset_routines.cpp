/*
 * Names the current mark set's files, empties its tables, trims marks and remarks outside a loaded
 * range and keeps the category list sorted. NameAndEmptyMarkSet serves two callers.
 * SetMarkSetFileNames empties everything. The load form keeps marks, percents and remarks, so the
 * loader fills them and then calls EmptyMarksOutside and EmptyRemarksOutside to clear only the
 * cells its files did not reach. AddCategory re-sorts through BuildSortedCategories after every
 * addition, so the list stays in name order without regard to case.
 */
#include "core/class_tables.h"
#include "core/markset_tables.h"

#include "core/attendance_file.h"
#include "core/class_orders.h"
#include "core/comment_tables.h"
#include "core/markset_load.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

template <typename T, std::size_t N>
void Empty(T (&table)[N])
{
    // Each element becomes a value-initialized T, which is 0 for the number tables.
    std::fill(std::begin(table), std::end(table), T());
}

// Texts already null stay as they are: the remark table alone has 301,000 of them.
void EmptyTexts(QString *first, QString *last)
{
    for (; first != last; ++first) {
        if (!first->isNull())
            *first = QString();
    }
}

template <std::size_t N>
void Empty(QString (&table)[N])
{
    // This overload is more specialized than the general template, so QString arrays go through
    // EmptyTexts, which skips texts already null.
    EmptyTexts(std::begin(table), std::end(table));
}

// A code taken from the class file as part of a file name: codes that could leave the class
// folder (separators, "..") are cleaned.
QString NamePart(const QString &code)
{
    // An empty code passes through unchanged.
    return code.isEmpty() || vb::IsSafeNamePart(code) ? code : vb::CleanNamePart(code);
}

void NameAndEmptyMarkSet(bool emptyMarks)
{
    // A CurrentMarkSet outside 1..MaxMarkSets gives an empty file code, so the names are built
    // from the class code alone.
    const QString fileCode = (CurrentMarkSet >= 1 && CurrentMarkSet <= MaxMarkSets)
                                 ? NamePart(MarkSetTable[0 * MarkSetStride + CurrentMarkSet])
                                 : QString();
    const QString classCode = NamePart(ClassCode);
    // For example, file code F and class code C give "FC.Y" plus the short year, "FC.", "FC",
    // "ALL!C" and "FC.RMK".
    MarkFileName = fileCode + classCode + QStringLiteral(".Y") + SchoolYearShort;
    SectionFilePrefix = fileCode + classCode + QStringLiteral(".");
    SetFileBase = fileCode + classCode;
    AllSetsFileBase = QStringLiteral("ALL!") + classCode;
    RemarksFileName = fileCode + classCode + QStringLiteral(".RMK");

    Empty(EntryTerms);
    Empty(EntryCategories);
    Empty(EntryTitles);
    Empty(EntryDates);
    Empty(EntryClassMeanPercents);
    Empty(EntryWeights);
    Empty(EntrySectionCounts);
    Empty(EntryClassMeans);
    Empty(EntryOutOf);
    // The load form skips these three tables because the loader writes them itself.
    if (emptyMarks) {
        Empty(EntryRemarks);
        Empty(RawMarks);
        Empty(MarkPercents);
    }
    ClearSeatingTables();   // SeatMarks, StudentSeats
    Empty(StudentComments);
    ClearAttendanceTables(); // DayTypes, AttendanceDays, AttendanceTotals

    EntryCount = 0;
    CurrentEntry = 0;
    MarkSetChanged = 0;
    StudentCommentsLoaded = 0;
    AttendanceLoaded = 0;
    AttendanceChanges = 0;
    SeatingLoaded = 0;
    SeatingChanged = 0;

    vb::DoEvents();
}

} // namespace

void SetMarkSetFileNames() { NameAndEmptyMarkSet(true); }

void SetMarkSetFileNamesForLoad() { NameAndEmptyMarkSet(false); }

void EmptyMarksOutside(int entries, int students)
{
    // Clamping keeps every computed index inside the tables.
    entries = std::clamp(entries, 0, MaxEntries);
    students = std::clamp(students, 0, MaxStudents);
    for (float *table : {RawMarks, MarkPercents}) {
        // Row 0 is never an entry, so it is cleared whole.
        std::fill(table, table + StudentStride, 0.0f);
        for (int e = 1; e <= entries; ++e)
            std::fill(table + e * StudentStride + students + 1, table + (e + 1) * StudentStride, 0.0f);
        // When entries equals MaxEntries this range starts at EntryTableSize and is empty.
        std::fill(table + (entries + 1) * StudentStride, table + EntryTableSize, 0.0f);
    }
}

void EmptyRemarksOutside(int entries, int students, int partial)
{
    entries = std::clamp(entries, 0, MaxEntries);
    students = std::clamp(students, 0, MaxStudents);
    EmptyTexts(EntryRemarks, EntryRemarks + StudentStride);
    for (int e = 1; e <= entries; ++e)
        EmptyTexts(EntryRemarks + e * StudentStride + students + 1, EntryRemarks + (e + 1) * StudentStride);
    // With MaxEntries loaded there is no later row to touch.
    if (entries < MaxEntries) {
        const int row = (entries + 1) * StudentStride;
        // Clearing begins at student `partial` of the row after the last full entry, so that row's
        // first `partial` cells keep what was read, and every later row is cleared whole.
        EmptyTexts(EntryRemarks + row + std::clamp(partial, 0, StudentStride), EntryRemarks + EntryTableSize);
    }
}

void ClearCategories()
{
    Empty(CategoryNames);
    Empty(CategoryWeights);
    DefaultCategory.clear();
    CategoryCount = 0;
}

// The new name comes from WorkText, which the caller sets before the call.
void AddCategory(const float &weight)
{
    // The list holds 30 categories; a 31st is never written beyond it (callers refuse it first).
    if (CategoryCount >= MaxCategories)
        return;
    const float w = weight; // read before the list changes, in case it is one of its weights
    CategoryCount = static_cast<int16_t>(CategoryCount + 1);
    CategoryNames[CategoryCount] = WorkText;
    CategoryWeights[CategoryCount] = w;
    BuildSortedCategories();
}

void BuildSortedCategories()
{
    // A count of 0 leaves the list as it is.
    const int n = std::clamp<int>(CategoryCount, 0, MaxCategories);
    if (n < 1)
        return;
    // Copies are taken first because SortOrder gives positions in the unsorted list, which the
    // loop below overwrites.
    QString names[MaxCategories + 1];
    float weights[MaxCategories + 1];
    // Both lists are used from index 1, so index 0 is unused.
    SortKeys = QList<QString>(n + 1);
    SortOrder = QList<int16_t>(n + 1, 0);
    for (int k = 1; k <= n; ++k) {
        SortKeys[k] = vb::UCase(CategoryNames[k]);
        SortOrder[k] = static_cast<int16_t>(k);
        names[k] = CategoryNames[k];
        weights[k] = CategoryWeights[k];
    }
    QuickSortStrings(SortKeys, SortOrder, 1, n);
    // SortOrder[k] is read as the old position of the k-th name. For example, "math" and "Art"
    // give keys "MATH" and "ART" and order 2, 1, so Art moves first with its own weight.
    for (int k = 1; k <= n; ++k) {
        CategoryNames[k] = names[SortOrder[k]];
        CategoryWeights[k] = weights[SortOrder[k]];
    }
}

void MarkSetLocationText()
{
    QString text;
    if (!SetRoom.isEmpty())
        text = QStringLiteral("Room: ") + SetRoom;
    // A separator goes in only between two parts that are not empty. For example, room "12", no
    // day and period "3" give "Room: 12 - Period: 3".
    if (!text.isEmpty() && !SetDay.isEmpty())
        text += QStringLiteral(" - ");
    if (!SetDay.isEmpty())
        text += QStringLiteral("Day: ") + SetDay;
    if (!SetPeriod.isEmpty() && !text.isEmpty())
        text += QStringLiteral(" - ");
    if (!SetPeriod.isEmpty())
        text += QStringLiteral("Period: ") + SetPeriod;
    MessageText = text;
}

} // namespace QZ07_98
