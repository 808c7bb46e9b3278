// The setup window's calculation and remarks page: the defaults it opens with, the lock of the
// blended methods on the weighting, the Zero! text, and the remark list with its checks; Save
// stores the page into the teacher's settings file.
#include "setup_support.h"

#include "core/user_config.h"
#include "platform/msgbox.h"
#include "ui/option_groups.h"

using namespace QZ07_98;

namespace {

// Each helper works on one calculation page opened by openSetup.
class SetupCalcPageTest : public SetupFixture {
protected:
    // typeOver replaces the text in the remark line, and the line's own checks decide whether the
    // remark is taken.
    static void typeRemark(frmSetUp &f, const QString &text) { typeOver(f.cboRemarks, text); }
    // Leaves the remark line with the Tab key; a refused remark keeps the focus there.
    static void leave(frmSetUp &f) { ui::Key(f.cboRemarks, Qt::Key_Tab); }
    // The chosen option is drawn bold and red. The tests use this to check that the highlight
    // follows the selection.
    static bool Highlighted(const vb::OptionButton *o)
    {
        return vb::FontBoldOf(o) && vb::ForeColorOf(o) == vb::vbRed;
    }
    // The seven default remarks, in the order the list keeps them. The stored copy must match this
    // order after saving.
    const QStringList sortedDefaults{"2nd Try", "Absent", "Early", "Good Effort", "Incomplete", "Late", "Poor Effort"};
};

TEST_F(SetupCalcPageTest, OpensWithTheDefaultsAndSavesTheRemarksSorted)
{
    openClass();
    frmSetUp &f = openSetup(0);
    EXPECT_TRUE(f.p3dSetup(0)->isVisible());
    // Method 2 is hidden on the page, so the loops below check methods 0, 1, 3 and 4 only.
    EXPECT_FALSE(f.optCalcMark(2)->isVisibleTo(&f));
    for (int k : {0, 1, 3, 4})
        EXPECT_EQ(Highlighted(f.optCalcMark(k)), k == 0) << "method " << k;
    // All three weightings are enabled by default, and only weighting 1 is selected and
    // highlighted.
    for (int k = 0; k <= 2; ++k) {
        EXPECT_EQ(Highlighted(f.optEvalMode(k)), k == 1) << "weighting " << k;
        EXPECT_TRUE(f.optEvalMode(k)->isEnabled()) << "weighting " << k;
    }
    EXPECT_EQ(SelectedOption(f.optCalcMark), 0);
    EXPECT_EQ(SelectedOption(f.optEvalMode), 1);
    EXPECT_EQ(f.chkCalcRoff->Value(), vb::vbChecked);
    EXPECT_EQ(f.lblRoffStat->Caption(), "Data is rounded to integer values (e.g. 65.852 -> 66).");
    EXPECT_EQ(f.cboZero->Text(), "Zero!");
    EXPECT_EQ(Items(f.cboRemarks), sortedDefaults);
    EXPECT_EQ(f.cboRemarks->Text(), "2nd Try");
    EXPECT_EQ(SelectedOption(f.optLType), 1);
    EXPECT_EQ(f.chkEnterNext->Value(), vb::vbChecked);
    EXPECT_EQ(f.chkAllowLongRemarks->Value(), vb::vbUnchecked);

    // The round-off note follows each click.
    ui::Click(f.chkCalcRoff);
    EXPECT_EQ(f.lblRoffStat->Caption(), "Data is rounded to one decimal place (e.g. 65.852 -> 65.9).");
    ui::Click(f.chkCalcRoff);
    EXPECT_EQ(f.lblRoffStat->Caption(), "Data is rounded to integer values (e.g. 65.852 -> 66).");

    ui::Click(f.cmdPrefSave);
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
    EXPECT_FALSE(f.isVisible());
    // The in-memory presets are cleared first, so the count of 7 can only come from the file that
    // Save wrote.
    for (int k = 1; k <= 7; ++k)
        RemarkPresets[k].clear();
    RemarkPresetCount = 0;
    LoadUserConfig();
    ASSERT_EQ(RemarkPresetCount, 7);
    QStringList stored;
    for (int k = 1; k <= 7; ++k)
        stored << RemarkPresets[k];
    EXPECT_EQ(stored, sortedDefaults);
    EXPECT_EQ(DefaultCalcMethod, 0);
    EXPECT_EQ(DefaultWeighting, 1);
    EXPECT_EQ(DefaultRoundOff, 1);
    EXPECT_EQ(ZeroMarkChoice, 0);
}

TEST_F(SetupCalcPageTest, BlendedMethodsLockTheWeightingToCategories)
{
    openClass();
    frmSetUp &f = openSetup(0);
    // Weighting 2 is chosen first, so the test can see the blended method take the selection away
    // from it.
    ui::Click(f.optEvalMode(2));
    EXPECT_TRUE(Highlighted(f.optEvalMode(2)));
    // A blended method forces weighting 1 and disables weightings 0 and 2. Picking method 1
    // enables them again but leaves weighting 1 selected.
    ui::Click(f.optCalcMark(4));
    EXPECT_EQ(SelectedOption(f.optEvalMode), 1);
    EXPECT_FALSE(f.optEvalMode(0)->isEnabled());
    EXPECT_FALSE(f.optEvalMode(2)->isEnabled());
    EXPECT_TRUE(Highlighted(f.optCalcMark(4)));
    EXPECT_TRUE(Highlighted(f.optEvalMode(1)));
    EXPECT_FALSE(Highlighted(f.optEvalMode(2)));
    ui::Click(f.optCalcMark(1));
    EXPECT_TRUE(f.optEvalMode(0)->isEnabled());
    EXPECT_TRUE(f.optEvalMode(2)->isEnabled());
    EXPECT_EQ(SelectedOption(f.optEvalMode), 1);
    EXPECT_FALSE(Highlighted(f.optCalcMark(4)));

    // Chosen without the mouse, a blended method still saves with category weighting.
    SelectOption(f.optEvalMode, 0);
    // SelectOption sets the values without a click, so the lock never runs, yet the save still
    // stores weighting 1 with method 3.
    SelectOption(f.optCalcMark, 3);
    // The OK answers the CALCULATION CHANGES box. It appears because both defaults differ from
    // what the page opened with.
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdPrefSave);
    EXPECT_EQ(DefaultCalcMethod, 3);
    EXPECT_EQ(DefaultWeighting, 1);
    ASSERT_EQ(shownBoxTitles(), QStringList{"CALCULATION CHANGES"});
    EXPECT_EQ(shownBoxTexts().first(),
              "You have changed the Default Calculation and/or Weighting Methods from [Average - Category Weight] to "
              "[Blended Mode] for all new Mark Sets.\n\nHowever, to change the Methods used by existing Mark Sets "
              "attached to this class or other classes,  use Edit [Mark Set] when they are loaded.");
}

TEST_F(SetupCalcPageTest, StoredModeSelectsNothingAndSavesAverageAndTheZeroTextSavesItsCode)
{
    openClass();
    // Method 2 is the hidden option. When it is stored, no visible method is selected, and the
    // save stores method 0.
    DefaultCalcMethod = 2;
    DefaultWeighting = 0;
    frmSetUp &f = openSetup(0);
    for (int k : {0, 1, 3, 4})
        EXPECT_FALSE(f.optCalcMark(k)->Value()) << "method " << k;
    EXPECT_EQ(SelectedOption(f.optEvalMode), 0);
    // Zero choice 5 is saved with its text " Inc. " and its code "I".
    ui::Pick(f.cboZero, 5);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdPrefSave);
    EXPECT_EQ(shownBoxTitles(), QStringList{"CALCULATION CHANGES"});
    EXPECT_EQ(DefaultCalcMethod, 0);
    EXPECT_EQ(DefaultWeighting, 0);
    EXPECT_EQ(ZeroMarkChoice, 5);
    EXPECT_EQ(ZeroMarkText, " Inc. ");
    EXPECT_EQ(ZeroMarkCode, "I");
    // The choice is reset to 0, so only LoadUserConfig can bring back the 5.
    ZeroMarkChoice = 0;
    LoadUserConfig();
    EXPECT_EQ(ZeroMarkChoice, 5);
}

TEST_F(SetupCalcPageTest, RemarksAreAddedRenamedAndRefusedInTheirSortedList)
{
    struct Step {
        const char *typed;
        const char *title;    // the box shown, if any
        const char *text;     // its text, when it matters
        const char *line;     // the remark line afterwards
        // The number of remarks listed after the step, starting from the seven defaults.
        int count;            // remarks listed afterwards
    };
    const QString tooLong = QStringLiteral("ENTRY REMARKS must have at least ONE but NO MORE than 15 characters.\n\n"
                                           "Please Re-Enter");
    const QString empty = QStringLiteral("ENTRY REMARKS must have at least ONE character.\n\nPlease Re-Enter");
    // "poor effort" matches "Poor Effort" without regard to case, so it renames that remark and
    // the count stays 7. "Sixteen letters!" has 16 characters, one over the limit. The quoted
    // remark raises INPUT ERROR and stays in the line without being added. Blank spaces count as
    // empty.
    const Step steps[] = {
        {"poor effort", nullptr, nullptr, "poor effort", 7},
        {"Homework late", nullptr, nullptr, "Homework late", 8},
        {"Sixteen letters!", "ENTRY REMARKS", "too long", "Homework late", 8},
        {"Late, or absent", nullptr, nullptr, "Late, or absent", 9},
        {"Said \"no\"", "INPUT ERROR", nullptr, "Said \"no\"", 9},
        {"   ", "ENTRY REMARKS", "empty", "Homework late", 9},
        {"", "ENTRY REMARKS", "empty", "Homework late", 9},
    };
    openClass();
    frmSetUp &f = openSetup(0);
    for (const Step &s : steps) {
        SCOPED_TRACE(s.typed);
        // Each step starts with no boxes recorded, so the titles compared belong to this step.
        vb::BoxScript::ClearShown();
        // An OK is scripted only when the step expects a box.
        if (s.title)
            answerBoxes({vb::vbOK});
        typeRemark(f, QString::fromUtf8(s.typed));
        EXPECT_EQ(shownBoxTitles(), s.title ? QStringList{QString::fromLatin1(s.title)} : QStringList());
        if (s.text)
            EXPECT_EQ(shownBoxTexts().value(0), QString::fromLatin1(s.text) == "empty" ? empty : tooLong);
        EXPECT_EQ(f.cboRemarks->Text(), QString::fromUtf8(s.line));
        EXPECT_EQ(f.cboRemarks->ListCount(), s.count);
        // A refused remark keeps the focus in the list until the teacher types a valid one.
        EXPECT_EQ(f.cboRemarks->hasFocus(), s.title != nullptr);
        // A valid remark is put back and the line is left, so the next step starts with the focus
        // released.
        if (f.cboRemarks->hasFocus()) {
            f.cboRemarks->SetText(QStringLiteral("Homework late"));
            leave(f);
        }
    }
    // The renames keep their new case and their sorted place.
    EXPECT_EQ(Items(f.cboRemarks),
              QStringList({"2nd Try", "Absent", "Early", "Good Effort", "Homework late", "Incomplete", "Late",
                           "Late, or absent", "poor effort"}));

    // Long remarks, once allowed (with a word on where they show whole).
    answerBoxes({vb::vbOK});
    ui::Click(f.chkAllowLongRemarks);
    EXPECT_EQ(shownBoxTitles().last(), "LONG REMARKS");
    // With long remarks allowed, the 16-character remark is accepted as the tenth.
    typeRemark(f, QStringLiteral("Sixteen letters!"));
    EXPECT_EQ(f.cboRemarks->ListCount(), 10);

    // Fifteen at most: the sixteenth is refused and stays in the line; renaming still works.
    for (const char *more : {"Retest", "Missing page", "Copied", "Excused", "Makeup"})
        typeRemark(f, QString::fromLatin1(more));
    ASSERT_EQ(f.cboRemarks->ListCount(), 15);
    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbOK});
    typeRemark(f, QStringLiteral("One too many"));
    EXPECT_EQ(shownBoxTexts(), QStringList{"Sorry!  The maximum number of ENTRY REMARKS is 15."});
    EXPECT_EQ(f.cboRemarks->ListCount(), 15);
    EXPECT_EQ(f.cboRemarks->Text(), "One too many");
    // At the 15-remark limit, a case-only match still renames the existing remark: "ABSENT" takes
    // the place of "Absent" at index 1.
    typeRemark(f, QStringLiteral("ABSENT"));
    EXPECT_EQ(f.cboRemarks->ListCount(), 15);
    EXPECT_EQ(f.cboRemarks->List(1), "ABSENT");

    // Delete, by its button or by the Delete key on the chosen remark.
    vb::BoxScript::ClearShown();
    ui::Pick(f.cboRemarks->ListPart(), 0);
    EXPECT_EQ(f.cboRemarks->Text(), "2nd Try");
    // The button's prompt is answered No and nothing is deleted. The Delete key's prompt is
    // answered Yes and removes "2nd Try".
    answerBoxes({vb::vbNo, vb::vbYes});
    ui::Click(f.cmdRmkDelete);
    EXPECT_EQ(f.cboRemarks->ListCount(), 15);
    ui::Key(f.cboRemarks, Qt::Key_Delete);
    EXPECT_EQ(shownBoxTexts(), QStringList({"Are you sure you want of delete: [2nd Try]",
                                            "Are you sure you want of delete: [2nd Try]"}));
    EXPECT_EQ(shownBoxTitles().last(), "DELETE REMARK");
    EXPECT_EQ(f.cboRemarks->ListCount(), 14);
    // After a deletion, the remark that followed the deleted one becomes the chosen one.
    EXPECT_EQ(f.cboRemarks->Text(), "ABSENT");

    // The reload shows the saved list and the long-remarks choice.
    ui::Click(f.cmdPrefSave);
    LoadUserConfig();
    EXPECT_EQ(RemarkPresetCount, 14);
    EXPECT_EQ(RemarkPresets[1], "ABSENT");
    EXPECT_EQ(AllowLongRemarks, 1);
}

TEST_F(SetupCalcPageTest, AnEmptiedLineRightAfterOpeningIsRefusedUntilARemarkIsTypedAndTheLastStays)
{
    // A single remark is stored and no class is opened, so the page starts from this one preset.
    RemarkPresetCount = 1;
    RemarkPresets[1] = QStringLiteral("Absent");
    frmSetUp &f = openSetup(0);
    ASSERT_EQ(f.cboRemarks->Text(), "Absent");
    // One box comes when the line is emptied and another when leaving the empty line is refused.
    answerBoxes({vb::vbOK, vb::vbOK});
    typeRemark(f, QString());
    ASSERT_TRUE(f.cboRemarks->hasFocus());
    EXPECT_EQ(f.cboRemarks->Text(), "");
    leave(f);
    EXPECT_EQ(shownBoxTitles(), QStringList({"ENTRY REMARKS", "ENTRY REMARKS"}));
    EXPECT_TRUE(f.cboRemarks->hasFocus());
    // "absent" renames the only remark, so the list still holds one item.
    typeRemark(f, QStringLiteral("absent"));
    EXPECT_FALSE(f.cboRemarks->hasFocus());
    EXPECT_EQ(Items(f.cboRemarks), QStringList{"absent"});

    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbOK});
    // The last remark cannot be deleted, and the list keeps its one item.
    ui::Click(f.cmdRmkDelete);
    EXPECT_EQ(shownBoxTexts(), QStringList{"You may not delete [absent]\n\nThere MUST be at least one remark in this list!"});
    EXPECT_EQ(f.cboRemarks->ListCount(), 1);
}

TEST_F(SetupCalcPageTest, ARefusedRemarkSpeaksOnceWhenThePageIsSwitched)
{
    frmSetUp &f = openSetup(0);
    ui::Enter(f.cboRemarks);
    // Everything in the line is selected, so the typed spaces replace it and leave a blank remark.
    f.cboRemarks->EditLine()->selectAll();
    ui::Type(f.cboRemarks, QStringLiteral("   "));
    answerBoxes({vb::vbOK});
    // Switching pages raises the refusal once, and the switch still takes place.
    ui::Click(f.cmdSetup(1));
    EXPECT_EQ(shownBoxTitles(), QStringList{"ENTRY REMARKS"});
    EXPECT_TRUE(f.p3dSetup(1)->isVisible());
    EXPECT_FALSE(f.p3dSetup(0)->isVisible());
}

} // namespace
