// The combined evaluation window's printed class report, read back from the recording printer:
// page groups of mark sets, 50 students a page, the page header's class figures, the SUMMARY table
// on the fixture class QZEVA06 (values worked by hand in QZEVA06.md), the MARK SETS list, the
// DISTRIBUTION with its rank list, the page estimate and the options that steer them.
#include "eva_fixture.h"
#include "printed_page.h"

#include "core/level_tables.h"
#include "core/dates.h"
#include "app/frmSelectPrinter.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QImage>
#include <algorithm>
#include <cmath>

using namespace QZ07_98;
using namespace printed_page;

namespace {

using Page = vb::PrintPage;

int countOf(const Page &page, const QString &text)
{
    int n = 0;
    for (const vb::PrintOp *op : texts(page))
        n += op->text == text ? 1 : 0;
    return n;
}

// The short codes of the page's MARK SETS list ("S3." prints for set S3), in print order.
QStringList listedSets(const Page &page)
{
    QStringList out;
    for (const vb::PrintOp *op : texts(page))
        if (op->text.endsWith(u'.') && op->text.startsWith(u'S') && op->text.size() <= 4)
            out << op->text.chopped(1);
    return out;
}

QStringList codes(int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QStringLiteral("S%1").arg(i);
    return out;
}

// A click on an option's or box's indicator, as the teacher picks it.
void pick(QAbstractButton *button) { ui::ClickAt(button, QPoint(6, button->height() / 2)); }

const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }

const Page &pageOf(int doc)
{
    static const Page none;
    if (doc >= docs().size() || docs()[doc].pages.isEmpty()) {
        ADD_FAILURE() << "no document " << doc;
        return none;
    }
    return docs()[doc].pages.first();
}

class EvaClassReport : public EvaFixture {
protected:
    void SetUp() override
    {
        EvaFixture::SetUp();
        vb::PrinterRecorder::Clear();
    }

    // A class in memory: `sets` mark sets of weight 1 and `students` active students, student s
    // with 40 + s % 60 in every set; then the window loaded and the sets combined.
    static frmEVA &classInMemory(int sets, int students)
    {
        setUpSets(std::vector<float>(size_t(sets), 1.0f), std::vector<int>(size_t(sets), 1));
        for (int s = 1; s <= students; ++s) {
            StudentLastNames[s] = QStringLiteral("Student%1").arg(s, 3, 10, QLatin1Char('0'));
            StudentFirstNames[s] = QStringLiteral("Sam");
            StudentCodeNames[s] = QStringLiteral("CODE%1").arg(s);
            StudentNumbers[s] = QStringLiteral("N%1").arg(s);
            for (int set = 0; set <= sets; ++set)
                StudentMembership[set * StudentStride + s] = 1;
            for (int set = 1; set <= sets; ++set) {
                const float r = 40.0f + float(s % 60);
                AcrossSetsUnbumpedResults[set * StudentStride + s] = r;
                AcrossSetsResults[set * StudentStride + s] = r;
                AcrossSetsClassMeans[set * StudentStride + s] = 60;
            }
        }
        StudentCount = int16_t(students);
        frmEVA &w = loadWindow();
        w.CalcCombinedClassStats();
        ShowPrinterDialog = 0;
        return w;
    }

    static void setCombined(frmEVA &w, bool on)
    {
        w.chkEVACHC_Overall->SetValue(on ? vb::vbChecked : vb::vbUnchecked);
        w.chkEVACHC_Overall_Click();
    }
};

} // namespace

// ------------------------------------------------------------------ page groups and pages

TEST_F(EvaClassReport, PageGroupsOfMarkSets)
{
    const struct {
        int sets;
        bool combined;
        QList<QStringList> groups;
    } cases[] = {
        {10, true, {codes(1, 5), codes(6, 10)}},
        {11, true, {codes(1, 4), codes(5, 8), codes(9, 11)}},
        {6, true, {codes(1, 3), codes(4, 6)}},
        {7, true, {codes(1, 4), codes(5, 7)}},
        {5, true, {codes(1, 5)}},
        {10, false, {codes(1, 5), codes(6, 10)}},
        {11, false, {codes(1, 6), codes(7, 11)}},
        {6, false, {codes(1, 6)}},
        {7, false, {codes(1, 4), codes(5, 7)}},
        {5, false, {codes(1, 5)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sets << " sets, combined " << c.combined);
        frmEVA &w = classInMemory(c.sets, 3);
        setCombined(w, c.combined);
        vb::PrinterRecorder::Clear();
        w.cmdEVAHC_Print_Click();
        const int groups = int(c.groups.size());
        ASSERT_EQ(docs().size(), groups);
        for (int g = 0; g < groups; ++g) {
            const Page &page = pageOf(g);
            EXPECT_EQ(listedSets(page), c.groups[g]) << "group " << g + 1;
            // The summary's columns: the group's codes, after the combined column.
            EXPECT_EQ(countOf(page, QStringLiteral("Overall")), c.combined ? 1 : 0);
            for (const QString &code : c.groups[g])
                EXPECT_EQ(countOf(page, code), 1) << code.toStdString();
            const QString pageText = QStringLiteral("Page: %1 of %2").arg(g + 1).arg(groups);
            EXPECT_EQ(countOf(page, pageText), groups > 1 ? 1 : 0);
            // The distribution closes the last group, with the combined mark only.
            EXPECT_EQ(countOf(page, QStringLiteral("DISTRIBUTION")), c.combined && g == groups - 1 ? 1 : 0);
        }
        EXPECT_TRUE(w.cmdEVAHC_Print->isEnabled());
        EXPECT_TRUE(w.cmdEVAExit->isEnabled());
        vb::Unload(&w);
    }
}

TEST_F(EvaClassReport, FiftyStudentsToAPage)
{
    const struct {
        int students;
        int sets;
        QList<QPair<int, int>> rows; // first and last row number of each page, in print order
        QStringList pageNumbers;
    } cases[] = {
        {50, 6, {{1, 50}}, {QString()}},
        {51, 6, {{1, 50}, {51, 51}}, {QString(), QString()}},
        {120,
         7,
         {{1, 50}, {51, 100}, {101, 120}, {1, 50}, {51, 100}, {101, 120}},
         {"Page: 1 of 2", "Page: 1 of 2", "Page: 1 of 2", "Page: 2 of 2", "Page: 2 of 2", "Page: 2 of 2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.students << " students");
        frmEVA &w = classInMemory(c.sets, c.students);
        setCombined(w, false);
        // Printed by code name, which the count of names below looks for.
        w.optEVAHCUsing(1)->SetValue(true);
        w.optEVAHCUsing_Click(1);
        vb::PrinterRecorder::Clear();
        w.cmdEVAHC_Print_Click();
        ASSERT_EQ(docs().size(), c.rows.size());
        for (int d = 0; d < int(c.rows.size()); ++d) {
            const Page &page = pageOf(d);
            EXPECT_EQ(docs()[d].pages.size(), 1);
            const int first = c.rows[d].first;
            const int last = c.rows[d].second;
            EXPECT_TRUE(find(page, QString::number(first))) << "page " << d + 1 << " row " << first;
            EXPECT_TRUE(find(page, QString::number(last))) << "page " << d + 1 << " row " << last;
            int names = 0;
            for (const vb::PrintOp *op : texts(page))
                names += op->text.startsWith(QStringLiteral("CODE")) ? 1 : 0;
            EXPECT_EQ(names, last - first + 1) << "page " << d + 1;
            if (!c.pageNumbers[d].isEmpty()) {
                EXPECT_TRUE(find(page, c.pageNumbers[d])) << "page " << d + 1;
            }
            EXPECT_TRUE(find(page, QStringLiteral("MARK SETS")));
        }
        vb::Unload(&w);
    }
}

// The distribution goes on a page of its own when the rows leave too little room: 45 students in
// a group of 5 sets need 3 + 12 + 44 = 59 lines, above 51; 20 need 3 + 6 + 19 = 28.
TEST_F(EvaClassReport, DistributionMovesToANewPageWhenTheRowsFillThePage)
{
    for (const auto &[students, pages] : {std::pair{45, 2}, std::pair{20, 1}}) {
        SCOPED_TRACE(students);
        frmEVA &w = classInMemory(5, students);
        setCombined(w, true);
        vb::PrinterRecorder::Clear();
        w.cmdEVAHC_Print_Click();
        ASSERT_EQ(docs().size(), pages);
        const Page &last = pageOf(pages - 1);
        EXPECT_TRUE(find(last, QStringLiteral("DISTRIBUTION")));
        EXPECT_TRUE(find(last, QStringLiteral("COMBINED REPORT")));
        EXPECT_EQ(find(last, QStringLiteral("SUMMARY")) != nullptr, pages == 1);
        EXPECT_EQ(find(last, QStringLiteral("MARK SETS")) != nullptr, pages == 1);
        vb::Unload(&w);
    }
}

// 30 active students, one without a combined result: 8 rows a column, columns of 8, 8, 8 and 6;
// the student without a result comes last, with no rank and "Voidl".
TEST_F(EvaClassReport, RankListInFourColumns)
{
    frmEVA &w = classInMemory(2, 30);
    for (int set = 1; set <= 2; ++set) {
        AcrossSetsUnbumpedResults[set * StudentStride + 7] = 0;
        AcrossSetsResults[set * StudentStride + 7] = 0;
        AcrossSetsClassMeans[set * StudentStride + 7] = 0;
    }
    w.CalcCombinedClassStats();
    w.optEVAHCUsing(0)->SetValue(true);
    setCombined(w, true);
    w.chkEVAHC_Rank->SetValue(vb::vbChecked);
    w.cmdEVAHC_Print_Click();
    ASSERT_EQ(docs().size(), 1);
    const Page &page = pageOf(0);
    // Rank list lines are the 8-point texts holding a name (the summary's names are 10 point).
    QMap<int, int> perColumn;
    QStringList order;
    for (const vb::PrintOp *op : texts(page))
        if (op->fontSize == 8 && op->text.contains(QStringLiteral(", S."))) {
            ++perColumn[int((op->x1 + 1000) / 2880)]; // columns lie 2880 apart
            order << op->text;
        }
    EXPECT_EQ(perColumn.values(), QList<int>({8, 8, 8, 6}));
    ASSERT_EQ(order.size(), 30);
    // Student 30 has the best result (40 + 30), then 29 ...; student 7 has none.
    EXPECT_EQ(order.first(), QStringLiteral("1. Student030, S. "));
    EXPECT_EQ(order.last(), QStringLiteral("Student007, S. "));
    EXPECT_EQ(countOf(page, QStringLiteral("Voidl")), 2); // summary and rank list
    vb::Unload(&w);
}

TEST_F(EvaClassReport, MarkSetListInTwoColumns)
{
    frmEVA &w = classInMemory(6, 2);
    auto print = [&](int first, int last) {
        vb::PrinterRecorder::Clear();
        w.EVA_SetupReportPrinter();
        frmEVA::BlockBottom = 1000;
        w.PrintMarkSetList(int16_t(first), int16_t(last));
        vb::Printer().EndDoc();
        return pageOf(0);
    };
    auto columnsOf = [](const Page &page) {
        QMap<int, int> lines;
        for (const vb::PrintOp *op : texts(page))
            if (listedSets(Page{*op}).size() == 1)
                ++lines[int(std::lround(op->x1))];
        return lines.values();
    };
    // The divider closing the name column ends 100 below the block's top when the last column
    // is full; with five sets it runs down to the foot of column 2.
    auto dividerEnd = [](const Page &page) {
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && std::abs(op.x1 - 4032) < 0.5 && std::abs(op.x2 - 4032) < 0.5)
                return op.y2;
        return -1.0;
    };
    const struct {
        int last;
        QList<int> columns;
        bool dividerShort;
    } cases[] = {{1, {1}, true}, {5, {3, 2}, false}, {6, {3, 3}, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last);
        const Page page = print(1, c.last);
        EXPECT_EQ(columnsOf(page), c.columns);
        EXPECT_EQ(frmEVA::BlockTop, 1200);
        EXPECT_EQ(dividerEnd(page) == 1300, c.dividerShort) << dividerEnd(page);
        EXPECT_EQ(find(page, QStringLiteral("S1."))->fontSize, 10);
        EXPECT_TRUE(find(page, QStringLiteral("(CODE, Description and Calculation Method)")));
    }

    // One long description anywhere in the combination makes every line 8 point, the method 4.
    AcrossSetsSetInfo[2 * MarkSetStride + 6] = QStringLiteral("A description long enough to overflow the column");
    const Page page = print(1, 2);
    EXPECT_EQ(find(page, QStringLiteral("S1."))->fontSize, 8);
    EXPECT_EQ(find(page, QStringLiteral("Set 2"))->fontSize, 8);
    for (const vb::PrintOp *op : texts(page))
        if (op->text.startsWith(QStringLiteral(" ("))) {
            EXPECT_EQ(op->fontSize, 4);
        }
    vb::Unload(&w);
}

TEST_F(EvaClassReport, ALongClassHeadingStaysInsideItsBox)
{
    // The name column's part of the heading box runs from the rule at 432 to the divider at
    // 4032; a 36-character heading shrinks into it, a longer one wraps, clear of both rules.
    frmEVA &w = classInMemory(2, 3);
    setCombined(w, true);
    for (const QString &heading : {QStringLiteral("Grade 10B - History and Civics & Law"),
                                   QStringLiteral("Grade 9 Mathematics & Computer Science with Applications - P2")}) {
        SCOPED_TRACE(heading.toStdString());
        ClassHeading = heading;
        vb::PrinterRecorder::Clear();
        w.cmdEVAHC_Print_Click();
        const Page &page = pageOf(0);
        const QList<const vb::PrintOp *> lines = headingLines(page, heading);
        ASSERT_FALSE(lines.isEmpty());
        for (const vb::PrintOp *op : lines) {
            EXPECT_GE(op->x1, 432 + 60);
            EXPECT_LE(op->x2, 4032 - 60);
        }
        // The title follows under the heading, and the box closes under the title.
        const vb::PrintOp *title = find(page, QStringLiteral("COMBINED REPORT"));
        ASSERT_NE(title, nullptr);
        EXPECT_GE(title->y1, lines.last()->y2 - 1);
        EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const vb::PrintOp &op) {
            return op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == 432 && op.y1 >= title->y2;
        }));
    }

    // School and class heading far too long together: they share the box with the title, and the
    // box keeps the height it has for short ones, every piece of them inside its left part.
    const auto boxBottom = [](const Page &page) {
        double bottom = 1e9;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == 432 && op.y1 > 360)
                bottom = std::min(bottom, op.y1);
        return bottom;
    };
    ClassHeading = QStringLiteral("9B");
    vb::PrinterRecorder::Clear();
    w.cmdEVAHC_Print_Click();
    const double usualBottom = boxBottom(pageOf(0));
    const QString words = QStringLiteral("WMWMWMW ").repeated(15).trimmed();
    SchoolName = words + u'S';
    ClassHeading = words + u'C';
    vb::PrinterRecorder::Clear();
    w.cmdEVAHC_Print_Click();
    const Page &page = pageOf(0);
    EXPECT_EQ(boxBottom(page), usualBottom);
    for (const QString &whole : {SchoolName, ClassHeading}) {
        int pieces = 0;
        for (const vb::PrintOp *op : texts(page)) {
            if (op->source != whole)
                continue;
            ++pieces;
            EXPECT_GE(op->x1, 432 + 60) << op->text.toStdString();
            EXPECT_LE(op->x2, 4032 - 60) << op->text.toStdString();
            EXPECT_LE(op->y2, usualBottom - 40) << op->text.toStdString();
        }
        EXPECT_GT(pieces, 0) << whole.toStdString();
    }
    const vb::PrintOp *title = find(page, QStringLiteral("COMBINED REPORT"));
    ASSERT_NE(title, nullptr);
    EXPECT_LE(title->y2, usualBottom - 40);
    vb::Unload(&w);
}

// ------------------------------------------------------------------ the fixture class

TEST_F(EvaClassReport, HeaderSummaryAndDistributionOfTheFixtureClass)
{
    frmMain &main = openClass();
    ShowPrinterDialog = 0;
    withWindow(main, [&](frmEVA &w) {
        ui::Click(w.cmdEVA(6));
        ASSERT_TRUE(w.p3deva(6)->isVisible());
        pick(w.optEVAHCUsing(0));
        for (vb::CheckBox *box : {w.chkEVACHC_Overall, w.chkEVAHC_Rank, w.chkEVACHC_OverallAvg, w.chkEVACHC_Avg})
            box->SetValue(vb::vbChecked);
        // The class figures of the header as the hand-worked example gives them.
        frmEVA::CombinedClassAverage = 72.36f;
        frmEVA::CombinedClassMedian = 70;
        // Diaz (record 4, list position 4) has left the class since the list was built.
        StudentMembership[4] = 0;
        ui::Click(w.cmdEVAHC_Print);
        ASSERT_EQ(docs().size(), 1);
        const Page &page = pageOf(0);

        EXPECT_EQ(lineOf(page, QStringLiteral("Combined Class Average:")),
                  QStringList({"Combined Class Average:", " 72.4%"}));
        EXPECT_EQ(lineOf(page, QStringLiteral("Median:")).mid(0, 2), QStringList({"Median:", " 70.0%"}));
        const vb::PrintOp *average = find(page, QStringLiteral("Combined Class Average:"));
        const vb::PrintOp *median = find(page, QStringLiteral("Median:"));
        ASSERT_TRUE(average && median);
        EXPECT_NEAR(average->x2, median->x2, 1.0); // the colons line up
        EXPECT_FALSE(find(page, QStringLiteral("Page: 1 of 1")));
        // The mark sets' lines a whole line apart, no text over another, and the note under the
        // summary clear of the rule closing it.
        EXPECT_EQ(overlappingTexts(page), QStringList());
        const vb::PrintOp *note = find(page, QStringLiteral("NOTE: Values under the Codes represent: Class Average or "
                                                            "Median / Percent of Overall"));
        ASSERT_NE(note, nullptr);
        for (const vb::PrintOp &rule : page)
            if (rule.kind == vb::PrintOp::Line && rule.y1 == rule.y2 && rule.y1 <= note->y1 + 1 &&
                rule.y1 > note->y1 - 100)
                EXPECT_GT(note->y1, rule.y1 + rule.drawWidth * vb::TwipsPerDevicePixel / 2);

        // The summary: codes over class figure / share of the combined result.
        EXPECT_EQ(lineOf(page, QStringLiteral("70.3 / 16.7")),
                  QStringList({"Overall", "70.3 / 16.7", "74.0 / 50.0", "62.9 / 33.3"}));
        const QStringList dashes(3, QStringLiteral("-------"));
        EXPECT_EQ(lineOf(page, QStringLiteral("Bell, Noah")),
                  QStringList({"2", ". ", "Bell, Noah", "57.0", "32.0", "70.0", "50.0"}));
        EXPECT_EQ(lineOf(page, QStringLiteral("Evans, Ruth")),
                  QStringList({"5", ". ", "Evans, Ruth", "82.0", "-------", "90.0", "70.0"}));
        // A name too wide for the name column is shortened to the first name's initial.
        EXPECT_EQ(lineOf(page, QStringLiteral("Hollingworth, A.")),
                  QStringList({"7", ". ", "Hollingworth, A.", " Zero!", "-------", "-------", "  Zero!"}));
        EXPECT_FALSE(find(page, QStringLiteral("Diaz, Marco")));
        EXPECT_FALSE(find(page, QStringLiteral("4")));
        EXPECT_EQ(find(page, QStringLiteral("82.0"))->bold, true);
        EXPECT_EQ(find(page, QStringLiteral("90.0"))->bold, false);
        EXPECT_TRUE(find(page, QStringLiteral("NOTE: Values under the Codes represent: Class Average or Median / "
                                              "Percent of Overall")));
        // A thin rule under row 5 only; the page's last row carries the thick one.
        int thin = 0;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.drawWidth == 1 && op.x1 == 432 && op.x2 == 11808)
                ++thin;
        EXPECT_EQ(thin, 1);

        // The distribution in the grouped percent ranges, and the rank list by real name.
        EXPECT_EQ(lineOf(page, QStringLiteral("0 to 39.9:")),
                  QStringList({"DISTRIBUTION", "0 to 39.9:", "1", "50 to 59.9:", "1", "70 to 79.9:", "3", "90 to 99.9:", "0"}));
        EXPECT_EQ(lineOf(page, QStringLiteral("40 to 49.9:")),
                  QStringList({"40 to 49.9:", "0", "60 to 69.9:", "0", "80 to 89.9:", "2", "100 & Over:", "0"}));
        EXPECT_TRUE(find(page, QStringLiteral("1. Evans, R. ")));
        EXPECT_TRUE(find(page, QStringLiteral("7. Hollingworth, A. ")));
        EXPECT_TRUE(find(page, QStringLiteral("Zero!")));
    });
}

TEST_F(EvaClassReport, SummaryInGradeAndModeAndWithAges)
{
    frmMain &main = openClass();
    ShowPrinterDialog = 0;
    withWindow(main, [&](frmEVA &w) {
        ui::Click(w.cmdEVA(6));
        pick(w.optEVAHCUsing(0));
        w.chkEVACHC_Overall->SetValue(vb::vbChecked);
        w.chkEVAHC_Rank->SetValue(vb::vbChecked);
        w.chkEVACHC_OverallAvg->SetValue(vb::vbChecked);
        w.chkEVACHC_Avg->SetValue(vb::vbChecked);

        pick(w.optEVA_HCFormat(1));
        EXPECT_EQ(frmEVA::DisplayFormat, 1);
        ui::Click(w.cmdEVAHC_Print);
        ASSERT_EQ(docs().size(), 1);
        const Page &grade = pageOf(0);
        EXPECT_TRUE(find(grade, u'(' + ReportLevelCaption + u')'));
        EXPECT_EQ(lineOf(grade, QStringLiteral("Evans, Ruth")).mid(3, 1), QStringList({"A-"}));
        EXPECT_EQ(lineOf(grade, QStringLiteral("Bell, Noah")).mid(3, 1), QStringList({"D+"}));
        EXPECT_EQ(lineOf(grade, QStringLiteral("Diaz, Marco")).mid(3, 4),
                  QStringList({"Voidl", "-------", "-------", "-------"}));
        // A code stands centred where the right-aligned zero text would stand.
        const vb::PrintOp *evans = find(grade, QStringLiteral("Evans, Ruth"));
        const vb::PrintOp *zero = find(grade, QStringLiteral(" Zero!"));
        ASSERT_TRUE(evans && zero);
        const vb::PrintOp *code = nullptr;
        for (const vb::PrintOp *op : texts(grade))
            if (op->text == QStringLiteral("A-") && std::abs(op->y1 - evans->y1) < 1 && !code)
                code = op;
        ASSERT_TRUE(code);
        vb::Printer().FontName = PrinterFontName;
        vb::Printer().FontSize = 10;
        vb::Printer().FontBold = true;
        const double zeroWidth = vb::Printer().TextWidth(QStringLiteral("  Zero!"));
        vb::Printer().FontBold = false;
        EXPECT_NEAR((code->x1 + code->x2) / 2, zero->x2 - zeroWidth / 2, 1.0);

        // Mode: no class figures, ranks or class average and median; the boxes stay checked.
        vb::PrinterRecorder::Clear();
        pick(w.optEVA_HCFormat(2));
        ui::Click(w.cmdEVAHC_Print);
        ASSERT_EQ(docs().size(), 1);
        const Page &mode = pageOf(0);
        EXPECT_TRUE(find(mode, QStringLiteral("(Mode)")));
        EXPECT_FALSE(find(mode, QStringLiteral("Overall")));
        EXPECT_TRUE(find(mode, QStringLiteral("Mode")));
        EXPECT_EQ(lineOf(mode, QStringLiteral("SCI")), QStringList({"SCI", "HIS", "MTH"}));
        EXPECT_EQ(lineOf(mode, QStringLiteral("Chen, Lily")).mid(3, 4), QStringList({"2", "3", "2", "4"}));
        EXPECT_FALSE(find(mode, QStringLiteral("Combined Class Average:")));
        EXPECT_FALSE(find(mode, QStringLiteral("1. Evans, R. ")));
        EXPECT_TRUE(find(mode, QStringLiteral("Note: 'Mode' combines all levels in selected Mark Sets and categories "
                                              "within Sets.  Averaging is not used.")));
        EXPECT_EQ(w.chkEVAHC_Rank->Value(), vb::vbChecked);
        EXPECT_EQ(w.chkEVACHC_OverallAvg->Value(), vb::vbChecked);

        // Ages in the percent format: the class's average under the heading.
        vb::PrinterRecorder::Clear();
        pick(w.optEVA_HCFormat(0));
        AverageAgeYears = 15;
        AverageAgeMonths = 4.5f;
        w.chkEVACHC_Age->setEnabled(true);
        w.chkEVACHC_Age->SetValue(vb::vbChecked);
        ui::Click(w.cmdEVAHC_Print);
        ASSERT_EQ(docs().size(), 1);
        EXPECT_TRUE(find(pageOf(0), QStringLiteral("Age  (Avg.)")));
        EXPECT_TRUE(find(pageOf(0), QStringLiteral("(15y  4.5m)")));
    });
}

TEST_F(EvaClassReport, ThePdfPrinterWritesTheReportAsOneFile)
{
    frmMain &main = openClass();
    ShowPrinterDialog = 0;
    withWindow(main, [&](frmEVA &w) {
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        ui::Click(w.cmdEVA(6));
        pick(w.optEVAHCUsing(0));
        w.chkEVACHC_Overall->SetValue(vb::vbChecked);
        w.chkEVAHC_Rank->SetValue(vb::vbChecked);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAHC_Print);
        ui::Settle();
        const QStringList files = vb::PdfFilesWritten();
        ASSERT_EQ(files.size(), 1);
        const QString text = pdfText(files.first());
        for (const char *expected : {"COMBINED REPORT", "SUMMARY", "MARK SETS", "DISTRIBUTION", "Bell, Noah",
                                     "Mathematics", "78.9", "Voidl", "1. Evans, R."})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    });
}

// ------------------------------------------------------------------ estimate and options

TEST_F(EvaClassReport, PageEstimate)
{
    const struct {
        int students;
        int sets;
        bool combined;
        const char *shown;
    } cases[] = {
        {50, 6, false, "1 page"},
        {51, 6, false, "~ 2 pages"},
        {30, 7, true, "2 pages"},
        {120, 7, false, "~ 6 pages"},
    };
    for (const auto &c : cases) {
        frmEVA &w = classInMemory(c.sets, c.students);
        setCombined(w, c.combined);
        frmEVA::CurrentView = 6;
        w.evaControl();
        EXPECT_EQ(ui::Caption(w.lblEVAHC1Pages), QString::fromLatin1(c.shown)) << c.students << " students";
        vb::Unload(&w);
    }
}

TEST_F(EvaClassReport, OptionsFollowTheCombinedMarkAndTheIdentifyChoice)
{
    frmEVA &w = classInMemory(2, 3);
    w.chkEVACHC_Age->setEnabled(true);
    w.chkEVACHC_Age->SetValue(vb::vbChecked);
    UserConfigChanged = 0;

    w.chkEVACHC_Overall->SetValue(vb::vbUnchecked);
    w.chkEVACHC_Overall_Click();
    EXPECT_EQ(w.chkEVAHC_Rank->Value(), vb::vbUnchecked);
    EXPECT_FALSE(w.chkEVAHC_Rank->isEnabled());
    EXPECT_EQ(w.chkEVACHC_OverallAvg->Value(), vb::vbUnchecked);
    EXPECT_EQ(UserConfigChanged, 1);
    // On again: Rank Order enabled but left unchecked.
    w.chkEVACHC_Overall->SetValue(vb::vbChecked);
    w.chkEVACHC_Overall_Click();
    EXPECT_TRUE(w.chkEVAHC_Rank->isEnabled());
    EXPECT_EQ(w.chkEVAHC_Rank->Value(), vb::vbUnchecked);
    EXPECT_EQ(w.chkEVACHC_OverallAvg->Value(), vb::vbChecked);

    w.optEVAHCUsing(3)->SetValue(true);
    w.optEVAHCUsing_Click(3);
    EXPECT_EQ(w.chkEVACHC_Age->Value(), vb::vbUnchecked);
    EXPECT_FALSE(w.chkEVACHC_Age->isEnabled());
    w.ReadClassReportOptions();
    EXPECT_EQ(frmEVA::ReportIdentifyMode, 0);
    EXPECT_EQ(frmEVA::SummaryNumberColumn, 3);
    EXPECT_EQ(CombinedReportOptions[3], 0);
    EXPECT_EQ(CombinedReportOptions[5], 3);
    EXPECT_EQ(CombinedReportOptions[0], 1);
    EXPECT_EQ(CombinedReportOptions[1], 0);
    vb::Unload(&w);

    // The stored choice comes back when the window loads again.
    frmEVA &again = loadWindow();
    EXPECT_TRUE(again.optEVAHCUsing(3)->Value());
    EXPECT_EQ(again.chkEVACHC_Age->Value(), vb::vbUnchecked);
    EXPECT_FALSE(again.chkEVAHC_Rank->Value() == vb::vbChecked);
}

// "Print using" starts at real names when the window first opens in a program run, whatever was
// stored; later openings keep the choice the teacher made while the program ran.
using EvaPrintUsing = EvaClassReport;

TEST_F(EvaPrintUsing, RealNamesAtTheFirstOpeningThenTheChoiceOfThisRun)
{
    CombinedReportOptions[3] = 2;
    CombinedReportOptions[5] = 0;
    frmEVA &w = classInMemory(2, 3);
    EXPECT_TRUE(w.optEVAHCUsing(0)->Value());
    EXPECT_EQ(frmEVA::ReportIdentifyMode, 0);
    w.optEVAHCUsing(1)->SetValue(true);
    w.optEVAHCUsing_Click(1);
    w.ReadClassReportOptions();
    vb::Unload(&w);

    frmEVA &again = loadWindow();
    EXPECT_TRUE(again.optEVAHCUsing(1)->Value());
    EXPECT_EQ(frmEVA::ReportIdentifyMode, 1);
}

TEST_F(EvaClassReport, CancelledPrinterChoicePrintsNothing)
{
    frmEVA &w = classInMemory(2, 3);
    ShowPrinterDialog = 1;
    ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                  [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
    w.cmdEVAHC_Print_Click();
    EXPECT_TRUE(docs().isEmpty());
    EXPECT_TRUE(w.cmdEVAHC_Print->isEnabled());
    EXPECT_TRUE(w.cmdEVAExit->isEnabled());
}
