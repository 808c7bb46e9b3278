// The blocks of the printed entry report below the page header: the summary table of a page of
// students, the distribution by percent range, the section analysis and the section marks of a
// page of students. Each draws a ruled block across the page below PrintCursorY and leaves
// PrintCursorY at its bottom, so that the next block follows it.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/entry_print_layout.h"
#include "evaluation/entry/entry_section_rules.h"
#include "ui/print_drawing.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace QZ07_98 {

using namespace entry_print;

namespace {

const QString LetterSample = QStringLiteral("a  b  c  d  e  f  g  h  i  j  k  l");

QString SectionLetter(int section) { return QString(QChar(u'a' + section - 1)); }

bool HasFraction(float value) { return value != float(vb::Int(value)); }

// The list position that starts a student row: its number ends at 576 plus the width of "88"
// and is followed by ". "; the print position is left after it.
void PrintRowNumber(int position, double y)
{
    const QString number = QString::number(position);
    PrintEndingAt(576 + P().TextWidth(QStringLiteral("88")), y, number);
    P().Print(QStringLiteral(". "), false);
}

// Prints a student's name after the row number, ending before `end`. A real name too wide for
// that room, or for the name block by the report's own measure (the width of `before`, the name
// and `after` reaches `limit`), is shortened to the last name and the first initial and, while
// the width of `before`, that text and `shrinkAfter` still reaches the block's width, printed
// smaller down to 8 points, lowered 20 twips a point so that it keeps to the row's line. Any
// name still too wide for its room then shrinks on, down to 6 points, and is cut with "...".
void PrintRowName(int16_t identifyBy, int student, const QString &name, double y, double end, const QString &before,
                  const QString &after, double limit, const QString &shrinkAfter)
{
    vb::PrinterDevice &p = P();
    const double x = p.CurrentX;
    const double room = end - x;
    QString text = name;
    double size = 10;
    p.FontSize = size;
    if (identifyBy == 0 && (p.TextWidth(before + text + after) >= limit || p.TextWidth(text) >= room)) {
        text = StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student].left(1) + u'.';
        while (size > 8 && p.TextWidth(before + text + shrinkAfter) >= NameBlockWidth) {
            size -= 1;
            p.FontSize = size;
        }
    }
    {
        const vb::TextSourceScope source(name);
        print_drawing::PrintInWidth(text, x, y + (10 - size) * 20, room);
    }
    p.FontSize = 10;
    p.CurrentY = y;
}

// Starts a block: the printer font at 10 points, bold or not, and thick lines. Returns the height
// of "M" at 10 points, the block's line height.
double StartBlock(bool bold)
{
    vb::PrinterDevice &p = P();
    p.FontName = PrinterFontName;
    p.FontSize = 10;
    p.FontBold = bold;
    p.DrawWidth = ThickLineWidth;
    return p.TextHeight(QStringLiteral("M"));
}

// The sides and the bottom rule of a block, and the name block's divider down to `dividerEnd`.
void FrameBlock(double top, double bottom, double dividerEnd)
{
    const double right = P().Width() - RightMargin;
    Rule(right, top, right, bottom);
    Rule(LeftMargin, top, LeftMargin, bottom);
    Rule(NameBlockEnd, top, NameBlockEnd, dividerEnd);
    RuleAcross(bottom);
}

// Rules between student rows: after the last student of the list a thick one 40 lower, after
// every fifth position a thin one. Returns the y of the next row.
double RuleAfterRow(int position, double y, float &cursorY)
{
    cursorY = float(y);
    vb::PrinterDevice &p = P();
    if (position == SetStudentCount) {
        cursorY += 40;
        RuleAcross(cursorY);
    } else if (position % 5 == 0) {
        p.DrawWidth = 1;
        RuleAcross(y);
        p.DrawWidth = ThickLineWidth;
        y += 5;
    }
    return y;
}

} // namespace

// ------------------------------------------------------------------ summary

void frmTTDisplay::PrintEntrySummary(int16_t &first, int16_t &last)
{
    vb::PrinterDevice &p = P();
    const int e = CurrentEntry;
    const bool rank = RankColumnOn == 1;
    const bool level = LevelColumnOn == 1;
    const bool remarks = RemarksColumnOn == 1;
    const bool letters = !remarks && BelowAvgColumnOn == 1;

    const double h = StartBlock(true);
    const double top = PrintCursorY + 200;
    // The two lines of column headings a whole line apart, the second closed by the rule under it.
    const double line1 = top + 40;
    const double line2 = line1 + h;
    const double headBottom = line2 + h;

    // Columns: the gap shares out what the headings leave of the data area, 600 at most; it
    // never goes below 0, so that a crowded table stays in its order.
    const int columns = 2 + (rank ? 1 : 0) + (level ? 1 : 0) + (remarks || letters ? 1 : 0);
    QString sample = QStringLiteral("of 888Percent Class+");
    if (rank)
        sample += QStringLiteral("Rank");
    if (level)
        sample += QStringLiteral("GRADE");
    if (remarks)
        sample += QString(12, u'N');
    else if (letters)
        sample += LetterSample;
    ColumnGap = int32_t(std::floor((DataAreaWidth - p.TextWidth(sample)) / columns));
    ColumnGap = std::clamp<int32_t>(ColumnGap, 0, 600);
    const int sections = std::clamp<int>(SectionCount, 1, MaxSections);
    const double slot = std::min(520.0, std::floor(p.TextWidth(LetterSample) / sections));

    const double xRank = DataAreaLeft;
    const double xMark = rank ? xRank + ColumnGap + p.TextWidth(QStringLiteral("Rank")) : DataAreaLeft;
    const double xPct = xMark + ColumnGap + p.TextWidth(QStringLiteral("of 888"));
    const double xDiff = xPct + ColumnGap + p.TextWidth(QStringLiteral("Percent"));
    const double xLevel = xDiff + ColumnGap + p.TextWidth(QStringLiteral("± Class"));
    const double xLast = level ? xLevel + ColumnGap + p.TextWidth(QStringLiteral("Grade")) : xLevel;

    RuleAcross(top);
    RuleAcross(headBottom);

    // Headings.
    p.FontSize = 12;
    PrintInNameBlock(line1, QStringLiteral("SUMMARY"));
    p.FontSize = 10;
    if (rank)
        PrintAt(xRank, line2, QStringLiteral("Rank"));
    PrintAt(xMark, line1, QStringLiteral("X out"));
    const QString of = QStringLiteral("of: ") + vb::NumberText(EntryOutOf[e]);
    PrintAt(xMark + std::floor((p.TextWidth(QStringLiteral("of 888")) - p.TextWidth(of)) / 2), line2, of);
    PrintAt(xPct, line2, QStringLiteral("Percent"));
    PrintAt(xDiff, line1, QStringLiteral("± Class"));
    PrintAt(xDiff, line2, QStringLiteral("Avg (%)"));
    if (level)
        PrintAt(xLevel, line2, ReportLevelCaption);
    if (remarks)
        PrintAt(xLast, line2, QStringLiteral("Remarks"));
    if (letters) {
        if (HighlightMode == 0) {
            PrintAt(xLast, line1, QStringLiteral("Section Marks >") + QString::number(HighlightLow) + u'%');
            PrintAt(xLast, line2, QStringLiteral("BELOW Section Average"));
        } else if (HighlightMode == 1) {
            PrintAt(xLast, line2, QStringLiteral("Section Marks <") + txtTTHC_Trigger2->Text() + u'%');
        }
    }

    // One row a student of the mark set.
    p.FontBold = false;
    double y = headBottom + 40;
    const double bottom = print_drawing::RowsBottom();
    for (int pos = first; pos <= last; ++pos) {
        // The page holds the rows that fit; the others go on on the next page.
        if (pos > first && !print_drawing::RowFits(y, h, bottom)) {
            last = int16_t(pos - 1);
            break;
        }
        StudentReportName(int16_t(pos));
        const int s = ReportStudent;
        if (!IsSetMember(s))
            continue;
        PrintRowNumber(pos, y);
        PrintRowName(IdentifyBy, s, StudentDisplayNameText, y, NameBlockEnd - print_drawing::TextGap, QString(),
                     QStringLiteral("88.  "), NameBlockWidth, QStringLiteral("88.  "));

        const float raw = RawMarks[e * StudentStride + s];
        const float pct = MarkPercents[e * StudentStride + s];
        const QString remark = EntryRemarks[e * StudentStride + s];
        if (pct != 0) {
            if (rank && s < EntryRanks.size())
                PrintEndingAt(xRank + 360, y, QString::number(EntryRanks[s]));
            if (raw > 0)
                PrintEndingAt(xMark + 576, y,
                              vb::Format(raw, HasFraction(raw) ? QStringLiteral("##0.0") : QStringLiteral("###   ")));
            else
                PrintAt(xMark, y, u' ' + ZeroMarkText);
            p.FontBold = true;
            if (pct > 0)
                PrintEndingAt(xPct + 648, y, vb::Format(pct, EntryNumberFormat));
            else
                PrintAt(xPct, y, QStringLiteral("   ") + ZeroMarkText);
            p.FontBold = false;
            ResultDifference(raw, pct, EntryClassMeanPercents[e]);
            PrintEndingAt(xDiff + 648, y, vb::Format(DifferenceValue, EntryNumberFormat));
            if (level) {
                PercentToLevel(pct);
                PrintAt(xLevel + 187, y, LevelCodeResult);
            }
            if (remarks) {
                PrintAt(xLast, y, remark.size() > 15 ? remark.left(15) + QStringLiteral("...") : remark);
            } else if (letters) {
                for (int i = 1; i <= sections; ++i)
                    if (SectionMarkHighlighted(HighlightMode, i, SectionMarks[i * StudentStride + s]))
                        PrintAt(xLast + (i - 1) * slot, y, SectionLetter(i));
            }
        } else {
            PrintAt(xMark - 72, y, QStringLiteral("Voidel"));
            PrintAt(xPct, y, QStringLiteral(" Voidel"));
            if (remarks)
                PrintAt(xLast, y, remark);
        }
        y = RuleAfterRow(pos, y + h, PrintCursorY);
    }

    p.FontSize = 10;
    p.DrawWidth = ThickLineWidth;
    FrameBlock(top, PrintCursorY, PrintCursorY);
    TT_SelectListStudent();
}

// ------------------------------------------------------------------ distribution

void frmTTDisplay::PrintEntryDistribution()
{
    vb::PrinterDevice &p = P();
    const double th = StartBlock(false);
    const double top = PrintCursorY + 200;
    const double row1 = top + 40;
    const double row2 = row1 + th;
    const double bottom = row2 + th + 40;
    PrintCursorY = float(bottom);

    // The printout always counts by percent range, whichever view the panel shows; the panel's
    // own counts are left as they were.
    const QList<int16_t> shown(std::begin(DistributionCounts), std::end(DistributionCounts));
    TT_CountDistribution(0);
    int counts[9] = {};
    counts[1] = DistributionCounts[1] + DistributionCounts[2] + DistributionCounts[3] + DistributionCounts[4];
    for (int k = 2; k <= 7; ++k)
        counts[k] = DistributionCounts[k + 3];
    counts[8] = DistributionCounts[11];
    std::copy(std::begin(shown), std::end(shown), DistributionCounts);

    p.FontBold = true;
    p.FontSize = 12;
    PrintInNameBlock(row1, QStringLiteral("DISTRIBUTION"));
    p.Print();
    p.FontSize = 10;

    const double labelWidth = p.TextWidth(DistributionLabels[1]);
    QString sample;
    for (int k = 1; k <= 4; ++k)
        sample += DistributionLabels[k] + u'8';
    ColumnGap = int32_t(std::floor((DataAreaWidth - p.TextWidth(sample)) / 3));
    const double countOffset = p.TextWidth(QStringLiteral(" 88"));
    double labelEdge = DataAreaLeft + labelWidth;
    for (int c = 1; c <= 4; ++c) {
        for (int k = 2 * c - 1; k <= 2 * c; ++k) {
            const double y = k % 2 == 1 ? row1 : row2;
            PrintEndingAt(labelEdge, y, DistributionLabels[k]);
            PrintEndingAt(labelEdge + countOffset, y, vb::Format(counts[k], QStringLiteral("#0")));
        }
        labelEdge += ColumnGap + labelWidth;
    }

    RuleAcross(top);
    FrameBlock(top, bottom, row2);
    p.FontSize = 10;
    p.FontBold = false;
}

// ------------------------------------------------------------------ section analysis

void frmTTDisplay::PrintSectionAnalysis()
{
    vb::PrinterDevice &p = P();
    const int e = CurrentEntry;
    const double th = StartBlock(true);
    const double top = PrintCursorY + 200;
    const double head1 = top + 40;
    const double head2 = head1 + th;
    const double headBottom = head2 + th + 40;
    PrintCursorY = float(headBottom);

    ColumnGap = int32_t(std::floor(
        (DataAreaWidth - p.TextWidth(QStringLiteral("Max. forAverageAvg. (%) ClassRating ( 88%)++"))) / 4));
    const double c1 = DataAreaLeft;
    const double c2 = c1 + ColumnGap + p.TextWidth(QStringLiteral("Mark for"));
    const double c3 = c2 + ColumnGap + p.TextWidth(QStringLiteral("Average"));
    const double c4 = c3 + ColumnGap + p.TextWidth(QStringLiteral("Avg. (%)"));
    const double c5 = c4 + ColumnGap + p.TextWidth(QStringLiteral("± Class"));

    RuleAcross(top);
    RuleAcross(headBottom);
    p.FontSize = 12;
    PrintInNameBlock(head1, QStringLiteral("SECTION ANALYSIS"));
    p.FontSize = 10;
    PrintAt(c1, head1, QStringLiteral("Max. for"));
    PrintAt(c1, head2, QStringLiteral("Section"));
    PrintAt(c2, head1, QStringLiteral("Section"));
    PrintAt(c2, head2, QStringLiteral("Average"));
    PrintAt(c3, head1, QStringLiteral("Section"));
    PrintAt(c3, head2, QStringLiteral("Avg. (%)"));
    PrintAt(c4, head1, QStringLiteral("± Class"));
    PrintAt(c4, head2, QStringLiteral("Avg. (%)"));
    PrintAt(c5, head2, QStringLiteral("Rating (± ") + QString::number(HighlightLow) + QStringLiteral("%)"));

    p.FontBold = false;
    const double ratingWidth = p.TextWidth(QStringLiteral("Rating (+ 10%)"));
    double y = headBottom + 40;
    const int sections = std::clamp<int>(SectionCount, 0, MaxSections);
    for (int i = 1; i <= sections; ++i) {
        PrintEndingAt(576 + p.TextWidth(QStringLiteral("88")), y, SectionLetter(i));
        p.Print(QStringLiteral(". ") + SectionTitles[i], false);
        PrintEndingAt(c1 + 504, y, vb::NumberText(SectionOutOf[i]));
        PrintEndingAt(c2 + 576, y, vb::Format(SectionMeans[i], QStringLiteral("##0.0")));
        PrintEndingAt(c3 + 648, y, vb::Format(SectionMeanPercents[i], QStringLiteral("##0.0")));
        const SectionStanding standing = SectionStandingOf(i, e);
        PrintEndingAt(c4 + 648, y, vb::Format(standing.difference, QStringLiteral("##0.0")));
        const QString rating = standing.rating == SectionRating::Above   ? QStringLiteral("ABOVE Average")
                               : standing.rating == SectionRating::Below ? QStringLiteral("BELOW Average")
                                                                         : QStringLiteral("~ AVERAGE ~");
        PrintAt(c5 + std::floor((ratingWidth - p.TextWidth(rating)) / 2), y, rating);
        p.Print();
        y = p.CurrentY;
        PrintCursorY = float(std::floor(y) + 40);
    }

    FrameBlock(top, PrintCursorY, y);
    p.FontSize = 10;
    p.FontBold = false;
}

// ------------------------------------------------------------------ section marks

void frmTTDisplay::PrintSectionMarks(int16_t &first, int16_t &last)
{
    vb::PrinterDevice &p = P();
    const int e = CurrentEntry;
    const int sections = std::clamp<int>(SectionCount, 2, MaxSections);
    const double th = std::nearbyint(StartBlock(false));
    const double top = PrintCursorY + 200;
    const double line1 = top + th;
    const double line2 = line1 + th;
    const double headBottom = line2 + th + 40;
    PrintCursorY = float(headBottom);

    // Section columns, laid out in the heading font.
    const double headingSize = SectionCount < 9 ? 12 : 10;
    p.FontBold = true;
    p.FontSize = headingSize;
    QString headings[MaxSections + 1];
    QString allHeadings;
    for (int i = 1; i <= sections; ++i) {
        headings[i] = SectionLetter(i) + u'/' + vb::NumberText(SectionOutOf[i]);
        allHeadings += headings[i];
    }
    ColumnGap = int32_t(std::floor((DataAreaWidth - p.TextWidth(allHeadings)) / (sections - 1)));
    ColumnGap = std::min<int32_t>(ColumnGap, 600);
    double left[MaxSections + 1] = {};
    double right[MaxSections + 1] = {};
    left[1] = DataAreaLeft;
    for (int i = 2; i <= sections; ++i)
        left[i] = left[i - 1] + ColumnGap + p.TextWidth(headings[i - 1]);
    for (int i = 1; i <= sections; ++i)
        right[i] = left[i] + p.TextWidth(headings[i] + u' ');

    p.FontSize = 12;
    PrintInNameBlock(top + 40, QStringLiteral("SECTION MARKS"));

    // The notes beside the title.
    p.FontSize = 8;
    p.FontBold = false;
    PrintAt(DataAreaLeft, top + 40,
            QStringLiteral("Note: 1. Column heading format is: Section ID / Maximum mark for the Section"));
    p.Print();
    const double noteX = DataAreaLeft + p.TextWidth(QStringLiteral("Note: "));
    if (HighlightMode == 0)
        PrintAt(noteX, p.CurrentY,
                QStringLiteral("2. An asterisk (*) indicates a mark more than ") + QString::number(HighlightLow) +
                    QStringLiteral("% BELOW the class average for that section."));
    else if (HighlightMode == 1)
        PrintAt(noteX, p.CurrentY,
                QStringLiteral("2. An asterisk (*) indicates a mark less than ") + QString::number(HighlightHigh) +
                    QStringLiteral("% in that section."));

    // The entry's mark column at the right end of the name block.
    p.FontBold = true;
    const QString xOut = QStringLiteral("  X out  ");
    const double xOutWidth = p.TextWidth(xOut);
    const double m1 = std::nearbyint(NameBlockEnd - xOutWidth);
    const double m2 = m1 + std::floor(xOutWidth);
    PrintEndingAt(NameBlockEnd, line1 + 96, xOut);
    const QString of = QStringLiteral("of ") + vb::NumberText(EntryOutOf[e]);
    PrintAt(m1 + std::floor((xOutWidth - p.TextWidth(of)) / 2), line2 + 32, of);

    p.FontSize = headingSize;
    for (int i = 1; i <= sections; ++i)
        PrintAt(left[i], line2, headings[i]);

    // One row a student.
    p.FontSize = 10;
    p.FontBold = false;
    double y = headBottom + 40;
    const double bottom = print_drawing::RowsBottom();
    for (int pos = first; pos <= last; ++pos) {
        if (pos > first && !print_drawing::RowFits(y, th, bottom)) {
            last = int16_t(pos - 1);
            break;
        }
        StudentReportName(int16_t(pos));
        const int s = ReportStudent;
        if (!IsSetMember(s))
            continue;
        p.FontBold = false;
        PrintRowNumber(pos, y);
        PrintRowName(IdentifyBy, s, StudentDisplayNameText, y, m1 - print_drawing::TextGap, QStringLiteral("88.  "),
                     QString(),
                     NameBlockWidth - p.TextWidth(QStringLiteral("Voidel  ")), QStringLiteral("Voidel  "));

        const float raw = RawMarks[e * StudentStride + s];
        const float pct = MarkPercents[e * StudentStride + s];
        p.FontBold = true;
        if (pct > 0) {
            const QString pattern = HasFraction(raw) ? QStringLiteral("##0.0 ") : QStringLiteral("###    ");
            PrintEndingAt(m2, y, vb::Format(raw, pattern));
        } else {
            p.FontSize = 8;
            PrintAt(m1, y + 40, pct < 0 ? u' ' + ZeroMarkText : QStringLiteral("Voidl "));
        }
        p.FontBold = false;
        p.FontSize = 10;

        if (pct != 0) {
            for (int i = 1; i <= sections; ++i) {
                QString text;
                if (pct < 0) {
                    text = QStringLiteral("0*   ");
                } else {
                    const float v = SectionMarks[i * StudentStride + s];
                    // The first blank after the digits carries the highlight's asterisk.
                    const QChar mark = SectionMarkHighlighted(HighlightMode, i, v) ? u'*' : u' ';
                    text = HasFraction(v) ? vb::Format(v, QStringLiteral("##0.0")) + mark
                                          : vb::Format(v, QStringLiteral("##0")) + mark + QStringLiteral("   ");
                }
                PrintEndingAt(right[i], y, text);
            }
        }
        y = RuleAfterRow(pos, y + th, PrintCursorY);
    }

    RuleAcross(top);
    RuleAcross(headBottom);
    FrameBlock(top, PrintCursorY, y);
    TT_SelectListStudent();
}

} // namespace QZ07_98
