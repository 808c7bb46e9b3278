// The page set-up and the column layout of the printed student reports, measured on a Letter
// page of the recording printer: which columns each table gets, their headings, how they are
// spread and when the Detailed report's columns do not fit.
#include "fixture.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/student/student_report_layout.h"
#include "platform/printer.h"

#include <cmath>

using namespace QZ07_98;

namespace {

// Sets, before each test, the shared values the layout reads: entry weighting (WeightingMethod 0),
// two valid entries weighing 2 and 12.5 that add up to TotalEntryWeight 14.5, and two chosen
// categories with 12 and 3 entries. It then runs the page set-up on a fresh layout, so each test
// starts from measured page geometry.
class StudentReportLayoutTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        PrinterFontName = QStringLiteral("Arial");
        CategoryWord = 0;
        WeightingNames[0][0] = QStringLiteral("Category");
        WeightingNames[0][2] = QStringLiteral("Cat");
        BlockHeading = QStringLiteral("Term");
        ReportLevelCaption = QStringLiteral("ABC");
        CurrentSetShortCode = QStringLiteral("SCI");
        SelectedTerm = QStringLiteral("[ALL]");
        SelectedCategory = QStringLiteral("[ALL]");
        WeightingMethod = 0;
        CalcMethod = 0;
        SelectedEntryCount = 2;
        EntryValid[1] = 1;
        EntryValid[2] = 2;
        EntryWeights[1] = 2;
        EntryWeights[2] = 12.5f;
        // The analysis heading shows this total as "(Total: 14.5)"; it is kept equal to the sum of
        // EntryWeights[1] and EntryWeights[2].
        TotalEntryWeight = 14.5f;
        // Indexes 1 and 2 match choices.categories below. The largest count and the largest weight
        // total set how many digits the analysis samples take.
        CategoryEntryCounts[1] = 12;
        CategoryEntryCounts[2] = 3;
        CategoryWeightTotals[1] = 1250;
        CategoryWeightTotals[2] = 4.4f;
        choices.categories = {1, 2};
        // Runs last, after every value above is in place. Each test then reads UsableWidth,
        // TableLeft and PrintColumns from this layout.
        eviHC_PageSetup(layout);
    }

    // Widths in the font the layout measures in.
    static double width(const QString &text)
    {
        // Leaves the printer bold at 10 point after measuring, so later printer checks in a test
        // see this state as well.
        vb::Printer().FontBold = true;
        vb::Printer().FontSize = 10;
        return vb::Printer().TextWidth(text);
    }
    // Offset from a column's left edge at which a value must end so that its middle sits under the
    // middle of the heading sample. For example, with a value 300 wide and a sample 900 wide, the
    // offset is 150 + 450 = 600.
    static int numberOffset(const QString &value, const QString &sample)
    {
        return int(std::nearbyint(width(value) / 2 + width(sample) / 2));
    }
    // Tables are 1-based up to Count. A one-line heading has an empty first line, so it reads
    // "/Date".
    static QStringList headings(const ReportColumnTable &t)
    {
        QStringList h;
        for (int i = 1; i <= t.Count; ++i)
            h << t.Heading1[i] + u'/' + t.Heading2[i];
        return h;
    }

    StudentReportLayout layout;
    ReportColumnChoices choices;
};

// Eleven flags are set, yet the detail table gets twelve headings: compare yields two columns,
// "Class/Avg. %" and "± Class/Avg. %".
DetailColumnFlags allColumns()
{
    DetailColumnFlags f;
    for (int16_t *flag : {&f.date, &f.term, &f.category, &f.rawWeight, &f.weightPercent, &f.actualMark, &f.markPercent,
                          &f.compare, &f.grade, &f.modeLevel, &f.remarks})
        *flag = 1;
    return f;
}

} // namespace

TEST_F(StudentReportLayoutTest, PageGeometryOfALetterPage)
{
    // A Letter page is 12240 twips wide; taking 4464 away leaves 7776 usable.
    EXPECT_EQ(layout.UsableWidth, 12240 - 4464);
    EXPECT_EQ(layout.TableLeft, 3744);
    EXPECT_EQ(PrintColumns.size(), 21);
    EXPECT_EQ(vb::Printer().ScaleWidth, 12240);
    EXPECT_FALSE(vb::Printer().FontBold);
    EXPECT_FALSE(vb::Printer().DocumentOpen());
}

TEST_F(StudentReportLayoutTest, EveryColumnUnderEntryWeightingDoesNotFit)
{
    LayoutDetailedColumns(layout, allColumns(), choices);
    const ReportColumnTable &d = layout.DetailColumns;
    EXPECT_EQ(headings(d), QStringList({"/Date", "/Term", "/Category", "/Wt.", "Weight/Factor", "Actual/Mark",
                                        "/Mark %", "Class/Avg. %", "± Class/Avg. %", "/ABC", "Mode/Level",
                                        "/Remarks"}));
    QString all;
    for (int i = 1; i <= d.Count; ++i)
        all += d.Sample[i];
    // Twelve columns leave 11 gaps. What is left of 7776 after the samples spreads to under 100
    // per gap, so the layout refuses: ReplyCode 1, with only the first column placed at the
    // table's left edge.
    EXPECT_LT(std::floor((7776 - width(all)) / 11), 100);
    EXPECT_EQ(ReplyCode, 1);
    EXPECT_EQ(d.ColumnX[1], 3744);
    EXPECT_EQ(d.ColumnX[2], 0);
    EXPECT_TRUE(vb::Printer().FontBold);
    // The analysis goes with the chosen columns and is never refused.
    EXPECT_EQ(headings(layout.AnalysisColumns),
              QStringList({"Number of/Entries", "Cat. Weight/(Total: 14.5)", "% of/SCI", "Student/Average %",
                           "Class/Average", "± Class/Average", "/ABC"}));
    // The analysis columns are still placed after the refusal; the seventh one has a real
    // position.
    EXPECT_GT(layout.AnalysisColumns.ColumnX[7], 0);
    // Value samples: 12 entries take two digits, a weight total of 1250 four.
    EXPECT_EQ(layout.AnalysisColumns.ValueX[1] - layout.AnalysisColumns.ColumnX[1],
              numberOffset(QStringLiteral("88"), QStringLiteral("Number of")));
    const QString catWeight = QStringLiteral("Cat. Weight");
    EXPECT_EQ(layout.AnalysisColumns.ValueX[2] - layout.AnalysisColumns.ColumnX[2],
              numberOffset(QStringLiteral("8888"), catWeight));
    // The raw weight's sample: the largest entry weight 12.5 taken as 12.
    EXPECT_EQ(d.ValueX[4] - d.ColumnX[4], numberOffset(QStringLiteral("88"), QStringLiteral("Wt.")));
    // The "ABC" column puts its level where its value goes. The entry-count column has no level,
    // so its LevelX stays 0.
    EXPECT_EQ(layout.AnalysisColumns.LevelX[7], layout.AnalysisColumns.ValueX[7]);
    EXPECT_EQ(layout.AnalysisColumns.LevelX[1], 0);
}

TEST_F(StudentReportLayoutTest, FewColumnsAreSpacedAtMost600Apart)
{
    DetailColumnFlags f;
    f.date = 1;
    f.markPercent = 1;
    f.grade = 1;
    LayoutDetailedColumns(layout, f, choices);
    const ReportColumnTable &d = layout.DetailColumns;
    ASSERT_EQ(d.Count, 3);
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_EQ(d.ColumnX[1], 3744);
    // Column 2 starts after the date sample "888 88", plus a gap of 600. A larger spare width
    // would give a wider gap, but 600 is the most that is used.
    const int x2 = int(std::nearbyint(width(QStringLiteral("888 88")) + 3744 + 600));
    EXPECT_EQ(d.ColumnX[2], x2);
    EXPECT_EQ(d.ColumnX[3], int(std::nearbyint(width(QStringLiteral("Mark %")) + x2 + 600)));
    EXPECT_EQ(d.ValueX[1], d.ColumnX[1]);
    EXPECT_EQ(d.ValueX[2] - x2, numberOffset(QStringLiteral("##0.0"), QStringLiteral("Mark %")));
    // The grade is left-aligned at ValueX. An "M"-wide grade starting there has its middle under
    // the middle of "ABC".
    EXPECT_EQ(d.ValueX[3] - d.ColumnX[3],
              int(std::nearbyint(width(QStringLiteral("ABC")) / 2 - width(QStringLiteral("M")) / 2)));
    // The analysis's gap is left behind (limited to 770 for the placing, not in the value kept).
    EXPECT_GT(layout.ColumnGap, 770);
    EXPECT_EQ(layout.AnalysisColumns.ColumnX[2] - layout.AnalysisColumns.ColumnX[1],
              int(std::nearbyint(width(QStringLiteral("Number of")) + 770)));

    // One column, and none: placed at the table's left edge, nothing refused.
    for (int16_t date : {1, 0}) {
        DetailColumnFlags one;
        one.date = date;
        LayoutDetailedColumns(layout, one, choices);
        EXPECT_EQ(layout.DetailColumns.Count, date);
        EXPECT_EQ(layout.DetailColumns.ColumnX[1], 3744);
        EXPECT_EQ(ReplyCode, 0);
        EXPECT_EQ(layout.ColumnGap, 0);
    }
}

TEST_F(StudentReportLayoutTest, HeadingsByMethodWeightingAndFilter)
{
    DetailColumnFlags f;
    f.rawWeight = 1;
    f.weightPercent = 1;
    f.markPercent = 1;
    f.compare = 1;
    // Each case sets the calculation method, weighting, term and set short code. The student
    // column reads Average, Mode or Median by method, and the class column reads Median only under
    // method 1. A chosen term turns the share heading into "% of/Selected". The share sample is "%
    // of" with "SCI", but the second line with "Selected" or "SCIENCE".
    const struct {
        int16_t method;
        int16_t weighting;
        const char *term;
        const char *shortCode;
        QStringList detail;
        QStringList analysis;
        const char *shareSample;
    } cases[] = {
        {0, 1, "[ALL]", "SCI", {"Weight/Factor", "/Mark %", "Class/Avg. %", "± Class/Avg. %"},
         {"Number of/Entries", "% of/SCI", "Student/Average %", "Class/Average", "± Class/Average"}, "% of"},
        {3, 2, "T1", "SCI", {"/Weight", "/Mark %", "Class/Avg. %", "± Class/Avg. %"},
         {"Number of/Entries", "% of/Selected", "Student/Mode %", "Class/Average", "± Class/Average"}, "Selected"},
        {4, 1, "[ALL]", "SCIENCE", {"/Weight", "/Mark %", "Class/Avg. %", "± Class/Avg. %"},
         {"Number of/Entries", "% of/SCIENCE", "Student/Median %", "Class/Average", "± Class/Average"}, "SCIENCE"},
        {1, 1, "[ALL]", "SCI", {"Weight/Factor", "/Mark %", "Class/Avg. %", "± Class/Avg. %"},
         {"Number of/Entries", "% of/SCI", "Student/Median %", "Class/Median", "± Class/Median"}, "% of"},
    };
    for (const auto &c : cases) {
        CalcMethod = c.method;
        WeightingMethod = c.weighting;
        SelectedTerm = QLatin1String(c.term);
        CurrentSetShortCode = QLatin1String(c.shortCode);
        LayoutDetailedColumns(layout, f, choices);
        // Raw weight only under entry weighting.
        EXPECT_EQ(headings(layout.DetailColumns), c.detail) << c.method;
        EXPECT_EQ(headings(layout.AnalysisColumns), c.analysis) << c.method;
        EXPECT_EQ(layout.AnalysisColumns.Sample[2], QLatin1String(c.shareSample)) << c.method;
    }

    // The heading with the mode alone and modal results: no share, student or class columns;
    // the mode column last, with " (%)" when modes show in percent.
    choices.showWeightFactor = 0;
    choices.headMarkPercent = 0;
    choices.modalInCategories = 1;
    choices.modeAsPercent = true;
    LayoutDetailedColumns(layout, f, choices);
    EXPECT_EQ(headings(layout.AnalysisColumns), QStringList({"Number of/Entries", "/Mode (%)"}));
    EXPECT_EQ(layout.AnalysisColumns.LevelX[2], layout.AnalysisColumns.ValueX[2]);
}
