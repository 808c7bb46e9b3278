// The 'Bump' marks frame of the setup window: the two ranges kept in line with each other and
// with their check boxes, the markers of wrong ranges, the save they refuse, and a saved range
// that the class evaluation then applies.
#include "setup_support.h"
#include "../evaluation/when_drawn.h"

#include "app/frmMain.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/user_config.h"
#include "evaluation/class/frmEVC.h"
#include "platform/grid.h"
#include "platform/msgbox.h"

#include <QFile>
#include <QPointer>
#include <cmath>

using namespace QZ07_98;

namespace {

// Each helper works on one frame opened by openSetup. run applies one scripted action; boxes and
// enabled read the four range boxes back in a fixed order: up low, up high, down low, down high.
class SetupBumpTest : public SetupFixture {
protected:
    // The two check boxes are clicked and three range boxes are typed into. No action types into
    // the bump-down high box, so the cases see it change only as it follows the other boxes.
    enum Act { CheckUp, CheckDown, UpLow, UpHigh, DownLow };
    struct Action {
        Act act;
        // The typing acts need this text. CheckUp and CheckDown leave it null and never read it.
        const char *text = nullptr; // typed into the box
    };
    // A range box is typed into and then left, so its leave handling runs before the next action.
    // Setting the text alone would skip that handling.
    void run(frmSetUp &f, const Action &a)
    {
        switch (a.act) {
        case CheckUp:
            ui::Click(f.chkBumpUp);
            break;
        case CheckDown:
            ui::Click(f.chkBumpDown);
            break;
        default: {
            // Any act other than UpLow or UpHigh lands in the bump-down low box, so a new Act
            // value must be placed in this chain.
            vb::TextBox *box = a.act == UpLow ? f.txtBumpUpLow : a.act == UpHigh ? f.txtBumpUpHigh : f.txtBumpDownLow;
            typeAndLeave(box, QString::fromLatin1(a.text));
        }
        }
    }
    // The order matches Case::boxes, so a whole QStringList can be compared at once.
    static QStringList boxes(const frmSetUp &f)
    {
        return {f.txtBumpUpLow->Text(), f.txtBumpUpHigh->Text(), f.txtBumpDownLow->Text(), f.txtBumpDownHigh->Text()};
    }
    // Gives four '1' or '0' characters in the same order as boxes. For example, "1110" means every
    // box but the bump-down high is enabled.
    static QString enabled(const frmSetUp &f)
    {
        QString out;
        for (const vb::TextBox *b : {f.txtBumpUpLow, f.txtBumpUpHigh, f.txtBumpDownLow, f.txtBumpDownHigh})
            out += b->isEnabled() ? u'1' : u'0';
        return out;
    }
    // The "'BUMP' ERRORS" box shows this heading followed by one block of lines per faulty range.
    // The tests compare the heading plus their expected lines.
    const QString errorsHead = QStringLiteral("The following errors have been found with 'Bump Marks' (Calculation / "
                                              "Remarks). These errors must be corrected before any changes may be "
                                              "saved.\n\n");
};

TEST_F(SetupBumpTest, TheRangesFollowEachOtherAndMarkTheirFaults)
{
    struct Case {
        const char *name;
        // up and down are the stored BumpUp and BumpDown check states. upLow is the stored
        // BumpUpLow. The other three limits are set the same in every case.
        int16_t up, down, upLow; // the stored settings (bump-up high 50, bump-down 45 to 48)
        std::vector<Action> actions;
        QStringList boxes;   // up low, up high, down low, down high
        const char *enabled; // the four boxes, 1 enabled
        const char *upCaption;
        const char *downCaption;
        const char *upMarker;
        const char *downMarker;
    };
    // For example, in "wider than five", typing 40 as the up low makes the range 40 to 50, which
    // is 10 wide and gets the ">5%" marker. The down pair moves below it to 39 and 40, and the
    // down caption follows to 39%.
    const Case cases[] = {
        {"defaults", 0, 0, 48, {}, {"48", "50", "45", "48"}, "0000", "Bump Up to 50% if:", "Bump Down to 45% if:", "", ""},
        {"bump up checked", 0, 0, 48, {{CheckUp}}, {"48", "50", "45", "48"}, "1100", "Bump Up to 50% if:",
         "Bump Down to 45% if:", "", ""},
        {"then bump down", 0, 0, 48, {{CheckUp}, {CheckDown}}, {"48", "50", "45", "48"}, "1110", "Bump Up to 50% if:",
         "Bump Down to 45% if:", "", ""},
        {"low equal to high", 1, 0, 48, {{UpLow, "50"}}, {"49", "50", "45", "49"}, "1100", "Bump Up to 50% if:",
         "Bump Down to 45% if:", "", ""},
        {"down low not below up low", 1, 1, 48, {{DownLow, "48"}}, {"48", "50", "47", "48"}, "1110",
         "Bump Up to 50% if:", "Bump Down to 47% if:", "", ""},
        {"wider than five", 1, 0, 48, {{UpLow, "40"}}, {"40", "50", "39", "40"}, "1100", "Bump Up to 50% if:",
         "Bump Down to 39% if:", ">5%", ""},
        {"low above high", 1, 0, 48, {{UpHigh, "45"}}, {"48", "45", "45", "48"}, "1100", "Bump Up to 45% if:",
         "Bump Down to 45% if:", "<->", ""},
        {"bump up unchecked", 1, 0, 48, {{UpHigh, "47"}, {CheckUp}}, {"48", "49", "45", "48"}, "0000",
         "Bump Up to 49% if:", "Bump Down to 45% if:", "<->", ""},
        {"emptied high", 1, 0, 48, {{UpHigh, ""}}, {"48", "", "45", "48"}, "1100", "Bump Up to % if:",
         "Bump Down to 45% if:", ">5%", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BumpUp = c.up;
        BumpDown = c.down;
        BumpUpLow = c.upLow;
        BumpUpHigh = 50;
        BumpDownLow = 45;
        BumpDownHigh = 48;
        // The stored settings are written first, because the frame reads them when the page opens.
        frmSetUp &f = openSetup(0);
        for (const Action &a : c.actions)
            run(f, a);
        EXPECT_EQ(boxes(f), c.boxes);
        EXPECT_EQ(enabled(f), QString::fromLatin1(c.enabled));
        EXPECT_EQ(f.chkBumpUp->Caption(), c.upCaption);
        EXPECT_EQ(f.chkBumpDown->Caption(), c.downCaption);
        EXPECT_EQ(f.lblBumpUpERR->Caption(), c.upMarker);
        EXPECT_EQ(f.lblBumpDownERR->Caption(), c.downMarker);
        // Faults show only as the marker labels. No message box appears while the boxes are being
        // edited.
        EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
        // Unloading closes the form, so the next case opens a fresh one that reads its own stored
        // settings.
        vb::Unload<frmSetUp>();
        ui::Settle();
    }
}

TEST_F(SetupBumpTest, WrongRangesStopTheSaveWithTheirLines)
{
    struct Case {
        // With the low at 48, "55" is 7 wide, "45" lies below the low, and the empty box brings
        // both complaints.
        const char *high; // typed as the bump-up high, with the low at 48
        const char *lines;
    };
    const Case cases[] = {
        {"55", "Bump Up:\n   - A 'Bump' may not be greater than 5%.\n\n"},
        {"45", "Bump Up:\n   - The Low value is greater than the High value.\n\n"},
        {"", "Bump Up:\n   - The Low value is greater than the High value.\n   - A 'Bump' may not be greater than "
             "5%.\n\n"},
    };
    openClass();
    // The bump-up range is checked, so its boxes are enabled and the save tests them.
    BumpUp = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.high);
        // Boxes shown by the previous case are cleared, so the titles compared below come from
        // this case alone.
        vb::BoxScript::ClearShown();
        frmSetUp &f = openSetup(0);
        typeAndLeave(f.txtBumpUpHigh, QString::fromLatin1(c.high));
        // Digits only: a letter keeps the focus in its box.
        answerBoxes({vb::vbOK});
        typeAndLeave(f.txtBumpUpLow, QStringLiteral("4x"));
        EXPECT_TRUE(f.txtBumpUpLow->hasFocus());
        // SetText puts back a valid low without leaving the box, so no second INPUT ERROR is
        // raised.
        f.txtBumpUpLow->SetText(QStringLiteral("48"));
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdPrefSave);
        // Exactly two boxes appear, in this order: one from the refused letter, then the save's
        // error list.
        EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR", "'BUMP' ERRORS"}));
        EXPECT_EQ(shownBoxTexts().value(1), errorsHead + QString::fromLatin1(c.lines));
        EXPECT_TRUE(f.isVisible());
        // The refused value never reaches the stored setting, which keeps the 50 it had before the
        // page opened.
        EXPECT_EQ(BumpUpHigh, 50);
        // No settings file was written.
        EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("VORQ9USR.CFG"))));
        vb::Unload<frmSetUp>();
        ui::Settle();
    }
}

TEST_F(SetupBumpTest, ASavedRangeBumpsTheClassEvaluationsResults)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    // A student's result as the class evaluation shows it without bumps.
    QString term = QStringLiteral("[ALL]"), category = QStringLiteral("[ALL]");
    CalcMarkSet(term, category, 1);
    // The first student whose result lies strictly between 20 and 90 is chosen, so the bump range
    // low to low+2 stays inside 0 to 100. For example, a result of 63.4 gives low 63 and the range
    // 63 to 65.
    int student = 0;
    for (int s = 1; s <= StudentCount && student == 0; ++s)
        if (StudentResults[s] > 20 && StudentResults[s] < 90)
            student = s;
    ASSERT_GT(student, 0);
    const int low = int(std::floor(StudentResults[student]));
    // The leading space and the "Last, First" order match the name text in column 1 of the summary
    // grid.
    const QString name = QStringLiteral(" ") + StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student];

    // The handler fills in the page when the menu opens it, then clicks Save, which closes the
    // page.
    ui::WhenShown(QStringLiteral("frmSetUp"), [&](vb::Form &form) {
        auto &f = static_cast<frmSetUp &>(form);
        ui::Click(f.chkBumpUp);
        typeAndLeave(f.txtBumpUpHigh, QString::number(low + 2));
        typeAndLeave(f.txtBumpUpLow, QString::number(low));
        ui::Click(f.cmdPrefSave);
    });
    ui::ClickMenu(&main, QStringLiteral("mnuSUCalc"));
    // No box was shown, so the range passed the save's checks.
    ASSERT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
    EXPECT_EQ(BumpUp, 1);
    EXPECT_EQ(BumpUpLow, low);
    EXPECT_EQ(BumpUpHigh, low + 2);

    // seen shows that the drawn-form check ran at all. Without it, a form that never drew would
    // pass silently.
    bool seen = false;
    ui::WhenShown(QStringLiteral("frmEVC"), [&](vb::Form &form) {
        // The QPointer becomes null if the form is destroyed before it draws, and the callback
        // then returns without touching it.
        QPointer<frmEVC> evc = static_cast<frmEVC *>(&form);
        RunWhenDrawn(evc.data(), [&, evc] {
            if (!evc)
                return;
            seen = true;
            // When bumps are on, the evaluation-mode caption carries a '*'.
            EXPECT_TRUE(evc->lblEvalMode->Caption().contains(u'*')) << evc->lblEvalMode->Caption().toStdString();
            const vb::MSGrid *g = evc->grdEVCSummary;
            int row = -1;
            for (int r = 1; r < g->Rows(); ++r)
                if (g->TextAt(r, 1) == name)
                    row = r;
            EXPECT_GT(row, 0) << name.toStdString();
            if (row > 0)
                EXPECT_EQ(g->TextAt(row, 3).trimmed(), QString::number(low + 2));
            // Closing the form lets the click on cmdEVC return.
            ui::Click(evc->cmdEVCExit);
        });
    });
    ui::Click(main.cmdEVC);
    EXPECT_TRUE(seen);
}

} // namespace
