// The printed entries of the class report: a table of every member's marks in a group of the
// selected entries, with the overall beside the name, and under the group the table that
// describes its entries (date, term, category, class average and the weight each one carries).
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "evaluation/class/class_report_print.h"
#include "evaluation/entry_print_layout.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace evc;
using namespace class_report;
using entry_print::P;
using entry_print::PrintAt;
using entry_print::PrintEndingAt;

namespace {

// True only for a category index from 1 to MaxCategories whose name, uppercased, is BONUS. The
// descriptions table prints "n/a" as the factor for such entries.
bool IsBonus(int16_t category)
{
    return category >= 1 && category <= MaxCategories && vb::UCase(CategoryNames[category]) == QStringLiteral("BONUS");
}

// The share of the overall result an entry carries, in percent; 0 when a total it divides by is
// not above 0.
float WeightFactor(int16_t e)
{
    // Under entry weighting (0), the result is the entry's weight over the total entry weight; for
    // example, 10 of 200 gives 5.0. Otherwise it is the entry's part of its category's weight
    // times that category's target share; for example, 2 of a category total of 8 with a target
    // share of 40 gives 10.0.
    const int16_t c = EntryCategoryIndex[e];
    if (WeightingMethod == 0)
        return TotalEntryWeight > 0 ? EntryWeights[e] * 100 / TotalEntryWeight : 0;
    if (c >= 1 && c <= MaxCategories && CategoryWeightTotals[c] > 0)
        return EntryWeights[e] / CategoryWeightTotals[c] * CategoryTargetShare(c);
    return 0;
}

} // namespace

// Lays out the student table with a column per entry, each as wide as "888.8", returning that
// width in w and the line height in h. It returns how many columns this page takes, capped at
// MaxPrintColumns. The ENTRIES title is printed only when there is at least one column.
int frmEVC::EVC_BeginEntriesTable(int16_t firstEntry, int16_t lastEntry, double &w, double &h)
{
    h = EVC_BeginStudentTable(QStringLiteral("888.8"), w);
    const int n = std::min(lastEntry - firstEntry + 1, MaxPrintColumns);
    if (n >= 1) {
        SetFont(12, true);
        PrintCentredFloor(LeftMargin, NameColumnWidth, PrintColumns[0] + 40, QStringLiteral("ENTRIES"));
    }
    return n;
}

// The same text sets the rows' bottom limit and is printed under the rows, so the room kept for
// the note matches what is printed.
QString frmEVC::EVC_EntriesTableNote() const
{
    return QStringLiteral("NOTE: 'Voidel' (---) entries are NOT included in mark calculations - CALCULATION METHOD: ") +
           CalcMethodCaption;
}

// Prints the note under the last row, then draws the frame from the headings' bottom down to the
// note's end.
void frmEVC::EVC_EndEntriesTable(double y, double headingBottom)
{
    const double afterNote = EVC_PrintTableNote(y, EVC_EntriesTableNote());
    EVC_PrintTableFrame(headingBottom, afterNote);
    SetFont(10, false);
}

// lastStudent is lowered to the last row that fit, so the caller can start the next page after it.
// The entry range is read but not changed.
void frmEVC::EVC_PrintEntriesPage(int16_t &firstEntry, int16_t &lastEntry, int16_t &firstStudent, int16_t &lastStudent)
{
    vb::PrinterDevice &p = P();
    double w = 0, h = 0;
    const int n = EVC_BeginEntriesTable(firstEntry, lastEntry, w, h);
    // The row positions are read after EVC_BeginEntriesTable has run. They serve as the y of the
    // title, the overall heading, the entry headings and the first row.
    const int32_t r0 = PrintColumns[0], r1 = PrintColumns[1], r2 = PrintColumns[2], r3 = PrintColumns[3];
    if (n < 1)
        return;

    const double pageWidth = p.Width();
    const bool modeAsPercent = chkModePercent->Value() == 1;

    SetFont(8, false);
    // The caption names MarkShowMode's format: 1 actual mark, 2 the report level caption, 3 mode
    // level, anything else percent. Mode levels shown as percents add " %" inside the closing
    // bracket.
    const QString formatCaption = MarkShowMode == 1   ? QStringLiteral("Actual Mark")
                                  : MarkShowMode == 2 ? ReportLevelCaption
                                  : MarkShowMode == 3 ? QStringLiteral("Mode Level")
                                                      : QStringLiteral("Percent");
    const QString closing = MarkShowMode == 3 && modeAsPercent ? QStringLiteral(" %)") : QStringLiteral(")");
    PrintEndingAt(pageWidth - RightMargin, r0 + 40, u'(' + formatCaption + closing);

    if (IncludeOverall == 1)
        EVC_PrintOverallHeading(r1, r2);

    // Fills ColumnLeft and ColumnRight for the n columns, which the headings and every row cell
    // below rely on.
    EVC_SpreadColumns(FirstDataColumnX, w, n);
    // Column i maps to selected entry firstEntry + i - 1; for example, with firstEntry 26, column
    // 1 is the 26th selected entry.
    auto entryAt = [&](int column) { return SelectedEntryAt(firstEntry + column - 1); };

    // The entry numbers in the mark set, with the out-of under them in the Actual Mark format.
    for (int i = 1; i <= n; ++i) {
        const int16_t e = entryAt(i);
        const QString number = QString::number(e);
        SetFont(12, true);
        // In the Actual Mark format, the number is raised 20 twips above its usual place to make
        // room for the "x/" out-of line at the lower heading row.
        if (MarkShowMode == 1) {
            PrintCentredFloor(ColumnLeft[i], w, r1 - 20, number);
            SetFont(10, true);
            PrintCentredFloor(ColumnLeft[i], w, r2, QStringLiteral("x/") + vb::NumberText(EntryOutOf[e]));
        } else {
            PrintCentredFloor(ColumnLeft[i], w, r2, number);
        }
    }

    // The rows.
    const bool alignRight = MarkShowMode <= 1;
    const double bottom = EVC_RowsBottom(EVC_EntriesTableNote());
    double y = r3 + 40;
    // The first row of a page is printed even when it does not fit, so each page takes at least
    // one row. A row whose start returns 0 prints no cells and skips EVC_EndStudentRow, so y stays
    // where it was.
    for (int position = firstStudent; position <= lastStudent; ++position) {
        // The page holds the rows that fit; the others go on on the next page.
        if (position > firstStudent && !print_drawing::RowFits(y, h, bottom)) {
            lastStudent = int16_t(position - 1);
            break;
        }
        const int16_t s = EVC_StartStudentRow(int16_t(position), y);
        if (s == 0)
            continue;

        if (IncludeOverall == 1)
            EVC_PrintOverallCell(s, y);

        SetFont(10, false);
        for (int i = 1; i <= n; ++i) {
            const int16_t e = entryAt(i);
            // A negative percent prints ZeroMarkText and exactly 0 prints the dashes; only marks
            // above 0 are formatted in the chosen mode.
            const float m = MarkPercents[e * StudentStride + s];
            QString text;
            if (m < 0) {
                text = ZeroMarkText;
            } else if (m == 0) {
                text = QStringLiteral("-----  ");
            } else if (MarkShowMode == 1) {
                // Whole marks keep the room of a point and a digit, so the digits line up.
                const float raw = RawMarks[e * StudentStride + s];
                // For example, a raw mark of 7.5 prints "7.5", while 8 prints with padding after
                // it.
                text = raw != float(vb::Int(raw)) ? vb::Format(raw, QStringLiteral("##0.0"))
                                                  : vb::Format(raw, QStringLiteral("##0  ")) + u' ';
            } else if (MarkShowMode == 2) {
                PercentToLevel(m);
                text = LevelCodeResult;
            } else if (MarkShowMode == 3) {
                // The branches below read ModeLevelIndex and LevelCodeResult after this call,
                // either as the level's percent or as its code.
                PercentToModeLevel(m);
                if (modeAsPercent) {
                    ModeLevelValue(ModeLevelIndex, 1);
                    text = vb::Format(ModePercent, EvcNumberFormat);
                } else {
                    text = LevelCodeResult;
                }
            } else {
                text = vb::Format(m, EvcNumberFormat);
            }
            // Percent and actual marks end at ColumnRight so digits line up; level codes are
            // centred in the column.
            if (alignRight)
                PrintEndingAt(ColumnRight[i], y, text);
            else
                PrintAt(ColumnLeft[i] + (w - Width(text)) / 2, y, text);
        }

        y = EVC_EndStudentRow(int16_t(position), y, h);
    }

    EVC_EndEntriesTable(y, r3);
}

// The column tables and PrintColumns are cleared before the heading band is set, so r1 and r3 are
// read only after EVC_SetHeadingBand.
void frmEVC::EVC_PrintEntryDescriptions(int16_t &firstEntry, int16_t &lastEntry)
{
    vb::PrinterDevice &p = P();
    EVC_ClearColumnTables();
    std::fill(std::begin(PrintColumns), std::end(PrintColumns), 0);

    SetFont(10, false);
    const double h = std::nearbyint(p.TextHeight(QStringLiteral("M")));
    EVC_SetHeadingBand(40, 240, 280);
    const int32_t r1 = PrintColumns[1], r3 = PrintColumns[3];

    PrintBandTitle(QStringLiteral("ENTRY DESCRIPTIONS"), QStringLiteral("and ANALYSIS"), LeftMargin, NameColumnWidth,
                   BlockTop, r3);
    SetFont(10, true);

    // Average and Median show the weights by their weighting; the mode-based methods the raw weight.
    const bool modeBased = CalcMethod >= 2;
    // A mode-based method (CalcMethod 2 or more) overrides the weighting. Under Average or Median,
    // any WeightingMethod other than 0 or 1 counts as equal weighting.
    const bool entryWeighting = !modeBased && WeightingMethod == 0;
    const bool categoryWeighting = !modeBased && WeightingMethod == 1;
    const bool equalWeighting = !modeBased && !entryWeighting && !categoryWeighting;
    const QString categoryWord = CategoryWordForm(0);

    // The sample joins the widths of the headings in use, and the gap count is one less than the
    // number of columns. Entry weighting has six columns (date, term, category, average, weight,
    // factor) and five gaps; equal weighting has four columns and three gaps. The other cases have
    // five columns and four gaps.
    QString sample = QStringLiteral("DateMM MMMM") + categoryWord;
    int gaps = 4;
    if (entryWeighting) {
        sample += QStringLiteral("AverageWeightWeight");
        gaps = 5;
    } else if (equalWeighting) {
        sample += QStringLiteral("Average");
        gaps = 3;
    } else {
        sample += QStringLiteral("AverageWeight");
    }
    ColumnGap = int32_t(std::floor((DataAreaWidth - Width(sample)) / gaps));

    ColumnLeft[1] = int16_t(FirstDataColumnX);
    ColumnLeft[2] = Whole(ColumnLeft[1] + ColumnGap + Width(QStringLiteral("DateMM ")));
    ColumnLeft[3] = Whole(ColumnLeft[2] + ColumnGap + Width(QStringLiteral("MMMM")));
    ColumnLeft[4] = Whole(ColumnLeft[3] + ColumnGap + Width(categoryWord));
    ColumnRight[4] = int16_t(ColumnLeft[4] + 576);
    // Mode-based methods put the raw weight in column 6 right after the average, leaving column 5
    // unused. Under category weighting, column 6 sits at column 5's place, since only the factor
    // is shown.
    if (modeBased) {
        ColumnLeft[6] = Whole(ColumnLeft[4] + ColumnGap + Width(QStringLiteral("Average")));
    } else if (!equalWeighting) {
        ColumnLeft[5] = Whole(ColumnLeft[4] + ColumnGap + Width(QStringLiteral("Average")));
        ColumnRight[5] = int16_t(ColumnLeft[5] + 504);
        ColumnLeft[6] = entryWeighting ? Whole(ColumnLeft[5] + ColumnGap + Width(QStringLiteral("Weight")))
                                       : ColumnLeft[5];
    }
    if (!equalWeighting)
        ColumnRight[6] = int16_t(ColumnLeft[6] + 504);

    // The headings, in two lines a whole line apart.
    const double top = r1 + 60, second = top + p.TextHeight(QStringLiteral("M"));
    PrintAt(ColumnLeft[4], top, QStringLiteral("Class"));
    // On the first heading line, "Weight" sits above "Factor" under entry or category weighting,
    // and "Raw" sits above "Weight" for CalcMethod 3 or 4.
    if (entryWeighting || categoryWeighting)
        PrintAt(ColumnLeft[6], top, QStringLiteral("Weight"));
    else if (CalcMethod == 3 || CalcMethod == 4)
        PrintAt(ColumnLeft[6], top, QStringLiteral("Raw"));
    PrintAt(ColumnLeft[1], second, QStringLiteral("Date"));
    PrintCentredFloor(ColumnLeft[2], Width(QStringLiteral("MMMM")), second, BlockHeading);
    PrintAt(ColumnLeft[3], second, categoryWord);
    PrintAt(ColumnLeft[4], second, QStringLiteral("Average"));
    if (modeBased) {
        PrintAt(ColumnLeft[6], second, QStringLiteral("Weight"));
    } else {
        if (entryWeighting)
            PrintAt(ColumnLeft[5], second, QStringLiteral("Weight"));
        if (!equalWeighting)
            PrintAt(ColumnLeft[6], second, QStringLiteral("Factor"));
    }

    // A row per entry.
    SetFont(10, false);
    double y = r3 + 40;
    for (int k = firstEntry; k <= lastEntry; ++k) {
        if (k < 1 || k > MaxEntries)
            continue;
        // EntryValid maps the position in the range to the entry's number in the mark set.
        const int16_t e = EntryValid[k];
        EVC_PrintRowNumber(e, y, QStringLiteral("888"));
        // The title starts where the printed row number left the pen.
        const double titleX = p.CurrentX;

        // A long title shrinks to 8 point, lowered by what it lost; one still too wide for the
        // name column shrinks on to 6 points and is then cut.
        NameFontSize = 10;
        const QString &title = EntryTitles[e];
        // The size drops one point at a time while the title does not fit beside "888.   ",
        // stopping at 8. The print below lowers it by 20 twips a point, so 10 point prints at y
        // and 8 point at y + 40.
        while (!(NameColumnWidth - Width(QStringLiteral("888.   ")) > Width(title)) && NameFontSize != 8) {
            --NameFontSize;
            p.FontSize = NameFontSize;
        }
        print_drawing::PrintInWidth(title, titleX, y + 200 - 20 * NameFontSize,
                                    LeftMargin + NameColumnWidth - print_drawing::TextGap - titleX);
        SetFont(10, false);

        // A date that cannot be read prints nothing rather than the row before's date.
        FormattedDate.clear();
        FormatDateForDisplay(EntryDates[e], 1);
        PrintAt(ColumnLeft[1], y, FormattedDate);
        PrintCentredFloor(ColumnLeft[2], Width(QStringLiteral("MMMM")), y, EntryTerms[e]);
        print_drawing::PrintInWidth(EntryCategories[e], ColumnLeft[3], y,
                                    ColumnLeft[4] - print_drawing::TextGap - ColumnLeft[3]);

        const float mean = EntryClassMeanPercents[e];
        // The class average prints as a level code in format 1 and as "n/a" in format 2. Otherwise
        // it prints as a right-aligned number.
        if (EvcResultFormat == 1) {
            PercentToLevel(mean);
            PrintCentredFloor(ColumnLeft[4], Width(QStringLiteral("Average")), y, LevelCodeResult);
        } else if (EvcResultFormat == 2) {
            PrintCentredFloor(ColumnLeft[4], Width(QStringLiteral("Average")), y, QStringLiteral("n/a"));
        } else {
            PrintEndingAt(ColumnRight[4], y, vb::Format(mean, EvcNumberFormat));
        }

        const QString weight = vb::Format(EntryWeights[e], QStringLiteral("####"));
        if (modeBased) {
            PrintEndingAt(ColumnRight[6], y, weight);
        } else if (!equalWeighting) {
            if (entryWeighting)
                PrintEndingAt(ColumnRight[5], y, weight);
            const float factor = WeightFactor(e);
            // BONUS entries print "n/a". Any factor under 0.1, including 0, prints "<0.1"; others
            // are rounded to one decimal.
            const QString text = IsBonus(EntryCategoryIndex[e]) ? QStringLiteral("n/a  ")
                                 : factor < 0.1f                ? QStringLiteral("<0.1")
                                                                : vb::Format(RoundOneDecimal(factor), QStringLiteral("##0.0"));
            PrintEndingAt(ColumnRight[6], y, text);
        }

        y += h;
        // The frame below is drawn down to PrintY, the rounded y after the last row.
        PrintY = int32_t(std::nearbyint(y));
    }

    SetFont(10, false);
    EVC_PrintTableFrame(r3, PrintY);
}

// Mirrors the layout of EVC_PrintEntryDescriptions: the 200-twip gap, the 40/240/280 heading band,
// the 40 offset of the first row, then a line per entry.
double frmEVC::EVC_EntryDescriptionsHeight(int16_t firstEntry, int16_t lastEntry)
{
    // The heading band under the gap above the block, then a 10-point line an entry.
    SetFont(10, false);
    const double h = std::nearbyint(P().TextHeight(QStringLiteral("M")));
    // The range is clipped to 1..MaxEntries, as the print loop skips positions outside it. For
    // example, 0 to 5 gives 5 rows, and a last below the first gives 0.
    const int rows = std::max(0, std::min<int>(lastEntry, MaxEntries) - std::max<int>(firstEntry, 1) + 1);
    return 200 + 40 + 240 + 280 + 40 + rows * h;
}

} // namespace QZ07_98
