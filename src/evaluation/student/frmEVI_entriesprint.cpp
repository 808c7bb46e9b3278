// The entries table of the printed Detailed report: one page's share of the shown student's
// entries under the report heading, with the "ENTRY TITLES" header, the range and sort line, the
// column headings of the layout, a row per entry, a thin rule under every fifth row, the note on
// the calculation method and the frame.
#include "evaluation/student/frmEVI.h"
#include "evaluation/student/report_rows.h"

#include "core/calc/calc_results.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using print_drawing::PrintAt;
using print_drawing::Whole;
using print_drawing::Width;

namespace {

const QString kNone = QStringLiteral("---");

// The entry's share in percent of the weight behind the student's result, as printed.
QString WeightShare(int e, int s, float raw)
{
    if (raw == 0 || CategoryWeightSums[s] <= 0)
        return kNone;
    if (CalcMethod == 3 || CalcMethod == 4)
        return vb::Format(EffectiveEntryWeights[e], QStringLiteral("#### "));
    if (EntryCategories[e].toUpper() == QLatin1String("BONUS"))
        return QStringLiteral("n/a");
    return report_rows::ShareText(report_rows::EntryWeightShare(e, s));
}

QString ActualMark(float raw, float outOf)
{
    const QString of = QStringLiteral("/") + vb::Format(outOf, QStringLiteral("##0"));
    if (raw < 0)
        return QStringLiteral("0") + of;
    const bool whole = raw == std::floor(raw);
    return vb::Format(raw, whole ? QStringLiteral("##0") : QStringLiteral("##0.0")) + of;
}

} // namespace

namespace report_rows {

QString CutCategory(QString name, const StudentReportLayout &layout, const ReportColumnTable &table, int column,
                    int printed)
{
    double allowance = Width(WeightingNames[CategoryWord == 1 ? 1 : 0][0]) + layout.ColumnGap / 2.0;
    const int next = column + 1;
    if (next <= std::min<int>(printed, table.Count) && table.ColumnX[next] > table.ColumnX[column])
        allowance = std::min(allowance, table.ColumnX[next] - table.ColumnX[column] - Width(QStringLiteral(" ")));
    if (allowance <= 0)
        return QString();
    while (!name.isEmpty() && Width(name) > allowance)
        name.chop(1);
    return name;
}

float EntryWeightShare(int e, int s)
{
    const float total = CategoryWeightSums[s];
    if (total <= 0)
        return 0;
    if (EffectiveWeighting == 0)
        return EffectiveEntryWeights[e] / total * 100;
    const int c = EntryCategoryIndex[e];
    const float inCategory = c > 0 && c < CategoryRows ? CategoryWeightSums[c * StudentStride + s] : 0;
    // An entry whose category carries no weight of the student's weighs nothing.
    if (inCategory <= 0)
        return 0;
    return EffectiveEntryWeights[e] / inCategory * 100 * (EffectiveCategoryWeights[c] / total);
}

QString ShareText(float share)
{
    if (share > 0 && share < 0.1f)
        return QStringLiteral("<0.1");
    return vb::Format(share, QStringLiteral("##0.0"));
}

void PrintNumberAndTitle(const StudentReportLayout &L, int e, double y, bool numbered)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontSize = 10;
    p.CurrentX = L.LeftMargin + L.GapEnd;
    p.CurrentY = y;
    if (numbered) {
        const QString number = QString::number(e);
        PrintAt(L.LeftMargin + L.GapEnd + Width(QStringLiteral("88")) - Width(number), y, number + QStringLiteral(". "));
    }
    // The title, down to 8 point while it is too wide, lowered by what it lost; one still too
    // wide for its room before the name column's rule shrinks on to 6 points and is then cut.
    const QString &title = EntryTitles[e];
    double size = 10;
    while (Width(title) >= L.NameColumnWidth - Width(QStringLiteral("888.   ")) && size > 8) {
        size -= 1;
        p.FontSize = size;
    }
    const double x = p.CurrentX;
    print_drawing::PrintInWidth(title, x, y + (10 - size) * 20,
                                L.LeftMargin + L.NameColumnWidth - print_drawing::TextGap - x);
    p.FontSize = 10;
}

void PrintColumnHeadings(const ReportColumnTable &table, int count, double top, double second)
{
    const double y = std::max(second, top + print_drawing::LineHeight());
    for (int i = 1; i <= count; ++i) {
        PrintAt(table.ColumnX[i], top, table.Heading1[i]);
        PrintAt(table.ColumnX[i], y, table.Heading2[i]);
    }
}

} // namespace report_rows

void frmEVI::PrintEntriesTable(int16_t first, int16_t last)
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    const ReportColumnTable &t = L.DetailColumns;
    if (PrintColumns.size() < 3)
        PrintColumns.resize(21);
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const double right = p.Width() - (L.GapWide - L.GapNarrow);
    auto centredInNames = [&](const QString &text) {
        p.CurrentX = L.LeftMargin + std::floor((L.NameColumnWidth - Width(text)) / 2);
        p.Print(text);
    };

    // The header: two rules, the title, the range and sort line and the column headings.
    L.PrintY = Whole(L.NextY + 200);
    p.FontSize = 10;
    p.FontBold = true;
    const double h = p.TextHeight(QStringLiteral("M"));
    PrintColumns[0] = L.PrintY + 40;
    PrintColumns[1] = Whole(L.PrintY + h);
    PrintColumns[2] = Whole(PrintColumns[1] + h + 40);
    L.NextY = int16_t(PrintColumns[2]);
    p.DrawWidth = ThickLineWidth;
    p.Line(L.LeftMargin, L.PrintY, right, L.PrintY);
    p.Line(L.LeftMargin, L.NextY, right, L.NextY);

    p.FontSize = 12;
    p.CurrentY = PrintColumns[0];
    centredInNames(QStringLiteral("ENTRY TITLES"));
    const QString sortBy = QStringLiteral("Sort by: ") + cboEVISort->Text();
    QString range;
    if (EntryRangeMode() > 0 && EviLastX < SelectedEntryCount)
        range = (EntryRangeMode() == 1 ? QStringLiteral("Last ") : QStringLiteral("First ")) +
                QString::number(EviLastX) + QStringLiteral(" of ") + QString::number(SelectedEntryCount) +
                QStringLiteral("       ") + sortBy;
    else if (StudentReportSortOrder > 0)
        range = sortBy;
    if (!range.isEmpty()) {
        p.FontSize = 8;
        p.FontBold = false;
        p.CurrentY = PrintColumns[1] + 60;
        centredInNames(range);
    }
    p.FontSize = 10;
    p.FontBold = true;
    report_rows::PrintColumnHeadings(t, t.Count, PrintColumns[0], PrintColumns[1]);

    // The rows. Columns are centred on their samples measured in the row font.
    p.FontSize = 10;
    p.FontBold = false;
    double sampleWidth[ReportColumnTable::MaxColumns + 1] = {};
    for (int i = 1; i <= t.Count; ++i)
        sampleWidth[i] = Width(t.Sample[i]);
    double y = L.NextY + 40;
    int rows = 0;
    for (int k = first; k <= last; ++k) {
        const int e = k >= 0 && k < ReportEntryOrder.size() ? ReportEntryOrder[k] : 0;
        if (e < 1 || e >= EntryRows)
            continue;
        RowEntry = int16_t(e);
        const int at = e * StudentStride + s;
        const float raw = RawMarks[at];
        const float percent = MarkPercents[at];
        p.FontBold = false;
        report_rows::PrintNumberAndTitle(L, e, y, ColEntryNumber() > 0);

        // Where each kind of value goes in column c.
        auto sample = [&](int c) { return sampleWidth[c]; };
        auto atLeft = [&](int c, const QString &text) { PrintAt(t.ColumnX[c], y, text); };
        auto rightAligned = [&](int c, const QString &text) { PrintAt(t.ValueX[c] - Width(text), y, text); };
        auto centred = [&](int c, const QString &text) {
            PrintAt(t.ColumnX[c] + sample(c) / 2 - Width(text) / 2, y, text);
        };
        auto centredWhole = [&](int c, const QString &text) {
            PrintAt(t.ColumnX[c] + std::floor((sample(c) - Width(text)) / 2), y, text);
        };
        // A number right-aligned, "---" centred.
        auto number = [&](int c, const QString &text) {
            if (text == kNone)
                centred(c, text);
            else
                rightAligned(c, text);
        };
        const bool rawMark = raw != 0;
        const bool marked = percent != 0;
        int c = 0;
        auto next = [&]() { return ++c <= t.Count; };
        if (ColDate() == 1 && next()) {
            // An entry without a date leaves its cell empty, never the date of the row before.
            FormattedDate.clear();
            FormatDateForDisplay(EntryDates[e], 1);
            atLeft(c, FormattedDate);
        }
        if (ColTerm() == 1 && next())
            centredWhole(c, EntryTerms[e]);
        if (ColCategory() == 1 && next())
            atLeft(c, report_rows::CutCategory(EntryCategories[e], L, t, c, t.Count));
        if (ColRawWeight() == 1 && WeightingMethod == 0 && next())
            number(c, rawMark ? vb::Format(EntryWeights[e], QStringLiteral("##0")) : kNone);
        if (ColWeightPercent() == 1 && next())
            number(c, WeightShare(e, s, raw));
        if (ColActualMark() == 1 && next())
            centredWhole(c, rawMark ? ActualMark(raw, EntryOutOf[e]) : kNone);
        if (ColMarkPercent() == 1 && next()) {
            p.FontBold = true;
            if (percent > 0)
                rightAligned(c, vb::Format(percent, EviNumberFormat));
            else
                centred(c, percent < 0 ? ZeroMarkText : kNone);
            p.FontBold = false;
        }
        if (ColCompare() == 1) {
            const float mean = EntryClassMeanPercents[e];
            if (next())
                number(c, marked ? vb::Format(mean, EviNumberFormat) : kNone);
            if (next()) {
                QString difference = kNone;
                if (marked) {
                    ResultDifference(raw, percent, mean);
                    difference = vb::Format(DifferenceValue, EviNumberFormat);
                }
                number(c, difference);
            }
        }
        // A level code of the mark (the lowest level for a Zero!), centred.
        auto level = [&](void (*lookUp)(double)) {
            QString code = kNone;
            if (marked) {
                lookUp(percent);
                code = LevelCodeResult;
            }
            centred(c, code);
        };
        if (ColGrade() == 1 && next())
            level(PercentToLevel);
        if (ColModeLevel() == 1 && next())
            level(PercentToModeLevel);
        if (ColRemarks() == 1 && next()) {
            QString remark = EntryRemarks[at];
            if (remark.size() > 15)
                remark = remark.left(15) + QStringLiteral("...");
            atLeft(c, remark);
        }

        y += p.TextHeight(QStringLiteral("M"));
        L.NextY = Whole(y);
        if (++rows % 5 == 0) {
            p.DrawStyle = vb::vbSolid;
            p.DrawWidth = 1;
            p.Line(L.LeftMargin, L.NextY, right, L.NextY);
            y += 5;
        }
    }

    // The note on the calculation method under the rows, then the frame.
    p.FontSize = 8;
    p.FontBold = false;
    QString note;
    if (HeadGrade() == 1 || HeadMode() == 1 || HeadMarkPercent() == 1) {
        note = QStringLiteral("CALCULATION METHOD: ") + CalcMethodCaption;
        if (VoidelCounts[s] > 0)
            note = QStringLiteral("NOTE: 'Voidel' entries are NOT included in mark calculations  -  ") + note;
    }
    // Right-aligned under the rows; a note that would reach the name column's rule, which runs
    // down beside it, shrinks (down to 6 points) and wraps clear of it.
    const double noteRight = p.Width() - L.GapWide;
    const double noteRoom = noteRight - (L.LeftMargin + L.NameColumnWidth) - print_drawing::TextGap;
    const QStringList noteLines =
        Width(note) < noteRoom ? QStringList{note} : print_drawing::FitHeading(note, noteRoom, 8, false, 6);
    // Clear of the ink of the frame's bottom rule.
    double belowNote = std::max(y, L.NextY + std::ceil(ThickLineWidth * vb::TwipsPerDevicePixel / 2));
    for (const QString &line : noteLines) {
        PrintAt(noteRight - Width(line), belowNote, line);
        belowNote += p.TextHeight(QStringLiteral("M"));
    }
    p.DrawWidth = ThickLineWidth;
    p.Line(right, L.PrintY, right, L.NextY);
    p.Line(L.LeftMargin, L.PrintY, L.LeftMargin, L.NextY);
    p.Line(L.LeftMargin + L.NameColumnWidth, L.PrintY, L.LeftMargin + L.NameColumnWidth, belowNote);
    p.Line(L.LeftMargin, L.NextY, right, L.NextY);
    p.FontSize = 10;
}

} // namespace QZ07_98
