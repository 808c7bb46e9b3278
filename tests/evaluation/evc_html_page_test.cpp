// The class web page of the class evaluation window on the fixture class QZEV06, mark set
// "Science" (selected entries 1, 2, 3, 4, 6 and 7; values worked by hand in QZEV06.md): the page
// line by line, its formats, entry ranges, weights, attendance and student rows, the escaping of
// every text from data and the page's well-formedness, the panel's handlers, and what happens
// when the dialog is cancelled, the page cannot be written or the teacher wants to see it.
#include "evc_fixture.h"
#include "html_page_lines.h"

#include "core/calc/calc_results.h"
#include "core/html_settings.h"
#include "core/level_tables.h"
#include "core/page_footer.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/shell.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

using namespace QZ07_98;

namespace {

// A double quote, joined into attribute values such as "#0000ff" exactly as the page writer quotes
// them.
const QString Q = QStringLiteral("\"");
// The mark text for an entry that does not count, as footnote 1 of the page describes it; the
// student rows hold it in place of a mark.
const QString Dash = QStringLiteral(" --- ");
// The empty row that closes the student table; with students left out it still follows the last
// row that is printed.
const QString Spacer = QStringLiteral("<TR><TD></TD></TR>");
// The opening tag of both tables: the student results table and the entries table.
const QString Table = QStringLiteral("<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>");

// The lines of a student's row: its code name line and the cells that follow it.
QStringList rowOf(const QStringList &lines, const QString &code)
{
    // Matches the whole code name line exactly, so it finds nothing when the student is unticked
    // and the caller gets an empty list.
    const int at = int(lines.indexOf("<TR><TD><font size = 2>" + code + "</TD>"));
    if (at < 0)
        return {};
    // The row runs on over every following line that starts with "<TD>"; the first line that does
    // not, usually "" or the next "<TR>", ends it.
    int end = at + 1;
    while (end < lines.size() && lines[end].startsWith(QStringLiteral("<TD>")))
        ++end;
    // The name line plus its cells: under "None" this is the name and five result cells, six
    // lines, with no mark cells.
    return lines.mid(at, end - at);
}

int indexContaining(const QStringList &lines, const QString &text)
{
    // The first line holding the text anywhere, or -1; callers use it where the line has a prefix
    // they do not want to spell out.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

// A click on an option's or box's indicator, as the teacher picks it.
void pick(QAbstractButton *button) { ui::ClickAt(button, QPoint(6, button->height() / 2)); }

// Compares two pages line by line and names the first line that differs.
void expectSameLines(const QStringList &actual, const QStringList &expected)
{
    // Walks only the lines both pages have, then checks the counts, so a page that is merely cut
    // short still fails.
    const qsizetype n = std::min(actual.size(), expected.size());
    for (qsizetype i = 0; i < n; ++i)
        if (actual[i] != expected[i]) {
            // Lines are numbered from one in the message.
            ADD_FAILURE() << "line " << i + 1 << ": " << actual[i].toStdString() << "\n expected: " << expected[i].toStdString();
            // Stops at the first difference: after one inserted or missing line every later line
            // would differ too.
            return;
        }
    EXPECT_EQ(actual.size(), expected.size());
}

bool hasLineStarting(const QStringList &lines, const QString &start)
{
    // Looks for a line with this prefix, for checks that must not depend on the rest of the line.
    return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(start); });
}

QString redHeading(const QString &text)
{
    // A heading cell of the student table in red; the font tags are left unclosed, as the page
    // writer emits them.
    return "<TD><font size = 2><FONT COLOR = " + Q + "#ff0000" + Q + "><center><B>" + text + "</B></TD>";
}

QString numberCell(int column, const QString &n)
{
    // Every fifth column from the first (1, 6, 11, ...) is blue and bold; with forty entries and
    // "Last 15", column 6 holds 31 (26 + 5) and is blue.
    return column % 5 == 1 ? "<TD><font size = 2><center><font color =" + Q + "#0000ff" + Q + "><B>" + n +
                                 "</B></font></TD>"
                           : "<TD><font size = 2><center>" + n + "</TD>";
}

// One student's row: code name, overall, two attendance, two missing cells and the marks.
QStringList studentRow(const QString &code, const QStringList &cells, const QStringList &marks)
{
    // The first result cell, bold and centred, is the overall result; the cells after it are the
    // attendance and missing counts, in the order the heading row gives them.
    QStringList out{"<TR><TD><font size = 2>" + code + "</TD>", "<TD><center><B>" + cells[0] + "</B></TD>"};
    // Any number of result cells is allowed, since the views leave out attendance, missing or
    // overall columns.
    for (int i = 1; i < cells.size(); ++i)
        out << "<TD><center><font size = 2>" + cells[i] + "</TD>";
    // Mark cells follow the same every-fifth-column rule as the number row, but spell the colour
    // "#0000FF" and leave the font tag unclosed.
    for (int k = 1; k <= marks.size(); ++k)
        out << (k % 5 == 1 ? "<TD><font size = 2><center><font color =" + Q + "#0000FF" + Q + "><B>" + marks[k - 1] +
                                 "</B></TD>"
                           : "<TD><font size = 2><center>" + marks[k - 1] + "</TD>");
    // For the percent view this gives 12 lines: name, five result cells and six marks.
    return out;
}

QStringList entryRow(int e, const QString &date, const QString &title, const QString &category,
                     const QString &average, const QString &weight)
{
    // Seven lines in all: number, date, title, category, class average, weight and "</TR>"; the
    // tests read the weight cell at index 5 of such a row.
    return {"<TR><TD><font size = 2><center>" + QString::number(e) + "</center></TD>",
            "<TD><font size = 2>" + date + "</TD>",
            "<TD><font size = 2>" + title + "</TD>",
            "<TD><font size=2><center>" + category + "</TD>",
            "<TD><font size=2><center>" + average + "</TD>",
            "<TD><font size = 2><center>" + weight + "</TD>",
            "</TR>"};
}

// The tags the page writer emits; anything else in a page is a fault.
const QSet<QString> KnownTags = {"html", "head", "meta", "title", "body", "font", "b", "br",
                                 "table", "tr", "td", "pre", "center", "a"};

// Checks the page's markup: known tags only, every "&" a character reference, and every student
// row as many cells as the heading row has plus one per listed entry.
void checkWellFormed(const QStringList &lines, const QString &where)
{
    // Joined with line breaks so one search covers tags that the writer splits across lines.
    const QString text = lines.join(u'\n');
    // A tag is "<", an optional "/", a name of letters, then anything up to ">" that holds no
    // other "<" or ">".
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z]+)([^<>]*)>"));
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Names are compared in lower case, since the writer mixes "<TD>" and "<td>"-style
        // spellings; the failing tag is shown whole.
        EXPECT_TRUE(KnownTags.contains(m.captured(2).toLower())) << where.toStdString() << ": " << m.captured().toStdString();
    }
    // No "<" or ">" outside the tags.
    QString outside = text;
    // With every tag removed only text is left, so any "<" or ">" still present is data that went
    // out unescaped, such as a name "<North>".
    outside.remove(tag);
    EXPECT_FALSE(outside.contains(u'<') || outside.contains(u'>')) << where.toStdString();
    // An "&" passes only when it begins "&#" digits ";" or a lower-case name and ";" such as
    // "&amp;" or "&lt;".
    static const QRegularExpression amp(QStringLiteral("&(?!(#[0-9]+|[a-z]+);)"));
    EXPECT_FALSE(amp.match(text).hasMatch()) << where.toStdString() << ": a bare &";

    // The heading row: the code name cell and the cells up to "</TR>".
    const int head = int(std::find_if(lines.begin(), lines.end(),
                                      [](const QString &l) { return l.contains(QStringLiteral("Code Name")); }) -
                         lines.begin());
    // On failure this returns from the check at once, since the counting below needs the heading
    // line.
    ASSERT_LT(head, lines.size()) << where.toStdString();
    // Counts the code name line plus each heading cell up to "</TR>": in the percent view that is
    // 1 + 5 = 6.
    int headingCells = 1;
    while (lines[head + headingCells] != QStringLiteral("</TR>"))
        ++headingCells;
    // Entries stays 0 when the page has no number row, as under "None".
    int entries = 0;
    const int numbers = indexContaining(lines, QStringLiteral("<B>Entry Number: </B>"));
    // The number row is followed by one "<TD>" line for each listed entry, ended by an empty line.
    if (numbers >= 0)
        while (lines[numbers + 1 + entries].startsWith(QStringLiteral("<TD>")))
            ++entries;
    // Only the student table is scanned: the loop stops at the first "</TABLE>", so the entries
    // table is not counted.
    int rows = 0;
    for (int i = head + headingCells; i < lines.size() && lines[i] != QStringLiteral("</TABLE>"); ++i) {
        // Student rows start with this prefix; the spacer row "<TR><TD></TD></TR>" does not, so it
        // is skipped.
        if (!lines[i].startsWith(QStringLiteral("<TR><TD><font size = 2>")))
            continue;
        ++rows;
        int cells = 1;
        while (lines[i + cells].startsWith(QStringLiteral("<TD>")))
            ++cells;
        // Each row must carry the heading's cells plus one mark per entry: 6 + 6 = 12 lines in the
        // percent view.
        EXPECT_EQ(cells, headingCells + entries) << where.toStdString() << ": " << lines[i].toStdString();
    }
    // A page without student rows would pass the cell check with nothing checked.
    EXPECT_GT(rows, 0) << where.toStdString();
}

// Opens the fixture class without choosing the term and category, leaving them as opening the
// class sets them.
class EvcHtmlPage : public EvcWindowFixture {
protected:
    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        openFixtureClass();
    }
    // The page goes straight into the data folder; the name is the one the save dialog suggests.
    QString pagePath() const { return dataPath(QStringLiteral("EV_SCI.htm")); }
    // The HTML settings of mark set "Science", kept in the class folder.
    QString settingsFile() const { return classFile(QStringLiteral("HTML_EV_SCI.CFG")); }

    // Shows the HTML view with the given "List:" choice.
    static void showHtml(frmEVC &w, int howMany = 0)
    {
        // Button 7 brings up the HTML panel; "List:" is 0 All, 1 Last 10, 2 Last 15, 3 None, as
        // the tests below use them.
        ui::Click(w.cmdEVC(7));
        pick(w.optHTML_HowMany(howMany));
    }
    // Creates the page and answers No to viewing it; returns its lines.
    QStringList makePage(frmEVC &w)
    {
        // Both answers are queued before the click, since the save dialog and the question box
        // both come up inside it.
        answerDialogs({vb::DialogAnswer::File(pagePath())});
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdMakeHTML);
        // Read back from the file, so what is checked is what was written.
        return pageLines(pagePath());
    }
    static QString today()
    {
        // Fills FormattedDate in the teacher's date format, the same date the page prints in its
        // heading and footer.
        FormatToday(DateFormat);
        return FormattedDate;
    }
};

} // namespace

// Three saves: the first into the data folder, the second into "Pages", the third checked to open
// where the second saved.
TEST_F(EvcHtmlPage, TheSaveDialogOpensAtTheClassFolderThenTheLastFolder)
{
    classReport([this](frmEVC &w) {
        showHtml(w, 0);
        makePage(w);
        // The first dialog opens at the class folder even though no page has been saved yet.
        EXPECT_EQ(vb::DialogScript::Shown().last().initDir, classFolder());
        const QString elsewhere = dataPath(QStringLiteral("Pages"));
        QDir().mkpath(elsewhere);
        answerDialogs({vb::DialogAnswer::File(elsewhere + QStringLiteral("/EV_SCI.htm"))});
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdMakeHTML);
        makePage(w);
        // The last folder used wins over the class folder.
        EXPECT_EQ(vb::DialogScript::Shown().last().initDir, elsewhere);
    });
}

TEST_F(EvcHtmlPage, PercentPageOfAllEntriesLineByLine)
{
    classReport([this](frmEVC &w) {
        // Choosing "All" records the choice and marks the HTML settings as changed.
        showHtml(w, 0);
        EXPECT_EQ(HtmlEntriesShown, 0);
        EXPECT_EQ(HtmlSettingsChanged, 1);
        const QStringList lines = makePage(w);
        const vb::ShownDialog &d = vb::DialogScript::Shown().last();
        EXPECT_EQ(d.kind, vb::DialogKind::Save);
        EXPECT_EQ(d.title, "Tessolin Class Report - HTML");
        EXPECT_EQ(d.fileName, "EV_SCI.htm");
        EXPECT_EQ(d.filter, "HTML File (*.htm)|*.htm");
        EXPECT_EQ(d.defaultExt, "htm");
        EXPECT_EQ(d.flags, 2050);
        // The box names the saved path and asks whether to view it; answering No must not start
        // the shell.
        EXPECT_EQ(shownBoxTexts(), QStringList({pagePath() + " has been saved.\n\nDo you want to view the page?"}));
        EXPECT_EQ(shownBoxTitles(), QStringList({"Save HTML REPORT"}));
        EXPECT_EQ(MsgAnswer, vb::vbNo);
        EXPECT_TRUE(vb::ShellRecorder::Calls().isEmpty());
        // The settings went to their file at once.
        EXPECT_EQ(HtmlSettingsChanged, 0);
        EXPECT_TRUE(QFileInfo::exists(settingsFile()));
        // The page path is remembered for the next save dialog.
        EXPECT_EQ(HtmlClassPagePath, pagePath());

        const QString date = today();
        const QString blue = Q + "#0000ff" + Q;
        const QString red = "<FONT COLOR = " + Q + "#ff0000" + Q + ">";
        // The span of 6 covers the code name and the five result columns, so the entry numbers
        // start over the first mark column.
        QStringList expected = {
            "<HTML>",
            "<HEAD>",
            "<meta charset=\"windows-1252\">",
            "",
            "<TITLE>9B Science and History - Science - Ms. T. Varga</TITLE>",
            "",
            "</HEAD>",
            "",
            "",
            "<BODY TEXT=" + Q + "#000000" + Q + " BGCOLOR=" + Q + "#FFFFFF" + Q + ">",
            "",
            "",
            "<font face = " + Q + "arial, verdana" + Q + " size = 5>",
            "",
            "<font color = " + blue + "><B>Riverbend School<br>",
            "9B Science and History - Science<BR>",
            "<font size = 4>Ms. T. Varga - " + date + "</B></font><BR>",
            "<BR>",
            "",
            "",
            "<font color =" + blue + "><font size = 4><B>STUDENT RESULTS</B></font>",
            "<font face = " + Q + "arial, verdana" + Q + " size = 2>",
            "",
            Table,
            "",
            "<TR><TD COLSPAN = 6 ALIGN = RIGHT><font size = 2><font color =" + Q + "#0000FF" + Q +
                "><B>Entry Number: </B>",
        };
        // Entry 5 is not selected, so the numbers skip it; columns 1 and 6 ("1" and "7") are the
        // blue ones.
        const QStringList numbers = {"1", "2", "3", "4", "6", "7"};
        for (int k = 1; k <= 6; ++k)
            expected << numberCell(k, numbers[k - 1]);
        // "of 6" counts the selected entries; each missing count is a number of entries out of
        // these six.
        expected << "" << ""
                 << "<TR><TD>" + red + "<B><pre><font size = 2 face = " + Q + "arial" + Q + ">" + red +
                        "<br>           Code Name           </pre></B></font></TD>"
                 << redHeading("Overall<br>Percent") << redHeading("YTD<BR>Absent") << redHeading("YTD<BR>Late")
                 << redHeading("Voidel<BR>of 6") << redHeading("Zero!<BR>of 6") << "</TR>" << "";
        // Counts follow the marks: BIRCH has two "Zero!" and one dash (Zero! 2, Voidel 1); OTTER
        // has two dashes (Voidel 2); the half-day code "H" gives "½".
        expected << studentRow("BIRCH", {"32.0", "0", "1", "1", "2"}, {"Zero!", "50.0", "50.0", "50.0", Dash, "Zero!"})
                 << studentRow("CEDAR", {"Voidel", "2", "0", "6", "0"}, {Dash, Dash, Dash, Dash, Dash, Dash})
                 << studentRow("MAPLE", {"81.6", "0", "0", "0", "0"}, {"70.0", "80.0", "90.0", "70.0", "50.0", "75.0"})
                 << studentRow("OTTER", {"74.4", "½", "0", "2", "0"}, {"80.0", "60.0", Dash, "85.0", Dash, "90.0"})
                 << studentRow("ZEBRA", {"93.2", "1½", "1", "0", "0"}, {"90.0", "90.0", "80.0", "75.0", "100.0", "80.0"})
                 << Spacer << "" << "</TABLE>" << "";
        // The four footnotes appear only when entries are listed.
        expected << "<font size = 1 color = " + Q + "#0000FF" + Q +
                        ">1. 'Zero!s' are incomplete items which count in the overall grade. Entries shown as ' --- ' do "
                        "not count. <br>"
                 << "2. Calculation Method: Average - Category Weight<br>"
                 << "3. Calculated numbers are rounded.<br>"
                 << "4. 'YTD' means 'Year To Date'.<br>"
                 << "<br><br>";
        // The shared start of the blue heading cells of the entries table.
        const QString blueHead = "<TD><font size = 2><font COLOR = " + Q + "#0000FF" + Q + "><B><CENTER>";
        // "1 to 6" are positions in the list of selected entries, not entry numbers, which run to
        // 7.
        expected << "" << "<font size = 4>" << "<font color =" + blue + "><B>ENTRIES: 1 to 6</B></font>" << ""
                 << "<font face = " + Q + "arial, verdana" + Q + " size = 2>" << "" << Table << ""
                 << "<TR><TD><font size = 2><font color=" + Q + "#0000FF" + Q +
                        "><B><CENTER>Entry<br>Number</CENTER></B></TD>"
                 << blueHead + "<br><PRE><font face = " + Q + "arial, verdana" + Q + " size = 2>    Date    </B></TD></PRE>"
                 << "<TD><font COLOR = " + Q + "#ff0000" + Q + "><B><CENTER><br>Title</CENTER></B></TD>"
                 << blueHead + "<br>Category</CENTER></B></TD>" << blueHead + "Class<br>Average</CENTER></B></TD>"
                 << blueHead + "Weight<br>Factor</CENTER></B></TD>" << "</font>" << "" << "" << "";
        // Category weighting: the entry's share of its category times the category's share of
        // the regular categories (Tests 60, Assign 40: 100), as the student reports give it; the
        // BONUS entry's share of its 10 beside them.
        expected << entryRow(1, "Sep. 8", "Unit 1 Test", "Tests", "60.0", "24")
                 << entryRow(2, "Sep. 12", "Lab 1", "Assign", "70.0", "20")
                 << entryRow(3, "Sep. 19", "Lab 2", "Assign", "73.3", "20")
                 << entryRow(4, "Sep. 27", "Unit 2 Test", "Tests", "70.0", "24")
                 << entryRow(6, "Oct. 5", "Science Fair", "BONUS", "75.0", "10")
                 << entryRow(7, "Oct. 11", "Quiz", "Tests", "61.3", "12");
        QString site = MakerWebAddress;
        site.remove(QRegularExpression(QStringLiteral("^[a-z]+://")));
        expected << "</TABLE>"
                 << "<font size = 1 color = " + Q + "#0000FF" + Q +
                        ">Note: Missing Entry Numbers are either not in the range 1 to 6 or they have been deleted. "
                        "Calculated numbers are rounded off.</font>"
                 << "</font></font>"
                 << "<br><font size = 1>This page was compiled on " + date +
                        " using Tessolin 2007 - Version 9.7.5 (<A HREF =" + Q + "https://" + site + Q + ">" + site +
                        "</A>)</font>"
                 << "</BODY>" << "</HTML>";
        // Compares the whole page before the markup check, so a wrong line is named exactly.
        expectSameLines(lines, expected);
        checkWellFormed(lines, QStringLiteral("percent"));
    });
}

TEST_F(EvcHtmlPage, ActualMarkLevelAndModeFormats)
{
    classReport([this](frmEVC &w) {
        showHtml(w, 0);
        // Actual Mark: the out-of row, raw marks whole with two blanks or with one decimal.
        pick(w.optHTMLEntFormat(1));
        EXPECT_EQ(MarkShowMode, 1);
        EXPECT_EQ(UserConfigChanged, 1);
        // Gives ZEBRA (student 1) a fractional mark on entry 2, so both forms of a raw mark appear
        // in one row.
        RawMarks[2 * StudentStride + 1] = 17.5f;
        QStringList lines = makePage(w);
        // The out-of row has the same shape as the number row, with the entries' totals in place
        // of their numbers.
        QStringList outOf = {"<TR><TD COLSPAN = 6 ALIGN = RIGHT><font size = 2><font color =" + Q + "#0000FF" + Q +
                             "><B>Out Of:</B>"};
        const QStringList outOfs = {"50", "20", "10", "40", "10", "20"};
        for (int k = 1; k <= 6; ++k)
            outOf << (k % 5 == 1 ? "<TD><font size = 2><center><font color =" + Q + "#0000ff" + Q + "><B>" +
                                       outOfs[k - 1] + "</B></TD>"
                                 : "<TD><font size = 2><center>" + outOfs[k - 1] + "</TD>");
        outOf << "";
        // Compares from the out-of heading through the empty line that ends the row.
        EXPECT_EQ(lines.mid(int(lines.indexOf(outOf.first())), outOf.size()), outOf);
        EXPECT_EQ(rowOf(lines, "ZEBRA"),
                  studentRow("ZEBRA", {"93.2", "1½", "1", "0", "0"}, {"45  ", "17.5", "8  ", "30  ", "10  ", "16  "}));
        checkWellFormed(lines, QStringLiteral("actual"));

        // The level scheme ("ABC"): overall, marks and class averages as levels.
        pick(w.optHTMLEntFormat(2));
        // The overall box takes its caption from the level scheme's name.
        EXPECT_EQ(w.chkHTML_Mark->Caption(), "Overall ABC");
        lines = makePage(w);
        // Levels have no out-of row.
        EXPECT_FALSE(hasLineStarting(lines, outOf.first()));
        EXPECT_TRUE(lines.contains(redHeading("Overall<br>ABC")));
        EXPECT_EQ(rowOf(lines, "ZEBRA"),
                  studentRow("ZEBRA", {"A+", "1½", "1", "0", "0"}, {"A+", "A+", "A-", "B", "A+", "A-"}));
        // The class averages turn into levels as well.
        EXPECT_TRUE(lines.contains("<TD><font size=2><center>C-</TD>")); // entry 1: 60.0
        // The calculation method line still names the teacher's method under levels.
        EXPECT_TRUE(lines.contains("2. Calculation Method: Average - Category Weight<br>"));

        // Mode levels, as codes and with "Mode as %" as the level's mid-point.
        pick(w.optHTMLEntFormat(3));
        lines = makePage(w);
        EXPECT_TRUE(lines.contains(redHeading("Overall<br>Mode")));
        // Mode levels change the footnote to the weighted mode.
        EXPECT_TRUE(lines.contains("2. Calculation Method: Weighted Mode<br>"));
        EXPECT_EQ(rowOf(lines, "ZEBRA"),
                  studentRow("ZEBRA", {"4", "1½", "1", "0", "0"}, {"4", "4", "4", "3", "4", "4"}));
        // "Zero!" and the dash keep their texts in every format.
        EXPECT_EQ(rowOf(lines, "BIRCH"),
                  studentRow("BIRCH", {"1", "0", "1", "1", "2"}, {"Zero!", "1", "1", "1", Dash, "Zero!"}));
        // Set directly rather than clicked; each level's mid-point shows in place of its code,
        // e.g. level 4 as 90.0 and level 3 as 75.0.
        w.chkModePercent->SetValue(1);
        lines = makePage(w);
        EXPECT_TRUE(lines.contains(redHeading("Overall<br>Mode (%)")));
        EXPECT_EQ(rowOf(lines, "ZEBRA"),
                  studentRow("ZEBRA", {"90.0", "1½", "1", "0", "0"}, {"90.0", "90.0", "90.0", "75.0", "90.0", "90.0"}));
        checkWellFormed(lines, QStringLiteral("mode"));

        // Clicking the chosen format again changes nothing.
        UserConfigChanged = 0;
        pick(w.optHTMLEntFormat(3));
        EXPECT_EQ(UserConfigChanged, 0);
    });
}

TEST_F(EvcHtmlPage, EntryRangesAndTheCategoryFilter)
{
    classReport([this](frmEVC &w) {
        // "None": no entry cells, footnotes or entries table; still both tables' ends and the footer.
        showHtml(w, 3);
        EXPECT_EQ(HtmlEntriesShown, 3);
        QStringList lines = makePage(w);
        EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Entry Number")));
        EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("ENTRIES")));
        EXPECT_FALSE(hasLineStarting(lines, QStringLiteral("2. Calculation Method")));
        EXPECT_FALSE(hasLineStarting(lines, "<font size = 1 color = " + Q + "#0000FF" + Q + ">Note"));
        // One "</TABLE>" closes the student table; the second one comes just before the footer.
        EXPECT_EQ(lines.count(QStringLiteral("</TABLE>")), 2);
        EXPECT_EQ(section(lines, QStringLiteral("<br><br>"), QStringLiteral("</HTML>")).mid(0, 3),
                  QStringList({"<br><br>", "</TABLE>", "</font></font>"}));
        // Six lines: the name and its five result cells, with no marks.
        EXPECT_EQ(rowOf(lines, "ZEBRA").size(), 6);
        checkWellFormed(lines, QStringLiteral("none"));

        // "Last 10" with six selected entries lists all six.
        pick(w.optHTML_HowMany(1));
        lines = makePage(w);
        EXPECT_TRUE(lines.contains(QStringLiteral("<font color =") + Q + "#0000ff" + Q +
                                   "><B>ENTRIES: 1 to 6</B></font>"));
        EXPECT_TRUE(lines.contains(numberCell(1, "1")));

        // "Last 15" of forty selected entries: positions 26 to 40.
        SelectedEntryCount = 40;
        for (int k = 1; k <= 40; ++k)
            EntryValid[k] = int16_t(k);
        pick(w.optHTML_HowMany(2));
        lines = makePage(w);
        EXPECT_TRUE(lines.contains(QStringLiteral("<font color =") + Q + "#0000ff" + Q +
                                   "><B>ENTRIES: 26 to 40</B></font>"));
        EXPECT_TRUE(lines.contains(numberCell(1, "26")));
        EXPECT_TRUE(lines.contains(numberCell(6, "31")));
        // No 26th cell exists: 25 is outside the range.
        EXPECT_FALSE(lines.contains(numberCell(2, "25")));
        // The missing counts are out of all forty selected entries, not the fifteen shown.
        EXPECT_TRUE(lines.contains(redHeading("Voidel<BR>of 40")));
        checkWellFormed(lines, QStringLiteral("last 15"));
    });
    // The category filter: the real entry numbers, the positions in the heading.
    classReport([this](frmEVC &w) {
        ui::Pick(w.cboEVCCat, QStringLiteral("Tests"));
        showHtml(w, 0);
        const QStringList lines = makePage(w);
        const int at = indexContaining(lines, QStringLiteral("Entry Number: "));
        ASSERT_GE(at, 0);
        // Tests are entries 1, 4 and 7; the numbers shown are real, and the empty fourth line ends
        // the row.
        EXPECT_EQ(lines.mid(at + 1, 4), QStringList({numberCell(1, "1"), numberCell(2, "4"), numberCell(3, "7"), ""}));
        EXPECT_TRUE(lines.contains(QStringLiteral("<font color =") + Q + "#0000ff" + Q +
                                   "><B>ENTRIES: 1 to 3</B></font>"));
        EXPECT_TRUE(hasLineStarting(lines, "<font size = 1 color = " + Q + "#0000FF" + Q +
                                               ">Note: Missing Entry Numbers are either not in the range 1 to 3 "));
        // In the entries table the Quiz still carries its number 7, though it is the third
        // position.
        EXPECT_TRUE(lines.contains(QStringLiteral("<TR><TD><font size = 2><center>7</center></TD>")));
    });
}

TEST_F(EvcHtmlPage, WeightTextsByMethodAndWeighting)
{
    classReport([this](frmEVC &w) {
        showHtml(w, 0);
        // A weight far below a tenth of a percent, and an entry whose category is not listed.
        EntryWeights[7] = 0.001f;
        // Category 0 is not a listed category, so entry 3's weight is "n/a".
        EntryCategoryIndex[3] = 0;
        const QStringList lines = makePage(w);
        const QString weightCell = QStringLiteral("<TD><font size = 2><center>");
        EXPECT_EQ(section(lines, QStringLiteral("<TR><TD><font size = 2><center>7</center></TD>"), QStringLiteral("</TR>"))
                      .at(5),
                  weightCell + "&lt;0.1</TD>");
        EXPECT_EQ(section(lines, QStringLiteral("<TR><TD><font size = 2><center>3</center></TD>"), QStringLiteral("</TR>"))
                      .at(5),
                  weightCell + "n/a</TD>");
        // Puts entry 7's weight back before the next opening of the window.
        EntryWeights[7] = 1;
    });

    // Entry weighting under Blended Median: the weights as they stand.
    WeightingMethod = 0;
    CalcMethod = 4;
    classReport([this](frmEVC &w) {
        showHtml(w, 0);
        const QStringList lines = makePage(w);
        EXPECT_TRUE(lines.contains("<TD><font size = 2><font COLOR = " + Q + "#0000FF" + Q +
                                   "><B><CENTER><br>Weight</CENTER></B></TD>"));
        EXPECT_EQ(section(lines, QStringLiteral("<TR><TD><font size = 2><center>1</center></TD>"), QStringLiteral("</TR>"))
                      .at(5),
                  QStringLiteral("<TD><font size = 2><center>2</TD>"));
    });

    // Equal weighting: no weight column, whatever the stored setting.
    WeightingMethod = 2;
    CalcMethod = 0;
    classReport([this](frmEVC &w) {
        showHtml(w, 0);
        EXPECT_FALSE(w.chkHTML_Weight->isEnabled());
        w.chkHTML_Weight->SetValue(1);
        const QStringList lines = makePage(w);
        // Making the page clears the weight setting, whatever the box holds.
        EXPECT_EQ(HtmlShowWeight, 0);
        EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral(">Weight")));
        // Six lines, "</TR>" included: the weight cell is gone from the row.
        EXPECT_EQ(section(lines, QStringLiteral("<TR><TD><font size = 2><center>1</center></TD>"), QStringLiteral("</TR>"))
                      .size(),
                  6);
        checkWellFormed(lines, QStringLiteral("equal"));
    });
}

TEST_F(EvcHtmlPage, AttendanceDisplaysAndStudentsLeftOut)
{
    classReport([this](frmEVC &w) {
        showHtml(w, 3);
        const QString zebra = QStringLiteral("<TR><TD><font size = 2>ZEBRA</TD>");
        const QString cell = QStringLiteral("<TD><center><font size = 2>");
        // Each display gives both headings and ZEBRA's two attendance cells; with 30 school days,
        // 1½ absent is 5%, present is 28½/30 = 95% and 1 late is 3%.
        const struct {
            int display;
            QString absentHeading, lateHeading, absent, late;
        } cases[] = {
            {0, "YTD<BR>Absent", "YTD<BR>Late", "1½", "1"},
            {1, "YTD<BR>% Absent", "YTD<BR>% Late", "1½/30 = 5%", "1/30 = 3%"},
            {2, "YTD<BR>% Present", "YTD<BR>% Late", "28½/30 = 95%", "1/30 = 3%"},
        };
        for (const auto &c : cases) {
            pick(w.optATTRep(c.display));
            EXPECT_EQ(AttendanceDisplay, c.display);
            const QStringList lines = makePage(w);
            EXPECT_TRUE(lines.contains(redHeading(c.absentHeading))) << c.display;
            EXPECT_TRUE(lines.contains(redHeading(c.lateHeading))) << c.display;
            // Cells 2 and 3 of the row are absent and late; cell 1 is the overall result.
            EXPECT_EQ(rowOf(lines, "ZEBRA").mid(2, 2), QStringList({cell + c.absent + "</TD>", cell + c.late + "</TD>"}))
                << c.display;
        }
        // No school day yet: empty cells under a percent display.
        vb::SetFixedNow(QDateTime(QDate(2006, 9, 1), QTime(9, 30)));
        QStringList lines = makePage(w);
        EXPECT_EQ(rowOf(lines, "ZEBRA").mid(2, 2), QStringList({cell + "</TD>", cell + "</TD>"}));
        // Back to the fixture's fixed time for the rest of the test.
        vb::SetFixedNow(fixedNow());

        // Without the attendance box: no attendance columns, a smaller span.
        pick(w.chkHTML_Attend);
        EXPECT_EQ(HtmlShowAttendance, 0);
        pick(w.chkHTML_Missing);
        EXPECT_EQ(HtmlShowMissing, 0);
        pick(w.chkHTML_Mark);
        EXPECT_EQ(HtmlShowMark, 0);
        pick(w.optHTML_HowMany(0));
        lines = makePage(w);
        // With the result columns gone only the code name column is left to span.
        EXPECT_TRUE(hasLineStarting(lines, QStringLiteral("<TR><TD COLSPAN = 1 ALIGN = RIGHT>")));
        EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("YTD<BR>")));
        checkWellFormed(lines, QStringLiteral("no columns"));

        // A student unticked: no row, but the position still counts towards the spacer.
        HtmlSettingsChanged = 0;
        // List index 0 is class position 1, whose status is HtmlClassListStatus[1].
        w.lstHTMLClass->SetSelected(0, false); // Abernathy-Quinn, ZEBRA
        EXPECT_EQ(HtmlSettingsChanged, 1);
        EXPECT_EQ(HtmlClassListStatus[1], 0);
        // The label counts the unticked names and turns bold red.
        EXPECT_EQ(w.lblHTMLClass1->Caption(), "1 name will not be included in the report.");
        EXPECT_TRUE(vb::FontBoldOf(w.lblHTMLClass1));
        EXPECT_EQ(vb::ForeColorOf(w.lblHTMLClass1), vb::vbRed);
        w.lstHTMLClass->SetSelected(1, false);
        EXPECT_EQ(w.lblHTMLClass1->Caption(), "2 names will not be included in the report.");
        lines = makePage(w);
        EXPECT_FALSE(lines.contains(zebra));
        EXPECT_FALSE(lines.contains(QStringLiteral("<TR><TD><font size = 2>BIRCH</TD>")));
        const int otter = int(lines.indexOf(QStringLiteral("<TR><TD><font size = 2>OTTER</TD>")));
        ASSERT_GE(otter, 0);
        // OTTER is now the last printed row: its name and six marks are seven lines, and the
        // spacer follows.
        EXPECT_EQ(lines.mid(otter + 7, 3), QStringList({Spacer, "", "</TABLE>"}));
        w.lstHTMLClass->SetSelected(0, true);
        w.lstHTMLClass->SetSelected(1, true);
        // With every name ticked again the label goes back to its plain wording.
        EXPECT_EQ(w.lblHTMLClass1->Caption(), "Unchecked names will not be included in the report.");
        EXPECT_FALSE(vb::FontBoldOf(w.lblHTMLClass1));
    });
}

TEST_F(EvcHtmlPage, TextsFromDataAreEscaped)
{
    // Each text holds markup characters and must come out as character references.
    SchoolName = QStringLiteral("A&B <North>");
    StudentCodeNames[1] = QStringLiteral("<b>X</b>");
    EntryTitles[2] = QStringLiteral("Lab \"1\" & 2");
    classReport([this](frmEVC &w) {
        showHtml(w, 0);
        // The message: typed in the box, taken when the box is left, each line its own.
        w.txtHTMLMsg->SetText(QStringLiteral("  Marks are final.\nSee <Mr. B> & me  "));
        ui::Enter(w.txtHTMLMsg);
        // The message is taken only when the box is left.
        ui::Leave(w.txtHTMLMsg);
        EXPECT_EQ(HtmlMessage, QStringLiteral("Marks are final.\r\nSee <Mr. B> & me"));
        const QStringList lines = makePage(w);
        EXPECT_TRUE(lines.contains("<font color = " + Q + "#0000ff" + Q + "><B>A&amp;B &lt;North&gt;<br>"));
        EXPECT_TRUE(lines.contains(QStringLiteral("<TR><TD><font size = 2>&lt;b&gt;X&lt;/b&gt;</TD>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("<TD><font size = 2>Lab &quot;1&quot; &amp; 2</TD>")));
        // Each message line gets its own line with a "<br>", escaped like the other texts.
        EXPECT_EQ(section(lines, "<B><font color =" + Q + "#0000FF" + Q + "><font size = 4>NOTES</font></B><br>",
                          QStringLiteral("<BR>")),
                  QStringList({"<B><font color =" + Q + "#0000FF" + Q + "><font size = 4>NOTES</font></B><br>",
                               "<font color =" + Q + "#000000" + Q + "><font size = 2>", "Marks are final.<br>",
                               "See &lt;Mr. B&gt; &amp; me<br>", "</font>", "<BR>"}));
        checkWellFormed(lines, QStringLiteral("escaped"));
    });
}

TEST_F(EvcHtmlPage, MessageAndColourHandlers)
{
    classReport([this](frmEVC &w) {
        showHtml(w, 3);
        // No message, no NOTES; the empty line before the results stays.
        QStringList lines = makePage(w);
        EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("NOTES")));
        EXPECT_EQ(section(lines, QStringLiteral("<BR>"), QStringLiteral("<font color =")),
                  QStringList({"<BR>", "", "", "<font color =" + Q + "#0000ff" + Q +
                                                   "><font size = 4><B>STUDENT RESULTS</B></font>"}));

        // The message box shares its checks with the combined window's (tested there).
        HtmlMessage = QStringLiteral("Old");
        // The clear button empties both the setting and the box.
        w.txtHTMLMsg->SetText(QStringLiteral("Old"));
        ui::Click(w.cmdHTMLMsgClear);
        EXPECT_EQ(HtmlMessage, QString());
        EXPECT_EQ(w.txtHTMLMsg->Text(), QString());

        // Colours: the dialog's number (red in the low byte) as the page's RRGGBB.
        const struct {
            int colour;
            const char *text;
        } colours[] = {{255, "FF0000"}, {16711680, "0000FF"}, {16777215, "FFFFFF"}};
        for (const auto &c : colours) {
            HtmlSettingsChanged = 0;
            answerDialogs({vb::DialogAnswer::Colour(c.colour)});
            ui::Click(w.cmdHTMLBackColour);
            EXPECT_EQ(HtmlBackColor, c.colour);
            // The message box shows the chosen colour too.
            EXPECT_EQ(vb::BackColorOf(w.txtHTMLMsg), c.colour);
            EXPECT_EQ(HtmlSettingsChanged, 1);
            lines = makePage(w);
            EXPECT_TRUE(lines.contains("<BODY TEXT=" + Q + "#000000" + Q + " BGCOLOR=" + Q + "#" +
                                       QString::fromLatin1(c.text) + Q + ">"))
                << c.text;
        }
        HtmlSettingsChanged = 0;
        // Cancel leaves the last colour, 16777215 from the loop, and marks nothing changed.
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdHTMLBackColour);
        EXPECT_EQ(HtmlBackColor, 16777215);
        EXPECT_EQ(HtmlSettingsChanged, 0);
    });
}

TEST_F(EvcHtmlPage, CancelFailureAndViewing)
{
    classReport([this](frmEVC &w) {
        showHtml(w, 0);
        // Cancel: no page, and the settings file as it was.
        SaveHtmlReportSettings(CurrentSetShortCode);
        const QByteArray stored = readBytes(settingsFile());
        HtmlSettingsChanged = 1;
        // A pending change, so the test can show that cancelling does not write it.
        pick(w.chkHTML_Avg);
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdMakeHTML);
        EXPECT_FALSE(QFileInfo::exists(pagePath()));
        EXPECT_EQ(readBytes(settingsFile()), stored);
        // The change stays pending for the next page.
        EXPECT_EQ(HtmlSettingsChanged, 1);
        EXPECT_TRUE(shownBoxTexts().isEmpty());
        // The button is usable again after a cancel.
        EXPECT_TRUE(w.cmdMakeHTML->isEnabled());

        // A page that cannot be written (a folder without write rights; as root, who writes
        // anyway, a name that is a link): the old page stays, the teacher is told, no question
        // is asked, and the settings are saved all the same.
        const QString folder = dataPath(QStringLiteral("Locked"));
        QDir().mkpath(folder);
        const QString old = folder + QStringLiteral("/EV_SCI.htm");
        writeBytes(old, "old page");
        // Gives a path that cannot be written, and is undone by UnlockPageFolder once the click
        // has run.
        const QString chosen = UnwritablePageName(old);
        answerDialogs({vb::DialogAnswer::File(chosen)});
        // The only box is the error box, answered with OK.
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdMakeHTML);
        UnlockPageFolder(old);
        EXPECT_EQ(readBytes(old), QByteArray("old page"));
        ASSERT_EQ(shownBoxTexts().size(), 1);
        EXPECT_TRUE(shownBoxTexts().first().startsWith("Unexpected Error while trying to save: " + chosen));
        EXPECT_EQ(shownBoxTitles().first(), "Save HTML REPORT");
        // The settings are written even though the page was not: the flag clears and the file now
        // holds the pending change.
        EXPECT_EQ(HtmlSettingsChanged, 0);
        EXPECT_NE(readBytes(settingsFile()), stored);
        EXPECT_TRUE(vb::ShellRecorder::Calls().isEmpty());

        // Yes: the page opens through the shell, by its path and nothing else.
        answerDialogs({vb::DialogAnswer::File(pagePath())});
        answerBoxes({vb::vbYes});
        ui::Click(w.cmdMakeHTML);
        ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].kind, vb::ShellCall::Open);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].target, pagePath());
        // The shell gets the page path alone, with no arguments.
        EXPECT_TRUE(vb::ShellRecorder::Calls()[0].arguments.isEmpty());
    });
}
