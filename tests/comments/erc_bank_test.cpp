// The comment screen's bank panel and scratch pad on the class QZCM06 (fixtures/QZCM06.md) with
// the data folder's COMMENT.BNK (fixtures/COMMENT.BNK: 12 comments of the types A, AB, ART and SCI;
// sorted, comment 12 is "$ works hard."): the list, its filters and numbers, comments moved into
// the editor by press, drop, double click and number, banks opened and printed, and comments
// added from the scratch pad.
#include "erc_fixture.h"
#include "printed_page.h"

#include "comments/personalise.h"
#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/comment_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/dragdrop.h"
#include "platform/paths.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/shell.h"

#include <QAction>

using namespace QZ07_98;

namespace {

// The default bank name. SetUp copies the fixture file of this name into the data folder.
const QString BankName = QStringLiteral("COMMENT.BNK");

class ErcBank : public ErcScreen {
protected:
    // On top of the ErcScreen set-up, each test starts with the 12-comment bank in the data folder
    // as the default bank.
    void SetUp() override
    {
        ErcScreen::SetUp();
        CommentsFileCodeDefault = BankName;
        QFile::copy(fixturePath(BankName), dataPath(BankName));
    }
    // The list's rows in order, as the user sees them after filters and numbering.
    static QStringList rows(const frmERC &w)
    {
        QStringList out;
        for (int i = 0; i < w.lstGenComment->ListCount(); ++i)
            out << w.lstGenComment->List(i);
        return out;
    }
    // Finds a menu action by its object name, so tests can read its text, checked state and
    // enabled state.
    static QAction *menu(const frmERC &w, const char *name) { return w.menus->Item(QString::fromLatin1(name)); }
    // The shown student gets this first name and gender.
    static void name(const frmERC &w, const char *first, const char *gender = "M")
    {
        // Writes into the record of the student the screen shows, so personalised text uses this
        // name and gender.
        StudentFirstNames[w.ShownStudent] = QString::fromLatin1(first);
        StudentGenders[w.ShownStudent] = QString::fromLatin1(gender);
    }
    // A press on a row starts a drag. The helper checks that one began and cancels it, so no drag
    // is left running for the next press.
    static void press(frmERC &w, int row)
    {
        w.lstGenComment->SetListIndex(row);
        w.lstGenComment_MouseDown();
        // The button comes up over the list: the drag it started ends there.
        EXPECT_TRUE(vb::Dragging());
        vb::Drag(w.lstGenComment, vb::vbDragCancel);
    }
    static void scratch(frmERC &w, const QString &text, const char *type, const char *level)
    {
        w.txtAddComm->SetText(text);
        w.cboAddType->SetText(QString::fromLatin1(type));
        w.cboAddLevel->SetText(QString::fromLatin1(level));
    }
    // The bank file as it lies on disk, so tests can see what Add and Open left there.
    QString bankFile() const { return QString::fromLatin1(readBytes(dataPath(BankName))); }
};

TEST_F(ErcBank, TheListShowsTheBankAndAPressedRowIsPersonalised)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // The caption gives the rows shown, the comments in the bank, and the bank's file name.
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" 12 of 12 comments in COMMENT.BNK"));
        EXPECT_TRUE(w.p3dGenComm->isEnabled());
        EXPECT_EQ(rows(w).size(), 12);
        EXPECT_EQ(rows(w)[7], QStringLiteral("[Art] $ paints with care."));
        EXPECT_EQ(menu(w, "mnuMCFPrint")->text(), QStringLiteral("&Print [COMMENT.BNK] "));
        EXPECT_EQ(menu(w, "mnuMCFAdd")->text(), QStringLiteral("&Add to [COMMENT.BNK] "));
        EXPECT_EQ(w.cboCommType->List(0), QStringLiteral("[ALL]"));
        EXPECT_EQ(w.cboAddType->ListCount(), 4);
        // Without numbers a row that holds "] " keeps its whole text.
        name(w, "Tom");
        press(w, 7);
        // The "$" is replaced by the shown student's first name.
        EXPECT_EQ(w.DragText, QStringLiteral("[Art] Tom paints with care."));

        ui::ClickMenu(&w, QStringLiteral("mnuNumOn"));
        EXPECT_TRUE(menu(w, "mnuNumOn")->isChecked());
        // Numbering prefixes each row with its bank number in brackets, so row 11 shows comment
        // 12.
        EXPECT_EQ(rows(w)[11], QStringLiteral("[12] $ works hard."));
        // With numbers on, the "[12] " prefix is taken off before personalising, and the result
        // goes both to the clipboard and to the drag text.
        press(w, 11);
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Tom works hard."));
        EXPECT_EQ(w.DragText, QStringLiteral("Tom works hard."));
        // Preview mode (on after set-up) fills the scratch pad and its codes.
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("Tom works hard."));
        EXPECT_EQ(w.cboAddType->Text(), QStringLiteral("SCI"));
        EXPECT_EQ(w.cboAddLevel->Text(), QStringLiteral("2"));
        // Turning preview off clears the scratch pad and the "(Preview)" tag, and later presses
        // leave the pad empty.
        ui::ClickMenu(&w, QStringLiteral("mnuScratchPreview"));
        EXPECT_EQ(w.txtAddComm->Text(), QString());
        EXPECT_EQ(w.p3dScratch->Caption(), QStringLiteral(" Scratch Pad"));
        press(w, 0);
        EXPECT_EQ(w.txtAddComm->Text(), QString());
        ui::ClickMenu(&w, QStringLiteral("mnuScratchPreview"));
        EXPECT_EQ(w.p3dScratch->Caption(), QStringLiteral(" Scratch Pad (Preview)"));
    });
}

TEST_F(ErcBank, FiltersNarrowTheListAndChooseTheScratchPadCodes)
{
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        // Picking a type keeps its four comments and sets the scratch pad's type to the same code.
        ui::Pick(w.cboCommType, QStringLiteral("ART"));
        EXPECT_EQ(rows(w).size(), 4);
        EXPECT_EQ(w.cboAddType->Text(), QStringLiteral("ART"));
        w.txtCommWith->SetText(QStringLiteral("hom"));
        // The word filter applies on lost focus and ignores case, so "hom" finds "Home". The
        // caption then counts 1 shown of the 12 in the bank.
        w.txtCommWith_LostFocus();
        EXPECT_EQ(rows(w), QStringList({QStringLiteral("$ draws well at Home.")}));
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" 1 of 12 comments in COMMENT.BNK"));
        ui::Pick(w.cboCommType, QStringLiteral("[ALL]"));
        // With the word filter still "hom", [ALL] finds 2 rows across all types.
        EXPECT_EQ(rows(w).size(), 2);
        ui::Pick(w.cboCommType, QStringLiteral("SCI"));
        EXPECT_EQ(w.cboAddType->Text(), QStringLiteral("SCI"));
        // A word filter of blanks only is emptied.
        w.txtCommWith->SetText(QStringLiteral("   "));
        w.txtCommWith_LostFocus();
        EXPECT_EQ(w.txtCommWith->Text(), QString());
        // With the filter emptied, all four SCI comments show again.
        EXPECT_EQ(rows(w).size(), 4);
        // The level filter narrows SCI to its two level-2 comments and sets the scratch pad's
        // level to match.
        ui::Pick(w.cboCommLevel, QStringLiteral("2"));
        EXPECT_EQ(rows(w), QStringList({QStringLiteral("$ needs to review notes."), QStringLiteral("$ works hard.")}));
        EXPECT_EQ(w.cboAddLevel->Text(), QStringLiteral("2"));
    });
}

TEST_F(ErcBank, NumbersTypedInTheEditorBringBankComments)
{
    openClass();
    comments("mnuRmk1", 3, [this](frmERC &w) {
        name(w, "Tom");
        const QString three_five = QStringLiteral("Tom is often absent. Tom draws well at Home.");
        // Each case gives the typed text, the box answers queued, the comment expected and the box
        // title expected.
        const struct {
            const char *typed;
            QList<int> answers;
            const char *stored; // nullptr: as typed
            const char *box;    // the box shown, or nothing
        } cases[] = {
            {"3,5", {}, "", nullptr},
            {"3, 5", {}, "", nullptr},
            {"12", {}, "Tom works hard.", nullptr},
            {"2 assignments are missing", {vb::vbNo}, nullptr, "REPLACE TEXT"},
            {"1 more thing to say", {vb::vbYes}, "Tom is a pleasure to teach.", "REPLACE TEXT"},
            // A typed comment that merely begins with a number the bank lacks is kept as typed.
            {"13 tests were missed", {}, nullptr, nullptr},
            {"5,-2", {}, "Tom draws well at Home.", nullptr},
        };
        for (const auto &c : cases) {
            // Shown boxes are cleared per case, so the title check sees only this case's boxes.
            vb::BoxScript::ClearShown();
            for (int a : c.answers)
                answerBoxes({a});
            const QString typed = QString::fromLatin1(c.typed);
            typeComment(w, typed);
            w.CommitStudentComment();
            // A ReplyCode of 0 means the commit was accepted.
            EXPECT_EQ(ReplyCode, 0) << c.typed;
            // A null stored value means the comment stays as typed. An empty one means comments 3
            // and 5, personalised and joined by one space, as "3,5" and "3, 5" both give.
            const QString expected = !c.stored ? typed : *c.stored ? QString::fromLatin1(c.stored) : three_five;
            EXPECT_EQ(StudentComments[w.ShownStudent], expected) << c.typed;
            EXPECT_EQ(w.txtKComment->Text(), expected) << c.typed;
            EXPECT_EQ(shownBoxTitles(), c.box ? QStringList({QString::fromLatin1(c.box)}) : QStringList()) << c.typed;
        }
        // A list of numbers naming a comment the bank lacks is refused, however large the number.
        for (const char *typed : {"999", "3, 99999999999999999999"}) {
            vb::BoxScript::ClearShown();
            const QString before = StudentComments[w.ShownStudent];
            answerBoxes({vb::vbOK});
            typeComment(w, QString::fromLatin1(typed));
            w.CommitStudentComment();
            EXPECT_EQ(ReplyCode, 1) << typed;
            EXPECT_EQ(StudentComments[w.ShownStudent], before) << typed;
            EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("COMMENT CODE ERROR")})) << typed;
        }
        // A number too large for any integer is still quoted in full, as typed, in the message.
        EXPECT_TRUE(shownBoxTexts().constLast().contains(QStringLiteral("comment number 99999999999999999999 ")));
        // Clears and commits, so the shown student's comment is empty before the screen closes.
        typeComment(w, QString());
        w.CommitStudentComment();
    });
}

TEST_F(ErcBank, TheEnterThatCommitsANumberIsSpentOnIt)
{
    openClass();
    comments("mnuRmk1", 3, [this](frmERC &w) {
        name(w, "Tom");
        // A number and Enter move on and bring the comment, with no line break before it.
        ui::Type(w.txtKComment, QStringLiteral("12"));
        // "12" followed by Return commits: focus leaves the editor and comment 12 replaces the
        // number.
        ui::Key(w.txtKComment, Qt::Key_Return);
        EXPECT_FALSE(w.txtKComment->hasFocus());
        EXPECT_EQ(StudentComments[w.ShownStudent], QStringLiteral("Tom works hard."));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Tom works hard."));
        // In a typed comment Enter still breaks the line.
        ui::Type(w.txtKComment, QStringLiteral(" Well done."));
        ui::Key(w.txtKComment, Qt::Key_Return);
        EXPECT_TRUE(w.txtKComment->hasFocus());
        EXPECT_TRUE(w.txtKComment->Text().contains(u'\n'));
        // Leaves this text in the editor so the save on closing writes it.
        w.txtKComment->SetText(QStringLiteral("Tom works hard."));
    });
    // After the screen closes, the comment file holds the comment as its own quoted line.
    EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("\r\n\"Tom works hard.\"\r\n")));
}

TEST_F(ErcBank, ATypedCommentBeginningWithANumberIsKeptWithASmallBankOrNone)
{
    // Two comments overwrite the copied bank, so any number above 2 names none.
    QByteArray two = "\"A\",\"1\",\"$ is kind.\"\r\n\"A\",\"1\",\"$ is tidy.\"\r\n";
    writeBytes(dataPath(BankName), two);
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        for (int bank : {2, 0}) {
            // The second round clears the bank counts, as if no bank were loaded.
            if (bank == 0) {
                BankCount = 0;
                BankLoaded = 0;
            }
            typeComment(w, QStringLiteral("3 tests were missed"));
            w.CommitStudentComment();
            EXPECT_EQ(ReplyCode, 0);
            EXPECT_EQ(StudentComments[w.ShownStudent], QStringLiteral("3 tests were missed"));
            EXPECT_TRUE(shownBoxTitles().isEmpty());
            // The next student is shown and the typing is kept.
            emit w.spnERC->SpinDown();
            // The student shown before spinning is the one at list position 1, and its record
            // keeps the typed text.
            EXPECT_EQ(StudentComments[StudentOrder[1]], QStringLiteral("3 tests were missed"));
            // Going back and clearing lets the next round start from an empty comment.
            emit w.spnERC->SpinUp();
            typeComment(w, QString());
            w.CommitStudentComment();
        }
    });
}

TEST_F(ErcBank, PressedCommentsAreDroppedOrDoubleClickedIntoTheEditor)
{
    openClass();
    comments("mnuRmk1", 3, [](frmERC &w) {
        name(w, "Tom");
        // Starting from an empty comment shows exactly what the drops add.
        typeComment(w, QString());
        w.CommitStudentComment();
        for (int drop = 0; drop < 2; ++drop) {
            // Each drop of row 11 adds comment 12, personalised and joined to the text already
            // there by one space.
            ui::DragTo(w.lstGenComment, w.txtKComment, 11);
        }
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Tom works hard. Tom works hard."));
        typeComment(w, QStringLiteral("Good term."));
        w.CommitStudentComment();
        // A double click on row 0 appends comment 1 and commits at once: no drag is left running,
        // the stored comment matches and CommentsChanged is 1.
        ui::DblPick(w.lstGenComment, 0);
        EXPECT_FALSE(vb::Dragging());
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Good term. Tom is a pleasure to teach."));
        EXPECT_EQ(StudentComments[w.ShownStudent], QStringLiteral("Good term. Tom is a pleasure to teach."));
        EXPECT_EQ(w.CommentsChanged, 1);
        // A bank comment dragged onto the scratch pad replaces its text.
        w.txtAddComm->SetText(QStringLiteral("old"));
        // A drop on the scratch pad replaces "old" rather than appending to it.
        ui::DragTo(w.lstGenComment, w.txtAddComm, 1);
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("He tries hard every day."));
    });
}

TEST_F(ErcBank, TheScratchPadAddsAConvertedCommentToTheBank)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // Code boxes: up to 8 characters are accepted there; Add needs 1 to 5.
        const struct {
            const char *typed;
            const char *box;
            const char *text;
        } codes[] = {{" abcdef ", nullptr, nullptr},
                     {"[all]", "COMMENT TYPE CODES", "Sorry, [ALL] is a reserved code."},
                     {"ABCDEFGHI", "COMMENT TYPE CODES", "TYPE CODES must have from 1 to 8 characters."},
                     {"A,B", "INPUT ERROR", nullptr}};
        for (const auto &c : codes) {
            vb::BoxScript::ClearShown();
            if (c.box)
                answerBoxes({vb::vbOK});
            w.cboAddType->SetText(QString::fromLatin1(c.typed));
            // The type box is checked on lost focus. " abcdef " passes with no box, "[all]" is
            // refused in any letter case, nine characters are too many, and a comma brings INPUT
            // ERROR.
            w.cboAddCode_LostFocus(w.cboAddType);
            EXPECT_EQ(shownBoxTitles(), c.box ? QStringList({QString::fromLatin1(c.box)}) : QStringList()) << c.typed;
            if (c.text)
                EXPECT_TRUE(shownBoxTexts().constLast().startsWith(QString::fromLatin1(c.text)));
        }
        // A refused entry stays in the box.
        EXPECT_EQ(w.cboAddType->Text(), QStringLiteral("A,B"));

        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK, vb::vbOK});
        scratch(w, QStringLiteral("Fine work."), "ABCDEF", "1");
        // The six-character type passes the box's own check, but Add refuses it with NEW COMMENT
        // ERROR. Text with a line break is refused with PARAGRAPH ERROR, and neither attempt adds
        // a comment.
        ui::Click(w.cmdCommAdd);
        scratch(w, QStringLiteral("One line.\nTwo lines."), "SCI", "1");
        ui::Click(w.cmdCommAdd);
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("NEW COMMENT ERROR"), QStringLiteral("PARAGRAPH ERROR")}));
        EXPECT_EQ(BankCount, 12);

        // "her": the converted text waits for review; the second Add asks and adds.
        vb::BoxScript::ClearShown();
        name(w, "Mary", "F");
        scratch(w, QStringLiteral("  Mary helped her friend. "), "SCI", "1");
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdCommAdd);
        // The first Add converts the text: the first name becomes "$", "her" becomes "#" and the
        // outer blanks are trimmed. It shows only the HIM/HER check box and leaves the converted
        // text in the pad for review.
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("$ helped # friend."));
        EXPECT_EQ(HerReviewPending, 1);
        answerBoxes({vb::vbYes});
        // The second Add asks to add, and Yes writes the comment.
        ui::Click(w.cmdCommAdd);
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("HIM/HER  HIS/HER CHECK"), QStringLiteral("ADD TO COMMENT.BNK")}));
        EXPECT_EQ(shownBoxTexts().constLast(),
                  QStringLiteral("Add the comment below to [COMMENT.BNK]\n\nTYPE: SCI    LEVEL: 1\n$ helped # friend.\n\n"
                                 "(Note: Special characters have been substituted.)"));
        EXPECT_EQ(BankCount, 13);
        // The new comment sits at slot 10 of the bank tables, not at their end, so it is placed
        // among the others rather than appended.
        EXPECT_EQ(BankTexts[10], QStringLiteral("$ helped # friend."));
        EXPECT_EQ(w.txtAddComm->Text(), QString());
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" 13 of 13 comments in COMMENT.BNK"));
        EXPECT_TRUE(bankFile().contains(QStringLiteral("\"SCI\",\"1\",\"$ helped # friend.\"")));

        // The editor's comment goes through the scratch pad; No adds nothing and keeps it.
        typeComment(w, QStringLiteral("Mary reads well."));
        answerBoxes({vb::vbNo});
        // The menu copies the editor's comment into the scratch pad, converted, then asks. No adds
        // nothing and keeps the converted text in the pad.
        ui::ClickMenu(&w, QStringLiteral("mnuED_AddBank"));
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("$ reads well."));
        EXPECT_EQ(BankCount, 13);
    });
}

TEST_F(ErcBank, AnAddThatCannotBeWrittenTakesTheCommentOffAgain)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // A bank file that cannot be written: the bank and the scratch pad stay as they were.
        BankFilePath = dataPath(QStringLiteral("gone/COMMENT.BNK"));
        scratch(w, QStringLiteral("Reads widely."), "SCI", "1");
        // Yes answers the add question and OK answers the save error.
        answerBoxes({vb::vbYes, vb::vbOK});
        ui::Click(w.cmdCommAdd);
        EXPECT_TRUE(shownBoxTitles().contains(QStringLiteral("GENERAL COMMENT SAVE ERROR")));
        EXPECT_EQ(BankCount, 12);
        EXPECT_EQ(BankLoaded, 1);
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("Reads widely."));
        EXPECT_EQ(rows(w).size(), 12);

        // Without a bank file of the screen nothing is written.
        vb::BoxScript::ClearShown();
        // With no bank path, Add is refused with NEW COMMENT ERROR before any write.
        BankFilePath.clear();
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdCommAdd);
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("NEW COMMENT ERROR")}));
        EXPECT_EQ(BankCount, 12);

        // A full bank keeps Add off whatever the scratch pad holds.
        BankCount = MaxBankComments;
        w.txtAddComm->SetText(QStringLiteral("More."));
        EXPECT_FALSE(w.cmdCommAdd->isEnabled());
        EXPECT_FALSE(menu(w, "mnuMCFAdd")->isEnabled());
        EXPECT_TRUE(w.cmdScratchClr->isEnabled());
        // Restores the real count before the screen closes.
        BankCount = 12;
    });
}

TEST_F(ErcBank, ABankOpenedFromAnotherFolderBecomesTheDefault)
{
    QDir().mkpath(dataPath(QStringLiteral("other")));
    const QString other = dataPath(QStringLiteral("other/ART.BNK"));
    writeBytes(other, "\"ART\",\"1\",\"$ draws.\"\r\n\"ART\",\"1\",\"$ paints.\"\r\n");
    const QString sameName = dataPath(QStringLiteral("other/COMMENT.BNK"));
    writeBytes(dataPath(QStringLiteral("other/notes.txt")), "notes");
    writeBytes(sameName, "\"X\",\"1\",\"$ one.\"\r\n\"X\",\"1\",\"$ two.\"\r\n");
    openClass();
    comments("mnuRmk1", 1, [&, this](frmERC &w) {
        // A name without ".BNK" is refused; the bank held stays.
        answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("other/notes.txt")))});
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("Extension Error")}));
        EXPECT_EQ(vb::DialogScript::Shown().constLast().title, QStringLiteral("Open a Comment Bank"));
        EXPECT_EQ(vb::DialogScript::Shown().constLast().filter, QStringLiteral("Comment Bank (*.bnk)|*.bnk"));
        EXPECT_EQ(BankCount, 12);

        // Opening ART.BNK from another folder loads its two comments, copies the file into the
        // data folder, and makes it both the scope's bank and the default. The class index
        // S1EV.IDX then names it.
        answerDialogs({vb::DialogAnswer::File(other)});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        EXPECT_EQ(BankCount, 2);
        EXPECT_EQ(SetBankFileName, QStringLiteral("ART.BNK"));
        EXPECT_EQ(CommentsFileCodeDefault, QStringLiteral("ART.BNK"));
        EXPECT_EQ(BankFilePath, vb::JoinPath(dataFolder(), QStringLiteral("ART.BNK")));
        EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("ART.BNK"))));
        EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.IDX"))).contains(QStringLiteral("\"ART.BNK\"")));
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" 2 of 2 comments in ART.BNK"));

        // A different bank of the same name in the data folder is replaced only after a Yes.
        vb::BoxScript::ClearShown();
        // This COMMENT.BNK differs from the data folder's copy. No leaves the scope on ART.BNK and
        // the data folder's file with its own comments.
        answerDialogs({vb::DialogAnswer::File(sameName)});
        answerBoxes({vb::vbNo});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE COMMENT BANK")}));
        EXPECT_EQ(SetBankFileName, QStringLiteral("ART.BNK"));
        EXPECT_EQ(BankCount, 2);
        EXPECT_TRUE(bankFile().contains(QStringLiteral("$ works hard.")));
        answerDialogs({vb::DialogAnswer::File(sameName)});
        // Yes copies the file over the data folder's copy and makes it the scope's bank.
        answerBoxes({vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        EXPECT_EQ(SetBankFileName, BankName);
        EXPECT_TRUE(bankFile().contains(QStringLiteral("$ two.")));
    });
}

TEST_F(ErcBank, AMissingScopeBankFallsBackToTheDefaultFoundInAnyLetterCase)
{
    // The default bank now exists only under another letter case.
    QFile::rename(dataPath(BankName), dataPath(QStringLiteral("Comment.bnk")));
    openClass();
    QByteArray index = readBytes(classFile(QStringLiteral("S1EV.IDX")));
    // The index now names a scope bank, SCIENCE.BNK, that the data folder lacks.
    index.replace("\"Tessolin\"\r\n\"\"", "\"Tessolin\"\r\n\"SCIENCE.BNK\"");
    writeBytes(classFile(QStringLiteral("S1EV.IDX")), index);
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // Loading falls back to the default name, and the path keeps the file's own letter case.
        EXPECT_EQ(SetBankFileName, BankName);
        EXPECT_EQ(BankCount, 12);
        EXPECT_EQ(BankFilePath, vb::JoinPath(dataFolder(), QStringLiteral("Comment.bnk")));
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" 12 of 12 comments in COMMENT.BNK"));
    });
    // The file is used where it lies; no COMMENT.BNK is made beside it.
    EXPECT_FALSE(QFile::exists(dataPath(BankName)));
}

TEST_F(ErcBank, WithoutABankThePanelSaysHowToOpenOne)
{
    // Without the default bank file, no bank loads.
    QFile::remove(dataPath(BankName));
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        EXPECT_EQ(w.p3dGenComm->Caption(),
                  QStringLiteral(" Comment Bank (None Loaded - Select one using: Comment Bank | Open a Bank)"));
        EXPECT_EQ(w.lstGenComment->ListCount(), 0);
        EXPECT_FALSE(menu(w, "mnuMCFPrint")->isEnabled());
        // The Print menu is off, and its text no longer names a bank.
        EXPECT_EQ(menu(w, "mnuMCFPrint")->text(), QStringLiteral("PRINT"));
        EXPECT_FALSE(menu(w, "mnuNumOn")->isEnabled());
        EXPECT_TRUE(menu(w, "mnuMCFOpen")->isEnabled());
        w.txtAddComm->SetText(QStringLiteral("Text."));
        // Add stays off even with text in the scratch pad.
        EXPECT_FALSE(w.cmdCommAdd->isEnabled());
    });
}

TEST_F(ErcBank, PrintSendsTheBankAsOneJob)
{
    // Prints without the printer dialog.
    ShowPrinterDialog = 0;
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        vb::PrinterRecorder::Clear();
        const QString caption = w.Caption();
        ui::ClickMenu(&w, QStringLiteral("mnuMCFPrint"));
        // One print job is sent, and its first page carries the comment count.
        ASSERT_EQ(vb::PrinterRecorder::Docs().size(), 1);
        EXPECT_TRUE(printed_page::find(vb::PrinterRecorder::Docs()[0].pages[0], QStringLiteral("12 Comments")));
        // The window caption is back as it was before printing.
        EXPECT_EQ(w.Caption(), caption);
    });
}

TEST_F(ErcBank, ScratchPadButtons)
{
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        w.txtAddComm->SetText(QStringLiteral("Keeps trying."));
        // Copy and Copy-To turn on once the pad has text.
        EXPECT_TRUE(w.cmdCommAddCopy->isEnabled());
        EXPECT_TRUE(w.cmdScratchCopyTo->isEnabled());
        ui::Click(w.cmdCommAddCopy);
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Keeps trying."));
        // With a selection, Copy takes only the selected text.
        w.txtAddComm->SetSelStart(0);
        w.txtAddComm->SetSelLength(5);
        ui::Click(w.cmdCommAddCopy);
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Keeps"));
        vb::Clipboard::SetText(QStringLiteral("Always"));
        // The selection from 0 to 5 is still set, so Paste replaces "Keeps" with "Always".
        ui::Click(w.cmdPaste);
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("Always trying."));
        ui::Click(w.cmdScratchClr);
        EXPECT_EQ(w.txtAddComm->Text(), QString());
        // Clear empties the pad and turns off both itself and Copy-To.
        EXPECT_FALSE(w.cmdScratchClr->isEnabled());
        EXPECT_FALSE(w.cmdScratchCopyTo->isEnabled());
    });
}

} // namespace
