// Printing combined student reports: the "&Print Student Report" command with its questions for
// one student, a sequence of the class list or a mark range, and one student's report cut into
// pages by the line budget, each page closed by the page footer and sent as its own print job.
#include "evaluation/combined/frmEVA.h"
#include "ui/busy_buttons.h"
#include "ui/print_choice.h"

#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/comment_fit.h"
#include "core/loaned_skills.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Lines a set's block takes: its category rows and 3.
int SetLines(int set) { return AcrossSetsLastSlot[std::clamp(set, 0, MaxMarkSets)] + 3; }
int StudentAt(int position) { return std::clamp<int>(StudentOrder[std::clamp(position, 0, MaxStudents)], 0, MaxStudents); }

// A student without any combined result.
bool WithoutResult(int student) { return ClassMeanInSet(student, 0) == 0 && ResultInSet(student, 0) == 0; }

QString Pages(int n, const QString &one = QStringLiteral("1 page"))
{
    return n == 1 ? one : QString::number(n) + QStringLiteral(" pages");
}

// The closing sentence of the questions before a run of reports.
QString PageNote(int total)
{
    return LF + LF + QStringLiteral("NOTE:  At ") + Pages(frmEVA::PagesPerStudent) +
           QStringLiteral(" per student, a total of ") + QString::number(total) +
           (total == 1 ? QStringLiteral(" page") : QStringLiteral(" pages")) + QStringLiteral(" will be printed.");
}

// The comment fit is measured in the font the comment box prints in.
void UseCommentFont() { vb::Printer().FontName = CommentFontName; }
void UsePrinterFont() { vb::Printer().FontName = PrinterFontName; }

// One student, the one chosen in the "Individual" list.
void PrintSingle(frmEVA &w)
{
    w.GetStudentName(int16_t(w.cboHCI_Class->ListIndex() + 1));
    const QString &name = frmEVA::StudentNameText;
    bool skip = false;
    if (WithoutResult(frmEVA::CurrentStudentIndex)) {
        skip = vb::MsgBox(name + QStringLiteral(" has an overall grade of 'Voidel'.") + LF + LF +
                              QStringLiteral("Do you want to print a report?"),
                          vb::vbYesNo | vb::vbDefaultButton2 | vb::vbCritical,
                          QStringLiteral("PRINT 'Voidel' REPORT")) == vb::vbNo;
    }
    if (!skip && frmEVA::IncludeComment == 1 && frmEVA::CommentFromFile == 1) {
        // Wrapped as the comment box wraps it, shrinking the font, to tell a missing comment and
        // one that will be cut off.
        WrapMaxLines = frmEVA::DataAreaWidth;
        WrapFitMode = 0;
        UseCommentFont();
        WrapCommentForPrint(frmEVA::CurrentStudentIndex, 10, 6);
        UsePrinterFont();
        const bool missing = CommentFitChecked == 0;
        QString fault;
        if (missing)
            fault = QStringLiteral("There is no comment on file for ") + name;
        else if (CommentFitOverflow == 1)
            fault = QStringLiteral("The comment for ") + name + QStringLiteral(" is too long and will be 'cut off'.");
        if (!fault.isEmpty()) {
            if (vb::MsgBox(fault + LF + LF + QStringLiteral("Do you want to print this report anyway?"),
                           vb::vbYesNo | vb::vbDefaultButton2 | vb::vbCritical,
                           QStringLiteral("COMMENT FAULT")) == vb::vbNo) {
                skip = true;
            } else if (missing) {
                BlankCommentBoxAnswer = int16_t(
                    vb::MsgBox(QStringLiteral("Do you want to print a BLANK COMMENT BOX for ") + name + u'?',
                               vb::vbYesNoCancel | vb::vbDefaultButton2 | vb::vbCritical,
                               QStringLiteral("PRINT BLANK COMMENT BOX")));
                skip = BlankCommentBoxAnswer == vb::vbCancel;
            }
        }
    }
    if (skip)
        return;
    w.imgEVAIHC->show();
    vb::DoEvents();
    w.PrintStudentReport();
}

// The list positions from the "From" list to the "To" list; students without a combined result
// are left out.
void PrintSequence(frmEVA &w)
{
    const int from = w.cboHCI_Seq(0)->ListIndex() + 1;
    const int to = w.cboHCI_Seq(1)->ListIndex() + 1;
    int voidel = 0;
    for (int p = from; p <= to; ++p)
        if (WithoutResult(StudentAt(p)))
            ++voidel;
    const int total = (to - from - voidel + 1) * frmEVA::PagesPerStudent;

    // Both entries come from the "From" list: the three lists hold the same entries.
    vb::ComboBox *list = w.cboHCI_Seq(0);
    QString text = QStringLiteral("Print reports in sequence: ") + LF + LF + QStringLiteral("   From: ") +
                   list->List(from - 1) + LF + QStringLiteral("       To: ") + list->List(to - 1);
    if (voidel > 0) {
        text += LF + LF +
                (voidel == 1 ? QStringLiteral("There is one student")
                             : QStringLiteral("There are ") + QString::number(voidel) + QStringLiteral(" students")) +
                QStringLiteral(" in this sequence with an overall grade of 'Voidel'. ") +
                (voidel == 1 ? QStringLiteral("This report") : QStringLiteral("These reports")) +
                QStringLiteral(" will not be printed as part of the sequence.");
    }
    text += PageNote(total);
    int answer = vb::MsgBox(text, vb::vbOKCancel | vb::vbQuestion, QStringLiteral("PRINT STUDENT REPORTS"));
    if (answer == vb::vbOK && frmEVA::IncludeComment == 1 && frmEVA::CommentFromFile == 1) {
        UseCommentFont();
        CheckCommentsFit(int16_t(from), int16_t(to), frmEVA::DataAreaWidth, 10, 3, 0, ProductName);
        UsePrinterFont();
        if (!CommentFitMessage.isEmpty())
            answer = vb::MsgBox(CommentFitMessage + LF + QStringLiteral("Do you want to print this sequence anyway?"),
                                vb::vbYesNo | vb::vbDefaultButton2 | vb::vbCritical, QStringLiteral("COMMENT FAULTS"));
        if (answer == vb::vbYes && CommentsMissing == 1) {
            BlankCommentBoxAnswer = int16_t(vb::MsgBox(
                QStringLiteral("Do you want to print a BLANK COMMENT BOX for students without comments?"),
                vb::vbYesNoCancel | vb::vbDefaultButton2 | vb::vbCritical, QStringLiteral("PRINT BLANK COMMENT BOX")));
            if (BlankCommentBoxAnswer == vb::vbCancel)
                return;
        }
    }
    if (answer != vb::vbOK && answer != vb::vbYes)
        return;
    w.imgEVAIHC->show();
    vb::DoEvents();
    for (int p = from; p <= to; ++p) {
        if (ClassMeanInSet(StudentAt(p), 0) > 0) {
            w.GetStudentName(int16_t(p));
            w.PrintStudentReport();
        }
    }
}

// Every student of the class list whose combined result lies in the mark range.
void PrintMarkRange(frmEVA &w)
{
    float low = float(vb::Val(w.txtRange(0)->Text()));
    float high = float(vb::Val(w.txtRange(1)->Text()));
    if (RoundOff == 1) {
        high += 0.49f;
        low -= 0.49f;
    }
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    auto inRange = [&](int p) {
        const int s = StudentAt(p);
        const float r = ResultInSet(s, 0);
        return ClassMeanInSet(s, 0) != 0 && low <= r && r <= high;
    };
    int count = 0;
    for (int p = 1; p <= students; ++p)
        if (inRange(p))
            ++count;
    const QString bounds = vb::Format(low, QStringLiteral("##0")) + QStringLiteral(" to ") +
                           vb::Format(high, QStringLiteral("##0")) + u'%';
    if (count == 0) {
        vb::MsgBox(QStringLiteral("No students have marks that range from ") + bounds, vb::vbCritical | vb::vbOKOnly,
                   QStringLiteral("NO REPORTS TO PRINT"));
        return;
    }
    const QString text = QStringLiteral("Print reports for ") + QString::number(count) + QStringLiteral(" student") +
                         (count > 1 ? QStringLiteral("s") : QString()) +
                         QStringLiteral(" with marks that range from ") + bounds +
                         PageNote(count * frmEVA::PagesPerStudent);
    if (vb::MsgBox(text, vb::vbOKCancel | vb::vbQuestion, QStringLiteral("PRINT STUDENT REPORTS")) != vb::vbOK)
        return;
    w.imgEVAIHC->show();
    vb::DoEvents();
    // No comment questions here: students without a comment get no comment box.
    for (int p = 1; p <= students; ++p) {
        if (ClassMeanInSet(StudentAt(p), 0) > 0 && inRange(p)) {
            w.GetStudentName(int16_t(p));
            w.PrintStudentReport();
        }
    }
}

} // namespace

void frmEVA::cmdHCI_Print_Click()
{
    // The view's other outputs are kept from starting while reports print; a door that is not
    // open stays closed afterwards.
    QList<QWidget *> buttons = {cmdEVAExit, cmdHCI_Print};
    for (QWidget *other : {cmdEVAI_Email, cmdEVAedl, cmdHCI_HTML})
        if (other->isEnabled())
            buttons << other;
    const ButtonsOffWhileBusy busy(buttons, imgEVAIHC);
    struct TitleBack {
        vb::Label *title;
        ~TitleBack()
        {
            title->SetCaption(QStringLiteral("STUDENT REPORT"));
            vb::DoEvents();
        }
    } titleBack{lblEVCHCTitle};

    if (!m_printerChoice.Confirm())
        return;
    ReadStudentReportOptions();
    // Class figures mean nothing for modes; the box keeps the teacher's choice.
    if (DisplayFormat == 2)
        IncludeClassAverage = 0;
    ReplyCode = 6;
    evaiHC_ScanB4Print();
    if (ReplyCode != 6)
        return;
    // A comment file that failed to load has the options read again.
    if (DisplayFormat == 2)
        IncludeClassAverage = 0;

    BlankCommentBoxAnswer = 0;
    EVA_SetupReportPrinter();
    vb::PrintCommand command(QStringLiteral("Combined Student Reports"));
    try {
        if (optHCI_Range(1)->Value())
            PrintSequence(*this);
        else if (optHCI_Range(2)->Value())
            PrintMarkRange(*this);
        else
            PrintSingle(*this);
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        vb::Printer().KillDoc();
        throw;
    }
}

void frmEVA::PrintStudentReport()
{
    vb::PrinterDevice &p = vb::Printer();
    const int s = std::clamp<int>(CurrentStudentIndex, 0, MaxStudents);
    const int sets = IncludedSetCount();
    EVA_SetupReportPrinter();
    StudentPageTotal = PagesPerStudent;
    StudentPageNumber = 1;

    // Without the 'Voidel' sets the student's own sets decide the page total.
    if (IncludeVoidelSets == 0) {
        StudentPageTotal = 1;
        LinesUsed = HeadingLines;
        if (ClassMeanInSet(s, 0) > 0) {
            for (int i = 1; i <= sets - 1; ++i) {
                const int set = IncludedSetAt(i);
                if (ClassMeanInSet(s, set) <= 0)
                    continue;
                LinesUsed = int16_t(LinesUsed + SetLines(set));
                if (LinesUsed + SetLines(IncludedSetAt(i + 1)) + ClosingLines > ReportLinesPerPage) {
                    ++StudentPageTotal;
                    LinesUsed = HeadingLines;
                }
            }
        }
    }

    PrintStudentHeader();
    LayoutResultColumns();
    for (int i = 1; i <= sets; ++i) {
        int16_t set = int16_t(IncludedSetAt(i));
        if (IncludeVoidelSets != 1 && ResultInSet(s, set) <= 0)
            continue;
        PrintStudentMarkSets(set);
        // The next set's lines count even when that set will not be printed.
        if (i < sets && LinesUsed + SetLines(IncludedSetAt(i + 1)) + ClosingLines > ReportLinesPerPage) {
            ++StudentPageNumber;
            PrintPageFooter(0);
            p.EndDoc();
            EVA_SetupReportPrinter();
            PrintStudentHeader();
            LayoutResultColumns();
        }
    }

    // The closing blocks of the last page; ClosingLines kept their room.
    if (SkillsLoaded > 0 && IncludeLearningSkills == 1)
        evaiHC_LS();
    if (IncludeComment > 0)
        PrintStudentComment();
    if (IncludeConfirmationRequest == 1) {
        // A tear-off that would run into the footer (a landscape page whose blocks end low) goes
        // to the foot of a page of its own, under the student's heading.
        if (!ParentTearOffFits()) {
            ++StudentPageNumber;
            StudentPageTotal = std::max(StudentPageTotal, StudentPageNumber);
            PrintPageFooter(0);
            p.EndDoc();
            EVA_SetupReportPrinter();
            PrintStudentHeader();
        }
        PrintParentTearOff();
    }
    PrintPageFooter(0);
    p.EndDoc();
}

} // namespace QZ07_98
