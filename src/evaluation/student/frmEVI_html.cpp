// The web page of one student's report: the heading block with the student's name and
// identification line, the overall result, attendance, missing entries and the comment, the
// entries table, the category analysis with the incomplete entries, and the learning skills.
// The page is written line by line in a fixed markup of font and table tags, in Windows-1252
// with CR LF line ends, as a whole or not at all. Every text taken from the class data or the
// settings is escaped, so that a name or remark holding "<" or "&" shows as written.
#include "evaluation/student/frmEVI.h"
#include "evaluation/student/report_rows.h"
#include "evaluation/frmEVC_parts.h"
#include "evaluation/html_skills_table.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/html_text.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/report_text.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace evc;

namespace {

// The font openers stop before their closing ">", so each caller appends ">" and its own tags;
// BLACK0 differs from BLACK only by the missing space after "=".
const QString Q = QStringLiteral("\"");
const QString BLACK = QStringLiteral("<font color = \"#000000\"");
const QString BLACK0 = QStringLiteral("<font color =\"#000000\"");
const QString RED = QStringLiteral("<font color = \"#ff0000\"");
const QString BLUE = QStringLiteral("<font color = \"#0000ff\"");
// The header-cell openers also stop before the ">" of their color attribute; they differ only in
// spacing and letter case, so the markup of each header stays as written.
const QString HCOL = QStringLiteral("<TD><font size = 2><font COLOR = \"#0000FF\"");
const QString HCOLT = QStringLiteral("<TD><font size = 2><font COLOR = \"#0000ff\"");
const QString HCLR = QStringLiteral("<TD><font size = 2><font color=\"#0000FF\"");
// HROW also opens the row, so a table header that starts with it needs no separate "<TR>" line.
const QString HROW = QStringLiteral("<TR><TD><font size = 2><font color=\"#0000FF\"");
const QString FACE = QStringLiteral("<font face = \"arial, verdana\" size = 2>");
// Every table on the page opens with this same border and spacing line and is closed by "</TABLE>"
// in the method that opened it.
const QString TABLE = QStringLiteral("<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>");
const QString CELL = QStringLiteral("<TD><font size=2><center>");
const QString CELL2 = QStringLiteral("<TD><font size = 2><center>");
// Placeholder for any cell without a value; cells are never skipped, so each row keeps as many
// cells as its header row.
const QString NONE = QStringLiteral("---");
// Windows-1252 holds U+00B1 at the same code, so the sign survives the page encoding as one byte.
const QString PLUSMINUS = QString(QChar(0xB1));

// Short name for the escaping that every text from the class data, the form or the settings passes
// through before it enters the markup.
QString H(const QString &text) { return HtmlPageText(text); }

// A number in its shortest general form: whole numbers without decimals.
QString Plain(double value) { return QString::number(value, 'g', 7); }

} // namespace

// The weight factor of an entry's row: the student's part of the weight in percent, or the
// class-level factor when the student has no weight in the entry's category. `blank` stands in
// where no factor is given; blended methods show the effective weight unless `percentAlways`.
QString frmEVI::HtmlWeightFactor(int e, int s, const QString &blank, bool percentAlways) const
{
    // The category index is clamped so that a stray value reads the first or last category row
    // instead of outside the tables.
    const int c = std::clamp<int>(EntryCategoryIndex[e], 0, CategoryRows - 1);
    bool haveK = false;
    double k = 0;
    // k, the class-level factor, exists only when the category has weight. Example: an entry
    // weighing 10 of a total of 200 gives k = 10 * 100 / 200 = 5.
    if (CategoryWeightTotals[c] > 0) {
        haveK = true;
        if (WeightingMethod == 1)
            k = EntryWeights[e] / CategoryWeightTotals[c] * CategoryTargetShare(c);
        else if (TotalEntryWeight > 0)
            k = double(EntryWeights[e]) * 100 / TotalEntryWeight;
        else
            k = double(EntryWeights[e]) * 100 / CategoryWeightTotals[c];
    }
    // Marks lie in one flat table, one row per entry and one column per student, so entry e of
    // student s is at e * StudentStride + s.
    const float raw = RawMarks[e * StudentStride + s];
    // CategoryWeightSums[s], the row-0 slot for the student, serves as the student's total counted
    // weight; an unmarked entry or a student without counted weight gets `blank`.
    if (raw == 0 || !(CategoryWeightSums[s] > 0))
        return blank;
    // Blended methods 3 and 4 show the effective weight itself, e.g. 2.5 prints as "2.5".
    if (!percentAlways && (CalcMethod == 3 || CalcMethod == 4))
        return Plain(EffectiveEntryWeights[e]);
    double f = 0;
    // Category weighting: the entry's share of the student's weight in its category, scaled by the
    // category's share of the student's total. Example: 5 of 20 gives 25, times 40/100 gives 10.0.
    if (EffectiveWeighting == 1) {
        const float inCategory = CategoryWeightSums[c * StudentStride + s];
        if (inCategory > 0)
            f = EffectiveEntryWeights[e] / inCategory * 100 * (EffectiveCategoryWeights[c] / CategoryWeightSums[s]);
        else if (haveK)
            f = k;
        else
            return NONE;
    } else {
        // Otherwise a plain share of the student's total weight: 5 of 50 gives 10.0.
        f = EffectiveEntryWeights[e] / CategoryWeightSums[s] * 100;
    }
    // The BONUS test, case-insensitive through toUpper, comes after the blank and blended returns,
    // so a blended bonus entry still shows its weight.
    if (EntryCategories[e].toUpper() == QLatin1String("BONUS"))
        return QStringLiteral("n/a");
    // A small positive factor such as 0.04, which "##0.0" would print as 0.0, shows as "<0.1" so
    // it is not read as zero.
    if (f > 0 && f < 0.1)
        return QStringLiteral("<0.1");
    return vb::Format(f, QStringLiteral("##0.0"));
}

// Writes one student's whole page, in order: heading, result, attendance, missing entries,
// comment, the optional tables, then skills. Reads the form labels and shared results of the
// student selected now.
void frmEVI::evi_HTML_Report(const QString &folder, const QString &fileName)
{
    // With the median method, the percent column is turned off in the shared field, and it stays
    // off after this call; the category analysis below reads that field.
    if (CalcMethod == 1)
        EviShowPercentColumn = 0;
    // Every line goes through this writer, and nothing is kept until commit at the end.
    vb::TextWriter page(folder + fileName, vb::TextWriter::Replace, vb::TextWriter::Windows1252);
    auto w = [&page](const QString &line) { page.writeLine(line); };

    // The student index is clamped into a column of the flat tables.
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    // FormatToday leaves its result in the shared FormattedDate, so it is copied at once;
    // HtmlDetailCells later clears and overwrites that field for each row.
    FormatToday(DateFormat);
    const QString today = FormattedDate;
    const bool counted = CategoryWeightSums[s] > 0;
    // Built once and used both as the window title and as the second heading line.
    const QString classLine = H(ClassHeading) + QStringLiteral(" - ") + H(CurrentSetDescription) +
                              QStringLiteral(" - ") + H(ClassTeacher);

    // The head and the heading block.
    w(QStringLiteral("<HTML>"));
    w(QStringLiteral("<!--") + H(HtmlBatchPageName) + QStringLiteral("-->"));
    w(QStringLiteral("<HEAD>"));
    w(HtmlCharsetLine());
    w(QStringLiteral("<TITLE>") + classLine + QStringLiteral("</TITLE>"));
    w(QStringLiteral("</HEAD>"));
    w(QStringLiteral("<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">"));
    w(QStringLiteral("<font face = \"arial, verdana\" size = 3>"));
    w(BLUE + QStringLiteral("><B>") + H(SchoolName) + QStringLiteral(" - ") + H(StudentReportTitle) +
      QStringLiteral(" - ") + H(today) + QStringLiteral("</B></font><BR>"));
    w(BLUE + QStringLiteral("><B>") + classLine + QStringLiteral("</B></font><BR><BR>"));
    w(RED + QStringLiteral("><font size = 6><B>") + H(EviStudentName) + QStringLiteral("&nbsp;</B></font>"));
    // ConstructXID fills StudentIdLine, so it must run before the test below.
    ConstructXID();
    // With an empty identification line, only the breaks are written, so the next block starts at
    // the same distance.
    if (!StudentIdLine.isEmpty())
        w(BLACK + QStringLiteral("><font size = 1><B>") + H(StudentIdLine) + QStringLiteral("</B></font><BR><BR>"));
    else
        w(QStringLiteral("<BR><BR>"));

    // The overall result.
    const bool weighted = WeightingMethod == 0 || WeightingMethod == 1;
    w(BLACK + QStringLiteral("><font size = 3><B>OVERALL:</B></font>"));
    // The overall value and its basis appear only when the mark-percent heading is on; the rank
    // message takes the place of the method name.
    if (HeadMarkPercent() == 1) {
        QString basis;
        if (HeadRank() == 1) {
            // eviRankMsg leaves its text in the shared MessageText, read on the next line.
            eviRankMsg();
            basis = MessageText;
        } else {
            // Indexed by CalcMethod clamped to 0..4. Average and median get "Wt. " under weighting
            // 0 or 1; e.g. method 1 with weighting 0 gives "Wt. Median".
            static const char *const names[] = {"Average", "Median", "Mode", "Blended Modes", "Blended Medians"};
            const int m = std::clamp<int>(CalcMethod, 0, 4);
            basis = QString::fromLatin1(names[m]);
            if (weighted && (m == 0 || m == 1))
                basis = QStringLiteral("Wt. ") + basis;
        }
        w(RED + QStringLiteral("><font size = 5><B>&nbsp;") + H(lblEVIAvg100Val->text()) + QStringLiteral("</B></font>"));
        w(BLACK + QStringLiteral("><font size = 1>&nbsp;(") + H(basis) + QStringLiteral(")</font>"));
    }
    // Both the grade and the mode need counted weight, and the grade wins when both are on.
    if (counted && HeadGrade() == 1) {
        w(RED + QStringLiteral("><font size = 5><B>&nbsp;&nbsp;") + H(lblEVISuggGradeVal->text()) +
          QStringLiteral("&nbsp</B></font>"));
        w(BLACK + QStringLiteral("><font size = 1> &nbsp;(") + H(ReportLevelCaption) + QStringLiteral(")</font>"));
    } else if (counted && HeadMode() == 1) {
        // The mode level is clamped into the level tables before it indexes ModeLevelCodes or
        // feeds ModeLevelValue.
        const int level = std::clamp<int>(StudentModeLevels[s], 0, LevelRowTop);
        QString mode;
        if (ShowModeAsPercent == 1) {
            // ModeLevelValue leaves the level's percent in ModePercent, which is formatted with
            // the trimmed number format and a "%" sign.
            ModeLevelValue(level, 1);
            mode = vb::Format(ModePercent, vb::RTrim(EviNumberFormat)) + QStringLiteral("%");
        } else {
            mode = ModeLevelCodes[level];
        }
        QString label = weighted ? QStringLiteral("Wt. Mode") : QStringLiteral("Mode");
        if (ShowModeAsPercent == 1)
            label += QStringLiteral(" %");
        w(RED + QStringLiteral("><font size = 5><B>&nbsp;&nbsp;") + H(mode) + QStringLiteral("  </B></font>"));
        w(BLACK + QStringLiteral("><font size = 1>&nbsp;(") + label + QStringLiteral(")</font>"));
    }
    if (HeadClassAverage() == 1)
        w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp; Class Avg.: <b>") + H(lblEVICavgVal->text()) +
          QStringLiteral("</b>"));
    if (HeadClassMedian() == 1)
        w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp; Median: <b>") + H(lblMedianVal->text()) +
          QStringLiteral("</b>"));
    // Closes the size-2 fonts that the class average and median lines leave open.
    w(QStringLiteral("</font><br><br>"));

    // Attendance.
    if (Attendance() == 1 && AttendanceLoaded > 0) {
        // Attendance is written only when its option is on and attendance data has been loaded.
        w(BLACK + QStringLiteral("><font size = 3><B>ATTENDANCE: </B></font>"));
        w(BLACK + QStringLiteral("><font size = 2>&nbsp;") + H(lblEVIAbsent->text()) + QStringLiteral(" <b>") +
          H(lblEVIAbsentVal->text()) + QStringLiteral("</b></font>"));
        w(BLACK + QStringLiteral("><font size = 1>&nbsp;") + H(EviAbsentRatioText) + QStringLiteral("</font>"));
        w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp;") + H(lblEVILate->text()) + QStringLiteral(" <b>") +
          H(lblEVILateVal->text()) + QStringLiteral("</b></font>"));
        w(BLACK + QStringLiteral("><font size = 1>&nbsp;") + H(EviLateRatioText) + QStringLiteral("</font>"));
        w(QStringLiteral("<br><br>"));
    }

    // Missing entries.
    if (HeadMissing() == 1) {
        w(BLACK + QStringLiteral("><font size = 3><B>MISSING ENTRIES: </B></font>"));
        w(BLACK + QStringLiteral("><font size = 2>&nbsp; No Mark: <b>") + H(lblEVIMissingNM->text()) +
          QStringLiteral("</b></font>"));
        // ZeroMarkText, the word the settings give to zero marks, is trimmed and used as the label
        // of the second count.
        w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp;") + H(vb::Trim(ZeroMarkText)) + QStringLiteral(": <b>") +
          H(lblEVIMissingZ->text()) + QStringLiteral("</b></font>"));
        w(QStringLiteral("<br><br>"));
    }

    // The comment.
    const QString comment = vb::Trim(StudentComments[s]);
    // The comment block is written only for comment choice 2 and a comment that is not blank after
    // trimming.
    if (CommentChoice() == 2 && !comment.isEmpty()) {
        w(BLACK + QStringLiteral("><font size = 3><B>COMMENT </B></font><br>"));
        w(QStringLiteral("<font size = 2>"));
        // WrapReportText writes the comment lines to the page itself.
        WrapReportText(page, comment);
        w(QStringLiteral("<BR><BR>"));
    }

    if (EviOpt[3] == 1)
        HtmlEntriesTable(page);
    // EviOpt[12] is also set by the HTML command when Mini() is 1, so in that mode the category
    // analysis is always written.
    if (EviOpt[4] == 1 || EviOpt[12] == 1) {
        HtmlCategoryAnalysis(page);
        // The incomplete entries follow the analysis only when there are zero entries and the full
        // entries table is off.
        if (EviOpt[13] == 1 && EviZeroCount > 0 && EviOpt[3] != 1)
            HtmlIncompleteEntries(page);
    }

    // Learning skills.
    if (EviOpt[30] == 1) {
        w(QStringLiteral("<br><br>"));
        WriteSkillsTable(page, s);
    }

    w(QStringLiteral("</BODY>"));
    w(QStringLiteral("</HTML>"));
    // Commit is the last step; the closing tags must be written before it.
    page.commit();
}

// Writes the entries table: a caption line with the block, category, sort and range, a header row
// whose optional columns match the cells of each row, then one row per entry.
void frmEVI::HtmlEntriesTable(vb::TextWriter &page)
{
    auto w = [&page](const QString &line) { page.writeLine(line); };
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const QString catWord = H(CategoryWordForm(0));
    // m is the number of selected entries and n the number to list, clamped to 0..m.
    const int m = std::max<int>(SelectedEntryCount, 0);
    const int n = std::clamp<int>(EviLastX, 0, m);

    QString list = QStringLiteral("ALL");
    // A part range is named only when it is shorter than the whole; e.g. range 1 with n = 5 of m =
    // 12 gives "Last 5 of 12", and n = 12 keeps "ALL".
    if ((EviEntryRange == 1 || EviEntryRange == 2) && n < m)
        list = (EviEntryRange == 1 ? QStringLiteral("Last ") : QStringLiteral("First ")) + Plain(n) +
               QStringLiteral(" of ") + Plain(m);

    w(QStringLiteral("<font size = 3>"));
    w(BLACK0 + QStringLiteral("><B>ENTRIES&nbsp;&nbsp </B></font>"));
    w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp;") + H(BlockHeading) + QStringLiteral(": <b>") +
      H(cboEVITerm->Text()) + QStringLiteral("</b>&nbsp; ") + catWord + QStringLiteral(": <b>") + H(cboEVICat->Text()) +
      QStringLiteral("</b>"));
    w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp; Sort by: <b>") + H(cboEVISort->Text()) + QStringLiteral("</b>"));
    w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp; List: <b>") + list + QStringLiteral("</b>"));
    w(QStringLiteral("</font><br>"));
    w(FACE);
    w(TABLE);
    w(QStringLiteral("<TR>"));
    const bool blended = CalcMethod == 3 || CalcMethod == 4;
    if (ColEntryNumber() == 1)
        w(HCLR + QStringLiteral("><B><CENTER>Entry<br>Number</CENTER></B></TD>"));
    w(HCOLT + QStringLiteral("><B><CENTER><br>Title</CENTER></B></TD>"));
    // HtmlDetailHeaders and HtmlDetailCells test the same options, so their columns line up.
    HtmlDetailHeaders(page);
    if (ColWeightPercent() == 1)
        w(HCOL + (blended ? QStringLiteral("><B><CENTER><br>Weight</CENTER></B></TD>")
                          : QStringLiteral("><B><CENTER>Weight<br>Factor</CENTER></B></TD>")));
    if (ColActualMark() == 1)
        w(HCLR + QStringLiteral("><B><CENTER>Actual<br>Mark</CENTER></B></TD>"));
    if (ColMarkPercent() == 1)
        w(HCOL + QStringLiteral("><B><CENTER><br>Mark (%)</CENTER></B></TD>"));
    if (ColCompare() == 1) {
        w(HCOL + QStringLiteral("><B><CENTER>Class<br>Avg (%)</CENTER></B></TD>"));
        w(HCOL + QStringLiteral("><B><CENTER>") + PLUSMINUS + QStringLiteral(" Class<br>Avg. (%)</CENTER></B></TD>"));
    }
    if (ColGrade() == 1)
        w(HCLR + QStringLiteral("><B><CENTER><br>") + H(ReportLevelCaption) + QStringLiteral("</CENTER></B></TD>"));
    if (ColModeLevel() == 1)
        w(HCLR + QStringLiteral("><B><CENTER>Mode<br>Level</CENTER></B></TD>"));
    if (ColRemarks() == 1)
        w(HCLR + QStringLiteral("><B><CENTER><br>Remarks</CENTER></B></TD>"));
    w(QStringLiteral("</font>"));

    // Positions m - n + 1 to m of the 1-based ReportEntryOrder; m = 12 and n = 5 give positions 8
    // to 12, and n = 0 writes no rows.
    for (int k = m - n + 1; k <= m; ++k) {
        // A position outside the order list reads as entry 0, and the test below skips entry 0 and
        // any entry past the table.
        const int e = k >= 1 && k < ReportEntryOrder.size() ? ReportEntryOrder[k] : 0;
        if (e < 1 || e >= EntryRows)
            continue;
        const int at = e * StudentStride + s;
        const float raw = RawMarks[at];
        const float percent = MarkPercents[at];
        const QString factor = HtmlWeightFactor(e, s, NONE, false);
        w(QStringLiteral("<TR>"));
        if (ColEntryNumber() == 1)
            w(CELL2 + Plain(e) + QStringLiteral("</center></TD>"));
        w(QStringLiteral("<TD><font size = 2>") + H(EntryTitles[e]) + QStringLiteral("</TD>"));
        HtmlDetailCells(page, e, s);
        if (ColWeightPercent() == 1)
            w(CELL + H(factor) + QStringLiteral("</TD>"));
        if (ColActualMark() == 1) {
            QString actual = NONE;
            const QString of = QStringLiteral("/") + vb::Format(EntryOutOf[e], QStringLiteral("##0"));
            // A whole mark prints without decimals (8 of 10 gives "8/10", 7.5 gives "7.5/10"); a
            // negative mark counts as a zero mark, and zero as no mark.
            if (raw > 0)
                actual = vb::Format(raw, raw == std::floor(raw) ? QStringLiteral("##0") : QStringLiteral("##0.0")) + of;
            else if (raw < 0)
                actual = QStringLiteral("0") + of;
            w(QStringLiteral("<TD><font size=2><center><b>") + actual + QStringLiteral("</b></TD>"));
        }
        if (ColMarkPercent() == 1) {
            QString mark = QStringLiteral("Voidel");
            if (percent > 0)
                mark = vb::Format(percent, EviNumberFormat);
            else if (percent < 0)
                mark = H(ZeroMarkText);
            w(QStringLiteral("<TD><font size=2><center><b>") + mark + QStringLiteral("</b></TD>"));
        }
        if (ColCompare() == 1) {
            // Without a percent, both compare cells are still written as NONE so the row keeps its
            // width.
            if (percent == 0) {
                w(CELL + NONE + QStringLiteral("</TD>"));
                w(CELL + NONE + QStringLiteral("</TD>"));
            } else {
                const float mean = EntryClassMeanPercents[e];
                // ResultDifference leaves its result in the shared DifferenceValue, read two lines
                // below.
                ResultDifference(raw, percent, mean);
                w(CELL + vb::Format(mean, EviNumberFormat) + QStringLiteral("</TD>"));
                w(CELL + vb::Format(DifferenceValue, EviNumberFormat) + QStringLiteral("</TD>"));
            }
        }
        // Each lookup leaves its code in the shared LevelCodeResult; the same helper serves the
        // grade and the mode level, and rows without a percent get NONE.
        auto level = [&](void (*lookUp)(double)) {
            QString code = NONE;
            if (percent != 0) {
                lookUp(percent);
                code = H(LevelCodeResult);
            }
            w(CELL + code + QStringLiteral("</TD>"));
        };
        if (ColGrade() == 1)
            level(PercentToLevel);
        if (ColModeLevel() == 1)
            level(PercentToModeLevel);
        // Remarks are kept per entry and student at the same flat index as the marks.
        if (ColRemarks() == 1)
            w(CELL + H(EntryRemarks[at]) + QStringLiteral("</TD>"));
        w(QStringLiteral("</TR>"));
    }
    w(QStringLiteral("</TABLE>"));
    w(QStringLiteral("<font size = 1 color = \"#0000FF\">Note: Missing Entry Numbers are either not in the selected "
                     "group or they have been deleted. Calculated numbers are rounded off.</font><br>"));
    w(QStringLiteral("<font size = 1 color = \"#0000FF\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") +
      H(EviWeightFactorNote) + QStringLiteral("</font><br><br>"));
}

// The date, term, category and weight headers that the entries and incomplete-entries tables share.
void frmEVI::HtmlDetailHeaders(vb::TextWriter &page)
{
    // The date header is widened with spaces inside PRE so that full dates fit on one line.
    if (ColDate() == 1)
        page.writeLine(HCOL + QStringLiteral("><B><CENTER><br><PRE>") + FACE + QStringLiteral("    Date    </B></TD></PRE>"));
    if (ColTerm() == 1)
        page.writeLine(HCOL + QStringLiteral("><B><CENTER><br>") + H(BlockHeading) + QStringLiteral("</CENTER></B></TD>"));
    if (ColCategory() == 1)
        page.writeLine(HCOL + QStringLiteral("><B><CENTER><br>") + H(CategoryWordForm(0)) +
                       QStringLiteral("</CENTER></B></TD>"));
    // The raw weight column exists only under weighting method 0, the same test HtmlDetailCells
    // uses.
    if (ColRawWeight() == 1 && WeightingMethod == 0)
        page.writeLine(HCOL + QStringLiteral("><B><CENTER><br>Weight</CENTER></B></TD>"));
}

// The date, term, category and weight cells that the entries and incomplete-entries rows share.
void frmEVI::HtmlDetailCells(vb::TextWriter &page, int e, int s)
{
    if (ColDate() == 1) {
        // An entry without a readable date gets an empty cell, never the date of the row before.
        FormattedDate.clear();
        // FormatDateForDisplay leaves its text in the shared FormattedDate.
        FormatDateForDisplay(EntryDates[e], 1);
        page.writeLine(CELL2 + H(FormattedDate) + QStringLiteral("</TD>"));
    }
    if (ColTerm() == 1)
        page.writeLine(CELL2 + H(EntryTerms[e]) + QStringLiteral("</TD>"));
    if (ColCategory() == 1)
        page.writeLine(CELL + H(EntryCategories[e]) + QStringLiteral("</TD>"));
    if (ColRawWeight() == 1 && WeightingMethod == 0) {
        // The raw weight is shown only for a marked entry; an unmarked one shows NONE.
        const bool marked = RawMarks[e * StudentStride + s] != 0;
        page.writeLine(CELL + (marked ? vb::Format(EntryWeights[e], QStringLiteral("##0")) : NONE) +
                       QStringLiteral("</TD>"));
    }
}

// Writes one row per category in EviCategoryList, with entry count, weight, share, result, class
// comparison, grade and mode; the header tests and the row tests use the same flags, so columns
// stay aligned.
void frmEVI::HtmlCategoryAnalysis(vb::TextWriter &page)
{
    auto w = [&page](const QString &line) { page.writeLine(line); };
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const QString catWord = H(CategoryWordForm(0));
    // Mark columns need the mark-percent heading, or mode not being shown by category.
    const bool markCols = HeadMarkPercent() == 1 || ModalInCategories() == 0;
    const bool weightCol = ColRawWeight() == 1 && WeightingMethod == 0 && EviShowPercentColumn == 1;
    const bool shareCol = ColWeightPercent() == 1 && EviShowPercentColumn == 1;
    const bool resultCol = ColMarkPercent() == 1 && markCols;
    const bool compareCols = ColCompare() == 1 && markCols;
    const bool modePercent = chkModePercent->Value() == 1;
    const QString avgLabel = CalcMethod == 1 ? QStringLiteral("Median (%)") : QStringLiteral("Avg (%)");
    // The share column is headed "Selected" when the term or category is filtered, otherwise with
    // the mark set's short code.
    const QString scope = SelectedTerm != QLatin1String("[ALL]") || SelectedCategory != QLatin1String("[ALL]")
                              ? QStringLiteral("Selected")
                              : H(CurrentSetShortCode);

    w(QStringLiteral("<font size = 3>"));
    w(BLACK0 + QStringLiteral("><B>") + H(CategoryWordForm(0).toUpper()) + QStringLiteral(" ANALYSIS</B></font>"));
    w(FACE);
    w(TABLE);
    w(HROW + QStringLiteral("><B><CENTER><br>") + catWord + QStringLiteral("</CENTER></B></TD>"));
    w(HCOLT + QStringLiteral("><B><CENTER>Number<br>of Entries</CENTER></B></TD>"));
    if (weightCol)
        w(HCOL + QStringLiteral("><B><CENTER>") + H(CategoryWordForm(2)) + QStringLiteral(". Weight<br>(Total: ") +
          Plain(TotalEntryWeight) + QStringLiteral(")</CENTER></B></TD>"));
    if (shareCol)
        w(HCOL + QStringLiteral("><B><CENTER>% of<br>") + scope + QStringLiteral("</CENTER></B></TD>"));
    if (resultCol)
        w(HCOL + (CalcMethod == 3 ? QStringLiteral("><B><CENTER><br>Mode (%)</CENTER></B></TD>")
                                  : QStringLiteral("><B><CENTER><br>Mark (%)</CENTER></B></TD>")));
    if (compareCols) {
        w(HCOL + QStringLiteral("><B><CENTER>Class<br>") + avgLabel + QStringLiteral("</CENTER></B></TD>"));
        w(HCOL + QStringLiteral("><B><CENTER>") + PLUSMINUS + QStringLiteral(" Class<br>") + avgLabel +
          QStringLiteral("</CENTER></B></TD>"));
    }
    if (ColGrade() == 1)
        w(HCLR + QStringLiteral("><B><CENTER><br>") + H(ReportLevelCaption) + QStringLiteral("</CENTER></B></TD>"));
    if (ModalInCategories() == 1)
        w(HCLR + QStringLiteral("><B><CENTER><br>") + (modePercent ? QStringLiteral("Mode (%)") : QStringLiteral("Mode")) +
          QStringLiteral("</CENTER></B></TD>"));
    w(QStringLiteral("</font>"));
    w(QStringLiteral("</TR>"));

    const bool counted = CategoryWeightSums[s] > 0;
    // The category list is 1-based, so the count is bounded by the list size minus one.
    const int count = std::min<int>(EviCategoryCount, EviCategoryList.size() - 1);
    for (int i = 1; i <= count; ++i) {
        const int c = std::clamp<int>(EviCategoryList[i], 0, CategoryRows - 1);
        const int sc = c * StudentStride + s;
        // A nonzero class mean for this category and student is what marks the category as having
        // a result.
        const bool hasResult = CategoryClassMeans[sc] != 0;
        const float result = StudentResults[sc];
        auto cell = [&](const QString &text) { w(CELL2 + text + QStringLiteral("</center></TD>")); };
        w(QStringLiteral("<TR><TD><font size = 2><center>") + H(CategoryNames[c]) + QStringLiteral("</center></TD>"));
        cell(vb::Format(int(CategoryEntryCounts[c]), QStringLiteral("##0")));
        if (weightCol)
            cell(vb::Format(CategoryWeightSums[sc], QStringLiteral("##0")));
        if (shareCol) {
            // Without counted weight there is nothing to share: the cell keeps its place.
            QString share = NONE;
            if (counted) {
                double value = 0;
                bool known = true;
                // Weighting 0 divides the category's weight sum, weighting 1 the category weight,
                // by the student's total; other methods use the mark count, e.g. 3 of 12 marks
                // gives 25.0.
                if (WeightingMethod == 0)
                    value = double(CategoryWeightSums[sc]) / CategoryWeightSums[s] * 100;
                else if (WeightingMethod == 1)
                    value = double(CategoryWeights[c]) / CategoryWeightSums[s] * 100;
                else if (EviMarkCountTotal < 1)
                    known = false;
                else
                    value = double(CategoryMarkCounts[sc]) * 100 / EviMarkCountTotal;
                // Order matters: an unknown share shows "n/a" first, then a category without
                // result shows "-----", and only then is the value sized.
                if (!known)
                    share = QStringLiteral("n/a");
                else if (!hasResult)
                    share = QStringLiteral("-----");
                else if (value < 0.1)
                    share = QStringLiteral("<0.1  ");
                else
                    share = vb::Format(RoundOneDecimal(float(value)), QStringLiteral("##0.0"));
            }
            cell(H(share));
        }
        if (resultCol) {
            QString text = NONE;
            // A result under 0.01 shows the zero-mark word instead of a number.
            if (hasResult)
                text = result < 0.01f ? H(vb::Trim(ZeroMarkText)) : vb::Format(result, EviNumberFormat);
            w(QStringLiteral("<TD><font size = 2><center><B>") + text + QStringLiteral("</B></center></TD>"));
        }
        if (compareCols) {
            // A category without valid entries has nothing to compare.
            if (hasResult && CategoryEntryCounts[c] != 0) {
                // The category result is passed as both mark and percent; DifferenceValue is read
                // by the cells that follow.
                ResultDifference(result, result, StudentClassMeans[sc]);
                cell(vb::Format(StudentClassMeans[sc], EviNumberFormat));
                cell(vb::Format(DifferenceValue, EviNumberFormat));
            } else {
                cell(NONE);
                cell(NONE);
            }
        }
        if (ColGrade() == 1) {
            QString level = NONE;
            // The grade also needs the mark columns, so a grade is never shown for a category
            // whose mark is hidden.
            if (hasResult && markCols) {
                PercentToLevel(result);
                level = H(LevelCodeResult);
            }
            cell(level);
        }
        if (ModalInCategories() == 1) {
            QString mode = NONE;
            if (hasResult) {
                const int lv = std::clamp<int>(CategoryModeLevels[sc], 0, LevelRowTop);
                // A zero result shows the zero-mark word; otherwise the mode is shown as a percent
                // or as the level code, following the checkbox.
                if (result < 0.01f) {
                    mode = H(ZeroMarkText);
                } else if (modePercent) {
                    ModeLevelValue(lv, 1);
                    mode = vb::Format(ModePercent, EviNumberFormat);
                } else {
                    mode = H(ModeLevelCodes[lv]);
                }
            }
            cell(mode);
        }
        w(QStringLiteral("</TR>"));
    }
    w(QStringLiteral("</TABLE>"));
}

// Writes the entries the caller reports as zero: number, title, the shared detail cells, weight
// factor and remarks.
void frmEVI::HtmlIncompleteEntries(vb::TextWriter &page)
{
    auto w = [&page](const QString &line) { page.writeLine(line); };
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    w(QStringLiteral("<br><br>"));
    w(QStringLiteral("<font size = 3>"));
    w(BLACK0 + QStringLiteral("><B>INCOMPLETE ENTRIES&nbsp;&nbsp </B></font>"));
    w(BLACK + QStringLiteral("><font size = 1><b>&nbsp;&nbsp; (Entries with a current mark of zero.)</b>"));
    w(QStringLiteral("</font><br>"));
    w(FACE);
    w(TABLE);
    w(HROW + QStringLiteral("><B><CENTER>Entry<br>Number</CENTER></B></TD>"));
    w(HCOLT + QStringLiteral("><B><CENTER><br>Title</CENTER></B></TD>"));
    // Shares the date, term, category and weight columns with the entries table; mark and grade
    // columns are not part of this table.
    HtmlDetailHeaders(page);
    if (ColWeightPercent() == 1)
        w(HCOL + QStringLiteral("><B><CENTER>Weight<br>Factor</CENTER></B></TD>"));
    if (ColRemarks() == 1)
        w(HCLR + QStringLiteral("><B><CENTER><br>Remarks</CENTER></B></TD>"));
    w(QStringLiteral("</font>"));

    // EviZeroEntries is 1-based, so the count is bounded by its size minus one.
    const int n = std::min<int>(EviZeroCount, EviZeroEntries.size() - 1);
    for (int i = 1; i <= n; ++i) {
        const int e = std::clamp<int>(EviZeroEntries[i], 0, EntryRows - 1);
        // With percentAlways, blended methods still show a percent factor, matching the fixed
        // "Weight Factor" header; the blank cell for an unmarked entry is a single space.
        const QString factor = HtmlWeightFactor(e, s, QStringLiteral(" "), true);
        // The entry number is always written here, whatever the entry-number column option says,
        // because the header row always has it.
        w(QStringLiteral("<TR><TD><font size = 2><center>") + Plain(e) + QStringLiteral("</center></TD>"));
        w(QStringLiteral("<TD><font size = 2>") + H(EntryTitles[e]) + QStringLiteral("</TD>"));
        HtmlDetailCells(page, e, s);
        if (ColWeightPercent() == 1)
            w(CELL + H(factor) + QStringLiteral("</TD>"));
        if (ColRemarks() == 1)
            w(CELL + H(EntryRemarks[e * StudentStride + s]) + QStringLiteral("</TD>"));
        w(QStringLiteral("</TR>"));
    }
    w(QStringLiteral("</TABLE>"));
    // The same weight factor note as under the entries table, here with a "Note: " prefix.
    w(QStringLiteral("<font size = 1 color = \"#0000FF\">Note: ") + H(EviWeightFactorNote) +
      QStringLiteral("</font><br><br>"));
}

} // namespace QZ07_98
