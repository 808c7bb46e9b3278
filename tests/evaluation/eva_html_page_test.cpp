// The class page in HTML of the combined evaluation window on the fixture class QZEVA06 (values
// worked by hand in QZEVA06.md): the page line by line in the percent, grade and mode formats, its
// options (colour, message, students left out, attendance columns), escaping, and what happens
// when the dialog is cancelled or the page cannot be written; and the cutting of long texts into
// the page's lines.
#include "eva_fixture.h"
#include "html_page_lines.h"

#include "core/level_tables.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/page_footer.h"
#include "core/report_text.h"
#include "core/user_config.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using namespace QZ07_98;

namespace {

// The page quotes its attribute values, so the expected lines are built with this mark rather than
// with escaped quotes in every literal.
const QString Q = QStringLiteral("\"");

// Builds one set cell of a student row. The position k counts from 1, and every fifth one starting
// at the first (k = 1, 6, 11, …) is blue and bold. So in a three-set row only the first set's cell
// is blue: k = 1 gives 1 % 5 == 1, while k = 2 and 3 get the plain cell.
QString setCell(int k, const QString &value)
{
    // The blue form closes with </B></TD> only, with no </font>, because each expected line must
    // match the written page character for character.
    return k % 5 == 1 ? QStringLiteral("<TD><font size = 2><center><font color =") + Q + QStringLiteral("#0000FF") + Q +
                            QStringLiteral("><B>") + value + QStringLiteral("</B></TD>")
                      : QStringLiteral("<TD><font size = 2><center>") + value + QStringLiteral("</TD>");
}

// One student's lines: code name, combined cell (when given) and the three set cells.
QStringList studentRow(const QString &code, const QString &combined, const QStringList &sets)
{
    // Every row opens with the code name cell; the cells after it follow in the page's own order.
    QStringList out{QStringLiteral("<TR><TD><font size = 2>") + code + QStringLiteral("</TD>")};
    // The check is isNull and not isEmpty, so only a null text leaves out the combined cell. An
    // empty text would still add a cell with nothing in it.
    if (!combined.isNull())
        out << QStringLiteral("<TD><center><B>") + combined + QStringLiteral("</B></TD>");
    // k starts at 1 so that setCell's count of five lines up with the first mark set, which is the
    // blue one.
    for (int k = 1; k <= sets.size(); ++k)
        out << setCell(k, sets[k - 1]);
    return out;
}

// A click on an option's or box's indicator, as the teacher picks it.
void pick(QAbstractButton *button) { ui::ClickAt(button, QPoint(6, button->height() / 2)); }

// An empty row that the page writes after every fifth position. In the full class it follows
// MAPLE, the fifth row.
const QString Spacer = QStringLiteral("<TR><TD></TD></TR>");
// The text written in a set cell when the student has no result in that set.
const QString Dash = QStringLiteral(" --- ");

// Each test opens QZEVA06 fresh through the fixture, then works only in the combined window's
// Class Report view.
class EvaHtmlPage : public EvaFixture {
protected:
    // Shows the HTML tab of the Class Report view.
    static void showHtmlTab(frmEVA &w)
    {
        // The view has to be shown before its tab is chosen; the tab control belongs to that view.
        ui::Click(w.cmdEVA(6));
        w.tabEVAC_HC->SetTab(1);
    }
    // Creates the page at `path` and answers No to viewing it.
    void makePage(frmEVA &w, const QString &path)
    {
        // The answers are queued before the click, because the save dialog and the "view the
        // page?" box both come up inside the click. No keeps a viewer from being opened.
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdMakeHTML);
    }
    // Kept the same as the dialog's default name (EVA_ALL.htm) so the page lands where the percent
    // test looks for it.
    QString pagePath() const { return dataPath(QStringLiteral("EVA_ALL.htm")); }
};

} // namespace

TEST_F(EvaHtmlPage, PercentPageLineByLine)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        showHtmlTab(w);
        EXPECT_EQ(ui::Caption(w.lblHTMLClass1), QStringLiteral("Unchecked names will not be included in the report."));
        // Set to 1 first, so the check below shows that making the page clears the flag.
        HtmlSettingsChanged = 1;
        makePage(w, pagePath());
        const vb::ShownDialog &d = vb::DialogScript::Shown().last();
        EXPECT_EQ(d.kind, vb::DialogKind::Save);
        EXPECT_EQ(d.title, QStringLiteral("Tessolin Class Report - HTML"));
        EXPECT_EQ(d.fileName, QStringLiteral("EVA_ALL.htm"));
        EXPECT_EQ(d.flags, 2050);
        EXPECT_EQ(d.defaultExt, QStringLiteral("htm"));
        EXPECT_EQ(d.filter, QStringLiteral("HTML File (*.htm)|*.htm"));
        EXPECT_EQ(shownBoxTexts(), QStringList({pagePath() + QStringLiteral(" has been saved.\n\nDo you want to view the page?")}));
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("Save HTML REPORT")}));
        EXPECT_EQ(HtmlSettingsChanged, 0);
        EXPECT_EQ(HtmlClassPagePath, pagePath());

        // The date is made the same way the page makes it, so the expected lines don't depend on
        // the day the test runs.
        FormatToday(DateFormat);
        const QString date = FormattedDate;
        // The page writes this blue in lower case in its headings and in upper case in the set
        // cells and tables, so each case is kept exactly as written.
        const QString blue = Q + QStringLiteral("#0000ff") + Q;
        const QString red = QStringLiteral("<FONT COLOR = ") + Q + QStringLiteral("#ff0000") + Q + u'>';
        const QString blueHead = QStringLiteral("<TD><font size = 2><font COLOR = ") + Q + QStringLiteral("#0000FF") + Q +
                                 QStringLiteral("><B><CENTER>");
        // The header, the student table's two heading rows, and the first set's blue heading
        // (SCI), in the order the page writes them.
        QStringList expected = {
            "<HTML>",
            "<HEAD>",
            "<meta charset=\"windows-1252\">",
            "<TITLE>9B Science and History - COMBINED REPORT - " + ClassTeacher + "</TITLE>",
            "</HEAD>",
            "<BODY TEXT=" + Q + "#000000" + Q + " BGCOLOR=" + Q + "#FFFFFF" + Q + ">",
            "<font face = " + Q + "arial, verdana" + Q + " size = 5>",
            "<font color = " + blue + "><B>" + SchoolName + "</B></font><BR>",
            "<font color = " + blue + "><B>9B Science and History - COMBINED REPORT</B></font><BR>",
            "<font face = " + Q + "arial, verdana" + Q + " size = 4>",
            "<font color = " + blue + "><B>" + ClassTeacher + " - " + date + "</B></font><BR><BR>",
            "<font color =" + blue + "><font size = 4><B>STUDENT RESULTS</B></font>",
            "<font face = " + Q + "arial, verdana" + Q + " size = 2>",
            "<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>",
            "<TR><TD COLSPAN = 2 ALIGN = RIGHT><font size = 2><font color =" + Q + "#FF0000" + Q + "><B> Mark Sets:  </B>",
            "<TD><font size = 2><center><font color =" + blue + "><B>SCI</B></font></TD>",
            "<TD><font size = 2><center>HIS</TD>",
            "<TD><font size = 2><center>MTH</TD>",
            "<TR><TD>" + red + "<B><pre><font size = 2 face = " + Q + "arial" + Q + ">" + red +
                "           Code Name           </pre></B></font></TD>",
            "<TD><font size = 2>" + red + "<center><B> Combined <br> Result </B></TD>",
            "</TR>",
        };
        // Combined results are weighted with the fixture weights (SCI 1, HIS 3, MTH 2). For ASPEN,
        // (90×3 + 70×2) / 5 = 82.0. For BIRCH, (32×1 + 70×3 + 50×2) / 6 = 57.0. For MAPLE, (81.6 +
        // 180 + 190) / 6 = 75.27, shown as 75.3. Voidl and Zero! rows show only dashes or their
        // one result.
        expected << studentRow("ASPEN", "82.0", {Dash, "90.0", "70.0"})
                 << studentRow("BIRCH", "57.0", {"32.0", "70.0", "50.0"})
                 << studentRow("CEDAR", "Voidl", {Dash, Dash, Dash})
                 << studentRow("HAZEL", "80.0", {Dash, Dash, "80.0"})
                 << studentRow("MAPLE", "75.3", {"81.6", "60.0", "95.0"}) << Spacer
                 << studentRow("OTTER", "72.4", {"74.4", "80.0", "60.0"})
                 << studentRow("WILLOW", "Zero!", {Dash, Dash, "Zero!"})
                 << studentRow("ZEBRA", "78.9", {"93.2", "70.0", "85.0"});
        // The notes after the student table, then the mark-set table's headings.
        expected << "</TABLE>"
                 << "1. Calculated numbers are rounded.<br>"
                 << "2. 'YTD' means 'Year To Date'."
                 << "</font></font>"
                 << "<BR><BR>"
                 << "<font size = 4>"
                 << "<font color =" + blue + "><B>MARK SETS</B></font>"
                 << "<font face = " + Q + "arial, verdana" + Q + " size = 2>"
                 << "<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>"
                 << "<TR><TD><font size = 2><font color=" + Q + "#0000FF" + Q +
                        "><B><CENTER>  Short  <br>Code</CENTER></B></TD>"
                 << blueHead + "<br><PRE><font face = " + Q + "arial, verdana" + Q +
                        " size = 2> Mark Set Title    </B></TD></PRE>"
                 << blueHead + "% of<br> Overall </CENTER></B></TD>"
                 << blueHead + " Class <br> Average </CENTER></B></TD>"
                 << blueHead + " Calculation<br> Method </CENTER></B></TD>"
                 << "</font>";
        // Each share is the set's weight over the counted weights: 1/6 = 16.7, 3/6 = 50.0, 2/6 =
        // 33.3. French, with weight 5, has no entry, so it is in neither the sum nor the table.
        const struct {
            const char *code, *title, *share, *average, *method;
        } sets[] = {{"SCI", "Science", "16.7", "70.3", "Average - Category Weight"},
                    {"HIS", "History", "50.0", "74.0", "Average - Entry Weight"},
                    {"MTH", "Mathematics", "33.3", "62.9", "Average - Entry Weight"}};
        for (const auto &s : sets)
            expected << "<TR><TD><font size = 2><center>" + QString::fromLatin1(s.code) + "</center></TD>"
                     << "<TD><font size = 2><center>" + QString::fromLatin1(s.title) + "</center></TD>"
                     << "<TD><font size=2><center> " + QString::fromLatin1(s.share) + " </TD>"
                     << "<TD><font size=2><center>" + QString::fromLatin1(s.average) + "</TD>"
                     << "<TD><font size=2><center>" + QString::fromLatin1(s.method) + "</TD>"
                     << "</TR>";
        QString site = MakerWebAddress;
        site.remove(QRegularExpression(QStringLiteral("^[a-z]+://")));
        expected << "</TABLE>"
                 << "<font size = 1><BR>This page was compiled on " + date + " using Tessolin 2007 - Version 9.7.5 (<A HREF =" +
                        Q + "https://" + site + Q + ">" + site + "</A>)</font><BR><BR>"
                 << "</BODY>"
                 << "</HTML>";
        // The whole page is compared line for line, so any extra, missing or reordered line fails
        // the test.
        EXPECT_EQ(pageLines(pagePath()), expected);
    });
}

TEST_F(EvaHtmlPage, GradeAndModeFormats)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        showHtmlTab(w);
        // Choosing the grade option here also sets the shared display format and selects the
        // matching option of the other tab.
        pick(w.optHTMLEntFormat(1));
        EXPECT_EQ(frmEVA::DisplayFormat, 1);
        EXPECT_TRUE(w.optEVA_HCFormat(1)->Value());
        makePage(w, pagePath());
        QStringList lines = pageLines(pagePath());
        QStringList rows;
        rows << studentRow("ASPEN", "A-", {Dash, "A+", "B-"}) << studentRow("BIRCH", "D+", {"F", "B-", "D-"})
             << studentRow("CEDAR", "Voidl", {Dash, Dash, Dash}) << studentRow("HAZEL", "A-", {Dash, Dash, "A-"})
             << studentRow("MAPLE", "B", {"A-", "C-", "A+"}) << Spacer
             << studentRow("OTTER", "B-", {"B", "A-", "C-"}) << studentRow("WILLOW", "Zero!", {Dash, Dash, "Zero!"})
             << studentRow("ZEBRA", "B+", {"A+", "B-", "A"}) << QStringLiteral("</TABLE>");
        // Only the student rows are checked, from ASPEN's row through the end of the table. The
        // numbers behind the grades are the same as in the percent test.
        EXPECT_EQ(section(lines, QStringLiteral("<TR><TD><font size = 2>ASPEN</TD>"), QStringLiteral("</TABLE>")), rows);
        // In the mark-set table, Science's class average (70.3 in percent) is shown as its level.
        EXPECT_TRUE(lines.contains(QStringLiteral("<TD><font size=2><center>B-</TD>"))); // Science's class level
        EXPECT_TRUE(lines.contains(QStringLiteral("1. Calculated numbers are rounded.<br>")));

        // Mode: the combined heading, the mode note, and a mark-set table of codes and titles.
        pick(w.optHTMLEntFormat(2));
        makePage(w, pagePath());
        lines = pageLines(pagePath());
        rows.clear();
        rows << studentRow("ASPEN", "4", {Dash, "4", "3"}) << studentRow("BIRCH", "3", {"1", "3", "1"})
             << studentRow("CEDAR", "Voidl", {Dash, Dash, Dash}) << studentRow("HAZEL", "4", {Dash, Dash, "4"})
             << studentRow("MAPLE", "2", {"3", "2", "4"}) << Spacer << studentRow("OTTER", "4", {"4", "4", "2"})
             << studentRow("WILLOW", "Zero!", {Dash, Dash, "Zero!"}) << studentRow("ZEBRA", "3", {"4", "3", "4"})
             << QStringLiteral("</TABLE>");
        EXPECT_EQ(section(lines, QStringLiteral("<TR><TD><font size = 2>ASPEN</TD>"), QStringLiteral("</TABLE>")), rows);
        EXPECT_TRUE(lines.contains(QStringLiteral("<TD><font size = 2><FONT COLOR = ") + Q + QStringLiteral("#ff0000") +
                                   Q + QStringLiteral("><center><B> Combined <br> Mode </B></TD>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("1. 'Mode' combines all levels in selected Mark Sets and categories "
                                                  "within Sets.  Averaging is not used.<br>")));
        // In mode, a mark-set row holds only the code and the title, so the section from SCI to
        // its </TR> is three lines long.
        EXPECT_EQ(section(lines, QStringLiteral("<TR><TD><font size = 2><center>SCI</center></TD>"),
                          QStringLiteral("</TR>")),
                  QStringList({"<TR><TD><font size = 2><center>SCI</center></TD>",
                               "<TD><font size = 2><center>Science</center></TD>", "</TR>"}));
        // The calculation method column is left out of the page entirely in mode.
        EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Calculation<br> Method")));
    });
}

TEST_F(EvaHtmlPage, OptionsColoursMessageAndStudentsLeftOut)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        // A school name with &, < and > checks that the header escapes them; the check comes
        // further down.
        SchoolName = QStringLiteral("A&B <North>");
        showHtmlTab(w);

        // Colours: the dialog's colour number (red in the low byte) as the page's RRGGBB.
        for (const auto &[colour, text] : {std::pair{255, "FF0000"}, std::pair{16711680, "0000FF"}}) {
            // Cleared on each pass so that the check after the click proves the colour click set
            // it.
            HtmlSettingsChanged = 0;
            answerDialogs({vb::DialogAnswer::Colour(colour)});
            ui::Click(w.cmdHTMLBackColour);
            EXPECT_EQ(HtmlBackColor, colour);
            EXPECT_EQ(HtmlSettingsChanged, 1);
            makePage(w, pagePath());
            EXPECT_TRUE(pageLines(pagePath()).contains(QStringLiteral("<BODY TEXT=") + Q + QStringLiteral("#000000") + Q +
                                                       QStringLiteral(" BGCOLOR=") + Q + u'#' + QString::fromLatin1(text) +
                                                       Q + u'>'))
                << text;
        }
        // A cancelled colour dialog changes nothing.
        HtmlSettingsChanged = 0;
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdHTMLBackColour);
        // After the cancel, the colour stays the one picked on the last pass.
        EXPECT_EQ(HtmlBackColor, 16711680);
        EXPECT_EQ(HtmlSettingsChanged, 0);

        // This reads the page made on the last pass of the loop, with the blue background.
        QStringList lines = pageLines(pagePath());
        EXPECT_TRUE(lines.contains(QStringLiteral("<font color = ") + Q + QStringLiteral("#0000ff") + Q +
                                   QStringLiteral("><B>A&amp;B &lt;North&gt;</B></font><BR>")));
        // With no message stored, the page has no NOTES block at all.
        EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("NOTES")));

        // A message: the NOTES block, each typed line its own "<br>" line, escaped.
        w.txtHTMLMsg->SetText(QStringLiteral("  Marks are final.\nSee <Mr. B> & me  "));
        // On leaving the box, the blanks at both ends are trimmed and each line break is stored as
        // \r\n.
        w.txtHTMLMsg_LostFocus();
        EXPECT_EQ(HtmlMessage, QStringLiteral("Marks are final.\r\nSee <Mr. B> & me"));
        makePage(w, pagePath());
        lines = pageLines(pagePath());
        // Each stored line becomes its own escaped line ending in <br>, between the NOTES heading
        // and the closing font line.
        EXPECT_EQ(section(lines, QStringLiteral("<P><B><font color =") + Q + QStringLiteral("#0000FF") + Q +
                                     QStringLiteral("><font size = 4>NOTES</font></B>"),
                          QStringLiteral("</font><BR><BR>")),
                  QStringList({"<P><B><font color =" + Q + "#0000FF" + Q + "><font size = 4>NOTES</font></B>", "<BR>",
                               "<font size = 2><font color =" + Q + "#000000" + Q + ">", "Marks are final.<br>",
                               "See &lt;Mr. B&gt; &amp; me<br>", "</font><BR><BR>"}));
        // A quotation mark is refused and the stored message stays.
        w.txtHTMLMsg->SetText(QStringLiteral("Say \"hi\""));
        // The refusal shows a box, so an OK answer is queued before focus leaves the box.
        answerBoxes({vb::vbOK});
        w.txtHTMLMsg_LostFocus();
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("INPUT ERROR"));
        EXPECT_EQ(HtmlMessage, QStringLiteral("Marks are final.\r\nSee <Mr. B> & me"));
        // The box keeps the focus until its text is mended; the teacher empties it.
        w.txtHTMLMsg->SetText(QString());
        ui::Click(w.cmdHTMLMsgClear);
        EXPECT_EQ(HtmlMessage, QString());

        // Every student unchecked: the two heading rows and a spacer for every five positions.
        for (int i = 0; i < w.lstHTMLClass->ListCount(); ++i)
            w.lstHTMLClass->SetSelected(i, false);
        EXPECT_EQ(ui::Caption(w.lblHTMLClass1), QStringLiteral("8 names will not be included in the report."));
        EXPECT_TRUE(vb::FontBoldOf(w.lblHTMLClass1));
        makePage(w, pagePath());
        lines = pageLines(pagePath());
        // With no rows written, the spacer still appears, because it follows the count of
        // positions and not of students written.
        EXPECT_EQ(section(lines, QStringLiteral("</TR>"), QStringLiteral("</TABLE>")),
                  QStringList({"</TR>", Spacer, "</TABLE>"}));
        // Checking one name again updates the count straight away.
        w.lstHTMLClass->SetSelected(0, true);
        EXPECT_EQ(ui::Caption(w.lblHTMLClass1), QStringLiteral("7 names will not be included in the report."));
    });
}

TEST_F(EvaHtmlPage, AttendanceColumnsOnlyWithOneAttendanceFile)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        showHtmlTab(w);
        // The class keeps no attendance: the box is off and cannot be ticked.
        EXPECT_FALSE(w.chkHTML_Attend->isEnabled());
        EXPECT_EQ(w.chkHTML_Attend->Value(), vb::vbUnchecked);

        const QString heading = QStringLiteral("<TR><TD COLSPAN = ");
        // With one attendance file, the first heading spans 4 columns and a YTD column appears.
        // With several files it spans 2 and there is no YTD column, even though the box is ticked.
        for (const auto &[oneFile, span] : {std::pair{1, 4}, std::pair{0, 2}}) {
            AttendanceLoaded = 1;
            OneAttendanceFile = int16_t(oneFile);
            AttendanceDisplay = 0;
            w.chkHTML_Attend->setEnabled(true);
            w.chkHTML_Attend->SetValue(vb::vbChecked);
            makePage(w, pagePath());
            const QStringList lines = pageLines(pagePath());
            const QString colspan = heading + QString::number(span) + QStringLiteral(" ALIGN");
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(colspan); }))
                << oneFile;
            // The YTD heading takes its name from the first absence description.
            const QString ytd = QStringLiteral("<center><B>YTD<BR>") + AbsentDescriptions[0] + QStringLiteral("</B></TD>");
            EXPECT_EQ(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.endsWith(ytd); }),
                      oneFile == 1);
            // ASPEN's row shows two 0 count cells between the combined cell and the first set
            // cell.
            if (oneFile == 1) {
                // No day counted yet: the counts show 0.
                EXPECT_EQ(section(lines, QStringLiteral("<TR><TD><font size = 2>ASPEN</TD>"),
                                  QStringLiteral("<TD><font size = 2><center><font")),
                          QStringList({"<TR><TD><font size = 2>ASPEN</TD>", "<TD><center><B>82.0</B></TD>",
                                       "<TD><center><font size = 2>0</TD>", "<TD><center><font size = 2>0</TD>",
                                       setCell(1, Dash)}));
            }
        }
    });
}

TEST_F(EvaHtmlPage, CancelledDialogAndWriteFailure)
{
    frmMain &main = openClass();
    withWindow(main, [&](frmEVA &w) {
        showHtmlTab(w);
        // Cancel: nothing written, nothing stored.
        HtmlSettingsChanged = 1;
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdMakeHTML);
        EXPECT_EQ(HtmlSettingsChanged, 1);
        EXPECT_FALSE(QFileInfo::exists(pagePath()));
        EXPECT_TRUE(w.cmdMakeHTML->isEnabled());
        EXPECT_TRUE(w.cmdEVAExit->isEnabled());

        // A page that cannot be written (a folder without write rights; as root, who writes
        // anyway, a name that is a link): the old page stays, the teacher is told which file and
        // is not asked to view it; the options are stored all the same.
        const QString folder = dataPath(QStringLiteral("Locked"));
        QDir().mkpath(folder);
        QString old = folder + QStringLiteral("/EVA_ALL.htm");
        writeBytes(old, "old page");
        // The helper makes the chosen name unwritable; its method depends on whether the test runs
        // as root, as the comment above says.
        const QString chosen = UnwritablePageName(old);
        answerDialogs({vb::DialogAnswer::File(chosen)});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdMakeHTML);
        // Unlocked right after the click and before any assertion, so that a failing ASSERT below
        // cannot leave the folder locked.
        UnlockPageFolder(old);
        EXPECT_EQ(readBytes(old), QByteArray("old page"));
        // This is an ASSERT because the next line reads first(), which needs the one box to exist.
        ASSERT_EQ(shownBoxTexts().size(), 1);
        EXPECT_TRUE(shownBoxTexts().first().startsWith(QStringLiteral("Unexpected Error while trying to save: ") + chosen));
        // The options are stored (the flag cleared) even though the page failed. The cancel above
        // left the flag at 1.
        EXPECT_EQ(HtmlSettingsChanged, 0);
        EXPECT_TRUE(w.cmdMakeHTML->isEnabled());
    });
}

TEST(ReportTextLines, CutsAtLineBreaksAndBlanksAndEscapes)
{
    // 100 characters ending in b, so the tests can see exactly where a line was cut.
    const QString hundred = QString(99, u'a') + u'b';
    // Each \r\n ends a line, and every line ends with <br>. A blank line between two others
    // becomes a bare <br>, a trailing \r\n adds no line, and empty text gives no lines. A line
    // longer than 100 characters is cut.
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("one\r\ntwo"), {"one<br>", "two<br>"}},
        {QStringLiteral("one\r\n\r\ntwo\r\n"), {"one<br>", "<br>", "two<br>"}},
        {hundred, {hundred + "<br>"}},
        // 101 characters: cut at the last blank, which is not written.
        {QString(60, u'x') + u' ' + QString(40, u'y'), {QString(60, u'x') + "<br>", QString(40, u'y') + "<br>"}},
        // No blank: cut after 100 characters.
        {hundred + QStringLiteral("cd"), {hundred + "<br>", "cd<br>"}},
        {QStringLiteral("a < b & \"c\""), {"a &lt; b &amp; &quot;c&quot;<br>"}},
        // A character beyond U+FFFF at the cut goes whole to the next line.
        {QString(99, u'a') + QStringLiteral("😀x"), {QString(99, u'a') + "<br>", "&#128512;x<br>"}},
        // Control characters of a settings file do not reach the page.
        {QStringLiteral("a\x01" "b\x1b" "[31mc\td"), {"ab[31mc\td<br>"}},
    };
    // The input text is printed with each failure, so a failing case can be told apart from the
    // others.
    for (const auto &c : cases)
        EXPECT_EQ(ReportTextLines(c.text), c.lines) << c.text.toStdString();
}
