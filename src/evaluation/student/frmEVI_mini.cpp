// Mini reports: short student reports printed one below the other, several to a page, so that a
// teacher can cut the page into slips. Each has the heading in its Mini form and, as chosen, a
// compact table of the category results, the learning skills, the comment and a one-line
// signature box. The pages carry no footer and the run is one document.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"
#include "evaluation/student/report_run.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/comment_fit.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/print_drawing.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace evc;
using print_drawing::Font;
using print_drawing::LineHeight;
using print_drawing::Whole;
using print_drawing::Width;

namespace {

// The table has room for 6 columns of 3 rows.
constexpr int kMiniCategoriesShown = 18;

} // namespace

// ------------------------------------------------------------------ the run

void frmEVI::eviHC_MiniReport()
{
    eviHC_PageSetup(ReportLayout);
    eviLoadComments();
    BlankBoxReply = 0;
    if (BatchReply == 6) {
        const int range = SelectedOption(optHCOne_Seq);
        const QList<int> positions = StudentRangePositions();
        const QString title = QStringLiteral("PRINT MINI REPORTS  (") + lblPage1->Caption() + QStringLiteral(")");
        if (range == 0 || range == 1) {
            if (!positions.isEmpty()) {
                const int first = positions.first();
                const int last = positions.last();
                bool go = vb::MsgBox(SequenceQuestion(cboEVISeq(0), first, last, NoMarkCount(positions)),
                                     vb::vbOKCancel | vb::vbQuestion, title) == vb::vbOK;
                if (go && CommentChoice() == 2) {
                    CheckRangeComments(first, last);
                    if (!CommentFitMessage.isEmpty())
                        go = vb::MsgBox(CommentFitMessage + LF + QStringLiteral("Do you want to print this sequence anyway?"),
                                        vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2,
                                        QStringLiteral("COMMENT CHECK")) == vb::vbYes;
                    // Students without a comment get an empty comment frame.
                    BlankBoxReply = 6;
                }
                if (go)
                    PrintMiniRun(positions, true);
            }
        } else if (range == 2 || range == 3) {
            const bool byMarks = range == 2;
            const int n = int(positions.size());
            if (n == 0) {
                vb::MsgBox(byMarks ? QStringLiteral("No students have ") + MarksRangeText()
                                   : QStringLiteral("No students have been selected."),
                           vb::vbCritical | vb::vbOKOnly, QStringLiteral("NO REPORTS TO PRINT"));
            } else if (vb::MsgBox(ReportCountText(n) + (byMarks ? QStringLiteral(" with ") + MarksRangeText() : QString()),
                                  vb::vbOKCancel | vb::vbQuestion, title) == vb::vbOK) {
                PrintMiniRun(positions, false);
            }
        }
    }
    // The last page ends here, whether or not anything was printed.
    vb::Printer().EndDoc();
}

void frmEVI::PrintMiniRun(const QList<int> &positions, bool inSequence)
{
    StudentReportLayout &L = ReportLayout;
    int onPage = 0;
    eviHC_PageSetup(L);
    L.PrintY = L.TopMargin;
    lblPage1->hide();
    imgEVIHCIcon->show();
    // The tallest report printed so far: a page too short for its count of reports (a landscape
    // page) takes the next one only while it still ends above the page footer.
    double tallest = 0;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        ShowStudentAt(positions[i]);
        // A sequence skips students without a mark; the mark band holds none.
        if (inSequence && HasNoMark(EviStudent))
            continue;
        const double top = L.PrintY;
        PrintMiniReport();
        tallest = std::max(tallest, L.NextY - top);
        ++onPage;
        const bool lastOfSequence = inSequence && i == positions.size() - 1;
        const int gap = SignatureSection() == 1 ? 0 : (inSequence ? 200 : 300);
        const int16_t next = Whole(L.NextY + 200 + gap);
        if (lastOfSequence || (onPage < EviMiniPerPage && next + tallest <= ReportFooterTop())) {
            L.PrintY = next;
        } else {
            vb::Printer().NewPage();
            onPage = 0;
            eviHC_PageSetup(L);
            L.PrintY = L.TopMargin;
        }
    }
}

void frmEVI::PrintMiniReport()
{
    StudentReportLayout &L = ReportLayout;
    PrintReportHeading();
    // The blocks below start 200 under NextY; taking 200 off joins each to the block above.
    if (CatSummaryMarkOnly() == 1) {
        L.NextY = int16_t(L.NextY - 200);
        eviHC_MiniCats();
    }
    if (LearningSkills() == 1) {
        L.NextY = int16_t(L.NextY - 200);
        eviHC_LS();
    }
    if (CommentChoice() != 0) {
        L.NextY = int16_t(L.NextY - 200);
        PrintCommentSection();
    }
    if (SignatureSection() == 1)
        PrintMiniSignatureLine();
}

// ------------------------------------------------------------------ the blocks

void frmEVI::eviHC_MiniCats()
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const double right = RightEdge(L);

    Font(10, false);
    L.PrintY = Whole(L.NextY + 200);
    const double y0 = L.PrintY + 40;
    const int16_t y1 = Whole(y0 + LineHeight());
    const int16_t y2 = Whole(y1 + LineHeight() + 40);
    L.NextY = y2;
    if (PrintColumns.size() < 3)
        PrintColumns.resize(21);
    PrintColumns[0] = int32_t(y0);
    PrintColumns[1] = y1;
    PrintColumns[2] = y2;

    // The title and its notes in the name column.
    const auto centredLine = [&](const QString &text) {
        p.CurrentX = InNameColumn(L, text);
        p.Print(text, true);
    };
    Font(12, true);
    p.CurrentY = y0;
    centredLine(vb::UCase(CategoryWordForm(1)));
    if (HeadMode() == 1 && HeadGrade() == 0 && HeadMarkPercent() == 0) {
        Font(6, true);
        centredLine(QStringLiteral("(Results represent the Mode of each ") + CategoryWordForm(0).toLower() +
                    QStringLiteral(".)"));
    }
    Font(6, false);
    centredLine(QStringLiteral("(") + CategoryWordForm(1) + QStringLiteral(" may not be equally weighted.)"));

    p.DrawStyle = vb::vbSolid;
    p.Line(L.LeftMargin, L.PrintY, right, L.PrintY);
    p.Line(right, L.PrintY, right, L.NextY);
    p.FontBold = false;

    // Four columns of two rows at 10 point, or six of three at 8 point.
    const bool small = EviCategoryCount > 8;
    const int columns = small ? 6 : 4;
    const int rows = small ? 3 : 2;
    Font(small ? 8 : 10, false);
    std::fill(std::begin(L.BlockColumnX), std::end(L.BlockColumnX), int16_t(0));
    std::fill(std::begin(L.BlockValueX), std::end(L.BlockValueX), int16_t(0));
    const QString sample = small ? QStringLiteral("NNNNNNN") : QStringLiteral("NNNNNNNN");
    for (int k = 1; k <= columns; ++k) {
        L.BlockColumnX[k] = k == 1 ? L.TableLeft : Whole(L.BlockColumnX[k - 1] + L.UsableWidth / double(columns) + 72);
        L.BlockValueX[k] = Whole(L.BlockColumnX[k] + Width(sample));
    }

    const bool gradeOnly = HeadGrade() == 1 && HeadMarkPercent() == 0 && HeadMode() == 0;
    const bool modeOnly = HeadMode() == 1 && HeadGrade() == 0 && HeadMarkPercent() == 0;
    const int shown = std::min<int>(EviCategoryCount, kMiniCategoriesShown);
    int column = 1;
    int inColumn = 0;
    p.CurrentY = y0 + 60;
    for (int i = 1; i <= shown; ++i) {
        const int c = EviCategoryList.value(i);
        const int sc = c * StudentStride + s;
        p.CurrentX = L.BlockColumnX[column];
        p.Print(CategoryNames[c], false);
        while (p.CurrentX < L.BlockValueX[column])
            p.Print(QStringLiteral(". "), false);

        QString value;
        if (CategoryClassMeans[sc] == 0) {
            value = QStringLiteral("---");
        } else if (StudentResults[sc] < 0.01f) {
            value = vb::Trim(ZeroMarkCode);
        } else if (gradeOnly) {
            PercentToLevel(StudentResults[sc]);
            value = LevelCodeResult;
        } else if (modeOnly) {
            const int level = std::clamp<int>(CategoryModeLevels[sc], 0, LevelRowTop);
            if (chkModePercent->Value() == 1) {
                ModeLevelValue(level, 1, 100);
                value = vb::Format(ModePercent, EviNumberFormat);
            } else {
                value = ModeLevelCodes[level];
            }
        } else {
            value = vb::Format(StudentResults[sc], EviNumberFormat);
        }
        p.CurrentX = L.BlockValueX[column];
        p.Print(value + u' ', true);

        if (++inColumn == rows) {
            L.NextY = std::max<int16_t>(L.NextY, Whole(p.CurrentY + 60));
            p.CurrentY = y0 + 60;
            ++column;
            inColumn = 0;
        }
    }

    CloseBlockFrame();
}

void frmEVI::PrintMiniSignatureLine()
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    L.PrintY = L.NextY;
    Font(12, true);
    L.NextY = Whole(L.PrintY + LineHeight());

    p.DrawWidth = ThickLineWidth;
    p.DrawStyle = vb::vbSolid;
    p.FillStyle = vb::vbFSTransparent;
    p.Line(L.LeftMargin, L.PrintY, RightEdge(L), L.NextY, vb::LineForm::Box);
    p.Line(L.LeftMargin + L.NameColumnWidth, L.PrintY, L.LeftMargin + L.NameColumnWidth, L.NextY);

    // The space right of the divider stays empty for the signature.
    Font(8, true);
    const QString caption = QStringLiteral("Signature of Parent or Guardian");
    p.CurrentX = InNameColumn(L, caption);
    p.CurrentY = L.PrintY + 40;
    p.Print(caption, false);
}

} // namespace QZ07_98
