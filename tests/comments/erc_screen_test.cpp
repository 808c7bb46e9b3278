// The comment screen: set-up by its openers, the student choice and the commit, leaving with its
// saves, the fit checks and the editor commands, on the class QZCM06 (fixtures/QZCM06.md).
#include "erc_fixture.h"

#include "comments/personalise.h"
#include "core/calc/across_sets.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/level_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/shell.h"

#include <QAction>
#include <QMenu>

using namespace QZ07_98;

// Opens at list position 2 from the menu, stores a typed comment on moving on, and finds it in the
// set file after leaving.
TEST_F(ErcScreen, SingleModeOpensAtTheMainSelectionAndStoresWhatIsTyped)
{
    openClass();
    comments("mnuRmk1", 2, [this](frmERC &w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("EV - Science - COMMENT SET 1: Science - Term 1"));
        // "Tessolin" is the ProductName set in the fixture's SetUp.
        EXPECT_EQ(w.p3dKComm->Caption(), QStringLiteral("Set: 1 - Fit: Tessolin  "));
        EXPECT_EQ(w.cboClassList->ListCount(), 5);
        // Positions below 10 are padded with two spaces, so the entry reads "  1." instead of
        // "1.".
        EXPECT_EQ(w.cboClassList->List(0), QStringLiteral("  1. Abernathy-Quinn, Isabella"));
        EXPECT_EQ(w.lblKName->Caption(), QStringLiteral("Bell, Noah (32.0%)"));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Noah, see me."));
        EXPECT_TRUE(w.p3dKComm->isVisible());
        EXPECT_TRUE(w.p3dScratch->isVisible());
        EXPECT_TRUE(w.p3dCommAnal->isVisible());
        // A quotation mark is stored as an apostrophe; the spin button's down arrow moves on.
        answerBoxes({vb::vbOK});
        typeComment(w, QStringLiteral("Noah said \"yes\"."));
        // The spin's down arrow moves to the next list position.
        emit w.spnERC->SpinDown();
        // CurrentStudent follows the list position, while StudentComments is indexed by the
        // student's own number: Bell is at position 2 but his text lands in slot 5.
        EXPECT_EQ(CurrentStudent, 3);
        EXPECT_EQ(StudentComments[5], QStringLiteral("Noah said 'yes'."));
        EXPECT_EQ(w.lblKName->Caption(), QStringLiteral("Chen, Lily (81.6%)"));
        EXPECT_EQ(w.CommentsChanged, 1);
    });
    // The file holds the text in double quotes, which works only because the stored text no longer
    // contains any.
    EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("\"Noah said 'yes'.\"")));
    // The main window is shown again after the screen leaves.
    EXPECT_TRUE(m_main->isVisible());
}

// Position 0 skips setting the main list, so the screen opens at its first student.
TEST_F(ErcScreen, SpinEndsAndRefusedTextKeepOrMoveTheStudent)
{
    openClass();
    comments("mnuRmk1", 0, [this](frmERC &w) {
        EXPECT_EQ(CurrentStudent, 1);
        // Up at the first position and down at the last both leave the student unchanged.
        emit w.spnERC->SpinUp();
        EXPECT_EQ(CurrentStudent, 1);
        w.cboClassList->SetListIndex(4);
        emit w.spnERC->SpinDown();
        EXPECT_EQ(CurrentStudent, 5);
        // A tab is refused: the spin button stays, the class list moves on without storing.
        answerBoxes({vb::vbOK});
        // The text holds a tab, which the screen refuses with an INPUT ERROR box.
        typeComment(w, QStringLiteral("one\ttwo"));
        emit w.spnERC->SpinUp();
        EXPECT_EQ(CurrentStudent, 5);
        EXPECT_TRUE(shownBoxTitles().contains(QStringLiteral("INPUT ERROR")));
        answerBoxes({vb::vbOK});
        // The class list still moves to position 1, and slot 2 keeps the text it was loaded with.
        w.cboClassList->SetListIndex(0);
        EXPECT_EQ(CurrentStudent, 1);
        EXPECT_EQ(StudentComments[2], QStringLiteral("Katharine asks good questions."));
    });
}

// Both set files are removed while the screen is open; leaving without a change rewrites the index
// but not the comment file.
TEST_F(ErcScreen, LeavingUnchangedWritesOnlyTheIndex)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &) {
        QFile::remove(classFile(QStringLiteral("S1EV.R1")));
        QFile::remove(classFile(QStringLiteral("S1EV.IDX")));
    });
    EXPECT_FALSE(QFile::exists(classFile(QStringLiteral("S1EV.R1"))));
    EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("S1EV.IDX"))));
}

TEST_F(ErcScreen, FirstUseOfAScopeWritesItsIndexAndAnEmptySet)
{
    openClass();
    // Mark set 2 is History; its files carry the H2EV names instead of S1EV.
    m_main->OpenMarkSet(2);
    ASSERT_EQ(CurrentMarkSet, 2);
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // The index and an empty first set are already written while the screen is open, before
        // any typing.
        EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("H2EV.IDX"))));
        EXPECT_TRUE(QFile::exists(classFile(QStringLiteral("H2EV.R1"))));
        // The first student shown opens the first set's panel; its Okay opens the editor.
        EXPECT_EQ(w.FirstSetPending, 1);
        EXPECT_EQ(w.p3dFileOps->Caption(), QStringLiteral(" First Set"));
        EXPECT_FALSE(w.p3dKComm->isVisible());
        ui::Click(w.cmdOpsAction);
        EXPECT_EQ(w.FirstSetPending, 0);
        EXPECT_TRUE(w.p3dKComm->isVisible());
        EXPECT_EQ(w.Caption(), QStringLiteral("EV - History - COMMENT SET 1: HIS - Set 1"));
        EXPECT_EQ(w.txtKComment->Text(), QString());
    });
    // After leaving, the index holds one set, titled "HIS - Set 1" with fit mode 0, and every
    // student's comment in it is empty.
    LoadCommentIndex(QStringLiteral("H2EV"));
    EXPECT_EQ(CommentSetCount, 1);
    EXPECT_EQ(CommentSetTitles[1], QStringLiteral("HIS - Set 1"));
    EXPECT_EQ(CommentSetFitMode[1], 0);
    LoadStudentComments(QStringLiteral("H2EV.R1"), 1);
    EXPECT_EQ(StudentCommentsLoaded, 1);
    for (int s = 1; s <= StudentCount; ++s)
        EXPECT_EQ(StudentComments[s], QString()) << s;
}

TEST_F(ErcScreen, SetFilesWithoutAnIndexAreKeptAndListed)
{
    // The class is opened without its index file, while the comment files stay.
    openClass({QStringLiteral("S1EV.IDX")});
    const QByteArray before = readBytes(classFile(QStringLiteral("S1EV.R1")));
    comments("mnuRmk1", 1, [](frmERC &w) {
        EXPECT_EQ(w.OpenCommentSet, 1);
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Isabella works carefully."));
    });
    // The set file comes out byte for byte as before, and the rebuilt index lists both sets.
    EXPECT_EQ(readBytes(classFile(QStringLiteral("S1EV.R1"))), before);
    LoadCommentIndex(QStringLiteral("S1EV"));
    EXPECT_EQ(CommentSetCount, 2);
    EXPECT_EQ(CommentSetTitles[2], QStringLiteral("SCI - Set 2"));
}

// Sets each case's entries before the screen opens, so its term list is built from them.
TEST_F(ErcScreen, TermsListedByTheEntriesThatCount)
{
    openClass();
    struct Case {
        const char *name;
        QStringList terms;
        QList<float> weights;
        QStringList listed;
        bool more;
    } cases[] = {
        {"repeats", {"T1", "t1 ", "T2"}, {1, 1, 1}, {"[ALL]", "T1", "T2"}, false},
        {"weight 0", {"T1", "T2"}, {1, 0}, {"[ALL]", "T1"}, false},
    };
    for (const Case &c : cases) {
        // Entry arrays start at 1, so entries 1 to EntryCount are filled from the case's lists.
        EntryCount = int16_t(c.terms.size());
        for (int e = 1; e <= EntryCount; ++e) {
            EntryTerms[e] = c.terms[e - 1];
            EntryWeights[e] = c.weights[e - 1];
            EntryCategories[e] = QStringLiteral("Tests");
        }
        comments("mnuRmk1", 1, [&c](frmERC &w) {
            QStringList listed;
            for (int i = 0; i < w.lstBlock->ListCount(); ++i)
                listed << w.lstBlock->List(i);
            EXPECT_EQ(listed, c.listed) << c.name;
            EXPECT_EQ(w.menus->Item(QStringLiteral("mnuBlkMore"))->isVisible(), c.more) << c.name;
        });
    }
}

// Opens the screen by name, not from the menu, and checks which position it leaves in
// CurrentStudentPosition.
TEST_F(ErcScreen, StudentViewOpeningReturnsAtTheLastStudentShown)
{
    openClass();
    CurrentStudentPosition = 5;
    CommentScreenMode = 2;
    bool ran = false;
    ui::WhenShown(QStringLiteral("frmERC"), [this, &ran](vb::Form &f) {
        ui::AfterActivation(f, [this, &ran, &f] {
            auto &w = static_cast<frmERC &>(f);
            ran = true;
            // The screen starts at the stored position 5.
            EXPECT_EQ(CurrentStudent, 5);
            answerBoxes({vb::vbOK}); // Diaz has no mark to graph
            // Up moves to position 4, the student with no mark, whose warning is answered in
            // advance.
            emit w.spnERC->SpinUp();
            w.mnuExit_Click();
        });
    });
    ShowWindowNamed(QStringLiteral("frmERC"));
    EXPECT_TRUE(ran);
    // After leaving, the stored position is 4, the last student shown.
    EXPECT_EQ(CurrentStudentPosition, 4);
}

// Science 60 with History 0 gives a weighting alert naming History, which then counts with 0; both
// at 0 gives a zero-weight box, and each set then counts with 50.
TEST_F(ErcScreen, CombinedModeWarnsOfSetsWithoutWeight)
{
    openClass();
    struct Case {
        float science, history;
        const char *title;
        float weight; // what each set counts with afterwards
    } cases[] = {
        {60, 0, "COMBINED REPORT - WEIGHTING ALERT", 0},
        {0, 0, "MARK SET - ZERO WEIGHT", 50},
    };
    for (const Case &c : cases) {
        MarkSetWeights[1] = c.science;
        MarkSetWeights[2] = c.history;
        answerBoxes({vb::vbOK});
        // The count of earlier boxes marks where this case's boxes begin, so the title checked is
        // the first box of this run.
        const int before = int(shownBoxTitles().size());
        comments("mnuRmkCombo", 1, [&c](frmERC &w) {
            EXPECT_EQ(w.Caption(), QStringLiteral("EV - COMBINED - COMMENT SET 1: Combined - Set 1"));
            EXPECT_TRUE(w.p3dEVAAnal->isVisible());
            EXPECT_EQ(AcrossSetsSetWeights[2], c.weight);
        });
        ASSERT_GT(shownBoxTitles().size(), before);
        EXPECT_EQ(shownBoxTitles()[before], QString::fromLatin1(c.title));
        if (c.weight == 0)
            EXPECT_TRUE(shownBoxTexts()[before].contains(QStringLiteral("   --> History")));
        // The weight the calculation uses is kept in AcrossSetsSetWeights; the mark set's own
        // weight is left as it was.
        EXPECT_EQ(MarkSetWeights[2], c.history);
    }
}

// A directory is put where the set file goes, so saving cannot write it.
TEST_F(ErcScreen, FailedSaveKeepsTheScreenAndTheChange)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        QFile::remove(classFile(QStringLiteral("S1EV.R1")));
        QDir().mkpath(classFile(QStringLiteral("S1EV.R1")));
        typeComment(w, QStringLiteral("Kept."));
        answerBoxes({vb::vbOK});
        // Leaving then shows one box and keeps the screen open with the change still marked.
        w.mnuExit_Click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.CommentsChanged, 1);
        // With the directory gone, the Save and Exit run by the comments() helper succeeds and
        // writes the kept text.
        QDir(classFile(QStringLiteral("S1EV.R1"))).removeRecursively();
    });
    EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("\"Kept.\"")));
}

TEST_F(ErcScreen, CloseBoxCommitsTheLastTyping)
{
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        typeComment(w, QStringLiteral("Typed last."));
        // The text is only typed, never committed; closing the window saves it.
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("\"Typed last.\"")));
}

namespace {
// A window the comment screen opens, as the printer choice of the bank printout does.
class OwnWindow : public vb::Form {
public:
    // The form name given here is the one ui::WhenShown watches for below.
    OwnWindow() : vb::Form(QStringLiteral("OwnWindow")) {}
};
} // namespace

TEST_F(ErcScreen, ActivationAfterAnOwnWindowKeepsUnsavedComments)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        typeComment(w, QStringLiteral("Not yet saved."));
        // The comment is stored in memory but not yet written to a file.
        w.CommitStudentComment();
        // Reading the set again would find no file and say so.
        QFile::remove(classFile(QStringLiteral("S1EV.R1")));
        // The window hides itself once shown, so the modal Show returns and the comment screen is
        // activated again.
        ui::WhenShown(QStringLiteral("OwnWindow"), [](vb::Form &f) { f.Hide(); });
        vb::FormOf<OwnWindow>().Show(vb::vbModal);
        ui::Settle();
        // Activation keeps the stored comment, the open set and the editor's text, instead of
        // reading the removed file again.
        EXPECT_EQ(StudentComments[1], QStringLiteral("Not yet saved."));
        EXPECT_EQ(w.OpenCommentSet, 1);
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Not yet saved."));
    });
    // The unsaved comment reaches the file when the screen leaves.
    EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("\"Not yet saved.\"")));
}

TEST_F(ErcScreen, RestoreFileThatNoLongerReadsKeepsTheComments)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        typeComment(w, QStringLiteral("Changed."));
        w.CommitStudentComment();
        QFile::remove(classFile(QStringLiteral("S1EV.R1")));
        // Yes confirms the restore; OK answers the load error caused by the removed file.
        answerBoxes({vb::vbYes, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuRestore"));
        EXPECT_TRUE(shownBoxTitles().contains(QStringLiteral("COMMENT FILE LOAD ERROR")));
        // After the failed restore the changed comment and the other students' comments all stay
        // in memory.
        EXPECT_EQ(StudentComments[1], QStringLiteral("Changed."));
        EXPECT_EQ(StudentComments[2], QStringLiteral("Katharine asks good questions."));
    });
    EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("\"Changed.\"")));
}

TEST_F(ErcScreen, FitsInCharacterModeAndScan)
{
    openClass();
    // The index's set in use becomes set 2, which counts characters (at most 120).
    QByteArray index = readBytes(classFile(QStringLiteral("S1EV.IDX")));
    // The index bytes are changed on disk before the screen reads them.
    index.replace("\r\n 2 \r\n 1 \r\n", "\r\n 2 \r\n 2 \r\n");
    writeBytes(classFile(QStringLiteral("S1EV.IDX")), index);
    comments("mnuRmk1", 1, [this](frmERC &w) {
        EXPECT_EQ(w.OpenCommentSet, 2);
        // Exactly 120 characters is within the limit.
        typeComment(w, QString(120, u'a'));
        EXPECT_EQ(w.p3dKComm->Caption(), QStringLiteral("Set: 2 - 120 characters "));
        w.CommitStudentComment();
        answerBoxes({vb::vbOK});
        w.CheckCommentFit();
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("This comment is within the limit of 120 characters."));
        // One character over the limit: the caption says "Too long!" and the fit box reports the
        // excess as "[b]".
        typeComment(w, QString(120, u'a') + u'b');
        EXPECT_EQ(w.p3dKComm->Caption(), QStringLiteral("Set: 2 - 121 characters - Too long! "));
        w.CommitStudentComment();
        answerBoxes({vb::vbOK});
        w.CheckCommentFit();
        EXPECT_TRUE(shownBoxTexts().constLast().contains(QStringLiteral("by 1 characters.\n\nThe excess text is:\n[b]")));
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("COMMENT FIT - Abernathy-Quinn, I."));
        // Slots 1 to 7 all get a short comment, so the scan finds none missing and none too long.
        for (int s = 1; s <= 7; ++s)
            StudentComments[s] = QStringLiteral("ok");
        answerBoxes({vb::vbOK});
        w.ScanAll();
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("Comments have been entered for all students.\n\n"
                                                              "The length of all comments seems to be OK."));
        EXPECT_TRUE(w.txtKComment->isVisible());
    });
}

TEST_F(ErcScreen, RedWarningFollowsTheTextWhenSwitchedOn)
{
    openClass();
    // The warning is switched on before the screen opens, so the screen shows it ticked on
    // mnuNoRed as it loads.
    CommentRedTextWarning = 1;
    comments("mnuRmk1", 1, [](frmERC &w) {
        EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuNoRed"))->isChecked());
        w.txtKComment->SetText(QString(2000, u'w'));
        // A 2000-character text turns the editor red; a short one turns it black again.
        EXPECT_EQ(vb::ForeColorOf(w.txtKComment), vb::vbRed);
        w.txtKComment->SetText(QStringLiteral("Short."));
        EXPECT_EQ(vb::ForeColorOf(w.txtKComment), vb::vbBlack);
        // Once switched off, even the long text stays black.
        w.mnuNoRed_Click();
        EXPECT_EQ(CommentRedTextWarning, 0);
        w.txtKComment->SetText(QString(2000, u'w'));
        EXPECT_EQ(vb::ForeColorOf(w.txtKComment), vb::vbBlack);
    });
}

TEST_F(ErcScreen, EditorClearUndoCopyFontAndLargeEditor)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // Clearing empties the stored comment at once and enables Undo.
        w.ClearComment();
        EXPECT_EQ(StudentComments[1], QString());
        EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuED_Undo"))->isEnabled());
        w.UndoClear();
        EXPECT_EQ(StudentComments[1], QStringLiteral("Isabella works carefully."));
        QTextCursor cursor = w.txtKComment->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        w.txtKComment->setTextCursor(cursor);
        // CopyEditor(true) copies only the selection, here the first 8 characters; the menu's Copy
        // copies the whole comment.
        w.CopyEditor(true);
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Isabella"));
        ui::ClickMenu(&w, QStringLiteral("mnuED_Copy"));
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Isabella works carefully."));
        // The font size applies to all four text views, and the default item names the new size.
        ui::ClickMenu(&w, QStringLiteral("mnuFS12"));
        for (QWidget *view : std::initializer_list<QWidget *>{w.txtKComment, w.txtAddComm, w.txtKCommOld, w.lstGenComment})
            EXPECT_EQ(vb::FontSizeOf(view), 12) << view->objectName().toStdString();
        EXPECT_EQ(w.menus->Item(QStringLiteral("mnuD_SaveFS"))->text(), QStringLiteral("Make the Default Font Size: 12"));
        // The large editor grows the panel from 1995 to 4035 and the editor to 3495; a second
        // toggle restores the panel.
        w.ToggleLargeEditor();
        EXPECT_EQ(vb::HeightOf(w.p3dKComm), 4035);
        EXPECT_EQ(vb::HeightOf(w.txtKComment), 3495);
        w.ToggleLargeEditor();
        EXPECT_EQ(vb::HeightOf(w.p3dKComm), 1995);
    });
}

// Needs no open class: the name helpers only read the name arrays, filled here for student 1.
TEST_F(ErcScreen, NamesAndListEntriesOfLongAndShortNames)
{
    struct Case {
        const char *last, *first;
        int position;
        const char *name, *entry;
    } cases[] = {
        {"Johnston-Williamson", "Christopher", 3, "Johnston-Williamson, C.", "  3. Johnston-Williamson, Christopher"},
        {"Lee", "Ann", 12, "Lee, Ann", "12. Lee, Ann"},
    };
    for (const Case &c : cases) {
        StudentLastNames[1] = QString::fromLatin1(c.last);
        StudentFirstNames[1] = QString::fromLatin1(c.first);
        EXPECT_EQ(CommentStudentName(1), QString::fromLatin1(c.name));
        // Positions of two digits take no padding, as "12." shows.
        EXPECT_EQ(CommentClassListEntry(c.position, 1), QString::fromLatin1(c.entry));
    }
}

TEST_F(ErcScreen, CombinedEvaluationOpensWithoutAWeightingBox)
{
    openClass();
    // The evaluation step is run before the screen opens, so the screen finds it already done.
    MarkSetWeights[2] = 0; // the combined evaluation made its own check before
    CalcAllMarkSets(0);
    CalcAcrossSets();
    CommentScreenMode = 4;
    CurrentStudent = 2;
    bool ran = false;
    ui::WhenShown(QStringLiteral("frmERC"), [&ran](vb::Form &f) {
        ui::AfterActivation(f, [&ran, &f] {
        auto &w = static_cast<frmERC &>(f);
        ran = true;
        // Only one set counts across sets, and no box appears while the screen opens.
        EXPECT_EQ(AcrossSetsCount, 1);
        EXPECT_TRUE(w.isVisible());
        // Bell's combined result matches his 32.0% in single mode, with the two spaces of combined
        // mode before the bracket.
        EXPECT_EQ(w.lblKName->Caption(), QStringLiteral("Bell, Noah  (32.0%)"));
        EXPECT_EQ(w.txtKComment->Text(), QString());
        w.mnuExit_Click();
        });
    });
    ShowWindowNamed(QStringLiteral("frmERC"));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

TEST_F(ErcScreen, AnEmptyListLeavesTheEditorOff)
{
    openClass();
    for (int s = 1; s <= StudentCount; ++s)
        StudentMembership[CurrentMarkSet * StudentStride + s] = 0;
    comments("mnuRmk1", 0, [](frmERC &w) {
        EXPECT_EQ(w.cboClassList->ListCount(), 0);
        EXPECT_EQ(w.ShownStudent, 0);
        // The editor panel is shown but disabled, as is the text box, and no student is shown.
        EXPECT_TRUE(w.p3dKComm->isVisible());
        EXPECT_FALSE(w.p3dKComm->isEnabled());
        EXPECT_FALSE(w.txtKComment->isEnabled());
    });
    EXPECT_TRUE(m_main->isVisible());
}

TEST_F(ErcScreen, DropAndRestoreOriginalComment)
{
    openClass();
    comments("mnuRmk1", 3, [this](frmERC &w) {
        // Chen has no comment: a drop gives the dragged text alone, a second one adds it after a blank.
        w.DragText = QStringLiteral("Well done.");
        // The first drop gives the dragged text alone; the second adds it after one space.
        w.DropOnEditor();
        EXPECT_EQ(StudentComments[3], QStringLiteral("Well done."));
        w.DropOnEditor();
        EXPECT_EQ(StudentComments[3], QStringLiteral("Well done. Well done."));
        // Up moves to position 2, Bell, whose comment is then changed and committed.
        emit w.spnERC->SpinUp();
        typeComment(w, QStringLiteral("Changed."));
        w.CommitStudentComment();
        // Yes confirms the restore, which brings back the text as loaded into both slot 5 and the
        // editor.
        answerBoxes({vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuED_Restore"));
        EXPECT_EQ(StudentComments[5], QStringLiteral("Noah, see me."));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Noah, see me."));
    });
}

// Size 9 ticks mnuFS8 and size 11 ticks mnuFS12; the level caption decides between "an ABC" and "a
// Grade" in the option.
TEST_F(ErcScreen, LoadingTicksTheFontSizeAndWordsTheLevelOption)
{
    openClass();
    struct Case {
        int16_t size;
        const char *item;
        const char *level, *option;
    } cases[] = {
        {9, "mnuFS8", "ABC", "Students with an ABC of"},
        {11, "mnuFS12", "Grade", "Students with a Grade of"},
    };
    for (const Case &c : cases) {
        CommentEditorFontSize = c.size;
        ReportLevelCaption = QString::fromLatin1(c.level);
        comments("mnuRmk1", 1, [&c](frmERC &w) {
            EXPECT_TRUE(w.menus->Item(QString::fromLatin1(c.item))->isChecked()) << c.size;
            EXPECT_EQ(w.optCopyTo(4)->Caption(), QString::fromLatin1(c.option));
        });
        // The screen is unloaded between cases so that the next opening loads it afresh with the
        // new settings.
        vb::Unload<frmERC>();
        ui::Settle();
    }
}

TEST_F(ErcScreen, FitsInTheOwnBoxAndInAFrame)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        answerBoxes({vb::vbOK});
        // In fit mode 0 the check uses the product's own frame and names the print font.
        ui::Click(w.cmdFit);
        EXPECT_TRUE(shownBoxTexts().constLast().startsWith(
            QStringLiteral("This comment should fit in the Tessolin comment frame.\n\n")));
        EXPECT_TRUE(shownBoxTexts().constLast().contains(QStringLiteral("lines will be printed using the font [") +
                                                         CommentFontName + QStringLiteral("] @ ")));
        // A frame of 50 mm by 3 lines at 10 points; then one with no lines, which cannot be checked.
        CommentSetFitMode[1] = 1;
        CommentSetFontSize[1] = 10;
        CommentSetFrameWidth[1] = 50;
        CommentSetFrameLines[1] = 3;
        answerBoxes({vb::vbOK});
        w.CheckCommentFit();
        EXPECT_TRUE(shownBoxTexts().constLast().startsWith(QStringLiteral("This comment has been checked using:\n\n    Font: ") +
                                                           FitFontName + QStringLiteral("  (10 point).\nFrame: 50mm wide by 3 lines.\n\n"
                                                                                        "It SHOULD FIT the frame (")));
        CommentSetFrameLines[1] = 0;
        // Both the check and the scan refuse with one box each, so two answers are queued.
        answerBoxes({vb::vbOK, vb::vbOK});
        w.CheckCommentFit();
        EXPECT_EQ(shownBoxTexts().constLast(),
                  QStringLiteral("Fit cannot be checked because at least one of the parameters is zero."));
        w.ScanAll();
        EXPECT_EQ(shownBoxTexts().constLast(),
                  QStringLiteral("The Fit routine will not operate because at least one of the parameters is zero."));
        // The scan stops before it starts, leaving its "scanning" label hidden.
        EXPECT_FALSE(w.lblScanning->isVisible());
    });
}

TEST_F(ErcScreen, HelpMenuShowsTheSymbolLegend)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuHSpecial"));
        // Exactly one box is shown, and its text is the legend returned by
        // SpecialCharactersText().
        ASSERT_EQ(shownBoxTitles(), QStringList({QStringLiteral("SPECIAL CHARACTERS")}));
        EXPECT_EQ(shownBoxTexts().constFirst(), SpecialCharactersText());
        EXPECT_TRUE(shownBoxTexts().constFirst().endsWith(QStringLiteral("\n  ~ - 'son' or 'daughter'")));
    });
}
