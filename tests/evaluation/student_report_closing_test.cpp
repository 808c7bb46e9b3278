// The closing blocks of a printed student report on the fixture class QZEV06 (fixtures/QZEV06.md
// holds the learning-skill levels of EV.MLS): the learning-skills box, the comment section and the
// sign-and-return form, read back from the recording printer, and the three on the PDF printer.
#include "student_report_fixture.h"

#include "core/class_tables.h"
#include "core/comment_fit.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "evaluation/student/frmEVI.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>

using namespace QZ07_98;
using printed_page::find;

namespace {

// Tests the closing blocks of a printed student report: the learning-skills box drawn by eviHC_LS,
// the comment frame drawn by PrintCommentSection and the sign-and-return form drawn by
// PrintSignatureForm. Each block is drawn alone through block(), which sets ReportLayout.NextY and
// returns the recorded page. The tests then check the text and line operations against widths and
// heights measured on that same printer, so the expected positions follow whatever fonts it has.
// Before a draw, a test sets shared globals such as SkillNames, StudentComments, BlankBoxReply and
// SchoolName, and afterwards it reads PrintY and NextY back from ReportLayout. The last test draws
// all three blocks on the last printer and searches the extracted PDF text.
constexpr double kPageWidth = 12240;
// The frame rules, the dotted line and the form's right limit end 432 twips short of the page
// width, at 11808.
constexpr double kRightEdge = kPageWidth - 432;

// Helpers that read recorded PrintOps back into positions, plus setters for the skill globals; all
// are static and keep no state of their own.
class StudentReportClosingBlocks : public StudentReportFixture {
protected:
    // The page of one block drawn below a block that ended at `nextY`.
    static vb::PrintPage block(frmEVI &w, const std::function<void()> &draw, int16_t nextY = 1400)
    {
        // The block starts from NextY. With the default 1400, the skill and comment blocks report
        // PrintY 1600 below, which is 200 further down.
        return printed(w, [&] {
            w.ReportLayout.NextY = nextY;
            draw();
        });
    }
    // Measures an "M" in the given font on the live printer and restores only FontName, so
    // FontSize and FontBold keep the measured values until the next draw sets its own.
    static double height(double size, bool bold, const QString &font = PrinterFontName)
    {
        vb::Printer().FontName = font;
        vb::Printer().FontSize = size;
        vb::Printer().FontBold = bold;
        const double h = vb::Printer().TextHeight(QStringLiteral("M"));
        vb::Printer().FontName = PrinterFontName;
        return h;
    }
    // Rounds to the nearest twip, with halves going to the even neighbour under the default
    // rounding mode, so 1734.5 becomes 1734. The int16_t cast limits values to 32767, far above
    // the page heights used here.
    static int16_t twips(double value) { return int16_t(std::nearbyint(value)); }
    // Sets the option button and has the window re-read its options. The ASSERT only leaves this
    // helper on failure, not the calling test, so a wrong choice still lets the caller go on.
    static void commentChoice(frmEVI &w, int choice)
    {
        w.optComment(choice)->SetValue(true);
        w.EVI_ReadReportOptions();
        ASSERT_EQ(w.CommentChoice(), choice);
    }
    // The texts of the page, top to bottom and left to right.
    static QList<const vb::PrintOp *> textsInOrder(const vb::PrintPage &page)
    {
        // The stable sort keeps the recording order of texts that share both top and left.
        QList<const vb::PrintOp *> out = printed_page::texts(page);
        std::stable_sort(out.begin(), out.end(), [](auto *a, auto *b) {
            return a->y1 != b->y1 ? a->y1 < b->y1 : a->x1 < b->x1;
        });
        return out;
    }
    static QStringList textsAt(const vb::PrintPage &page, double y)
    {
        // Matches tops by exact equality, which holds because the texts of one row are drawn at
        // the same computed y.
        QStringList out;
        for (const vb::PrintOp *op : textsInOrder(page))
            if (op->y1 == y)
                out << op->text;
        return out;
    }
    static QList<const vb::PrintOp *> lines(const vb::PrintPage &page)
    {
        // Only Line operations are kept. Box operations, such as the comment frame, are left out.
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line)
                out << &op;
        return out;
    }
    // Gives group 0 n skills named "Skill 1" ... (the longer the number, the wider the name).
    static void skills(int n)
    {
        // Skill slots are numbered from 1. Every slot above n is cleared, so names from an earlier
        // call cannot linger.
        SkillCounts[0] = int16_t(n);
        for (int k = 1; k <= 12; ++k)
            SkillNames[k] = k <= n ? QStringLiteral("Skill ") + QString::number(k) : QString();
    }
    // The skill name texts ("name: ") of a column, by its left edge.
    static QList<const vb::PrintOp *> skillColumn(const vb::PrintPage &page, const frmEVI &w, int c)
    {
        // A name belongs to column c when its right edge lies strictly past that column's left
        // edge and before the next column's left edge. Column 3 has no upper bound. Only texts
        // ending in ": " count, which leaves out the codes.
        const StudentReportLayout &L = w.ReportLayout;
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp *op : textsInOrder(page))
            if (op->text.endsWith(QStringLiteral(": ")) && op->x2 > L.BlockColumnX[c] && (c == 3 || op->x2 < L.BlockColumnX[c + 1]))
                out << op;
        return out;
    }
};

// The lines of a comment, one per line break.
QString commentOf(int lines)
{
    QStringList out;
    for (int i = 1; i <= lines; ++i)
        out << QStringLiteral("Comment line %1").arg(i);
    return out.join(QStringLiteral("\r\n"));
}

} // namespace

// ------------------------------------------------------------------ learning skills

TEST_F(StudentReportClosingBlocks, LearningSkillsOfGroupZero)
{
    // Bell is rated in group 0 from the fixture class, whose skills are already loaded.
    studentReport(Bell, [this](frmEVI &w) {
        ASSERT_EQ(SkillsLoaded, 1);
        ASSERT_EQ(ActiveSkillGroup, 0);
        // After the draw, the printer is left at 10 point, not bold, with the thick line width;
        // the next three checks read that state.
        const vb::PrintPage page = block(w, [&w] { w.eviHC_LS(); });
        EXPECT_EQ(vb::Printer().FontSize, 10);
        EXPECT_FALSE(vb::Printer().FontBold);
        EXPECT_EQ(vb::Printer().DrawWidth, ThickLineWidth);
        const StudentReportLayout &L = w.ReportLayout;
        // 1600 is the default NextY of 1400 plus 200.
        EXPECT_EQ(L.PrintY, 1600);

        const vb::PrintOp *title = find(page, "LEARNING SKILLS");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->fontSize, 12);
        EXPECT_TRUE(title->bold);
        EXPECT_EQ(title->y1, 1640);
        // The title is centred in the 3240-wide title area from 360 to 3600, and its left edge is
        // floored to a whole twip.
        EXPECT_EQ(title->x1, 360 + std::floor((3240 - width("LEARNING SKILLS", 12, true)) / 2));

        // The legend: two levels to a line around the name column's middle, at 5 point.
        const vb::PrintOp *e = find(page, "     E = Excellent");
        const vb::PrintOp *s = find(page, "     S = Satisfactory");
        ASSERT_NE(e, nullptr);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(e->fontSize, 5);
        // The legend's first line sits 40 below the bottom of the 12-point bold title line.
        const double legendTop = 1640 + height(12, true) + 40;
        EXPECT_DOUBLE_EQ(e->y1, legendTop);
        EXPECT_EQ(textsAt(page, e->y1), QStringList({"     E = Excellent", "G = Good"}));
        EXPECT_EQ(textsAt(page, s->y1), QStringList({"     S = Satisfactory", "N = Needs Improvement"}));
        EXPECT_DOUBLE_EQ(s->y1, legendTop + height(5, false));
        const double widest = width("N = Needs Improvement", 5, false);
        // The left legend column ends five n widths short of the area's middle (360 + 1620 =
        // 1980), measured from the widest entry. The right column starts two n widths past that
        // middle.
        EXPECT_DOUBLE_EQ(e->x1, 360 + 1620 - widest - width("nnnnn", 5, false));
        EXPECT_DOUBLE_EQ(find(page, "G = Good")->x1, 360 + 1620 + width("nn", 5, false));

        // Columns of 2, 2 and 1 skills on name edges measured in 8 point.
        EXPECT_EQ(L.BlockColumnX[1], 3744);
        EXPECT_EQ(L.BlockColumnX[2], 6408);
        EXPECT_EQ(L.BlockColumnX[3], 9072);
        // The widest group-0 name sets one value edge per column. Each name, without its ": ",
        // ends on that edge to within 0.01 twip.
        const double nameWidth = width("Work Habits/Homework", 8, false);
        QStringList column[4];
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(L.BlockValueX[c], twips(L.BlockColumnX[c] + nameWidth));
            for (const vb::PrintOp *op : skillColumn(page, w, c)) {
                column[c] << op->text;
                EXPECT_EQ(op->fontSize, 8);
                EXPECT_FALSE(op->bold);
                EXPECT_NEAR(op->x1 + width(op->text.chopped(2), 8, false), L.BlockValueX[c], 0.01) << op->text.toStdString();
            }
        }
        EXPECT_EQ(column[1], QStringList({"Works Independently: ", "Teamwork: "}));
        EXPECT_EQ(column[2], QStringList({"Organization: ", "Work Habits/Homework: "}));
        EXPECT_EQ(column[3], QStringList({"Initiative: "}));
        // The skill rows start 60 below the title's top, level with the title and not with the
        // legend.
        const double firstRow = 1640 + 60;
        EXPECT_EQ(find(page, "Works Independently: ")->y1, firstRow);
        EXPECT_EQ(find(page, "Initiative: ")->y1, firstRow);
        // Rows step by the height of a bold 8-point M, even though the names are printed plain.
        EXPECT_DOUBLE_EQ(find(page, "Teamwork: ")->y1, firstRow + height(8, true));

        // Bell's codes N S G E in bold at the edge; Initiative is not rated: the colon and no code.
        EXPECT_EQ(printed_page::lineOf(page, "Works Independently: ").join(u'|'),
                  "Works Independently: |  N|Organization: |  G|Initiative: |  ");
        EXPECT_EQ(printed_page::lineOf(page, "Teamwork: ").join(u'|'), "Teamwork: |  S|Work Habits/Homework: |  E");
        const vb::PrintOp *code = find(page, "  N");
        EXPECT_TRUE(code->bold);
        EXPECT_EQ(code->x1, L.BlockValueX[1]);

        // The box closes 60 below the lower of the legend and the second skill row, plus 60.
        const double legendEnd = s->y1 + height(5, false) + 60;
        // The legend ends 60 below its second line, and the rows end 60 below the second skill
        // row. The lower of the two is rounded, and 60 more gives NextY.
        const double rowsEnd = firstRow + 2 * height(8, true) + 60;
        EXPECT_EQ(L.NextY, twips(std::max(legendEnd, rowsEnd)) + 60);
        // There are two full-width horizontal rules at PrintY and NextY, and three verticals
        // spanning them at 360, 3600 and the right edge. Horizontal and vertical are tested apart,
        // so no line counts twice, and 5 of 5 means there is no other line.
        int frame = 0;
        for (const vb::PrintOp *op : lines(page)) {
            EXPECT_EQ(op->drawWidth, ThickLineWidth);
            if (op->y1 == op->y2) // top and bottom rules
                frame += op->x1 == 360 && op->x2 == kRightEdge && (op->y1 == L.PrintY || op->y1 == L.NextY);
            else // the sides and the title area's rule
                frame += op->y1 == L.PrintY && op->y2 == L.NextY && (op->x1 == 360 || op->x1 == 3600 || op->x1 == kRightEdge);
        }
        EXPECT_EQ(frame, 5);
        EXPECT_EQ(lines(page).size(), 5);
    });
}

TEST_F(StudentReportClosingBlocks, LearningSkillsOfGroupOne)
{
    // Group 1 holds nine skills, filled down each column first: three to a column.
    studentReport(Abernathy, [](frmEVI &w) {
        ActiveSkillGroup = 1;
        const vb::PrintPage page = block(w, [&w] { w.eviHC_LS(); });
        QStringList column[4];
        for (int c = 1; c <= 3; ++c)
            for (const vb::PrintOp *op : skillColumn(page, w, c)) {
                column[c] << op->text.chopped(2);
                EXPECT_EQ(op->fontSize, 8);
            }
        EXPECT_EQ(column[1], QStringList({"Independent work", "Initiative", "Homework completion"}));
        EXPECT_EQ(column[2], QStringList({"Use of information", "Cooperation with others", "Conflict resolution"}));
        EXPECT_EQ(column[3], QStringList({"Class participation", "Problem solving", "Goal setting to improve work"}));
        // value(1) is the text after the name on that row, which is Abernathy's code for the first
        // skill.
        EXPECT_EQ(printed_page::lineOf(page, "Independent work: ").value(1), "  E");
        EXPECT_EQ(textsAt(page, find(page, "Homework completion: ")->y1).join(u'|'),
                  "Homework completion: |  |Conflict resolution: |  |Goal setting to improve work: |  G");
        // Three rows: the box ends below the third.
        const double thirdRow = find(page, "Homework completion: ")->y1;
        // With three rows the box gets no extra 60 below the last row, unlike the one- and two-row
        // boxes.
        EXPECT_EQ(w.ReportLayout.NextY, twips(thirdRow + height(8, true) + 60));
    });
}

TEST_F(StudentReportClosingBlocks, SkillRowsAndFontBySkillCount)
{
    studentReport(Abernathy, [](frmEVI &w) {
        struct Case {
            int skills;
            QList<int> columns; // skills in columns 1, 2, 3
            double size;
        };
        // Up to nine skills print at 8 point in at most three rows. From ten on, the font drops to
        // 6 point and the rows grow to four.
        const Case cases[] = {
            {1, {1}, 8},          {2, {1, 1}, 8},       {3, {2, 1}, 8},       {6, {2, 2, 2}, 8},
            {7, {3, 3, 1}, 8},    {9, {3, 3, 3}, 8},    {10, {4, 4, 2}, 6},   {11, {4, 4, 3}, 6},
            {12, {4, 4, 4}, 6},
        };
        for (const Case &c : cases) {
            skills(c.skills);
            const vb::PrintPage page = block(w, [&w] { w.eviHC_LS(); });
            const StudentReportLayout &L = w.ReportLayout;
            double widest = 0;
            for (int k = 1; k <= c.skills; ++k)
                widest = std::max(widest, width(SkillNames[k], 8, false));
            QList<int> columns;
            for (int col = 1; col <= 3; ++col) {
                EXPECT_EQ(L.BlockValueX[col], twips(L.BlockColumnX[col] + widest)) << c.skills;
                const QList<const vb::PrintOp *> names = skillColumn(page, w, col);
                // Empty columns add nothing, so one skill gives {1} and not {1, 0, 0}.
                if (!names.isEmpty())
                    columns << int(names.size());
                for (const vb::PrintOp *op : names) {
                    EXPECT_EQ(op->fontSize, c.size) << c.skills;
                    // Names end on the edge that the widest name set at 8 point.
                    EXPECT_NEAR(op->x1 + width(op->text.chopped(2), c.size, false), L.BlockValueX[col], 0.01)
                        << c.skills << " " << op->text.toStdString();
                }
            }
            EXPECT_EQ(columns, c.columns) << c.skills;

            // The box ends 60 below the lower of the legend and the first column's last row, and
            // 60 more with one or two rows.
            const vb::PrintOp *legend = find(page, "     S = Satisfactory");
            const double legendEnd = legend->y1 + height(5, false) + 60;
            // The first column always holds the most rows, so its last name marks the bottom row.
            const double rowsEnd = skillColumn(page, w, 1).last()->y1 + height(c.size, true) + 60;
            EXPECT_EQ(L.NextY, std::max(twips(legendEnd), twips(rowsEnd)) + (c.columns.first() <= 2 ? 60 : 0))
                << c.skills;
        }
    });
}

TEST_F(StudentReportClosingBlocks, OddLevelCountTitleCaseAndEmptyGroup)
{
    studentReport(Abernathy, [](frmEVI &w) {
        // The title is printed in capitals whatever case SkillsTitle holds.
        SkillsTitle = QStringLiteral("Work Habits");
        // With three levels the legend's second line holds only S, and the N entry is not printed.
        SkillLevelCounts[0] = 3;
        skills(1);
        const vb::PrintPage page = block(w, [&w] { w.eviHC_LS(); });
        EXPECT_NE(find(page, "WORK HABITS"), nullptr);
        EXPECT_EQ(find(page, "Work Habits"), nullptr);
        const vb::PrintOp *s = find(page, "     S = Satisfactory");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(textsAt(page, s->y1), QStringList({"     S = Satisfactory"}));
        EXPECT_EQ(find(page, "N = Needs Improvement"), nullptr);
        // The last legend line does not end: the box closes 60 below its top, plus 60 for one row.
        EXPECT_EQ(w.ReportLayout.NextY, twips(s->y1 + 60) + 60);

        // No skills: the box with the title and legend only.
        skills(0);
        SkillLevelCounts[0] = 4;
        // With no skill rows, the box's bottom follows the legend alone. The frame still has its
        // five lines.
        const vb::PrintPage bare = block(w, [&w] { w.eviHC_LS(); });
        EXPECT_EQ(skillColumn(bare, w, 1).size() + skillColumn(bare, w, 2).size(), 0);
        EXPECT_NE(find(bare, "N = Needs Improvement"), nullptr);
        const vb::PrintOp *n = find(bare, "N = Needs Improvement");
        EXPECT_EQ(w.ReportLayout.NextY, twips(n->y1 + height(5, false) + 60) + 60);
        EXPECT_EQ(lines(bare).size(), 5);
    });
}

// ------------------------------------------------------------------ comment section

TEST_F(StudentReportClosingBlocks, EmptyFrameWhateverTheComment)
{
    studentReport(Chen, [](frmEVI &w) {
        // A comment is present, yet choice 1 prints only the empty frame and its label.
        StudentComments[RecChen] = QStringLiteral("Lily works hard.");
        StudentCommentsLoaded = 1;
        CommentFontName = QStringLiteral("Courier New");
        commentChoice(w, 1);
        const vb::PrintPage page = block(w, [&w] { w.PrintCommentSection(); });
        const StudentReportLayout &L = w.ReportLayout;
        EXPECT_EQ(L.PrintY, 1600);
        // The frame is 1584 twips tall, from PrintY 1600 down to 3184, whatever the comment.
        EXPECT_EQ(L.NextY, 1600 + 1584);
        ASSERT_EQ(printed_page::texts(page).size(), 1);
        const vb::PrintOp *label = find(page, "COMMENT");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->fontSize, 12);
        EXPECT_TRUE(label->bold);
        EXPECT_EQ(label->fontName, PrinterFontName);
        EXPECT_EQ(label->y1, 1640);
        EXPECT_EQ(label->x1, 360 + std::floor((3240 - width("COMMENT", 12, true)) / 2));
        int box = 0, rule = 0;
        for (const vb::PrintOp &op : page) {
            // Here the frame is one unfilled Box in the thick width, and the title area's rule is
            // a separate Line at 3600.
            box += op.kind == vb::PrintOp::Box && op.x1 == 360 && op.y1 == 1600 && op.x2 == kRightEdge &&
                   op.y2 == 3184 && op.drawWidth == ThickLineWidth && !op.filled;
            rule += op.kind == vb::PrintOp::Line && op.x1 == 3600 && op.x2 == 3600 && op.y1 == 1600 && op.y2 == 3184;
        }
        EXPECT_EQ(box, 1);
        EXPECT_EQ(rule, 1);
        // The comment font is not left on the printer after the section.
        EXPECT_EQ(vb::Printer().FontName, PrinterFontName);

        // "none": nothing at all.
        commentChoice(w, 0);
        const vb::PrintPage none = block(w, [&w] {
            // Setting PrintY to 77 shows the section leaves PrintY alone when it prints nothing;
            // NextY stays at 1400 as well.
            w.ReportLayout.PrintY = 77;
            w.PrintCommentSection();
        });
        EXPECT_TRUE(none.isEmpty());
        EXPECT_EQ(w.ReportLayout.PrintY, 77);
        EXPECT_EQ(w.ReportLayout.NextY, 1400);
    });
}

TEST_F(StudentReportClosingBlocks, CommentLinesFromTheFile)
{
    studentReport(Chen, [this](frmEVI &w) {
        StudentCommentsLoaded = 1;
        CommentFontName = QStringLiteral("Courier New");
        commentChoice(w, 2);
        struct Case {
            int lines;   // of the comment
            double size; // printed
            int printed; // lines that fit
            double first; // below the frame's top
        };
        // Up to six lines print at 10 point, starting 100 below the frame's top. Seven lines drop
        // to 9 point and eight to 8 point, both starting 40 below. At nine lines, only the first
        // eight are printed.
        const Case cases[] = {{2, 10, 2, 100}, {6, 10, 6, 100}, {7, 9, 7, 40}, {8, 8, 8, 40}, {9, 8, 8, 40}};
        for (const Case &c : cases) {
            StudentComments[RecChen] = commentOf(c.lines);
            const vb::PrintPage page = block(w, [&w] { w.PrintCommentSection(); });
            const StudentReportLayout &L = w.ReportLayout;
            EXPECT_EQ(L.PrintY, 1600) << c.lines;
            EXPECT_EQ(L.NextY, 1600 + 1584) << c.lines;
            QList<const vb::PrintOp *> shown;
            for (const vb::PrintOp *op : textsInOrder(page))
                if (op->text != "COMMENT")
                    shown << op;
            ASSERT_EQ(shown.size(), c.printed) << c.lines;
            // Lines step by the rounded height of an M in the comment font at the printed size.
            const double step = std::nearbyint(height(c.size, false, CommentFontName));
            for (int i = 0; i < c.printed; ++i) {
                EXPECT_EQ(shown[i]->text, QStringLiteral("Comment line %1").arg(i + 1));
                EXPECT_EQ(shown[i]->fontSize, c.size) << c.lines;
                EXPECT_EQ(shown[i]->fontName, CommentFontName);
                EXPECT_FALSE(shown[i]->bold);
                EXPECT_EQ(shown[i]->x1, L.TableLeft);
                EXPECT_EQ(shown[i]->y1, 1600 + c.first + i * step) << c.lines << " line " << i;
                // PrintColumns holds each printed line's top, keyed by the line's number counted
                // from 1.
                EXPECT_EQ(PrintColumns.value(i + 1), shown[i]->y1);
            }
            EXPECT_EQ(vb::Printer().FontName, PrinterFontName) << c.lines;
        }

        // A comment wider than the frame wraps at blanks across the usable width.
        StudentComments[RecChen] = QString(QStringLiteral("Lily asks good questions. ")).repeated(8).trimmed();
        const vb::PrintPage wrapped = block(w, [&w] { w.PrintCommentSection(); });
        QStringList joined;
        for (const vb::PrintOp *op : textsInOrder(wrapped))
            if (op->text != "COMMENT") {
                joined << op->text;
                EXPECT_LE(op->x2, w.ReportLayout.TableLeft + w.ReportLayout.UsableWidth);
            }
        EXPECT_GE(joined.size(), 2);
        EXPECT_EQ(joined.join(u' '), StudentComments[RecChen]);
    });
}

TEST_F(StudentReportClosingBlocks, CommentAfterAFrameCheckOfTheScreens)
{
    studentReport(Chen, [](frmEVI &w) {
        StudentCommentsLoaded = 1;
        StudentComments[RecChen] = commentOf(2);
        commentChoice(w, 2);
        // The comment screens count lines in the frame mode; the report still prints the lines.
        CheckCommentsFit(1, 5, w.ReportLayout.UsableWidth, 10, 3, 1, ProductName);
        // WrapFitMode is switched after the fit check. The first line still lands 100 below the
        // frame's top at 10 point, as with two lines in the cases above.
        WrapFitMode = 1;
        const vb::PrintPage page = block(w, [&w] { w.PrintCommentSection(); });
        const vb::PrintOp *first = find(page, "Comment line 1");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->fontSize, 10);
        EXPECT_EQ(first->y1, 1700);
        EXPECT_NE(find(page, "Comment line 2"), nullptr);
    });
}

TEST_F(StudentReportClosingBlocks, NoCommentAndTheBlankBoxAnswer)
{
    studentReport(Chen, [](frmEVI &w) {
        StudentCommentsLoaded = 1;
        // A comment of blanks only counts as no comment, so BlankBoxReply decides whether the
        // frame prints.
        StudentComments[RecChen] = QStringLiteral("   ");
        commentChoice(w, 2);
        // Replies 0, 7 and 2 each print nothing and leave PrintY, NextY and the font name as they
        // were.
        for (const int16_t reply : {int16_t(0), int16_t(7), int16_t(2)}) {
            BlankBoxReply = reply;
            const vb::PrintPage page = block(w, [&w] {
                w.ReportLayout.PrintY = 77;
                w.PrintCommentSection();
            });
            EXPECT_TRUE(page.isEmpty()) << reply;
            EXPECT_EQ(w.ReportLayout.PrintY, 77);
            EXPECT_EQ(w.ReportLayout.NextY, 1400);
            EXPECT_EQ(vb::Printer().FontName, PrinterFontName);
        }
        // Reply 6 prints the empty frame with its label, at the usual height.
        BlankBoxReply = 6;
        const vb::PrintPage blank = block(w, [&w] { w.PrintCommentSection(); });
        EXPECT_EQ(printed_page::texts(blank).size(), 1);
        EXPECT_NE(find(blank, "COMMENT"), nullptr);
        EXPECT_EQ(w.ReportLayout.NextY, 1600 + 1584);
    });
}

// ------------------------------------------------------------------ sign-and-return form

TEST_F(StudentReportClosingBlocks, SignatureFormLines)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        choose(w, {4, 19}, {6});
        // NextY 3000 lies far above 12976, so the form keeps its fixed place. NextY is not moved
        // by the form.
        const vb::PrintPage page = block(w, [&w] { w.PrintSignatureForm(); }, 3000);
        EXPECT_EQ(vb::Printer().FontSize, 8);
        EXPECT_FALSE(vb::Printer().FontBold);
        EXPECT_EQ(vb::Printer().DrawStyle, vb::vbSolid);
        EXPECT_EQ(vb::Printer().DrawWidth, 1);
        const StudentReportLayout &L = w.ReportLayout;
        EXPECT_EQ(L.NextY, 3000);
        const QList<const vb::PrintOp *> t = textsInOrder(page);
        ASSERT_EQ(t.size(), 4);

        // The first line, centred between the left margin and the page's right edge, at 13176.
        EXPECT_EQ(t[0]->text, "Please sign and return the form below.  Thank you.");
        EXPECT_EQ(t[0]->y1, 13176);
        EXPECT_EQ(t[0]->fontSize, 8);
        // The line is centred between the left margin and the page's right edge, at (12240 + 360)
        // / 2 = 6300.
        EXPECT_NEAR(centre(t[0]), (kPageWidth + 360) / 2, 0.01);
        // The dotted rule lies 60 below the first line's bottom, and PrintY is left on it.
        const int16_t dotted = twips(13176 + height(8, false) + 60);
        EXPECT_EQ(L.PrintY, dotted);
        const QList<const vb::PrintOp *> l = lines(page);
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0]->drawStyle, vb::vbDot);
        EXPECT_EQ(l[0]->drawWidth, 1);
        EXPECT_EQ(l[0]->x1, 360);
        EXPECT_EQ(l[0]->x2, kRightEdge);
        EXPECT_EQ(l[0]->y1, dotted);

        // The class line and the name line, centred half the margin further left.
        EXPECT_EQ(t[1]->text, SchoolName + " - " + ClassHeading + " - Science - " + ClassTeacher + " - " + FormattedDate);
        EXPECT_TRUE(t[1]->text.startsWith("Riverbend School - "));
        EXPECT_EQ(t[1]->y1, dotted + 20);
        EXPECT_EQ(t[1]->fontSize, 12);
        EXPECT_TRUE(t[1]->bold);
        // (12240 − 360) / 2 = 5940 is the middle for the class and name lines, 360 left of the
        // first line's middle.
        EXPECT_NEAR(centre(t[1]), (kPageWidth - 360) / 2, 0.01);
        EXPECT_EQ(t[2]->text, "Abernathy-Quinn, Isabella: " + w.lblEVIAvg100Val->Caption());
        EXPECT_EQ(t[2]->fontSize, 22);
        // The name line starts 80 below the bold 12-point class line, and the signature line lies
        // 400 below the name line's bold 22-point height.
        EXPECT_DOUBLE_EQ(t[2]->y1, dotted + 20 + height(12, true) + 80);
        EXPECT_NEAR(centre(t[2]), (kPageWidth - 360) / 2, 0.01);

        // The signature line, 5760 long in the middle of the page, and its caption under it.
        const double lineY = t[2]->y1 + height(22, true) + 400;
        EXPECT_EQ(l[1]->drawStyle, vb::vbSolid);
        EXPECT_EQ(l[1]->drawWidth, 1);
        EXPECT_EQ(l[1]->x1, 3240);
        EXPECT_EQ(l[1]->x2, 3240 + 5760);
        EXPECT_DOUBLE_EQ(l[1]->y1, lineY);
        EXPECT_EQ(t[3]->text, "(Signature of Parent or Guardian)");
        EXPECT_EQ(t[3]->fontSize, 8);
        EXPECT_FALSE(t[3]->bold);
        EXPECT_DOUBLE_EQ(t[3]->y1, lineY + 20);
        // The signature line runs from 3240 to 9000, so both it and its caption are centred on
        // 6120, the page's middle.
        EXPECT_NEAR(centre(t[3]), kPageWidth / 2, 0.01);

        // Below 12976 the form starts 200 under the last block; the height covers it to the caption.
        const double tall = w.SignatureFormHeight();
        // The height runs from the first line's top to the caption's bottom.
        EXPECT_DOUBLE_EQ(tall, t[3]->y2 - 13176);
        const vb::PrintPage low = block(w, [&w] { w.PrintSignatureForm(); }, 13500);
        // NextY 13500 is below 12976, so the form starts 200 lower, at 13700, and keeps the same
        // height.
        EXPECT_EQ(textsInOrder(low).first()->y1, 13700);
        EXPECT_DOUBLE_EQ(textsInOrder(low).last()->y2, 13700 + tall);
    });
}

// A landscape page is too short for the form 12816 below the top margin: it starts as low as it
// still ends above the page footer, or 200 under a block that ends lower.
TEST_F(StudentReportClosingBlocks, SignatureFormOnALandscapePage)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        choose(w, {4, 19}, {6});
        vb::Printer().SetOrientation(vb::vbPRORLandscape);
        const double footer = PageFooterTop();
        const double tall = w.SignatureFormHeight();
        const vb::PrintPage high = block(w, [&w] { w.PrintSignatureForm(); }, 3000);
        // Started at the footer's top minus the form's height, the form ends at or above the
        // footer. The 2-twip tolerance allows for rounding.
        EXPECT_NEAR(textsInOrder(high).first()->y1, footer - tall, 2);
        EXPECT_LE(textsInOrder(high).last()->y2, footer);
        // This block ends 100 above the highest start the footer leaves, so the 200 gap puts the
        // form 100 lower than that start.
        const int16_t low = int16_t(footer - tall - 100);
        const vb::PrintPage lower = block(w, [&w] { w.PrintSignatureForm(); }, low);
        EXPECT_EQ(textsInOrder(lower).first()->y1, low + 200);
    });
}

TEST_F(StudentReportClosingBlocks, SignatureFormResultAndShrinking)
{
    studentReport(Abernathy, [this](frmEVI &w) {
        // Which result follows the name.
        struct Pick {
            QList<int> heads;
            QString result;
        };
        // Each pick lists column heads for choose(). With both 6 and 4 the average follows the
        // name, and with none only the name and ": " remain.
        const Pick picks[] = {{{6, 4}, w.lblEVIAvg100Val->Caption()},
                              {{4}, w.lblEVISuggGradeVal->Caption()},
                              {{5}, w.lblEVIModeVal->Caption()},
                              {{}, QString()}};
        for (const Pick &pick : picks) {
            choose(w, {4, 19}, pick.heads);
            const vb::PrintPage page = block(w, [&w] { w.PrintSignatureForm(); });
            EXPECT_NE(find(page, "Abernathy-Quinn, Isabella: " + pick.result), nullptr) << pick.result.toStdString();
        }

        // The class line drops to 10 point when it reaches the page's width; the name line steps
        // down from 22 point, to 14 at the smallest. Lines that still leave the form's width
        // (432 twips in from both edges, centred as they are) shrink further, down to 6 point,
        // and then wrap.
        choose(w, {4, 19}, {});
        // The form is 12240 − 360 − 864 = 11016 twips wide.
        const double formWidth = kPageWidth - 360 - 2 * 432;
        auto nameFor = [&](double fitsAt) {
            QString name = QStringLiteral("N");
            // The loop stops at the first name whose one-longer form reaches the form width. That
            // name with ": " still fits at size fitsAt, but one more n would not.
            while (width(name + "n: ", fitsAt, true) < formWidth)
                name += u'n';
            return name;
        };
        const auto onTheForm = [](const vb::PrintOp *op) { return op->x1 >= 432 - 0.5 && op->x2 <= kRightEdge + 0.5; };
        struct Shrink {
            QString name;
            double size;
        };
        const Shrink shrinks[] = {{QStringLiteral("Short"), 22}, {nameFor(20), 20}, {nameFor(16), 16}, {nameFor(14), 14}};
        FormatToday(DateFormat);
        const QString rest = " - " + ClassHeading + " - " + CurrentSetDescription + " - " + ClassTeacher + " - " +
                             FormattedDate;
        SchoolName = QStringLiteral("S");
        // The school name grows until the 12-point class line plus the 360 margin reaches the page
        // width, which forces 10 point in every case below.
        while (width(SchoolName + rest, 12, true) + 360 < kPageWidth)
            SchoolName += u'S';
        for (const Shrink &s : shrinks) {
            w.EviStudentName = s.name;
            const vb::PrintPage page = block(w, [&w] { w.PrintSignatureForm(); });
            const vb::PrintOp *line = find(page, s.name + ": ");
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->fontSize, s.size) << s.name.size();
            EXPECT_TRUE(onTheForm(line)) << s.name.size();
            // texts() keeps recording order, and the class line is the second text drawn.
            const vb::PrintOp *school = printed_page::texts(page).value(1);
            EXPECT_EQ(school->text, SchoolName + rest);
            EXPECT_EQ(school->fontSize, 10);
        }

        // Too long for the form at 10 and at 14 point: smaller, and the name on lines of its own.
        SchoolName = QString(60, u'S');
        w.EviStudentName = QString(200, u'W');
        const vb::PrintPage page = block(w, [&w] { w.PrintSignatureForm(); });
        const vb::PrintOp *school = printed_page::texts(page).value(1);
        EXPECT_EQ(school->text, SchoolName + rest);
        EXPECT_LT(school->fontSize, 10);
        EXPECT_TRUE(onTheForm(school));
        QString name;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->text.startsWith(u'W') || op->text.startsWith(u':')) {
                name += op->text;
                EXPECT_EQ(op->fontSize, 6);
                EXPECT_TRUE(onTheForm(op)) << op->text.toStdString();
            }
        // The wrapped pieces, joined in recording order, rebuild the whole name and its colon with
        // nothing lost.
        EXPECT_EQ(name, w.EviStudentName + ":");

        SchoolName = QStringLiteral("Riverbend School");
        const vb::PrintPage normal = block(w, [&w] { w.PrintSignatureForm(); });
        // With a short school name, the class line returns to 12 point.
        EXPECT_EQ(printed_page::texts(normal).value(1)->fontSize, 12);
    });
}

TEST_F(StudentReportClosingBlocks, SignatureFormIncompleteCount)
{
    studentReport(Bell, [](frmEVI &w) {
        // The fixture gives Bell two incomplete entries, and each case overrides that count.
        ASSERT_EQ(w.EviZeroCount, 2);
        struct Case {
            int count;
            QList<int> boxes; // besides Summary and the signature section
            QString line;     // empty: no count line
        };
        const Case cases[] = {
            {1, {21, 13}, " With one incomplete (Zero!) entry."},
            {3, {21, 13}, "With 3 incomplete (Zero!) entries."},
            {2, {21, 3}, "With 2 incomplete (Zero!) entries."},
            {2, {13}, QString()},  // the count not asked for
            {2, {21}, QString()},  // neither the entry list nor a Detailed report
            {0, {21, 13}, QString()},
        };
        for (const Case &c : cases) {
            choose(w, QList<int>({4, 19}) + c.boxes, {6});
            w.EviZeroCount = int16_t(c.count);
            const double height = w.SignatureFormHeight();
            const vb::PrintPage page = block(w, [&w] { w.PrintSignatureForm(); });
            const QList<const vb::PrintOp *> t = printed_page::texts(page);
            // Four texts without a count line: the first line, the class line, the name line and
            // the caption; the count line makes five.
            ASSERT_EQ(t.size(), c.line.isEmpty() ? 4 : 5) << c.count;
            if (!c.line.isEmpty()) {
                const vb::PrintOp *count = t[3];
                EXPECT_EQ(count->text, c.line);
                EXPECT_EQ(count->fontSize, 10);
                EXPECT_TRUE(count->bold);
                // The count line starts right at the name line's bottom, in bold 10 point, centred
                // like the name line.
                EXPECT_DOUBLE_EQ(count->y1, t[2]->y2);
                EXPECT_NEAR(centre(count), (kPageWidth - 360) / 2, 0.01);
            }
            // The form's height covers the count line when it is printed.
            EXPECT_DOUBLE_EQ(t.last()->y2 - t.first()->y1, height) << c.count;
        }
    });
}

// ------------------------------------------------------------------ on paper

TEST_F(StudentReportClosingBlocks, ClosingBlocksReachThePdfPrinter)
{
    studentReport(Bell, [](frmEVI &w) {
        // The last printer is the one that writes PDF files. FlushPdfPrintouts returns one file
        // for the single document ended by EndDoc.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        StudentCommentsLoaded = 1;
        StudentComments[RecBell] = QStringLiteral("Noah has made a good start in Science.\r\nHe should hand in "
                                                  "his missing test and quiz.");
        choose(w, {4, 13, 19, 21, 30}, {6});
        commentChoice(w, 2);
        w.LayOutReportColumns();
        // The heading is laid out from the top margin first, so the three closing blocks follow it
        // as they would in a whole report.
        w.ReportLayout.PrintY = w.ReportLayout.TopMargin;
        w.PrintReportHeading();
        w.eviHC_LS();
        w.PrintCommentSection();
        w.PrintSignatureForm();
        vb::Printer().EndDoc();
        const QStringList files = vb::FlushPdfPrintouts(false);
        ASSERT_EQ(files.size(), 1);
        const QString text = printed_page::pdfText(files.first());
        // pdftotext reads the two blanks after "below." as one word gap; the recorder holds them.
        for (const char *t : {"LEARNING SKILLS", "E = Excellent", "Works Independently: N", "COMMENT",
                              "Noah has made a good start in Science.", "his missing test and quiz.",
                              "Please sign and return the form below. Thank you.", "Bell, Noah: 32.0%",
                              "With 2 incomplete (Zero!) entries.", "(Signature of Parent or Guardian)"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(t))) << t;
    });
}
