// The print button of the student reports: the printer choice, the students of the chosen range
// with the questions that guard the run (students without any mark, missing or over-long
// comments, the number of pages), and each chosen student's Detailed and Summary report cut into
// pages. Every page opens with the report heading, ends with the page footer and goes to the
// printer as a document of its own; the whole run is one print command.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"
#include "evaluation/student/report_run.h"
#include "ui/busy_buttons.h"
#include "ui/print_choice.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/comment_fit.h"
#include "core/loaned_skills.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <QScopeGuard>

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

const QString kReportsTitle = QStringLiteral("PRINT STUDENT REPORTS");
const QString kNothingTitle = QStringLiteral("NO REPORTS TO PRINT");
const QString kBlankBoxTitle = QStringLiteral("PRINT BLANK COMMENT BOX");
const QString kCommentTitle = QStringLiteral("COMMENT CHECK");

// The line that tells how many pages a run prints; reports of different lengths give the
// range of their pages.
QString PagesNote(int fewest, int most, int total)
{
    const QString perStudent =
        fewest == most ? QString::number(most) : QString::number(fewest) + QStringLiteral(" to ") + QString::number(most);
    return QStringLiteral("NOTE:  At ") + perStudent + QStringLiteral(" per student, a total of ") +
           QString::number(total) + (total == 1 ? QStringLiteral(" page") : QStringLiteral(" pages")) +
           QStringLiteral(" will be printed.");
}

// Keeps the print-run flag up for as long as it lives.
class RunFlag {
public:
    explicit RunFlag(bool &flag) : m_flag(flag) { m_flag = true; }
    ~RunFlag() { m_flag = false; }
    RunFlag(const RunFlag &) = delete;
    RunFlag &operator=(const RunFlag &) = delete;

private:
    bool &m_flag;
};

} // namespace

bool HasNoMark(int student) { return VoidelCounts[student] == SelectedEntryCount; }

int NoMarkCount(const QList<int> &positions)
{
    int n = 0;
    for (int p : positions)
        n += HasNoMark(StudentOrder[p]) ? 1 : 0;
    return n;
}

QString SkippedStudentsNote(int skipped)
{
    return (skipped == 1 ? QStringLiteral("There is one student")
                         : QStringLiteral("There are ") + QString::number(skipped) + QStringLiteral(" students")) +
           QStringLiteral(" in this sequence with an overall grade of 'Voidel'. ") +
           (skipped == 1 ? QStringLiteral("This report") : QStringLiteral("These reports")) +
           QStringLiteral(" will not be printed as part of the sequence.");
}

QString SequenceQuestion(const vb::ComboBox *names, int first, int last, int skipped)
{
    QString text = QStringLiteral("Print reports in sequence: ") + LF + LF + QStringLiteral("   From: ") +
                   names->List(first - 1) + LF + QStringLiteral("       To: ") + names->List(last - 1);
    if (skipped > 0)
        text += LF + LF + SkippedStudentsNote(skipped);
    return text;
}

QString ReportCountText(int n)
{
    return QStringLiteral("Print reports for ") + QString::number(n) + QStringLiteral(" student") +
           (n > 1 ? QStringLiteral("s") : QString());
}

QString frmEVI::MarksRangeText() const
{
    // With Round Off the band takes the results that show as its whole numbers; the limits are
    // shown as typed.
    const double shift = RoundOff == 1 ? 0.49 : 0;
    return QStringLiteral("marks that range from ") + vb::Format(vb::Val(txtRange(0)->Text()) - shift, QStringLiteral("##0")) +
           QStringLiteral(" to ") + vb::Format(vb::Val(txtRange(1)->Text()) + shift, QStringLiteral("##0")) +
           QStringLiteral("%");
}

void frmEVI::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    (void)UnloadMode;
    if (m_reportRun)
        Cancel = 1;
}

// ------------------------------------------------------------------ the print command

void frmEVI::cmdEVIHC_Click()
{
    // However the command ends, the print and back buttons come back.
    const ButtonsOffWhileBusy busy({cmdEVIHC, cmdEVIExit});
    if (!m_printerChoice.Confirm())
        return;
    const RunFlag running(m_reportRun);
    vb::PrintCommand command(QStringLiteral("Student Reports"));
    try {
        RunStudentReports();
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        vb::Printer().KillDoc();
        imgEVIHCIcon->hide();
        lblPage1->show();
        ShowReportRange();
        throw;
    }
    imgEVIHCIcon->hide();
    vb::DoEvents();
    lblPage1->show();
    ShowReportRange();
}

void frmEVI::RunStudentReports()
{
    // The plan follows the options as they stand now.
    CountSummaryLines();
    PlanReportPages();
    eviHC_PageSetup(ReportLayout);
    eviLoadComments();
    eviHC_AdjOrder();
    BlankBoxReply = 0;
    if (BatchReply != 6)
        return;
    if (Detailed() == 0 && Summary() == 0) {
        if (Mini() == 1)
            eviHC_MiniReport();
        else
            vb::MsgBox(QStringLiteral("Please select one of the following choices within  'Report Type':") + LF + LF +
                           QStringLiteral("   -> a Detailed Report") + LF + QStringLiteral("   -> a Summary Report") + LF +
                           QStringLiteral("   -> both Detailed and Summary Reports"),
                       vb::vbCritical | vb::vbOKOnly, QStringLiteral("SELECT TYPE OF REPORT"));
        return;
    }
    const int range = SelectedOption(optHCOne_Seq);
    if (range == 0) {
        PrintSingleReport();
        return;
    }
    const QList<int> positions = StudentRangePositions();
    if (range == 1)
        PrintReportSequence(positions);
    else if (range == 2 || range == 3)
        PrintReportBand(positions, range == 2);
}

void frmEVI::PrintSingleReport()
{
    const QString &name = EviStudentName;
    if (HasNoMark(EviStudent) &&
        vb::MsgBox(name + QStringLiteral(" has an overall grade of 'Voidel'.") + LF + LF +
                       QStringLiteral("Do you want to print a report?"),
                   vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("PRINT 'Voidel' REPORT")) != vb::vbYes)
        return;
    if (CommentChoice() == 2) {
        // The comment as the comment section will print it: the report's width, 10 point, 6 lines.
        WrapMaxLines = ReportLayout.UsableWidth;
        WrapFitMode = 0;
        vb::Printer().FontName = CommentFontName;
        WrapCommentForPrint(EviStudent, 10, 6);
        vb::Printer().FontName = PrinterFontName;
        QString problem;
        if (CommentFitChecked == 0)
            problem = QStringLiteral("There is no comment on file for ") + name;
        else if (CommentFitOverflow == 1)
            problem = QStringLiteral("The comment for ") + name + QStringLiteral(" is too long and will be 'cut off'.");
        if (!problem.isEmpty()) {
            if (vb::MsgBox(problem + LF + LF + QStringLiteral("Do you want to print this report anyway?"),
                           vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2, kCommentTitle) != vb::vbYes)
                return;
            if (CommentFitChecked == 0) {
                BlankBoxReply = int16_t(vb::MsgBox(QStringLiteral("Do you want to print a BLANK COMMENT BOX for ") + name,
                                                   vb::vbCritical | vb::vbYesNoCancel | vb::vbDefaultButton2,
                                                   kBlankBoxTitle));
                if (BlankBoxReply == vb::vbCancel)
                    return;
            }
        }
    }
    lblPage1->hide();
    imgEVIHCIcon->show();
    vb::DoEvents();
    eviHC_StudentReport();
}

void frmEVI::CheckRangeComments(int first, int last)
{
    // Measured in the font the comment section prints in.
    vb::Printer().FontName = CommentFontName;
    CheckCommentsFit(int16_t(first), int16_t(last), ReportLayout.UsableWidth, 10, 3, 0, ProductName);
    vb::Printer().FontName = PrinterFontName;
}

void frmEVI::PrintReportSequence(const QList<int> &positions)
{
    if (positions.isEmpty())
        return;
    const int first = positions.first();
    const int last = positions.last();
    const int skipped = NoMarkCount(positions);
    int fewest = 0, most = 0;
    const int total = PagesOfReports(positions, true, fewest, most);
    if (vb::MsgBox(SequenceQuestion(cboEVISeq(0), first, last, skipped) + LF + LF + PagesNote(fewest, most, total),
                   vb::vbOKCancel | vb::vbQuestion, kReportsTitle) != vb::vbOK)
        return;
    if (CommentChoice() == 2) {
        CheckRangeComments(first, last);
        if (!CommentFitMessage.isEmpty()) {
            if (vb::MsgBox(CommentFitMessage + LF + QStringLiteral("Do you want to print this sequence anyway?"),
                           vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2, kCommentTitle) != vb::vbYes)
                return;
            if (CommentsMissing == 1) {
                BlankBoxReply = int16_t(vb::MsgBox(
                    QStringLiteral("Do you want to print a BLANK COMMENT BOX for students without selected comments?"),
                    vb::vbCritical | vb::vbYesNoCancel | vb::vbDefaultButton2, kBlankBoxTitle));
                if (BlankBoxReply == vb::vbCancel)
                    return;
            }
        }
    }
    lblPage1->hide();
    imgEVIHCIcon->show();
    for (int position : positions) {
        ShowStudentAt(position);
        if (!HasNoMark(EviStudent) && !eviHC_StudentReport())
            return;
    }
}

void frmEVI::PrintReportBand(const QList<int> &positions, bool byMarks)
{
    const int n = int(positions.size());
    if (n == 0) {
        vb::MsgBox(byMarks ? QStringLiteral("No students have ") + MarksRangeText()
                           : QStringLiteral("No students have been selected."),
                   vb::vbCritical | vb::vbOKOnly, kNothingTitle);
        return;
    }
    QString question = ReportCountText(n);
    if (byMarks)
        question += QStringLiteral(" with ") + MarksRangeText();
    int fewest = 0, most = 0;
    const int total = PagesOfReports(positions, false, fewest, most);
    question += LF + LF + PagesNote(fewest, most, total);
    if (vb::MsgBox(question, vb::vbOKCancel | vb::vbQuestion, kReportsTitle) != vb::vbOK)
        return;
    lblPage1->hide();
    imgEVIHCIcon->show();
    // Selected students print whether or not they have a mark; the band holds only students
    // with a result.
    for (int position : positions) {
        ShowStudentAt(position);
        if (!eviHC_StudentReport())
            return;
    }
}

// ------------------------------------------------------------------ one student's report

void frmEVI::StartReportPage(bool summaryPage)
{
    ++PageNumber;
    if (!m_rehearsal) {
        QString status = QStringLiteral("PRINTING REPORT for: ") + EviStudentName + QStringLiteral(" - Page: ") +
                         QString::number(PageNumber) + QStringLiteral(" of ") + QString::number(EviPagesPerStudent);
        if (summaryPage)
            status += QStringLiteral(" (Summary)");
        lblEVIPrint->SetCaption(status);
        vb::DoEvents();
    }
    eviHC_PageSetup(ReportLayout);
    if (summaryPage)
        LayOutReportColumns();
    ReportLayout.PrintY = ReportLayout.TopMargin;
    PrintReportHeading();
    m_pageTop = ReportLayout.NextY;
}

void frmEVI::EndReportPage()
{
    if (m_rehearsal) {
        vb::Printer().KillDoc();
        return;
    }
    PrintPageFooter(0);
    vb::Printer().EndDoc();
}

double frmEVI::ReportFooterTop() const
{
    // Where the shared page footer starts: a block that reaches lower would run into it.
    return PageFooterTop();
}

bool frmEVI::eviHC_StudentReport()
{
    if (SkillsLoaded == 0)
        LoadLearningSkills();
    // The plan rehearses this student's report, so that every page's "Page: x of y" counts the
    // pages the report prints.
    PlanReportPages();
    PageNumber = 0;
    LayOutReportColumns();
    if (Detailed() == 1 && ReplyCode > 0) {
        // The layout is the same for every student: the run stops here.
        vb::MsgBox(QStringLiteral("The number of columns you have selected will not fit the available width in the "
                                  "Detailed Report.") +
                       LF + LF + QStringLiteral("Please 'uncheck' one or more of the Optional Columns."),
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("DETAILED REPORT"));
        return false;
    }
    PrintReportPages();
    return true;
}

void frmEVI::PrintReportPages()
{
    PageNumber = 0;
    m_blocksPlaced = 0;
    EviEntriesLeft = EviLastX;
    const int n = SelectedEntryCount;
    if (Detailed() == 1 && n > 0) {
        // The listed entries stand at the end of the print order; a count above the selection
        // lists them all.
        int first = std::max(1, n - EviLastX + 1);
        for (;;) {
            const int last = std::min(first + EviLinesPerPage - 1, n);
            StartReportPage(false);
            PrintEntriesTable(int16_t(first), int16_t(last));
            EviEntriesLeft = int16_t(EviEntriesLeft - (last - first + 1));
            if (last >= n)
                break;
            EndReportPage();
            first = last + 1;
        }
        // Every block whose lines the plan reserved follows the entries, each on the last
        // entries page as long as it fits there.
        const bool blocks = CategoryAnalysis() == 1 || TrendsGraph() == 1 || SignatureSection() == 1 ||
                            CommentChoice() != 0 || ModalGraph() == 1 || LearningSkills() == 1;
        if (Summary() == 0 && blocks) {
            if (CategoryAnalysis() == 1 && EviCategoryCount > 0)
                PlaceReportBlock(false, [this] { PrintCategoryAnalysis(); });
            PrintClosingBlocks(false);
        }
        EndReportPage();
    }

    if (Summary() == 1 && EviCategoryCount > 0) {
        StartReportPage(true);
        PlaceReportBlock(true, [this] { PrintCategoryAnalysis(); });
        if (ZeroEntries() == 1) {
            PlaceReportBlock(true, [this] {
                LayOutReportColumns(true);
                PrintIncompleteEntries();
            });
        }
        PrintClosingBlocks(true);
        EndReportPage();
    }
}

void frmEVI::PlaceReportBlock(bool summaryPage, const std::function<void()> &draw)
{
    const int block = ++m_blocksPlaced;
    if (!m_rehearsal) {
        if (m_blocksOnNewPage.contains(block)) {
            EndReportPage();
            StartReportPage(summaryPage);
        }
        draw();
        return;
    }
    // The rehearsal draws the block where it would go and looks where it ended.
    const int16_t from = ReportLayout.NextY;
    const int page = vb::Printer().Page();
    draw();
    const bool overran = vb::Printer().Page() != page || ReportLayout.NextY > ReportFooterTop();
    if (overran && from > m_pageTop) {
        m_blocksOnNewPage << block;
        EndReportPage();
        StartReportPage(summaryPage);
        draw();
    }
}

int16_t frmEVI::RehearseReportPages()
{
    // A document in hand is never thrown away for a plan: the last plan stands.
    if (vb::Printer().DocumentOpen())
        return EviPagesPerStudent;
    // What the views read is left as it was: the rehearsal's trends list is the report's own.
    const int16_t reply = ReplyCode;
    const int16_t entriesLeft = EviEntriesLeft;
    const int16_t pageNumber = PageNumber;
    const QList<int16_t> graphEntries = GraphEntries;
    const int16_t graphEntryCount = GraphEntryCount;
    m_rehearsal = true;
    m_blocksOnNewPage.clear();
    // Whether the rehearsal ends or raises, its document goes and the views' state comes back.
    const auto restore = qScopeGuard([&] {
        vb::Printer().KillDoc();
        m_rehearsal = false;
        ReplyCode = reply;
        EviEntriesLeft = entriesLeft;
        PageNumber = pageNumber;
        GraphEntries = graphEntries;
        GraphEntryCount = graphEntryCount;
    });
    LayOutReportColumns();
    PrintReportPages();
    return PageNumber;
}

int frmEVI::PagesOfReports(const QList<int> &positions, bool skipNoMark, int &fewest, int &most)
{
    const int shown = CurrentStudentPos;
    int total = 0;
    fewest = most = 0;
    bool first = true;
    for (int position : positions) {
        ShowStudentAt(position);
        if (skipNoMark && HasNoMark(EviStudent))
            continue;
        const int pages = RehearseReportPages();
        total += pages;
        fewest = first ? pages : std::min(fewest, pages);
        most = std::max(most, pages);
        first = false;
    }
    if (shown >= 1 && shown <= SetStudentCount)
        ShowStudentAt(shown);
    return total;
}

void frmEVI::PrintClosingBlocks(bool summaryPage)
{
    if (LearningSkills() == 1)
        PlaceReportBlock(summaryPage, [this] { eviHC_LS(); });
    evi_Graph_Setup();
    if (SelectedEntryCount > 1 && TrendsGraph() == 1 && GraphEntryCount > 1)
        PlaceReportBlock(summaryPage, [this] { PrintTrendsGraph(); });
    if (ModalGraph() == 1)
        PlaceReportBlock(summaryPage, [this] { EVIHC_Levels(); });
    if (CommentChoice() != 0)
        PlaceReportBlock(summaryPage, [this] { PrintCommentBlock(); });
    if (SignatureSection() == 1) {
        // The form stands low on the page; one that would run into the footer goes to the foot
        // of a new page. Its place is known before it is drawn, so both passes find it alike.
        if (SignatureFormTop() + SignatureFormHeight() > ReportFooterTop() && ReportLayout.NextY > m_pageTop) {
            EndReportPage();
            StartReportPage(summaryPage);
        }
        PrintSignatureForm();
    }
}

} // namespace QZ07_98
