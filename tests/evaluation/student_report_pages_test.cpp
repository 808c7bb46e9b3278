// The blocks of a printed student report on the fixture class QZEV06 (Science, every term and
// category; fixtures/QZEV06.md holds the worked values): the header box of every page with its
// rank and identification texts, and the entries table of the Detailed report, read back from the
// recording printer and from the PDF printer.
#include "student_report_fixture.h"

#include "core/calc/calc_results.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "evaluation/student/frmEVI.h"
#include "platform/printer.h"

#include <cmath>
#include <utility>

using namespace QZ07_98;
using printed_page::find;

namespace {

// Helpers that draw the heading, or the heading followed by the entries table, on a fresh recorded
// page. printed() lays out the columns and resets PrintY to the top margin first.
class StudentReportPages : public StudentReportFixture {
protected:
    static vb::PrintPage heading(frmEVI &w)
    {
        return printed(w, [&w] { w.PrintReportHeading(); });
    }
    static vb::PrintPage headingAndTable(frmEVI &w)
    {
        return printed(w, [&w] {
            w.PrintReportHeading();
            // Prints every selected entry, from the first to SelectedEntryCount.
            w.PrintEntriesTable(1, SelectedEntryCount);
        });
    }
    // The text of the given size whose middle stands at x, "" when there is none.
    static QString centredAt(const vb::PrintPage &page, double x, double size)
    {
        // Returns the first text of exactly this point size whose middle lies within 1 twip of x.
        // Texts of other sizes in the same column are not matched.
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->fontSize == size && std::abs(centre(op) - x) <= 1)
                return op->text;
        return QString();
    }
};

} // namespace

TEST_F(StudentReportPages, RankAndIdentificationTexts)
{
    studentReport(Abernathy, [](frmEVI &w) {
        // Ranks use ordinal suffixes over the four ranked students. Diaz has no result (the next
        // test shows "Voidel"), so no rank message is set for that student.
        for (const auto &[position, rank] : {std::pair{Abernathy, "Rank: 1st of 4"}, std::pair{Bell, "Rank: 4th of 4"},
                                             std::pair{Diaz, ""}, std::pair{Chen, "Rank: 2nd of 4"}}) {
            show(w, position);
            w.eviRankMsg();
            EXPECT_EQ(MessageText, QString::fromLatin1(rank)) << position;
        }

        ASSERT_GT(AverageAgeYears, 0);
        StudentHomeForms[RecAbernathy] = QStringLiteral("9B");
        // CourseCodes is indexed by mark set times StudentStride plus the record. Slot set + 0
        // holds the master code for the class.
        const int set = CurrentMarkSet * StudentStride;
        const struct {
            int record;
            QList<int> boxes; // 1 home form, 2 number, 31 course code, 20 age
            const char *own, *master, *imported, *setCode;
            const char *text;
        } cases[] = {
            {RecAbernathy, {}, "", "", "", "SCI", ""},
            {RecAbernathy, {1}, "", "", "", "", "   (9B)"},
            {RecAbernathy, {2}, "", "", "", "", "   (S105)"},
            {RecAbernathy, {1, 2, 31, 20}, "SNC1D-01", "SNC1D", "", "", "   (9B - S105 - SNC1D-01 - 14y 7.5m)"},
            {RecAbernathy, {31}, "", "SNC1D", "snc", "sci", "   (SNC1D)"},
            {RecAbernathy, {31}, "", "", "snc1p", "sci", "   (SNC1P)"},
            {RecAbernathy, {31}, "", "", "", "sci", "   (SCI)"},
            {RecAbernathy, {31}, "", "", "", "s", ""},
            {RecAbernathy, {1, 31}, "", "", "", "s", "   (9B - )"},
            {RecFitzgerald, {2, 20}, "", "", "", "", "   (S101 - Age: n/a)"},
        };
        // The cases trace the order in which a course code is chosen. The student's own code
        // "SNC1D-01" beats the master code. With no own code, the master "SNC1D" beats the
        // imported "snc". With neither, the imported "snc1p" shows upper-cased as "SNC1P", and
        // after that the set code "sci" as "SCI". A set code of "s" adds no code, so the home form
        // alone gives "9B - ". Ticked parts are joined by " - ".
        for (const auto &c : cases) {
            choose(w, c.boxes, {});
            w.EviStudent = int16_t(c.record);
            CourseCodes[set + c.record] = QString::fromLatin1(c.own);
            CourseCodes[set] = QString::fromLatin1(c.master);
            ImportCondition3 = QString::fromLatin1(c.imported);
            MarkSetCourseCode = QString::fromLatin1(c.setCode);
            w.ConstructXID();
            EXPECT_EQ(w.StudentIdLine, QString::fromLatin1(c.text)) << c.text;
        }
        // Without a known class age no age is added.
        AverageAgeYears = 0;
        // The last case's record (Fitzgerald) and choices {2, 20} are still in force. The result
        // differs from "   (S101 - Age: n/a)" only by the missing age.
        w.ConstructXID();
        EXPECT_EQ(w.StudentIdLine, "   (S101)");
    });
}

TEST_F(StudentReportPages, ResultAndGradeOrModeOfTheHeading)
{
    studentReport(Abernathy, [](frmEVI &w) {
        const struct {
            int position;
            // Column 10 is the rightmost. With the mark alone, the mark goes there over "Wt.
            // Average". A ticked grade or mode takes column 10, as "A+" over "ABC" or "4" over
            // "Wt. Mode", and the mark moves to column 9. A ticked rank replaces the small label
            // under the mark.
            QList<int> heads; // 4 grade, 5 mode, 6 mark, 8 rank
            const char *column9, *under9, *column10, *under10;
        } cases[] = {
            {Abernathy, {6}, "", "", "93.2%", "Wt. Average"},
            {Abernathy, {6, 8}, "", "", "93.2%", "Rank: 1st of 4"},
            {Bell, {6, 8}, "", "", "32.0%", "Rank: 4th of 4"},
            {Abernathy, {4, 6}, "93.2%", "Wt. Average", "A+", "ABC"},
            {Abernathy, {4}, "", "", "A+", "ABC"},
            {Abernathy, {5, 6, 8}, "93.2%", "Rank: 1st of 4", "4", "Wt. Mode"},
            // No result: "Voidel", no grade and an empty rank.
            {Diaz, {4, 6, 8}, "Voidel", "", "", ""},
            {Diaz, {4, 6}, "Voidel", "Wt. Average", "", ""},
        };
        for (const auto &c : cases) {
            show(w, c.position);
            choose(w, {}, c.heads);
            const vb::PrintPage page = heading(w);
            const StudentReportLayout &L = w.ReportLayout;
            const QString label = QStringLiteral("case %1 %2").arg(c.position).arg(QString::fromLatin1(c.column10));
            EXPECT_EQ(centredAt(page, L.BlockValueX[9], 16), QString::fromLatin1(c.column9)) << label.toStdString();
            EXPECT_EQ(centredAt(page, L.BlockValueX[9], 6), QString::fromLatin1(c.under9)) << label.toStdString();
            EXPECT_EQ(centredAt(page, L.BlockValueX[10], 16), QString::fromLatin1(c.column10)) << label.toStdString();
            EXPECT_EQ(centredAt(page, L.BlockValueX[10], 6), QString::fromLatin1(c.under10)) << label.toStdString();
            // The small labels stand a whole 16-point line under the top of the result above
            // them, lower than 160 twips above row 1 would put them.
            vb::Printer().FontSize = 16;
            vb::Printer().FontBold = true;
            const double resultLine = vb::Printer().TextHeight(QStringLiteral("M"));
            ASSERT_GT(PrintColumns[0] + resultLine, PrintColumns[1] - 160);
            for (const vb::PrintOp *op : printed_page::texts(page))
                if (op->fontSize == 6)
                    EXPECT_EQ(op->y1, PrintColumns[0] + resultLine) << label.toStdString();
        }
        const StudentReportLayout &L = w.ReportLayout;
        // Column 10 starts a two-character 16-point bold value before the table's right edge,
        // which is TableLeft plus UsableWidth.
        EXPECT_EQ(L.BlockValueX[10], std::nearbyint(L.UsableWidth + L.TableLeft - width("88", 16, true)));

        // A result of zero shows the Zero! wording, trimmed, as result and grade.
        ZeroMarkText = QStringLiteral("   0!   ");
        // Bell's result becomes the zero result. The padded "   0!   " prints trimmed both as the
        // result in column 9 and as the grade in column 10.
        StudentResults[RecBell] = ZeroResult;
        show(w, Bell);
        choose(w, {}, {4, 6});
        const vb::PrintPage page = heading(w);
        EXPECT_EQ(centredAt(page, L.BlockValueX[9], 16), "0!");
        EXPECT_EQ(centredAt(page, L.BlockValueX[10], 16), "0!");
    });
}

TEST_F(StudentReportPages, BannerPageNumberAndMiniHeadings)
{
    studentReport(Chen, [](frmEVI &w) {
        choose(w, {3}, {6});
        // Page 2 of 3 pages per student gives the "Page: 2 of 3" text found below.
        w.PageNumber = 2;
        w.EviPagesPerStudent = 3;
        vb::PrintPage page = heading(w);
        const vb::PrintOp *box = nullptr;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Box)
                box = &op;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->y1, 360);
        EXPECT_EQ(box->y2, 360 + 1037);
        // The box is drawn 3 wider than the thick line width. Its 1037-twip height runs from the
        // top at 360 down to 1397.
        EXPECT_EQ(box->drawWidth, ThickLineWidth + 3);
        const vb::PrintOp *number = find(page, "Page: 2 of 3");
        ASSERT_NE(number, nullptr);
        // Right-aligned 432 twips short of the page's right side.
        EXPECT_NEAR(number->x2, 12240 - 432, 0.5);
        // Its top just under the ink of the box's bottom edge.
        const double ink = box->drawWidth * vb::TwipsPerDevicePixel / 2;
        EXPECT_GE(number->y1, 360 + 1037 + ink);
        EXPECT_LT(number->y1, 360 + 1037 + ink + 1);
        for (const char *t : {"STUDENT REPORT", "Science", "Chen, Lily"})
            EXPECT_NE(find(page, t), nullptr) << t;
        EXPECT_EQ(find(page, "STUDENT REPORT")->fontSize, 14);
        EXPECT_EQ(find(page, "Chen, Lily")->fontSize, 16);
        EXPECT_NE(find(page, "Term: [ALL]"), nullptr);
        // The school banner is absent unless box 18 is ticked.
        EXPECT_EQ(find(page, "Riverbend School"), nullptr);

        // The banner stands above the box and lowers it by one 24-point line and 100 twips.
        choose(w, {3, 18}, {6});
        page = heading(w);
        const vb::PrintOp *school = find(page, "Riverbend School");
        ASSERT_NE(school, nullptr);
        EXPECT_EQ(school->fontSize, 24);
        EXPECT_EQ(school->y1, 360);
        vb::Printer().FontSize = 24;
        vb::Printer().FontBold = true;
        // The box drops from 360 by the height of a 24-point bold "M" plus 100, rounded. NextY
        // stays the box's height of 1037 below PrintY.
        const double lowered = std::nearbyint(360 + vb::Printer().TextHeight("M") + 100);
        EXPECT_EQ(w.ReportLayout.PrintY, lowered);
        EXPECT_EQ(w.ReportLayout.NextY, lowered + 1037);
        const vb::PrintOp *teacher = find(page, "Ms. T. Varga");
        ASSERT_NE(teacher, nullptr);
        // The teacher's name and the phone line end 504 twips short of the page's right side. The
        // teacher starts 40 twips below the banner's top.
        EXPECT_NEAR(teacher->x2, 12240 - 504, 0.5);
        EXPECT_EQ(teacher->y1, 400);
        EXPECT_NEAR(find(page, "  555-0142")->x2, 12240 - 504, 0.5);

        // A Mini report: the banner moves into the box at 8 and 4 point, no page number, and no
        // term lines without a result item.
        choose(w, {18}, {}, true);
        page = heading(w);
        school = find(page, "Riverbend School");
        ASSERT_NE(school, nullptr);
        EXPECT_EQ(school->fontSize, 8);
        // In a Mini report, PrintY stays at 360 because no banner lines sit above the box. The
        // teacher and phone join on one line with "  -  ".
        EXPECT_EQ(school->y1, 400);
        EXPECT_EQ(find(page, "Ms. T. Varga  -  555-0142")->fontSize, 4);
        EXPECT_EQ(find(page, "Science")->fontSize, 10);
        EXPECT_EQ(w.ReportLayout.PrintY, 360);
        for (const vb::PrintOp *op : printed_page::texts(page))
            EXPECT_FALSE(op->text.startsWith("Page:") || op->text.startsWith("Term:")) << op->text.toStdString();
        choose(w, {18}, {6}, true);
        EXPECT_NE(find(heading(w), "Term: [ALL]"), nullptr);
    });
}

TEST_F(StudentReportPages, StripOfFigures)
{
    studentReport(Abernathy, [](frmEVI &w) {
        // With attendance display 1, attendance shows as percentages with a small detail text. The
        // test re-runs ShowStudentResults and eviControl after each change of this value, before
        // choosing.
        AttendanceDisplay = 1;
        w.ShowStudentResults();
        w.eviControl();
        choose(w, {14}, {1, 2, 7});
        vb::PrintPage page = heading(w);
        const StudentReportLayout &L = w.ReportLayout;
        const double row1 = PrintColumns[1];
        const vb::PrintOp *average = find(page, "Class Avg.: 67.2%");
        const vb::PrintOp *median = find(page, "Median: 78.0%");
        ASSERT_TRUE(average && median);
        EXPECT_EQ(average->x1, L.BlockColumnX[2]);
        EXPECT_EQ(average->y1, row1);
        EXPECT_GT(median->y1, row1);
        // Labels of one column line up on their colons. Each label's left edge plus its own width
        // lands within 1 twip of the others.
        EXPECT_NEAR(average->x1 + width("Class Avg.:", 10, true), median->x1 + width("Median:", 10, true), 1);

        const vb::PrintOp *term = find(page, "Term: [ALL]");
        const vb::PrintOp *category = find(page, "Category: [ALL]");
        ASSERT_TRUE(term && category);
        EXPECT_EQ(term->y1, row1);
        EXPECT_EQ(category->x1, L.TableLeft);
        EXPECT_NEAR(term->x1 + width("Term:", 10, true), category->x1 + width("Category:", 10, true), 1);
        EXPECT_EQ(category->y1, median->y1);

        const vb::PrintOp *absent = find(page, "% Absent: 5% ");
        const vb::PrintOp *detail = find(page, QString::fromUtf8("(1\u00BD/30)"));
        const vb::PrintOp *late = find(page, "% Late: 3% ");
        ASSERT_TRUE(absent && detail && late);
        EXPECT_EQ(absent->x1, L.BlockColumnX[3]);
        EXPECT_EQ(detail->fontSize, 6);
        // The detail text prints at 6 point, 60 twips below the row of its percentage.
        EXPECT_EQ(detail->y1, row1 + 60);
        EXPECT_NEAR(absent->x1 + width("% Absent:", 10, true), late->x1 + width("% Late:", 10, true), 1);
        EXPECT_NE(find(page, "(1/30)"), nullptr);
        EXPECT_EQ(find(page, "Voidel: None")->x1, L.BlockColumnX[4]);
        EXPECT_NE(find(page, "Zero!: None"), nullptr);
        // The class average ends before column 3 begins, so it does not run into the attendance
        // figures.
        EXPECT_LT(L.BlockColumnX[2] + width("Class Avg.: 67.2%", 10, true), L.BlockColumnX[3]);

        // The average age takes the next free row; Bell's counts.
        show(w, Bell);
        // Heading item 2 is off here and item 3 is on. The average age takes the second row, the
        // one the median used above.
        choose(w, {14}, {1, 3, 7});
        page = heading(w);
        const vb::PrintOp *age = find(page, "Avg. Age: 14y 7.2m");
        ASSERT_NE(age, nullptr);
        EXPECT_EQ(age->y1, find(page, "Category: [ALL]")->y1);
        EXPECT_NEAR(find(page, "Class Avg.: 67.2%")->x1 + width("Class Avg.:", 10, true),
                    age->x1 + width("Avg. Age:", 10, true), 1);
        const vb::PrintOp *voidel = find(page, "Voidel: 1");
        const vb::PrintOp *zero = find(page, "Zero!: 2");
        ASSERT_TRUE(voidel && zero);
        EXPECT_NEAR(voidel->x1 + width("Voidel:", 10, true), zero->x1 + width("Zero!:", 10, true), 1);

        // Counts: no detail text.
        AttendanceDisplay = 0;
        w.ShowStudentResults();
        w.eviControl();
        choose(w, {14}, {});
        // With counts instead of percentages, no 6-point detail text appears anywhere on the page.
        page = heading(w);
        for (const vb::PrintOp *op : printed_page::texts(page))
            EXPECT_NE(op->fontSize, 6) << op->text.toStdString();
    });
}

TEST_F(StudentReportPages, EntriesTableRows)
{
    studentReport(Bell, [](frmEVI &w) {
        choose(w, {3, 5, 7, 9, 10, 24, 16, 11, 22}, {6});
        // Plans the report's pages, then runs eviHC_AdjOrder before printing. Every test here that
        // prints the full table calls them in this order.
        w.PlanReportPages();
        w.eviHC_AdjOrder();
        const vb::PrintPage page = headingAndTable(w);
        ASSERT_EQ(ReplyCode, 0);
        const ReportColumnTable &t = w.ReportLayout.DetailColumns;
        ASSERT_EQ(t.Count, 9);
        EXPECT_NE(find(page, "ENTRY TITLES"), nullptr);
        // The second line of the column headings a whole line under the first.
        vb::Printer().FontSize = 10;
        vb::Printer().FontBold = true;
        // The second heading line starts one 10-point bold line below PrintColumns[0].
        EXPECT_EQ(find(page, "Remarks")->y1, PrintColumns[0] + vb::Printer().TextHeight(QStringLiteral("M")));

        // Each row lists its cells left to right. For Lab 1, 10/20 gives 50.0, and 50.0 against a
        // class average of 70.0 gives -20.0. For Unit 1 Test, a zero shows as "Zero!" in the mark
        // column, and 0 against 60.0 gives -60.0.
        const struct {
            const char *title;
            const char *cells;
        } rows[] = {
            {"Unit 1 Test", "Unit 1 Test|Sep. 8|Tests|24.0|0/50|Zero!|60.0|-60.0|F|Missed the test..."},
            {"Lab 1", "Lab 1|Sep. 12|Assign|20.0|10/20|50.0|70.0|-20.0|D-"},
            {"Science Fair", "Science Fair|Oct. 5|BONUS|---|---|---|---|---|---"},
        };
        for (const auto &r : rows)
            EXPECT_EQ(printed_page::lineOf(page, r.title).join(u'|'), QString::fromLatin1(r.cells));
        EXPECT_TRUE(find(page, "Zero!")->bold);

        // Every "---" of the BONUS row stands in the middle of its column.
        const vb::PrintOp *fair = find(page, "Science Fair");
        int dashes = 0;
        for (const vb::PrintOp *op : printed_page::texts(page)) {
            if (op->text != "---" || op->y1 != fair->y1)
                continue;
            bool centred = false;
            for (int c = 3; c <= t.Count; ++c)
                centred = centred || std::abs(centre(op) - (t.ColumnX[c] + width(t.Sample[c], 10, false) / 2)) < 1;
            EXPECT_TRUE(centred) << op->x1;
            ++dashes;
        }
        // Six dashes, one per column after the date and category.
        EXPECT_EQ(dashes, 6);
        // After the table, the printer is back at 10 point, not bold, with the thick line width.
        EXPECT_EQ(vb::Printer().FontSize, 10);
        EXPECT_FALSE(vb::Printer().FontBold);
        EXPECT_EQ(vb::Printer().DrawWidth, ThickLineWidth);

        // The mode level in place of the grade: the lowest code for a Zero!, "---" without a mark.
        choose(w, {3, 5, 6, 24, 16, 28}, {6});
        const vb::PrintPage modes = headingAndTable(w);
        // Box 28 switches the last column to the mode level. The category column prints codes such
        // as "T1" and "t1 ".
        EXPECT_EQ(printed_page::lineOf(modes, "Unit 1 Test").join(u'|'), "Unit 1 Test|Sep. 8|T1|Zero!|60.0|-60.0|R");
        EXPECT_EQ(printed_page::lineOf(modes, "Lab 1").join(u'|'), "Lab 1|Sep. 12|t1 |50.0|70.0|-20.0|1");
        EXPECT_EQ(printed_page::lineOf(modes, "Science Fair").join(u'|'), "Science Fair|Oct. 5|T4|---|---|---|---");
    });
}

TEST_F(StudentReportPages, RangeLineAndNote)
{
    studentReport(Bell, [](frmEVI &w) {
        // The range line is the 8-point text naming the sort or starting with "Last". Returns an
        // empty text when no such line exists.
        const auto rangeLine = [](const vb::PrintPage &page) {
            for (const vb::PrintOp *op : printed_page::texts(page))
                if (op->fontSize == 8 && (op->text.contains("Sort by") || op->text.startsWith("Last")))
                    return op->text;
            return QString();
        };
        const auto note = [](const vb::PrintPage &page) {
            // The note is the page's last text, and only when it is at most 8 point and not bold.
            const vb::PrintOp *last = printed_page::texts(page).value(printed_page::texts(page).size() - 1);
            return last && last->fontSize <= 8 && !last->bold ? last->text : QString();
        };
        const QString method = QStringLiteral("CALCULATION METHOD: ") + CalcMethodCaption;
        const QString voidel = QStringLiteral("NOTE: 'Voidel' entries are NOT included in mark calculations  -  ");
        choose(w, {3, 5, 24}, {6});
        w.PlanReportPages();
        w.eviHC_AdjOrder();
        vb::PrintPage page = headingAndTable(w);
        EXPECT_EQ(rangeLine(page), "");
        // Bell has a Voidel entry, so the note puts the Voidel warning before the calculation
        // method.
        EXPECT_EQ(note(page), voidel + method);
        const vb::PrintOp *noteOp = find(page, voidel + method);
        ASSERT_NE(noteOp, nullptr);
        // Right-aligned 504 twips short of the page's right side.
        EXPECT_NEAR(noteOp->x2, 12240 - 504, 0.5);
        // The note with the Voidel warning would reach the name column's rule at 8 point: it
        // prints smaller, clear of the rule.
        EXPECT_LT(noteOp->fontSize, 8);
        // 360 + 3240 is the right-hand rule of the name column; the note must start more than 20
        // twips past it.
        EXPECT_GT(noteOp->x1, 360 + 3240 + 20);
        // Under the frame's bottom rule, clear of its ink.
        EXPECT_GE(noteOp->y1, w.ReportLayout.NextY + ThickLineWidth * vb::TwipsPerDevicePixel / 2);

        w.cboEVISort->SetListIndex(3);
        choose(w, {3, 5, 24}, {6});
        w.optLastX(1)->SetValue(true);
        w.txtLastX->SetText("4");
        w.EVI_ReadReportOptions();
        w.PlanReportPages();
        w.eviHC_AdjOrder();
        page = printed(w, [&w] {
            w.PrintReportHeading();
            // The range starts at SelectedEntryCount - EviLastX + 1. With the 6 selected entries
            // and the last 4, that is entries 3 to 6.
            w.PrintEntriesTable(int16_t(SelectedEntryCount - w.EviLastX + 1), SelectedEntryCount);
        });
        EXPECT_EQ(rangeLine(page), "Last 4 of 6       Sort by: Date -");
        // Newest first: the last four are the oldest.
        for (const char *title : {"Unit 1 Test", "Lab 1", "Lab 2", "Unit 2 Test"})
            EXPECT_NE(find(page, title), nullptr) << title;
        EXPECT_EQ(find(page, "Quiz"), nullptr);
        EXPECT_LT(find(page, "Unit 2 Test")->y1, find(page, "Unit 1 Test")->y1);

        choose(w, {3, 5, 24}, {});
        w.PlanReportPages();
        w.eviHC_AdjOrder();
        page = headingAndTable(w);
        // With the full range, only the sort part of the range line remains. Without heading item
        // 6, no note prints.
        EXPECT_EQ(rangeLine(page), "Sort by: Date -");
        EXPECT_EQ(note(page), "");

        show(w, Abernathy);
        choose(w, {3, 5, 24}, {4});
        // Abernathy has no Voidel entry, so the note is the method alone.
        EXPECT_EQ(note(headingAndTable(w)), method);
    });
}

TEST_F(StudentReportPages, LongPageWithEntryNumbersAndCutCategories)
{
    studentReport(Chen, [](frmEVI &w) {
        choose(w, {3, 17, 5, 7}, {6});
        // Twelve rows in memory: entries 1..11 and 107; 107 has no date and follows a dated row.
        w.ReportEntryOrder = {0};
        for (int e : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 107}) {
            w.ReportEntryOrder << int16_t(e);
            EntryTitles[e] = QStringLiteral("Entry %1").arg(e);
            EntryDates[e] = QStringLiteral("2006 09 %1").arg(e, 2, 10, QChar(u'0'));
            EntryCategories[e] = QStringLiteral("Tests");
        }
        EntryDates[107].clear();
        EntryCategories[9] = QStringLiteral("Assignments and Projects of the Term");
        EntryTitles[10] = QStringLiteral("A title far too long for the name column of the report");
        const vb::PrintPage page = printed(w, [&w] {
            // Set inside the drawing, after printed() has reset PrintY. The table therefore starts
            // at 1400 without a heading above it.
            w.ReportLayout.NextY = 1400;
            w.PrintEntriesTable(1, 12);
        });
        const auto row = [&page](int e) { return printed_page::lineOf(page, QStringLiteral("Entry %1").arg(e)); };
        EXPECT_EQ(row(11).join(u'|'), "11. |Entry 11|Sep. 11|Tests");
        EXPECT_EQ(row(107).join(u'|'), "107. |Entry 107|Tests");
        // Entry numbers are right-aligned, so "7. " and "107. " end at the same x.
        EXPECT_NEAR(find(page, "7. ")->x2, find(page, "107. ")->x2, 0.5);

        // Thin rules under rows 5 and 10; the next row starts 5 twips lower.
        QList<double> rules;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.drawWidth == 1)
                rules << op.y1;
        // A thin rule follows every fifth row. Twelve rows give rules after rows 5 and 10 only.
        ASSERT_EQ(rules.size(), 2);
        EXPECT_NEAR(find(page, "Entry 6")->y1, rules[0] + 5, 1);
        EXPECT_NEAR(find(page, "Entry 11")->y1, rules[1] + 5, 1);

        // The long title, 40 twips lower as at 8 point, is still too wide there for the room
        // before the table's first column: it shrinks on, clear of that column.
        const vb::PrintOp *longTitle = printed_page::sourced(page, EntryTitles[10]);
        ASSERT_NE(longTitle, nullptr);
        EXPECT_LT(longTitle->fontSize, 8);
        EXPECT_NEAR(longTitle->y1, find(page, "10. ")->y1 + 40, 0.5);
        // The title must end at least 20 twips before the table's left edge.
        EXPECT_LE(longTitle->x2, w.ReportLayout.TableLeft - 20 + 0.5);

        // The category is cut to the width of "Category" and half the heading's spacing.
        const QString cut = row(9).value(3);
        EXPECT_TRUE(EntryCategories[9].startsWith(cut) && cut.size() < EntryCategories[9].size()) << cut.toStdString();
        // The cut allows the width of "Category" plus half the column gap. The longest start of
        // the name that fits is kept, and one more character would not fit.
        const double allowance = width("Category", 10, false) + w.ReportLayout.ColumnGap / 2.0;
        EXPECT_LE(width(cut, 10, false), allowance);
        EXPECT_GT(width(EntryCategories[9].left(cut.size() + 1), 10, false), allowance);

        // A spacing so negative that nothing is left: the cut ends at the empty text.
        const vb::PrintPage cramped = printed(w, [&w] {
            w.ReportLayout.NextY = 1400;
            // The allowance becomes negative, so the category cut empties and the row ends after
            // the date.
            w.ReportLayout.ColumnGap = -32000;
            w.PrintEntriesTable(9, 9);
        });
        EXPECT_EQ(printed_page::lineOf(cramped, "Entry 9").join(u'|'), "9. |Entry 9|Sep. 9");
        // Printing a single row reaches no fifth row, so no thin rule is drawn.
        EXPECT_EQ(count(cramped, vb::PrintOp::Line, 1), 0);
    });
}

TEST_F(StudentReportPages, HeadingAndTableReachThePdfPrinter)
{
    studentReport(Bell, [](frmEVI &w) {
        // Selects the last printer, which this test uses as the PDF printer. The steps of
        // printed() then run by hand, because printed() reads the recording printer.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        choose(w, {3, 5, 7, 9, 10, 24, 16, 11, 22}, {1, 4, 6, 7});
        w.PlanReportPages();
        w.eviHC_AdjOrder();
        w.LayOutReportColumns();
        w.ReportLayout.PrintY = w.ReportLayout.TopMargin;
        w.PrintReportHeading();
        w.PrintEntriesTable(1, SelectedEntryCount);
        vb::Printer().EndDoc();
        // EndDoc leaves one PDF file, which FlushPdfPrintouts returns.
        const QStringList files = vb::FlushPdfPrintouts(false);
        ASSERT_EQ(files.size(), 1);
        const QString text = printed_page::pdfText(files.first());
        for (const char *t : {"STUDENT REPORT", "Bell, Noah", "ENTRY TITLES", "32.0%", "Unit 1 Test", "Zero!",
                              "Missed the test...", "Voidel: 1", "Class Avg.:"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(t))) << t;
    });
}

TEST_F(StudentReportPages, ShrinkRulesOfTheHeading)
{
    studentReport(Fitzgerald, [](frmEVI &w) {
        choose(w, {3}, {6});
        vb::PrintPage page = heading(w);
        EXPECT_EQ(find(page, "Science")->fontSize, 14);
        // The class line and date print at 8 point under the 14-point mark set name.
        EXPECT_EQ(find(page, "9B Science and History - Oct. 16, 2006")->fontSize, 8);
        EXPECT_NE(find(page, "Fitzgerald-Moss, Katharine"), nullptr);

        // A long identification text shortens the name; the text follows it 140 twips lower.
        StudentHomeForms[RecFitzgerald] = QStringLiteral("Room 214 of the East Wing");
        choose(w, {1, 2, 20, 3}, {6});
        CurrentSetDescription = QStringLiteral("Science and Technology Studies");
        ClassHeading = QStringLiteral("9B Science and History of the Northern Valley");
        page = heading(w);
        // The long identification text shortens "Katharine" to "K.". The identification text
        // starts where the name ends, in 8-point bold, 140 twips lower.
        const vb::PrintOp *name = find(page, "Fitzgerald-Moss, K.");
        const vb::PrintOp *ids = find(page, "   (Room 214 of the East Wing - S101 - Age: n/a)");
        ASSERT_TRUE(name && ids);
        EXPECT_EQ(name->fontSize, 16);
        EXPECT_EQ(ids->fontSize, 8);
        EXPECT_TRUE(ids->bold);
        EXPECT_NEAR(ids->x1, name->x2, 0.5);
        EXPECT_EQ(ids->y1, name->y1 + 140);
        // Too wide for the name column even at 12 point, the mark set prints smaller.
        const vb::PrintOp *set = find(page, "Science and Technology Studies");
        ASSERT_NE(set, nullptr);
        EXPECT_LT(set->fontSize, 12);
        // 360 is the name column's left edge and 3240 its width. Each text must keep 20 twips
        // clear of both of its sides.
        EXPECT_GT(set->x1, 360 + 20);
        // At 6 point the class line is still wider than the name column: it wraps there.
        const QList<const vb::PrintOp *> classLines =
            printed_page::headingLines(page, QStringLiteral("9B Science and History of the Northern Valley - Oct. 16, 2006"));
        ASSERT_EQ(classLines.size(), 2);
        for (const vb::PrintOp *line : classLines) {
            EXPECT_EQ(line->fontSize, 6);
            EXPECT_GT(line->x1, 360 + 20);
            EXPECT_LT(line->x2, 360 + 3240 - 20);
        }

        // A heading too long for those lines even at 6 point is cut, after the longest start that
        // fits, and the date stays whole.
        ClassHeading = QStringLiteral("GRADE 9 ADVANCED PLACEMENT CHEMISTRY AND PHYSICS LABORATORY SECTION B ROOM 214 "
                                      "WEST - DES MOINES - MONDAY, WEDNESDAY AND FRIDAY MORNINGS");
        page = heading(w);
        QList<const vb::PrintOp *> pieces;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->source == ClassHeading + QStringLiteral(" - Oct. 16, 2006"))
                pieces << op;
        ASSERT_FALSE(pieces.isEmpty());
        std::sort(pieces.begin(), pieces.end(), [](auto *a, auto *b) { return a->y1 < b->y1; });
        EXPECT_TRUE(pieces.last()->text.endsWith(QStringLiteral("... - Oct. 16, 2006"))) << pieces.last()->text.toStdString();
        // The kept start is more than three characters long, so the cut still leaves part of the
        // heading in front of "...".
        EXPECT_GT(pieces.last()->text.size(), QStringLiteral("... - Oct. 16, 2006").size() + 3);
        for (const vb::PrintOp *line : pieces) {
            EXPECT_EQ(line->fontSize, 6);
            EXPECT_GT(line->x1, 360 + 20);
            EXPECT_LT(line->x2, 360 + 3240 - 20);
        }
    });
}

TEST_F(StudentReportPages, WeightShares)
{
    studentReport(Chen, [](frmEVI &w) {
        choose(w, {3, 9}, {6});
        const int s = RecChen;
        const struct {
            int method, weighting;
            float raw, entryWeight, total, inCategory, categoryWeight;
            const char *category, *share;
        } cases[] = {
            {0, 0, 5, 2, 8, 0, 0, "Tests", "25.0"},
            {0, 0, 5, 0.004f, 8, 0, 0, "Tests", "<0.1"},
            {0, 0, 5, 0, 8, 0, 0, "Tests", "0.0"},
            {0, 0, -1, 2, 8, 0, 0, "Tests", "25.0"},
            {0, 0, 0, 2, 8, 0, 0, "Tests", "---"},
            {0, 0, 5, 2, 0, 0, 0, "Tests", "---"},
            {0, 1, 5, 2, 100, 5, 60, "Tests", "24.0"},
            // Nothing of the student's weighs in the entry's category: the entry weighs nothing.
            {0, 1, 5, 2, 100, 0, 60, "Tests", "0.0"},
            {1, 0, 5, 1, 8, 0, 0, "bonus", "n/a"},
            {3, 0, 5, 2.5f, 8, 0, 0, "Bonus", "3 "},
        };
        for (const auto &c : cases) {
            CalcMethod = int16_t(c.method);
            EffectiveWeighting = int16_t(c.weighting);
            RawMarks[StudentStride + s] = c.raw;
            // The mark percent follows the raw mark, so both agree on whether the entry has a
            // mark.
            MarkPercents[StudentStride + s] = c.raw;
            EffectiveEntryWeights[1] = c.entryWeight;
            CategoryWeightSums[s] = c.total;
            EntryCategoryIndex[1] = 1;
            CategoryWeightSums[StudentStride + s] = c.inCategory;
            EffectiveCategoryWeights[1] = c.categoryWeight;
            EntryCategories[1] = QString::fromLatin1(c.category);
            // Index 0 is the placeholder; only entry 1 prints, and its row holds just the title
            // and the share.
            w.ReportEntryOrder = {0, 1};
            const vb::PrintPage page = printed(w, [&w] { w.PrintEntriesTable(1, 1); });
            EXPECT_EQ(printed_page::lineOf(page, "Unit 1 Test").join(u'|'),
                      QStringLiteral("Unit 1 Test|") + QString::fromLatin1(c.share))
                << c.method << ' ' << c.entryWeight << ' ' << c.category;
        }
    });
}
