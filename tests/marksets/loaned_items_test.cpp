// The loaned-items panel of the mark-set window on class 8C, whose M18C.TBK holds list 1 "Math
// Textbook" (Nelson, 12.50: Adams MT-103 Lost, Brown MT-101 Returned, Chen MT-102, Evans MT-105,
// and MT-106 Paid of the deleted record 6) and list 5 "Calculator" without IDs. The panel lists
// the five active students alphabetically: Adams, Brown, Chen, Dubois, Evans.
#include "markset_fixture.h"

#include "core/class_orders.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <QTimer>

using namespace QZ07_98;

namespace {

constexpr int Red = 0x0000FF;

class LoanedItemsPanel : public MarkSetWindowFixture {
public:
    enum Student { Brown = 1, Chen = 2, Adams = 3, Dubois = 4, Evans = 5, Gone = 6 };

    static QString &id(int s, int list = 0) { return LoanedItemIds[s * 11 + list]; }
    static QString &status(int s, int list = 0) { return LoanedItemIds[s * 11 + list + LoanedPlaneSize]; }
    QString tbkFile() const { return markFile("M18C.TBK"); }

    frmMarkSet &openPanel()
    {
        openClass();
        frmMarkSet &f = open(3);
        EXPECT_TRUE(f.p3dTBook->isVisible());
        return f;
    }
    // Shows the panel's student at a position (from 1), as a pick in the student list does.
    static void showStudent(frmMarkSet &f, int position) { ui::Pick(f.cboTB_Kid, position - 1); }
    // Types into the ID box and leaves it with the key: Return, Up, Down, or none (the focus
    // then goes to the list choice, which checks nothing).
    static void typeId(frmMarkSet &f, const QString &text, int key = 0)
    {
        ui::Enter(f.txtTextID);
        f.txtTextID->SetText(QString());
        ui::Type(f.txtTextID, text);
        if (key)
            ui::Key(f.txtTextID, key);
        else
            ui::Enter(f.cboLoanList);
    }
    static void typeStatus(frmMarkSet &f, const QString &text)
    {
        ui::Enter(f.cboLoanStatus);
        f.cboLoanStatus->setEditText(QString());
        ui::Type(f.cboLoanStatus, text);
        ui::Enter(f.cboLoanList);
    }
};

// ------------------------------------------------------------------ opening

TEST_F(LoanedItemsPanel, TheClassMenuOpensTheFirstListAndBackReturnsToTheMainWindow)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuCLTextBook"))->isEnabled());
    const QByteArray tbk = readBytes(tbkFile());
    QFile::remove(dataPath(QStringLiteral("VORQ9USR.CFG")));
    bool seen = false;
    ui::WhenShown(QStringLiteral("frmMarkSet"), [&](vb::Form &w) {
        QTimer::singleShot(0, &w, [&] {
            auto &f = static_cast<frmMarkSet &>(w);
            seen = true;
            EXPECT_EQ(ScreenCode, 15);
            EXPECT_TRUE(f.p3dTBook->isVisible());
            EXPECT_FALSE(f.p3dCSubj->isVisible());
            EXPECT_EQ(f.p3dTBook->Caption(), " LOANED ITEMS: Math Textbook");
            EXPECT_FALSE(f.cmdTBook->isEnabled());
            EXPECT_TRUE(f.cmdCurrSubj->isEnabled());
            EXPECT_EQ(f.cboLoanList->ListCount(), 10);
            EXPECT_EQ(f.cboLoanList->Text(), "1");
            EXPECT_EQ(f.txtTBTitle->Text(), "Math Textbook");
            EXPECT_EQ(f.txtTBPub->Text(), "Nelson");
            EXPECT_EQ(f.txtTBCost->Text(), "12.50");
            EXPECT_EQ(f.cboTB_Kid->ListCount(), 5);
            EXPECT_EQ(f.cboTB_Kid->List(0), "1. Adams, Emma");
            EXPECT_EQ(f.CurrentLoanStudent, Adams);
            EXPECT_EQ(f.txtTextID->Text(), "MT-103");
            EXPECT_EQ(f.cboLoanStatus->currentText(), "Lost");
            EXPECT_EQ(f.grdText->Row(), 1);
            EXPECT_EQ(f.grdText->TextAt(0, 2), "Identification");
            EXPECT_EQ(f.grdText->TextAt(2, 0), "2 ");
            EXPECT_EQ(f.grdText->TextAt(2, 1), "Brown, Alice");
            EXPECT_EQ(f.grdText->TextAt(2, 2), "MT-101");
            EXPECT_EQ(f.grdText->TextAt(2, 3), "Returned");
            // The status list: an empty line and the teacher's labels.
            EXPECT_EQ(f.cboLoanStatus->ListCount(), LoanStatusCount + 1);
            EXPECT_EQ(f.cboLoanStatus->List(0), "");
            // Print boxes: the titled lists 1 and 5, list 1 checked.
            EXPECT_EQ(f.chkHCTBook(0)->Value(), 1);
            EXPECT_TRUE(f.chkHCTBook(4)->isEnabled());
            EXPECT_EQ(f.chkHCTBook(4)->Value(), 0);
            EXPECT_FALSE(f.chkHCTBook(1)->isEnabled());
            EXPECT_TRUE(f.optCol2Heading(0)->Value());
            ui::Click(f.cmdCSExit);
        });
    });
    ui::ClickMenu(&main, QStringLiteral("mnuCLTextBook"));
    ui::Settle();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(main.isVisible());
    // Nothing changed: the lists are not written, the teacher's settings always are.
    EXPECT_EQ(readBytes(tbkFile()), tbk);
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("VORQ9USR.CFG"))));
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

TEST_F(LoanedItemsPanel, TheGridShowsTwentyTwoRowsAndScrollsWithTheStudent)
{
    openClass();
    // 25 more active students: 30 in the panel.
    for (int s = 7; s <= 31; ++s) {
        StudentLastNames[s] = QStringLiteral("Zed%1").arg(s, 2, 10, QLatin1Char('0'));
        StudentFirstNames[s] = QStringLiteral("Kid");
        StudentMembership[s] = 1;
    }
    StudentCount = 31;
    frmMarkSet &f = open(3);
    ASSERT_EQ(f.cboTB_Kid->ListCount(), 30);
    EXPECT_EQ(f.grdText->Rows(), 31);
    const int row = f.grdText->RowHeight(1) + vb::TwipsPerPixel;
    EXPECT_EQ(vb::HeightOf(f.grdText), std::min(row * 23 + 255, 5775));
    EXPECT_LE(vb::HeightOf(f.grdText), 5775);
    showStudent(f, 24);
    typeId(f, QStringLiteral("Z-25"), Qt::Key_Down);
    EXPECT_EQ(f.CurrentLoanRow, 25);
    EXPECT_EQ(f.grdText->TopRow(), 4);
    typeId(f, QString(), Qt::Key_Up);
    EXPECT_EQ(f.grdText->TopRow(), 3);

    // The class heading over the names: a long one is cut.
    struct Case {
        const char *heading;
        const char *shown;
    };
    for (const Case &c : {Case{"8C Mathematics and Scienc", "8C Mathematics and Scienc"},
                          Case{"8C Mathematics and Science", "8C Mathematics and S..."}}) {
        ClassHeading = QString::fromLatin1(c.heading);
        f.FillLoanGrid();
        EXPECT_EQ(f.grdText->TextAt(0, 1), c.shown);
    }
}

TEST_F(LoanedItemsPanel, AClassWithoutActiveStudentsLeavesOnlyTheListsToEdit)
{
    openClass();
    for (int s = 1; s <= StudentCount; ++s)
        StudentMembership[s] = 0;
    frmMarkSet &f = open(3);
    EXPECT_EQ(f.cboTB_Kid->ListCount(), 0);
    for (QWidget *w : {static_cast<QWidget *>(f.txtTextID), static_cast<QWidget *>(f.cboLoanStatus),
                       static_cast<QWidget *>(f.cmdAutoFill), static_cast<QWidget *>(f.cmdClearIDs)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.txtTBTitle->isEnabled());
    EXPECT_EQ(f.CurrentLoanStudent, 0);
}

// ------------------------------------------------------------------ item IDs and statuses

TEST_F(LoanedItemsPanel, ItemIdsAreUniqueInTheirListWithoutRegardToCase)
{
    LoanEnterNext = 1;
    frmMarkSet &f = openPanel();
    // Brown's ID in other letters: refused, naming Brown, and the step is blocked.
    answerBoxes({vb::vbOK});
    typeId(f, QStringLiteral("mt-101"), Qt::Key_Down);
    EXPECT_EQ(shownBoxTitles().value(0), "DUPLICATE ID CODES");
    EXPECT_EQ(shownBoxTexts().value(0), "[mt-101] has already been assigned to Alice Brown.\n\nPlease re-enter.");
    EXPECT_EQ(f.CurrentLoanRow, 1);
    EXPECT_EQ(id(Adams), "MT-103");
    EXPECT_EQ(f.txtTextID->Text(), "mt-101");
    EXPECT_EQ(f.cmdCSExit->Caption(), "< &Back");

    // The own ID in other letters replaces it; emptied, it takes the status with it.
    typeId(f, QStringLiteral("mt-103"));
    EXPECT_EQ(id(Adams), "mt-103");
    EXPECT_EQ(status(Adams), "Lost");
    EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");
    typeId(f, QString());
    EXPECT_EQ(id(Adams), "");
    EXPECT_EQ(status(Adams), "");
    EXPECT_EQ(f.grdText->TextAt(1, 3), "");

    // In upper case style, ab12 is AB12, compared in that form.
    MarkSetLetterStyles[4] = 2;
    showStudent(f, 4);
    typeId(f, QStringLiteral("ab12"), Qt::Key_Return);
    EXPECT_EQ(id(Dubois), "AB12");
    EXPECT_EQ(f.grdText->TextAt(4, 2), "AB12");
    EXPECT_EQ(f.CurrentLoanStudent, Evans);
    answerBoxes({vb::vbOK});
    typeId(f, QStringLiteral("ab12"), Qt::Key_Up);
    EXPECT_EQ(shownBoxTexts().value(1), "[AB12] has already been assigned to F\u00e9lix Dubois.\n\nPlease re-enter.");
    EXPECT_EQ(id(Evans), "MT-105");

    // Another list may hold the same ID.
    ui::Pick(f.cboLoanList, 4);
    EXPECT_EQ(f.p3dTBook->Caption(), " LOANED ITEMS: Calculator");
    EXPECT_EQ(f.CurrentLoanStudent, Adams);
    typeId(f, QStringLiteral("MT-101"));
    EXPECT_EQ(id(Adams, 4), "MT-101");
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

TEST_F(LoanedItemsPanel, StepsStopAtBothEndsOfTheList)
{
    frmMarkSet &f = openPanel();
    LoanEnterNext = 1;
    const int beeps = vb::BeepCount();
    typeId(f, QStringLiteral("MT-103"), Qt::Key_Up);
    EXPECT_EQ(f.lblTBScroll->Caption(), "Top of list");
    EXPECT_EQ(vb::ForeColorOf(f.lblTBScroll), Red);
    EXPECT_EQ(vb::BeepCount(), beeps + 1);
    showStudent(f, 5);
    typeId(f, QStringLiteral("MT-105"), Qt::Key_Return);
    EXPECT_EQ(f.lblTBScroll->Caption(), "End of list");
    EXPECT_EQ(vb::BeepCount(), beeps + 2);
    EXPECT_EQ(f.CurrentLoanRow, 5);
    // A click in the grid picks its student and restores the hint.
    ui::ClickCell(f.grdText, 2, 1);
    EXPECT_EQ(f.CurrentLoanStudent, Brown);
    EXPECT_EQ(f.txtTextID->Text(), "MT-101");
    EXPECT_EQ(f.lblTBScroll->Caption(), "Use [Up]/[Down] keys to scroll list.");
    EXPECT_EQ(f.LoansChanged, 0);
}

TEST_F(LoanedItemsPanel, AStatusNeedsAnIdAndAtMostTwelveCharacters)
{
    struct Case {
        int position;
        const char *typed;
        const char *refusal; // the box's title, or nothing
        const char *stored;
    };
    const Case cases[] = {
        {3, " Replaced12 ", nullptr, " Replaced12 "}, // blanks are not counted, but kept
        {3, "Replaced1234", nullptr, "Replaced1234"},
        {3, "Replaced12345", "TOO LONG", "Replaced1234"},
        {3, "Lo\"st", "INPUT ERROR", "Replaced1234"},
        {4, "Lost", "MISSING ID CODE", ""},
        {4, "", "MISSING ID CODE", ""},
    };
    frmMarkSet &f = openPanel();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        showStudent(f, c.position);
        const int student = f.CurrentLoanStudent;
        const int shown = int(shownBoxTitles().size());
        if (c.refusal)
            answerBoxes({vb::vbOK});
        typeStatus(f, QString::fromLatin1(c.typed));
        EXPECT_EQ(shownBoxTitles().size(), shown + (c.refusal ? 1 : 0));
        if (c.refusal)
            EXPECT_EQ(shownBoxTitles().last(), c.refusal);
        // The focus stays in a box that refused what it was given: the text goes back.
        if (c.refusal && c.position == 3) {
            f.cboLoanStatus->setEditText(status(student));
            ui::Enter(f.cboLoanList);
        }
        EXPECT_EQ(status(student), c.stored);
        EXPECT_EQ(f.grdText->TextAt(c.position, 3), c.stored);
    }
    EXPECT_EQ(shownBoxTexts().last(), "An Identification Code must be entered before indicating its 'Status'.");
    EXPECT_EQ(f.cboLoanStatus->currentText(), "");
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

// A status picked from the list is stored at once, in the tables and the grid, also when the list
// already showed that item for another student; the close box writes it with an ID still being typed.
TEST_F(LoanedItemsPanel, APickedStatusIsStoredAndTheCloseBoxWritesIt)
{
    LoanStatusCount = 3;
    LoanStatusLabels[1] = QStringLiteral("Returned");
    LoanStatusLabels[2] = QStringLiteral("Lost");
    LoanStatusLabels[3] = QStringLiteral("Paid");
    frmMarkSet &f = openPanel();
    ASSERT_EQ(f.cboLoanStatus->List(3), "Paid");
    showStudent(f, 3);
    ui::Pick(f.cboLoanStatus, 3);
    EXPECT_EQ(status(Chen), "Paid");
    EXPECT_EQ(f.grdText->TextAt(3, 3), "Paid");
    EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");
    // The list still stands on "Paid": picking it again changes only the text, as the list does.
    showStudent(f, 5);
    ASSERT_EQ(f.cboLoanStatus->ListIndex(), 3);
    ASSERT_EQ(f.cboLoanStatus->currentText(), "");
    f.cboLoanStatus->setEditText(QStringLiteral("Paid"));
    emit f.cboLoanStatus->activated(3);
    ui::Settle();
    EXPECT_EQ(status(Evans), "Paid");
    EXPECT_TRUE(shownBoxTitles().isEmpty());

    showStudent(f, 4);
    ui::Enter(f.txtTextID);
    ui::Type(f.txtTextID, QStringLiteral("MT-104"));
    f.close();
    ui::Settle();
    EXPECT_FALSE(f.isVisible());
    ClearLoanedItemTables();
    LoadLoanedItems();
    EXPECT_EQ(status(Chen), "Paid");
    EXPECT_EQ(status(Evans), "Paid");
    EXPECT_EQ(id(Dubois), "MT-104");
}

// ------------------------------------------------------------------ titles, authors and values

TEST_F(LoanedItemsPanel, ATitleIsRemovedOnlyOnceItsIdsAreCleared)
{
    frmMarkSet &f = openPanel();
    answerBoxes({vb::vbOK});
    typeInto(f.txtTBTitle, QString());
    EXPECT_EQ(shownBoxTitles().value(0), "DELETE ITEM");
    EXPECT_EQ(shownBoxTexts().value(0), "You must clear all ID Codes before you can delete this item.");
    EXPECT_EQ(f.txtTBTitle->Text(), "Math Textbook");
    EXPECT_EQ(LoanedListTitles[0], "Math Textbook");

    answerBoxes({vb::vbYes});
    ui::Click(f.cmdClearIDs);
    EXPECT_EQ(shownBoxTitles().value(1), "CLEAR ALL IDs?");
    EXPECT_EQ(shownBoxTexts().value(1), "Do you want to delete ALL Item Identifications for 'Math Textbook'?");
    for (int s : {Adams, Brown, Chen, Evans})
        EXPECT_EQ(id(s) + status(s), "") << s;
    EXPECT_EQ(id(Gone), "MT-106"); // the deleted record keeps its own
    EXPECT_EQ(f.grdText->TextAt(2, 2), "");

    typeInto(f.txtTBTitle, QString());
    EXPECT_EQ(shownBoxTitles().size(), 2);
    EXPECT_EQ(LoanedListTitles[0], "");
    EXPECT_EQ(LoanedListPublishers[0], "Nelson");
    EXPECT_EQ(LoanedListValues[0], 12.5f);
    EXPECT_EQ(f.p3dTBook->Caption(), " LOANED ITEMS");
    for (QWidget *w : {static_cast<QWidget *>(f.txtTextID), static_cast<QWidget *>(f.cboLoanStatus),
                       static_cast<QWidget *>(f.cmdAutoFill), static_cast<QWidget *>(f.cmdClearIDs),
                       static_cast<QWidget *>(f.grdText)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(f.chkHCTBook(0)->Value(), 0);
    EXPECT_FALSE(f.chkHCTBook(0)->isEnabled());

    // A title stored anywhere checks list 1's box again when list 1 has a title.
    MarkSetLetterStyles[2] = 1;
    typeInto(f.txtTBTitle, QStringLiteral("  world atlas "));
    EXPECT_EQ(LoanedListTitles[0], "World Atlas");
    EXPECT_EQ(f.p3dTBook->Caption(), " LOANED ITEMS: World Atlas");
    EXPECT_TRUE(f.txtTextID->isEnabled());
    f.chkHCTBook(0)->SetValue(0);
    ui::Pick(f.cboLoanList, 4);
    typeInto(f.txtTBTitle, QStringLiteral("graphing calculator"));
    EXPECT_EQ(f.chkHCTBook(0)->Value(), 1);
    EXPECT_EQ(f.chkHCTBook(4)->Value(), 0);
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

TEST_F(LoanedItemsPanel, ValuesTakeACommaAndShowTwoDecimals)
{
    struct Case {
        const char *typed;
        float stored;
        const char *shown;
        const char *shownAgain; // once the list is chosen again
    };
    const Case cases[] = {
        {"12,5", 12.5f, "12.50", "12.50"}, {"0.5", 0.5f, ".50", "0.50"}, {"", 0, "", "0.00"},
        {"1a", 0, "", "0.00"}, // refused: the value stays
    };
    frmMarkSet &f = openPanel();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const bool refused = QByteArray(c.typed) == "1a";
        if (refused)
            answerBoxes({vb::vbOK});
        typeInto(f.txtTBCost, QString::fromLatin1(c.typed));
        if (refused) {
            EXPECT_EQ(shownBoxTitles().value(0), "INPUT ERROR");
            EXPECT_EQ(LoanedListValues[0], c.stored);
            // Out of the box the focus went back to, emptied.
            f.txtTBCost->SetText(QString());
            ui::Enter(f.cboLoanList);
        }
        EXPECT_EQ(LoanedListValues[0], c.stored);
        EXPECT_EQ(f.txtTBCost->Text(), c.shown);
        ui::Pick(f.cboLoanList, 1);
        ui::Pick(f.cboLoanList, 0);
        EXPECT_EQ(f.txtTBCost->Text(), c.shownAgain);
    }
    // The author is put in its letter style; emptied, it is empty.
    MarkSetLetterStyles[3] = 2;
    typeInto(f.txtTBPub, QStringLiteral(" pearson "));
    EXPECT_EQ(LoanedListPublishers[0], "PEARSON");
    typeInto(f.txtTBPub, QString());
    EXPECT_EQ(LoanedListPublishers[0], "");
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

// ------------------------------------------------------------------ whole lists

TEST_F(LoanedItemsPanel, ApplyToAllFillsTheStatusesOfStudentsWithAnId)
{
    struct Case {
        int answer;
        const char *text;
        const char *asked; // the end of the question's first line
        // Adams, Brown, Chen, Dubois, Evans, and the deleted record 6
        const char *statuses[6];
    };
    const Case cases[] = {
        {vb::vbYes, "Damaged", "[Damaged]?", {"Damaged", "Damaged", "Damaged", "", "Damaged", "Paid"}},
        {vb::vbNo, "Damaged", "[Damaged]?", {"Lost", "Returned", "Damaged", "", "Damaged", "Paid"}},
        {vb::vbCancel, "Damaged", "[Damaged]?", {"Lost", "Returned", "", "", "", "Paid"}},
        {vb::vbYes, " ", "[Blank]?", {" ", " ", " ", "", " ", "Paid"}},
        {vb::vbNo, "", "[Blank]?", {"Lost", "Returned", "", "", "", "Paid"}},
    };
    frmMarkSet &f = openPanel();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.asked + std::to_string(c.answer));
        // The lists as the file holds them.
        LoanedItemsLoaded = 0;
        ui::Click(f.cmdCurrSubj);
        ui::Click(f.cmdTBook);
        f.cboLoanStatus->setEditText(QString::fromLatin1(c.text));
        f.LoansChanged = 0;
        answerBoxes({c.answer});
        ui::Click(f.cmdAutoFill);
        EXPECT_EQ(shownBoxTitles().last(), "LOANED ITEMS STATUS - FILL");
        EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("Replace all current Status Labels with ") + c.asked +
                                              "\n\nClick on:\n  - YES: to replace ALL labels\n"
                                              "  - NO: To replace only [Blank] labels.\n");
        const int records[] = {Adams, Brown, Chen, Dubois, Evans, Gone};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(status(records[i]), c.statuses[i]) << i;
        EXPECT_EQ(f.grdText->TextAt(3, 3), c.statuses[2]);
        EXPECT_EQ(f.LoansChanged, c.answer == vb::vbCancel ? 0 : 1);
    }
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

// ------------------------------------------------------------------ options and leaving

TEST_F(LoanedItemsPanel, OptionsAreTeacherSettings)
{
    LoanPrintOptions[1] = 3;
    LoanEnterNext = 1;
    frmMarkSet &f = openPanel();
    EXPECT_EQ(f.cboNamePlus(0)->ListIndex(), 0);
    EXPECT_EQ(f.cboNamePlus(1)->Text(), "Home Form");
    UserConfigChanged = 0;
    ui::Pick(f.cboNamePlus(0), 4);
    EXPECT_EQ(LoanPrintOptions[0], 4);
    EXPECT_EQ(UserConfigChanged, 1);
    ui::Click(f.optCol2Heading(1));
    EXPECT_EQ(LoanColumn2Heading, 1);
    ui::Click(f.chkLoanedEnter);
    EXPECT_EQ(LoanEnterNext, 0);
    // Enter then only moves on, storing on the way out of the box.
    typeId(f, QStringLiteral("MT-1030"), Qt::Key_Return);
    EXPECT_EQ(f.CurrentLoanRow, 1);
    EXPECT_EQ(id(Adams), "MT-1030");
    EXPECT_EQ(f.LoansChanged, 1);
}

TEST_F(LoanedItemsPanel, ChangesSurviveOtherPanelsAndBackWritesThem)
{
    frmMarkSet &f = openPanel();
    showStudent(f, 4);
    typeId(f, QStringLiteral("MT-104"));
    ui::Click(f.cmdCurrSubj);
    EXPECT_FALSE(f.p3dTBook->isVisible());
    ui::Click(f.cmdTBook);
    EXPECT_EQ(f.grdText->TextAt(4, 2), "MT-104");
    EXPECT_EQ(f.LoansChanged, 1);
    EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");
    ui::Click(f.cmdCSExit);
    // Opened without the main window's code, Back only hides the window.
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmMain")), nullptr);
    ClearLoanedItemTables();
    LoadLoanedItems();
    EXPECT_EQ(id(Dubois), "MT-104");
    EXPECT_EQ(id(Adams), "MT-103");
    EXPECT_EQ(LoanedListTitles[4], "Calculator");
}

TEST_F(LoanedItemsPanel, BackWritesTheListsAlsoWhileNoSetIsLoaded)
{
    frmMarkSet &f = openPanel();
    typeId(f, QStringLiteral("MT-300"));
    CurrentSetShortCode.clear();
    ui::Click(f.cmdCSExit);
    ClearLoanedItemTables();
    LoadLoanedItems();
    EXPECT_EQ(id(Adams), "MT-300");
}

TEST_F(LoanedItemsPanel, AnOlderFileOfThreeListsIsReadAndWrittenInTheNewForm)
{
    openClass();
    QFile::remove(tbkFile());
    QFile::copy(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../app/fixtures/M18C_three_lists.TBK")),
                tbkFile());
    frmMarkSet &f = open(3);
    EXPECT_EQ(f.txtTBTitle->Text(), "Atlas");
    EXPECT_EQ(f.txtTBCost->Text(), "30.00");
    EXPECT_EQ(f.grdText->TextAt(2, 2), "A-1");
    EXPECT_EQ(f.grdText->TextAt(3, 3), "Lost");
    EXPECT_FALSE(f.chkHCTBook(1)->isEnabled());
    EXPECT_TRUE(f.chkHCTBook(2)->isEnabled());
    ui::Pick(f.cboLoanList, 2);
    EXPECT_EQ(f.txtTBPub->Text(), "Penguin");
    EXPECT_EQ(f.grdText->TextAt(1, 2), "N-3");
    typeId(f, QStringLiteral("N-4"));
    ui::Click(f.cmdCSExit);
    const QString written = QString::fromLatin1(readBytes(tbkFile()));
    EXPECT_TRUE(written.contains(QStringLiteral("[Loaned Items Data - DO NOT EDIT!!!]\r\n 2 \r\n\"Atlas\""))) << written.toStdString();
    ClearLoanedItemTables();
    LoadLoanedItems();
    EXPECT_EQ(id(Adams, 2), "N-4");
    EXPECT_EQ(status(Chen, 0), "Lost");
}

// Loaned items that could not be written keep the window on its set: loading another set would
// let the next opening of the panel read the file over them.
TEST_F(LoanedItemsPanel, ListsThatCannotBeWrittenKeepTheLoadedSet)
{
    frmMarkSet &f = openPanel();
    typeId(f, QStringLiteral("MT-200"));
    QFile::remove(tbkFile());
    QDir().mkdir(tbkFile());
    ui::Click(f.cmdCurrSubj);
    answerBoxes({vb::vbOK});
    ui::Pick(f.cboSubjFiles, 1);
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("LOANED ITEMS SAVE ERROR: ")));
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(f.cboSubjFiles->Text(), "MAT");
    EXPECT_EQ(f.LoansChanged, 1);
    ui::Click(f.cmdTBook);
    EXPECT_EQ(f.txtTextID->Text(), "MT-200");

    // Once the file can be written, the other set is loaded and the lists read back.
    QDir().rmdir(tbkFile());
    ui::Click(f.cmdCurrSubj);
    ui::Pick(f.cboSubjFiles, 1);
    EXPECT_EQ(CurrentMarkSet, 2);
    EXPECT_EQ(LoanedItemsLoaded, 0);
    ui::Click(f.cmdTBook);
    EXPECT_EQ(f.txtTextID->Text(), "MT-200");
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

} // namespace
