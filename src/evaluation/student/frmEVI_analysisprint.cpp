// The two tables of a printed student report's Summary part: the category analysis (a row for
// each listed category with its entries, weight, share of the student's weight, the student's
// and the class's result, their difference, grade and mode) and the list of the student's
// entries that count as Zero!, cut to the lines that the blocks after it leave on the page.
#include "evaluation/student/frmEVI.h"
#include "evaluation/student/report_rows.h"

#include "core/calc/calc_results.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using print_drawing::Font;
using print_drawing::LineHeight;
using print_drawing::PrintAt;
using print_drawing::Whole;
using print_drawing::Width;

namespace {

const QString kNone = QStringLiteral("---");
// The comparison cells of a category without a result line up with numbers of one decimal.
const QString kNoComparison = QStringLiteral("---  ");

// A solid rule across the table, from the left margin to the right edge.
void RuleAcross(const StudentReportLayout &L, double y, int width)
{
    vb::PrinterDevice &p = vb::Printer();
    p.DrawStyle = vb::vbSolid;
    p.DrawWidth = width;
    p.Line(L.LeftMargin, y, RightEdge(L), y);
}

// The category's part of the student's weight, in percent, as printed ("n/a" where it cannot be
// given). The student has a result in the category.
QString CategoryShare(int c, int s, int16_t markTotal)
{
    if (CalcMethod == 1)
        return QStringLiteral("n/a");
    const float total = CategoryWeightSums[s];
    const int sc = c * StudentStride + s;
    float share = 0;
    if (WeightingMethod == 2) {
        if (markTotal < 1)
            return QStringLiteral("n/a");
        share = float(CategoryMarkCounts[sc]) * 100 / markTotal;
    } else if (total > 0) {
        share = (WeightingMethod == 1 ? CategoryWeights[c] : CategoryWeightSums[sc]) / total * 100;
    }
    if (share < 0.1f)
        return QStringLiteral("<0.1  ");
    return vb::Format(RoundOneDecimal(share), QStringLiteral("##0.0"));
}

} // namespace

void frmEVI::PrintCategoryAnalysis()
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    const ReportColumnTable &t = L.AnalysisColumns;
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const double right = RightEdge(L);

    // The heading rows: the title in the name column, the two heading lines of every column.
    L.PrintY = Whole(L.NextY + 200);
    Font(10, true);
    const double th = LineHeight();
    const double y0 = L.PrintY + 40;
    const double y1 = Whole(th + L.PrintY + 40);
    const double y2 = Whole(th + y1 + 40);
    L.NextY = int16_t(y2);
    const double rowHeight = Whole(th);

    Font(12, true);
    const int word = CategoryWord == 1 ? 1 : 0;
    const QString title = vb::UCase(WeightingNames[word][0]) + QStringLiteral(" ANALYSIS");
    PrintAt(InNameColumn(L, title), y0, title);
    Font(10, true);
    for (int k = 1; k <= t.Count; ++k) {
        PrintAt(t.ColumnX[k], y0, t.Heading1[k]);
        PrintAt(t.ColumnX[k], y1, t.Heading2[k]);
    }

    // The cells of each row follow the columns that the layout appended, in its order, so that
    // every cell stands under its own heading, blank or not.
    const bool results = HeadMarkPercent() == 1 || ModalInCategories() == 0;
    const bool weightCells = ColRawWeight() == 1 && WeightingMethod == 0;
    const bool shareCells = ColWeightPercent() == 1 && EviShowPercentColumn == 1;
    const bool studentCells = ColMarkPercent() == 1 && results;
    const bool compareCells = ColCompare() == 1 && results;
    const bool gradeCells = ColGrade() == 1;
    const bool modeCells = ModalInCategories() == 1;
    const QString &format = EviNumberFormat;

    Font(10, false);
    double y = y2 + 40;
    const int n = std::min<int>(EviCategoryCount, EviCategoryList.size() - 1);
    for (int i = 1; i <= n; ++i) {
        const int c = std::clamp<int>(EviCategoryList[i], 0, MaxCategories);
        const int sc = c * StudentStride + s;
        const bool hasResult = CategoryClassMeans[sc] != 0;
        const float result = StudentResults[sc];
        PrintAt(InNameColumn(L, CategoryNames[c]), y, CategoryNames[c]);

        int k = 0;
        auto next = [&] { return ++k <= t.Count; };
        auto rightAligned = [&](const QString &text) { PrintAt(t.ValueX[k] - Width(text), y, text); };
        auto centred = [&](const QString &text) {
            PrintAt(t.ColumnX[k] + Width(t.Sample[k]) / 2 - Width(text) / 2, y, text);
        };
        auto atLevel = [&](const QString &text) { PrintAt(t.LevelX[k], y, text); };

        if (next())
            rightAligned(vb::Format(int(CategoryEntryCounts[c]), QStringLiteral("##0")));
        if (weightCells && next())
            rightAligned(CalcMethod == 1 ? QStringLiteral("n/a")
                                         : vb::Format(CategoryWeightSums[sc], QStringLiteral("##0")));
        if (shareCells && next() && hasResult)
            rightAligned(CategoryShare(c, s, EviMarkCountTotal));
        if (studentCells && next()) {
            p.FontBold = true;
            if (!hasResult)
                centred(QStringLiteral("Voidel"));
            else if (result < 0.01f)
                centred(ZeroMarkText);
            else
                rightAligned(vb::Format(result, format));
            p.FontBold = false;
        }
        if (compareCells) {
            // A category without entries in the selection compares nothing: both cells blank.
            const bool counted = CategoryEntryCounts[c] != 0;
            if (next() && counted)
                rightAligned(hasResult ? vb::Format(StudentClassMeans[sc], format) : kNoComparison);
            if (next() && counted) {
                QString difference = kNoComparison;
                if (hasResult) {
                    ResultDifference(result, result, StudentClassMeans[sc]);
                    difference = vb::Format(DifferenceValue, format);
                }
                rightAligned(difference);
            }
        }
        if (gradeCells && next()) {
            QString grade = kNone;
            if (hasResult) {
                PercentToLevel(result);
                grade = LevelCodeResult;
            }
            atLevel(grade);
        }
        if (modeCells && next()) {
            const int level = std::clamp<int>(CategoryModeLevels[sc], 0, LevelRowTop);
            if (!hasResult) {
                atLevel(kNone);
            } else if (result < 0.01f) {
                atLevel(ZeroMarkText);
            } else if (chkModePercent->Value() == 1) {
                ModeLevelValue(level, 1);
                atLevel(vb::Format(ModePercent, format));
            } else {
                atLevel(ModeLevelCodes[level]);
            }
        }

        y += rowHeight;
        L.NextY = Whole(y);
        if (i == n) {
            RuleAcross(L, L.NextY, ThickLineWidth);
        } else if (i % 5 == 0) {
            RuleAcross(L, L.NextY, 1);
            y = L.NextY + 5;
        }
    }

    // The frame.
    p.DrawStyle = vb::vbSolid;
    p.DrawWidth = ThickLineWidth;
    p.Line(right, L.PrintY, right, L.NextY);
    p.Line(L.LeftMargin, L.PrintY, right, L.PrintY);
    p.Line(L.LeftMargin, y2, right, y2);
    p.Line(L.LeftMargin, L.PrintY, L.LeftMargin, L.NextY);
    p.Line(L.LeftMargin + L.NameColumnWidth, L.PrintY, L.LeftMargin + L.NameColumnWidth, L.NextY);
    Font(10, false);
}

void frmEVI::PrintIncompleteEntries()
{
    const int n = std::min<int>(EviZeroCount, EviZeroEntries.size() - 1);
    if (n < 1)
        return;
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    const ReportColumnTable &t = L.DetailColumns;
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const double right = RightEdge(L);

    // The lines that the blocks after this one need; the rest of the page, less one, is room.
    int reserve = SchoolBanner() == 1 ? 2 : 0;
    if (CategoryAnalysis() == 1)
        reserve += EviCategoryCount + 2;
    if (TrendsGraph() == 1)
        reserve += 12;
    if (ModalGraph() == 1)
        reserve += 12;
    if (CommentChoice() > 0)
        reserve += 4;
    if (SignatureSection() == 1)
        reserve += 7;
    // However full the page, the last entry is listed: a count of none would print a heading
    // that promises entries and no row.
    const int room = std::max(1, std::min(EviLinesPerPage - reserve - 1, n));

    const QString zero = vb::Trim(ZeroMarkText);
    QString title = QStringLiteral("INCOMPLETE ENTRIES");
    QString explanation;
    int first = 1;
    if (n == 1) {
        title = QStringLiteral("INCOMPLETE ENTRY");
        explanation = QStringLiteral("This entry has a ") + zero;
    } else if (room == n) {
        explanation = QStringLiteral("These entries have ") + zero;
    } else {
        explanation = QStringLiteral("Last ") + QString::number(room) + QStringLiteral(" of ") + QString::number(n) +
                      QStringLiteral(" entries with ") + zero;
        first = n - room + 1;
    }

    // The heading rows between two thick rules.
    L.PrintY = Whole(L.NextY + 200);
    Font(10, true);
    const double th = LineHeight();
    const double y0 = L.PrintY + 40;
    const double y1 = Whole(L.PrintY + th);
    const double y2 = Whole(th + y1 + 40);
    L.NextY = int16_t(y2);
    RuleAcross(L, L.PrintY, ThickLineWidth);
    RuleAcross(L, y2, ThickLineWidth);

    Font(12, true);
    PrintAt(InNameColumn(L, title), y0, title);
    Font(8, false);
    PrintAt(InNameColumn(L, explanation), y1 + 60, explanation);
    Font(10, true);
    const int columns = std::min<int>(4 + ColRemarks(), t.Count);
    report_rows::PrintColumnHeadings(t, columns, y0, y1);

    // The rows: number and title, date, term, category, weight share and remark.
    Font(L.TableFontSize, false);
    double y = y2 + 40;
    int rows = 0;
    for (int pos = first; pos <= n; ++pos) {
        const int e = std::clamp<int>(EviZeroEntries[pos], 0, MaxEntries);
        const int at = e * StudentStride + s;
        RowEntry = int16_t(e);
        report_rows::PrintNumberAndTitle(L, e, y, true);

        FormattedDate.clear();
        FormatDateForDisplay(EntryDates[e], 1);
        PrintAt(t.ColumnX[1], y, FormattedDate);
        const QString &term = EntryTerms[e];
        PrintAt(t.ColumnX[2] + std::floor((Width(t.Sample[2]) - Width(term)) / 2), y, term);
        PrintAt(t.ColumnX[3], y, report_rows::CutCategory(EntryCategories[e], L, t, 3, columns));
        QString share = QStringLiteral(" ");
        if (RawMarks[at] != 0 && CategoryWeightSums[s] > 0)
            share = report_rows::ShareText(report_rows::EntryWeightShare(e, s));
        PrintAt(t.ValueX[4] - Width(share), y, share);
        if (ColRemarks() == 1)
            PrintAt(t.ColumnX[5], y, EntryRemarks[at]);

        y += LineHeight();
        L.NextY = Whole(y);
        ++rows;
        if (pos == n)
            RuleAcross(L, L.NextY, ThickLineWidth);
        else if (rows % 5 == 0)
            RuleAcross(L, L.NextY, 1);
    }

    // The frame's sides and the name column's rule.
    p.DrawStyle = vb::vbSolid;
    p.DrawWidth = ThickLineWidth;
    p.Line(right, L.PrintY, right, L.NextY);
    p.Line(L.LeftMargin, L.PrintY, L.LeftMargin, L.NextY);
    p.Line(L.LeftMargin + L.NameColumnWidth, L.PrintY, L.LeftMargin + L.NameColumnWidth, L.NextY);
    Font(10, false);
}

} // namespace QZ07_98
