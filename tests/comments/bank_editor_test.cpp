// The comment bank editor on REPORTS.BNK: opening the default bank or another, the list with its
// filters and numbers, picking comments, the checks, adding, replacing, deleting and the order.
#include "bank_editor_fixture.h"

#include "platform/dialogs.h"
#include "platform/dragdrop.h"
#include "platform/paths.h"
#include "platform/shell.h"

using namespace QZ07_98;

namespace {

// The three suites differ only in name and share the fixture, so each test starts from the same
// copied REPORTS.BNK and open class.
class BankEditorOpening : public BankEditorFixture {};
class BankEditorList : public BankEditorFixture {};
class BankEditorStoring : public BankEditorFixture {};

// The twelve texts as the list shows them with numbers off, in bank order: ART before MATH, and
// within a type the levels 1, 2, then "~".
const QStringList kSorted = {
    "$ draws with care.",        "$ is a careful painter.", "$ mixes colours well.",      "$ shows flair, and patience.",
    "@ works well with clay.",   "$ enjoys art.",           "# homework is complete.",    "$ adds well.",
    "$ needs practice.",         "$ solves problems well.", "@ checks * answers.",        "$ knows the times tables."};

// Reads slots 1 to EditorCount, because the editor's arrays start at 1. Each slot gives
// "TYPE/LEVEL", so list index 3 is slot 4, "ART/2".
QStringList codes(const frmCommEdit &w)
{
    QStringList out;
    for (int i = 1; i <= w.EditorCount; ++i)
        out << w.EditorTypes[size_t(i)] + u'/' + w.EditorLevels[size_t(i)];
    return out;
}

} // namespace

TEST_F(BankEditorOpening, TheDefaultBankIsShownSortedWithItsFitPreset)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        EXPECT_EQ(w.Caption(), "Tessolin 2007 - COMMENT BANK EDITOR - REPORTS.BNK");
        EXPECT_EQ(lines(w), kSorted);
        // The first count is the comments shown and the second is the bank's size. They match here
        // because both filters start at [ALL].
        EXPECT_EQ(w.p3dGenComm->Caption(), " 12 of 12 comments in " + vb::ShownPath(bankPath()));
        // Slots 4 to 7 show "~" sorting after "2" within ART, with MATH following directly.
        EXPECT_EQ(codes(w).mid(3, 4), QStringList({"ART/2", "ART/2", "ART/~", "MATH/1"}));
        EXPECT_EQ(w.cboFit->Text(), "Report Card 95");
        // The caption is built from preset 1 as SetUp filled it: frame width 95, four lines, font
        // size 10 and FitFontName.
        EXPECT_EQ(w.p3dBankEdit->Caption(), " Editor  (Fit: 95 mm, 4 lines, 10 pt Liberation Serif)");
        EXPECT_EQ(w.cboFit->ListCount(), 16);
        EXPECT_EQ(w.cboFit->List(0), "Tessolin");
        EXPECT_EQ(item(w, "mnuDflt")->text(), "&Make [REPORTS.BNK] the DEFAULT BANK");
        EXPECT_EQ(item(w, "mnuPrintComm")->text(), "&Print [REPORTS.BNK]");
        // The menu items that act on a loaded bank are on. The editing items below stay off while
        // the editor box is empty.
        for (const char *name : {"mnuSave", "mnuSaveAs", "mnuDflt", "mnuNumOn", "mnuPrintComm"})
            EXPECT_TRUE(item(w, name)->isEnabled()) << name;
        for (const char *name : {"mnuED_Add", "mnuED_Replace", "mnuED_Clear"})
            EXPECT_FALSE(item(w, name)->isEnabled()) << name;
        EXPECT_FALSE(w.cmdAdd->isEnabled());
        EXPECT_FALSE(w.cmdReplace->isEnabled());
        EXPECT_TRUE(item(w, "mnuPunct")->isChecked());
        EXPECT_EQ(w.chkOKDelete->Value(), vb::vbUnchecked);
        EXPECT_FALSE(w.p3dSpellRet->isVisible());
        // The filters list the codes in order of first appearance.
        EXPECT_EQ(w.cboTypeEdit->ListCount(), 2);
        EXPECT_EQ(w.cboTypeEdit->List(0) + w.cboTypeEdit->List(1), "ARTMATH");
        EXPECT_EQ(w.cboCommTone->List(0), "[ALL]");
        // [ALL] plus the levels 1, 2 and "~" gives four entries.
        EXPECT_EQ(w.cboCommTone->ListCount(), 4);
        EXPECT_EQ(SetBankFileName, "REPORTS.BNK");
    }));
    // The steps left the window open, so editor() closed it with Save and Exit. The main window is
    // back and no editor form remains loaded.
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_EQ(vb::LoadedForm<frmCommEdit>(), nullptr);
}

TEST_F(BankEditorOpening, AMissingOrUnusableDefaultAsksForABankAndCancelReturns)
{
    // Not a plain file name: it names no bank in the data folder.
    for (const char *setting : {"GONE.BNK", "../REPORTS.BNK"}) {
        SCOPED_TRACE(setting);
        CommentsFileCodeDefault = QString::fromLatin1(setting);
        // Cancel answers the "Open or Start a New Comment Bank" dialog.
        answerDialogs({vb::DialogAnswer::Cancel()});
        editorReturns();
        // Asserted first so that Shown().last() below always has an entry to read.
        ASSERT_FALSE(vb::DialogScript::Shown().isEmpty());
        EXPECT_EQ(vb::DialogScript::Shown().last().title, "Open or Start a New Comment Bank");
        EXPECT_EQ(vb::DialogScript::Shown().last().filter, "Comment Bank (*.bnk)|*.bnk");
        // The unusable setting is cleared, so the next visit does not repeat it.
        EXPECT_EQ(CommentsFileCodeDefault, QString());
        EXPECT_TRUE(m_main->isVisible());
        EXPECT_EQ(vb::LoadedForm<frmCommEdit>(), nullptr);
    }
}

TEST_F(BankEditorOpening, TheDefaultIsFoundInAnyCaseOfItsName)
{
    CommentsFileCodeDefault = QStringLiteral("reports.bnk");
    // The lower-case setting still loads all 12 comments of the copied REPORTS.BNK.
    EXPECT_TRUE(editor([this](frmCommEdit &w) { EXPECT_EQ(w.EditorCount, 12); }));
}

TEST_F(BankEditorOpening, ANewNameStartsAnEmptyBankThatLeavingSaves)
{
    CommentsFileCodeDefault.clear();
    // The dialog names a file that does not exist yet, so the editor opens on an empty bank under
    // that name.
    answerDialogs({vb::DialogAnswer::File(bankPath(QStringLiteral("NEW.BNK")))});
    // Leaving: the comment is entered, the bank saved and announced.
    answerBoxes({vb::vbYes, vb::vbYes, vb::vbOK});
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        EXPECT_EQ(w.Caption(), "Tessolin 2007 - COMMENT BANK EDITOR - NEW.BNK");
        EXPECT_EQ(w.EditorCount, 0);
        EXPECT_EQ(BankLoaded, 0);
        EXPECT_FALSE(item(w, "mnuSave")->isEnabled());
        // With no comments the menu captions carry no bank name in brackets.
        EXPECT_EQ(item(w, "mnuDflt")->text(), "DEFAULT BANK");
        EXPECT_EQ(item(w, "mnuPrintComm")->text(), "PRINT");
        // The fit selection stays as it was.
        EXPECT_EQ(w.cboFit->ListIndex(), 0);
        EXPECT_EQ(w.p3dBankEdit->Caption(), " Editor  (Fit: Tessolin)");
        // The codes are typed in lower case. The saved line below shows them upper-cased as
        // "MUSIC" and "A".
        fill(w, QStringLiteral("$ sings in tune."), QStringLiteral("music"), QStringLiteral("a"));
    }));
    EXPECT_EQ(shownBoxTitles(), QStringList({"CHECK BEFORE EXIT", "SAVE CHANGES", "Tessolin Comments"}));
    EXPECT_EQ(shownBoxTexts().at(2), "The Comment Bank (NEW.BNK) has been updated");
    // A bank line holds three quoted fields separated by commas: type, level, text.
    EXPECT_EQ(bankLines(QStringLiteral("NEW.BNK")), QStringList({R"("MUSIC","A","$ sings in tune.")"}));
}

TEST_F(BankEditorOpening, MakeANewBankOffersUnsavedChangesToSaveAsAndStopsWhenNothingWasWritten)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        fill(w, QStringLiteral("$ paints boldly."), QStringLiteral("ART"), QStringLiteral("1"));
        ui::Click(w.cmdAdd);
        // The add made 13 comments and flagged the bank as changed, and that flag is what makes
        // New offer a save.
        ASSERT_EQ(w.BankChanged, 1);
        struct Case {
            const char *name;
            vb::DialogAnswer saveAs;
            const char *title; // the box Save As shows; none for a cancel
        } cases[] = {
            {"cancelled", vb::DialogAnswer::Cancel(), nullptr},
            {"no .BNK", vb::DialogAnswer::File(bankPath(QStringLiteral("OTHER.TXT"))), "Extension Error"},
        };
        // In each round Yes accepts "Save Changes" and the Save As dialog gets the scripted
        // answer. A cancel shows no further box, while OTHER.TXT draws "Extension Error", which is
        // answered with OK.
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Cleared so that first() and last() refer only to this round's boxes.
            vb::BoxScript::ClearShown();
            if (c.title)
                answerBoxes({vb::vbYes, vb::vbOK});
            else
                answerBoxes({vb::vbYes});
            answerDialogs({c.saveAs});
            ui::ClickMenu(&w, QStringLiteral("mnuNew"));
            EXPECT_EQ(shownBoxTitles().first(), "Save Changes");
            if (c.title)
                EXPECT_EQ(shownBoxTitles().last(), c.title);
            EXPECT_EQ(vb::DialogScript::Shown().last().title, "Save a Comment Bank");
            // Nothing was written, so New stopped: the 13 comments and the changed flag remain.
            EXPECT_EQ(w.EditorCount, 13);
            EXPECT_EQ(w.BankChanged, 1);
        }
        // No keeps nothing and opens another bank.
        answerBoxes({vb::vbNo});
        answerDialogs({vb::DialogAnswer::File(bankPath(QStringLiteral("FRESH.BNK")))});
        ui::ClickMenu(&w, QStringLiteral("mnuLoad"));
        EXPECT_EQ(w.EditorCount, 0);
        EXPECT_EQ(w.BankChanged, 0);
        EXPECT_EQ(w.BankFileName, "FRESH.BNK");
    }));
    // REPORTS.BNK on disk still holds its 12 lines, because no save ever reached it.
    EXPECT_EQ(bankLines().size(), 12);
}

TEST_F(BankEditorList, FiltersAndNumbersShowAPortionCountedAgainstTheBank)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        struct Case {
            const char *type;  // the Type filter's entry
            const char *level; // the Level filter's entry
            // The With filter's text, matched regardless of case.
            const char *with;
            bool numbers;
            // The list lines expected after the three filters are applied.
            QStringList shown;
        } cases[] = {
            {"MATH", "[ALL]", "", false,
             {"# homework is complete.", "$ adds well.", "$ needs practice.", "$ solves problems well.",
              "@ checks * answers.", "$ knows the times tables."}},
            {"[ALL]", "[ALL]", "WeLL", false,
             {"$ mixes colours well.", "@ works well with clay.", "$ adds well.", "$ solves problems well."}},
            // Numbers are slots: with a filter they skip.
            {"[ALL]", "2", "well", true, {"[5] @ works well with clay.", "[10] $ solves problems well."}},
            {"ART", "~", "", true, {"[6] $ enjoys art."}},
            {"ART", "[ALL]", "MATH", false, {}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.type) + " " + c.level + " " + c.with);
            // The menu item flips the numbers, so it is clicked only when the current state
            // differs from the case.
            if ((w.ShowNumbers != 0) != c.numbers)
                ui::ClickMenu(&w, QStringLiteral("mnuNumOn"));
            ui::TypeAndLeave(w.txtCommWith, QString::fromLatin1(c.with));
            ui::Pick(w.cboCommType, QString::fromLatin1(c.type));
            ui::Pick(w.cboCommTone, QString::fromLatin1(c.level));
            EXPECT_EQ(lines(w), c.shown);
            // Splitting " 4 of 12 comments …" at spaces gives "", "4", "of", "12", so sections 0
            // to 3 rebuild " 4 of 12". The 12 is the bank's total, whatever the filters show.
            EXPECT_EQ(w.p3dGenComm->Caption().section(u' ', 0, 3),
                      QStringLiteral(" %1 of 12").arg(c.shown.size()));
            EXPECT_EQ(item(w, "mnuNumOn")->text(),
                      c.numbers ? "Turn Comment Numbers &Off" : "Turn Comment Numbers &On");
        }
        // A With of blanks only is emptied as the box is left.
        ui::TypeAndLeave(w.txtCommWith, QStringLiteral("   "));
        EXPECT_EQ(w.txtCommWith->Text(), QString());
    }));
}

TEST_F(BankEditorList, APickCopiesTheCommentWithoutItsNumberAndATypedNumberPicksOnlyAComment)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        ui::ClickMenu(&w, QStringLiteral("mnuNumOn"));
        // With numbers on, row 3 reads "[4] $ shows flair, and patience.". The pick drops the "[4]
        // " prefix and keeps slot 4 as EditIndex.
        ui::DblPick(w.lstGenComment, 3);
        EXPECT_EQ(w.PickedText, "$ shows flair, and patience.");
        EXPECT_EQ(vb::Clipboard::GetText(), "$ shows flair, and patience.");
        EXPECT_EQ(w.txtCommEdit->Text(), "$ shows flair, and patience.");
        EXPECT_EQ(w.cboTypeEdit->Text(), "ART");
        EXPECT_EQ(w.cboToneEdit->Text(), "2");
        EXPECT_EQ(w.EditIndex, 4);
        EXPECT_TRUE(w.cmdReplace->isEnabled());
        // Clear empties the editor and drops the pick, so both the index and Add go back to their
        // idle state.
        ui::ClickMenu(&w, QStringLiteral("mnuED_Clear"));
        EXPECT_EQ(w.EditIndex, 0);
        EXPECT_FALSE(w.cmdAdd->isEnabled());

        // A typed whole number picks that slot and fills the editor from it. "2.6" picks slot 3.
        // 13 is past the 12 comments, and 0 and -3 are below slot 1, so these three stay as typed
        // text with nothing picked.
        struct Case {
            const char *typed;
            const char *after; // the editor's text after leaving it
            int picked;
        } cases[] = {
            {"12", "$ knows the times tables.", 12},
            {"2.6", "$ mixes colours well.", 3},
            {"13", "13", 0},
            {"0", "0", 0},
            {"-3", "-3", 0},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            // The codes are blanked first, so the slot-12 case proves the pick fills them from the
            // bank.
            w.cboTypeEdit->SetText(QString());
            w.cboToneEdit->SetText(QString());
            ui::Type(w.txtCommEdit, QString::fromLatin1(c.typed));
            ui::Leave(w.txtCommEdit);
            EXPECT_EQ(w.txtCommEdit->Text(), c.after);
            EXPECT_EQ(w.EditIndex, c.picked);
            if (c.picked == 12) {
                EXPECT_EQ(w.cboTypeEdit->Text(), "MATH");
                EXPECT_EQ(w.cboToneEdit->Text(), "~");
                EXPECT_TRUE(w.cmdReplace->isEnabled());
            }
            ui::ClickMenu(&w, QStringLiteral("mnuED_Clear"));
        }
        // Out-of-range numbers pass quietly: no box was shown in any round.
        EXPECT_TRUE(shownBoxTitles().isEmpty());
        // A tab in the text is refused when the editor is left.
        answerBoxes({vb::vbOK});
        ui::Enter(w.txtCommEdit);
        w.txtCommEdit->SetText(QStringLiteral("a\tb"));
        ui::Leave(w.txtCommEdit);
        EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
        ui::ClickMenu(&w, QStringLiteral("mnuED_Clear"));
    }));
}

TEST_F(BankEditorStoring, ChecksRefuseBadTextsAndCodesBeforeAnythingIsStored)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        struct Case {
            const char *text, *type, *level;
            std::initializer_list<int> answers;
            QStringList titles;
            // Starting from 12, only the Cancel case and the quotes case store a comment, giving
            // 13 and then 14.
            int count; // comments afterwards
            const char *editor; // the editor's text afterwards
        } cases[] = {
            // OK corrects: the comment stays in the editor; Cancel stores it as it is.
            {"$ likes maps:", "geo", "1", {vb::vbOK}, {"PUNCTUATION ERROR"}, 12, "$ likes maps:"},
            {"$ likes maps:", "geo", "1", {vb::vbCancel}, {"PUNCTUATION ERROR"}, 13, ""},
            {"$ reads well", "", "1", {vb::vbOK}, {"COMMENT ERROR"}, 13, "$ reads well"},
            {"$ reads well.", "[all]", "1", {vb::vbOK}, {"COMMENT TYPE CODES"}, 13, "$ reads well."},
            {"$ reads well.", "READING1", "LEVEL123X", {vb::vbOK}, {"COMMENT TYPE CODES"}, 13, "$ reads well."},
            {"$ reads well.", "READING12", "1", {vb::vbOK}, {"COMMENT TYPE CODES"}, 13, "$ reads well."},
            {"$ reads \"well\".", "READING1", "1", {vb::vbOK}, {"REPLACE QUOTES"}, 14, ""},
            {"$ reads.", "a,b", "1", {vb::vbOK}, {"INPUT ERROR"}, 14, "$ reads."},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.text) + " " + c.type + " " + c.level);
            vb::BoxScript::ClearShown();
            // The answers are queued before the add, one for each box the case expects.
            for (int a : c.answers)
                vb::BoxScript::Answer(a);
            fill(w, QString::fromLatin1(c.text), QString::fromLatin1(c.type), QString::fromLatin1(c.level));
            w.cmdAdd_Click();
            EXPECT_EQ(shownBoxTitles(), c.titles);
            EXPECT_EQ(w.EditorCount, c.count);
            EXPECT_EQ(w.txtCommEdit->Text(), c.editor);
            // Clearing between rounds keeps one case's text and codes out of the next.
            w.mnuED_Clear_Click();
        }
        // Unticked, the final punctuation is not checked.
        ui::ClickMenu(&w, QStringLiteral("mnuPunct"));
        vb::BoxScript::ClearShown();
        fill(w, QStringLiteral("$ draws maps"), QStringLiteral("GEO"), QStringLiteral("2"));
        w.cmdAdd_Click();
        EXPECT_TRUE(shownBoxTitles().isEmpty());
        EXPECT_EQ(w.EditorCount, 15);
        ui::ClickMenu(&w, QStringLiteral("mnuPunct"));
        // Both problems in one message.
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        fill(w, QStringLiteral("$ reads"), QString(), QStringLiteral("1"));
        w.cmdAdd_Click();
        // A text without a final mark and a blank type are reported together, each on its own
        // "--->" line.
        EXPECT_EQ(shownBoxTexts(),
                  QStringList({"The following problem(s) exists: \n\n   --->  You have not entered punctuation at the "
                               "end of the comment.\n   --->  You have not entered a Type Code.\n\nPlease re-enter."}));
        // ReplyCode keeps the answer given to that box, OK being 1.
        EXPECT_EQ(ReplyCode, 1);
        // Codes are trimmed and upper-cased into their boxes; 8 characters are allowed.
        EXPECT_EQ(w.EditorTypes[size_t(w.EditorCount)], "READING1");
        // Both questions that leaving asks are answered No, so the window closes without storing
        // or saving.
        answerBoxes({vb::vbNo, vb::vbNo});
        ui::ClickMenu(&w, QStringLiteral("mnuExitTop"));
    }));
}

TEST_F(BankEditorStoring, AddKeepsCodesAndFiltersReplaceResortsAndTheTrashDeletes)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        ui::Pick(w.cboCommType, QStringLiteral("MATH"));
        ui::Pick(w.cboCommTone, QStringLiteral("2"));
        // The surrounding blanks and the lower case are removed, so the comment is stored as
        // MATH/2.
        fill(w, QStringLiteral("  $ multiplies fast. "), QStringLiteral(" math"), QStringLiteral("2 "));
        ui::Click(w.cmdAdd);
        EXPECT_EQ(w.EditorCount, 13);
        // MATH 1 fills slots 7 and 8. "$ multiplies" sorts before "$ needs" and "$ solves", so the
        // new comment takes slot 9.
        EXPECT_EQ(w.EditorTexts[9], "$ multiplies fast.");
        // After an add only the text is cleared. The codes and both filters keep MATH and 2, ready
        // for another comment of that kind.
        EXPECT_EQ(w.txtCommEdit->Text(), QString());
        EXPECT_EQ(w.cboTypeEdit->Text(), "MATH");
        EXPECT_EQ(w.cboToneEdit->Text(), "2");
        EXPECT_EQ(w.cboCommType->Text(), "MATH");
        EXPECT_EQ(w.cboCommTone->Text(), "2");
        // MATH level 2 now shows needs, solves, checks and multiplies.
        EXPECT_EQ(lines(w).size(), 4);
        EXPECT_EQ(w.BankChanged, 1);

        // Replace: slot 9 gets codes that move it before the MATH comments.
        ui::Pick(w.cboCommType, QStringLiteral("[ALL]"));
        ui::Pick(w.cboCommTone, QStringLiteral("[ALL]"));
        // With both filters back on [ALL], row 8 is slot 9, the comment just added.
        ui::DblPick(w.lstGenComment, 8);
        ASSERT_EQ(w.EditIndex, 9);
        w.cboTypeEdit->SetText(QStringLiteral("A"));
        w.cboToneEdit->SetText(QStringLiteral("Z"));
        ui::Click(w.cmdReplace);
        EXPECT_EQ(w.EditorCount, 13);
        // A/Z sorts after AB/1: the key has no separator.
        w.txtCommEdit->SetText(QStringLiteral("$ is curious."));
        w.cboTypeEdit->SetText(QStringLiteral("AB"));
        w.cboToneEdit->SetText(QStringLiteral("1"));
        ui::Click(w.cmdAdd);
        ASSERT_EQ(w.EditorCount, 14);
        // Sorting on type + level joined gives "AB1" < "ART…" < "AZ". So the new comment is slot
        // 1, ART fills slots 2 to 7, and the replaced comment follows at slot 8.
        EXPECT_EQ(w.EditorTypes[1] + w.EditorLevels[1] + w.EditorTexts[1], "AB1$ is curious.");
        EXPECT_EQ(w.EditorTypes[7] + w.EditorLevels[7], "ART~");
        EXPECT_EQ(w.EditorTypes[8] + w.EditorLevels[8] + w.EditorTexts[8], "AZ$ multiplies fast.");

        // The trash: unconfirmed, then asked with No and Yes; later numbers fall by one.
        ui::ClickMenu(&w, QStringLiteral("mnuNumOn"));
        // Delete confirmation is off, so row 10 goes without a question. Row 10 is slot 11, "$
        // needs practice.", and slot 12 then moves up to number 11.
        ui::DragTo(w.lstGenComment, w.imgCommTrash, 10);
        EXPECT_EQ(w.EditorCount, 13);
        EXPECT_FALSE(lines(w).join(u'|').contains(QStringLiteral("$ needs practice.")));
        EXPECT_EQ(lines(w).at(10), "[11] $ solves problems well.");
        ui::Click(w.chkOKDelete);
        vb::BoxScript::ClearShown();
        // The first drag of row 0 is refused with No and the second is confirmed with Yes.
        answerBoxes({vb::vbNo, vb::vbYes});
        ui::DragTo(w.lstGenComment, w.imgCommTrash, 0);
        EXPECT_EQ(w.EditorCount, 13);
        ui::DragTo(w.lstGenComment, w.imgCommTrash, 0);
        EXPECT_EQ(w.EditorCount, 12);
        EXPECT_EQ(shownBoxTitles(), QStringList({"CONFIRM COMMENT DELETION", "CONFIRM COMMENT DELETION"}));
        EXPECT_EQ(vb::BoxScript::Shown().first().text, "Delete...\n\n$ is curious.\n\nType: AB       Level: 1");
        // The second button, No, is the box's default.
        EXPECT_EQ(vb::BoxScript::Shown().first().defaultButton, vb::vbDefaultButton2);
        EXPECT_EQ(lines(w).first(), "[1] $ draws with care.");
        // The last slot only shortens the bank.
        answerBoxes({vb::vbYes});
        // Row 11 is the last slot, "$ knows the times tables.". Deleting it moves nothing, and the
        // count drops to 11.
        ui::DragTo(w.lstGenComment, w.imgCommTrash, 11);
        EXPECT_EQ(w.EditorCount, 11);
        EXPECT_EQ(lines(w).last(), "[11] @ checks * answers.");
        // No answers the question shown by the closing Save and Exit click that editor() makes.
        answerBoxes({vb::vbNo});
    }));
}

TEST_F(BankEditorStoring, AFullBankRefusesANewCommentButReplaces)
{
    {
        QFile f(bankPath(QStringLiteral("FULL.BNK")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Zero-padding the numbers to five digits makes text order equal number order, so after
        // sorting slot i holds "Comment i".
        for (int i = 1; i <= MaxBankComments; ++i)
            f.write(QStringLiteral("\"T\",\"1\",\"Comment %1.\"\r\n").arg(i, 5, 10, QChar(u'0')).toLatin1());
    }
    CommentsFileCodeDefault = QStringLiteral("FULL.BNK");
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        ASSERT_EQ(w.EditorCount, MaxBankComments);
        answerBoxes({vb::vbOK});
        fill(w, QStringLiteral("One more."), QStringLiteral("T"), QStringLiteral("1"));
        ui::Click(w.cmdAdd);
        EXPECT_EQ(shownBoxTitles(), QStringList({"COMMENT BANK LIMIT"}));
        // The limit box refuses the add and keeps the text so it can still be changed.
        EXPECT_EQ(shownBoxTexts().first(), "Sorry!\n\nYou may not add another comment. Each bank is limited to 10000.");
        EXPECT_EQ(w.txtCommEdit->Text(), "One more.");
        EXPECT_EQ(w.EditorCount, MaxBankComments);
        // Typing a number picks that comment to be replaced.
        w.txtCommEdit->SetText(QStringLiteral("9999"));
        ui::Leave(w.txtCommEdit);
        w.CheckEditorText();
        ASSERT_EQ(w.EditIndex, 9999);
        w.txtCommEdit->SetText(QStringLiteral("Comment 09999, changed."));
        // Replacing in a full bank changes slot 9999 without changing the count.
        ui::Click(w.cmdReplace);
        EXPECT_EQ(w.EditorTexts[9999], "Comment 09999, changed.");
        EXPECT_EQ(w.EditorCount, MaxBankComments);
        // Leaving with a comment that a full bank refuses still leaves, after saving.
        w.txtCommEdit->SetText(QStringLiteral("Still one more."));
        // Four answers cover the boxes that Exit shows with a refused comment still in the editor.
        // The window still closes.
        answerBoxes({vb::vbYes, vb::vbOK, vb::vbYes, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuExit"));
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_EQ(bankLines(QStringLiteral("FULL.BNK")).at(9998), R"("T","1","Comment 09999, changed.")");
}
