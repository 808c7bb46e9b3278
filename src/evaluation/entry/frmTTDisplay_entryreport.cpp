// The entry analysis window's entry report as a web page: the Report panel's class list (which
// students the page lists, kept in the mark set's HTML settings), the command that asks for the
// file, and the page itself (heading, summary, section results, section analysis, footer), which
// uses the printed report's choices but always names students by their code names.
//
// Every text that comes from data goes through HtmlPageText; the page's own markup is written as
// it stands. The page is written whole or not at all: a file that cannot be written keeps what it
// held, and the teacher is told.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/html_text.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/save_errors.h"
#include "evaluation/entry/entry_section_rules.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>

namespace QZ07_98 {

namespace {

// Because CancelError is set, Cancel in the save dialog is raised as this error number.
// cmdHTML_Click catches it and leaves quietly.
constexpr int CancelledDialog = 32755;
// Raised for a read-only target, so that case takes the same message path as any failed write.
constexpr int PathFileAccessError = 75;

const QString Title = QStringLiteral("Save HTML REPORT");
// An empty row put between every group of five positions in the student tables.
const QString Spacer = QStringLiteral("<TR><TD></TD></TR>");
const QString TableStart = QStringLiteral("<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>");

// The heading cells that the summary and the section results share.
const QString CodeNameHeading =
    QStringLiteral("<TR><TD><FONT COLOR = \"#0000ff\"><B><font size = 2 face = \"arial\"><FONT COLOR = "
                   "\"#0000ff\"><center><br>Code Name</center></B></font></TD>");
const QString MarkHeading =
    QStringLiteral("<TD><font size = 2><FONT COLOR = \"#0000ff\"><center><B><br>Mark (%)</B></TD>");

// A short name so that each data text is passed through HtmlPageText where it is inserted.
QString H(const QString &text) { return HtmlPageText(text); }

// A heading cell of the page's tables: blue, bold and centred.
QString HeadingCell(const QString &text)
{
    return QStringLiteral("<TD><font size = 2><FONT COLOR = \"#0000ff\"><center><B>") + text +
           QStringLiteral("</B></TD>");
}

// A line of the heading's third row: black, small.
QString SmallLine(const QString &text)
{
    return QStringLiteral("<font color = \"#000000\"><font size = 2>") + text;
}

// Section 1 gives "a", section 2 gives "b", and so on.
QString SectionLetter(int section) { return QString(QChar(u'a' + section - 1)); }

// 7.0 is whole and 7.5 is not. The section marks use this to choose between "##0" and "##0.0".
bool IsWhole(float value) { return value == float(vb::Int(value)); }

// The page's address of the maker, and the same without its scheme for the link's text.
QString MakerAddressLink()
{
    QString shown = MakerWebAddress;
    QString link = MakerWebAddress;
    const qsizetype scheme = shown.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        shown = shown.mid(scheme + 3);
    else
        link = QStringLiteral("https://") + MakerWebAddress;
    return QStringLiteral("(<A HREF =\"") + link + QStringLiteral("\">") + H(shown) + QStringLiteral("</A>)");
}

// The texts of a student's cells: the student has a mark, a Zero! mark, or none ("---").
struct MarkCells {
    // Every field is already page text: the mark cells are formatted here and the level code goes
    // through H.
    QString rank, raw, percent, difference, level;
};

MarkCells CellsOf(int entry, int student, const QString &numberFormat)
{
    const float raw = RawMarks[entry * StudentStride + student];
    const float percent = MarkPercents[entry * StudentStride + student];
    // A percent of 0 means no mark, and every cell becomes "---". A positive percent is a real
    // mark. A negative percent is a Zero!, shown as raw "0" with ZeroMarkText.
    if (percent == 0) {
        const QString none = QStringLiteral("---");
        return {none, none, none, none, none};
    }
    MarkCells cells;
    // The rank stays empty when EntryRanks has no element for this student.
    cells.rank = student < EntryRanks.size() ? QString::number(EntryRanks[student]) : QString();
    if (percent > 0) {
        cells.raw = vb::NumberText(raw);
        cells.percent = vb::Format(percent, numberFormat);
    } else {
        cells.raw = QStringLiteral("0");
        cells.percent = H(ZeroMarkText);
    }
    // ResultDifference and PercentToLevel return their results through the shared DifferenceValue
    // and LevelCodeResult. Each result must be read right after its call, before anything else
    // overwrites it.
    ResultDifference(raw, percent, EntryClassMeanPercents[entry]);
    cells.difference = vb::Format(DifferenceValue, numberFormat);
    PercentToLevel(percent);
    cells.level = H(LevelCodeResult);
    return cells;
}

} // namespace

// ------------------------------------------------------------------ the class list

void frmTTDisplay::BuildHtmlClassList()
{
    // The class list sits in its own frame at the right of the Report panel. Positions are in
    // twips.
    QWidget *panel = pnlTTD(4);
    fraHTMLClassList = new vb::Frame(panel, QStringLiteral("fraHTMLClassList"), QStringLiteral("Class List"));
    vb::Move(fraHTMLClassList, 8700, 480, 2835, 5100);
    lstHTMLClass = new vb::ListBox(fraHTMLClassList, QStringLiteral("lstHTMLClass"), 1);
    vb::Move(lstHTMLClass, 120, 270, 2595, 3000);
    lblHTMLClass1 = NewLabel(fraHTMLClassList, "lblHTMLClass1",
                             QStringLiteral("Unchecked names will not be included in the HTML report."), 120, 3360,
                             2595, 480);
    lblHTMLClass2 = NewLabel(fraHTMLClassList, "lblHTMLClass2",
                             QStringLiteral("Click on a box to change its status."), 120, 3900, 2595, 480);
    lblHTMLCodeName = NewLabel(fraHTMLClassList, "lblHTMLCodeName",
                               QStringLiteral("In the HTML report, students are identified by Code Name."), 120,
                               4440, 2595, 480);
    // The three notes wrap inside the frame and start at its top left.
    for (vb::Label *l : {lblHTMLClass1, lblHTMLClass2, lblHTMLCodeName}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // A tick counts at once, whether it came from the mouse or the keyboard.
    connect(vb::On(lstHTMLClass), &vb::ControlEvents::MouseUp, this, [this] { lstHTMLClass_MouseUp(); });
    connect(lstHTMLClass, &vb::ListBox::ItemCheck, this, &frmTTDisplay::lstHTMLClass_ItemCheck);

    cmdHTML = new vb::CommandButton(panel, QStringLiteral("cmdHTML"), QStringLiteral("Create the &HTML Report"));
    vb::Move(cmdHTML, 3120, 4080, 3000, 450);
    connect(cmdHTML, &vb::CommandButton::Click, this, &frmTTDisplay::cmdHTML_Click);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));
}

void frmTTDisplay::lstHTMLClass_MouseUp()
{
    // A click is treated as a change of the HTML settings. The status of every student is read
    // again from the ticks.
    HtmlSettingsChanged = 1;
    TT_HTML_CListMessage();
}

void frmTTDisplay::lstHTMLClass_ItemCheck(int)
{
    // While the list is being filled, each tick set by code also raises ItemCheck. Ignoring those
    // calls keeps the settings from being marked as changed by the filling itself.
    if (HtmlListFilling)
        return;
    HtmlSettingsChanged = 1;
    TT_HTML_CListMessage();
}

void frmTTDisplay::TT_HTML_CListMessage()
{
    // List line p − 1 shows StudentOrder[p], so each tick is stored on that student's record.
    // Positions beyond the list's lines count as unticked.
    int16_t unticked = 0;
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    for (int p = 1; p <= students; ++p) {
        const bool ticked = p - 1 < lstHTMLClass->ListCount() && lstHTMLClass->Selected(p - 1);
        const int s = StudentOrder[p];
        if (s >= 1 && s <= MaxStudents)
            HtmlClassListStatus[s] = ticked ? 1 : 0;
        if (!ticked)
            ++unticked;
    }
    // The unticked count is also left in the shared WorkIndex.
    WorkIndex = unticked;
    // When every name is ticked, the plain black hint text comes back.
    if (unticked == 0) {
        lblHTMLClass1->SetCaption(QStringLiteral("Unchecked names will not be included in the HTML report."));
        vb::SetFontBold(lblHTMLClass1, false);
        vb::SetForeColor(lblHTMLClass1, vb::vbBlack);
        return;
    }
    // For example, three unticked names give "3 names will not be included in the HTML report.",
    // in bold dark red.
    lblHTMLClass1->SetCaption(unticked == 1 ? QStringLiteral("1 name will not be included in the HTML report.")
                                            : QString::number(unticked) +
                                                  QStringLiteral(" names will not be included in the HTML report."));
    vb::SetFontBold(lblHTMLClass1, true);
    vb::SetForeColor(lblHTMLClass1, vb::RGB(128, 0, 0));
}

// ------------------------------------------------------------------ the command

void frmTTDisplay::cmdHTML_Click()
{
    // The report's choices, and the file: class, mark set and entry by default. The names
    // from data are made safe to stand in a file name.
    TT_ReadReportOptions();
    // The suggested name is class, mark set and entry joined by underscores. For entry 4 it ends
    // in "_Entry4.htm".
    const QString entry = QString::number(CurrentEntry);
    CMDialog1->FileName = vb::CleanNamePart(ClassCode) + u'_' + vb::CleanNamePart(CurrentSetShortCode) +
                          QStringLiteral("_Entry") + entry + QStringLiteral(".htm");
    CMDialog1->DialogTitle = QStringLiteral("Entry ") + entry + QStringLiteral(" Report - HTML");
    // With CancelError set, Cancel throws instead of returning an empty name. Overwriting needs
    // the teacher's confirmation, and the folder must exist.
    CMDialog1->CancelError = true;
    CMDialog1->DefaultExt = QStringLiteral("htm");
    CMDialog1->Filter = QStringLiteral("HTML File (*.htm)|*.htm");
    CMDialog1->Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNPathMustExist;
    try {
        CMDialog1->ShowSave();
    } catch (const vb::VbError &err) {
        // Cancel: nothing is written and nothing saved.
        if (err.number() == CancelledDialog)
            return;
        // Any other dialog error is passed on to the caller.
        throw;
    }

    // The page, then the teacher's settings and the ticks, also when the page failed.
    HtmlClassPagePath = CMDialog1->FileName;
    // An empty path writes no page, but the settings are still saved below.
    if (!HtmlClassPagePath.isEmpty())
        TT_HTML_Report();
    // TT_HTML_Report reports its own failures and returns normally. So the ticks and the chosen
    // path are always saved, even when the page itself failed.
    UserConfigChanged = 1;
    SaveHtmlReportSettings(CurrentSetShortCode);
}

// ------------------------------------------------------------------ the page

void frmTTDisplay::TT_HTML_Report()
{
    // The whole page is built in memory before the file is touched, so an error while building
    // never opens the target.
    const QStringList lines = EntryHtmlLines();
    try {
        // A file the teacher made read-only is not replaced.
        const QFileInfo target(HtmlClassPagePath);
        // Only an existing regular file whose owner lacks write permission is refused. A new file
        // or a folder path goes straight to the writer.
        if (target.exists() && target.isFile() &&
            !(QFile::permissions(HtmlClassPagePath) & QFileDevice::WriteOwner))
            vb::Raise(PathFileAccessError);
        // Each page line gets its line end from writeLine, and the text is written in
        // Windows-1252.
        vb::TextWriter out(HtmlClassPagePath, vb::TextWriter::Replace, vb::TextWriter::Windows1252);
        for (const QString &line : lines)
            out.writeLine(line);
        out.commit();
    } catch (const vb::VbError &err) {
        // The message names the path and the reason. Returning here skips the offer to open the
        // page.
        vb::MsgBox(SaveErrorText(HtmlClassPagePath + QStringLiteral(" could not be written (") + err.description() +
                                     QStringLiteral(")."),
                                 HtmlClassPagePath, SaveLeft::ExportNotWritten),
                   vb::vbExclamation, Title);
        return;
    }

    // The answer goes into the shared MsgAnswer. Yes opens the saved file with the system's
    // default program.
    MsgAnswer = int16_t(vb::MsgBox(HtmlClassPagePath + QStringLiteral(" has been saved.\n\nDo you want to view the page?"),
                                   vb::vbYesNo + vb::vbInformation, Title));
    if (MsgAnswer == vb::vbYes)
        vb::OpenWithShell(HtmlClassPagePath);
}

// The report choices come from TT_ReadReportOptions, which cmdHTML_Click calls first. The weight
// caption and the two share texts come from ShowEntryShare, so LoadEntryAnalysis must already have
// run for this entry.
QStringList frmTTDisplay::EntryHtmlLines()
{
    const int e = CurrentEntry;
    const QString &fmt = EntryNumberFormat;
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    const int sections = std::clamp<int>(SectionCount, 0, MaxSections);
    // Section results and section analysis appear only when the entry has more than one section,
    // even when they are chosen.
    const bool sectionBlocks = sections > 1;
    QStringList out;

    // ---- heading
    FormatDateForDisplay(EntryDates[e], 0);
    // The date is copied at once, because FormatToday overwrites FormattedDate for the footer.
    const QString date = FormattedDate;
    // The header starts with the charset line given by HtmlCharsetLine.
    out << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << HtmlCharsetLine() << QString();
    out << QStringLiteral("<TITLE>") + H(ClassHeading) + QStringLiteral(" - ") + H(EntryTitles[e]) +
               QStringLiteral(" - ") + H(CurrentSetDescription) + QStringLiteral(" - ") + H(ClassTeacher) +
               QStringLiteral("</TITLE>");
    out << QString() << QStringLiteral("</HEAD>") << QString() << QString();
    out << QStringLiteral("<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">") << QString() << QString();
    out << QStringLiteral("<font face = \"arial, verdana\" size = 5>") << QString();
    out << QStringLiteral("<font color = \"#0000ff\"><B>") + H(SchoolName) + QStringLiteral("<br>");
    out << H(ClassHeading) + QStringLiteral(" - ") + H(ClassTeacher) + QStringLiteral("</B><BR><BR>");
    out << QStringLiteral("<font color = \"#000000\"><font size = 3><B>") + H(CurrentSetDescription) +
               QStringLiteral("</B><font size = 2> - Entry: <B>") + QString::number(e) +
               QStringLiteral("&nbsp;&nbsp;</B> Date: <b>") + H(date) + QStringLiteral("</B></font><BR>");
    out << QStringLiteral("<font color = \"#ff0000\"><font size = 6><B>") + H(EntryTitles[e]) +
               QStringLiteral("&nbsp;</B></font><BR>");
    out << SmallLine(H(BlockHeading) + QStringLiteral(": <b>") + H(EntryTerms[e]) + QStringLiteral("</b>"));
    // The label of the category line is the first of the two WeightingNames rows, picked by
    // CategoryWord.
    out << SmallLine(QStringLiteral("&nbsp;&nbsp;") + H(WeightingNames[CategoryWord == 1 ? 1 : 0][0]) +
                     QStringLiteral(": <b>") + H(EntryCategories[e]) + QStringLiteral("</b>"));
    // The weight is taken from the head-area caption, so equal weighting shows "n/a" here too.
    out << SmallLine(QStringLiteral("&nbsp;&nbsp; Weight: <b>") + H(lblTTDWt2->Caption()) + QStringLiteral("</b>"));
    out << SmallLine(QStringLiteral("&nbsp;&nbsp; Average: <b>") +
                     vb::Trim(vb::Format(EntryClassMeanPercents[e], fmt)) + QStringLiteral("%</b>"));
    out << SmallLine(QStringLiteral("&nbsp;&nbsp; Median: <b>") + vb::Trim(vb::Format(EntryMedian, fmt)) +
                     QStringLiteral("%</b>"));

    // The listed students in code-name order, a spacer row after every fifth position whether
    // or not its students are listed.
    auto forListedStudents = [&](const std::function<void(int)> &row) {
        // The spacer follows the position count, not the listed rows. With 12 students a spacer
        // comes after positions 5 and 10, even if none of students 1 to 5 is ticked.
        for (int pos = 1; pos <= students; ++pos) {
            const int s = CodeNameOrder[pos];
            if (s >= 1 && s <= MaxStudents && HtmlClassListStatus[s] == 1)
                row(s);
            if (pos % 5 == 0)
                out << Spacer;
        }
    };

    // ---- summary
    if (SummaryOn == 1) {
        // The closing tag ends the bold of the heading's last line before the summary begins.
        out << QStringLiteral("</b><br><br>");
        out << QStringLiteral("<font color =\"#0000ff\"><font size=4><B>SUMMARY</B></font>");
        out << QStringLiteral("<font face = \"arial, verdana\" size = 2>");
        out << QString() << TableStart << QString() << QString();
        out << CodeNameHeading;
        // Each optional heading cell is tested by the same flag as its cell in the rows below, so
        // the columns stay aligned.
        if (RankColumnOn == 1)
            out << HeadingCell(QStringLiteral("<br>Rank"));
        out << HeadingCell(QStringLiteral("X out<br>of ") + vb::NumberText(EntryOutOf[e]));
        out << MarkHeading;
        out << HeadingCell(QStringLiteral("± Class<br>Average"));
        if (LevelColumnOn == 1)
            out << HeadingCell(QStringLiteral("<br>") + H(ReportLevelCaption));
        if (RemarksColumnOn == 1)
            out << QStringLiteral("<TD><font size = 2><FONT COLOR = \"#0000ff\"><center><br><B>Remarks</B></TD>");
        out << QStringLiteral("</TR>") << QString();
        forListedStudents([&](int s) {
            // Each row's cells are worked out at the moment the row is written, because CellsOf
            // reads shared results.
            const MarkCells c = CellsOf(e, s, fmt);
            out << QStringLiteral("<TR><TD><font size = 2>") + H(StudentCodeNames[s]) + QStringLiteral("</TD>");
            if (RankColumnOn == 1)
                out << QStringLiteral("<TD><center><font size = 2>") + c.rank + QStringLiteral("</TD>");
            out << QStringLiteral("<TD><center><B>") + c.raw + QStringLiteral("</B></TD>");
            out << QStringLiteral("<TD><center><B>") + c.percent + QStringLiteral("</B></TD>");
            out << QStringLiteral("<TD><font size = 2><center>") + c.difference + QStringLiteral("</TD>");
            if (LevelColumnOn == 1)
                out << QStringLiteral("<TD><font size = 2><center>") + c.level + QStringLiteral("</TD>");
            if (RemarksColumnOn == 1)
                out << QStringLiteral("<TD><font size = 2>") + H(EntryRemarks[e * StudentStride + s]) +
                           QStringLiteral("</TD>");
        });
        out << QString() << QStringLiteral("</TABLE>") << QString();
        // The note appears only when the entry has weight under the Average method. That matches
        // when the head area shows the share texts it quotes.
        if (EntryWeights[e] > 0 && CalcMethod == 0)
            out << QStringLiteral("<font size = 1 color = \"#0000FF\">Note: A weight of ") + H(lblTTDWt2->Caption()) +
                       QStringLiteral(" represents ") + H(CategoryShareText) + QStringLiteral(" and ") +
                       H(OverallShareText) + u'.';
    }

    // ---- section results
    if (sectionBlocks && SectionDataOn == 1) {
        out << QStringLiteral("<br><br><br>");
        out << QStringLiteral("<font color =\"#0000ff\"><font size=4><B>SECTION RESULTS</B></font><br>");
        out << QStringLiteral("<font size = 2 color = \"#000000\"><b>Note:</b> 1. Column heading format is: "
                              "Section ID / Maximum mark for the Section<br>");
        QString note;
        // Mode 0 quotes HighlightLow, and mode 1 quotes HighlightHigh. Mode 2 adds no second note
        // line.
        if (HighlightMode == 0)
            note = QStringLiteral("indicates marks more than ") + QString::number(HighlightLow) +
                   QStringLiteral("% BELOW the class average for that section.");
        else if (HighlightMode == 1)
            note = QStringLiteral("indicates marks less than ") + QString::number(HighlightHigh) +
                   QStringLiteral("% in that section.");
        if (!note.isEmpty())
            out << QStringLiteral("<font size = 2 color = \"#000000\">") + QStringLiteral("&nbsp;").repeated(9) +
                       QStringLiteral("2. <font color = \"#ff0000\"><b>Red</b><font color = \"#000000\"> ") + note;
        out << QStringLiteral("<font face = \"arial, verdana\" size = 2>");
        out << QString() << TableStart << QString();
        // This table puts the percent before the raw mark, the reverse of the summary. The row
        // cells follow this same order.
        out << CodeNameHeading << MarkHeading;
        out << HeadingCell(QStringLiteral("X out<br>of ") + vb::NumberText(EntryOutOf[e]));
        for (int k = 1; k <= sections; ++k)
            out << HeadingCell(QStringLiteral("&nbsp;&nbsp;") + SectionLetter(k) + u'/' +
                               vb::NumberText(SectionOutOf[k]) + QStringLiteral("&nbsp;&nbsp;"));
        out << QStringLiteral("</TR>") << QString();
        forListedStudents([&](int s) {
            const MarkCells c = CellsOf(e, s, fmt);
            // A Zero! counts as marked, so it shows its section marks. Only a student with no mark
            // gets "---" in every section.
            const bool marked = MarkPercents[e * StudentStride + s] != 0;
            out << QStringLiteral("<TR><TD><font size = 2>") + H(StudentCodeNames[s]) + QStringLiteral("</TD>");
            out << QStringLiteral("<TD><center><font size = 3><B>") + c.percent + QStringLiteral("</B></TD>");
            out << QStringLiteral("<TD><center><font size = 3><B>") + c.raw + QStringLiteral("</B></TD>");
            for (int k = 1; k <= sections; ++k) {
                if (!marked) {
                    out << QStringLiteral("<TD><center><font size = 2><FONT COLOR = \"#000000\">---</center></TD>");
                    continue;
                }
                const float m = SectionMarks[k * StudentStride + s];
                // A negative section mark is written "0". 7 is written "7" and 7.5 is written
                // "7.5".
                const QString t = m < 0 ? QStringLiteral("0")
                                        : vb::Format(m, IsWhole(m) ? QStringLiteral("##0") : QStringLiteral("##0.0"));
                // SectionMarkHighlighted applies the same highlight rule as the Section Data
                // panel. A highlighted mark is written in bold red.
                if (SectionMarkHighlighted(HighlightMode, k, m))
                    out << QStringLiteral("<TD><center><font size = 2><FONT COLOR = \"#ff0000\"><b>") + t +
                               QStringLiteral("</b></center></TD>");
                else
                    out << QStringLiteral("<TD><center><font size = 2><FONT COLOR = \"#000000\">") + t +
                               QStringLiteral("</center></TD>");
            }
        });
        out << QString() << QStringLiteral("</TABLE>") << QString();
    }

    // ---- section analysis
    if (sectionBlocks && SectionAnalysisOn == 1) {
        out << QStringLiteral("<br><br><br>");
        out << QStringLiteral("<font color =\"#0000ff\"><font size=4><B>SECTION ANALYSIS</B></font><br>");
        out << QStringLiteral("<font face = \"arial, verdana\" size = 2>");
        out << QString() << TableStart << QString();
        out << QStringLiteral("<TR><TD><FONT COLOR = \"#0000ff\"><B><font size = 2 face = \"arial\"><FONT COLOR = "
                              "\"#0000ff\"><center><br>Section</center></B></font></TD>");
        out << HeadingCell(QStringLiteral("<br>Title"));
        out << HeadingCell(QStringLiteral("Max. Mark<br>for Section"));
        out << HeadingCell(QStringLiteral("Section<br>Average"));
        out << HeadingCell(QStringLiteral("Section<br>Avg (%)"));
        out << HeadingCell(QStringLiteral("± Class<br>Avg (%)"));
        // The rating heading carries the same HighlightLow percentage as the red-mark note.
        out << HeadingCell(QStringLiteral("Rating<br>±") + QString::number(HighlightLow) + u'%') + QStringLiteral("</TR>");
        const QString cell = QStringLiteral("<TD><center><font size = 2>");
        for (int k = 1; k <= sections; ++k) {
            // The standing's difference is also left in the shared DifferenceValue for code that
            // reads it afterwards.
            const SectionStanding standing = SectionStandingOf(k, e);
            DifferenceValue = standing.difference;
            const QString rating = standing.rating == SectionRating::Above   ? QStringLiteral("ABOVE Average")
                                   : standing.rating == SectionRating::Below ? QStringLiteral("BELOW Average")
                                                                             : QStringLiteral("~ AVERAGE ~");
            out << QStringLiteral("<TD><center><font size = 2><B>") + SectionLetter(k) + QStringLiteral("</B></TD>");
            out << QStringLiteral("<TD><font size = 2>") + H(SectionTitles[k]) + QStringLiteral("</TD>");
            out << cell + vb::NumberText(SectionOutOf[k]) + QStringLiteral("</TD>");
            out << cell + vb::Format(SectionMeans[k], QStringLiteral("##0.0")) + QStringLiteral("</TD>");
            out << cell + vb::Format(SectionMeanPercents[k], QStringLiteral("##0.0")) + QStringLiteral("</TD>");
            out << cell + vb::Format(standing.difference, QStringLiteral("##0.0")) + QStringLiteral("</TD>");
            out << cell + rating + QStringLiteral("</TD></TR>");
        }
        // The extra row end after the last section row is part of the markup as written.
        out << QStringLiteral("</TR>") << QString() << QString() << QStringLiteral("</TABLE>") << QString();
    }

    // ---- footer
    FormatToday(DateFormat);
    // The footer date is today's date in the user's DateFormat, unlike the heading's date, which
    // is the entry's date.
    out << QStringLiteral("<br><font size = 1>This page was compiled on ") + H(FormattedDate) +
               QStringLiteral(" using ") + H(ProgramTitle) + QStringLiteral(" - ") + H(VersionText) + u' ' +
               MakerAddressLink() + QStringLiteral("</font>");
    out << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    // The lines carry no line ends. TT_HTML_Report adds them as it writes.
    return out;
}

} // namespace QZ07_98
