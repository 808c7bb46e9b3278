// The class lists and forms window on class 8C (six records: Brown, Chen, Adams, Dubois and Evans
// active, Gone deleted; mark sets MAT with four of them, SCI with four, HIS): its openers and
// panels, the choice of students, the list panel's boxes, the print options it shows and keeps
// in the teacher's settings, and its doors to the other windows.
#include "../app/main_window_fixture.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "marksets/frmMarkSet.h"
#include "seating/frmPrintClass.h"
#include "ui/window_table.h"
#include "platform/msgbox.h"
#include "qstring_printer.h"

#include <QDir>
#include <functional>
#include <ostream>

using namespace QZ07_98;

namespace {

// Stand-ins for the windows the doors open.
template <int N>
class StandIn : public vb::Form {
public:
    // The constructor reads Name() when the form is built, so each N's name must be assigned
    // before its first LoadStandIn call; every instantiation keeps its own static name, which is
    // how three distinct windows come from one template.
    StandIn() : vb::Form(Name()) {}
    static QString &Name()
    {
        static QString name;
        return name;
    }
};
template <int N>
vb::Form *LoadStandIn()
{
    return &vb::FormOf<StandIn<N>>();
}

class PrintClass : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        SetDefaultSettings();
        // Points the teacher's configuration file into the test data folder; tests read it back
        // through section() or check that it was never created.
        UserConfigFile = dataPath(UserConfigFileName);
    }

    void openClass()
    {
        // The class folder sits two levels above the fixtures folder; cleanPath removes the ".."
        // steps from the joined path.
        openFixtureClass(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../app/fixtures/QZ8C06")));
        // Both codes are zeroed after the class opens, so the panel the window picks depends only
        // on what each test passes to open().
        ScreenCode = 0;
        ClassEditMode = 0;
    }
    // Opens the window modeless, as its openers leave the codes.
    static frmPrintClass &open(int16_t screenCode = 0, int16_t classEditMode = 0)
    {
        // The window reads both codes as it loads, as the opener test's table shows, so they must
        // be set before ui::Open and not after.
        ScreenCode = screenCode;
        ClassEditMode = classEditMode;
        return ui::Open<frmPrintClass>();
    }
    static void reopen()
    {
        // Unloads rather than hides, so the next open() builds a fresh window that reads the codes
        // and stored options again; Settle lets the unload finish first.
        vb::Unload<frmPrintClass>();
        ui::Settle();
    }

    // Opens the window from the main window's "Printed Forms" and runs body while it is shown.
    static void fromMain(frmMain &main, const std::function<void(frmPrintClass &)> &body)
    {
        bool shown = false;
        // The handler is registered before the click because the window is shown during the click;
        // it runs the body while the window is up and hides the window afterwards if the body left
        // it open, so the click can return.
        ui::WhenShown(QStringLiteral("frmPrintClass"), [&](vb::Form &f) {
            ui::Settle();
            auto &w = static_cast<frmPrintClass &>(f);
            shown = true;
            body(w);
            if (w.isVisible())
                w.Hide();
        });
        ui::Click(main.cmdPrintForms);
        ui::Settle();
        // Fails when the handler never ran, so a body that was never reached cannot pass silently.
        EXPECT_TRUE(shown) << "the class lists window was not shown";
    }

    static QStringList entries(const vb::ComboBox *c)
    {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i)
            out << c->List(i);
        return out;
    }
    static QList<int> boxes(const frmPrintClass &w)
    {
        QList<int> out;
        // Eleven boxes, indices 0 to 10 inclusive, in the same order as ListFields and as the
        // eleven values that follow the key and first two lines of the options section.
        for (int i = 0; i <= 10; ++i)
            out << w.chkList(i)->Value();
        return out;
    }
    static QList<int16_t> students()
    {
        // StudentOrder is read from index 1, so index 0 is skipped; the result holds
        // SetStudentCount record numbers, e.g. {3, 1, 2, 4} for four students in name order.
        return QList<int16_t>(StudentOrder + 1, StudentOrder + 1 + SetStudentCount);
    }
    // The lines of the teacher's configuration file from the section key on, `count` of them.
    QStringList section(const QString &key, int count) const
    {
        // The file is split on CRLF, so each element is one stored line; a key that is not found
        // gives an empty list.
        const QStringList lines = QString::fromLatin1(readBytes(UserConfigFile)).split(QStringLiteral("\r\n"));
        const qsizetype at = lines.indexOf(key);
        // Returns the key line plus count more, so section(key, 13) yields 14 elements with the
        // key first.
        return at < 0 ? QStringList() : lines.mid(at, count + 1);
    }
};

TEST_F(PrintClass, TheMainWindowOpensItOnTheLoadedSetAndBackReturnsWithoutWritingTheSettings)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    ASSERT_TRUE(main.cmdPrintForms->isEnabled());
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuCLPrint"))->isEnabled());
    fromMain(main, [&](frmPrintClass &w) {
        // Opening from the main window sets ScreenCode to 4, which with ClassEditMode 0 gives
        // panel 0 in the opener table.
        EXPECT_EQ(ScreenCode, 4);
        EXPECT_EQ(w.Caption(), "Tessolin 2007 - PRINTED FORMS - 8C Mathematics and Science");
        EXPECT_EQ(ui::Caption(w.lblMarkSet), "Select ALL STUDENTS or a specific group (Mark Set)");
        EXPECT_EQ(entries(w.cboMarkSet), QStringList({"ALL STUDENTS (Combined Mark Sets)", "Mathematics", "Science",
                                                       "History of Canada and the World"}));
        // The loaded mark set is entry 1 because entry 0 is the combined list of every student.
        EXPECT_EQ(w.cboMarkSet->ListIndex(), 1);
        EXPECT_EQ(w.ListMarkSet, 1);
        EXPECT_EQ(w.txtHeading->Text(), "Mathematics");
        EXPECT_EQ(w.ListSetCaption, "MAT  (MS: 1)");
        EXPECT_EQ(ui::ShownCaption(w.chkList(10)), "Individual Course Codes: MAT  (MS: 1)");
        EXPECT_EQ(ui::ShownCaption(w.opt3dGrid(4)), "Name and Individual Course Code: MAT  (MS: 1)");
        EXPECT_EQ(students(), QList<int16_t>({3, 1, 2, 4})); // Adams, Brown, Chen, Dubois
        // The grid panel, the options as stored, and the birth-date panel's text and option.
        EXPECT_TRUE(w.p3dHC(0)->isVisible());
        EXPECT_FALSE(w.p3dHC(1)->isVisible());
        EXPECT_FALSE(w.p3dHC(2)->isVisible());
        EXPECT_TRUE(w.cmdList(0)->font().bold());
        EXPECT_EQ(w.txtNumberColVal->Text(), "15");
        EXPECT_EQ(w.txtThickColVal->Text(), "5");
        EXPECT_TRUE(w.opt3dGrid(0)->Value());
        // With default settings boxes 0, 1, 2 and 5 are ticked.
        EXPECT_EQ(boxes(w), QList<int>({1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0}));
        EXPECT_EQ(w.txtInsert(0)->Text(), "Date");
        EXPECT_EQ(w.txtInsert(1)->Text(), "Out Of");
        EXPECT_EQ(w.chkBold->Value(), 1);
        EXPECT_EQ(w.chkRJust->Value(), 1);
        EXPECT_TRUE(ui::Caption(w.lblBDayHelp).contains("grouped by month starting with September, the beginning"));
        EXPECT_EQ(w.chkBDayToday->Value(), 1);
        EXPECT_EQ(UserConfigChanged, 0) << "opening changes no option";
        EXPECT_TRUE(w.cmdPrintList->isEnabled());
        EXPECT_TRUE(w.cmdPrintBDay->isEnabled());
        ui::Click(w.cmdCancel);
    });
    EXPECT_TRUE(main.isVisible());
    // Cancel with UserConfigChanged still 0 creates no file, so its absence shows nothing was
    // written.
    EXPECT_FALSE(QFile::exists(UserConfigFile)) << "nothing changed, nothing written";
    EXPECT_EQ(vb::LoadedForm<frmPrintClass>(), nullptr) << "the main window's refresh unloads it";
}

TEST_F(PrintClass, BackWritesTheOptionsOnlyAfterAChange)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    // A box clicked twice is as it was, but counts as a change.
    fromMain(main, [&](frmPrintClass &w) {
        // Switches to panel 1, the list panel, so its boxes are shown before they are clicked.
        ui::Click(w.cmdList(1));
        ui::Click(w.chkList(3));
        EXPECT_TRUE(w.chkList(3)->font().bold());
        ui::Click(w.chkList(3));
        EXPECT_FALSE(w.chkList(3)->font().bold());
        // One change is counted though the two clicks cancel out.
        EXPECT_EQ(UserConfigChanged, 1);
        ui::Click(w.cmdCancel);
    });
    EXPECT_TRUE(main.isVisible());
    // After the key and two more lines come the eleven box values as left, the defaults
    // 1,1,1,0,0,1,0,0,0,0,0, since box 3 was put back.
    EXPECT_EQ(section(QStringLiteral("[Print Options]"), 13),
              QStringList({"[Print Options]", "0", "10", "1", "1", "1", "0", "0", "1", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(section(QStringLiteral("[Class List - Insert Rows]"), 4),
              QStringList({"[Class List - Insert Rows]", "1,1", " 1 ", "1,\"Date\"", "1,\"Out Of\""}));
}

TEST_F(PrintClass, TheChosenGroupSetsTheHeadingTheCaptionsAndTheOrders)
{
    openClass();
    frmPrintClass &w = open();
    ui::Pick(w.cboMarkSet, 0);
    // ListMarkSet follows the combo index, 0 for all students.
    EXPECT_EQ(w.ListMarkSet, 0);
    EXPECT_EQ(w.txtHeading->Text(), "[none]");
    EXPECT_EQ(w.ListSetCaption, "Combined Sets");
    EXPECT_EQ(ui::ShownCaption(w.chkList(10)), "Individual Course Codes: Combined Sets");
    EXPECT_EQ(ui::ShownCaption(w.opt3dGrid(4)), "Name and Individual Course Code: Combined Sets");
    EXPECT_EQ(students(), QList<int16_t>({3, 1, 2, 4, 5})) << "every active student, the deleted one left out";

    ui::Pick(w.cboMarkSet, 2);
    EXPECT_EQ(w.txtHeading->Text(), "Science");
    EXPECT_EQ(ui::ShownCaption(w.chkList(10)), "Individual Course Codes: SCI  (MS: 2)");
    // Science holds record 5 but not 4, so only the last entry differs from Mathematics.
    EXPECT_EQ(students(), QList<int16_t>({3, 1, 2, 5}));
    // Choosing a group is no stored option, so the change count stays 0.
    EXPECT_EQ(UserConfigChanged, 0);
}

TEST_F(PrintClass, TheOpenerChoosesThePanelAndThePanelButtonsSwitch)
{
    openClass();
    struct Case {
        int16_t screenCode;
        int16_t classEditMode;
        int16_t panel;
    };
    // Each row is ScreenCode, ClassEditMode and the panel expected: mode 5 picks panel 2 under
    // codes 4 and 10, mode 1 under code 10 gives panel 0, and code 15 gives panel 1 whatever the
    // mode.
    const Case cases[] = {{4, 0, 0}, {4, 5, 2}, {10, 5, 2}, {10, 1, 0}, {15, 0, 1}, {15, 5, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "ScreenCode " << c.screenCode << ", ClassEditMode " << c.classEditMode);
        frmPrintClass &w = open(c.screenCode, c.classEditMode);
        EXPECT_EQ(w.PrintPanel, c.panel);
        for (int i = 0; i <= 2; ++i) {
            // Exactly one panel is visible and its button alone is bold, while all three buttons
            // stay enabled.
            EXPECT_EQ(w.p3dHC(i)->isVisible(), i == c.panel) << i;
            EXPECT_EQ(w.cmdList(i)->font().bold(), i == c.panel) << i;
            EXPECT_TRUE(w.cmdList(i)->isEnabled()) << i;
        }
        // Each case needs a fresh window, since the panel is chosen as it loads.
        reopen();
    }

    frmPrintClass &w = open();
    ui::Click(w.cmdList(2));
    EXPECT_EQ(w.PrintPanel, 2);
    EXPECT_TRUE(w.p3dHC(2)->isVisible());
    EXPECT_FALSE(w.p3dHC(0)->isVisible());
    EXPECT_FALSE(w.cmdList(0)->font().bold());
    // A second click on the current panel's button keeps that panel; the buttons select, they do
    // not toggle.
    ui::Click(w.cmdList(2));
    EXPECT_EQ(w.PrintPanel, 2);
    EXPECT_TRUE(w.p3dHC(2)->isVisible());
    // Hidden by Back and shown again, it keeps its panel and group.
    ui::Pick(w.cboMarkSet, 0);
    ui::Click(w.cmdCancel);
    EXPECT_FALSE(w.isVisible());
    // Shown again without being reloaded, the window keeps PrintPanel 2 and ListMarkSet 0 instead
    // of taking them from the codes.
    w.Show();
    ui::Settle();
    EXPECT_EQ(w.PrintPanel, 2);
    EXPECT_EQ(w.ListMarkSet, 0);
}

TEST_F(PrintClass, MiscellaneousNotesClearsTheFieldsAndGivesThemBack)
{
    openClass();
    frmPrintClass &w = open(10);
    ui::Click(w.cmdList(1));
    ui::Click(w.chkList(7));
    const QList<int> before = boxes(w);
    // The defaults plus box 7, the one just clicked.
    ASSERT_EQ(before, QList<int>({1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0}));
    // Zeroed so the next checks show that the notes box by itself adds no change.
    UserConfigChanged = 0;

    ui::Click(w.chkList_NotesOnly);
    // All eleven boxes go to 0 and are disabled while notes are on.
    EXPECT_EQ(boxes(w), QList<int>(11, 0));
    for (int i = 0; i <= 10; ++i)
        EXPECT_FALSE(w.chkList(i)->isEnabled()) << i;
    EXPECT_TRUE(w.chkList_NotesOnly->font().bold());
    EXPECT_EQ(UserConfigChanged, 0) << "the notes are no stored option";
    // The keyboard turns it off as the mouse does.
    w.chkList_NotesOnly->setFocus();
    // Space on the focused box must reach the same handler as a click, and the box values from
    // before come back exactly.
    ui::Key(w.chkList_NotesOnly, Qt::Key_Space);
    EXPECT_EQ(w.chkList_NotesOnly->Value(), 0);
    EXPECT_EQ(boxes(w), before);
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(w.chkList(i)->isEnabled()) << i;
    EXPECT_FALSE(w.chkList_NotesOnly->font().bold());

    // Left while the notes are on, after another change: every field is stored off.
    ui::Click(w.chkList_NotesOnly);
    // These two clicks are counted changes, so Back writes the file while notes are on.
    ui::Click(w.cmdList(0));
    ui::Click(w.chkRJust);
    ui::Click(w.cmdCancel);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(QList<int16_t>(ListFields, ListFields + 11), QList<int16_t>(11, 0));
    // Right-justify was 1 and the one click above made it 0.
    EXPECT_EQ(ClassListRightJustify, 0);
    EXPECT_EQ(section(QStringLiteral("[Print Options]"), 13).mid(3), QStringList(11, QStringLiteral("0")));
    // Saving on Back resets the change count to 0.
    EXPECT_EQ(UserConfigChanged, 0);
}

TEST_F(PrintClass, OptionsOutsideTheirRangesShowAsTheDefaults)
{
    openClass();
    // GridColumns 0, GridThickEvery 40 and GridIdentification 7 each lie outside what the window
    // accepts, so each shows its default: 15 columns, thick every 5 and option 0; the box value 3
    // shows as ticked.
    GridColumns = 0;
    GridThickEvery = 40;
    GridIdentification = 7;
    ListFields[4] = 3;
    frmPrintClass &w = open();
    EXPECT_EQ(w.txtNumberColVal->Text(), "15");
    EXPECT_EQ(w.txtThickColVal->Text(), "5");
    EXPECT_TRUE(w.opt3dGrid(0)->Value());
    EXPECT_TRUE(w.opt3dGrid(0)->font().bold());
    EXPECT_EQ(w.chkList(4)->Value(), 1);
    EXPECT_TRUE(w.chkList(4)->font().bold());
    // Showing defaults for bad stored values counts as no change.
    EXPECT_EQ(UserConfigChanged, 0);

    // Within their ranges they show as stored.
    reopen();
    // 25 columns and a thick column every 0 are within range, so 0 is accepted for GridThickEvery
    // though not for GridColumns.
    GridColumns = 25;
    GridThickEvery = 0;
    GridIdentification = 4;
    frmPrintClass &again = open();
    EXPECT_EQ(again.txtNumberColVal->Text(), "25");
    EXPECT_EQ(again.txtThickColVal->Text(), "0");
    EXPECT_TRUE(again.opt3dGrid(4)->Value());
    // Only the chosen option is bold, so option 0 loses its bold when option 4 is stored.
    EXPECT_FALSE(again.opt3dGrid(0)->font().bold());
}

TEST_F(PrintClass, ALabelWithAQuotationMarkIsRefusedAndNeverStored)
{
    openClass();
    frmPrintClass &w = open(10);
    // An accepted label keeps its blanks and counts as a change.
    ui::Type(w.txtInsert(0), QStringLiteral(" Marks "));
    ui::Leave(w.txtInsert(0));
    EXPECT_EQ(UserConfigChanged, 1);

    // Row 1 is unticked and emptied first, so the tick seen after the refusal comes from typing
    // the label.
    w.chkInsert(1)->SetValue(0);
    w.txtInsert(1)->SetText(QString());
    ui::Type(w.txtInsert(1), QStringLiteral("Out \"Of"));
    // One OK is queued for the single error box the refused label raises.
    answerBoxes({vb::vbOK});
    ui::Leave(w.txtInsert(1));
    ui::Settle();
    EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
    EXPECT_EQ(w.chkInsert(1)->Value(), 1) << "a label ticks its row";
    EXPECT_TRUE(w.txtInsert(1)->hasFocus()) << "the focus goes back to the refused label";

    // Left with the refused label still in its field, the window keeps the stored label.
    w.cmdCancel_Click();
    ui::Settle();
    EXPECT_EQ(InsertRowLabels[0], " Marks ");
    EXPECT_EQ(InsertRowLabels[1], "Out Of");
    EXPECT_EQ(InsertRowFlags[1], 1);
    EXPECT_EQ(section(QStringLiteral("[Class List - Insert Rows]"), 4),
              QStringList({"[Class List - Insert Rows]", "1,1", " 1 ", "1,\" Marks \"", "1,\"Out Of\""}));
    // Clearing the label in memory and reloading shows it comes from the file.
    InsertRowLabels[1].clear();
    LoadUserConfig();
    EXPECT_EQ(InsertRowLabels[1], "Out Of");
    // A value from another section reads back as well, so the quoted labels did not stop the rest
    // of the file being read.
    EXPECT_EQ(GridColumns, 15) << "the file reads back whole";
}

// A refused heading shows its box once: leaving the field again before anything was typed into it
// only brings the focus back, so what the teacher types next goes into the field, not into a second
// box; a changed text is checked again.
TEST_F(PrintClass, ARefusedHeadingShowsOneBoxAndKeepsWhatIsTypedNext)
{
    openClass();
    frmPrintClass &w = open(10);
    w.txtHeading->SetText(QString());
    answerBoxes({vb::vbOK});
    // The quotation marks make the heading refused on the first Tab.
    ui::Type(w.txtHeading, QStringLiteral("Unit \"3\""));
    ui::Key(w.txtHeading, Qt::Key_Tab);
    EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
    ASSERT_TRUE(w.txtHeading->hasFocus());
    // A second Tab with the text unchanged raises no second box, so the count stays 1.
    ui::Key(w.txtHeading, Qt::Key_Tab);
    EXPECT_EQ(shownBoxTitles().size(), 1);
    ASSERT_TRUE(w.txtHeading->hasFocus());
    // End puts the caret after the refused text, so the typed words are appended, giving the text
    // checked next.
    ui::Key(w.txtHeading, Qt::Key_End);
    ui::Type(w.txtHeading, QStringLiteral(" review"));
    EXPECT_EQ(w.txtHeading->Text(), "Unit \"3\" review");
    answerBoxes({vb::vbOK});
    // The changed text is checked again and still holds quotes, so a second box appears.
    ui::Key(w.txtHeading, Qt::Key_Tab);
    EXPECT_EQ(shownBoxTitles().size(), 2);
    // Selecting all makes the typed text replace the field; without quotes it is accepted and the
    // focus moves on.
    w.txtHeading->selectAll();
    ui::Type(w.txtHeading, QStringLiteral("Unit 3 review"));
    ui::Key(w.txtHeading, Qt::Key_Tab);
    EXPECT_EQ(shownBoxTitles().size(), 2);
    EXPECT_FALSE(w.txtHeading->hasFocus());
    // Both queued answers were used, one per box, so none is left over for a later box.
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

// The close box leaves as Back does: a row label still being typed is stored and saved.
TEST_F(PrintClass, TheCloseBoxSavesTheLabelBeingTyped)
{
    openClass();
    frmPrintClass &w = open(10);
    // Typed but never left, so no leave check has stored the label before the close.
    ui::Type(w.txtInsert(0), QStringLiteral("Marks"));
    w.close();
    ui::Settle();
    EXPECT_FALSE(w.isVisible());
    // Cleared in memory so the reload shows whether the close wrote the label to the file.
    InsertRowLabels[0].clear();
    LoadUserConfig();
    EXPECT_EQ(InsertRowLabels[0], "Marks");
}

TEST_F(PrintClass, TheMarkSetWindowOpensItOnTheListPanelAndLoanedItemsStaysOff)
{
    openClass();
    // The main window opens the mark-set window with ScreenCode 15.
    MarkSetEditMode = 6;
    ScreenCode = 15;
    auto &sets = ui::Open<frmMarkSet>();
    ASSERT_TRUE(sets.cmdPrintedForms->isVisible());
    ASSERT_TRUE(sets.cmdPrintedForms->isEnabled());
    bool shown = false;
    ui::WhenShown(QStringLiteral("frmPrintClass"), [&](vb::Form &f) {
        ui::Settle();
        auto &w = static_cast<frmPrintClass &>(f);
        shown = true;
        // ScreenCode 15 opens the list panel, panel 1.
        EXPECT_EQ(w.PrintPanel, 1);
        EXPECT_TRUE(w.p3dHC(1)->isVisible());
        EXPECT_FALSE(w.cmdLoan->isEnabled()) << "the mark-set window is open beneath";
        ui::Click(w.cmdCancel);
    });
    ui::Click(sets.cmdPrintedForms);
    ui::Settle();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(sets.isVisible());
    // The print window's Back does not change ScreenCode.
    EXPECT_EQ(ScreenCode, 15);
}

TEST_F(PrintClass, TheDoorsOpenTheirWindows)
{
    openClass();
    StandIn<1>::Name() = QStringLiteral("frmAttend");
    StandIn<2>::Name() = QStringLiteral("frmMarkSet");
    StandIn<3>::Name() = QStringLiteral("frmSeatingPlan");
    RegisterWindow(QStringLiteral("frmAttend"), &LoadStandIn<1>);
    RegisterWindow(QStringLiteral("frmMarkSet"), &LoadStandIn<2>);
    RegisterWindow(QStringLiteral("frmSeatingPlan"), &LoadStandIn<3>);
    frmPrintClass &f = open(4);
    struct Door {
        vb::CommandButton *button;
        const char *window;
        int16_t *code;
        int16_t value;
    };
    // Each row is a button, the window it opens, the global the door sets before opening (null
    // where none is checked) and the value expected there.
    const Door doors[] = {{f.cmdAttend, "frmAttend", &AttendancePrintRequest, 2249},
                          {f.cmdLoan, "frmMarkSet", &MarkSetEditMode, 3},
                          {f.cmdSeatPlan, "frmSeatingPlan", nullptr, 0}};
    for (const Door &d : doors) {
        SCOPED_TRACE(d.window);
        ASSERT_TRUE(d.button->isEnabled());
        int16_t seen = -1, screen = -1;
        // The global and ScreenCode are read when the opened window shows, before control returns;
        // hiding it lets the loop go on to the next door.
        ui::WhenShown(QString::fromLatin1(d.window), [&](vb::Form &other) {
            // A door without a global records 0, matching its expected value.
            seen = d.code ? *d.code : int16_t(0);
            screen = ScreenCode;
            other.Hide();
        });
        ui::Click(d.button);
        ui::Settle();
        EXPECT_EQ(seen, d.value);
        EXPECT_EQ(screen, 4) << "the screen code stays, so the window returns here";
        EXPECT_TRUE(f.isVisible());
    }
}

} // namespace
