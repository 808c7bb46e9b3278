// The transfer-mode comment screen: opening at the bottom of the screen on the chosen student,
// names and results beside the comment, the combined mark sets, the set operations panel, editing
// through the clipboard and leaving, on the class QZCM06 (fixtures/QZCM06.md) and, for the set
// weights of the combined sets, QZEVA06 (../evaluation/fixtures/QZEVA06.md).
#include "transfer_fixture.h"

#include "../evaluation/eva_fixture.h"
#include "core/calc/across_sets.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/shell.h"

#include <QAction>
#include <QTimer>

using namespace QZ07_98;

namespace {

class TransferSummary : public TransferScreen {};
class TransferSets : public TransferScreen {};
class TransferEditor : public TransferScreen {};

// The four mark sets of QZEVA06 (class code EVA), opened in the main window.
class TransferCombined : public OpenedClassFixture {
protected:
    TransferCombined() : OpenedClassFixture(QStringLiteral("../../evaluation/fixtures/QZEVA06"), QStringLiteral("EVA")) {}
    frmMain &openClass() { return openFixtureClass([] { RoundOff = 0; }, {}); }
};

// A window the screen opens, as the printer choice of the bank printout does.
class TransferOwnWindow : public vb::Form {
public:
    TransferOwnWindow() : vb::Form(QStringLiteral("TransferOwnWindow")) {}
};

} // namespace

TEST_F(TransferScreen, OpensAtTheBottomOnTheChosenStudentAndStepsWithinTheList)
{
    openWithReportSets();
    transfer("mnuERC1", 3, [this](frmERCXFer &w) {
        EXPECT_FALSE(m_main->isVisible());
        EXPECT_EQ(w.Caption(), QStringLiteral("EV - Science - COMMENT SET 2: Report 1"));
        EXPECT_EQ(w.p3dKComm->Caption(), QStringLiteral("Set: 2 - Fit: 95 mm, 4 ln, 9 pt  "));
        // Bottom centre of the screen.
        const QSize screen = vb::ScreenSizeTwips();
        EXPECT_NEAR(w.frameGeometry().width(), vb::Px(9600), 4);
        EXPECT_NEAR(w.frameGeometry().height(), vb::Px(4035), 4);
        EXPECT_EQ(w.frameGeometry().left(), vb::Px((screen.width() - 9600) / 2.0));
        EXPECT_NEAR(w.frameGeometry().bottom() + 1, vb::Px(screen.height()), 4);
        EXPECT_EQ(CurrentStudent, 3);
        EXPECT_EQ(w.cboClassList->List(0), QStringLiteral("  1. Abernathy-Quinn, Isabella"));
        EXPECT_EQ(w.lblKName->Caption(), QStringLiteral("Chen, Lily (81.6%)"));
        EXPECT_EQ(w.p3dCommAnal->Caption(), QStringLiteral(" S1 - Avg-CatWt"));
        // Large editor, no bank panel, the summary at the right.
        EXPECT_EQ(w.LargeEditor, 1);
        EXPECT_EQ(vb::HeightOf(w.p3dKComm), 3525);
        EXPECT_FALSE(w.p3dGenComm->isVisible());
        EXPECT_TRUE(w.p3dCommAnal->isVisible());
        // The arrows stop at both ends of the list.
        w.cboClassList->SetListIndex(0);
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Careful work."));
        emit w.spnERC->SpinUp();
        EXPECT_EQ(CurrentStudent, 1);
        w.cboClassList->SetListIndex(4);
        emit w.spnERC->SpinDown();
        EXPECT_EQ(CurrentStudent, 5);
        // The bank's and the spell check's commands are on.
        EXPECT_TRUE(w.cmdBank->isEnabled());
        EXPECT_TRUE(enabled(w, "mnuSpell"));
        EXPECT_TRUE(enabled(w, "mnuERCNew"));
    });
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_EQ(NextAction, 0);
}

TEST_F(TransferScreen, NamesShortenPastTwentyCharactersAndBesideLevelsOrModes)
{
    const struct {
        const char *first;
        int16_t format;
        const char *label;
    } cases[] = {
        {"Noahjamesonwil", 0, "Bell, Noahjamesonwil (32.0%)"}, // 20 characters
        {"Noahjamesonwill", 0, "Bell, N. (32.0%)"},            // 21
        {"Noah", 1, "Bell, N. (ABC: F)"},
        {"Noah", 2, "Bell, N. (Mode: 1)"},
    };
    openClass();
    ReportLevelCaption = QStringLiteral("ABC");
    for (const auto &c : cases) {
        StudentFirstNames[5] = QString::fromLatin1(c.first);
        ReportFormat = c.format;
        transfer("mnuERC1", 2, [&](frmERCXFer &w) {
            EXPECT_EQ(w.lblKName->Caption(), QString::fromLatin1(c.label)) << c.first << ' ' << c.format;
        });
    }
}

TEST_F(TransferScreen, LeavingWritesTheIndexAlwaysAndTheSetOnlyWhenChanged)
{
    openWithReportSets();
    // A refused text: OK keeps the screen with the editor; Cancel leaves with the comment as it was.
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        typeComment(w, QStringLiteral("Wrong\ttab"));
        answerBoxes({vb::vbOK, vb::vbOK});
        w.mnuExit_Click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("COMMENT ERROR"));
        answerBoxes({vb::vbOK, vb::vbCancel});
        w.mnuExit_Click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_EQ(StudentComments[1], QStringLiteral("Careful work."));

    transfer("mnuERC1", 1, [this](frmERCXFer &) {
        QFile::remove(classFile(QStringLiteral("S1EV.R2")));
        QFile::remove(classFile(QStringLiteral("S1EV.IDX")));
    });
    EXPECT_FALSE(QFile::exists(classFile(QStringLiteral("S1EV.R2"))));
    EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("S1EV.IDX"))));
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_EQ(NextAction, 0);
}

TEST_F(TransferScreen, FaultsOfLeavingAndOfActivationAreMended)
{
    openWithReportSets();
    // The close box stores the last typing; a set that cannot be written keeps the screen open.
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        QFile::remove(classFile(QStringLiteral("S1EV.R2")));
        QDir().mkpath(classFile(QStringLiteral("S1EV.R2")));
        typeComment(w, QStringLiteral("Kept."));
        QAction *undo = w.menus->Item(QStringLiteral("mnuSetUndoXAll"));
        undo->setEnabled(true);
        answerBoxes({vb::vbOK});
        w.close();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.CommentsChanged, 1);
        EXPECT_TRUE(undo->isEnabled());
        QDir(classFile(QStringLiteral("S1EV.R2"))).removeRecursively();
        // An activation after a window opened from the screen does not read the set again.
        ui::WhenShown(QStringLiteral("TransferOwnWindow"), [](vb::Form &f) { f.Hide(); });
        vb::FormOf<TransferOwnWindow>().Show(vb::vbModal);
        ui::Settle();
        EXPECT_EQ(StudentComments[1], QStringLiteral("Kept."));
        // A comment that begins with a number is stored as typed.
        typeComment(w, QStringLiteral("3 tests were missed"));
        w.cboClassList->SetListIndex(1);
        EXPECT_EQ(StudentComments[1], QStringLiteral("3 tests were missed"));
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.R2"))).contains(QStringLiteral("\"3 tests were missed\"")));
    EXPECT_EQ(NextAction, 0);
}

TEST_F(TransferSummary, ResultsOfEachStudentAndTheRightHandPanels)
{
    openClass();
    const char *rows[] = {"Tests 82.0, Assign 85.0, BONUS 100.0 / 0 0 93.2%",
                          "Tests 20.0, Assign 50.0, BONUS ---- / 1 2 32.0%",
                          "Tests 71.0, Assign 85.0, BONUS 50.0 / 0 0 81.6%",
                          "Tests ----, Assign ----, BONUS ---- / All 0 Voidl",
                          "Tests 84.0, Assign 60.0, BONUS ---- / 2 0 74.4%"};
    transfer("mnuERC1", 1, [&](frmERCXFer &w) {
        for (int p = 1; p <= 5; ++p) {
            if (p == 4) // no mark to graph
                answerBoxes({vb::vbOK});
            w.cboClassList->SetListIndex(p - 1);
            EXPECT_EQ(summary(w), QString::fromLatin1(rows[p - 1])) << p;
        }
        EXPECT_EQ(w.grdCommCat->ColWidth(0), 990);
        // Scratch pad and term choice take the right-hand place; their "X" brings the summary back.
        ui::ClickMenu(&w, QStringLiteral("mnuDispAdd"));
        EXPECT_TRUE(w.p3dScratch->isVisible());
        EXPECT_FALSE(w.p3dCommAnal->isVisible());
        ui::Click(w.cmdCloseScratch);
        EXPECT_TRUE(w.p3dCommAnal->isVisible());
        EXPECT_FALSE(w.p3dScratch->isVisible());
        w.lblBlock_Click();
        EXPECT_TRUE(w.p3dBlock->isVisible());
        ui::Click(w.cmdCloseCalcUsing);
        EXPECT_TRUE(w.p3dCommAnal->isVisible());
        EXPECT_FALSE(w.p3dBlock->isVisible());
    });
}

TEST_F(TransferSummary, CombinedSetsShowEachSetAndTheChosenSetsCategories)
{
    openClass();
    transfer("mnuERCCombo", 1, [](frmERCXFer &w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("EV - COMBINED - COMMENT SET 1: Combined - Set 1"));
        EXPECT_TRUE(w.p3dEVAAnal->isVisible());
        EXPECT_EQ(w.grdSetMarks->TextAt(0, 0) + u' ' + w.grdSetMarks->TextAt(0, 1), QStringLiteral("Science 93.2"));
        EXPECT_EQ(w.grdSetMarks->ColWidth(0), 1395);
        EXPECT_EQ(w.lblKName->Caption(), QStringLiteral("Abernathy-Quinn, I.  (83.9%)"));
        EXPECT_EQ(w.lblCatCount->Caption(), QStringLiteral("3 Cats"));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("A good year overall."));
        EXPECT_FALSE(w.menus->Item(QStringLiteral("mnuCalcUsing"))->isEnabled());
        // Another student brings the summary back in place of the scratch pad.
        ui::ClickMenu(&w, QStringLiteral("mnuDispAdd"));
        emit w.spnERC->SpinDown();
        EXPECT_TRUE(w.p3dEVAAnal->isVisible());
        EXPECT_FALSE(w.p3dScratch->isVisible());
        EXPECT_FALSE(w.menus->Item(QStringLiteral("mnuDispAdd"))->isChecked());
    });
}

TEST_F(TransferSets, FileOperationsOfThePanel)
{
    openWithReportSets();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        // New with three sets proposes set 4 and makes it empty.
        ui::ClickMenu(&w, QStringLiteral("mnuERCNew"));
        EXPECT_EQ(w.p3dFileOps->Caption(), QStringLiteral(" NEW Set"));
        EXPECT_EQ(listed(w).last(), QStringLiteral("SCI - Set 4"));
        EXPECT_FALSE(w.cboClassList->isEnabled());
        // The new line shows its own (empty) frame values: the set takes the own report frame.
        w.optFitMode(0)->SetValue(true);
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(CommentSetCount, 4);
        EXPECT_EQ(w.OpenCommentSet, 4);
        EXPECT_EQ(w.Caption(), QStringLiteral("EV - Science - COMMENT SET 4: SCI - Set 4"));
        EXPECT_EQ(CommentSetFontName[4], QString()); // fit mode 2 of set 3 shown: no preset kept
        // Save As offers "New Comment Set"; over set 2 it asks first, and Cancel keeps the panel.
        ui::ClickMenu(&w, QStringLiteral("mnuERCSaveAs"));
        EXPECT_EQ(listed(w).last(), QStringLiteral("New Comment Set"));
        w.cboERCIndex->SetListIndex(1);
        answerBoxes({vb::vbCancel});
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("CONFIRM OVERWRITE"));
        EXPECT_TRUE(w.p3dFileOps->isVisible());
        ui::Click(w.cmdOpsCancel);
        EXPECT_TRUE(w.cboClassList->isEnabled());
        // Edit Fit cannot change the set; a missing set file leaves no set loaded.
        ui::ClickMenu(&w, QStringLiteral("mnuFit"));
        EXPECT_FALSE(w.cboERCIndex->isEnabled());
        EXPECT_EQ(w.cmdOpsAction->Caption(), QStringLiteral("&Update"));
        ui::Click(w.cmdOpsCancel);
        QFile::remove(classFile(QStringLiteral("S1EV.R3")));
        ui::ClickMenu(&w, QStringLiteral("mnuERCOpen"));
        w.cboERCIndex->SetListIndex(2);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("COMMENT FILE LOAD ERROR"));
        EXPECT_EQ(w.OpenCommentSet, 0);
        EXPECT_EQ(w.Caption(), QStringLiteral("EV - Science - COMMENT SET : No Set Loaded"));
        EXPECT_FALSE(enabled(w, "mnuEdit"));
    });
}

TEST_F(TransferSets, TenSetsRefuseANewOneAndAFirstSetIsMadeForANewScope)
{
    openClass();
    LoadCommentIndex(QStringLiteral("S1EV"));
    for (int n = 3; n <= 10; ++n) {
        CommentSetTitles[n] = QStringLiteral("Set ") + QString::number(n);
        QFile::copy(classFile(QStringLiteral("S1EV.R2")), classFile(QStringLiteral("S1EV.R%1").arg(n)));
    }
    CommentSetCount = 10;
    SaveCommentIndex(QStringLiteral("S1EV"));
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuERCNew"));
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("NO COMMENT SETS"));
        EXPECT_EQ(w.NewSetRefused, 1);
        EXPECT_EQ(listed(w).size(), 10);
        ui::Click(w.cmdOpsCancel);
    });
    // History has no comment files: set 1 is made and its panel opens; Cancel keeps one set.
    m_main->OpenMarkSet(2);
    transfer("mnuERC1", 1, [](frmERCXFer &w) {
        EXPECT_EQ(w.p3dFileOps->Caption(), QStringLiteral(" First Set"));
        ui::Click(w.cmdOpsCancel);
        EXPECT_EQ(w.FirstSetPending, 0);
        EXPECT_TRUE(w.p3dKComm->isVisible());
    });
    LoadCommentIndex(QStringLiteral("H2EV"));
    EXPECT_EQ(CommentSetCount, 1);
    EXPECT_EQ(CommentSetTitles[1], QStringLiteral("HIS - Set 1"));
}

TEST_F(TransferEditor, ClipboardDropsAndTheCharacterCount)
{
    openWithReportSets();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        // Copy takes the selection, Editor > Copy the whole comment; Paste goes in at the caret.
        w.txtKComment->SetSelStart(0);
        w.txtKComment->SetSelLength(7);
        ui::Click(w.cmdCopy);
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Careful"));
        ui::ClickMenu(&w, QStringLiteral("mnuED_Copy"));
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Careful work."));
        vb::Clipboard::SetText(QStringLiteral("Very "));
        w.txtKComment->SetSelStart(0);
        w.txtKComment->SetSelLength(0);
        ui::Click(w.cmdCommPaste);
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Very Careful work."));
        // Stored on stepping to the next student.
        emit w.spnERC->SpinDown();
        EXPECT_EQ(StudentComments[1], QStringLiteral("Very Careful work."));
        // A drop appends the held text and stores it at once.
        w.DragText = QStringLiteral("Well done.");
        w.DropOnEditor();
        EXPECT_EQ(StudentComments[5], QStringLiteral("Well done."));

        // Set 3 allows 200 characters: the caption counts them and warns past the limit.
        ui::ClickMenu(&w, QStringLiteral("mnuERCOpen"));
        w.cboERCIndex->SetListIndex(2);
        ui::Click(w.cmdOpsAction);
        CurrentMaxChars = 200;
        CommentRedTextWarning = 1;
        typeComment(w, QString(200, u'a'));
        EXPECT_EQ(w.p3dKComm->Caption(), QStringLiteral("Set: 3 - 200 characters "));
        EXPECT_EQ(vb::ForeColorOf(w.txtKComment), vb::vbBlack);
        typeComment(w, QString(201, u'a'));
        EXPECT_EQ(w.p3dKComm->Caption(), QStringLiteral("Set: 3 - 201 characters - Too long! "));
        EXPECT_EQ(vb::ForeColorOf(w.txtKComment), vb::vbRed);
        // Fits? and Scan check by the set's mode.
        w.CommitStudentComment();
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::Click(w.cmdFit);
        ui::Click(w.cmdScan);
        const QStringList texts = shownBoxTexts();
        EXPECT_TRUE(texts[texts.size() - 2].startsWith(QStringLiteral("This comment exceeds the limit of 200 by 1")));
        EXPECT_TRUE(texts.last().contains(QStringLiteral("may be too long for the Character Count frame")));
        // The scratch pad's Paste, Copy and Clear.
        ui::ClickMenu(&w, QStringLiteral("mnuDispAdd"));
        EXPECT_FALSE(w.cmdScratchClr->isEnabled());
        vb::Clipboard::SetText(QStringLiteral("Scratch words"));
        ui::Click(w.cmdPaste);
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("Scratch words"));
        vb::Clipboard::SetText(QString());
        ui::Click(w.cmdCommAddCopy);
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Scratch words"));
        ui::Click(w.cmdScratchClr);
        EXPECT_EQ(w.txtAddComm->Text(), QString());
        EXPECT_FALSE(w.cmdCommAddCopy->isEnabled());
        // Large editor off: the bank panel's place below the editor.
        ui::ClickMenu(&w, QStringLiteral("mnuBigEdit"));
        EXPECT_EQ(w.LargeEditor, 0);
        EXPECT_EQ(vb::HeightOf(w.txtKComment), 1335);
        EXPECT_TRUE(w.p3dGenComm->isVisible());
    });
}

TEST_F(TransferCombined, SetWeightsOfZeroAndTheFirstCombinedSet)
{
    frmMain &main = openClass();
    // History at weight 0: the singular alert names it.
    MarkSetWeights[2] = 0;
    answerBoxes({vb::vbOK});
    EXPECT_TRUE(RunTransfer(&main, "mnuERCCombo", [this](frmERCXFer &w) {
        EXPECT_EQ(shownBoxTitles().value(0), QStringLiteral("COMBINED REPORT - WEIGHTING ALERT"));
        EXPECT_TRUE(shownBoxTexts().value(0).startsWith(
            QStringLiteral("This Set has entries but its weight is zero (0). It is not part of the combined report.\n\n   --> History")));
        // The scope's first set waits for its title; Okay keeps one set.
        EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("ALL!EVA.IDX"))));
        EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("ALL!EVA.R1"))));
        EXPECT_EQ(w.p3dFileOps->Caption(), QStringLiteral(" First Set"));
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(CommentSetCount, 1);
    }));
    // All at weight 0: the warning, and 33 each in the working weights only.
    for (int set = 1; set <= 3; ++set)
        MarkSetWeights[set] = 0;
    answerBoxes({vb::vbOK});
    EXPECT_TRUE(RunTransfer(&main, "mnuERCCombo", [this](frmERCXFer &) {
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("MARK SET - ZERO WEIGHT"));
        for (int set = 1; set <= 3; ++set)
            EXPECT_EQ(AcrossSetsSetWeights[set], 33) << set;
        EXPECT_EQ(MarkSetWeights[1], 0);
    }));
    EXPECT_TRUE(main.isVisible());
}

TEST_F(TransferCombined, NoSetWithEntriesAndWeightClosesWithoutAWord)
{
    frmMain &main = openClass();
    // Every set read from French's file, which has no entries.
    for (int set = 1; set <= 3; ++set)
        MarkSetTable[set] = MarkSetTable[4];
    // The window hides while it is set up, before anything could be shown in it.
    ui::ClickMenu(&main, QStringLiteral("mnuERCCombo"));
    ui::Settle();
    EXPECT_FALSE(vb::FormOf<frmERCXFer>().isVisible());
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTitles().join(u'|').toStdString();
    EXPECT_TRUE(main.isVisible());
}

TEST_F(TransferScreen, AnEmptyListOpensWithoutAStudentAndLeaves)
{
    openClass();
    for (int s = 1; s <= StudentCount; ++s)
        StudentMembership[CurrentMarkSet * StudentStride + s] = 0;
    transfer("mnuERC1", 0, [](frmERCXFer &w) {
        EXPECT_EQ(w.cboClassList->ListCount(), 0);
        EXPECT_EQ(w.ShownStudent, 0);
        EXPECT_FALSE(w.p3dKComm->isEnabled());
    });
    EXPECT_TRUE(m_main->isVisible());
}
