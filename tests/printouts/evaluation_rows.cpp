// The evaluation printouts of the fit check: the student reports, the combined student reports,
// the class report's method comparison, and the entry report with its seat print.
#include "printouts_fit.h"
#include "../evaluation/when_drawn.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "evaluation/class/frmEVC.h"
#include "evaluation/combined/frmEVA.h"
#include "evaluation/entry/frmTTDisplay.h"
#include "evaluation/student/frmEVI.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QFile>
#include <QPointer>
#include <algorithm>
#include <functional>

using namespace QZ07_98;
using fit_check::Governed;
using fit_check::Span;

namespace {

// The student reports' geometry: the name column from the left margin, the box to 432 twips
// in from the paper's right edge, and the sign-and-return form below the blocks, never higher
// than the top margin plus 12816 where the page is tall enough for it there.
constexpr double ReportLeft = 360;
constexpr double NameColumnRight = 360 + 3240;
constexpr double ReportTableLeft = 3744;

// Where the sign-and-return forms (the parent tear-offs) start: the first line of the highest
// of them on the pages printed, and at the lowest the top margin plus 12816.
double FormTop()
{
    double top = 360 + 12816;
    for (const vb::PrintedDoc &doc : vb::PrinterRecorder::Docs())
        for (const vb::PrintPage &page : doc.pages)
            for (const vb::PrintOp &op : page)
                if (op.kind == vb::PrintOp::Text && op.text.startsWith(QStringLiteral("Please sign and return the form")))
                    top = std::min(top, op.y1);
    return top;
}

// Opens the window from its button in the main window and runs the steps once it is drawn;
// the window's own exit button closes it afterwards unless the steps did.
template <typename Window>
void InWindow(const QString &formName, QWidget *opener, vb::CommandButton *Window::*exit,
              const std::function<void(Window &)> &steps)
{
    bool ran = false;
    FormReady = 0;
    ui::WhenShown(formName, [&](vb::Form &form) {
        QPointer<Window> w = static_cast<Window *>(&form);
        RunWhenDrawn(w.data(), [w, exit, &steps, &ran] {
            if (!w)
                return;
            ran = true;
            steps(*w);
            if (w && w->isVisible())
                ui::Click((*w).*exit);
        });
    });
    ui::Click(opener);
    ui::Settle();
    EXPECT_TRUE(ran) << formName.toStdString() << " was not shown";
}

// ---- student reports

struct StudentChoice {
    QList<int> boxes; // report option slots: 3 Detailed, 4 Summary, 12 category analysis, ...
    QList<int> heads; // heading items: 1 class average, 4 grade, 6 mark, 7 missing entries
    bool mini = false;
    int comment = 0;  // 0 none, 1 an empty frame
};

// Prints the report of each renamed student, wherever their names place them in the list, as a
// single report.
void StudentReports(PrintoutsFit &f, const StudentChoice &c)
{
    frmMain &main = f.openClass();
    SelectedTerm = QStringLiteral("[ALL]");
    SelectedCategory = QStringLiteral("[ALL]");
    ActiveEvaluationView = 0;
    main.lstCLMain->SetListIndex(0);
    InWindow<frmEVI>(QStringLiteral("frmEVI"), main.cmdEVI, &frmEVI::cmdEVIExit, [&](frmEVI &w) {
        ui::Click(w.cmdEVI(3));
        w.optComment(c.comment)->SetValue(true);
        w.optLastX(0)->SetValue(true);
        for (int slot = 1; slot <= 31; ++slot)
            if (slot != 29)
                w.c3dEVIHC(slot)->SetValue(c.boxes.contains(slot) ? 1 : 0);
        w.chkMiniReport->SetValue(c.mini ? 1 : 0);
        for (int i = 1; i <= 8; ++i)
            w.c3dHCHead(i)->SetValue(c.heads.contains(i) ? 1 : 0);
        w.EVI_ReadReportOptions();
        w.optHCOne_Seq(0)->SetValue(true);
        if (c.mini) {
            // Mini reports of the whole class in sequence, several to a page, after a question.
            w.cboEVISeq(0)->SetListIndex(0);
            w.cboEVISeq(1)->SetListIndex(w.cboEVISeq(1)->ListCount() - 1);
            w.optHCOne_Seq(1)->SetValue(true);
            w.ShowReportRange();
            vb::BoxScript::Answer(vb::vbOK);
            ui::Click(w.cmdEVIHC);
            return;
        }
        for (int place : f.renamedPlaces()) {
            w.cboEVIClass->SetListIndex(place);
            ui::Click(w.cmdEVIHC);
        }
    });
}

// The report's heading, and the sign-and-return form when the report asks for it (`form`:
// whether the form's lines must be printed; `banner`: whether the school and teacher's banner
// above the box must, which the report's heading choices may leave out).
QList<Span> StudentReportSpans(fit_check::Presence form, fit_check::Presence banner = fit_check::Presence::Somewhere)
{
    const double formTop = FormTop();
    return {
        // The class line in the heading box's name column; the form's school and class line.
        {Governed::Heading, ReportLeft, NameColumnRight, 0, formTop},
        {Governed::Heading, 432, -432, formTop, fit_check::PaperEnd, form},
        // The banner above the box, and the form's line.
        {Governed::School, ReportLeft, -504, 0, formTop, banner},
        {Governed::School, 432, -432, formTop, fit_check::PaperEnd, form},
        {Governed::Teacher, ReportLeft, -504, 0, formTop, banner},
        {Governed::Teacher, 432, -432, formTop, fit_check::PaperEnd, form},
        // The name in the box's right compartment, and on the form.
        {Governed::Name, ReportTableLeft, -432, 0, formTop},
        {Governed::Name, 432, -432, formTop, fit_check::PaperEnd, form},
    };
}
QList<Span> StudentReportSpans(const vb::PrintedDoc &) { return StudentReportSpans(fit_check::Presence::Optional); }
QList<Span> SignAndReturnSpans(const vb::PrintedDoc &) { return StudentReportSpans(fit_check::Presence::Somewhere); }
// The graphs and analysis report's heading choices leave the banner out.
QList<Span> NoBannerSpans(const vb::PrintedDoc &)
{
    return StudentReportSpans(fit_check::Presence::Optional, fit_check::Presence::Optional);
}

// The mini reports: several to a page, each with its heading frame (a box), as many as its
// blocks below leave room for; the class lines in the frame's name column, the name in its right
// part.
QList<Span> MiniReportSpans(const vb::PrintedDoc &doc)
{
    QList<Span> spans;
    for (const vb::PrintOp &op : doc.pages.value(0))
        if (op.kind == vb::PrintOp::Box) {
            const double top = std::min(op.y1, op.y2), bottom = std::max(op.y1, op.y2);
            for (Governed what : {Governed::Heading, Governed::School, Governed::Teacher})
                spans.append({what, ReportLeft, NameColumnRight, top, bottom});
            spans.append({Governed::Name, ReportTableLeft, -432, top, bottom});
        }
    return spans;
}

const StudentChoice Detailed{{1, 2, 3, 5, 6, 7, 10, 18, 20, 31}, {1, 4, 6, 7}};
const StudentChoice Summary{{4, 12, 13, 18, 30}, {1, 2, 6, 8}, false, 1};
const StudentChoice SignAndReturn{{3, 19, 21}, {6}};
const StudentChoice GraphsAndAnalysis{{4, 12, 15, 23}, {5, 6}};
const StudentChoice Mini{{1, 2, 18}, {4, 6}, true};


// ---- class evaluation

void ClassWindow(PrintoutsFit &f, const std::function<void(frmEVC &)> &steps)
{
    frmMain &main = f.openClass();
    SelectedTerm = QStringLiteral("[ALL]");
    SelectedCategory = QStringLiteral("[ALL]");
    InWindow<frmEVC>(QStringLiteral("frmEVC"), main.cmdEVC, &frmEVC::cmdEVCExit, steps);
}

void ClassReport(PrintoutsFit &f)
{
    ClassWindow(f, [](frmEVC &w) {
        ui::Click(w.cmdEVC(5));
        for (vb::CheckBox *box : {w.chkEVCHC_Summary, w.chkEVCHC_MarkFile, w.chkEVCHC_CatAnal, w.chkEVCHC_Levels,
                                  w.chkEVCHC_Rank})
            box->SetValue(1);
        w.chkEVCHC_Last10->SetValue(0);
        w.chkEVCHC_Low->SetValue(0);
        w.optEVCHCKid(0)->SetValue(true);
        w.EVC_CountPrintPages();
        ui::Click(w.cmdEVCHC_Print);
    });
}

void ClassSeatPrint(PrintoutsFit &f)
{
    ClassWindow(f, [](frmEVC &w) {
        ui::Click(w.cmdEVC(4));
        ui::Click(w.cmdHCSeat);
    });
}

void MethodComparison(PrintoutsFit &f)
{
    ClassWindow(f, [&f](frmEVC &w) {
        for (int i = 1; i <= 4; ++i)
            if (w.chkEVC_Compare(i)->isEnabled())
                w.chkEVC_Compare(i)->SetValue(1);
        ui::Click(w.cmdEVC(8));
        // The comparison prints at once, asking no printer choice.
        f.orientPrinter();
        ui::Click(w.cmdComparePrint);
    });
}

// The class report's page heading: school, class and mark set in the box's left part, the class
// clear of its rules; the teacher at the top right; the names in the name column of the table
// below the box.
constexpr double ClassNameColumnLeft = 432;
constexpr double ClassNameColumnRight = 432 + 3600;
constexpr double BoxedClearance = 60;
constexpr double ClassBoxTop = 360;
constexpr double ClassBoxBottom = 1356;

QList<Span> ClassPageSpans(const vb::PrintedDoc &)
{
    return {
        {Governed::School, ClassNameColumnLeft, ClassNameColumnRight, ClassBoxTop, ClassBoxBottom,
         fit_check::Presence::EveryPage},
        {Governed::Heading, ClassNameColumnLeft + BoxedClearance, ClassNameColumnRight - BoxedClearance, ClassBoxTop,
         ClassBoxBottom, fit_check::Presence::EveryPage},
        {Governed::Teacher, ClassNameColumnRight, -432, ClassBoxTop, ClassBoxBottom, fit_check::Presence::EveryPage},
        {Governed::Name, ClassNameColumnLeft, ClassNameColumnRight, ClassBoxBottom, fit_check::PaperEnd},
    };
}

// The method comparison names the students as the class printouts identify them, in the
// fixture by their code names: the name column carries no name.
QList<Span> ComparisonSpans(const vb::PrintedDoc &doc)
{
    QList<Span> spans = ClassPageSpans(doc);
    spans.last().presence = fit_check::Presence::Optional;
    return spans;
}

// The class report's page heading, for printouts whose names sit elsewhere than in the name
// column (the seat print's seats, the rank list's columns): the names anywhere under the box.
QList<Span> ClassHeadingSpans(const vb::PrintedDoc &doc)
{
    QList<Span> spans = ClassPageSpans(doc);
    spans.last() = {Governed::Name, ClassNameColumnLeft, -432, ClassBoxBottom, fit_check::PaperEnd};
    return spans;
}

// A page heading with the school and the class in the box's left part, the class clear of its
// rules (the entry report's and the combined class report's); the names anywhere under the box,
// in the tables, lists and seats below it.
QList<Span> SchoolAndClassSpans(const vb::PrintedDoc &)
{
    return {
        {Governed::School, ClassNameColumnLeft, ClassNameColumnRight, ClassBoxTop, ClassBoxBottom,
         fit_check::Presence::EveryPage},
        {Governed::Heading, ClassNameColumnLeft + BoxedClearance, ClassNameColumnRight - BoxedClearance, ClassBoxTop,
         ClassBoxBottom, fit_check::Presence::EveryPage},
        {Governed::Name, ClassNameColumnLeft, -432, ClassBoxBottom, fit_check::PaperEnd},
    };
}

// ---- combined evaluation

void CombinedWindow(PrintoutsFit &f, const std::function<void(frmEVA &)> &steps)
{
    // The combined class with a seating plan for its seating view.
    frmMain &main = f.openClass(
        [&f] { QFile::copy(PrintoutsFit::fixtureFile(QStringLiteral("EVA_seating.SPL")), f.copiedClassFile(QStringLiteral("EVA.SPL"))); });
    InWindow<frmEVA>(QStringLiteral("frmEVA"), main.cmdEVA, &frmEVA::cmdEVAExit, steps);
}

void CombinedStudentReports(PrintoutsFit &f)
{
    CombinedWindow(f, [&f](frmEVA &w) {
        ui::Click(w.cmdEVA(4));
        w.optHCI_Comment(0)->SetValue(true);
        for (int place : f.renamedPlaces()) {
            w.cboHCI_Class->SetListIndex(place);
            w.optHCI_Range(0)->SetValue(true);
            ui::Click(w.cmdHCI_Print);
        }
    });
}

void CombinedSeatPrint(PrintoutsFit &f)
{
    CombinedWindow(f, [](frmEVA &w) {
        ui::Click(w.cmdEVA(2));
        ui::Click(w.cmdHCSeat);
    });
}

void CombinedClassReport(PrintoutsFit &f)
{
    CombinedWindow(f, [](frmEVA &w) {
        ui::Click(w.cmdEVA(6));
        ui::Click(w.cmdEVAHC_Print);
    });
}

// The combined student report's heading: the banner above the frame, the class in the frame's
// left column, the name in its right part; the parent's tear-off below the blocks, its lines 432
// twips in from the paper's edges.
QList<Span> CombinedStudentSpans(const vb::PrintedDoc &)
{
    const double tearOff = FormTop();
    return {
        {Governed::School, 432, -504, 0, tearOff},
        {Governed::Teacher, 432, -504, 0, tearOff},
        {Governed::Heading, ClassNameColumnLeft, ClassNameColumnRight, 0, tearOff},
        {Governed::Name, 4176, -432, 0, tearOff},
        {Governed::School, 432, -432, tearOff, fit_check::PaperEnd},
        {Governed::Teacher, 432, -432, tearOff, fit_check::PaperEnd},
        {Governed::Heading, 432, -432, tearOff, fit_check::PaperEnd},
        {Governed::Name, 432, -432, tearOff, fit_check::PaperEnd},
    };
}

// ---- entry analysis

void EntryWindow(PrintoutsFit &f, const std::function<void(frmTTDisplay &)> &steps)
{
    frmMain &main = f.openClass();
    ui::Pick(main.lstEntriesMain, 0);
    InWindow<frmTTDisplay>(QStringLiteral("frmTTDisplay"), main.cmdYWODisplay, &frmTTDisplay::cmdTTDExit, steps);
}

void EntryReport(PrintoutsFit &f)
{
    EntryWindow(f, [](frmTTDisplay &w) {
        ui::Click(w.cmdTTD(4));
        ui::Click(w.cmdTTHC_Print);
    });
}

void EntrySeatPrint(PrintoutsFit &f)
{
    EntryWindow(f, [](frmTTDisplay &w) {
        ui::Click(w.cmdTTD(3));
        ui::Click(w.cmdHCSeat);
    });
}

const Printout EvaluationRows[] = {
    {"ClassReport", "QZEV06", "EV", ClassReport, ClassHeadingSpans},
    {"ClassSeatPrint", "QZEV06", "EV", ClassSeatPrint, ClassHeadingSpans},
    {"MethodComparison", "QZEV06", "EV", MethodComparison, ComparisonSpans},
    // The methods after the mark sets' descriptions print 4 points smaller than the list, at 4
    // points when it prints at 8.
    {"CombinedClassReport", "QZEVA06", "EVA", CombinedClassReport, SchoolAndClassSpans, 4},
    {"CombinedSeatPrint", "QZEVA06", "EVA", CombinedSeatPrint, SchoolAndClassSpans},
    {"CombinedStudentReports", "QZEVA06", "EVA", CombinedStudentReports, CombinedStudentSpans},
    {"EntryReport", "QZTT06", "TT", EntryReport, SchoolAndClassSpans},
    {"EntrySeatPrint", "QZTT06", "TT", EntrySeatPrint, SchoolAndClassSpans},
    {"StudentDetailed", "QZEV06", "EV", [](PrintoutsFit &f) { StudentReports(f, Detailed); }, StudentReportSpans},
    // The learning skills' legend prints at 5 points.
    {"StudentSummary", "QZEV06", "EV", [](PrintoutsFit &f) { StudentReports(f, Summary); }, StudentReportSpans, 5},
    {"StudentSignAndReturn", "QZEV06", "EV", [](PrintoutsFit &f) { StudentReports(f, SignAndReturn); },
     SignAndReturnSpans},
    {"StudentGraphsAndAnalysis", "QZEV06", "EV", [](PrintoutsFit &f) { StudentReports(f, GraphsAndAnalysis); },
     NoBannerSpans},
    // The mini report's teacher line prints at 4 points, fitted no smaller.
    {"StudentMini", "QZEV06", "EV", [](PrintoutsFit &f) { StudentReports(f, Mini); }, MiniReportSpans, 4},
};

} // namespace

PRINTOUTS_FIT_ROWS(Evaluation, EvaluationRows);
