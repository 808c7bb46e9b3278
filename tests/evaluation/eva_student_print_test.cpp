// Printed combined student reports of QZEVA06, read back from the recording printer: the mark-set
// blocks in each result format, the learning-skills block, the comment box and the tear-off, the
// cutting into pages by the line budget, the questions the print command asks, and the PDF file.
// Comments and learning skills are set up by the tests; special category values are written into
// the across-sets tables after the window has calculated them.
#include "eva_fixture.h"
#include "printed_page.h"

#include "app/frmSelectPrinter.h"
#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/loaned_skills.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

using namespace QZ07_98;
using namespace printed_page;

namespace {

using Page = vb::PrintPage;

// Class-list positions (alphabetical) and records of QZEVA06.
constexpr int AbernathyPos = 1, DiazPos = 4, EvansPos = 5, HollingworthPos = 7;
constexpr int AbernathyRec = 1, EvansRec = 7;
constexpr int Science = 1, Mathematics = 3;

const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }

double widthOf(const QString &text, double points, bool bold)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = PrinterFontName;
    p.FontSize = points;
    p.FontBold = bold;
    return p.TextWidth(text);
}

double heightOf(const QString &font, double points)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = font;
    p.FontSize = points;
    p.FontBold = false;
    return p.TextHeight(QStringLiteral("M"));
}

// The first text `text` at or below y.
const vb::PrintOp *findBelow(const Page &page, const QString &text, double y)
{
    for (const vb::PrintOp *op : texts(page))
        if (op->text == text && op->y1 >= y)
            return op;
    return nullptr;
}

// The texts right of the divider on the line at y, left to right.
QStringList cellsAt(const Page &page, double y)
{
    return printed_page::textsLeftToRight(page, [y](const vb::PrintOp &op) { return op.y1 == y && op.x1 > 4032; });
}

// The cells of a set's category row (the first row named `category` under the set's description).
QStringList rowOf(const Page &page, const QString &set, const QString &category)
{
    const vb::PrintOp *block = find(page, u' ' + set);
    if (!block)
        return {QStringLiteral("no block")};
    const vb::PrintOp *name = findBelow(page, category, block->y1);
    return name ? cellsAt(page, name->y1) : QStringList{QStringLiteral("no row")};
}

// Horizontal lines from the left margin to the frames' end, top down.
QList<const vb::PrintOp *> rulesAcross(const Page &page)
{
    QList<const vb::PrintOp *> out;
    for (const vb::PrintOp &op : page)
        if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == 432 && op.x2 == 12240 - 432)
            out << &op;
    std::stable_sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->y1 < b->y1; });
    return out;
}

QStringList allTexts(const vb::PrintedDoc &doc)
{
    QStringList out;
    for (const Page &page : doc.pages)
        for (const vb::PrintOp *op : texts(page))
            out << op->text;
    return out;
}

class EvaStudentPrint : public EvaFixture {
protected:
    void SetUp() override
    {
        EvaFixture::SetUp();
        vb::PrinterRecorder::Clear();
    }

    // QZEVA06 in the combined window's Student Report view, every closing block off.
    void withReportView(const std::function<void(frmEVA &)> &body)
    {
        frmMain &main = openClass();
        ShowPrinterDialog = 0;
        withWindow(main, [&](frmEVA &w) {
            ui::Click(w.cmdEVA(4));
            w.chkHCI_Request->SetValue(vb::vbUnchecked);
            w.chkHCI_LS->SetValue(vb::vbUnchecked);
            w.optHCI_Comment(0)->SetValue(true);
            body(w);
        });
    }

    static void format(frmEVA &w, int index)
    {
        w.optEVAI_HCFormat(index)->SetValue(true);
        w.optEVAI_HCFormat_Click(index);
    }

    // Prints the report of the student at the list position; the documents printed.
    static const QList<vb::PrintedDoc> &printOne(frmEVA &w, int position)
    {
        vb::PrinterRecorder::Clear();
        w.cboHCI_Class->SetListIndex(position - 1);
        w.optHCI_Range(0)->SetValue(true);
        ui::Click(w.cmdHCI_Print);
        return docs();
    }

    static const Page &firstPage()
    {
        static const Page none;
        if (docs().isEmpty() || docs().first().pages.isEmpty()) {
            ADD_FAILURE() << "nothing printed";
            return none;
        }
        return docs().first().pages.first();
    }

    // Comments from the comment set chosen for the report.
    static void useComments(frmEVA &w, const QList<std::pair<int, QString>> &comments)
    {
        for (QString &c : StudentComments)
            c.clear();
        for (const auto &[student, text] : comments)
            StudentComments[student] = text;
        StudentCommentsLoaded = 1;
        CurrentCommentSet = 1;
        w.optHCI_Comment(2)->SetValue(true);
    }

    // A learning-skills group 0 with n skills "Skill 1".. and m levels "C1 = Level 1"..; every
    // student at level 1.
    static void useSkills(frmEVA &w, int skills, int levels)
    {
        SkillsTitle = QStringLiteral("Learning Skills");
        ActiveSkillGroup = 0;
        SkillCounts[0] = int16_t(skills);
        SkillLevelCounts[0] = int16_t(levels);
        SkillLevelCodes[0] = QStringLiteral("-");
        for (int i = 1; i <= 6; ++i) {
            SkillLevelCodes[i] = QStringLiteral("C%1").arg(i);
            SkillLevelCodes[7 + i] = QStringLiteral("Level %1").arg(i);
        }
        for (int k = 1; k <= 12; ++k) {
            SkillNames[k] = QStringLiteral("Skill %1").arg(k);
            for (int s = 1; s <= MaxStudents; ++s)
                SkillLevels[k * StudentStride + s] = 1;
        }
        SkillsLoaded = 1;
        w.chkHCI_LS->SetValue(vb::vbChecked);
    }

    // Gives a set n category slots in memory, each with the same values for every student.
    static void setCategories(int set, int n, float result, float share, float classMean)
    {
        AcrossSetsLastSlot[set] = int16_t(n);
        for (int k = 1; k <= n; ++k) {
            AcrossSetsCategoryNames[k * MarkSetStride + set] = QStringLiteral("Cat %1").arg(k);
            for (int s = 1; s <= MaxStudents; ++s) {
                const int at = k * AcrossSlotStride + set * StudentStride + s;
                AcrossSetsCategoryResults[at] = result;
                AcrossSetsCategoryShares[at] = share;
                AcrossSetsCategoryClassMeans[at] = classMean;
            }
        }
    }
};

} // namespace

// ------------------------------------------------------------------ mark-set blocks

TEST_F(EvaStudentPrint, MarkSetBlocksInPercent)
{
    withReportView([&](frmEVA &w) {
        printOne(w, AbernathyPos);
        ASSERT_EQ(docs().size(), 1);
        const Page &page = firstPage();

        // Per set: the description and the result ending one blank short of the divider, and the
        // class figure with the set's share centred under them.
        const struct {
            const char *set, *result, *second;
        } sets[] = {
            {"Science", "93.2%", "Class Avg.: 67.2%  -  % of Combined: 16.7%"},
            {"History", "70.0%", "Class Avg.: 74.0%  -  % of Combined: 50.0%"},
            {"Mathematics", "85.0%", "Class Avg.: 61.3%  -  % of Combined: 33.3%"},
        };
        for (const auto &c : sets) {
            SCOPED_TRACE(c.set);
            const vb::PrintOp *description = find(page, u' ' + QString::fromLatin1(c.set));
            ASSERT_TRUE(description);
            EXPECT_EQ(description->x1, 432);
            EXPECT_EQ(description->fontSize, 14);
            const vb::PrintOp *result = findBelow(page, QString::fromLatin1(c.result), description->y1);
            ASSERT_TRUE(result);
            EXPECT_EQ(result->y1, description->y1);
            EXPECT_DOUBLE_EQ(result->x1, 4032 - widthOf(QString::fromLatin1(c.result) + u' ', 14, true));
            const vb::PrintOp *second = findBelow(page, QString::fromLatin1(c.second), description->y1);
            ASSERT_TRUE(second);
            EXPECT_EQ(second->fontSize, 8);
            EXPECT_DOUBLE_EQ(second->x1, 432 + std::floor((3600 - widthOf(second->text, 8, false)) / 2));
        }

        // The columns, from the widths of their samples at 10 points bold.
        const double w0 = widthOf(QStringLiteral("MMMMStudentAverageAverage"), 10, true);
        const double gap = std::min(770.0, std::floor((12240 - 4896 - w0) / 3));
        const QStringList samples = {QStringLiteral("MMMM"), QStringLiteral("Student"), QStringLiteral("Average"),
                                     QStringLiteral("Average")};
        const QStringList values = {QStringLiteral("88.8"), QStringLiteral("##0.0"), QStringLiteral("##0.0"),
                                    QStringLiteral("##0.0")};
        double left = 4176;
        QList<double> edges;
        for (int c = 0; c < 4; ++c) {
            if (c > 0)
                left = std::nearbyint(widthOf(samples[c - 1], 10, true) + left + gap);
            edges << left + std::nearbyint(widthOf(samples[c], 10, true) / 2 + widthOf(values[c], 10, true) / 2);
        }
        const vb::PrintOp *science = find(page, QStringLiteral(" Science"));
        ASSERT_TRUE(science);
        EXPECT_EQ(cellsAt(page, science->y1), (QStringList{"% of", "Student", "Class", "\u00b1 Class",
                                                           "Calc. Method     "}));
        const vb::PrintOp *tests = findBelow(page, QStringLiteral("Tests"), science->y1);
        ASSERT_TRUE(tests);
        const QStringList cells = {"60.0", "82.0", "64.3", "17.7"};
        EXPECT_EQ(cellsAt(page, tests->y1), cells);
        for (int c = 0; c < 4; ++c) {
            const vb::PrintOp *cell = findBelow(page, cells[c], tests->y1);
            ASSERT_TRUE(cell);
            EXPECT_NEAR(cell->x1 + widthOf(cells[c], 10, c == 1), edges[c], 1e-6) << cells[c].toStdString();
        }
        EXPECT_EQ(rowOf(page, "Science", "BONUS"), (QStringList{"n/a  ", "100.0", "75.0", "25.0"}));
        // Under the headings: the set's code, the method word, then "Average".
        const vb::PrintOp *code = find(page, QStringLiteral("SCI"));
        ASSERT_TRUE(code);
        EXPECT_EQ(cellsAt(page, code->y1), (QStringList{"SCI", "Average", "Average", "Average"}));

        // The method's caption centred under its label.
        const vb::PrintOp *label = find(page, QStringLiteral("Calc. Method     "));
        const vb::PrintOp *caption = find(page, QStringLiteral("Avg-CatWt"));
        ASSERT_TRUE(label && caption);
        EXPECT_DOUBLE_EQ(label->x1, 12240 - 432 - widthOf(label->text, 6, true));
        EXPECT_NEAR(caption->x1, std::nearbyint(label->x1) + widthOf(QStringLiteral("Calc. Method"), 6, true) / 2 -
                                     widthOf(caption->text, 6, true) / 2,
                    1e-6);

        // Cells by the category's values and the set's method and weighting (Science's "Tests").
        const int at = 1 * AcrossSlotStride + Science * StudentStride + AbernathyRec;
        const struct {
            const char *name;
            float r, h, cm;
            int16_t method, weighting;
            const char *category;
            QStringList cells;
        } cases[] = {
            {"no result", 0, 0, 64.25f, 0, 1, "Tests", {"-----  ", "Voidl", "-----", "-----"}},
            {"share below 0.1", 82, 0.05f, 64.25f, 0, 1, "Tests", {"<0.1  ", "82.0", "64.3", "17.7"}},
            {"Zero! marks only", 0.001f, 60, 64.25f, 0, 1, "Tests", {"60.0", "Zero!", "64.3", "-64.3"}},
            {"Median", 82, 60, 64.25f, 1, 1, "Tests", {"n/a  ", "82.0", "64.3", "17.7"}},
            {"Equal weighting", 82, 60, 64.25f, 0, 2, "Tests", {"n/a  ", "82.0", "64.3", "17.7"}},
            {"Median without result", 0, 0, 64.25f, 1, 1, "Tests", {"-----  ", "Voidl", "-----", "-----"}},
            {"Bonus in any case", 0, 0, 0, 0, 1, "Bonus", {"n/a  ", "Voidl", "-----", "-----"}},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            AcrossSetsCategoryResults[at] = c.r;
            AcrossSetsCategoryShares[at] = c.h;
            AcrossSetsCategoryClassMeans[at] = c.cm;
            AcrossSetsMethods[Science] = c.method;
            AcrossSetsWeightings[Science] = c.weighting;
            AcrossSetsCategoryNames[1 * MarkSetStride + Science] = QString::fromLatin1(c.category);
            printOne(w, AbernathyPos);
            EXPECT_EQ(rowOf(firstPage(), "Science", QString::fromLatin1(c.category)), c.cells);
        }
        // A Median set compares with the class median, under "Median" in both class columns.
        AcrossSetsMethods[Science] = 1;
        AcrossSetsWeightings[Science] = 1;
        printOne(w, AbernathyPos);
        EXPECT_TRUE(find(firstPage(), QStringLiteral("Class Median: 67.2%  -  % of Combined: 16.7%")));
        const vb::PrintOp *medianCode = find(firstPage(), QStringLiteral("SCI"));
        ASSERT_TRUE(medianCode);
        EXPECT_EQ(cellsAt(firstPage(), medianCode->y1), (QStringList{"SCI", "Median", "Median", "Median"}));
    });
}

TEST_F(EvaStudentPrint, RulesUnderEveryFifthRowAndTheLast)
{
    withReportView([&](frmEVA &w) {
        for (int n : {12, 10, 0}) {
            SCOPED_TRACE(n);
            setCategories(Mathematics, n, 80, 10, 70);
            printOne(w, AbernathyPos);
            const Page &page = firstPage();
            const vb::PrintOp *block = find(page, QStringLiteral(" Mathematics"));
            ASSERT_TRUE(block);
            const double top = block->y1 - 40;
            const vb::PrintOp *headingRule = nullptr;
            QList<int> widths; // rules of the rows, top down
            for (const vb::PrintOp *rule : rulesAcross(page)) {
                if (rule->y1 <= top)
                    continue;
                if (!headingRule) {
                    headingRule = rule;
                    continue;
                }
                widths << rule->drawWidth;
            }
            ASSERT_TRUE(headingRule);
            QList<int> expected;
            for (int k = 1; k <= n; ++k)
                if (k == n)
                    expected << ThickLineWidth;
                else if (k % 5 == 0)
                    expected << 1;
            EXPECT_EQ(widths, expected);
            if (n == 0) {
                // The heading band alone: its rule is the block's bottom.
                EXPECT_EQ(find(page, QStringLiteral("Cat 1")), nullptr);
            }
        }
    });
}

TEST_F(EvaStudentPrint, MarkSetBlocksInGradeAndMode)
{
    withReportView([&](frmEVA &w) {
        format(w, 1);
        printOne(w, AbernathyPos);
        const Page &grade = firstPage();
        // Levels: the set's own class value on the second line; no "± Class" column.
        EXPECT_TRUE(find(grade, QStringLiteral("Class Avg.: B-  -  % of Combined: 16.7%")));
        const vb::PrintOp *science = find(grade, QStringLiteral(" Science"));
        ASSERT_TRUE(science);
        EXPECT_EQ(cellsAt(grade, science->y1), (QStringList{"% of", "Student", "Class", "Calc. Method     "}));
        EXPECT_TRUE(findBelow(grade, QStringLiteral("A+"), science->y1));
        EXPECT_EQ(rowOf(grade, "Science", "Tests"), (QStringList{"60.0", "A-", "C"}));
        // A level stands centred where a right-aligned Zero! text would stand.
        const vb::PrintOp *level = findBelow(grade, QStringLiteral("A-"), science->y1 + 200);
        ASSERT_TRUE(level);
        const vb::PrintOp *share = findBelow(grade, QStringLiteral("60.0"), science->y1);
        const double gap = std::min(770.0, std::floor((12240 - 4896 - widthOf("MMMMStudentAverage", 10, true)) / 2));
        const double left2 = std::nearbyint(4176 + widthOf("MMMM", 10, true) + gap);
        const double edge2 = left2 + std::nearbyint(widthOf("Student", 10, true) / 2 + widthOf("##0.0", 10, true) / 2);
        EXPECT_DOUBLE_EQ(level->x1, edge2 - (widthOf("Zero!", 10, true) + widthOf("A-", 10, true)) / 2);
        ASSERT_TRUE(share);

        // Mode: one "Student" column at the right area's left, no second line, the caption "Mode",
        // and no class figures even with "Class Average Data *" ticked.
        format(w, 2);
        w.chkHCI_Average->SetValue(vb::vbChecked);
        printOne(w, AbernathyPos);
        const Page &mode = firstPage();
        const vb::PrintOp *set = find(mode, QStringLiteral(" Science"));
        ASSERT_TRUE(set);
        EXPECT_EQ(cellsAt(mode, set->y1), (QStringList{"Student", "Calc. Method     "}));
        EXPECT_EQ(find(mode, QStringLiteral("Student"))->x1, 4176);
        EXPECT_TRUE(find(mode, QStringLiteral("Mode")));
        for (const vb::PrintOp *op : texts(mode)) {
            EXPECT_FALSE(op->text.contains(QStringLiteral("% of Combined"))) << op->text.toStdString();
            EXPECT_FALSE(op->text.startsWith(QStringLiteral("Class Average"))) << op->text.toStdString();
        }
        EXPECT_TRUE(w.chkHCI_Average->Value() == vb::vbChecked);
    });
}

TEST_F(EvaStudentPrint, VoidelSetsAndZeroResults)
{
    withReportView([&](frmEVA &w) {
        // Evans has no Science result: the set is left out, unless 'Voidel' sets are wanted.
        printOne(w, EvansPos);
        EXPECT_EQ(find(firstPage(), QStringLiteral(" Science")), nullptr);
        w.chkHCI_Voidel->SetValue(vb::vbChecked);
        printOne(w, EvansPos);
        const Page &page = firstPage();
        const vb::PrintOp *science = find(page, QStringLiteral(" Science"));
        ASSERT_TRUE(science);
        EXPECT_TRUE(findBelow(page, QStringLiteral("Voidl"), science->y1));
        EXPECT_EQ(rowOf(page, "Science", "Tests"), (QStringList{"-----  ", "Voidl", "-----", "-----"}));
        // No second line: the next text under the description is a heading or a row.
        for (const vb::PrintOp *op : texts(page))
            EXPECT_FALSE(op->y1 > science->y1 && op->y1 < science->y1 + 400 && op->x1 < 4032 &&
                         op->text.contains(QStringLiteral("Combined")))
                << op->text.toStdString();

        // Hollingworth's Zero! marks only: the Zero! text in the block and in the row.
        w.chkHCI_Voidel->SetValue(vb::vbUnchecked);
        printOne(w, HollingworthPos);
        const Page &zero = firstPage();
        const vb::PrintOp *math = find(zero, QStringLiteral(" Mathematics"));
        ASSERT_TRUE(math);
        EXPECT_TRUE(findBelow(zero, QStringLiteral("Zero!"), math->y1));
        EXPECT_EQ(rowOf(zero, "Mathematics", "Tests").mid(0, 2), (QStringList{"100.0", "Zero!"}));
    });
}

// ------------------------------------------------------------------ closing blocks

TEST_F(EvaStudentPrint, LearningSkillsBlock)
{
    withReportView([&](frmEVA &w) {
        const struct {
            int skills, levels;
            QList<int> perColumn;
            double points;
        } cases[] = {
            {3, 4, {1, 1, 1}, 8},
            {4, 4, {2, 2}, 8},
            {12, 3, {4, 4, 4}, 6},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.skills);
            useSkills(w, c.skills, c.levels);
            printOne(w, AbernathyPos);
            const Page &page = firstPage();
            const vb::PrintOp *title = find(page, QStringLiteral("LEARNING SKILLS"));
            ASSERT_TRUE(title);
            EXPECT_EQ(title->fontSize, 14);
            const double top = title->y1 - 40;

            // Each skill right-aligned at its column's name edge, the level code after it.
            const double area = 12240 - 4896;
            double nameWidth = 0;
            for (int k = 1; k <= c.skills; ++k)
                nameWidth = std::max(nameWidth, std::nearbyint(widthOf(QStringLiteral("Skill %1").arg(k), 8, false)));
            const double x1 = 4176, x2 = std::nearbyint(x1 + area / 3 + 72), x3 = std::nearbyint(x2 + area / 3 + 72);
            const double ends[3] = {x1 + nameWidth, x2 + nameWidth, x3 + nameWidth};
            QList<int> perColumn;
            int k = 1;
            for (int col = 0; col < c.perColumn.size(); ++col) {
                for (int row = 0; row < c.perColumn[col]; ++row, ++k) {
                    const QString name = QStringLiteral("Skill %1: ").arg(k);
                    const vb::PrintOp *skill = find(page, name);
                    ASSERT_TRUE(skill) << name.toStdString();
                    EXPECT_EQ(skill->fontSize, c.points);
                    EXPECT_NEAR(skill->x1 + widthOf(QStringLiteral("Skill %1").arg(k), c.points, false), ends[col],
                                1e-6);
                    if (row == 0)
                        EXPECT_EQ(skill->y1, title->y1 + 60);
                    const vb::PrintOp *code = find(page, QStringLiteral("  C1"));
                    ASSERT_TRUE(code);
                    EXPECT_TRUE(code->bold);
                }
            }
            EXPECT_EQ(find(page, QStringLiteral("Skill %1: ").arg(k)), nullptr);

            // The legend, two levels to a line; with an odd count the last line holds one level
            // and the frame closes 60 below its top.
            const vb::PrintOp *lastLevel =
                find(page, c.levels % 2 ? QStringLiteral("     C%1 = Level %1").arg(c.levels)
                                        : QStringLiteral("C%1 = Level %1").arg(c.levels));
            ASSERT_TRUE(lastLevel);
            EXPECT_EQ(lastLevel->fontSize, 5);
            double bottom = std::nearbyint(lastLevel->y1 + (c.levels % 2 ? 0 : heightOf(PrinterFontName, 5)) + 60);
            const int rows = c.perColumn.first();
            const double lineHeight8 = heightOf(PrinterFontName, c.points);
            bottom = std::max(bottom, std::nearbyint(title->y1 + 60 + rows * lineHeight8 + 60));
            if (rows < 3)
                bottom += 60;
            bool framed = false;
            for (const vb::PrintOp *rule : rulesAcross(page))
                if (rule->y1 > top && std::abs(rule->y1 - bottom) <= 1)
                    framed = true;
            EXPECT_TRUE(framed) << "bottom " << bottom;
        }
    });
}

TEST_F(EvaStudentPrint, CommentBox)
{
    withReportView([&](frmEVA &w) {
        auto lines = [](int n) {
            QStringList l;
            for (int i = 1; i <= n; ++i)
                l << QStringLiteral("Line %1 of the comment.").arg(i);
            return l.join(QStringLiteral("\r\n"));
        };
        const struct {
            int lines, points, printed, below;
        } cases[] = {
            {6, 10, 6, 100},
            {7, 9, 7, 40},
            {9, 8, 8, 40},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.lines);
            useComments(w, {{AbernathyRec, lines(c.lines)}});
            if (c.lines > 8)
                answerBoxes({vb::vbYes}); // the comment is cut off: print anyway
            printOne(w, AbernathyPos);
            const Page &page = firstPage();
            const vb::PrintOp *label = find(page, QStringLiteral("COMMENT"));
            ASSERT_TRUE(label);
            const double top = label->y1 - 40;
            QList<const vb::PrintOp *> printed;
            for (const vb::PrintOp *op : texts(page))
                if (op->text.startsWith(QStringLiteral("Line ")))
                    printed << op;
            ASSERT_EQ(printed.size(), c.printed);
            const double step = std::nearbyint(heightOf(CommentFontName, c.points));
            for (int i = 0; i < printed.size(); ++i) {
                EXPECT_EQ(printed[i]->fontSize, c.points);
                EXPECT_EQ(printed[i]->x1, 4176);
                EXPECT_NEAR(printed[i]->y1, top + c.below + i * step, 1) << i;
            }
            // The frame is 1584 high whatever the size.
            bool framed = false;
            for (const vb::PrintOp *rule : rulesAcross(page))
                framed = framed || rule->y1 == top + 1584;
            EXPECT_TRUE(framed);
        }

        // A paragraph break prints as an empty line.
        useComments(w, {{AbernathyRec, QStringLiteral("First.\r\n\r\nSecond.")}});
        printOne(w, AbernathyPos);
        const vb::PrintOp *first = find(firstPage(), QStringLiteral("First."));
        const vb::PrintOp *second = find(firstPage(), QStringLiteral("Second."));
        ASSERT_TRUE(first && second);
        EXPECT_NEAR(second->y1 - first->y1, 2 * std::nearbyint(heightOf(CommentFontName, 10)), 1);

        // Without a comment: the blank-box answer decides; Cancel prints nothing.
        const struct {
            int answer;
            int docs;
            bool frame;
        } blank[] = {{vb::vbYes, 1, true}, {vb::vbNo, 1, false}, {vb::vbCancel, 0, false}};
        for (const auto &b : blank) {
            SCOPED_TRACE(b.answer);
            useComments(w, {});
            answerBoxes({vb::vbYes, b.answer});
            printOne(w, AbernathyPos);
            EXPECT_EQ(shownBoxTitles().mid(shownBoxTitles().size() - 2),
                      (QStringList{"COMMENT FAULT", "PRINT BLANK COMMENT BOX"}));
            ASSERT_EQ(docs().size(), b.docs);
            if (b.docs > 0)
                EXPECT_EQ(find(firstPage(), QStringLiteral("COMMENT")) != nullptr, b.frame);
        }

        // "Empty Frame ": a frame for every student, without a question.
        w.optHCI_Comment(1)->SetValue(true);
        printOne(w, AbernathyPos);
        EXPECT_TRUE(find(firstPage(), QStringLiteral("COMMENT")));
    });
}

TEST_F(EvaStudentPrint, ParentTearOff)
{
    withReportView([&](frmEVA &w) {
        w.chkHCI_Request->SetValue(vb::vbChecked);
        auto please = [] { return find(firstPage(), QStringLiteral("Please sign and return the form below.  Thank you.")); };
        auto nameLine = [](const QString &name) -> const vb::PrintOp * {
            for (const vb::PrintOp *op : texts(firstPage()))
                if (op->text.startsWith(name) && op->y1 > 13000)
                    return op;
            return nullptr;
        };

        // Blocks that end high: the form starts at 13176.
        printOne(w, AbernathyPos);
        ASSERT_TRUE(please());
        EXPECT_EQ(please()->y1, 13176);
        const vb::PrintOp *name = nameLine(QStringLiteral("Abernathy-Quinn, Isabella"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text, QStringLiteral("Abernathy-Quinn, Isabella: 78.9%"));
        EXPECT_EQ(name->fontSize, 24);
        EXPECT_DOUBLE_EQ(name->x1, (12240 - 432 - widthOf(name->text, 24, true)) / 2);
        const vb::PrintOp *signature = find(firstPage(), QStringLiteral("(Signature of Parent or Guardian)"));
        ASSERT_TRUE(signature);
        EXPECT_DOUBLE_EQ(signature->x1, 3240 + (5760 - widthOf(signature->text, 8, false)) / 2);

        // Blocks that end low: 200 below the last block, while the form still ends above the
        // page footer; blocks that leave it no room there send it to the foot of a page of its
        // own, under the student's heading.
        w.optHCI_Comment(1)->SetValue(true);
        bool below = false, ownPage = false;
        for (int rows = 20; rows <= 30; ++rows) {
            SCOPED_TRACE(rows);
            setCategories(Mathematics, rows, 80, 10, 70);
            printOne(w, AbernathyPos);
            double lastBlock = 0;
            for (const vb::PrintOp *rule : rulesAcross(firstPage()))
                if (rule->drawStyle == vb::vbSolid && rule->y1 < 15000)
                    lastBlock = std::max(lastBlock, rule->y1);
            if (please()) {
                EXPECT_EQ(docs().size(), 1);
                EXPECT_EQ(please()->y1, std::max(13176.0, lastBlock + 200));
                below = below || lastBlock + 200 > 13176;
            } else {
                ASSERT_EQ(docs().size(), 2);
                const vb::PrintPage &own = docs()[1].pages.first();
                const vb::PrintOp *form = find(own, QStringLiteral("Please sign and return the form below.  Thank you."));
                ASSERT_TRUE(form);
                EXPECT_LE(find(own, QStringLiteral("(Signature of Parent or Guardian)"))->y2, PageFooterTop());
                ownPage = true;
            }
        }
        EXPECT_TRUE(below && ownPage);
        setCategories(Mathematics, 1, 85, 100, 61.3f);
        w.optHCI_Comment(0)->SetValue(true);

        // A long name steps the size down, one step at a time, to 14 points; one still too wide
        // for the page there prints smaller again, 432 twips clear of the paper's edges.
        const struct {
            const char *last;
            bool fitsAt14;
        } names[] = {{"Abernathy-Quinn-Fotheringham-Smythe-Worth", true},
                     {"Abernathy-Quinn-Fotheringham-Worthington-Smythe-Montgomery-Beauchamp-Cholmondeley-Fanshawe",
                      false}};
        for (const auto &c : names) {
            SCOPED_TRACE(c.last);
            StudentLastNames[AbernathyRec] = QString::fromLatin1(c.last);
            printOne(w, AbernathyPos);
            const vb::PrintOp *long_ = nameLine(QString::fromLatin1(c.last));
            ASSERT_TRUE(long_);
            double points = 24;
            while (points > 14 && widthOf(long_->text, points, true) + 432 >= 12240)
                points -= 2;
            EXPECT_EQ(widthOf(long_->text, 14, true) + 432 < 12240, c.fitsAt14);
            if (c.fitsAt14)
                EXPECT_EQ(long_->fontSize, points);
            else
                EXPECT_LT(long_->fontSize, 14);
            EXPECT_GE(long_->x1, 432);
            EXPECT_LE(long_->x2, 12240 - 432);
        }
        StudentLastNames[AbernathyRec] = QStringLiteral("Abernathy-Quinn");

        // The result by format and student: the name alone in Mode; the heading's texts for a
        // student without a result or with Zero! marks only.
        const struct {
            int format, position;
            const char *shown;
        } results[] = {
            {1, AbernathyPos, "Abernathy-Quinn, Isabella: B+"},
            {2, AbernathyPos, "Abernathy-Quinn, Isabella"},
            {0, DiazPos, "Diaz, Marco: Voidel"},
            {1, DiazPos, "Diaz, Marco: Voidel"},
            {0, HollingworthPos, "Hollingworth, Amelia: Zero!"},
        };
        for (const auto &c : results) {
            SCOPED_TRACE(c.shown);
            format(w, c.format);
            if (c.position == DiazPos)
                answerBoxes({vb::vbYes});
            printOne(w, c.position);
            const vb::PrintOp *line = nameLine(QString::fromLatin1(c.shown).section(u':', 0, 0));
            ASSERT_TRUE(line);
            EXPECT_EQ(line->text, QString::fromLatin1(c.shown));
        }
    });
}

// On a landscape page, too short for the tear-off 12816 below the top margin, it starts as low as
// it still ends above the page footer, on the report's page.
TEST_F(EvaStudentPrint, ParentTearOffOnALandscapePage)
{
    withReportView([&](frmEVA &w) {
        w.chkHCI_Request->SetValue(vb::vbChecked);
        vb::Printer().SetOrientation(vb::vbPRORLandscape);
        printOne(w, AbernathyPos);
        ASSERT_EQ(docs().size(), 1);
        const vb::PrintOp *please = find(firstPage(), QStringLiteral("Please sign and return the form below.  Thank you."));
        const vb::PrintOp *signature = find(firstPage(), QStringLiteral("(Signature of Parent or Guardian)"));
        ASSERT_TRUE(please && signature);
        vb::Printer().SetOrientation(vb::vbPRORLandscape);
        const double footer = PageFooterTop();
        EXPECT_LT(please->y1, 13176);
        EXPECT_LE(signature->y2, footer);
        EXPECT_GE(signature->y2, footer - 2);
        for (const vb::PrintOp *op : texts(firstPage()))
            if (op->text != PageFooterText(0))
                EXPECT_LE(op->y2, footer) << op->text.toStdString();
    });
}

// ------------------------------------------------------------------ pages

TEST_F(EvaStudentPrint, ReportPastTheLineBudgetPrintsAsTwoJobs)
{
    withReportView([&](frmEVA &w) {
        // 6 heading lines, Science with 30 categories (33 lines) and History (4) leave 14 lines,
        // too few for Mathematics with 12 categories (15 lines).
        setCategories(Science, 30, 80, 3, 70);
        setCategories(Mathematics, 12, 80, 8, 70);
        printOne(w, AbernathyPos);
        ASSERT_EQ(docs().size(), 2);
        const QString footer = QStringLiteral("Tessolin 2007,  a Pellux Software gradebook");
        for (int d = 0; d < 2; ++d) {
            SCOPED_TRACE(d);
            ASSERT_EQ(docs()[d].pages.size(), 1);
            const Page &page = docs()[d].pages.first();
            EXPECT_TRUE(find(page, footer));
            EXPECT_TRUE(find(page, QStringLiteral("Page: %1 of 2").arg(d + 1)));
            EXPECT_TRUE(find(page, QStringLiteral("COMBINED REPORT")));
        }
        EXPECT_TRUE(find(docs()[0].pages.first(), QStringLiteral(" History")));
        EXPECT_FALSE(find(docs()[0].pages.first(), QStringLiteral(" Mathematics")));
        EXPECT_TRUE(find(docs()[1].pages.first(), QStringLiteral(" Mathematics")));
        EXPECT_EQ(ui::Caption(w.lblEVCHCTitle), QStringLiteral("STUDENT REPORT"));
    });
}

// ------------------------------------------------------------------ questions

TEST_F(EvaStudentPrint, QuestionsBeforePrinting)
{
    withReportView([&](frmEVA &w) {
        // A student without a result: "No" prints nothing and asks nothing more.
        useComments(w, {});
        answerBoxes({vb::vbNo});
        printOne(w, DiazPos);
        EXPECT_TRUE(docs().isEmpty());
        ASSERT_EQ(shownBoxTitles(), (QStringList{"PRINT 'Voidel' REPORT"}));
        EXPECT_EQ(shownBoxTexts().last(),
                  QStringLiteral("Diaz, Marco has an overall grade of 'Voidel'.\n\nDo you want to print a report?"));

        // A comment too long even at 8 points.
        QString essay;
        for (int i = 0; i < 40; ++i)
            essay += QStringLiteral("A rather long sentence about the student's work this term. ");
        useComments(w, {{AbernathyRec, essay}});
        answerBoxes({vb::vbNo});
        printOne(w, AbernathyPos);
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("COMMENT FAULT"));
        EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("The comment for Abernathy-Quinn, Isabella is too long and "
                                                          "will be 'cut off'.\n\nDo you want to print this report "
                                                          "anyway?"));
        w.optHCI_Comment(0)->SetValue(true);

        // A sequence of positions 3 to 7 with Diaz at position 4, at 2 pages a student.
        w.cboHCI_Seq(0)->SetListIndex(2);
        w.cboHCI_Seq(1)->SetListIndex(6);
        w.optHCI_Range(1)->SetValue(true);
        frmEVA::PagesPerStudent = 2;
        vb::PrinterRecorder::Clear();
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdHCI_Print);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("PRINT STUDENT REPORTS"));
        EXPECT_EQ(shownBoxTexts().last(),
                  QStringLiteral("Print reports in sequence: \n\n   From:   3. Chen, Lily\n       To:   7. "
                                 "Hollingworth, Amelia\n\nThere is one student in this sequence with an overall grade "
                                 "of 'Voidel'. This report will not be printed as part of the sequence.\n\nNOTE:  At 2 "
                                 "pages per student, a total of 8 pages will be printed."));
        QStringList printed;
        for (const vb::PrintedDoc &d : docs())
            for (const QString &t : allTexts(d))
                if (t == QStringLiteral("Chen, Lily") ||
                    t == QStringLiteral("Evans, Ruth") || t == QStringLiteral("Fitzgerald-Moss, K.") ||
                    t == QStringLiteral("Hollingworth, Amelia") || t == QStringLiteral("Diaz, Marco"))
                    printed << t;
        EXPECT_EQ(printed, (QStringList{"Chen, Lily", "Evans, Ruth", "Fitzgerald-Moss, K.", "Hollingworth, Amelia"}));

        // Cancel prints nothing.
        vb::PrinterRecorder::Clear();
        answerBoxes({vb::vbCancel});
        ui::Click(w.cmdHCI_Print);
        EXPECT_TRUE(docs().isEmpty());

        // A mark range of one student (Evans, 82).
        w.txtRange(0)->SetText(QStringLiteral("81"));
        w.txtRange(1)->SetText(QStringLiteral("85"));
        w.optHCI_Range(2)->SetValue(true);
        vb::PrinterRecorder::Clear();
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdHCI_Print);
        EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("Print reports for 1 student with marks that range from 81 to "
                                                         "85%\n\nNOTE:  At 2 pages per student, a total of 2 pages "
                                                         "will be printed."));
        ASSERT_EQ(docs().size(), 1);
        EXPECT_TRUE(allTexts(docs().first()).contains(QStringLiteral("Evans, Ruth")));

        // An empty mark range stops at the check before any output.
        w.txtRange(0)->SetText(QStringLiteral("90"));
        w.txtRange(1)->SetText(QStringLiteral("100"));
        vb::PrinterRecorder::Clear();
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdHCI_Print);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("NO REPORTS"));
        EXPECT_TRUE(docs().isEmpty());

        // Cancel in the printer choice prints nothing, and the buttons are on again.
        ShowPrinterDialog = 1;
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
        w.optHCI_Range(0)->SetValue(true);
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdHCI_Print);
        ShowPrinterDialog = 0;
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_TRUE(w.cmdHCI_Print->isEnabled());
        EXPECT_TRUE(w.cmdEVAExit->isEnabled());
        EXPECT_TRUE(w.cmdEVAI_Email->isEnabled());
        EXPECT_FALSE(w.imgEVAIHC->isVisible());
        EXPECT_EQ(ui::Caption(w.lblEVCHCTitle), QStringLiteral("STUDENT REPORT"));
    });
}

// ------------------------------------------------------------------ the PDF printer

TEST_F(EvaStudentPrint, ThePdfPrinterWritesTheReport)
{
    withReportView([&](frmEVA &w) {
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        w.chkHCI_Request->SetValue(vb::vbChecked);
        w.optHCI_Comment(1)->SetValue(true);
        w.cboHCI_Class->SetListIndex(AbernathyPos - 1);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdHCI_Print);
        ui::Settle();
        const QStringList files = vb::PdfFilesWritten();
        ASSERT_EQ(files.size(), 1);
        const QString text = pdfText(files.first());
        for (const char *expected : {"Abernathy-Quinn, Isabella", "Science", "History", "Mathematics", "COMMENT",
                                     "(Signature of Parent or Guardian)"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    });
}
