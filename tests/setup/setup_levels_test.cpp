// The setup window's analysis / reporting page: the two level schemes as they open, the active
// count, the editing checks of the boxes, "Check for Problems" and "Clear Scheme", the exclusive
// button-panel options, and what Save does with schemes that have problems.
#include "setup_support.h"

#include "core/level_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/grid.h"
#include "platform/msgbox.h"
#include "ui/option_groups.h"
#include "ui/window_table.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// Background colours of a level box: inactive rows, active rows still empty, and active rows with
// text.
constexpr int Inactive = vb::RGB(192, 255, 255);
constexpr int Empty = vb::RGB(255, 255, 128);
constexpr int Filled = vb::RGB(255, 255, 255);

class SetupLevelsTest : public SetupFixture {
protected:
    // The text "Check for Problems" shows for the general scheme.
    QString checkGeneral(frmSetUp &f)
    {
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdABCCheck);
        EXPECT_EQ(shownBoxTitles().last(), "LEVELS CHECK");
        return shownBoxTexts().last();
    }
    // Every report that has problems starts with this heading.
    static QString found(const QString &lines) { return "The following problems were found: \n\n" + lines; }
};

TEST_F(SetupLevelsTest, TheDefaultSchemesOpenWithTheirActiveRows)
{
    openClass();
    frmSetUp &f = openSetup(7);
    EXPECT_TRUE(f.p3dSetup(7)->isVisible());
    // The general scheme opens with 13 levels; its list offers 2 to 19 levels.
    EXPECT_EQ(f.cboABCLevels->Text(), "13");
    EXPECT_EQ(f.cboABCLevels->ListCount(), 18);
    EXPECT_EQ(f.cboABCLevels->List(0), "2");
    EXPECT_EQ(f.cboABCLevels->List(17), "19");
    EXPECT_EQ(f.cboModeLevels->Text(), "5");
    // The lowest row shows a label ending just below row 1's limit, which is 50 by default.
    EXPECT_EQ(f.lblABCLow->Caption(), "For 0 to 49.9% use:");
    EXPECT_EQ(f.lblModeLow->Caption(), "For 0 to 49.9% use:");
    EXPECT_EQ(f.txtABCHeading->Text(), "ABC");
    EXPECT_EQ(f.fraABC->Caption(), "ABC Equivalents");
    EXPECT_EQ(ui::ShownCaption(f.optReportFormat(1)), "ABC");
    EXPECT_TRUE(f.optReportFormat(0)->Value());
    // Row 0's value is fixed at 0 and hidden.
    EXPECT_FALSE(f.txtABCVal(0)->isVisibleTo(&f));
    EXPECT_EQ(f.txtABCVal(0)->Text(), "0");
    // With 13 levels, rows 0 to 12 are enabled, filled and white, and the rest are disabled, empty
    // and in the inactive colour.
    for (int i = 0; i < frmSetUp::LevelRows; ++i) {
        const bool active = i <= 12;
        for (vb::TextBox *box : {f.txtABCChr(i), f.txtABCVal(i)}) {
            EXPECT_EQ(box->isEnabled(), active) << "row " << i;
            EXPECT_EQ(box->Text().isEmpty(), !active) << "row " << i;
            EXPECT_EQ(vb::BackColorOf(box), active ? Filled : Inactive) << "row " << i;
        }
    }
    // The top active row holds the highest symbol, A+ from 90.
    EXPECT_EQ(f.txtABCChr(12)->Text(), "A+");
    EXPECT_EQ(f.txtABCVal(12)->Text(), "90");
    EXPECT_EQ(f.txtModeChr(4)->Text(), "4");
    EXPECT_EQ(f.chkABCButtons->Value(), vb::vbUnchecked);
    EXPECT_EQ(f.chkABCButton100->Value(), vb::vbChecked);
    EXPECT_EQ(f.chkMRange->Value(), vb::vbChecked);
    EXPECT_EQ(f.chkModeAsPC->Value(), vb::vbUnchecked);

    // Fewer levels lose the rows beyond: raised again, they come back empty and yellow.
    ui::Pick(f.cboABCLevels, QStringLiteral("5"));
    for (int i = 5; i < frmSetUp::LevelRows; ++i)
        EXPECT_FALSE(f.txtABCChr(i)->isEnabled()) << "row " << i;
    // Raising to 13 again restores the rows without their old text, in the empty colour.
    ui::Pick(f.cboABCLevels, QStringLiteral("13"));
    for (int i = 5; i <= 12; ++i) {
        for (vb::TextBox *box : {f.txtABCChr(i), f.txtABCVal(i)}) {
            EXPECT_TRUE(box->isEnabled()) << "row " << i;
            EXPECT_TRUE(box->Text().isEmpty()) << "row " << i;
            EXPECT_EQ(vb::BackColorOf(box), Empty) << "row " << i;
        }
    }
    // Positions count from 1, so rows 5 to 12 are positions 6 to 13.
    QString missing;
    for (int p = 6; p <= 13; ++p)
        missing += QStringLiteral("  -> Position %1 does not have a symbol and/or a value.\n").arg(p);
    EXPECT_EQ(checkGeneral(f).toStdString(), found(missing + "\n\n").toStdString());
    // The check colours the missing rows red, while row 4 keeps its white.
    EXPECT_EQ(vb::BackColorOf(f.txtABCChr(5)), vb::RGB(255, 0, 0));
    EXPECT_EQ(vb::BackColorOf(f.txtABCChr(4)), Filled);
}

TEST_F(SetupLevelsTest, TheCheckReportsMissingPartsDuplicatesAndOrder)
{
    struct Edit {
        int row;
        // An empty string, unlike nullptr, clears the box.
        const char *symbol; // nullptr: unchanged
        const char *value;
    };
    struct Case {
        const char *what;
        std::vector<Edit> edits;
        const char *report; // empty: "No problems found."
    };
    // Positions are rows plus one. Duplicates ignore case but are reported with the text at the
    // first position, so b and B clash while Bb does not. Setting position 4 to 60 equals position
    // 5's default, so position 5 is reported. When the upper row lacks a symbol, only the missing
    // part is reported. Three X's give one line for each pair, and 40 at position 6 falls below
    // position 5's 60.
    const Case cases[] = {
        {"defaults", {}, ""},
        {"same symbol in other letters",
         {{2, "b", nullptr}, {6, "B", nullptr}, {8, "Bb", nullptr}},
         "  -> Duplicated symbol:  [b] at positions 3 and 7\n\n"},
        {"equal limits",
         {{3, nullptr, "60"}},
         "  -> The value at position 5 (60) is LESS than or EQUAL to the value at position 4 (60)\n"},
        {"equal limits, the upper without a symbol",
         {{3, nullptr, "60"}, {4, "", nullptr}},
         "  -> Position 5 does not have a symbol and/or a value.\n\n\n"},
        {"two empty symbols",
         {{2, "", nullptr}, {6, "", nullptr}},
         "  -> Position 3 does not have a symbol and/or a value.\n"
         "  -> Position 7 does not have a symbol and/or a value.\n\n\n"},
        {"a symbol three times, a falling limit",
         {{1, "X", nullptr}, {2, "x", nullptr}, {5, "X", "40"}},
         "  -> Duplicated symbol:  [X] at positions 2 and 3\n"
         "  -> Duplicated symbol:  [X] at positions 2 and 6\n"
         "  -> Duplicated symbol:  [x] at positions 3 and 6\n\n"
         "  -> The value at position 6 (40) is LESS than or EQUAL to the value at position 5 (60)\n"},
    };
    openClass();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window for each case starts from the default scheme.
        frmSetUp &f = openSetup(7);
        for (const Edit &e : c.edits) {
            if (e.symbol)
                f.txtABCChr(e.row)->SetText(QString::fromUtf8(e.symbol));
            if (e.value)
                f.txtABCVal(e.row)->SetText(QString::fromUtf8(e.value));
        }
        const QString report = QString::fromUtf8(c.report);
        EXPECT_EQ(checkGeneral(f).toStdString(),
                  (report.isEmpty() ? QStringLiteral("No problems found.") : found(report)).toStdString());
        vb::Unload(&f);
        ui::Settle();
    }

    // The colours of a check last until the box is edited.
    frmSetUp &f = openSetup(7);
    f.txtABCChr(2)->SetText(QStringLiteral("b"));
    f.txtABCChr(6)->SetText(QStringLiteral("B"));
    f.txtABCVal(3)->SetText(QStringLiteral("60"));
    checkGeneral(f);
    // Duplicated symbols turn orange, and both values of a bad order turn pink.
    EXPECT_EQ(vb::BackColorOf(f.txtABCChr(2)), vb::RGB(255, 128, 0));
    EXPECT_EQ(vb::BackColorOf(f.txtABCChr(6)), vb::RGB(255, 128, 0));
    EXPECT_EQ(vb::BackColorOf(f.txtABCVal(3)), vb::RGB(255, 128, 255));
    EXPECT_EQ(vb::BackColorOf(f.txtABCVal(4)), vb::RGB(255, 128, 255));
    f.txtABCVal(3)->SetText(QStringLiteral("58"));
    // Editing the box clears its check colour at once.
    EXPECT_EQ(vb::BackColorOf(f.txtABCVal(3)), Filled);
}

TEST_F(SetupLevelsTest, TheBoxesRefuseBadCharactersAndTheLowestRowFollowsRowOne)
{
    openClass();
    frmSetUp &f = openSetup(7);
    // A letter or a minus sign is refused, and the focus stays in the box.
    for (const char *typed : {"5a", "-3"}) {
        answerBoxes({vb::vbOK});
        typeAndLeave(f.txtABCVal(3), QString::fromUtf8(typed));
        EXPECT_EQ(shownBoxTitles().last(), "INPUT ERROR") << typed;
        EXPECT_TRUE(f.txtABCVal(3)->hasFocus()) << typed;
    }
    // Spaces are trimmed, so " 5" is taken and the focus moves on.
    typeAndLeave(f.txtABCVal(3), QStringLiteral(" 5"));
    EXPECT_EQ(f.txtABCVal(3)->Text(), "5");
    EXPECT_FALSE(f.txtABCVal(3)->hasFocus());
    // Two characters at most are typed.
    typeAndLeave(f.txtABCVal(3), QStringLiteral("123"));
    EXPECT_EQ(f.txtABCVal(3)->Text(), "12");

    // A comma or a double quote is refused in a symbol.
    for (const char *typed : {"A,", "B\""}) {
        answerBoxes({vb::vbOK});
        typeAndLeave(f.txtModeChr(2), QString::fromUtf8(typed));
        EXPECT_EQ(shownBoxTitles().last(), "INPUT ERROR") << typed;
        EXPECT_TRUE(f.txtModeChr(2)->hasFocus()) << typed;
    }
    typeAndLeave(f.txtModeChr(2), QStringLiteral(" 2+"));
    EXPECT_EQ(f.txtModeChr(2)->Text(), "2+");

    // An empty value is taken and reported by the check only; row 1's value sets the lowest
    // row's label.
    const int shown = int(shownBoxTitles().size());
    typeAndLeave(f.txtABCVal(1), QString());
    EXPECT_EQ(shownBoxTitles().size(), shown);
    EXPECT_EQ(f.lblABCLow->Caption(), "For 0 to -1.9% use:");
    // A row 1 value of 45 gives the lowest row "0 to 44.9%".
    typeAndLeave(f.txtModeVal(1), QStringLiteral("45"));
    EXPECT_EQ(f.lblModeLow->Caption(), "For 0 to 44.9% use:");

    // The heading captions the middle report option and the general frame.
    typeAndLeave(f.txtABCHeading, QStringLiteral("Lvl "));
    EXPECT_EQ(f.txtABCHeading->Text(), "Lvl");
    EXPECT_EQ(ui::ShownCaption(f.optReportFormat(1)), "Lvl");
    EXPECT_EQ(f.fraABC->Caption(), "Lvl Equivalents");

    // "Clear Scheme" empties the active rows and keeps the count.
    ui::Click(f.cmdClearGeneral);
    EXPECT_EQ(f.cboABCLevels->Text(), "13");
    EXPECT_EQ(f.lblABCLow->Caption(), "For the lowest symbol use:");
    EXPECT_EQ(f.txtABCVal(0)->Text(), "0");
    EXPECT_EQ(f.txtABCChr(0)->Text(), "");
    for (int i = 1; i <= 12; ++i) {
        EXPECT_TRUE(f.txtABCChr(i)->Text().isEmpty() && f.txtABCVal(i)->Text().isEmpty()) << "row " << i;
        EXPECT_EQ(vb::BackColorOf(f.txtABCVal(i)), Empty) << "row " << i;
    }
    // Rows beyond the count stay disabled, and neither the heading nor the modal scheme changes.
    EXPECT_FALSE(f.txtABCChr(13)->isEnabled());
    EXPECT_EQ(f.txtABCHeading->Text(), "Lvl");
    EXPECT_EQ(f.txtModeChr(2)->Text(), "2+");
}

TEST_F(SetupLevelsTest, TheButtonPanelOptionsExcludeEachOther)
{
    openClass();
    frmSetUp &f = openSetup(7);
    // Checking either option unchecks the other; clicking the checked one again leaves both off.
    ui::Click(f.chkABCButtons);
    EXPECT_EQ(f.chkABCButtons->Value(), vb::vbChecked);
    EXPECT_EQ(f.chkABCButton100->Value(), vb::vbUnchecked);
    ui::Click(f.chkABCButton100);
    EXPECT_EQ(f.chkABCButtons->Value(), vb::vbUnchecked);
    EXPECT_EQ(f.chkABCButton100->Value(), vb::vbChecked);
    ui::Click(f.chkABCButton100);
    EXPECT_EQ(f.chkABCButtons->Value(), vb::vbUnchecked);
    EXPECT_EQ(f.chkABCButton100->Value(), vb::vbUnchecked);
}

TEST_F(SetupLevelsTest, SavingWithAProblemAsksFirst)
{
    openClass();
    const QString userFile = dataPath(QStringLiteral("VORQ9USR.CFG"));
    frmSetUp &f = openSetup(7);
    // A host is typed on page 9 to show whether the rest of the window is saved.
    ui::Click(f.cmdSetup(9));
    ui::Type(f.txtSMTP, QStringLiteral("mail.example.com"));
    ui::Click(f.cmdSetup(7));
    // The modal scheme's defaults already hold "2", so this makes a duplicate.
    f.txtModeChr(3)->SetText(QStringLiteral("2")); // a duplicate in the modal scheme
    f.txtABCVal(1)->SetText(QStringLiteral("55"));
    ui::Click(f.optReportFormat(2));
    ui::Click(f.chkABCButtons);
    ui::Click(f.chkModeAsPC);
    // The page on view when the teacher saves does not matter.
    ui::Click(f.cmdSetup(0));

    // Yes: back to the levels page, nothing stored or written.
    answerBoxes({vb::vbYes, vb::vbOK});
    ui::Click(f.cmdPrefSave);
    EXPECT_EQ(shownBoxTitles(), QStringList({"LEVELS (GRADES) PROBLEMS", "LEVELS (GRADES) PROBLEMS"}));
    EXPECT_EQ(shownBoxTexts().at(0),
              "Problems have been found in 'LEVELS (GRADES)'.\n\nDo you want to correct these problems?");
    EXPECT_EQ(shownBoxTexts().at(1), "Click on either 'Check for Problems' button for a detailed report.");
    EXPECT_TRUE(f.isVisible());
    // The window stays open and goes back to page 7.
    EXPECT_EQ(SetupPage, 7);
    EXPECT_TRUE(f.p3dSetup(7)->isVisible());
    EXPECT_EQ(ReportLevelCutOffs[1], 50);
    EXPECT_EQ(ReportFormat, 0);
    EXPECT_TRUE(SmtpHost.isEmpty());
    // Nothing was stored: the old cut-off, report format and empty host remain, and the teacher's
    // file was not written.
    EXPECT_FALSE(QFile::exists(userFile));

    // No: the old tables stay, everything else is stored and written.
    answerBoxes({vb::vbNo, vb::vbOK});
    ui::Click(f.cmdPrefSave);
    EXPECT_EQ(shownBoxTitles().mid(2), QStringList({"LEVELS (GRADES) PROBLEMS", "LEVELS CHANGES NOT SAVED"}));
    EXPECT_EQ(shownBoxTexts().last(), "LEVELS (GRADES) will not be updated but all other changes will be saved.");
    EXPECT_FALSE(f.isVisible());
    // Row 1's 55 and the modal "2" were dropped, while the other settings were stored.
    EXPECT_EQ(ReportLevelCutOffs[1], 50);
    EXPECT_EQ(ModeLevelCodes[3], "3");
    EXPECT_EQ(ReportFormat, 2);
    EXPECT_EQ(UseEntryButtons, 1);
    EXPECT_EQ(UseButtonsFor100, 0);
    EXPECT_EQ(ShowModeAsPercentDefault, 1);
    EXPECT_EQ(ShowModeAsPercent, 1);
    EXPECT_EQ(SmtpHost, "mail.example.com");
    // After a reload from the file, the other settings are still there and the cut-off is still
    // 50.
    SetDefaultSettings();
    LoadUserConfig();
    EXPECT_EQ(ReportFormat, 2);
    EXPECT_EQ(UseEntryButtons, 1);
    EXPECT_EQ(UseButtonsFor100, 0);
    EXPECT_EQ(ReportLevelCutOffs[1], 50);
}

TEST_F(SetupLevelsTest, ASavedSchemeGivesTheLevelsOfTheClassEvaluation)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    frmSetUp &f = openSetup(7);
    // Two levels: "Lo" below 1%, "Hi" from 1%; the modal scheme gains a level.
    ui::Pick(f.cboABCLevels, QStringLiteral("2"));
    typeAndLeave(f.txtABCChr(0), QStringLiteral("Lo"));
    typeAndLeave(f.txtABCChr(1), QStringLiteral("Hi"));
    typeAndLeave(f.txtABCVal(1), QStringLiteral("1"));
    typeAndLeave(f.txtABCHeading, QStringLiteral("Band"));
    // Six modal levels add row 5, "4+" from 90.
    ui::Pick(f.cboModeLevels, QStringLiteral("6"));
    typeAndLeave(f.txtModeChr(5), QStringLiteral("4+"));
    typeAndLeave(f.txtModeVal(5), QStringLiteral("90"));
    // The range check starts checked, so this click turns midrange entry off.
    ui::Click(f.chkMRange);
    ui::Click(f.optReportFormat(1));
    ui::Click(f.cmdPrefSave);
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
    // Counts hold the top index: 2 levels give 1, and 6 modal levels give 5; the slot above the
    // top is cleared.
    EXPECT_EQ(ReportLevelCount, 1);
    EXPECT_EQ(ReportLevelCodes[1], "Hi");
    EXPECT_EQ(ReportLevelCodes[2], "");
    EXPECT_EQ(ReportLevelCutOffs[2], 0);
    EXPECT_EQ(ReportLevelCaption, "Band");
    EXPECT_EQ(ModeLevelCount, 5);
    EXPECT_EQ(ModeLevelCutOffs[5], 90);
    EXPECT_EQ(EnterMidrangeValues, 0);
    // 0.4 is below row 1's limit of 1, so it gives "Lo"; 49 gives "Hi".
    PercentToLevel(0.4);
    EXPECT_EQ(LevelCodeResult, "Lo");
    PercentToLevel(49);
    EXPECT_EQ(LevelCodeResult, "Hi");

    // The class evaluation opens in the chosen format with the new levels.
    vb::Form *evc = LoadWindowNamed(QStringLiteral("frmEVC"));
    ASSERT_NE(evc, nullptr);
    evc->Show();
    ui::Settle();
    auto *grid = ui::Get<vb::MSGrid>(evc, QStringLiteral("grdEVCSummary"));
    ASSERT_NE(grid, nullptr);
    int levels = 0;
    // Each cell in column 3 below the heading row must be "Hi" or one of the texts accepted here,
    // and at least one must be "Hi".
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString cell = grid->TextAt(r, 3);
        if (cell == "Hi")
            ++levels;
        else
            EXPECT_TRUE(cell.isEmpty() || cell == "Voidel " || cell == ZeroMarkText || cell == "Band")
                << r << " " << cell.toStdString();
    }
    EXPECT_GT(levels, 0);

    // Stored in the teacher's file as well.
    SetDefaultSettings();
    LoadUserConfig();
    EXPECT_EQ(ReportLevelCodes[0], "Lo");
    EXPECT_EQ(ReportLevelCount, 1);
    EXPECT_EQ(ReportFormat, 1);
}

} // namespace
