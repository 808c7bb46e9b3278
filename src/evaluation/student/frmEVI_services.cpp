// The files of the school's web services on the print view's tabs: the Edline upload file (saved
// for the synchronising tool, or written into the class folder for the teacher to upload by
// hand) with its "Report Setup" fields, the SchoolConnects tab file and the TeacherWeb tab
// file. Each command asks for its file in a save dialog (the direct Edline file excepted).
#include "evaluation/student/frmEVI.h"
#include "evaluation/edline_fields.h"
#include "evaluation/frmEVC_parts.h"

#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/edline_file.h"
#include "core/html_settings.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "core/save_errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"
#include "ui/option_groups.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

// The field separator of both tab files; OneLine turns any tab inside a field into a blank, so
// only these separators divide a line.
const QChar Tab = u'\t';

// A field of a tab file on one line: each line break and each tab becomes one blank, so that a
// text of the class data can neither end the student's line nor shift its fields.
QString OneLine(QString text)
{
    // The two-character break goes first, so a CR LF pair becomes a single blank rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // The lone CR, LF and tab that remain each become one blank. For example, "a\r\nb\tc\nd"
    // becomes "a b c d".
    for (const QChar c : {QChar(u'\r'), QChar(u'\n'), Tab})
        text.replace(c, u' ');
    return text;
}

// The message of a tab file that could not be written, under the class file's name.
void ShowServiceFileError(const QString &path, const vb::VbError &e)
{
    // The reply of ShowSaveError is kept in the shared ReplyCode, narrowed to 16 bits. The message
    // shows the path and the error's description, and the title is the upper-cased class file name
    // followed by " ERROR: ".
    ReplyCode = int16_t(ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + LF + LF +
                                          vb::ShownPath(path) + LF + LF + QStringLiteral("The error code is: ") +
                                          e.description(),
                                      path, SaveLeft::ExportNotWritten,
                                      vb::UCase(ClassFileName) + QStringLiteral(" ERROR: ") + e.description()));
}

// A current mark set outside 0..MarkSetStride-1 falls back to set 0, so MarkSetTable and the
// membership table are never indexed out of range; -1 gives 0.
int LoadedSet() { return CurrentMarkSet >= 0 && CurrentMarkSet < MarkSetStride ? CurrentMarkSet : 0; }

// The membership table holds one row of StudentStride entries per mark set; student 7 of set 2 is
// read at 2*StudentStride+7. Only the value 1 counts as a member.
bool IsMember(int s) { return StudentMembership[LoadedSet() * StudentStride + s] == 1; }

// An attendance total written plainly: "2.5", "3".
QString TotalText(float value) { return vb::NumberText(value); }

} // namespace

// ------------------------------------------------------------------ wiring of the three tabs

void frmEVI::ConnectServiceTabs()
{
    connect(cmdEdline, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdEdline_Click(); }));
    connect(cmdSConnects, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdSConnects_Click(); }));
    connect(cmdTW, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdTW_Click(); }));
    // Both save options (0 and 1) carry their own index into the handler.
    for (int i = 0; i <= 1; ++i)
        connect(optedlSave(i), &QAbstractButton::clicked, this, [this, i] { optedlSave_MouseUp(i); });
    connect(txtedlClassID, &vb::TextBox::Change, this, [this] { txtedlClassID_Change(); });
    // Each Edline field is paired with its LostFocus check, so the three boxes share one set of
    // connections. The bool returned by a check is not used by these connections.
    const QList<std::pair<vb::TextBox *, bool (frmEVI::*)()>> fields = {
        {txtedlClassID, &frmEVI::txtedlClassID_LostFocus},
        {txtedlFolder, &frmEVI::txtedlFolder_LostFocus},
        {txtedlReportTitle, &frmEVI::txtedlReportTitle_LostFocus}};
    for (const auto &[box, check] : fields) {
        // The whole text is selected on entry, so typing replaces the field rather than adding to
        // it.
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, vb::Guarded([this, check] { (this->*check)(); }));
    }
}

// ------------------------------------------------------------------ Edline

void frmEVI::optedlSave_MouseUp(int index) { EdlineSaveOption = int16_t(index == 1 ? 1 : 0); }

void frmEVI::txtedlClassID_Change() { ColourEdlineClassIdBox(txtedlClassID); }

// Returns the verdict of AcceptEdlineField; the connection made in ConnectServiceTabs discards it.
bool frmEVI::txtedlClassID_LostFocus() { return AcceptEdlineField(txtedlClassID, EdlineField::ClassId); }

bool frmEVI::txtedlFolder_LostFocus() { return AcceptEdlineField(txtedlFolder, EdlineField::Folder); }

bool frmEVI::txtedlReportTitle_LostFocus() { return AcceptEdlineField(txtedlReportTitle, EdlineField::ReportTitle); }

void frmEVI::cmdEdline_Click()
{
    // The code of the loaded mark set, read through LoadedSet. It names the file chosen below and
    // the settings saved afterwards.
    const QString code = MarkSetTable[LoadedSet()];
    const bool direct = SelectedOption(optedlSave) == 1;
    // If no file is chosen, nothing is written and the settings are not saved.
    if (!ChooseEdlineFile(CMDialog1, txtedlClassID, direct, code, EviEdlinePath))
        return;
    // The report's result is not checked, so the settings are saved even when the report stops at
    // the scan or on a failed write.
    eviEdlineReport();
    SaveGradeServiceSettings(code);
}

bool frmEVI::eviEdlineReport()
{
    eviHC_ScanB4Print();
    // Only the Yes reply (6 in the VB message-box codes) to the pre-print scan lets the report go
    // on.
    if (BatchReply != 6)
        return false;
    lblEVIPrint->hide();
    lblPage1->hide();
    // The count is reset so the closing message counts only the blocks of this run.
    EdlineBlockCount = 0;
    // eviEdlineSend raises errBadFileName unless EdlineUploadFile is set. The students are
    // therefore written only from inside this callback, while WriteEdlineFile has that file open.
    const bool written = WriteEdlineFile(
        EviEdlinePath, EdlineUploadFile,
        [this] {
            // eviEdlineSend reads EviStudent, so the student at each position of the chosen range
            // is shown before being sent.
            for (int position : StudentRangePositions()) {
                ShowStudentAt(position);
                eviEdlineSend();
            }
        },
        true);
    if (!written)
        return false;
    // The direct option's file waits in the class folder for the teacher to upload it.
    const bool direct = SelectedOption(optedlSave) == 1;
    // The count decides the wording: 1 gives "1 student", and 0 or 12 give "0 students" or "12
    // students".
    vb::MsgBox(QStringLiteral("Done! Reports have been completed for ") +
                   (EdlineBlockCount == 1 ? QStringLiteral("1 student")
                                          : QString::number(EdlineBlockCount) + QStringLiteral(" students")) +
                   (direct ? EdlineHandUploadParagraph() : QString()),
               vb::vbInformation, QStringLiteral("EDLINE REPORTS"));
    return true;
}

void frmEVI::eviEdlineSend()
{
    if (!EdlineUploadFile)
        vb::Raise(vb::errBadFileName);
    // The shown student is clamped into the tables' range before indexing.
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    // A student without a mark in any chosen entry has no report to send.
    if (VoidelCounts[s] >= SelectedEntryCount)
        return;
    // A block is opened with the last name and student number, filled with the message, and
    // closed. Only blocks written this way raise the count.
    WriteEdlineBlockStart(*EdlineUploadFile, StudentLastNames[s], StudentNumbers[s]);
    eviEdlineMessage();
    WriteEdlineBlockEnd(*EdlineUploadFile);
    ++EdlineBlockCount;
}

// ------------------------------------------------------------------ SchoolConnects

void frmEVI::cmdSConnects_Click()
{
    // The suggested name joins "SC_", the class code and the set's short code; class ABC and set
    // T1 give "SC_ABC_T1.tab".
    if (!AskFileToSave(CMDialog1, QStringLiteral("SC_") + ClassCode + u'_' + CurrentSetShortCode + QStringLiteral(".tab"),
                       QStringLiteral("Tessolin to SchoolConnects"), QStringLiteral("tab"),
                       QStringLiteral("SchoolConnects (*.tab)|*.tab")))
        return;
    // An empty name from the dialog writes nothing.
    SchoolConnectsFileName = CMDialog1->FileName;
    if (!SchoolConnectsFileName.isEmpty())
        ds_SchoolConnects();
}

void frmEVI::ds_SchoolConnects()
{
    // The first checked of the four sequence options chooses the students: 0 takes everyone, 1 a
    // position range, 2 a mark range, 3 the rows picked in the list. With none checked, everyone
    // is taken.
    int kind = 0;
    for (int i = 0; i <= 3; ++i)
        if (optHCOne_Seq(i)->Value()) {
            kind = i;
            break;
        }
    // Item 0 is the overall mark and item i the i-th valid entry. No selection (-1) becomes 0.
    const int entryItem = std::max(cboSC_Entry->ListIndex(), 0);
    // The subject is flattened once and written on every line.
    const QString subject = OneLine(cboSC_Subj->Text());
    try {
        // Bounds beyond a 16-bit whole number raise the overflow before any file is opened.
        int16_t low = 0;
        int16_t high = 0;
        if (kind == 2) {
            low = vb::CInt(vb::Val(txtRange(0)->Text()));
            high = vb::CInt(vb::Val(txtRange(1)->Text()));
        }
        vb::TextWriter file(SchoolConnectsFileName);
        // Positions run from 1 to SetStudentCount. StudentOrder maps each to a student index, and
        // indexes outside 1..StudentStride-1 or outside the loaded set are skipped.
        for (int p = 1; p <= SetStudentCount; ++p) {
            const int s = StudentOrder[p];
            if (s < 1 || s >= StudentStride || !IsMember(s))
                continue;
            QString mark;
            // An overall mark is written only when the student's class mean is nonzero. A result
            // under 0.01 is written "0"; otherwise "##0" rounds to a whole number, so 87.6 gives
            // "88".
            if (entryItem == 0) {
                if (CategoryClassMeans[s] != 0)
                    mark = StudentResults[s] < 0.01f ? QStringLiteral("0") : vb::Format(StudentResults[s], QStringLiteral("##0"));
            } else if (entryItem <= SelectedEntryCount) {
                // A negative entry percent is written "0" and a positive one rounded whole. A
                // percent of exactly 0 leaves the mark empty.
                const float m = MarkPercents[EntryValid[entryItem] * StudentStride + s];
                if (m < 0)
                    mark = QStringLiteral("0");
                else if (m > 0)
                    mark = vb::Format(m, QStringLiteral("##0"));
            }
            // A student without a mark is left out before any range test.
            if (mark.isEmpty())
                continue;
            bool taken = true;
            switch (kind) {
            // The list indexes of the two sequence combos are zero-based; indexes 0 and 9 take
            // positions 1 to 10.
            case 1: taken = p >= cboEVISeq(0)->ListIndex() + 1 && p <= cboEVISeq(1)->ListIndex() + 1; break;
            case 2: {
                // The written, rounded mark is compared, so 79.6, written "80", falls inside a
                // range of 80 to 90.
                const double value = vb::Val(mark);
                taken = value >= low && value <= high;
                break;
            }
            // A position beyond the list's rows is not taken.
            case 3: taken = p - 1 < lstEVISelect->ListCount() && lstEVISelect->Selected(p - 1); break;
            default: break;
            }
            if (!taken)
                continue;
            // "-" stands in both columns when no attendance is loaded.
            QString absences = QStringLiteral("-");
            QString lates = QStringLiteral("-");
            if (AttendanceLoaded != 0) {
                // The year's totals of this student, tallied as the window tallies the shown one.
                CalcAttendanceStats(int16_t(s), Today8(), SchoolYearStartMonth, MonthBeforeStart());
                // Absences are read from the totals' first row and lates from the row at
                // AttendanceKindStride.
                absences = TotalText(AttendanceTotals[s]);
                lates = TotalText(AttendanceTotals[AttendanceKindStride + s]);
            }
            // Eleven fields in a fixed order; the ninth is "0" for the overall mark and "1" for an
            // entry mark.
            const QStringList fields = {StudentNumbers[s], StudentFirstNames[s], StudentLastNames[s],
                                        StudentBirthDates[s], StudentPhones1[s], StudentPhones2[s], subject, mark,
                                        entryItem == 0 ? QStringLiteral("0") : QStringLiteral("1"), absences, lates};
            QStringList line;
            for (const QString &field : fields)
                line << OneLine(field);
            file.writeLine(line.join(Tab));
        }
        file.commit();
    } catch (const vb::VbError &e) {
        ShowServiceFileError(SchoolConnectsFileName, e);
    }
}

// ------------------------------------------------------------------ TeacherWeb

void frmEVI::cmdTW_Click()
{
    // The same name as the SchoolConnects file but without the "SC_" prefix.
    if (!AskFileToSave(CMDialog1, ClassCode + u'_' + CurrentSetShortCode + QStringLiteral(".tab"),
                       QStringLiteral("Tessolin to TeacherWeb"), QStringLiteral("tab"),
                       QStringLiteral("TeacherWeb (*.tab)|*.tab")))
        return;
    TeacherWebFileName = CMDialog1->FileName;
    if (!TeacherWebFileName.isEmpty())
        WriteTeacherWebFile();
}

// Result format 1 gives the level code of the percent, read from LevelCodeResult. Format 2 gives
// the mode level's code, or its percent when the mode-percent box is checked. Any other format
// gives the percent with every blank removed and "%" added.
QString frmEVI::TeacherWebValue(float result, int16_t modeLevel, bool overall) const
{
    const QString trimmed = QString(EviNumberFormat).remove(u' ');
    switch (EviResultFormat) {
    case 1:
        PercentToLevel(result);
        return LevelCodeResult;
    case 2: {
        // The mode level is clamped to 0..LevelRowTop before it indexes the code table.
        const int level = std::clamp<int>(modeLevel, 0, LevelRowTop);
        if (chkModePercent->Value() != 1)
            return ModeLevelCodes[level];
        // ModeLevelValue leaves its percent in ModePercent, which is read next.
        ModeLevelValue(level, 1);
        // A category's mode percent keeps the format's blanks and has no "%".
        return overall ? vb::Format(ModePercent, trimmed) + u'%' : vb::Format(ModePercent, EviNumberFormat);
    }
    default:
        return vb::Format(result, trimmed) + u'%';
    }
}

void frmEVI::WriteTeacherWebFile()
{
    eviLoadComments();
    // The file is written only after a Yes (6) to the comment loading.
    if (BatchReply != 6)
        return;
    // Category values are listed when the summary-mark-only option is 1, or when category analysis
    // is on and all categories are chosen.
    const bool categories = CatSummaryMarkOnly() == 1 || (CategoryAnalysis() == 1 && cboEVICat->Text() == All);
    const bool comments = optComment(2)->Value();
    // The id is the student's code name unless option 1 of optTWSID is chosen, which uses the
    // student number.
    const bool byCodeName = SelectedOption(optTWSID) != 1;
    try {
        vb::TextWriter file(TeacherWebFileName);
        for (int s = 1; s <= StudentCount && s < StudentStride; ++s) {
            if (!IsMember(s))
                continue;
            QString id = byCodeName ? StudentCodeNames[s] : StudentNumbers[s];
            // One trailing "*" is dropped from a code name, so "AB12*" gives "AB12". A student
            // left without an id is skipped.
            if (byCodeName && id.endsWith(u'*'))
                id.chop(1);
            if (id.isEmpty())
                continue;

            QString overall;
            // A zero class mean gives "No Mark", and a result under 0.01 gives the trimmed
            // zero-mark text.
            if (CategoryClassMeans[s] == 0)
                overall = QStringLiteral("No Mark");
            else if (StudentResults[s] < 0.01f)
                overall = vb::Trim(ZeroMarkText);
            else
                overall = TeacherWebValue(StudentResults[s], StudentModeLevels[s], true);

            QStringList parts;
            if (categories) {
                for (int k = 1; k <= EviCategoryCount && k < EviCategoryList.size(); ++k) {
                    // Category numbers outside 1..MaxCategories are skipped. Category c of student
                    // s sits at c*StudentStride+s.
                    const int c = EviCategoryList[k];
                    if (c < 1 || c > MaxCategories)
                        continue;
                    const int at = c * StudentStride + s;
                    QString value;
                    // A category without marks reads "---", and a zero result reads ZeroMarkCode.
                    if (CategoryClassMeans[at] == 0)
                        value = QStringLiteral("---");
                    else if (StudentResults[at] < 0.01f)
                        value = ZeroMarkCode;
                    else
                        value = TeacherWebValue(StudentResults[at], CategoryModeLevels[at], false);
                    parts << CategoryNames[c] + QStringLiteral(": ") + value;
                }
            }
            // The overall part alone reads like "Term 1: 85%"; category parts follow, joined by "
            // -  ".
            QString text = CurrentSetDescription + QStringLiteral(": ") + overall;
            if (!parts.isEmpty())
                text += QStringLiteral("  -  ") + CategoryWordForm(1) + QStringLiteral(": ") +
                        parts.join(QStringLiteral("  -  "));
            // The comment follows after ten blanks.
            if (comments)
                text += QString(10, u' ') + QStringLiteral("Comment: ") + StudentComments[s];

            // Each line reads "Last, First", tab, id, tab, text, with every part flattened so it
            // stays one line of three fields.
            file.writeLine(OneLine(StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]) + Tab +
                           OneLine(id) + Tab + OneLine(text));
        }
        file.commit();
    } catch (const vb::VbError &e) {
        ShowServiceFileError(TeacherWebFileName, e);
        // Returning here keeps the transfer steps from showing after a failed write.
        return;
    }
    vb::MsgBox(QStringLiteral("Done!") + LF + LF + QStringLiteral("To transfer this file to your TeacherWeb page:") + LF +
                   LF + QStringLiteral("   1. Load it into NotePad or other word processor.") + LF +
                   QStringLiteral("   2. Highlight the ENTIRE text and press <CTRL><C> (copy).") + LF +
                   QStringLiteral("   3. Open your TeacherWeb Update Grades page.") + LF +
                   QStringLiteral("   4. Choose 'Import Data from Other Programs'") + LF +
                   QStringLiteral("   5. Paste (<CTRL><V>) the data from your file into the receiving box."),
               vb::vbInformation, QStringLiteral("TeacherWeb Transfer File"));
}

} // namespace QZ07_98
