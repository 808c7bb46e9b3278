// The comment screen's set operations: new sets, opening, saving under another number, the fit
// values and their checks, on Science's comment sets of the class QZCM06 (two sets to start).
#include "erc_fixture.h"

#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"

#include <QAction>

using namespace QZ07_98;

namespace {

// Fixture for the set tests: adds helpers that seed extra comment sets on disk and read back what
// the screen wrote, on top of the class setup from ErcScreen.
class ErcSets : public ErcScreen {
protected:
    // Opens the class with Science holding `count` sets: the fixture's two, and sets 3 onwards
    // titled "Set n", each a copy of set 2's file.
    void openWithSets(int count)
    {
        // The class is opened first so that the index loaded next already holds the fixture's two
        // sets; saving it below then keeps their titles and values beside the added ones.
        openClass();
        LoadCommentIndex(QStringLiteral("S1EV"));
        // Starts at 3 because sets 1 and 2 come from the fixture; with a count of 2 or less the
        // loop does nothing.
        for (int n = 3; n <= count; ++n) {
            CommentSetTitles[n] = QStringLiteral("Set ") + QString::number(n);
            CommentSetFontName[n] = QStringLiteral("Tessolin");
            CommentSetMaxChars[n] = 200;
            // Each added set gets a file copied from set 2, so it has the same comment lines as
            // set 2.
            QFile::copy(classFile(QStringLiteral("S1EV.R2")), classFile(QStringLiteral("S1EV.R%1").arg(n)));
        }
        // The stored count never drops below the fixture's two sets: openWithSets(1) still records
        // 2, and openWithSets(10) records 10.
        CommentSetCount = int16_t(std::max(count, 2));
        // Written back to disk so that the screen, which reads the index when it opens, offers the
        // added sets.
        SaveCommentIndex(QStringLiteral("S1EV"));
    }
    // Science's index as the screen left it.
    static void readIndex() { LoadCommentIndex(QStringLiteral("S1EV")); }
    // Collects the set combo's entries in order, so a test can count how many sets the screen
    // offers, including a proposed new slot.
    static QStringList listed(const frmERC &w)
    {
        QStringList out;
        for (int i = 0; i < w.cboERCIndex->ListCount(); ++i)
            out << w.cboERCIndex->List(i);
        return out;
    }
    // Whole text of set n's comment file, read after the screen has written it.
    QString setFile(int n) const { return fileText(classFile(QStringLiteral("S1EV.R%1").arg(n))); }
};

} // namespace

TEST_F(ErcSets, NewProposesTheNextSetAndMakesItEmpty)
{
    // With three sets there is no gap, so New must propose set 4, one past the count.
    openWithSets(3);
    comments("mnuRmk1", 1, [this](frmERC &w) {
        ui::ClickMenu(&w, QStringLiteral("mnuERCNew"));
        EXPECT_TRUE(w.p3dFileOps->isVisible());
        EXPECT_FALSE(w.p3dKComm->isVisible());
        EXPECT_FALSE(w.cboClassList->isEnabled());
        EXPECT_EQ(w.p3dFileOps->Caption(), QStringLiteral(" NEW Set"));
        EXPECT_EQ(w.cmdOpsAction->Caption(), QStringLiteral("&Okay"));
        // Three existing sets plus the proposed slot.
        EXPECT_EQ(listed(w).size(), 4);
        EXPECT_EQ(w.cboERCIndex->Text(), QStringLiteral("SCI - Set 4"));
        EXPECT_EQ(w.lblERCSetID->Caption(), QStringLiteral("Comment Set: 4"));
        // A new set starts from the default fit values.
        EXPECT_EQ(w.cboFit->Text(), QStringLiteral("Select from this list"));
        EXPECT_EQ(w.txtMaxChar->Text(), QStringLiteral("200"));
        // The panel stays open until Okay; only then is the set created, opened and emptied.
        ui::Click(w.cmdOpsAction);
        EXPECT_FALSE(w.p3dFileOps->isVisible());
        EXPECT_TRUE(w.p3dKComm->isVisible());
        EXPECT_TRUE(w.cboClassList->isEnabled());
        EXPECT_EQ(w.OpenCommentSet, 4);
        EXPECT_EQ(w.Caption(), QStringLiteral("EV - Science - COMMENT SET 4: SCI - Set 4"));
        EXPECT_EQ(w.txtKComment->Text(), QString());
        // The second student's comment is emptied in memory too, not only the one shown.
        EXPECT_EQ(StudentComments[2], QString());
    });
    // The new set's file starts its comments section empty, while set 1 keeps its text.
    EXPECT_TRUE(setFile(4).contains(QStringLiteral("[Comments]\r\n 7 \r\n\"\"\r\n")));
    EXPECT_TRUE(setFile(1).contains(QStringLiteral("\"Isabella works carefully.\"")));
    // Reloads the index from disk, so the checks below see what the screen saved rather than what
    // it holds in memory.
    readIndex();
    EXPECT_EQ(CommentSetCount, 4);
    EXPECT_EQ(CurrentCommentSet, 4);
    EXPECT_EQ(CommentSetTitles[4], QStringLiteral("SCI - Set 4"));
    EXPECT_EQ(CommentSetMaxChars[4], 200);
}

TEST_F(ErcSets, NewOverAnExistingSetAsksThenEmptiesIt)
{
    openWithSets(3);
    comments("mnuRmk1", 1, [this](frmERC &w) {
        ui::ClickMenu(&w, QStringLiteral("mnuERCNew"));
        // The combo is zero-based and sets are numbered from one, so entry 1 is set 2.
        ui::Pick(w.cboERCIndex, 1);
        EXPECT_EQ(w.lblERCSetID->Caption(), QStringLiteral("Comment Set: 2"));
        // Cancel in the question keeps the panel and every set as it was.
        answerBoxes({vb::vbCancel});
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("CONFIRM OVERWRITE"));
        EXPECT_EQ(shownBoxTexts().constLast(),
                  QStringLiteral("A Comment File, that already exists, will be overwritten using Comment Set #2\n\n"
                                 "Click [Cancel] to select a different Comment Set number."));
        EXPECT_TRUE(w.p3dFileOps->isVisible());
        EXPECT_EQ(w.OpenCommentSet, 1);
        EXPECT_TRUE(setFile(2).contains(QStringLiteral("\"Careful work.\"")));
        // Confirming writes over set 2 and opens it. The count stays at 3 because no slot was
        // added.
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(w.OpenCommentSet, 2);
    });
    EXPECT_FALSE(setFile(2).contains(QStringLiteral("Careful work.")));
    readIndex();
    EXPECT_EQ(CommentSetCount, 3);
    EXPECT_EQ(CurrentCommentSet, 2);
}

TEST_F(ErcSets, SaveAsWithTenSetsWritesOverAChosenSetOnly)
{
    // Ten sets leave no empty slot, so Save As first warns and then offers only the existing sets.
    openWithSets(10);
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // The comment is committed before Save As so that it is in the student comments that get
        // written.
        typeComment(w, QStringLiteral("Changed."));
        w.CommitStudentComment();
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuERCSaveAs"));
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("NO COMMENT SETS"));
        EXPECT_EQ(shownBoxTexts().constLast(),
                  QStringLiteral("There are no 'empty slots' available for a new comment set.\n\n"
                                 "However, you may reuse any one of the current comment sets."));
        EXPECT_EQ(w.p3dFileOps->Caption(), QStringLiteral(" SAVE As ..."));
        EXPECT_EQ(w.cmdOpsAction->Caption(), QStringLiteral("&Save"));
        EXPECT_EQ(listed(w).size(), 10);
        // Entry 9 is set 10, the last one.
        ui::Pick(w.cboERCIndex, 9);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(w.OpenCommentSet, 10);
        // After a successful Save As the open comments count as saved.
        EXPECT_EQ(w.CommentsChanged, 0);
    });
    // Save As writes the open comments into the chosen set only: set 1 stays as last saved.
    EXPECT_TRUE(setFile(10).contains(QStringLiteral("\"Changed.\"\r\n\"Katharine asks good questions.\"")));
    EXPECT_TRUE(setFile(1).contains(QStringLiteral("\"Isabella works carefully.\"")));
    readIndex();
    EXPECT_EQ(CommentSetCount, 10);
    EXPECT_EQ(CurrentCommentSet, 10);
}

TEST_F(ErcSets, SaveAsIntoTheNewSlotKeepsTheCommentsWithDefaultFitValues)
{
    // With four sets, Save As proposes slot 5 under the title "New Set".
    openWithSets(4);
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // No explicit commit here: the typed comment still reaches the new file, so Save As takes
        // it from the comment box itself.
        typeComment(w, QStringLiteral("Changed."));
        ui::ClickMenu(&w, QStringLiteral("mnuERCSaveAs"));
        EXPECT_EQ(w.cboERCIndex->Text(), QStringLiteral("New Set"));
        EXPECT_EQ(w.lblERCSetID->Caption(), QStringLiteral("Comment Set: 5"));
        // The proposed slot shows the default frame width, not set 1's fit values.
        EXPECT_EQ(w.txtFitWidth->Text(), QStringLiteral("50"));
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(w.OpenCommentSet, 5);
        EXPECT_EQ(w.Caption(), QStringLiteral("EV - Science - COMMENT SET 5: New Set"));
    });
    EXPECT_TRUE(setFile(5).contains(QStringLiteral("\"Changed.\"\r\n\"Katharine asks good questions.\"")));
    EXPECT_TRUE(setFile(1).contains(QStringLiteral("\"Isabella works carefully.\"")));
    readIndex();
    EXPECT_EQ(CommentSetCount, 5);
    EXPECT_EQ(CommentSetTitles[5], QStringLiteral("New Set"));
    // The new set stores the default fit values listed in the next lines, whatever set 1 used.
    EXPECT_EQ(CommentSetFitMode[5], 0);
    EXPECT_EQ(CommentSetFontName[5], QStringLiteral("Select from this list"));
    EXPECT_EQ(CommentSetFontSize[5], 10);
    EXPECT_EQ(CommentSetFrameWidth[5], 50);
    EXPECT_EQ(CommentSetFrameLines[5], 3);
    EXPECT_EQ(CommentSetMaxChars[5], 200);
}

TEST_F(ErcSets, EditFitWithAPresetSwitchesToTheFrame)
{
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        // Edit Fit locks the set combo, so only the open set's values can change.
        ui::ClickMenu(&w, QStringLiteral("mnuFit"));
        EXPECT_EQ(w.p3dFileOps->Caption(), QStringLiteral(" Edit 'Fit'"));
        EXPECT_EQ(w.cmdOpsAction->Caption(), QStringLiteral("&Update"));
        EXPECT_FALSE(w.cboERCIndex->isEnabled());
        EXPECT_TRUE(w.optFitMode(0)->Value());
        // "Science and Tech": 9 points, 95 mm by 5 lines, at most 400 characters.
        ui::Pick(w.cboFit, 3);
        // Choosing a preset switches the mode from 0 to the frame mode 1 and fills in all four
        // values from the preset.
        EXPECT_TRUE(w.optFitMode(1)->Value());
        EXPECT_EQ(w.txtFitSize->Text(), QStringLiteral("9"));
        EXPECT_EQ(w.txtFitWidth->Text(), QStringLiteral("95"));
        EXPECT_EQ(w.txtFitLines->Text(), QStringLiteral("5"));
        EXPECT_EQ(w.txtMaxChar->Text(), QStringLiteral("400"));
        ui::Click(w.cmdOpsAction);
        EXPECT_FALSE(w.p3dFileOps->isVisible());
        // After Update, the comment panel caption shows the frame values in place of a character
        // count, and the comment box uses the fit font.
        EXPECT_EQ(w.p3dKComm->Caption(), QStringLiteral("Set: 1 - Fit: 95 mm, 5 ln, 9 pt  "));
        EXPECT_EQ(vb::FontNameOf(w.txtKComment), FitFontName);
    });
    readIndex();
    EXPECT_EQ(CommentSetFitMode[1], 1);
    EXPECT_EQ(CommentSetFontName[1], QStringLiteral("Science and Tech"));
    EXPECT_EQ(CommentSetFrameWidth[1], 95);
    EXPECT_EQ(CommentSetMaxChars[1], 400);
    // Only the open set's fit values change; set 2's entry stays as it was.
    EXPECT_EQ(CommentSetTitles[2], QStringLiteral("Science - Short"));
}

TEST_F(ErcSets, FrameValuesOutOfRangeAreListedAndNothingIsStored)
{
    openClass();
    // Each case gives the fit values to type and the exact problem lines the refusal box must
    // list, in the order the screen checks them.
    struct Case {
        const char *description, *size, *width, *lines;
        const char *problems;
    } cases[] = {
        {"Report", "10", "260", "3", " -> The frame width must be from 50 to 250 mm.\n"},
        {"", "5", "50", "51",
         " -> You need to enter a description\n -> The font size must be from 6 to 24 pts.\n"
         " -> The number of lines must be from 1 to 50.\n"},
    };
    // Both cases run in one screen session, reopening the fit panel each time.
    comments("mnuRmk1", 1, [&cases, this](frmERC &w) {
        for (const Case &c : cases) {
            ui::ClickMenu(&w, QStringLiteral("mnuFit"));
            // Frame mode is chosen first, so the frame values below are the ones checked.
            w.optFitMode(1)->SetValue(true);
            w.cboFit->SetText(QString::fromLatin1(c.description));
            w.txtFitSize->SetText(QString::fromLatin1(c.size));
            w.txtFitWidth->SetText(QString::fromLatin1(c.width));
            w.txtFitLines->SetText(QString::fromLatin1(c.lines));
            answerBoxes({vb::vbOK});
            // Called directly so the refusal box is answered by the queued OK.
            w.cmdOpsAction_Click();
            // The width is streamed into the failure message to tell the two cases apart.
            EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("MISSING FIT VALUE")) << c.width;
            EXPECT_EQ(shownBoxTexts().constLast(),
                      QStringLiteral("Please check for the following problems with the 'Fit' Values.\n\n") +
                          QString::fromLatin1(c.problems))
                << c.width;
            // A refusal keeps the panel open and stores nothing: set 1 stays in mode 0.
            EXPECT_TRUE(w.p3dFileOps->isVisible());
            EXPECT_EQ(CommentSetFitMode[1], 0);
            // Cancel closes the panel before the next case reopens it.
            ui::Click(w.cmdOpsCancel);
        }
    });
    // Nothing refused reached the file either: set 1 keeps mode 0 and width 50.
    readIndex();
    EXPECT_EQ(CommentSetFitMode[1], 0);
    EXPECT_EQ(CommentSetFrameWidth[1], 50);
}

TEST_F(ErcSets, TitleLengthAndMaximumAreCheckedOnLeavingTheirBoxes)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // The Open panel lets the title and the maximum character count be edited in place.
        ui::ClickMenu(&w, QStringLiteral("mnuERCOpen"));
        struct Case {
            QWidget *box;
            QString text;
            // Cases run in order on the same boxes: a refused value is followed by one that is
            // accepted, and the accepted title is checked after the loop.
            const char *refusal; // box title, or empty when accepted
        } cases[] = {
            {w.cboERCIndex, QString(21, u'x'), "DESCRIPTION LENGTH ERROR"},
            {w.cboERCIndex, QStringLiteral("  ") + QString(20, u'y'), ""},
            {w.txtMaxChar, QStringLiteral("99"), "CHARACTER COUNT"},
            {w.txtMaxChar, QStringLiteral("1x0"), "INPUT ERROR"},
            {w.txtMaxChar, QStringLiteral("100"), ""},
        };
        for (const Case &c : cases) {
            // The box count is taken before each case, so each case checks only the boxes it
            // caused.
            const int shown = int(shownBoxTitles().size());
            // An answer is queued only when a refusal box is expected; accepted values must show
            // no box at all.
            if (*c.refusal)
                answerBoxes({vb::vbOK});
            ui::TypeAndLeave(c.box, c.text);
            ui::Settle();
            if (*c.refusal) {
                ASSERT_GT(shownBoxTitles().size(), shown) << c.refusal;
                EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QString::fromLatin1(c.refusal)));
            } else {
                EXPECT_EQ(shownBoxTitles().size(), shown) << c.text.toStdString();
            }
        }
        // The accepted title, trimmed, took the place of the open set's entry.
        EXPECT_EQ(w.cboERCIndex->List(0), QString(20, u'y'));
        EXPECT_EQ(w.cboERCIndex->ListIndex(), 0);
        // The first box of this test is the title-length refusal.
        EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("The maximum for this line is 20 characters.\n\nPlease re-enter."));
        ui::Click(w.cmdOpsCancel);
    });
}

TEST_F(ErcSets, CancelAfterNewAddsNoSet)
{
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        ui::ClickMenu(&w, QStringLiteral("mnuERCNew"));
        // Cancel right after New closes the panel without creating anything.
        ui::Click(w.cmdOpsCancel);
        EXPECT_FALSE(w.p3dFileOps->isVisible());
        EXPECT_TRUE(w.p3dKComm->isVisible());
        EXPECT_TRUE(w.cboClassList->isEnabled());
        // Neither the count nor the combo gains the proposed slot.
        EXPECT_EQ(CommentSetCount, 2);
        EXPECT_EQ(w.cboERCIndex->ListCount(), 2);
        EXPECT_EQ(w.OpenCommentSet, 1);
    });
    // No file was written for set 3.
    EXPECT_FALSE(QFile::exists(classFile(QStringLiteral("S1EV.R3"))));
    readIndex();
    EXPECT_EQ(CommentSetCount, 2);
}

TEST_F(ErcSets, OpenSavesAChangedSetFirstAndTakesAnEditedTitle)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        typeComment(w, QStringLiteral("Changed."));
        // A changed set is saved as soon as Open is chosen, before another set is picked.
        ui::ClickMenu(&w, QStringLiteral("mnuERCOpen"));
        EXPECT_EQ(w.p3dFileOps->Caption(), QStringLiteral(" OPEN a Set"));
        EXPECT_EQ(w.cmdOpsAction->Caption(), QStringLiteral("&Open"));
        EXPECT_TRUE(setFile(1).contains(QStringLiteral("\"Changed.\"")));
        ui::Pick(w.cboERCIndex, 1);
        // Picking a set shows that set's own fit values: set 2 allows 120 characters.
        EXPECT_EQ(w.txtMaxChar->Text(), QStringLiteral("120"));
        // The title is edited before Open, and Open stores the new title in the index.
        ui::TypeAndLeave(w.cboERCIndex, QStringLiteral("Science - Brief"));
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(w.OpenCommentSet, 2);
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Careful work."));
        EXPECT_EQ(w.Caption(), QStringLiteral("EV - Science - COMMENT SET 2: Science - Brief"));
        // 13 is the length of "Careful work.", the first student's comment in set 2.
        EXPECT_EQ(w.p3dKComm->Caption(), QStringLiteral("Set: 2 - 13 characters "));
    });
    readIndex();
    EXPECT_EQ(CurrentCommentSet, 2);
    EXPECT_EQ(CommentSetTitles[2], QStringLiteral("Science - Brief"));
}

TEST_F(ErcSets, AFailedSaveStopsNewAndOpen)
{
    openClass();
    // Each menu is tried in its own screen session, with a comment text naming that menu.
    for (const char *menu : {"mnuERCNew", "mnuERCOpen"}) {
        SCOPED_TRACE(menu);
        const QString text = QStringLiteral("Not lost by ") + QString::fromLatin1(menu);
        comments("mnuRmk1", 1, [this, menu, &text](frmERC &w) {
            typeComment(w, text);
            // Replacing the set file with a directory of the same name makes writing it fail.
            QFile::remove(classFile(QStringLiteral("S1EV.R1")));
            QDir().mkpath(classFile(QStringLiteral("S1EV.R1")));
            answerBoxes({vb::vbOK});
            // Both menus first try to save the changed set, and here that save fails.
            ui::ClickMenu(&w, QString::fromLatin1(menu));
            EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("STUDENT COMMENTS SAVE ERROR")));
            // The failed save stops the menu: no panel opens, and set 1 stays open and still
            // marked as changed, with the typed comment kept in memory.
            EXPECT_FALSE(w.p3dFileOps->isVisible());
            EXPECT_TRUE(w.p3dKComm->isVisible());
            EXPECT_TRUE(w.cboClassList->isEnabled());
            EXPECT_EQ(w.OpenCommentSet, 1);
            EXPECT_EQ(w.CommentsChanged, 1);
            EXPECT_EQ(StudentComments[1], text);
            // The directory is removed inside the session, so the set can be written again before
            // the screen is left.
            QDir(classFile(QStringLiteral("S1EV.R1"))).removeRecursively();
        });
        // After the session the file holds the comment, so the text kept through the failed save
        // was written once writing worked again.
        EXPECT_TRUE(setFile(1).contains(u'"' + text + u'"'));
    }
}

TEST_F(ErcSets, SaveTellsTheSetsTitleOnlyWhenItWasWritten)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        typeComment(w, QStringLiteral("Saved now."));
        w.CommitStudentComment();
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuERCSave"));
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("SAVE COMMENTS"));
        // A successful save names the set by its title from the index.
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("Science - Term 1 has been saved."));
        EXPECT_TRUE(setFile(1).contains(QStringLiteral("\"Saved now.\"")));
        EXPECT_EQ(w.CommentsChanged, 0);
        // A save that fails shows its error only.
        QFile::remove(classFile(QStringLiteral("S1EV.R1")));
        // The file is replaced by a directory again so the second save fails.
        QDir().mkpath(classFile(QStringLiteral("S1EV.R1")));
        const int shown = int(shownBoxTitles().size());
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuERCSave"));
        // Exactly one new box: the error, with no saved message after it.
        EXPECT_EQ(shownBoxTitles().size(), shown + 1);
        EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("STUDENT COMMENTS SAVE ERROR")));
        QDir(classFile(QStringLiteral("S1EV.R1"))).removeRecursively();
    });
}

TEST_F(ErcSets, ASetThatNoLongerLoadsAfterANewSetIsReported)
{
    openClass();
    // Opened twice from the student evaluation, which keeps the hidden screen in between.
    CommentScreenMode = 2;
    CurrentStudentPosition = 1;
    // Registers the steps to run once the screen is shown, then leaves through Exit, so each call
    // is one full open and close.
    auto open = [](std::function<void(frmERC &)> steps) {
        ui::WhenShown(QStringLiteral("frmERC"), [steps](vb::Form &f) {
            auto &w = static_cast<frmERC &>(f);
            steps(w);
            w.mnuExit_Click();
        });
        ShowWindowNamed(QStringLiteral("frmERC"));
    };
    open([](frmERC &w) {
        // The first opening creates set 3 and makes it the open set.
        ui::ClickMenu(&w, QStringLiteral("mnuERCNew"));
        ui::Click(w.cmdOpsAction);
    });
    // The next opening finds the new set's file gone: it says so and loads no set.
    QFile::remove(classFile(QStringLiteral("S1EV.R3")));
    // The load error box needs an answer before the second session can run its steps.
    answerBoxes({vb::vbOK});
    open([this](frmERC &w) {
        ASSERT_FALSE(shownBoxTitles().isEmpty());
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("COMMENT FILE LOAD ERROR"));
        // No set is loaded after the failure: the open set number is 0.
        EXPECT_EQ(w.OpenCommentSet, 0);
    });
}
