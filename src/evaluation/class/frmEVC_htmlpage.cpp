// The class web page of the class evaluation window: every listed student's overall result,
// attendance, missing marks and marks of the chosen entries by code name, followed by the table
// of those entries. The page follows the HTML panel's choices and the last calculation of the
// window.
//
// Every text that comes from data goes through HtmlPageText, the message through the report
// text lines; the page's own markup is written as it stands. The page is written whole or not at
// all: a file that cannot be written keeps what it held, and the teacher is told.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"
#include "evaluation/html_class_list.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/html_text.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/report_text.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

// Q is the double quote that surrounds every attribute value the page writes.
const QString Q = QStringLiteral("\"");
const QString Title = QStringLiteral("Save HTML REPORT");
// Both the results table and the entries table open with this same border and spacing.
const QString TableStart = QStringLiteral("<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>");

// H is the short form of HtmlPageText. Every name, title, date, caption and code taken from data
// on this page passes through it before joining the markup.
QString H(const QString &text) { return HtmlPageText(text); }

// The red bold heading cell of the results table.
QString RedHeading(const QString &text)
{
    return QStringLiteral("<TD><font size = 2><FONT COLOR = ") + Q + QStringLiteral("#ff0000") + Q +
           QStringLiteral("><center><B>") + text + QStringLiteral("</B></TD>");
}

// The blue bold heading cell of the entries table.
QString BlueHeading(const QString &text)
{
    return QStringLiteral("<TD><font size = 2><font COLOR = ") + Q + QStringLiteral("#0000FF") + Q +
           QStringLiteral("><B><CENTER>") + text + QStringLiteral("</CENTER></B></TD>");
}

// One cell of an entry column: the first of every five in blue and bold.
QString EntryCell(int column, const QString &text, const QString &blue, const QString &blueEnd)
{
    // The column counts from 1 among the shown entries, so columns 1, 6, 11 and so on take the
    // blue bold form. For example, with first = 7, entry position 12 is column 6 and is blue. The
    // blue form closes with the caller's blueEnd, so each row chooses its own ending.
    if ((column - 1) % 5 == 0)
        return QStringLiteral("<TD><font size = 2><center><font color =") + Q + blue + Q + QStringLiteral("><B>") + text +
               blueEnd;
    return QStringLiteral("<TD><font size = 2><center>") + text + QStringLiteral("</TD>");
}

// PercentToLevel leaves its answer in the shared LevelCodeResult, so the read on the next line
// must follow the call directly; any conversion in between would overwrite it.
QString LevelOf(double percent)
{
    PercentToLevel(percent);
    return H(LevelCodeResult);
}

// The weight of an entry in the overall result, in percent, under Average and Median, as the
// page writes it ("<0.1" escaped).
QString WeightFactorText(int entry)
{
    // The entry's category picks the weight total its share is measured against. An index outside
    // 0..MaxCategories, or a total that is not above zero, gives "n/a" before any division
    // happens.
    const int c = EntryCategoryIndex[entry];
    if (c < 0 || c > MaxCategories || !(CategoryWeightTotals[c] > 0))
        return QStringLiteral("n/a");
    const float weight = EntryWeights[entry];
    // The starting share is the entry's weight over its category's total. For example, weight 2 in
    // a category totalling 8 gives 25.
    float share = weight * 100 / CategoryWeightTotals[c];
    // Method 1 scales the in-category fraction by the category's target share, so 2 of 8 with a
    // target of 40 gives 10. Any other method measures against the weight of all entries when that
    // total is above zero, and otherwise keeps the in-category share.
    if (WeightingMethod == 1) {
        // Without a category target in the total the share has no measure.
        if (!(RegularCategoryWeight() > 0))
            return QStringLiteral("n/a");
        share = weight / CategoryWeightTotals[c] * CategoryTargetShare(c);
    } else if (TotalEntryWeight > 0) {
        share = weight * 100 / TotalEntryWeight;
    }
    // Any share under a tenth, zero included, shows as "<0.1" rather than rounding to 0. The '<'
    // is written as an entity because this text does not pass through H.
    if (share < 0.1f)
        return QStringLiteral("&lt;0.1");
    return vb::NumberText(RoundOneDecimal(share));
}

} // namespace

void frmEVC::EVC_HTML_Report()
{
    // The page background takes the back colour of the message box on the panel, as hex text that
    // the body tag places after '#'.
    const QString colour = ColourText(vb::BackColorOf(txtHTMLMsg));
    // A ticked box gives 1 and any other state gives 0; the shared Html flags hold these values
    // for HtmlPageLines to read.
    auto ticked = [](const vb::CheckBox *box) { return int16_t(box->Value() == vb::vbChecked ? 1 : 0); };
    HtmlShowAttendance = ticked(chkHTML_Attend);
    HtmlShowMissing = ticked(chkHTML_Missing);
    HtmlShowWeight = ticked(chkHTML_Weight);
    HtmlShowClassAverage = ticked(chkHTML_Avg);
    HtmlShowMark = ticked(chkHTML_Mark);
    // Under weighting method 2 the weight column is dropped, whatever the box says.
    if (WeightingMethod == 2)
        HtmlShowWeight = 0;
    // The chosen option becomes HtmlEntriesShown, held at 0 or above. Option 0 lists every
    // selected entry, 1 the last ten, 2 the last fifteen, and 3 or more lists none (see
    // HtmlPageLines).
    HtmlEntriesShown = int16_t(std::max(0, SelectedOption(optHTML_HowMany)));

    try {
        // The whole page is built in memory before the file is opened, so an error while building
        // never touches the file.
        const QStringList lines = HtmlPageLines(colour);
        vb::TextWriter page(HtmlClassPagePath, vb::TextWriter::Replace, vb::TextWriter::Windows1252);
        for (const QString &line : lines)
            page.writeLine(line);
        page.commit();
    } catch (const vb::VbError &e) {
        ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + HtmlClassPagePath +
                          QStringLiteral("\n\n") + e.description(),
                      HtmlClassPagePath, SaveLeft::ExportNotWritten, Title);
        return;
    }

    // The answer is kept in the shared MsgAnswer; only Yes opens the saved page through the shell.
    MsgAnswer = int16_t(vb::MsgBox(HtmlClassPagePath + QStringLiteral(" has been saved.") + QStringLiteral("\n\n") +
                                       QStringLiteral("Do you want to view the page?"),
                                   vb::vbYesNo | vb::vbInformation, Title));
    if (MsgAnswer == vb::vbYes)
        vb::OpenWithShell(HtmlClassPagePath);
}

QStringList frmEVC::HtmlPageLines(const QString &colour) const
{
    const QString &numberFormat = EvcNumberFormat;
    const bool modeAsPercent = chkModePercent->Value() == vb::vbChecked;
    // When listed is false, the page has no entry columns, no numbered notes and no entries table.
    const bool listed = HtmlEntriesShown < 3;
    // last is the selected entry count, held to 0..MaxEntries. With 20 selected, option 1 shows
    // entries 11 to 20 and option 2 shows 6 to 20. With 7 selected, both options start at 1.
    const int last = std::clamp<int>(SelectedEntryCount, 0, MaxEntries);
    int first = 1;
    if (HtmlEntriesShown == 1)
        first = std::max(1, last - 9);
    else if (HtmlEntriesShown == 2)
        first = std::max(1, last - 14);
    // Attendance columns appear only when they are asked for and attendance data is loaded.
    const bool attendance = HtmlShowAttendance == 1 && AttendanceLoaded == 1;
    // span counts the columns before the entry columns: the code name, the overall, absent and
    // late, and the Voidel and zero counts. The label cell of each heading row spans them, so the
    // entry numbers stand over their columns. For example, with mark and missing shown and no
    // attendance, span is 1+1+2 = 4.
    const int span = 1 + (HtmlShowMark == 1 ? 1 : 0) + (attendance ? 2 : 0) + (HtmlShowMissing == 1 ? 2 : 0);
    const QString selected = QString::number(SelectedEntryCount);
    // FormatToday leaves the date in FormattedDate, which the next line reads. The entries table
    // later reuses FormattedDate for each entry's date, so today's text must be taken here.
    FormatToday(DateFormat);
    const QString today = H(FormattedDate);
    const QString zero = H(ZeroMarkText);
    QStringList out;

    // ---- head and title block
    out << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << HtmlCharsetLine() << QString();
    out << QStringLiteral("<TITLE>") + H(ClassHeading) + QStringLiteral(" - ") + H(CurrentSetDescription) +
               QStringLiteral(" - ") + H(ClassTeacher) + QStringLiteral("</TITLE>");
    out << QString() << QStringLiteral("</HEAD>") << QString() << QString();
    out << QStringLiteral("<BODY TEXT=") + Q + QStringLiteral("#000000") + Q + QStringLiteral(" BGCOLOR=") + Q + u'#' +
               colour + Q + u'>';
    out << QString() << QString();
    out << QStringLiteral("<font face = ") + Q + QStringLiteral("arial, verdana") + Q + QStringLiteral(" size = 5>");
    out << QString();
    out << QStringLiteral("<font color = ") + Q + QStringLiteral("#0000ff") + Q + QStringLiteral("><B>") + H(SchoolName) +
               QStringLiteral("<br>");
    out << H(ClassHeading) + QStringLiteral(" - ") + H(CurrentSetDescription) + QStringLiteral("<BR>");
    out << QStringLiteral("<font size = 4>") + H(ClassTeacher) + QStringLiteral(" - ") + today +
               QStringLiteral("</B></font><BR>");
    out << QStringLiteral("<BR>") << QString();

    // ---- the teacher's message
    if (!HtmlMessage.isEmpty()) {
        out << QStringLiteral("<B><font color =") + Q + QStringLiteral("#0000FF") + Q +
                   QStringLiteral("><font size = 4>NOTES</font></B><br>");
        out << QStringLiteral("<font color =") + Q + QStringLiteral("#000000") + Q + QStringLiteral("><font size = 2>");
        out << ReportTextLines(HtmlMessage);
        out << QStringLiteral("</font>") << QStringLiteral("<BR>");
    }

    // ---- the results table: its heading rows
    out << QString();
    out << QStringLiteral("<font color =") + Q + QStringLiteral("#0000ff") + Q +
               QStringLiteral("><font size = 4><B>STUDENT RESULTS</B></font>");
    out << QStringLiteral("<font face = ") + Q + QStringLiteral("arial, verdana") + Q + QStringLiteral(" size = 2>");
    out << QString() << TableStart << QString();
    // rowHead opens a heading row whose first cell spans the leading columns and holds a
    // right-aligned blue bold label.
    const QString rowHead = QStringLiteral("<TR><TD COLSPAN = ") + QString::number(span) +
                            QStringLiteral(" ALIGN = RIGHT><font size = 2><font color =") + Q +
                            QStringLiteral("#0000FF") + Q + QStringLiteral("><B>");
    if (listed) {
        out << rowHead + QStringLiteral("Entry Number: </B>");
        // Position k among the selected entries maps to its entry number through EntryValid, and
        // that number heads the column.
        for (int k = first; k <= last; ++k)
            out << EntryCell(k - first + 1, QString::number(EntryValid[k]), QStringLiteral("#0000ff"),
                             QStringLiteral("</B></font></TD>"));
        out << QString();
        // The out-of row appears only when raw marks are shown, which is MarkShowMode 1.
        if (MarkShowMode == 1) {
            out << rowHead + QStringLiteral("Out Of:</B>");
            for (int k = first; k <= last; ++k)
                out << EntryCell(k - first + 1, vb::NumberText(EntryOutOf[EntryValid[k]]), QStringLiteral("#0000ff"),
                                 QStringLiteral("</B></TD>"));
        }
    }
    out << QString();
    const QString red = QStringLiteral("<FONT COLOR = ") + Q + QStringLiteral("#ff0000") + Q + u'>';
    out << QStringLiteral("<TR><TD>") + red + QStringLiteral("<B><pre><font size = 2 face = ") + Q +
               QStringLiteral("arial") + Q + u'>' + red +
               QStringLiteral("<br>           Code Name           </pre></B></font></TD>");
    if (HtmlShowMark == 1) {
        // The overall caption follows the mark display: Percent for any mode other than 2 and 3,
        // the report level caption for 2, and Mode or "Mode (%)" for 3.
        QString caption = QStringLiteral("Percent");
        if (MarkShowMode == 2)
            caption = H(ReportLevelCaption);
        else if (MarkShowMode == 3)
            caption = modeAsPercent ? QStringLiteral("Mode (%)") : QStringLiteral("Mode");
        out << RedHeading(QStringLiteral("Overall<br>") + caption);
    }
    if (attendance) {
        QString absentCaption;
        QString lateCaption;
        HtmlAttendanceCaptions(absentCaption, lateCaption);
        out << RedHeading(QStringLiteral("YTD<BR>") + absentCaption);
        out << RedHeading(QStringLiteral("YTD<BR>") + lateCaption);
    }
    if (HtmlShowMissing == 1) {
        // Both missing-mark headings count against the number of selected entries, for example "of
        // 12".
        out << RedHeading(QStringLiteral("Voidel<BR>of ") + selected);
        out << RedHeading(zero + QStringLiteral("<BR>of ") + selected);
    }
    out << QStringLiteral("</TR>") << QString();

    // ---- the student rows, in code-name order
    auto overallValue = [&](int s) -> QString {
        const float result = StudentResults[s];
        if (CategoryClassMeans[s] == 0)
            return QStringLiteral("Voidel");
        if (result < 0.01f)
            return zero;
        if (MarkShowMode == 2)
            return LevelOf(result);
        if (MarkShowMode == 3) {
            // The student's mode level is held to 0..LevelRowTop before it indexes ModeLevelCodes
            // or is turned into a percent.
            const int level = std::clamp<int>(StudentModeLevels[s], 0, LevelRowTop);
            if (modeAsPercent) {
                // ModeLevelValue leaves its answer in the shared ModePercent, which is read at
                // once.
                ModeLevelValue(level, 1);
                return vb::Format(ModePercent, numberFormat);
            }
            return H(ModeLevelCodes[level]);
        }
        return vb::Format(result, numberFormat);
    };
    auto markValue = [&](int e, int s) -> QString {
        // MarkPercents codes a missing mark as 0 and a zero mark as a negative value, so both are
        // tested before any display mode. Both mark tables are indexed as entry times
        // StudentStride plus student.
        const float percent = MarkPercents[e * StudentStride + s];
        if (percent == 0)
            return QStringLiteral(" --- ");
        if (percent < 0)
            return zero;
        switch (MarkShowMode) {
        case 1: {
            const float raw = RawMarks[e * StudentStride + s];
            // Whole raw marks use "##0  " with two trailing spaces, and others keep one decimal,
            // so 7 shows as "7  " and 7.5 as "7.5".
            return vb::Format(raw, raw == float(vb::Int(raw)) ? QStringLiteral("##0  ") : QStringLiteral("##0.0"));
        }
        case 2:
            return LevelOf(percent);
        case 3:
            // PercentToModeLevel sets both ModeLevelIndex and LevelCodeResult, and the lines below
            // read them straight away.
            PercentToModeLevel(percent);
            if (modeAsPercent) {
                ModeLevelValue(ModeLevelIndex, 1);
                return vb::Format(ModePercent, numberFormat);
            }
            return H(LevelCodeResult);
        default:
            return vb::Format(percent, numberFormat);
        }
    };
    // Positions run from 1 to the set's student count, held to MaxStudents. Each position gives a
    // student index through CodeNameOrder.
    const int positions = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    for (int i = 1; i <= positions; ++i) {
        const int s = CodeNameOrder[i];
        // Only an in-range student whose HtmlClassListStatus is 1 gets a row.
        if (s >= 1 && s <= MaxStudents && HtmlClassListStatus[s] == 1) {
            out << QStringLiteral("<TR><TD><font size = 2>") + H(StudentCodeNames[s]) + QStringLiteral("</TD>");
            if (HtmlShowMark == 1)
                out << QStringLiteral("<TD><center><B>") + overallValue(s) + QStringLiteral("</B></TD>");
            if (attendance) {
                QString absent;
                QString late;
                HtmlAttendanceCells(int16_t(s), absent, late);
                out << QStringLiteral("<TD><center><font size = 2>") + absent + QStringLiteral("</TD>");
                out << QStringLiteral("<TD><center><font size = 2>") + late + QStringLiteral("</TD>");
            }
            if (HtmlShowMissing == 1) {
                out << QStringLiteral("<TD><center><font size = 2>") + QString::number(VoidelCounts[s]) +
                           QStringLiteral("</TD>");
                out << QStringLiteral("<TD><center><font size = 2>") + QString::number(ZeroCounts[s]) +
                           QStringLiteral("</TD>");
            }
            if (listed)
                for (int k = first; k <= last; ++k)
                    out << EntryCell(k - first + 1, markValue(EntryValid[k], s), QStringLiteral("#0000FF"),
                                     QStringLiteral("</B></TD>"));
        }
        // The spacer row follows every fifth position, counted by position rather than by rows
        // written. For example, positions 1 to 5 with one student skipped give four rows and then
        // the spacer.
        if (i % 5 == 0)
            out << QStringLiteral("<TR><TD></TD></TR>");
    }
    out << QString() << QStringLiteral("</TABLE>") << QString();

    // ---- notes under the results
    const QString range = QString::number(first) + QStringLiteral(" to ") + QString::number(last);
    if (listed) {
        QString method = H(CalcMethodCaption);
        // Under Mode display the method caption is replaced unless CalcMethod is 3: "Weighted
        // Mode" for weighting methods below 2, and "Mode" otherwise.
        if (MarkShowMode == 3 && CalcMethod != 3)
            method = WeightingMethod < 2 ? QStringLiteral("Weighted Mode") : QStringLiteral("Mode");
        out << QStringLiteral("<font size = 1 color = ") + Q + QStringLiteral("#0000FF") + Q + QStringLiteral(">1. '") +
                   zero +
                   QStringLiteral("s' are incomplete items which count in the overall grade. Entries shown as ' --- ' "
                                  "do not count. <br>");
        out << QStringLiteral("2. Calculation Method: ") + method + QStringLiteral("<br>");
        out << QStringLiteral("3. Calculated numbers are rounded.<br>");
        out << QStringLiteral("4. 'YTD' means 'Year To Date'.<br>");
    }
    out << QStringLiteral("<br><br>");

    // ---- the entries table
    if (listed) {
        out << QString() << QStringLiteral("<font size = 4>");
        out << QStringLiteral("<font color =") + Q + QStringLiteral("#0000ff") + Q + QStringLiteral("><B>ENTRIES: ") +
                   range + QStringLiteral("</B></font>");
        out << QString();
        out << QStringLiteral("<font face = ") + Q + QStringLiteral("arial, verdana") + Q + QStringLiteral(" size = 2>");
        out << QString() << TableStart << QString();
        out << QStringLiteral("<TR><TD><font size = 2><font color=") + Q + QStringLiteral("#0000FF") + Q +
                   QStringLiteral("><B><CENTER>Entry<br>Number</CENTER></B></TD>");
        out << QStringLiteral("<TD><font size = 2><font COLOR = ") + Q + QStringLiteral("#0000FF") + Q +
                   QStringLiteral("><B><CENTER><br><PRE><font face = ") + Q + QStringLiteral("arial, verdana") + Q +
                   QStringLiteral(" size = 2>    Date    </B></TD></PRE>");
        out << QStringLiteral("<TD><font COLOR = ") + Q + QStringLiteral("#ff0000") + Q +
                   QStringLiteral("><B><CENTER><br>Title</CENTER></B></TD>");
        out << BlueHeading(QStringLiteral("<br>") + H(CategoryWordForm(0)));
        if (HtmlShowClassAverage == 1)
            out << BlueHeading(QStringLiteral("Class<br>Average"));
        // For CalcMethod 0 or 1, the weight column shows each entry's share from WeightFactorText;
        // other methods show the entry's own weight as a whole number.
        const bool weightFactor = CalcMethod == 0 || CalcMethod == 1;
        if (HtmlShowWeight == 1)
            out << BlueHeading(weightFactor ? QStringLiteral("Weight<br>Factor") : QStringLiteral("<br>Weight"));
        out << QStringLiteral("</font>") << QString() << QString() << QString();
        for (int k = first; k <= last; ++k) {
            // An entry number outside 1..MaxEntries gets no row, so the entry arrays are never
            // read past their bounds.
            const int e = EntryValid[k];
            if (e < 1 || e > MaxEntries)
                continue;
            // A date that cannot be read shows an empty cell rather than the entry before's.
            FormattedDate.clear();
            // FormatDateForDisplay writes its result into FormattedDate, which the date cell reads
            // two lines below.
            FormatDateForDisplay(EntryDates[e], 1);
            out << QStringLiteral("<TR><TD><font size = 2><center>") + QString::number(e) +
                       QStringLiteral("</center></TD>");
            out << QStringLiteral("<TD><font size = 2>") + H(FormattedDate) + QStringLiteral("</TD>");
            out << QStringLiteral("<TD><font size = 2>") + H(EntryTitles[e]) + QStringLiteral("</TD>");
            out << QStringLiteral("<TD><font size=2><center>") + H(EntryCategories[e]) + QStringLiteral("</TD>");
            if (HtmlShowClassAverage == 1) {
                // The class average shows as a level under MarkShowMode 2 and as the formatted
                // percent under every other mode, including raw marks and mode levels.
                const float mean = EntryClassMeanPercents[e];
                out << QStringLiteral("<TD><font size=2><center>") +
                           (MarkShowMode == 2 ? LevelOf(mean) : vb::Format(mean, numberFormat)) +
                           QStringLiteral("</TD>");
            }
            if (HtmlShowWeight == 1)
                out << QStringLiteral("<TD><font size = 2><center>") +
                           (weightFactor ? WeightFactorText(e) : vb::Format(EntryWeights[e], QStringLiteral("##0"))) +
                           QStringLiteral("</TD>");
            out << QStringLiteral("</TR>");
        }
    }
    out << QStringLiteral("</TABLE>");
    if (listed)
        out << QStringLiteral("<font size = 1 color = ") + Q + QStringLiteral("#0000FF") + Q +
                   QStringLiteral(">Note: Missing Entry Numbers are either not in the range ") + range +
                   QStringLiteral(" or they have been deleted. Calculated numbers are rounded off.</font>");

    // ---- footer
    out << QStringLiteral("</font></font>");
    // The footer repeats today's date from the start of the page. The maker's address goes into
    // the link target with its scheme and into the visible text without it, both through H.
    out << QStringLiteral("<br><font size = 1>This page was compiled on ") + today + QStringLiteral(" using ") +
               H(ProgramTitle) + QStringLiteral(" - ") + QStringLiteral("Version 9.7.5") +
               QStringLiteral(" (<A HREF =") + Q + H(WithScheme(MakerWebAddress)) + Q + u'>' +
               H(WithoutScheme(MakerWebAddress)) + QStringLiteral("</A>)</font>");
    out << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return out;
}

} // namespace QZ07_98
