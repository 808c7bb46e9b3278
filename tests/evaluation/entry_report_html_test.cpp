// The entry report as a web page, on the fixture class QZTT06 (entry_analysis_fixture.h holds the
// class and the figures worked by hand): the page compared line by line with expected pages, the
// students it lists, and what becomes of the file and the settings.
//
// Test 1 by hand, by code name: AVOCET Fox 6.5 (32.5 %, -17.5), CONDOR Diaz Zero! (rank 5,
// -50.0), FALCON Baker 11.5 (57.5 %, +7.5; section a 4.5), HERON Evans no mark, KESTREL Adams 16
// (80 %), then the spacer row, then OSPREY Chan 16 (80 %). Class average 50.0 %, median 57.5 %.
// Sections a 4.8/10 (48 %), b 3.6/6 (60 %), c 1.6/4 (40 %): -2, +10, -10 from the class, rated
// average at a threshold of 10, b above and c below at 5. Baker's 4.5 lies under 45 % of its
// section (red under "less than 50") but not 10 % below the section average of 4.8 (4.32).
#include "entry_analysis_fixture.h"

#include "core/calc/calc_results.h"
#include "core/html_settings.h"
#include "core/html_text.h"
#include "core/user_config.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "qstring_printer.h"

#include <QFile>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextStream>
#include <functional>

using namespace QZ07_98;

namespace {

// Fixture for the report tests: each test opens the class on Test 1, drives the display window by
// clicks, queued dialog answers and box answers, then reads the page back from disk and compares
// its lines.
class EntryReportHtmlTest : public EntryAnalysisFixture {
protected:
    // RoundOff is set to 0 after the entry is chosen, so every test starts from unrounded figures;
    // the first page case relies on it when it ticks the round-off box off and asserts RoundOff is
    // still 0.
    frmMain &openOnTest1()
    {
        frmMain &main = openClass();
        chooseEntry(main, 1);
        RoundOff = 0;
        return main;
    }
    // The report panel is reached only through button 4, which must be enabled; the asserts stop
    // this helper and the calling test if the panel cannot be shown.
    static void showReportPanel(frmTTDisplay &f)
    {
        ASSERT_TRUE(f.cmdTTD(4)->isEnabled());
        ui::Click(f.cmdTTD(4));
        ASSERT_EQ(f.CurrentPanel, 4);
    }
    static void setTicked(vb::CheckBox *box, bool on)
    {
        // A click toggles the box, so the helper clicks only when the current state differs from
        // the wanted one; clicking twice would restore the old state. The click is aimed 6 pixels
        // from the box's left edge, at half its height.
        if ((box->Value() == vb::vbChecked) != on)
            ui::ClickAt(box, QPoint(6, box->height() / 2));
    }
    // The report's parts and optional columns as the teacher ticks them.
    static void choose(frmTTDisplay &f, bool summary, bool sectionData, bool analysis, bool columns)
    {
        // The rank, abc and remarks columns share the single `columns` flag, so a case gets either
        // all three optional columns or none.
        setTicked(f.chkTTHC_Summary, summary);
        setTicked(f.chkTTHC_SectMarks, sectionData);
        setTicked(f.chkTTHC_SectAnal, analysis);
        setTicked(f.chkTTHC_Rank, columns);
        setTicked(f.chkTTHC_abc, columns);
        setTicked(f.chkTTHC_Remarks, columns);
    }

    // Every test writes to this same path, so each page made replaces the one before it and is
    // read back straight after being made.
    QString pagePath() const { return dataPath(QStringLiteral("entry.htm")); }
    // The settings file is named from CurrentSetShortCode, the same code LoadHtmlReportSettings is
    // given later, so the tests look where the report saved its ticks.
    QString settingsPath() const { return HtmlSettingsShownPath(CurrentSetShortCode); }

    // Makes the page through the command: the save dialog chooses `path`, the last box is
    // answered `view`.
    void makePage(frmTTDisplay &f, const QString &path, int view = vb::vbNo)
    {
        // Both answers are queued before the click, because the command shows the save dialog and
        // then its closing box while the click is being handled.
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({view});
        ui::Click(f.cmdHTML);
    }
    // The page's lines: every line ends with CR LF, the text is Windows-1252.
    static QStringList pageLines(const QString &path)
    {
        // The page is read as raw bytes so that its line endings and encoding can be checked
        // before any text comparison.
        QByteArray bytes = readBytes(path);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // The final CR LF is dropped before splitting, so the split gives no empty last element
        // and the line count matches the expected file's.
        bytes.chop(2);
        const QStringList lines = vb::DecodeCp1252(bytes).split(QStringLiteral("\r\n"));
        // After splitting on CR LF, a stray CR or LF left in a line means some line ended another
        // way.
        for (const QString &l : lines)
            EXPECT_FALSE(l.contains(u'\n') || l.contains(u'\r'));
        return lines;
    }
    static QStringList expectedLines(const QString &name)
    {
        // Expected pages are stored as UTF-8 with LF endings. The page itself is decoded from
        // Windows-1252, so both sides are compared as text.
        QFile file(fixturePath(QStringLiteral("entry_html/") + name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QString text = QString::fromUtf8(file.readAll());
        // As in pageLines, the final line end is removed so the split yields no trailing empty
        // line.
        text.chop(1); // the file's last line end
        return text.split(u'\n');
    }
    static void expectSameLines(const QStringList &page, const QStringList &expected)
    {
        // The loop runs to the longer of the two lists. value(i) gives an empty string past the
        // end, so each extra or missing line is reported by its number instead of stopping at the
        // first difference.
        for (qsizetype i = 0; i < std::max(page.size(), expected.size()); ++i)
            EXPECT_EQ(page.value(i).toStdString(), expected.value(i).toStdString()) << "line " << i + 1;
        // The size check still fails when the page ends with empty lines that value() could not
        // tell apart from missing ones.
        EXPECT_EQ(page.size(), expected.size());
    }
    // Whether the lines follow each other somewhere in the page.
    static bool containsRun(const QStringList &page, const QStringList &run)
    {
        // Each window of run.size() lines is tried in turn. An empty run matches at the first
        // position, and a run longer than the page matches nowhere.
        for (qsizetype i = 0; i + run.size() <= page.size(); ++i)
            if (page.mid(i, run.size()) == run)
                return true;
        return false;
    }
    // The code names in the order the page lists them, from one block's rows ("|" for a spacer).
    static QString rowOrder(const QStringList &lines, const QString &blockTitle)
    {
        // Rows are collected from the first line containing the title up to the next "</TABLE>".
        // The title line itself adds nothing, because the first branch consumes it. When the title
        // never appears the result is empty, which is how a block left off the page shows.
        QString order;
        bool in = false;
        for (const QString &l : lines) {
            // The row prefix "<TR><TD><font size = 2>" is 23 characters long. For "<TR><TD><font
            // size = 2>FALCON</TD>..." the code name runs from 23 up to the first "</TD>", giving
            // "FALCON". trimmed() removes the space added after the last name.
            if (l.contains(blockTitle))
                in = true;
            else if (in && l == QStringLiteral("</TABLE>"))
                break;
            else if (in && l == QStringLiteral("<TR><TD></TD></TR>"))
                order += QStringLiteral("| ");
            else if (in && l.startsWith(QStringLiteral("<TR><TD><font size = 2>")))
                order += l.mid(23, l.indexOf(QStringLiteral("</TD>")) - 23) + u' ';
        }
        return order.trimmed();
    }

    // The square of a line of the class list, in the list's own coordinates.
    static QPoint checkSquare(QListWidget *list, int line)
    {
        // The option is built the way the view builds it for an item with a check box, so the
        // style reports where it draws that item's indicator.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(list->item(line));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        // visualItemRect is in viewport coordinates, so the centre is mapped into the list's own
        // coordinates, which is what ClickAt receives.
        const QRect square = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        return list->viewport()->mapTo(list, square.center());
    }
    static int lineOf(frmTTDisplay &f, const QString &lastName)
    {
        for (int i = 0; i < f.lstHTMLClass->ListCount(); ++i)
            if (f.lstHTMLClass->List(i).contains(lastName))
                return i;
        ADD_FAILURE() << lastName.toStdString() << " is not listed";
        return 0;
    }
};

} // namespace

// ------------------------------------------------------------------ the page

TEST_F(EntryReportHtmlTest, PagesMatchTheExpectedLines)
{
    // Cell openings as the page writes them: a bold size-3 cell for the mark and percent, a black
    // cell for a section mark, and a bold red cell for a highlighted one. none and redZero are
    // complete cells for "no mark" and for a Zero! section.
    const QString code = QStringLiteral("<TR><TD><font size = 2>");
    const QString big = QStringLiteral("<TD><center><font size = 3><B>");
    const QString black = QStringLiteral("<TD><center><font size = 2><FONT COLOR = \"#000000\">");
    const QString red = QStringLiteral("<TD><center><font size = 2><FONT COLOR = \"#ff0000\"><b>");
    const QString small = QStringLiteral("<TD><center><font size = 2>");
    const QString none = black + QStringLiteral("---</center></TD>");
    const QString redZero = red + QStringLiteral("0</b></center></TD>");
    // A section's analysis row: letter, title, out-of, average, percent, difference, rating.
    auto analysis = [&](int k, const char *figures, const char *rating) {
        // The letter comes from k, so analysis(2, ...) gives "b". Each space-separated figure
        // becomes a small cell, and the rating closes the row; "6 3.6 60.0 10.0" yields out-of 6,
        // average 3.6, 60.0 %, +10.0.
        QStringList run = {small + QStringLiteral("<B>") + QChar(u'a' + k - 1) + QStringLiteral("</B></TD>"),
                           QStringLiteral("<TD><font size = 2>") + SectionTitles[k] + QStringLiteral("</TD>")};
        for (const QString &v : QString::fromLatin1(figures).split(u' '))
            run << small + v + QStringLiteral("</TD>");
        run << small + QString::fromLatin1(rating) + QStringLiteral("</TD></TR>");
        return run;
    };
    // mode selects the highlight option (0 in the "more than" case, 1 in "less than"), low goes to
    // HighlightLow, and roundOff is applied through the round-off box. handRuns is only called
    // after the page is made, when SectionTitles and ZeroMarkText can be read.
    struct Case {
        const char *file;
        bool summary, sectionData, analysis, columns;
        int16_t roundOff, mode, low;
        std::function<QList<QStringList>()> handRuns; // runs of lines worked by hand
    };
    const Case cases[] = {
        {"all_parts_more_than.htm", true, true, true, true, 0, 0, 10,
         [&] {
             return QList<QStringList>{
                 // Evans: no mark, "---" in every value cell; his remark.
                 {code + QStringLiteral("HERON</TD>"), small + QStringLiteral("---</TD>"),
                  QStringLiteral("<TD><center><B>---</B></TD>"), QStringLiteral("<TD><center><B>---</B></TD>"),
                  QStringLiteral("<TD><font size = 2><center>---</TD>"),
                  QStringLiteral("<TD><font size = 2><center>---</TD>"),
                  QStringLiteral("<TD><font size = 2>absent</TD>")},
                 // Diaz: Zero!, rank 5, raw 0, minus the class average.
                 {code + QStringLiteral("CONDOR</TD>"), small + QStringLiteral("5</TD>"),
                  QStringLiteral("<TD><center><B>0</B></TD>"),
                  QStringLiteral("<TD><center><B>") + ZeroMarkText + QStringLiteral("</B></TD>"),
                  QStringLiteral("<TD><font size = 2><center>-50.0</TD>")},
                 {QStringLiteral("<TD><font size = 2>&lt;b&gt;redo&lt;/b&gt; &amp; see me</TD>")},
                 {QStringLiteral("<font size = 1 color = \"#0000FF\">Note: A weight of 2 represents 40% of [Tests] "
                                 "and 20% Overall.")},
                 // Section results: Baker's 4.5 is not 10% below 4.8; Diaz's Zero! is red "0".
                 {code + QStringLiteral("FALCON</TD>"), big + QStringLiteral("57.5</B></TD>"),
                  big + QStringLiteral("11.5</B></TD>"), black + QStringLiteral("4.5</center></TD>"),
                  black + QStringLiteral("5</center></TD>"), black + QStringLiteral("2</center></TD>")},
                 {code + QStringLiteral("CONDOR</TD>"), big + ZeroMarkText + QStringLiteral("</B></TD>"),
                  big + QStringLiteral("0</B></TD>"), redZero, redZero, redZero},
                 {code + QStringLiteral("HERON</TD>"), big + QStringLiteral("---</B></TD>"),
                  big + QStringLiteral("---</B></TD>"), none, none, none},
                 analysis(2, "6 3.6 60.0 10.0", "~ AVERAGE ~"),
                 analysis(3, "4 1.6 40.0 -10.0", "~ AVERAGE ~"),
             };
         }},
        {"summary_rounded.htm", true, false, false, false, 1, 0, 10,
         [&] {
             // With round-off on, 57.5 shows as 58, +7.5 as 8, and the median as 58 %. Rounded
             // value cells carry two trailing spaces, while the raw mark 11.5 keeps its decimal.
             return QList<QStringList>{
                 {QStringLiteral("<font color = \"#000000\"><font size = 2>&nbsp;&nbsp; Average: <b>50%</b>"),
                  QStringLiteral("<font color = \"#000000\"><font size = 2>&nbsp;&nbsp; Median: <b>58%</b>")},
                 {code + QStringLiteral("FALCON</TD>"), QStringLiteral("<TD><center><B>11.5</B></TD>"),
                  QStringLiteral("<TD><center><B>58  </B></TD>"),
                  QStringLiteral("<TD><font size = 2><center>8  </TD>")},
             };
         }},
        {"sections_less_than.htm", false, true, true, false, 0, 1, 5,
         [&] {
             // With less-than highlighting at 5, Baker's 4.5 out of 10 is red. Section a's row is
             // checked here too, because the first case does not list it.
             return QList<QStringList>{
                 {code + QStringLiteral("FALCON</TD>"), big + QStringLiteral("57.5</B></TD>"),
                  big + QStringLiteral("11.5</B></TD>"), red + QStringLiteral("4.5</b></center></TD>")},
                 analysis(1, "10 4.8 48.0 -2.0", "~ AVERAGE ~"),
                 analysis(2, "6 3.6 60.0 10.0", "ABOVE Average"),
                 analysis(3, "4 1.6 40.0 -10.0", "BELOW Average"),
             };
         }},
    };

    // One window serves all three cases in order; each case sets every option it depends on, so
    // nothing carries over from the case before.
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.file);
            // The round-off box is ticked through the UI and the global is then asserted, so a
            // mismatch between box and setting stops the case before a page is made.
            setTicked(f.chkTTDRoff, c.roundOff == 1);
            ASSERT_EQ(RoundOff, c.roundOff);
            HighlightLow = c.low;
            choose(f, c.summary, c.sectionData, c.analysis, c.columns);
            ui::Click(f.optTTHC_SectAnal(c.mode));
            makePage(f, pagePath());

            const QStringList page = pageLines(pagePath());
            expectSameLines(page, expectedLines(QString::fromLatin1(c.file)));
            for (const QStringList &run : c.handRuns())
                EXPECT_TRUE(containsRun(page, run)) << run.join(u'\n').toStdString();
            // Rows by code name, one spacer after the fifth position.
            const QString order = QStringLiteral("AVOCET CONDOR FALCON HERON KESTREL | OSPREY");
            // Both blocks list the students in the same order, and a block left off the page gives
            // an empty order.
            EXPECT_EQ(rowOrder(page, QStringLiteral("SUMMARY")).toStdString(), (c.summary ? order : QString()).toStdString());
            EXPECT_EQ(rowOrder(page, QStringLiteral("SECTION RESULTS")).toStdString(), (c.sectionData ? order : QString()).toStdString());
            EXPECT_EQ(page.join(u'\n').contains(QStringLiteral("SECTION ANALYSIS")), c.analysis);
        }
    });
}

// The escaping is checked in the table rows, in the remarks, and in HtmlPageText on its own.
TEST_F(EntryReportHtmlTest, DataIsEscapedAndOneSectionWritesNoSectionBlocks)
{
    frmMain &main = openOnTest1();
    // The code name is changed before the window opens, so the page is built with it.
    StudentCodeNames[2] = QStringLiteral("Łuk \"A\"");
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        choose(f, true, true, true, true);
        makePage(f, pagePath());
        const QStringList page = pageLines(pagePath());
        EXPECT_TRUE(page.contains(QStringLiteral("<TD><font size = 2>&lt;b&gt;redo&lt;/b&gt; &amp; see me</TD>")));
        // A character Windows-1252 lacks becomes a reference, not "?".
        EXPECT_TRUE(page.contains(QStringLiteral("<TR><TD><font size = 2>&#321;uk &quot;A&quot;</TD>")));

        // Test 2 has one section: no section blocks, whatever was chosen for Test 1.
        ui::Pick(f.cboEntries, 1);
        // Picking list position 1 makes CurrentEntry 2, so the list is zero-based and the entry
        // numbers one-based.
        ASSERT_EQ(CurrentEntry, 2);
        makePage(f, pagePath());
        const QString two = pageLines(pagePath()).join(u'\n');
        EXPECT_TRUE(two.contains(QStringLiteral("SUMMARY")));
        EXPECT_FALSE(two.contains(QStringLiteral("SECTION")));
        EXPECT_TRUE(two.contains(QStringLiteral("Test 2&nbsp;")));
    });
    // <, >, &, ' and " become references. é and € stay literal because Windows-1252 has them,
    // while the emoji, which it lacks, becomes its decimal code point 128512.
    EXPECT_EQ(HtmlPageText(QStringLiteral("a<b>&'\"é€😀")),
              QStringLiteral("a&lt;b&gt;&amp;&#39;&quot;é€&#128512;"));
}

TEST_F(EntryReportHtmlTest, WeightNoteOnlyForAWeightedEntryUnderTheAverage)
{
    // Only the summary is chosen, so any note line found comes from the summary block.
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        choose(f, true, false, false, false);
        const QString note = QStringLiteral("<font size = 1 color = \"#0000FF\">Note: A weight of ");
        struct Case {
            const char *name;
            std::function<void()> change;
            QString line; // empty: no note
        };
        // The changes build on each other in order: the median case leaves the weights alone,
        // "weight 0" also returns CalcMethod to 0, and the last case sets a weight of 2 again so
        // that only WeightingMethod 2 differs.
        const Case cases[] = {
            {"median", [] { CalcMethod = 1; }, QString()},
            {"weight 0", [] { CalcMethod = 0; EntryWeights[1] = 0; }, QString()},
            {"equal weighting", [] { EntryWeights[1] = 2; WeightingMethod = 2; },
             note + QStringLiteral("n/a represents All entries are and Equally Weighted.")},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            c.change();
            // LoadEntryAnalysis is called after each change so the display, and the page made from
            // it, reflect the new settings.
            f.LoadEntryAnalysis();
            makePage(f, pagePath());
            QStringList notes;
            for (const QString &l : pageLines(pagePath()))
                if (l.startsWith(note))
                    notes << l;
            // Each case expects either no note or exactly one, which would catch a note written
            // twice.
            EXPECT_EQ(notes, c.line.isEmpty() ? QStringList() : QStringList{c.line});
        }
    });
}

// ------------------------------------------------------------------ the class list

TEST_F(EntryReportHtmlTest, UntickedStudentsAreLeftOutAndTheTicksAreKept)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        vb::ListBox *list = f.lstHTMLClass;
        // Six students are listed, numbered and shown by last name, first name, although the page
        // itself uses code names.
        ASSERT_EQ(list->ListCount(), 6);
        EXPECT_EQ(list->List(0), QStringLiteral("  1. Adams, Ava"));
        EXPECT_EQ(ui::Caption(f.lblHTMLClass1),
                  QStringLiteral("Unchecked names will not be included in the HTML report."));
        EXPECT_EQ(ui::Caption(f.lblHTMLClass2), QStringLiteral("Click on a box to change its status."));
        EXPECT_EQ(ui::Caption(f.lblHTMLCodeName),
                  QStringLiteral("In the HTML report, students are identified by Code Name."));
        EXPECT_EQ(ui::Caption(f.cmdHTML), QStringLiteral("Create the &HTML Report"));
        // The flag is cleared so the first tick change can be seen setting it.
        HtmlSettingsChanged = 0;

        // Baker with the mouse, Fox with the keyboard.
        ui::ClickAt(list, checkSquare(list, lineOf(f, QStringLiteral("Baker"))));
        EXPECT_EQ(ui::Caption(f.lblHTMLClass1), QStringLiteral("1 name will not be included in the HTML report."));
        EXPECT_TRUE(f.lblHTMLClass1->font().bold());
        EXPECT_EQ(HtmlSettingsChanged, 1);
        // Space toggles the current row, and Selected() reads the tick, so false here means Fox is
        // now left out.
        list->setCurrentRow(lineOf(f, QStringLiteral("Fox")));
        ui::Key(list, Qt::Key_Space);
        EXPECT_FALSE(list->Selected(lineOf(f, QStringLiteral("Fox"))));
        EXPECT_EQ(ui::Caption(f.lblHTMLClass1), QStringLiteral("2 names will not be included in the HTML report."));
        EXPECT_TRUE(f.lblHTMLClass1->font().bold());
        // Once any name is left out the caption gives the count, in bold and dark red; the text
        // switches between "1 name" and "2 names".
        EXPECT_EQ(f.lblHTMLClass1->palette().color(QPalette::WindowText), QColor(128, 0, 0));

        choose(f, true, true, false, false);
        makePage(f, pagePath());
        const QStringList page = pageLines(pagePath());
        // With Fox (AVOCET) and Baker (FALCON) left out, the spacer stays before OSPREY even
        // though only three rows now come before it.
        EXPECT_EQ(rowOrder(page, QStringLiteral("SUMMARY")), QStringLiteral("CONDOR HERON KESTREL | OSPREY"));
        EXPECT_EQ(rowOrder(page, QStringLiteral("SECTION RESULTS")), QStringLiteral("CONDOR HERON KESTREL | OSPREY"));

        // The settings file holds the ticks (records: Baker 1, Fox 2).
        HtmlClassListStatus[1] = HtmlClassListStatus[2] = 1;
        LoadHtmlReportSettings(CurrentSetShortCode);
        EXPECT_EQ(HtmlClassListStatus[1], 0);
        EXPECT_EQ(HtmlClassListStatus[2], 0);
        EXPECT_EQ(HtmlClassListStatus[3], 1);

        // Every name ticked again: the plain caption in black.
        for (const char *name : {"Baker", "Fox"})
            ui::ClickAt(list, checkSquare(list, lineOf(f, QString::fromLatin1(name))));
        EXPECT_EQ(ui::Caption(f.lblHTMLClass1),
                  QStringLiteral("Unchecked names will not be included in the HTML report."));
        EXPECT_FALSE(f.lblHTMLClass1->font().bold());
        // With every name ticked again, the caption, weight and colour all return to their plain
        // state.
        EXPECT_EQ(f.lblHTMLClass1->palette().color(QPalette::WindowText), QColor(Qt::black));

        // With nobody listed the tables keep their headings and the spacer row.
        for (int i = 0; i < list->ListCount(); ++i)
            list->SetSelected(i, false);
        makePage(f, pagePath());
        // With nobody ticked the SUMMARY block still writes its spacer row, so the order is just
        // "|".
        EXPECT_EQ(rowOrder(pageLines(pagePath()), QStringLiteral("SUMMARY")), QStringLiteral("|"));
    });
}

// ------------------------------------------------------------------ the file

TEST_F(EntryReportHtmlTest, DialogCancelFailureAndViewing)
{
    frmMain &main = openOnTest1();
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        const QString classCode = ClassCode;
        // A class code containing "/" checks the suggested file name, where the slash becomes "_"
        // in "10_T_MTH_Entry1.htm".
        ClassCode = QStringLiteral("10/T");

        // Cancel: nothing written, nothing saved.
        QFile::remove(settingsPath());
        UserConfigChanged = 0;
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(f.cmdHTML);
        const vb::ShownDialog &shown = vb::DialogScript::Shown().last();
        EXPECT_EQ(shown.kind, vb::DialogKind::Save);
        EXPECT_EQ(shown.title, QStringLiteral("Entry 1 Report - HTML"));
        EXPECT_EQ(shown.fileName, QStringLiteral("10_T_MTH_Entry1.htm"));
        EXPECT_EQ(shown.filter, QStringLiteral("HTML File (*.htm)|*.htm"));
        EXPECT_EQ(shown.defaultExt, QStringLiteral("htm"));
        EXPECT_EQ(shown.flags, 2050);
        EXPECT_TRUE(shown.cancelError);
        EXPECT_TRUE(shown.initDir.isEmpty());
        EXPECT_FALSE(QFile::exists(pagePath()));
        EXPECT_FALSE(QFile::exists(settingsPath()));
        EXPECT_EQ(UserConfigChanged, 0);
        // Cancelling shows no box at all, neither the saved nor the failure message.
        EXPECT_TRUE(shownBoxTexts().isEmpty());
        // The class code is put back before the next steps, so later file names and settings use
        // the fixture's own code.
        ClassCode = classCode;

        // A read-only page: the box names it, the old page stays, the settings are saved.
        writeBytes(pagePath(), "old page\r\n");
        // With owner and group read only, writing the page fails; the test then expects the old
        // bytes to survive unchanged.
        QFile::setPermissions(pagePath(), QFile::ReadOwner | QFile::ReadGroup);
        answerDialogs({vb::DialogAnswer::File(pagePath())});
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdHTML);
        ASSERT_EQ(shownBoxTexts().size(), 1);
        // The failure box names the path and does not ask about viewing; its single OK answer is
        // the only one queued.
        EXPECT_TRUE(shownBoxTexts()[0].startsWith(pagePath() + QStringLiteral(" could not be written")));
        EXPECT_FALSE(shownBoxTexts()[0].contains(QStringLiteral("view")));
        EXPECT_EQ(shownBoxTitles()[0], QStringLiteral("Save HTML REPORT"));
        EXPECT_EQ(readBytes(pagePath()), QByteArray("old page\r\n"));
        // Settings and UserConfigChanged are saved and HtmlClassPagePath is recorded even though
        // the page could not be written.
        EXPECT_TRUE(QFile::exists(settingsPath()));
        EXPECT_EQ(UserConfigChanged, 1);
        EXPECT_EQ(HtmlClassPagePath, pagePath());
        EXPECT_TRUE(vb::ShellRecorder::Calls().isEmpty());

        // Yes opens the page once with the shell.
        QFile::setPermissions(pagePath(), QFile::ReadOwner | QFile::WriteOwner);
        makePage(f, pagePath(), vb::vbYes);
        // The box list keeps every box from this test, so the saved message is the second entry.
        ASSERT_EQ(shownBoxTexts().size(), 2);
        EXPECT_EQ(shownBoxTexts()[1], pagePath() + QStringLiteral(" has been saved.\n\nDo you want to view the page?"));
        EXPECT_EQ(MsgAnswer, vb::vbYes);
        ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].kind, vb::ShellCall::Open);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].target, pagePath());
        // The page now starts with "<HTML>", so the old contents were replaced.
        EXPECT_EQ(pageLines(pagePath()).value(0), QStringLiteral("<HTML>"));
    });
}

// A browser reads a page's bytes in the encoding its head declares: "±" and "é" are one byte each
// in Windows-1252, and the page says so before any text.
class HtmlCharset : public EntryReportHtmlTest {};

TEST_F(HtmlCharset, ThePageDeclaresTheEncodingOfItsBytes)
{
    frmMain &main = openOnTest1();
    // A name with two characters outside ASCII shows whether the page's bytes match its declared
    // charset.
    StudentCodeNames[2] = QStringLiteral("Zoë ±1");
    withWindow(main, [&](frmTTDisplay &f) {
        showReportPanel(f);
        choose(f, true, false, false, false);
        makePage(f, pagePath());
        const QByteArray bytes = readBytes(pagePath());
        // The declaration must come before the title and the end of the head, so it is read before
        // any page text.
        const qsizetype meta = bytes.indexOf("<meta charset=\"windows-1252\">");
        ASSERT_GE(meta, 0);
        EXPECT_LT(meta, bytes.indexOf("</HEAD>"));
        EXPECT_LT(meta, bytes.indexOf("<TITLE>"));
        // The literal is split after "\xb1" so that the following "1" is not taken into the hex
        // escape. The check passes only if each of the two characters is written as a single byte.
        EXPECT_TRUE(bytes.contains("Zo\xeb \xb1" "1"));
    });
}
