#include "core/mark_file.h"

#include "core/attendance_file.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/loaned_skills.h"
#include "core/entry_sections.h"
#include "core/markset_tables.h"
#include "core/markset_load.h"
#include "core/markset_file_lines.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/side_files.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QElapsedTimer>

#include <cmath>

namespace QZ07_98 {

MarkFileWindowHooks MarkFileWindows;
HandheldSummaryHooks HandheldSummaries;

namespace {

QString MarkFilePath() { return vb::JoinPath(ClassFolderPath, MarkFileName); }

// A count read from the file that would index beyond a table ends the load.
void CheckRange(int value, int low, int high)
{
    if (value < low || value > high)
        vb::Raise(vb::errSubscriptOutOfRange);
}

// "2007/01/15" and "2007-01-15" become "2007 01 15"; other lengths stay as read.
QString RepairDate(QString date)
{
    if (date.size() == 10) {
        if (date[4] != u' ')
            date[4] = u' ';
        if (date[7] != u' ')
            date[7] = u' ';
    }
    return date;
}

void ShowLoading()
{
    if (!MarkFileWindows.showLoading)
        return;
    const QString description = MarkSetTable[2 * MarkSetStride + CurrentMarkSet];
    MarkFileWindows.showLoading(QStringLiteral("Mark Sets: ") + QString::number(MarkSetCount),
                                QStringLiteral("Loading: ") + description, description);
}

void DrawProgress(int entry)
{
    if (MarkFileWindows.drawProgress)
        MarkFileWindows.drawProgress(entry, EntryCount);
    // Pending window events run every few milliseconds, often enough for the bar to repaint
    // smoothly, without costing an event-loop pass for each of a thousand entries.
    static QElapsedTimer sinceEvents;
    if (!sinceEvents.isValid() || sinceEvents.elapsed() >= 15 || entry >= EntryCount) {
        vb::DoEvents();
        sinceEvents.start();
    }
}

void HideLoading()
{
    if (MarkFileWindows.hideLoading)
        MarkFileWindows.hideLoading();
}

void EmptyLoadedSet()
{
    ReplyCode = 99;
    CurrentSetShortCode.clear();
    CurrentSetDescription.clear();
    EntryCount = 0;
    MarkFileName.clear();
    LoanedFileName.clear();
    SetMarkSetFileNames();
    ClearCategories();
}

void TakeSetNames()
{
    const int set = (CurrentMarkSet >= 1 && CurrentMarkSet <= MaxMarkSets) ? CurrentMarkSet : 0;
    CurrentSetShortCode = MarkSetTable[1 * MarkSetStride + set];
    CurrentSetDescription = MarkSetTable[2 * MarkSetStride + set];
}

// The side files of the loaded mark set, read after the mark file and the entry remarks; each
// reader has its own failure handling. After a partial load only the seating plan is read.
void LoadSideFiles(int16_t loadAttendance, bool partialLoad)
{
    if (!partialLoad && loadAttendance > 0)
        LoadAttendance();
    LoadSeatingPlan();
    if (!partialLoad)
        LoadTimetableLockers();
}

void MarkAsFreshlyLoaded()
{
    RecalcEntryMeans = 1;
    TemporaryWeightsPending = 0;
    MarkSetChanged = 0;
    LoanedItemsLoaded = 0;
    AttendanceLoaded = 0;
    SeatingLoaded = 0;
}

// How far a read got: the entry being read (0 before the entries) and the students of the file.
struct MarksRead {
    int entry = 0;
    int lastStudent = 0;
};

// Reads the file after its location line.
void ReadMarkSet(vb::TextReader &in, MarksRead &read)
{
    int &entry = read.entry;
    // Header lines 6 to 15.
    in.skipItems(2); // empty line, "[Misc Info]"
    MarkSetCourseCode = in.readItem();
    SetRoom = in.readItem();
    SetDay = in.readItem();
    SetPeriod = in.readItem();
    const QString weighting = in.readItem();
    in.readItem(); // the check value: read, never compared
    const double calc = vb::Int(vb::Val(in.readItem()));
    MarkSetTemplateFile = in.readItem();
    TemplatesLoaded = 0;
    const int weight = weighting.startsWith(u'F') ? DefaultWeighting
                                                  : int(vb::Val(weighting.left(1)));
    CalcMethod = (calc >= 0 && calc <= 4) ? int16_t(calc) : DefaultCalcMethod;
    WeightingMethod = (weight >= 0 && weight <= 2) ? int16_t(weight) : DefaultWeighting;

    // Categories.
    in.skipItems(1); // "[Categories]"
    int count = in.readInt16();
    if (count > MaxCategories)
        count = MaxCategories;
    CheckRange(count, 0, MaxCategories);
    CategoryCount = int16_t(count);
    for (int k = 1; k <= count; ++k) {
        CategoryNames[k] = in.readItem();
        CategoryWeights[k] = in.readSingle();
    }
    if (count >= 1) {
        in.skipItems(2); // blank line, "[Default Category/Block Heading]"
        DefaultCategory = in.readItem();
    }
    BlockHeading = in.readItem();
    if (vb::Trim(BlockHeading).isEmpty())
        BlockHeading = DefaultBlockTitle;

    // Entries.
    in.skipItems(1); // "[LastStudent]"
    const int lastStudent = in.readInt16();
    CheckRange(lastStudent, 0, MaxStudents);
    read.lastStudent = lastStudent;
    in.skipItems(2); // empty line, "[Marks]"
    int entries = in.readInt16();
    if (entries > MaxEntries)
        entries = MaxEntries;
    CheckRange(entries, 0, MaxEntries);
    EntryCount = int16_t(entries);

    for (int i = 1; i <= entries; ++i) {
        entry = i;
        DrawProgress(i);
        EntryDates[i] = RepairDate(in.readItem());
        EntryCategories[i] = in.readItem();
        EntryTitles[i] = in.readItem();
        EntryTerms[i] = in.readItem();
        const int sections = in.readInt16();
        CheckRange(sections, 0, MaxSections);
        EntrySectionCounts[i] = int16_t(sections);
        EntryWeights[i] = in.readSingle();
        EntryClassMeanPercents[i] = in.readSingle();
        EntryOutOf[i] = in.readSingle();
        EntryClassMeans[i] = in.readSingle();
        float *percents = MarkPercents + i * StudentStride;
        float *raw = RawMarks + i * StudentStride;
        for (int s = 1; s <= lastStudent; ++s) {
            percents[s] = in.readSingle();
            raw[s] = in.readSingle();
        }
    }
}

// Entries whose category is not listed take the default category, one message each.
void CheckEntryCategories()
{
    QStringList listedNames; // upper-cased once, not once per entry
    for (int k = 1; k <= CategoryCount; ++k)
        listedNames << vb::UCase(CategoryNames[k]);
    for (int i = 1; i <= EntryCount; ++i) {
        if (listedNames.contains(vb::UCase(EntryCategories[i])))
            continue;
        vb::MsgBox(QStringLiteral("Entry #") + QString::number(i) + QStringLiteral(" - ") +
                       EntryTitles[i] + QStringLiteral(" contains the category [") +
                       EntryCategories[i] +
                       QStringLiteral("] which is NOT in the list of categories for this Mark "
                                      "Set.") +
                       LF + LF +
                       QStringLiteral("In order to avoid calculation errors, it is being changed "
                                      "to your default category [") +
                       DefaultCategory + QStringLiteral("].") + LF + LF +
                       QStringLiteral("Please make a record of this action. You may want to edit "
                                      "this change by selecting 'Working On | Edit Heading'."),
                   vb::vbCritical,
                   QStringLiteral("CATEGORY ERROR - ") + vb::UCase(MarkFileName));
        EntryCategories[i] = DefaultCategory;
    }
}

// The sum of every mark pair of the entries and students, over students + entries.
QString CheckValueText()
{
    float sum = 0;
    for (int i = 1; i <= EntryCount; ++i)
        for (int s = 1; s <= StudentCount; ++s)
            sum = float(double(sum) + double(MarkPercents[i * StudentStride + s]) +
                        double(RawMarks[i * StudentStride + s]));
    const int divisor = StudentCount + EntryCount;
    // An empty class with an empty mark set has nothing to sum: its check value is 0.
    return vb::NumberText(divisor == 0 ? 0.0f : float(double(sum) / divisor));
}

void WriteMarkFile()
{
    const QString checkValue = CheckValueText();
    vb::TextWriter out(MarkFilePath());
    out.writeLine(FileTitleLine);
    out.writeLine(QStringLiteral("[") + VersionText + QStringLiteral("]"));
    out.writeItems({vb::Item(QStringLiteral(" "))});
    out.writeLine(QStringLiteral("[This Mark File belongs to...") + UpdatedStamp);
    out.writeLine(ClassLocationLine());
    out.writeBlankItemLine();
    out.writeLine(QStringLiteral("[Misc Info]"));
    out.writeItems({vb::Item(MarkSetCourseCode)});
    out.writeItems({vb::Item(SetRoom)});
    out.writeItems({vb::Item(SetDay)});
    out.writeItems({vb::Item(SetPeriod)});
    out.writeItems({vb::Item(QString::number(WeightingMethod))});
    out.writeItems({vb::Item(checkValue)});
    out.writeItems({vb::Item(QString::number(CalcMethod))});
    out.writeItems({vb::Item(MarkSetTemplateFile)});
    out.writeLine(QStringLiteral("[Categories]"));
    const int categories = qBound(0, int(CategoryCount), MaxCategories);
    out.writeLine(QString::number(categories));
    for (int k = 1; k <= categories; ++k)
        out.writeLine(CategoryNames[k] + u',' + vb::NumberText(CategoryWeights[k]));
    if (categories >= 1) {
        out.writeItems({vb::Item(QStringLiteral(" "))});
        out.writeLine(QStringLiteral("[Default Category/Block Heading]"));
        out.writeItems({vb::Item(DefaultCategory)});
    }
    out.writeItems({vb::Item(BlockHeading)});
    out.writeLine(QStringLiteral("[LastStudent]"));
    const int students = qBound(0, int(StudentCount), MaxStudents);
    out.writeLine(PaddedNumber(students));
    out.writeBlankItemLine();
    out.writeLine(QStringLiteral("[Marks]"));
    const int entries = qBound(0, int(EntryCount), MaxEntries);
    out.writeLine(PaddedNumber(entries));
    for (int i = 1; i <= entries; ++i) {
        out.writeLine(EntryDates[i]);
        out.writeLine(EntryCategories[i]);
        out.writeLine(EntryTitles[i]);
        out.writeLine(EntryTerms[i]);
        out.writeLine(PaddedNumber(int(EntrySectionCounts[i])) + u',' + PaddedNumber(EntryWeights[i]) + u',' +
                      PaddedNumber(EntryClassMeanPercents[i]) + u',' + PaddedNumber(EntryOutOf[i]) + u',' +
                      PaddedNumber(EntryClassMeans[i]));
        for (int s = 1; s <= students; ++s)
            out.writeLine(PaddedNumber(MarkPercents[i * StudentStride + s]) + u',' +
                          PaddedNumber(RawMarks[i * StudentStride + s]));
    }
    out.commit();
}

// Loads the mark file of CurrentMarkSet; with readsSideFiles false the entry remarks and the side
// files are left for the next full load.
void LoadMarkFileOf(int16_t loadAttendance, bool readsSideFiles)
{
    // The set's file names are formed and its categories emptied; marks and remarks are emptied only
    // where the files do not fill them, since the readers overwrite every other cell.
    SetMarkSetFileNamesForLoad();
    ClearCategories();
    ReplyCode = 0;
    vb::DoEvents();

    // A class without that mark set (none created yet, or a default set beyond the list) has
    // no mark file to read.
    if (CurrentMarkSet < 1 || CurrentMarkSet > MarkSetCount || CurrentMarkSet > MaxMarkSets) {
        EmptyMarksOutside(0, 0);
        EmptyRemarksOutside(0, 0, 0);
        CurrentSetShortCode.clear();
        CurrentSetDescription.clear();
        ReplyCode = 99;
        return;
    }

    const QString path = MarkFilePath();
    MarksRead read;
    const int &entry = read.entry;
    bool located = true;
    bool wholeFile = true;
    try {
        // Lines 1 to 5 and the location check.
        NoteFileOnDisk(path);
        vb::TextReader in(path);
        in.skipItems(1);
        in.readItem(); // version, not checked
        in.skipItems(1);
        MarkFileUpdatedDate = vb::Mid(in.readItem(), 44, 10);
        const QString location = in.readItem();
        if (location != ClassLocationLine()) {
            vb::MsgBox(QStringLiteral("Sorry! Can't load Data File [") + MarkFileName +
                           QStringLiteral("]") + LF + LF +
                           QStringLiteral("It should be located in...") + LF +
                           QStringLiteral("  ") + location + LF + LF +
                           QStringLiteral("This does not match the current path."),
                       vb::vbCritical, QStringLiteral("MARK FILE LOAD ERROR"));
            EmptyMarksOutside(0, 0);
            GuardSideFile(path);
            CurrentSetShortCode.clear();
            CurrentSetDescription.clear();
            CurrentMarkSet = 0;
            ReplyCode = 99;
            located = false;
        } else {
            // The progress display, then the header, categories and entries.
            ShowLoading();
            ReadMarkSet(in, read);
            EmptyMarksOutside(EntryCount, read.lastStudent);
            // Lines left over after the last entry mean the counts did not describe the file:
            // what was read is kept, but a save will not replace the file unasked.
            while (!in.atEnd() && wholeFile)
                wholeFile = vb::Trim(in.readLine()).isEmpty();
        }
    } catch (const vb::VbError &e) {
        // The marks of the entries read whole stay; the entry cut short is emptied with the rest.
        EmptyMarksOutside(entry - 1, read.lastStudent);
        GuardSideFile(path);
        if (entry <= 1) {
            vb::MsgBox(QStringLiteral("The Data File for: [") + MarkFileName +
                           QStringLiteral("] cannot be loaded.") + LF + LF +
                           QStringLiteral("It may be damaged or missing. You might try using a "
                                          "backup file."),
                       vb::vbCritical,
                       QStringLiteral("DATA FILE LOAD ERROR: ") + e.description() +
                           QStringLiteral(" Code: ") + QString::number(e.number()));
            // The mark set stays selected, without entries and categories.
            EmptyLoadedSet();
            return;
        }
        const int loaded = entry - 1;
        MsgAnswer = int16_t(vb::MsgBox(
            QStringLiteral("There was an error while loading the data file [") + MarkFileName +
                QStringLiteral("].") + LF + LF + QStringLiteral("Only ") +
                QString::number(loaded) + QStringLiteral(" of ") + QString::number(EntryCount) +
                QStringLiteral(" entries have been successfully loaded. This file may be damaged "
                               "or the disk has developed bad blocks.") +
                LF + LF +
                QStringLiteral("Do you want to continue with only those entries already loaded?"),
            vb::vbYesNo | vb::vbCritical,
            QStringLiteral("DATA FILE LOAD ERROR: ") + e.description()));
        if (MsgAnswer == vb::vbYes) {
            EntryCount = int16_t(loaded);
            TakeSetNames();
            MarkAsFreshlyLoaded();
            // The remarks of the entries kept are read too, so that the next save writes them
            // back instead of replacing the remarks file with empty remarks.
            if (readsSideFiles)
                LoadEntryRemarks();
            ReplyCode = 0;
            // Side files of this path: the seating plan only.
            if (readsSideFiles)
                LoadSideFiles(0, true);
        } else {
            CurrentMarkSet = 0;
            EmptyLoadedSet();
        }
        return;
    }

    // The entries' categories are checked and the set's code and description taken from the class.
    if (located)
        CheckEntryCategories();
    TakeSetNames();

    // A loaded set: its flags, master course code and side files.
    if (ReplyCode == 0) {
        if (wholeFile)
            ReleaseSideFile(path);
        else
            GuardSideFile(path);
        MarkAsFreshlyLoaded();
        const QString masterCode = CourseCodes[CurrentMarkSet * StudentStride + 0];
        if (!masterCode.isEmpty())
            MarkSetCourseCode = masterCode;
        if (readsSideFiles) {
            LoadEntryRemarks();
            LoadSideFiles(loadAttendance, false);
        }
    } else {
        EmptyRemarksOutside(0, 0, 0);
    }

    HideLoading();
}

} // namespace

void LoadMarkFile(const int16_t &loadAttendance)
{
    LoadMarkFileOf(loadAttendance, true);
}

void LoadMarkFileForCalculation()
{
    LoadMarkFileOf(0, false);
}

void SaveMarkFile()
{
    ReplyCode = 6;
    if (TemporaryWeightsPending == 1)
        WarnDiscardedWeights();
    if (ReplyCode != 6 || MarkFileName.isEmpty() || MarkSetChanged <= 0)
        return;

    try {
        if (!ConfirmSideFileOverwrite(MarkFilePath())) {
            ReplyCode = 7;
            return;
        }
        WriteMarkFile();
        NoteFileOnDisk(MarkFilePath());
    } catch (const vb::VbError &e) {
        ReplyCode = int16_t(ShowSaveError(QStringLiteral("Unexpected Error while trying to Save: ") + LF + LF +
                                              vb::ShownPath(MarkFilePath()) + LF + LF +
                                              QStringLiteral("The error code is: ") + e.description(),
                                          MarkFilePath(), SaveLeft::FileUnchanged,
                                          QStringLiteral("MARK FILE SAVE ERROR: ") + e.description()));
        return;
    }
    MarkSetChanged = 0;
    TemporaryWeightsPending = 0;
    ReplyCode = 0;
    MarkFileUpdatedDate = vb::Today().toString(QStringLiteral("yyyy MM dd"));

    SaveEntryRemarks();

    if (AutoSaveHandheldSummary == 1) {
        if (HandheldKind == 1 && HandheldSummaries.writePalmSummary)
            HandheldSummaries.writePalmSummary();
        else if (HandheldKind == 2 && HandheldSummaries.writePocketPcSummary)
            HandheldSummaries.writePocketPcSummary();
    }
}

bool SaveLoadedMarkSetChanges()
{
    if (MarkSetChanged <= 0)
        return true;
    SaveMarkFile();
    return ReplyCode == 0 || ReplyCode == 6;
}

void WarnDiscardedWeights()
{
    ReplyCode = int16_t(vb::MsgBox(
        QStringLiteral("You recently selected [Don't Save] after editing weights. ") +
            ProductName +
            QStringLiteral(" is about to save changes you have subsequently made to student marks "
                           "or other data.") +
            LF + LF +
            QStringLiteral("If you click [Yes] then ALL changes will become permanent and you "
                           "will not be able to Restore the original marks and weights for this "
                           "Mark Set.") +
            LF + LF +
            QStringLiteral("If you choose [No] then all changes, including a new entry, remain "
                           "temporary.") +
            LF + LF +
            QStringLiteral("Do you want to SAVE the changes recently made to marks and weights?"),
        vb::vbYesNo | vb::vbCritical | vb::vbDefaultButton2,
        QStringLiteral("SAVE MARKS WARNING")));
}

} // namespace QZ07_98
