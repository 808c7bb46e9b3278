// The mark rules shared by the mark-entry windows: checking a typed mark, storing a student's
// section boxes, the statistics of an entry, the level-button layout and the remark checks.
#include "entry_windows_fixture.h"

#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "marksets/mark_input.h"
#include "marksets/mark_level_buttons.h"
#include "marksets/mark_remarks.h"
#include "platform/controls.h"
#include "platform/msgbox.h"

#include <vector>

using namespace QZ07_98;

namespace {

class MarkInputTest : public TessolinTest {
protected:
    void SetUp() override
    {
        // Resets settings, the Zero! text and code, and RoundOff, since each case reads these
        // shared values.
        TessolinTest::SetUp();
        SetDefaultSettings();
        ZeroMarkText = ZeroMarkTexts[0];
        ZeroMarkCode = ZeroMarkCodes[0];
        RoundOff = 0;
    }
    static MarkCheckRules singleMark(float outOf, bool checkMax = true)
    {
        // Rules for a single mark: level codes read against `outOf`, the maximum question when
        // checkMax is on, for a mark that counts as new.
        MarkCheckRules r;
        r.levelCodes = true;
        r.levelOutOf = outOf;
        r.checkMax = checkMax;
        r.countsAsNew = true;
        r.maximum = outOf;
        // The line opening the maximum question, "Maximum Mark for this entry is: 20" for section
        // 1 of 1.
        r.maximumLine = MaximumMarkLine(1, 1, outOf);
        return r;
    }
};

TEST_F(MarkInputTest, TypedMarksAreCheckedAndReadAsTheWindowsStoreThem)
{
    struct Case {
        const char *typed;
        std::vector<int> answers;    // to the boxes the check shows
        MarkCheck outcome;
        std::vector<const char *> titles;
        float single;                // the stored single mark when accepted
    };
    // A comma is read as a decimal point; two commas, a trailing minus, or a value above 999 are
    // refused with the box titled in each case.
    const Case cases[] = {
        {"7,5", {}, MarkCheck::Accepted, {}, 7.5f},
        {"0,5", {}, MarkCheck::Accepted, {}, 0.5f},
        {"1,2,5", {vb::vbOK}, MarkCheck::Refused, {"INPUT ERROR"}, 0},
        {"-3", {}, MarkCheck::Accepted, {}, -1},
        {"-0", {}, MarkCheck::Accepted, {}, -1},
        {"3-", {vb::vbOK}, MarkCheck::Refused, {"NEGATIVE SIGN ERROR (3-)"}, 0},
        {"999", {}, MarkCheck::Accepted, {}, 999},
        {"1000", {vb::vbOK}, MarkCheck::Refused, {"VALUE OVER 999"}, 0},
        // The limit is checked after a refused character too: two messages.
        {"1e5", {vb::vbOK, vb::vbOK}, MarkCheck::Refused, {"INPUT ERROR", "VALUE OVER 999"}, 0},
        {"", {}, MarkCheck::Accepted, {}, 0},
    };
    for (const Case &c : cases) {
        vb::BoxScript::ClearShown();
        for (int a : c.answers)
            vb::BoxScript::Answer(a);
        QString text = QString::fromUtf8(c.typed);
        // The maximum check is off and the out-of is 999, so only the 999 limit applies.
        EXPECT_EQ(CheckTypedMark(text, singleMark(999, false)), c.outcome) << c.typed;
        QStringList titles;
        for (const char *t : c.titles)
            titles << QString::fromUtf8(t);
        EXPECT_EQ(shownBoxTitles(), titles) << c.typed;
        if (c.outcome == MarkCheck::Accepted)
            EXPECT_FLOAT_EQ(SingleMarkValue(text), c.single) << c.typed;
    }
}

TEST_F(MarkInputTest, LevelCodesAndTheMaximumQuestion)
{
    // b+ of the default levels (77 %) in an entry out of 20: 15.4, or 15.7 with mid-ranges.
    QString text = QStringLiteral("b+");
    EXPECT_EQ(CheckTypedMark(text, singleMark(20)), MarkCheck::Accepted);
    EXPECT_EQ(text, "15.4");
    MarkCheckRules mid = singleMark(20);
    mid.midRange = 1;
    text = QStringLiteral("B+");
    CheckTypedMark(text, mid);
    EXPECT_EQ(text, "15.7");
    // The lowest level has no code to type, and a section of several takes no codes.
    text = QStringLiteral("F");
    answerBoxes({vb::vbOK});
    // "F", the lowest level, is refused, as is any code once levelCodes is off for an entry of
    // several sections.
    EXPECT_EQ(CheckTypedMark(text, singleMark(20)), MarkCheck::Refused);
    MarkCheckRules section = singleMark(20);
    section.levelCodes = false;
    text = QStringLiteral("b+");
    answerBoxes({vb::vbOK});
    EXPECT_EQ(CheckTypedMark(text, section), MarkCheck::Refused);

    // Above the out-of: the question names the maximum; No refuses, Yes accepts.
    vb::BoxScript::ClearShown();
    text = QStringLiteral("25");
    answerBoxes({vb::vbNo});
    // No refuses the override and keeps the previous mark; the question comes once.
    EXPECT_EQ(CheckTypedMark(text, singleMark(20)), MarkCheck::OverrideRefused);
    ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
    const vb::ShownBox box = vb::BoxScript::Shown().first();
    EXPECT_EQ(box.title, "CHECK MAXIMUM MARK");
    EXPECT_EQ(box.text, "Maximum Mark for this entry is: 20\n\nOVER RIDE?: Enter [25] anyway?\n\n"
                        "Note: Uncheck 'Check Max' to disable this message.");
    // No is the default button, so pressing Enter refuses the mark.
    EXPECT_EQ(box.defaultButton, vb::vbDefaultButton2);
    answerBoxes({vb::vbYes});
    EXPECT_EQ(CheckTypedMark(text, singleMark(20)), MarkCheck::AcceptedOverMaximum);
    // An old mark, or the check off, asks nothing.
    MarkCheckRules old = singleMark(20);
    old.countsAsNew = false;
    // A mark that does not count as new, or checkMax off, skips the question.
    EXPECT_EQ(CheckTypedMark(text, old), MarkCheck::Accepted);
    EXPECT_EQ(CheckTypedMark(text, singleMark(20, false)), MarkCheck::Accepted);
    // For an entry of several sections the line names section 2 as "b".
    EXPECT_EQ(MaximumMarkLine(2, 3, 10), "Maximum Mark for Section b is: 10");
}

TEST_F(MarkInputTest, SectionBoxesAreStoredAsMarks)
{
    struct Case {
        int sections;
        std::vector<const char *> boxes;
        std::vector<float> rows;          // section rows after the store
        std::vector<const char *> shown;  // the boxes after the store
        float raw, percent;               // entry out of 10
    };
    const Case cases[] = {
        {1, {""}, {0}, {""}, 0, 0},
        {1, {"0"}, {-1}, {"0"}, -1, -10},
        {1, {"0.0"}, {-1}, {"0"}, -1, -10},
        {1, {"-0"}, {-1}, {"0"}, -1, -10},
        {1, {"-4"}, {-1}, {"0"}, -1, -10},
        {1, {"12,5"}, {12.5f}, {"12.5"}, 12.5f, 125},
        {1, {"0,5"}, {0.5f}, {"0.5"}, 0.5f, 5},
        {2, {"4", "-4"}, {4, -4}, {"4", "-4"}, -1, -1},     // values that cancel: Zero!
        {2, {"0", ""}, {-1, 0}, {"0", ""}, -1, -10},
        {2, {"", ""}, {0, 0}, {"", ""}, 0, 0},
        {2, {"0", "3"}, {0, 3}, {"0", "3"}, 3, 30},
        {2, {"8", "3"}, {8, 3}, {"8", "3"}, 11, 110},       // a bonus section above the out-of
        {2, {"7.25", "2"}, {7.25f, 2}, {"7.3", "2"}, 9.3f, 93}, // counts 7.3, the row keeps 7.25
    };
    // Entry 1 out of 10 and student 4: each case stores section texts, sums them, then stores the
    // total, as the window does.
    CurrentEntry = 1;
    EntryOutOf[1] = 10;
    const int16_t s = 4;
    for (const Case &c : cases) {
        // A 1-based array of texts, index 0 unused.
        QString texts[MaxSections + 1];
        for (int i = 0; i < c.sections; ++i)
            texts[i + 1] = QString::fromUtf8(c.boxes[size_t(i)]);
        StoreSectionTexts(texts, c.sections, s);
        const float total = SumStudentSections(s, c.sections);
        StoreStudentTotal(1, s, total, c.sections);
        const QString label = QString::fromUtf8(c.boxes[0]) + u'|' + QString::fromUtf8(c.boxes.back());
        for (int i = 0; i < c.sections; ++i) {
            EXPECT_FLOAT_EQ(SectionMarks[(i + 1) * StudentStride + s], c.rows[size_t(i)]) << label.toStdString();
            EXPECT_EQ(texts[i + 1], QString::fromUtf8(c.shown[size_t(i)])) << label.toStdString();
        }
        EXPECT_FLOAT_EQ(RawMarks[StudentStride + s], c.raw) << label.toStdString();
        EXPECT_NEAR(MarkPercents[StudentStride + s], c.percent, 1e-4) << label.toStdString();
    }
    // A mark's box text: 0 is empty, -1 (Zero!) is "0", others their plain number.
    EXPECT_EQ(MarkBoxText(0), "");
    EXPECT_EQ(MarkBoxText(-1), "0");
    EXPECT_EQ(MarkBoxText(15.4f), "15.4");
    EXPECT_EQ(MarkBoxText(12), "12");
}

TEST_F(MarkInputTest, EntryStatistics)
{
    struct Case {
        std::vector<float> percents; // of students 1.., 0 no mark
        int marked, voidels, zeros;
        float average, median;
    };
    const Case cases[] = {
        {{50, 70, 0}, 2, 1, 0, 60, 60},
        {{-5, 70}, 2, 0, 1, 35, 35},      // a Zero! counts 0 %, in the average and the median
        {{90, -2}, 2, 0, 1, 45, 45},      // 45 of 50 and a Zero! of 50
        {{-5}, 1, 0, 1, 0, 0},
        {{-2, -2, 60}, 3, 0, 2, 20, 0},
        {{0, 0}, 0, 2, 0, 0, 0},
        {{80, 40, 60, 100, 20}, 5, 0, 0, 60, 60},
        {{80, 40, 60, 100}, 4, 0, 0, 70, 70},
    };
    CurrentMarkSet = 1;
    for (const Case &c : cases) {
        // One more student than the case lists, outside the set with 99 %, to show that only
        // members count.
        StudentCount = int16_t(c.percents.size() + 1);
        for (int s = 1; s <= StudentCount; ++s) {
            StudentMembership[CurrentMarkSet * StudentStride + s] = s <= int(c.percents.size()) ? 1 : 0;
            // Percents go in the row of entry 2; 0 is no mark (a Voidel), a negative is a Zero!
            // counted as 0 %.
            MarkPercents[2 * StudentStride + s] = s <= int(c.percents.size()) ? c.percents[size_t(s - 1)] : 99;
        }
        const EntryMarkStatistics st = EntryStatistics(2);
        EXPECT_EQ(st.marked, c.marked);
        EXPECT_EQ(st.voidels, c.voidels);
        EXPECT_EQ(st.zeros, c.zeros);
        EXPECT_FLOAT_EQ(st.average, c.average);
        EXPECT_FLOAT_EQ(st.median, c.median);
    }
}

TEST_F(MarkInputTest, PercentCaptions)
{
    // Arguments are raw, percent and ABC; no mark and Zero! give no caption.
    EXPECT_EQ(PercentCaption(0, 0, false), "");
    EXPECT_EQ(PercentCaption(-1, -5, false), "");
    EXPECT_EQ(PercentCaption(14.48f, 72.4f, false), "72.4%");
    EXPECT_EQ(PercentCaption(15.4f, 77, true), "B+");
    RoundOff = 1;
    EXPECT_EQ(PercentCaption(14.48f, 72.4f, false), "72%");
    RoundOff = 0;
    // The frame caption takes the out-of and mark as text: no out-of gives "n/a", no mark "---", 0
    // "Z!", 15 of 20 "75.0%".
    EXPECT_EQ(FramePercentCaption(QString(), QStringLiteral("5"), false), "n/a");
    EXPECT_EQ(FramePercentCaption(QStringLiteral("20"), QString(), false), "---");
    EXPECT_EQ(FramePercentCaption(QStringLiteral("20"), QStringLiteral("0"), false), "Z!");
    EXPECT_EQ(FramePercentCaption(QStringLiteral("20"), QStringLiteral("15"), false), "75.0%");
    EXPECT_EQ(FramePercentCaption(QStringLiteral("100"), QStringLiteral("77"), false), "B+");
}

TEST_F(MarkInputTest, LevelButtonsStandThreeToARowWithLevelOneBottomRight)
{
    QWidget panel;
    vb::ControlArray<vb::CommandButton> buttons(QStringLiteral("cmdLG"));
    for (int i = 1; i <= LevelButtonCount; ++i)
        buttons.Add(i, new vb::CommandButton(&panel, QString()));
    const LevelButtonPlaces places = EntryWindowButtonPlaces();

    ASSERT_EQ(ReportLevelCount, 12);
    ReportLevelCount = 13; // 15 places: the top row holds only level 13, in the right column
    ReportLevelCodes[13] = QStringLiteral("A++");
    ReportLevelCutOffs[13] = 95;
    // 13 levels in three columns take five rows of 360 below a top of 120, and the returned height
    // is 120 + 5 * 360.
    EXPECT_EQ(LayOutLevelButtons(buttons, places), 120 + 360 * 5);
    EXPECT_EQ(vb::LeftOf(buttons(13)), 2640);
    EXPECT_EQ(vb::TopOf(buttons(13)), 120);
    EXPECT_TRUE(buttons(14)->isHidden());
    // Levels run right to left from the bottom row, so level 1 is bottom right and level 3 bottom
    // left.
    EXPECT_EQ(vb::LeftOf(buttons(1)), 2640);
    EXPECT_EQ(vb::TopOf(buttons(1)), 120 + 4 * 360);
    EXPECT_EQ(vb::LeftOf(buttons(3)), 120);
    // Buttons past the level count and the places read "Not Used" and are disabled.
    EXPECT_EQ(buttons(16)->Caption(), "Not Used - 16");
    EXPECT_FALSE(buttons(16)->isEnabled());
    RoundOff = 0;
    CaptionLevelButtons(buttons, 0, 100, QStringLiteral("  "));
    EXPECT_EQ(buttons(9)->Caption(), "B+  (77.0)");
    EXPECT_TRUE(buttons(9)->isEnabled());
    CaptionLevelButtons(buttons, 1, 100, QStringLiteral("  "));
    // With mid-range, A++ from 95 up to 100 is captioned 97.5.
    EXPECT_EQ(buttons(13)->Caption(), "A++  (97.5)"); // the top level's mid-range runs to 100

    // A table of more than 18 levels gets buttons for levels 1 to 18 only.
    ReportLevelCount = 21;
    for (int i = 14; i <= 21; ++i)
        ReportLevelCodes[i] = QStringLiteral("L") + QString::number(i);
    // 21 levels get only 18 buttons, in six rows, with level 18 at the top left.
    EXPECT_EQ(LayOutLevelButtons(buttons, places), 120 + 360 * 6);
    CaptionLevelButtons(buttons, 0, 100, QStringLiteral("  "));
    EXPECT_EQ(vb::TopOf(buttons(18)), 120);
    EXPECT_EQ(vb::LeftOf(buttons(18)), 120);
    EXPECT_TRUE(buttons(18)->Caption().startsWith(QStringLiteral("L18")));
    // Codes beyond the buttons can still be typed.
    QString value;
    // A lower-case code above 18 is still read to a value.
    EXPECT_TRUE(LevelCodeValue(QStringLiteral("l21"), 0, 10, value));
}

TEST_F(MarkInputTest, RemarkChecks)
{
    // 15 characters are accepted; 16 are refused unless AllowLongRemarks is set.
    EXPECT_TRUE(RemarkAccepted(QStringLiteral("Exactly 15 char")));
    EXPECT_TRUE(RemarkAccepted(QStringLiteral("Late, Absent")));
    answerBoxes({vb::vbOK});
    EXPECT_FALSE(RemarkAccepted(QStringLiteral("Sixteen chars!!!")));
    EXPECT_EQ(shownBoxTitles().last(), "REMARK IS TOO LONG.");
    // A quotation mark in a remark that is also too long: both messages.
    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbOK, vb::vbOK});
    EXPECT_FALSE(RemarkAccepted(QStringLiteral("He said \"again\" twice")));
    // A quotation mark and a length above 15 each raise their own box.
    EXPECT_EQ(shownBoxTitles(), (QStringList{"INPUT ERROR", "REMARK IS TOO LONG."}));
    AllowLongRemarks = 1;
    EXPECT_TRUE(RemarkAccepted(QStringLiteral("Sixteen chars!!!")));
    AllowLongRemarks = 0;
    // The long remark a mark already holds, left as it is, is not refused; changed, it is.
    vb::BoxScript::ClearShown();
    // A long remark matching the one already held, apart from a trailing space, passes without a
    // box; a changed one is refused.
    EXPECT_TRUE(RemarkAccepted(QStringLiteral("Sixteen chars!!!"), QStringLiteral("Sixteen chars!!! ")));
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    answerBoxes({vb::vbOK});
    EXPECT_FALSE(RemarkAccepted(QStringLiteral("Sixteen chars!!?"), QStringLiteral("Sixteen chars!!!")));

    // The multiple-entries window refuses commas, and checks the length first.
    QString frame = QStringLiteral(" Late, Absent ");
    answerBoxes({vb::vbOK});
    // The frame remark is trimmed in place, then refused for its comma.
    EXPECT_FALSE(FrameRemarkAccepted(frame));
    EXPECT_EQ(frame, "Late, Absent");
    QString tooLong = QStringLiteral("Sixteen chars!!!");
    answerBoxes({vb::vbOK});
    EXPECT_FALSE(FrameRemarkAccepted(tooLong));
    EXPECT_EQ(shownBoxTitles().last(), "REMARK ERROR");

    answerInputs({QString()});
    // The input box opens with the trimmed remark; an empty answer gives back an empty remark.
    EXPECT_EQ(AskLongRemark(QStringLiteral("LONG REMARKS"), QStringLiteral(" Late ")), "");
    EXPECT_EQ(vb::BoxScript::Shown().last().defaultText, "Late");
}

} // namespace
