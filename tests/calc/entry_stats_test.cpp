// Statistics of one entry, the section out-of totals and the rescale question.
#include "calc_support.h"
#include "fixture.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/shared_values.h"
#include "platform/msgbox.h"
#include "platform/vberror.h"

using namespace QZ07_98;
using namespace calctest;

// Each test starts from the shared fixture's setup with one section. CalcEntryStats then sees a
// single section unless a test raises SectionCount itself.
class EntryStatsTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        SectionCount = 1;
    }
};

TEST_F(EntryStatsTest, MeanRanksAndMedian)
{
    // The mean 4 is 8 over two students: the Zero! student is in the divisor and the student with
    // no mark is not. Ranks run 1, 2, 3 from the real mark through the Zero! to the missing one.
    MarkSet(3).category("A", 1).entry("A", "1", 1, 10, {8, Z, NM});
    CalcEntryStats(1);
    EXPECT_FLOAT_EQ(EntryClassMeans[1], 4);
    EXPECT_FLOAT_EQ(EntryClassMeanPercents[1], 40);
    EXPECT_EQ(EntryRanks[1], 1);
    EXPECT_EQ(EntryRanks[2], 2);
    EXPECT_EQ(EntryRanks[3], 3);
    EXPECT_FLOAT_EQ(EntryMedian, 40);
    EXPECT_FLOAT_EQ(MarkPercents[StudentStride + 2], -10); // a Zero! keeps a negative percent

    // Equal percents get distinct ranks; the odd median is the middle one.
    MarkSet(4).category("A", 1).entry("A", "1", 1, 10, {7, 7, 9, 7});
    // The percents sort to 70, 70, 70, 90, so the median is 70.
    CalcEntryStats(1);
    EXPECT_EQ(EntryRanks[3], 1);
    // The three tied students are only checked to share ranks 2 to 4, since their order among
    // themselves is not fixed.
    QList<int> others{EntryRanks[1], EntryRanks[2], EntryRanks[4]};
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (QList<int>{2, 3, 4}));
    EXPECT_FLOAT_EQ(EntryMedian, 70);
}

TEST_F(EntryStatsTest, DetachedStudentAndEmptyEntry)
{
    // Student 3 is detached, so the mean 15 comes from the two attached marks 10 and 20 only. The
    // median 75 is the mean of 50% and 100%.
    MarkSet(3, {3}).category("A", 1).entry("A", "1", 1, 20, {10, 20, 5});
    MarkPercents[StudentStride + 3] = 0;
    CalcEntryStats(1);
    EXPECT_FLOAT_EQ(EntryClassMeans[1], 15);
    EXPECT_FLOAT_EQ(MarkPercents[StudentStride + 3], 25); // percent recomputed, but no rank
    EXPECT_EQ(EntryRanks[3], 0);
    EXPECT_FLOAT_EQ(EntryMedian, 75);

    // With no marks at all, the stale mean 9 is reset to 0, nobody is ranked, and the stored
    // percent is not touched.
    MarkSet(2).category("A", 1).entry("A", "1", 1, 20, {NM, NM});
    MarkPercents[StudentStride + 1] = 33; // left as it was
    EntryClassMeans[1] = 9;
    CalcEntryStats(1);
    EXPECT_FLOAT_EQ(EntryClassMeans[1], 0);
    EXPECT_FLOAT_EQ(EntryMedian, 0);
    EXPECT_EQ(EntryRanks[1], 0);
    EXPECT_FLOAT_EQ(MarkPercents[StudentStride + 1], 33);
}

TEST_F(EntryStatsTest, SectionMeans)
{
    // Section 1 sums 8 + 0 + 4 = 12 over three students, giving the mean 4. Section 2 gives 13 / 3
    // out of 10 as a percent. Section 3 has an out-of of 0, so its percent is 0 and an error box
    // appears.
    MarkSet(3).category("A", 1).entry("A", "1", 1, 20, {15, Z, 10});
    SectionCount = 3;
    SectionOutOf[1] = 10;
    SectionOutOf[2] = 10;
    SectionOutOf[3] = 0;
    const float sections[3][3] = {{8, 0, 4}, {7, 0, 6}, {0, 0, 0}};
    for (int k = 1; k <= 3; ++k)
        for (int s = 1; s <= 3; ++s)
            SectionMarks[k * StudentStride + s] = sections[k - 1][s - 1];
    // The queued OK answers the section 3 error box so the calculation runs to its end.
    answerBoxes({vb::vbOK});
    CalcEntryStats(1);
    // The Zero! student is in the divisor and adds nothing.
    EXPECT_FLOAT_EQ(SectionMeans[1], 4);
    EXPECT_FLOAT_EQ(SectionMeanPercents[2], 13.0f / 3 * 10);
    EXPECT_FLOAT_EQ(SectionMeanPercents[3], 0);
    EXPECT_EQ(shownBoxTexts(), QStringList{"Max Mark = 0 Error in Section: 3"});
    EXPECT_EQ(shownBoxTitles(), QStringList{"CALCULATION ERROR"});
}

TEST_F(EntryStatsTest, ZeroOutOfRaisesDivisionByZero)
{
    // An out-of of 0 raises a division-by-zero error. The checks after the catch show the mean 5
    // was stored before the error, while the percent stayed 0.
    MarkSet(1).category("A", 1).entry("A", "1", 1, 0, {5});
    try {
        CalcEntryStats(1);
        FAIL() << "no error raised";
    } catch (const vb::VbError &error) {
        EXPECT_EQ(error.number(), vb::errDivisionByZero);
    }
    EXPECT_FLOAT_EQ(EntryClassMeans[1], 5);
    EXPECT_FLOAT_EQ(EntryClassMeanPercents[1], 0);
}

TEST_F(EntryStatsTest, SectionOutOfTotals)
{
    // Bonus sections are totalled apart: the regular total is 10 + 20 = 30 and the bonus total is
    // 5.
    SectionCount = 3;
    SectionOutOf[1] = 10;
    SectionOutOf[2] = 5;
    SectionOutOf[3] = 20;
    SectionBonusFlags[1] = 0;
    SectionBonusFlags[2] = 1;
    SectionBonusFlags[3] = 0;
    SumSectionOutOf();
    EXPECT_EQ(RegularSectionsOutOf, 30);
    EXPECT_EQ(BonusSectionsOutOf, 5);
    // The regular sections would now total 33000, and the call must raise a VbError for it.
    SectionOutOf[1] = 32000;
    SectionOutOf[3] = 1000;
    EXPECT_THROW(SumSectionOutOf(), vb::VbError);
}

TEST_F(EntryStatsTest, RescaleQuestion)
{
    // Entry 4 goes from 20 to 30 with the last flag 0, which the text reports as 'Weight = Out Of'
    // not checked. The answer is kept in MsgAnswer.
    answerBoxes({vb::vbYes});
    RescaleEntryMarks(4, 30, 20, 0);
    EXPECT_EQ(MsgAnswer, vb::vbYes);
    ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
    const auto &box = vb::BoxScript::Shown().first();
    EXPECT_EQ(box.title, "SCALE MARKS");
    EXPECT_EQ(box.buttons, vb::vbYesNoCancel);
    EXPECT_EQ(box.icon, vb::vbQuestion);
    EXPECT_EQ(box.defaultButton, vb::vbDefaultButton3);
    EXPECT_EQ(box.text,
              "You have changed the 'Out Of' for Entry 4 from 20 to 30. Do you want to 'scale' the number of "
              "'marks' each student received for this entry?\n\nClick [Yes] to scale the marks and maintain the "
              "current percent equivalents.\nExample: 13/20 becomes 19.5/30. Rounded off, both are 65%.\n\n"
              "Click [No] to leave the number of 'marks' as they are. This will lower percent equivalents.\n"
              "Example: 13/20 (65.0%)  becomes 13/30 (43.3%)\n\nNOTE: Since 'Weight = Out Of' is not checked, "
              "the WEIGHT of this entry WILL NOT change. The value in the WEIGHT box determines the importance "
              "of an entry.");

    // Lowering the out-of to 10 with the flag set switches the text to raised percents and a
    // changing importance.
    answerBoxes({vb::vbNo});
    RescaleEntryMarks(4, 10, 20, 1);
    EXPECT_TRUE(vb::BoxScript::Shown().last().text.contains("This will raise percent"));
    EXPECT_TRUE(vb::BoxScript::Shown().last().text.contains("is checked, the importance of this entry WILL change."));

    // With an old out-of of 0, no box is shown: the box count stays 2, and the preset answer 7
    // survives.
    MsgAnswer = 7;
    RescaleEntryMarks(4, 30, 0, 0);
    EXPECT_EQ(MsgAnswer, 7);
    EXPECT_EQ(vb::BoxScript::Shown().size(), 2);
}
