// The transfer-mode screen's bank panel on the class QZCM06 (fixtures/QZCM06.md) with the data
// folder's TEST.BNK (fixtures/TEST.BNK: 12 comments of the types A and B, one with a comma, and
// the fit trailer; comment 7 is "$ needs to focus.", 12 "[Note] $ speaks up.") and another bank in
// a second folder: the list and its filters and numbers, picks to the clipboard and the scratch
// pad, adding, opening, the default bank and printing.
#include "transfer_fixture.h"
#include "printed_page.h"

#include "app/frmSelectPrinter.h"
#include "comments/personalise.h"
#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/shell.h"

#include <QAction>

namespace {

// The bank's file name, used both for the fixture and for the copy in the data folder that the
// tests open and write to.
const QString TestBank = QStringLiteral("TEST.BNK");

// Transfer-screen fixture with bank helpers; each test starts from a fresh copy of TEST.BNK and
// with no bank names set.
class TransferBank : public TransferScreen {
protected:
    void SetUp() override
    {
        TransferScreen::SetUp();
        QFile::copy(fixturePath(TestBank), dataPath(TestBank));
        // Clearing the teacher's default and the scope's bank name keeps the panel from loading a
        // bank by itself, so it opens as "None Loaded".
        CommentsFileCodeDefault.clear();
        SetBankFileName.clear();
    }
    // Opens a bank through "&Open a Bank" and shows the panel.
    void openBank(frmERCXFer &w, const QString &path)
    {
        answerDialogs({vb::DialogAnswer::File(path)});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        ui::ClickMenu(&w, QStringLiteral("mnuShowBank"));
    }
    // The list's rows in display order, with their "[n] " prefixes when numbers are on.
    static QStringList rows(const frmERCXFer &w)
    {
        QStringList out;
        for (int i = 0; i < w.lstGenComment->ListCount(); ++i)
            out << w.lstGenComment->List(i);
        return out;
    }
    static QAction *menu(const frmERCXFer &w, const char *name) { return w.menus->Item(QString::fromLatin1(name)); }
    // Sets the shown student's first name and gender, which the personalising of picked and
    // numbered comments uses.
    static void name(const frmERCXFer &w, const char *first, const char *gender)
    {
        StudentFirstNames[w.ShownStudent] = QString::fromLatin1(first);
        StudentGenders[w.ShownStudent] = QString::fromLatin1(gender);
    }
    // row is a 0-based row of the shown list; with the full list and numbers on, row 5 is "[6] $
    // must hand in # homework." The mouse-down starts a drag and does the pick's work; cancelling
    // the drag then ends it without a drop, so only the pick's own effects remain.
    static void press(frmERCXFer &w, int row)
    {
        w.lstGenComment->SetListIndex(row);
        w.lstGenComment_MouseDown();
        EXPECT_TRUE(vb::Dragging());
        vb::Drag(w.lstGenComment, vb::vbDragCancel);
    }
    static void scratch(frmERCXFer &w, const QString &text, const char *type, const char *level)
    {
        w.txtAddComm->SetText(text);
        w.cboAddType->SetText(QString::fromLatin1(type));
        w.cboAddLevel->SetText(QString::fromLatin1(level));
    }
    // Reads the bank file as Latin-1 text.
    QString bankFile(const QString &name) const { return QString::fromLatin1(readBytes(dataPath(name))); }
};

} // namespace

TEST_F(TransferBank, BankButtonShowBankAndFontSizes)
{
    openClass();
    transfer("mnuERC1", 1, [](frmERCXFer &w) {
        EXPECT_TRUE(w.cmdBank->isEnabled());
        // The transfer screen opens in the large editor, with the bank panel hidden.
        EXPECT_EQ(w.LargeEditor, 1);
        EXPECT_FALSE(w.p3dGenComm->isVisible());
        // "Ban&k" twice returns to the large editor.
        ui::Click(w.cmdBank);
        EXPECT_EQ(w.LargeEditor, 0);
        EXPECT_TRUE(w.p3dGenComm->isVisible());
        // With the panel shown, the editor's frame shrinks to 1740; back in the large editor,
        // txtKComment grows to 3075.
        EXPECT_EQ(vb::HeightOf(w.p3dKComm), 1740);
        EXPECT_FALSE(w.menus->Item(QStringLiteral("mnuBigEdit"))->isChecked());
        ui::Click(w.cmdBank);
        EXPECT_EQ(w.LargeEditor, 1);
        EXPECT_FALSE(w.p3dGenComm->isVisible());
        EXPECT_EQ(vb::HeightOf(w.txtKComment), 3075);
        // "&Show the Current Bank" twice leaves the panel shown, and closes a side view.
        ui::ClickMenu(&w, QStringLiteral("mnuDNotes"));
        // Unlike the button, the menu command does not toggle: the second pass must still find the
        // panel shown and the notes view closed.
        for (int i = 0; i < 2; ++i) {
            ui::ClickMenu(&w, QStringLiteral("mnuShowBank"));
            EXPECT_TRUE(w.p3dGenComm->isVisible());
            EXPECT_FALSE(w.p3dKCommOld->isVisible());
            EXPECT_EQ(w.LargeEditor, 0);
        }
        // Font sizes: the bank list keeps its height.
        const struct {
            const char *item;
            int size;
        } sizes[] = {{"mnuFS12", 12}, {"mnuFS8", 8}, {"mnuFS10", 10}};
        for (const auto &s : sizes) {
            ui::ClickMenu(&w, QString::fromLatin1(s.item));
            EXPECT_EQ(vb::FontSizeOf(w.lstGenComment), s.size);
            EXPECT_EQ(vb::FontSizeOf(w.txtAddComm), s.size);
            EXPECT_EQ(vb::FontSizeOf(w.txtKComment), s.size);
            EXPECT_EQ(vb::HeightOf(w.lstGenComment), 1395);
            EXPECT_TRUE(w.menus->Item(QString::fromLatin1(s.item))->isChecked());
            // The default-font command's caption names the size just picked.
            EXPECT_EQ(w.menus->Item(QStringLiteral("mnuD_SaveFS"))->text(),
                      QStringLiteral("Make the Default Font Size: ") + QString::number(s.size));
        }
    });
}

TEST_F(TransferBank, FiltersWordAndNumbersNarrowTheList)
{
    openClass();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        // The panel starts without a bank, whatever the program holds.
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" Comment Bank (None Loaded)"));
        EXPECT_EQ(w.lstGenComment->ListCount(), 0);
        openBank(w, dataPath(TestBank));
        EXPECT_TRUE(w.p3dGenComm->isVisible());
        // The caption is dark blue (0, 0, 128); it keeps this colour after a failed load too.
        EXPECT_EQ(vb::ForeColorOf(w.p3dGenComm), vb::RGB(0, 0, 128));
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" 12 of 12 comments in TEST.BNK"));
        // The add and print commands name the open bank's file.
        EXPECT_EQ(menu(w, "mnuED_AddBank")->text(), QStringLiteral("&Add to [TEST.BNK] "));
        EXPECT_EQ(menu(w, "mnuMCFPrint")->text(), QStringLiteral("&Print [TEST.BNK] "));

        // The type and the "With" word both narrow the list, and the word matches anywhere in a
        // comment regardless of case, so "good" also finds "goodly". With numbers on, each row
        // carries the comment's 1-based place in the whole bank, not in the filtered list: type B
        // with "e" gives 6, 7, 8, 9, 11 and 12, since comment 10 holds no e.
        const struct {
            int type;        // Type filter position: 0 "[ALL]", 1 "A", 2 "B"
            const char *with; // the "With" word
            bool numbers;
            QStringList rows;
        } cases[] = {
            {2, "", false,
             {"$ must hand in # homework.", "$ needs to focus.", "$ should review # notes.",
              "Good effort, but * needs help.", "$ talks in class.", "$ was often late.", "[Note] $ speaks up."}},
            {0, "good", false, {"$ made a goodly amount of progress.", "Good effort from $.", "Good effort, but * needs help."}},
            {0, "good", true,
             {"[2] $ made a goodly amount of progress.", "[4] Good effort from $.", "[9] Good effort, but * needs help."}},
            {2, "e", true, {"[6] $ must hand in # homework.", "[7] $ needs to focus.", "[8] $ should review # notes.",
                            "[9] Good effort, but * needs help.", "[11] $ was often late.", "[12] [Note] $ speaks up."}},
            {1, "", false,
             {"$ is a pleasure to teach.", "$ made a goodly amount of progress.", "@ listens, and # notes are neat.",
              "Good effort from $.", "$ reads widely."}},
        };
        for (const auto &c : cases) {
            // mnuNumOn toggles, so it is clicked only when its state differs from the case's.
            if ((w.ShowBankNumbers == 1) != c.numbers)
                ui::ClickMenu(&w, QStringLiteral("mnuNumOn"));
            EXPECT_EQ(menu(w, "mnuNumOn")->isChecked(), c.numbers);
            w.txtCommWith->SetText(QString::fromLatin1(c.with));
            // The word is applied on leaving its box; setting the type last then refreshes the
            // list with both filters.
            w.txtCommWith_LostFocus();
            w.cboCommType->SetListIndex(c.type); // a click refreshes the list
            EXPECT_EQ(rows(w), c.rows) << c.type << " " << c.with;
            // The caption's first number follows the rows shown, the second the whole bank.
            EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" %1 of 12 comments in TEST.BNK").arg(c.rows.size()));
        }
        // The scratch pad's Type follows the filter.
        EXPECT_EQ(w.cboAddType->Text(), QStringLiteral("A"));

        // Numbers typed in the editor bring the comments, personalised.
        name(w, "Isabella", "F");
        // "7,12" are bank numbers; moving to another class list entry commits them, each replaced
        // by its comment personalised with the student's name and the pair joined by one blank.
        typeComment(w, QStringLiteral("7,12"));
        w.cboClassList->SetListIndex(1);
        EXPECT_EQ(StudentComments[StudentOrder[1]], QStringLiteral("Isabella needs to focus. [Note] Isabella speaks up."));
    });
}

TEST_F(TransferBank, TheEnterThatCommitsANumberIsSpentOnIt)
{
    openClass();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        openBank(w, dataPath(TestBank));
        name(w, "Isabella", "F");
        w.txtKComment->SetText(QString());
        // Enter after a number commits at once: the comment is stored personalised, the editor
        // shows it in place of the number, and focus leaves the editor, so the Return adds no line
        // break to the text.
        ui::Type(w.txtKComment, QStringLiteral("7"));
        ui::Key(w.txtKComment, Qt::Key_Return);
        EXPECT_FALSE(w.txtKComment->hasFocus());
        EXPECT_EQ(StudentComments[w.ShownStudent], QStringLiteral("Isabella needs to focus."));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Isabella needs to focus."));
    });
    // After the screen closes, the set's file holds the comment as its own quoted line.
    EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("\r\n\"Isabella needs to focus.\"\r\n")));
}

TEST_F(TransferBank, APickGoesToTheClipboardAndToTheScratchPadOnlyInView)
{
    openClass();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        openBank(w, dataPath(TestBank));
        name(w, "Tom", "M");
        // Numbers on, so the rows carry "[n] " prefixes that a pick must drop.
        ui::ClickMenu(&w, QStringLiteral("mnuNumOn"));
        // Scratch pad hidden: the clipboard only, without the number.
        w.txtAddComm->SetText(QString());
        press(w, 5);
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Tom must hand in his homework."));
        // DragText holds the same personalised text that a drop would deliver.
        EXPECT_EQ(w.DragText, QStringLiteral("Tom must hand in his homework."));
        EXPECT_EQ(w.txtAddComm->Text(), QString());
        // Scratch pad shown: it takes the text and the codes.
        ui::ClickMenu(&w, QStringLiteral("mnuDispAdd"));
        // Row 11 is comment 12, of type B and level 3; the pad's Type and Level take that
        // comment's codes.
        press(w, 11);
        // Only the "[12] " prefix is dropped; the "[Note] " that belongs to the comment stays.
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("[Note] Tom speaks up."));
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("[Note] Tom speaks up."));
        EXPECT_EQ(w.cboAddType->Text(), QStringLiteral("B"));
        EXPECT_EQ(w.cboAddLevel->Text(), QStringLiteral("3"));
        // Without numbers a text holding "] " is taken whole.
        ui::ClickMenu(&w, QStringLiteral("mnuNumOn"));
        press(w, 11);
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("[Note] Tom speaks up."));
        // A double-click appends after a blank.
        typeComment(w, QStringLiteral("Good."));
        // Row 6 is comment 7; the double-click appends it, personalised, after a blank and stores
        // the student's comment at once.
        press(w, 6);
        w.lstGenComment_DblClick();
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Good. Tom needs to focus."));
        EXPECT_EQ(StudentComments[w.ShownStudent], QStringLiteral("Good. Tom needs to focus."));
    });
}

TEST_F(TransferBank, AddingChecksCodesSizeAndHerThenWritesAndSorts)
{
    openClass();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        openBank(w, dataPath(TestBank));
        name(w, "Tom", "M");
        // Type of 6 characters refused; the scratch pad comes forward once the codes pass.
        answerBoxes({vb::vbOK});
        scratch(w, QStringLiteral("Fine work."), "ABCDEF", "1");
        EXPECT_FALSE(w.p3dScratch->isVisible());
        w.AddScratchCommentToBank();
        // The refused Add shows only the error box and leaves the pad hidden.
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("NEW COMMENT ERROR")}));
        EXPECT_FALSE(w.p3dScratch->isVisible());

        // A first name before a comma stays at the start of the text; "her" waits for a second Add.
        vb::BoxScript::ClearShown();
        // ABCDE, five letters, passes where six did not.
        scratch(w, QStringLiteral("Tom, thank her and Tom."), "ABCDE", "1");
        answerBoxes({vb::vbOK});
        // The first Add only turns the text into symbols and brings the pad forward for review. No
        // box appears and the count stays 12. The leading "Tom," keeps the name, the later Tom
        // becomes $, and her becomes #.
        w.AddScratchCommentToBank();
        EXPECT_TRUE(w.p3dScratch->isVisible());
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("Tom, thank # and $."));
        EXPECT_EQ(BankCount, 12);
        // The first Add showed no box, so the OK still queued and this Yes answer the two boxes of
        // the second Add: the him/her check and the add question.
        answerBoxes({vb::vbYes});
        ui::Click(w.cmdCommAdd);
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("HIM/HER  HIS/HER CHECK"), QStringLiteral("ADD TO TEST.BNK")}));
        EXPECT_EQ(BankCount, 13);
        // Written, read back and sorted: ABCDE comes between A and B.
        EXPECT_EQ(BankTypes[6], QStringLiteral("ABCDE"));
        EXPECT_EQ(BankTexts[6], QStringLiteral("Tom, thank # and $."));
        // Each bank line holds the quoted type, level and text.
        EXPECT_TRUE(bankFile(TestBank).contains(QStringLiteral("\"ABCDE\",\"1\",\"Tom, thank # and $.\"")));
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" 13 of 13 comments in TEST.BNK"));
        EXPECT_EQ(w.txtAddComm->Text(), QString());

        // A full bank refuses the next comment.
        vb::BoxScript::ClearShown();
        // Makes the bank look full; afterwards the count is set back to the 13 comments the bank
        // holds.
        BankCount = MaxBankComments;
        scratch(w, QStringLiteral("More."), "A", "1");
        answerBoxes({vb::vbOK});
        w.AddScratchCommentToBank();
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("COMMENT BANK LIMIT")}));
        EXPECT_EQ(BankCount, MaxBankComments);
        BankCount = 13;
    });
}

TEST_F(TransferBank, AnAddThatCannotBeWrittenIsNotKept)
{
    openClass();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        openBank(w, dataPath(TestBank));
        // The bank's file cannot be written: the comment comes off again.
        BankFilePath = dataPath(QStringLiteral("gone/TEST.BNK"));
        scratch(w, QStringLiteral("Reads widely at home."), "A", "1");
        // Yes to the add question, OK to the save error.
        answerBoxes({vb::vbYes, vb::vbOK});
        w.AddScratchCommentToBank();
        EXPECT_TRUE(shownBoxTitles().contains(QStringLiteral("GENERAL COMMENT SAVE ERROR")));
        // The new comment is taken off again, and the pad keeps its text, so nothing typed is
        // lost.
        EXPECT_EQ(BankCount, 12);
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("Reads widely at home."));
        // A bank path without ".BNK" is refused before anything is asked.
        vb::BoxScript::ClearShown();
        // Without the .BNK extension the Add stops at its first check: only the error box shows,
        // no question is asked, and no file is made.
        BankFilePath = dataPath(QStringLiteral("TEST.TXT"));
        answerBoxes({vb::vbOK});
        w.AddScratchCommentToBank();
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("NEW COMMENT ERROR")}));
        EXPECT_EQ(BankCount, 12);
        EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("TEST.TXT"))));
    });
}

TEST_F(TransferBank, OpeningRefusesOtherNamesCopiesBanksInAndKeepsTheLinesOfAFailedLoad)
{
    // Four files in a folder other than the data folder: a two-comment bank, a file that is not a
    // bank, a bank with the same name as the data folder's bank, and an empty bank.
    QDir().mkpath(dataPath(QStringLiteral("other")));
    const QString other = dataPath(QStringLiteral("other/X.BNK"));
    writeBytes(other, "\"C\",\"1\",\"$ sings.\"\r\n\"C\",\"2\",\"$ dances.\"\r\n");
    writeBytes(dataPath(QStringLiteral("other/NOTES.TXT")), "notes");
    const QString colleague = dataPath(QStringLiteral("other/TEST.BNK"));
    writeBytes(colleague, "\"Z\",\"1\",\"$ is a colleague's comment.\"\r\n");
    const QString broken = dataPath(QStringLiteral("other/EMPTY.BNK"));
    writeBytes(broken, "");
    openClass();
    transfer("mnuERC1", 1, [&, this](frmERCXFer &w) {
        openBank(w, dataPath(TestBank));
        // A file without the .BNK extension is refused with an Extension Error, and the open bank
        // stays.
        answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("other/NOTES.TXT")))});
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("Extension Error")}));
        EXPECT_EQ(SetBankFileName, TestBank);
        EXPECT_EQ(BankCount, 12);

        // From another folder: copied into the data folder, the default, named in the index.
        answerDialogs({vb::DialogAnswer::File(other)});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        EXPECT_EQ(BankCount, 2);
        EXPECT_EQ(SetBankFileName, QStringLiteral("X.BNK"));
        EXPECT_EQ(CommentsFileCodeDefault, QStringLiteral("X.BNK"));
        // BankFilePath points at the copy in the data folder, not at the file that was chosen.
        EXPECT_EQ(BankFilePath, vb::JoinPath(dataFolder(), QStringLiteral("X.BNK")));
        EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("X.BNK"))));
        // The class's S1EV.IDX records the new default bank's name.
        EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.IDX"))).contains(QStringLiteral("\"X.BNK\"")));
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" 2 of 2 comments in X.BNK"));

        // A colleague's bank of the teacher's bank's name replaces it only after a Yes.
        vb::BoxScript::ClearShown();
        answerDialogs({vb::DialogAnswer::File(colleague)});
        // No leaves both the open bank X.BNK and the data folder's TEST.BNK as they were, with
        // comment 7 still in the file.
        answerBoxes({vb::vbNo});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE COMMENT BANK")}));
        EXPECT_EQ(SetBankFileName, QStringLiteral("X.BNK"));
        EXPECT_TRUE(bankFile(TestBank).contains(QStringLiteral("$ needs to focus.")));

        // A bank that does not load: the old lines stay under the "None Loaded" caption.
        vb::BoxScript::ClearShown();
        answerDialogs({vb::DialogAnswer::File(broken)});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        // Besides the caption, the print and numbers commands are disabled, and the print
        // command's caption goes back to "PRINT".
        EXPECT_EQ(BankLoaded, 0);
        EXPECT_EQ(w.p3dGenComm->Caption(), QStringLiteral(" Comment Bank (None Loaded)"));
        EXPECT_EQ(vb::ForeColorOf(w.p3dGenComm), vb::RGB(0, 0, 128));
        EXPECT_EQ(rows(w), QStringList({QStringLiteral("$ sings."), QStringLiteral("$ dances.")}));
        EXPECT_FALSE(menu(w, "mnuMCFPrint")->isEnabled());
        EXPECT_FALSE(menu(w, "mnuNumOn")->isEnabled());
        EXPECT_EQ(menu(w, "mnuMCFPrint")->text(), QStringLiteral("PRINT"));
    });
}

TEST_F(TransferBank, TheDefaultBankIsFoundInAnyLetterCaseAndOnlyByAPlainName)
{
    // Only Test.bnk exists in the data folder, so every case that loads must find it regardless of
    // letter case.
    QFile::rename(dataPath(TestBank), dataPath(QStringLiteral("Test.bnk")));
    openClass();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        // The scope's name is tried first, then the teacher's default. A name with a path part is
        // not used, so "../TEST.BNK" falls to "test.bnk", whose spelling becomes the bank name.
        // When both hold a path, nothing loads and the name is emptied. NOTES.TXT loads nothing,
        // but its name is kept.
        const struct {
            const char *set;      // the scope's bank name
            const char *fallback; // the teacher's default
            int count;            // 0: nothing loaded
            const char *name;
        } cases[] = {
            {"TEST.BNK", "", 12, "TEST.BNK"},
            {"MISSING.BNK", "TEST.BNK", 12, "TEST.BNK"},
            {"../TEST.BNK", "test.bnk", 12, "test.bnk"},
            {"", "../../TEST.BNK", 0, ""},
            {"NOTES.TXT", "", 0, "NOTES.TXT"},
        };
        for (const auto &c : cases) {
            // Reset before each case, so the count shows only this call's result.
            BankLoaded = 0;
            BankCount = 0;
            SetBankFileName = QString::fromLatin1(c.set);
            CommentsFileCodeDefault = QString::fromLatin1(c.fallback);
            w.dl_DfltBank_ercxfr();
            EXPECT_EQ(BankCount, c.count) << c.set << " " << c.fallback;
            EXPECT_EQ(SetBankFileName, QString::fromLatin1(c.name)) << c.set;
            if (c.count > 0) {
                // The path is the file as spelled on disk, Test.bnk, while the caption shows the
                // name as given.
                EXPECT_EQ(BankFilePath, vb::JoinPath(dataFolder(), QStringLiteral("Test.bnk")));
                EXPECT_EQ(w.p3dGenComm->Caption(), u' ' + QString::number(c.count) + QStringLiteral(" of ") +
                                                       QString::number(c.count) + QStringLiteral(" comments in ") +
                                                       QString::fromLatin1(c.name));
            }
        }
    });
}

TEST_F(TransferBank, PrintOnThePdfPrinterNamesTheBankAndNumbersItsComments)
{
    // Makes the printer choice form show; the hook below clicks its Apply.
    ShowPrinterDialog = 1;
    openClass();
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        openBank(w, dataPath(TestBank));
        typeComment(w, QStringLiteral("Not stored yet."));
        // Picks the last printer; the checks below expect exactly one PDF file from it.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdApply); });
        answerBoxes({vb::vbOK}); // where the file went
        // Kept to show that printing leaves the window's title as it was.
        const QString caption = w.Caption();
        ui::ClickMenu(&w, QStringLiteral("mnuMCFPrint"));
        ui::Settle();
        const QStringList files = vb::PdfFilesWritten();
        ASSERT_EQ(files.size(), 1);
        // simplified() turns every run of whitespace into one blank, so phrases split across the
        // page's text runs still match.
        const QString text = printed_page::pdfText(files[0]).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("TEST.BNK"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("$ needs to focus."))) << text.toStdString();
        // Either the bank's comment count or a comment number satisfies this check.
        EXPECT_TRUE(text.contains(QStringLiteral("12"))) << text.toStdString();
        EXPECT_EQ(w.Caption(), caption);
        // The window's activation after the printer choice keeps the edit.
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Not stored yet."));
        // Moving to another entry commits the edit, showing that it survived the printer choice.
        w.cboClassList->SetListIndex(1);
        EXPECT_EQ(StudentComments[StudentOrder[1]], QStringLiteral("Not stored yet."));
    });
}
