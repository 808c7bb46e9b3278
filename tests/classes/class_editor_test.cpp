// The class list editor's frame and description panel: a teacher's whole road from the main
// window and back, leaving (checks, saves, failures), the buttons and their states, the other
// windows it opens, and the four description lines.
#include "class_editor_support.h"

#include "app/frmMain.h"
#include "ui/window_table.h"
#include "platform/paths.h"
#include "platform/shell.h"

#include <QTest>
#include <QUrl>

using namespace QZ07_98;

namespace {

// Stand-ins for the windows the editor opens.
class PrintStandIn : public vb::Form {
public:
    // Registers under the print window's name, so when the editor asks for that window by name it
    // gets this form, which ui::WhenShown can then watch.
    PrintStandIn() : vb::Form(QStringLiteral("frmPrintClass")) {}
};
// Loader handed to RegisterWindow; it returns the form vb::FormOf gives for this type rather than
// building the print window.
vb::Form *LoadPrintStandIn() { return &vb::FormOf<PrintStandIn>(); }
class NotesStandIn : public vb::Form {
public:
    NotesStandIn() : vb::Form(QStringLiteral("frmKidNotes")) {}
};
// Same as the print loader, under the notes window's name; the notes check reads CurrentStudentPos
// when this form is shown.
vb::Form *LoadNotesStandIn() { return &vb::FormOf<NotesStandIn>(); }

} // namespace

// The editor runs modally from the menu command, so every step inside it lives in the road
// callback. The checks after the menu returns first empty memory and reload the class, so they
// read what the editor wrote to the class file.
TEST_F(ClassEditorTest, TeacherEditsTheClassFromTheMainWindowAndBack)
{
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();
    openFixtureClass();
    main.Hide();
    main.Show();
    ui::Settle();

    // The editor's activation lets window events run (the class list orders do), so its modal
    // answer may come in the middle of it: the teacher's road starts once the activation ended.
    auto *editor = static_cast<frmCLEdit *>(LoadWindowNamed(QStringLiteral("frmCLEdit")));
    // Set by the editor's own Activated signal, so the WhenShown callback can tell whether
    // activation had already finished when the window appeared.
    bool activated = false;
    QObject::connect(editor, &vb::Form::Activated, editor, [&activated] { activated = true; });
    // Captures the editor pointer rather than the callback's reference, so it can run either at
    // once or later from a queued Activated connection.
    std::function<void()> road = [this, editor] {
        frmCLEdit &f = *editor;
        // "&Edit Names" with no student chosen shows the first of the list.
        EXPECT_EQ(ClassEditMode, 1);
        EXPECT_EQ(ui::Caption(f.p3dName), QStringLiteral("Adams, Emma"));
        // Each row is the 1-based list position right-aligned in three characters, a dot and a
        // blank, then last and first name. Only active records appear: five of the fixture's six.
        EXPECT_EQ(lines(f.lstClassList), QStringList({"  1. Adams, Emma", "  2. Brown, Alice", "  3. Chen, David",
                                                     "  4. Dubois, Félix", "  5. Evans, Grace"}));
        // Counted over the five active records only: two male and three female.
        EXPECT_EQ(ui::Caption(f.lblSex), QStringLiteral("Male: 2 - Female: 3   (Total: 5)"));

        // A new student with quick entry, the class code as home form and the next number.
        ui::Click(f.cmdClass(0));
        EXPECT_EQ(ui::Caption(f.p3dName), QStringLiteral("ADD NAME: 6"));
        // chkHF fills the home form box with the class code and chkSNAutoInc fills the number box.
        // Both are checked before the names are typed, so the boxes already hold those values when
        // the entry is made.
        ui::Click(f.chkHF);
        ui::Click(f.chkSNAutoInc);
        EXPECT_EQ(f.KidText(4), QStringLiteral("8C"));
        EXPECT_EQ(f.KidText(5), QStringLiteral("1")); // SN801.. begin with no number
        typeInto(f.txtKidData(1), QStringLiteral("Zimmer"));
        typeInto(f.txtKidData(2), QStringLiteral("Zoe"));
        ui::Click(f.optSex(1));
        // The gender is the last field of a quick entry, so the focus moves to Enter Name.
        EXPECT_TRUE(f.cmdNewKidAdd->hasFocus()) << "quick entry goes from the gender to Enter Name";
        ui::Click(f.cmdNewKidAdd);
        // There were six records before, so the new one becomes record 7; the tables are indexed
        // from 1, which is why index 7 is read below.
        ASSERT_EQ(StudentCount, 7);
        // Five fields joined in one comparison: last name, first name, home form, number and the
        // gender letter, which optSex(1) stores as F.
        EXPECT_EQ(StudentLastNames[7] + StudentFirstNames[7] + StudentHomeForms[7] + StudentNumbers[7] +
                      StudentGenders[7],
                  QStringLiteral("ZimmerZoe8C1F"));
        // allFlags(7, 1) asserts that the new record belongs to every mark set, as a restored
        // record does further down.
        EXPECT_TRUE(allFlags(7, 1));
        EXPECT_EQ(ui::Caption(f.p3dName), QStringLiteral("ADD NAME: 7"));
        // After the entry, the name boxes clear for the next student, the caption moves on to 7
        // and the auto-increment number goes from 1 to 2.
        EXPECT_EQ(f.KidText(1), QString());
        EXPECT_EQ(f.KidText(5), QStringLiteral("2"));
        // The Finish button's caption switches from Back to Save once anything is unsaved; it
        // switches back after a save, as the print test shows.
        EXPECT_EQ(ui::Caption(f.cmdFinish), QStringLiteral("Sa&ve"));

        // Renaming re-sorts the list and retitles the panel.
        ui::Pick(f.lstClassList, 1);
        EXPECT_EQ(ClassEditMode, 1);
        EXPECT_EQ(SelectedStudent, 1);
        // The last name is stored on each change of the box and the list is re-sorted at once. The
        // renamed record moves from row 1 to the last row, 4, and stays selected.
        typeInto(f.txtKidData(1), QStringLiteral("Young"));
        EXPECT_EQ(StudentLastNames[1], QStringLiteral("Young"));
        EXPECT_EQ(ui::Caption(f.p3dName), QStringLiteral("Young, Alice"));
        EXPECT_EQ(f.lstClassList->List(4), QStringLiteral("  5. Young, Alice"));
        EXPECT_EQ(f.lstClassList->ListIndex(), 4);

        // One birth date changed, another cleared.
        ui::Pick(f.lstClassList, 1); // Chen, David: 1994 11 03
        typeInto(f.txtDOB(f.DayBox()), QStringLiteral("5"));
        EXPECT_EQ(StudentBirthDates[2], QStringLiteral("19941105"));
        ui::Pick(f.lstClassList, 2); // Dubois, Félix: 1995 02 10
        // Clearing all three boxes of record 4 stores an empty date, not a partial one.
        for (int k = 0; k <= 2; ++k)
            typeInto(f.txtDOB(k), QString());
        // Picking another row and then coming back reloads the panel from the tables, so the year
        // box check reads the stored empty date rather than what was typed.
        ui::Pick(f.lstClassList, 0);
        ui::Pick(f.lstClassList, 2);
        EXPECT_EQ(StudentBirthDates[4], QString());
        EXPECT_EQ(f.txtDOB(f.YearBox())->Text(), QString());

        // Deleting Evans, Grace.
        ui::Pick(f.lstClassList, 3);
        ASSERT_EQ(ui::Caption(f.p3dName), QStringLiteral("Evans, Grace"));
        // The delete confirmation is modal, and answerBoxes queues the Yes it receives. Its text
        // lists the student's loaned items, including one that has no item assigned.
        answerBoxes({vb::vbYes});
        ui::Click(f.cmdCLEDelete);
        EXPECT_EQ(lastBoxText(), QStringLiteral("Do you want to DELETE Evans, Grace?\n\n"
                                                "Note: These Loaned Items have been assigned to Grace:\n"
                                                "   -> Math Textbook (12.50): MT-105\n"
                                                "   -> Calculator: Not assigned.\n"));
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("DELETE Evans, Grace"));
        // Deleting drops record 5 from every mark set. Active names go 5 + 1 added − 1 deleted =
        // 5, and the panel returns to the first row.
        EXPECT_TRUE(allFlags(5, 0));
        EXPECT_EQ(ActiveStudentCount, 5);
        EXPECT_EQ(ui::Caption(f.p3dName), QStringLiteral("Adams, Emma"));

        // Restoring Gone, Harry, who then belongs to every mark set.
        ui::Click(f.cmdClass(3));
        EXPECT_EQ(ui::Caption(f.pnlClass(3)), QStringLiteral(" UNDELETE NAMES - 8C"));
        ASSERT_EQ(lines(f.LstUndelete), QStringList({"Evans, Grace", "Gone, Harry"}));
        answerBoxes({vb::vbYes});
        ui::DblPick(f.LstUndelete, 1);
        EXPECT_EQ(lastBoxText(), QStringLiteral("Do you want to undelete Gone, Harry?"));
        // The restored record joins every mark set and leaves the undelete list.
        EXPECT_TRUE(allFlags(6, 1));
        EXPECT_EQ(lines(f.LstUndelete), QStringList({"Evans, Grace"}));

        // A new heading reaches the panel, the window's caption and the main window.
        ui::Click(f.cmdClass(2));
        typeInto(f.txtCHead(2), QStringLiteral("8C Science Club"));
        EXPECT_EQ(ClassHeading, QStringLiteral("8C Science Club"));
        EXPECT_EQ(ui::Caption(f.p3dHeading), QStringLiteral("8C Science Club"));
        EXPECT_EQ(f.Caption(), QStringLiteral("Tessolin 2007 - CLASS - 8C Science Club"));
        auto *title = vb::LoadedForm<frmMain>()->pnlCTitle;
        EXPECT_EQ(ui::Caption(title), QStringLiteral(" 8C Science Club"));

        // Changes are pending, so Finish saves and closes the editor, which lets the modal menu
        // command return.
        ui::Click(f.cmdFinish);
    };
    // The callback may fire while the editor's activation is still running. In that case the road
    // is queued to run once, after the Activated signal's handling returns, so the road does not
    // start inside the activation.
    ui::WhenShown(QStringLiteral("frmCLEdit"), [&](vb::Form &w) {
        if (activated)
            road();
        else
            QObject::connect(&w, &vb::Form::Activated, &w, road,
                             Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    });
    // Returns only when the editor closes, after the road has clicked Finish.
    ui::ClickMenu(&main, QStringLiteral("mnuCLEditStudent"));
    ui::Settle();
    // Refreshing the main window unloads the editor, so no loaded instance remains.
    EXPECT_EQ(vb::LoadedForm<frmCLEdit>(), nullptr) << "the main window's refresh unloads the editor";
    EXPECT_EQ(ui::Caption(main.pnlCTitle).trimmed(), QStringLiteral("8C Science Club"));

    // The class file holds every change.
    ClearClass();
    // Memory was emptied before reopening, so each check below reads the class file.
    reopenClass();
    ASSERT_EQ(StudentCount, 7);
    EXPECT_EQ(ClassHeading, QStringLiteral("8C Science Club"));
    EXPECT_EQ(StudentLastNames[1], QStringLiteral("Young"));
    EXPECT_EQ(StudentFirstNames[4], QStringLiteral("Félix"));
    EXPECT_EQ(StudentBirthDates[2], QStringLiteral("19941105"));
    EXPECT_EQ(StudentBirthDates[4], QString());
    // Record 5 is still deleted in the file and record 6 is active. Mark set flags are stored per
    // set as set times StudentStride plus record, so set 3 of record 6 sits at 3 * StudentStride +
    // 6.
    EXPECT_TRUE(allFlags(5, 0));
    EXPECT_TRUE(active(6));
    EXPECT_EQ(StudentMembership[3 * StudentStride + 6], 1);
    EXPECT_EQ(StudentLastNames[7] + StudentNumbers[7] + StudentHomeForms[7], QStringLiteral("Zimmer18C"));
    EXPECT_TRUE(active(7));
    // 5 active before the restore plus record 6 gives 6.
    EXPECT_EQ(ActiveStudentCount, 6);
}

// --- Leaving -----------------------------------------------------------------------------------

TEST_F(ClassEditorTest, BackRefusesAnEmptyDescriptionLine)
{
    // A class file from before the phone line was kept.
    openFixtureClass([](QByteArray &bytes) { bytes.replace("\"555-0150\"", "\"\""); });
    // Opened on the names page. Back checks the four description lines; with the phone line empty,
    // it shows the box, switches to the description page and stays open.
    frmCLEdit &f = openEditor(1);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdFinish);
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("EMPTY FIELD ERROR"));
    EXPECT_EQ(lastBoxText(), QStringLiteral("The following 'REQUIRED' fields are empty:\n\n    ->  [School Phone]\n"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ClassEditMode, 2);
    EXPECT_TRUE(f.pnlClass(2)->isVisible());
    EXPECT_FALSE(f.pnlClass(1)->isVisible());
}

TEST_F(ClassEditorTest, BackStaysOpenWhileAFileCannotBeWritten)
{
    openFixtureClass();
    frmCLEdit &f = openEditor(1);
    // Both the class and the timetable are marked changed, so Back has to write two files and can
    // fail on each.
    f.MarkClassChanged();
    f.TimetableLockerChanged = 1;
    // Moved away rather than removed: a FUSE drive keeps a folder that holds a file still open
    // (the class's lock) until it is closed, so a removal would not empty the name.
    ASSERT_TRUE(QDir().rename(classFolder(), classFolder() + QStringLiteral("~away")));

    // One OK for each failure box: the class file's error comes first, titled with its file name,
    // then the timetable's.
    answerBoxes({vb::vbOK, vb::vbOK});
    ui::Click(f.cmdFinish);
    EXPECT_EQ(shownBoxTitles().size(), 2);
    EXPECT_TRUE(shownBoxTitles().value(0).startsWith(QStringLiteral("CL8C.Y06 ERROR: ")));
    EXPECT_TRUE(shownBoxTitles().value(1).startsWith(QStringLiteral("TIMETABLE SAVE ERROR: ")));
    // A failed write leaves the editor open with both changed flags still set, so the next Back
    // tries again; the save picture stays hidden.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ClassChanged, 1);
    EXPECT_EQ(f.TimetableLockerChanged, 1);
    EXPECT_FALSE(f.imgCL_DSave->isVisible());

    // Once the folder is back, Back writes both files and leaves.
    ASSERT_TRUE(QDir().mkpath(classFolder()));
    ui::Click(f.cmdFinish);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(QFile::exists(classFile()));
    EXPECT_TRUE(QFile::exists(classFolder() + QStringLiteral("/8C.TBL")));
    EXPECT_EQ(f.TimetableLockerChanged, 0);
}

// The close box leaves as Back does: the description line still being typed is checked, stored
// and written with the class file; a refused line keeps the editor open.
TEST_F(ClassEditorTest, TheCloseBoxStoresAndWritesAsBackDoes)
{
    openFixtureClass();
    frmCLEdit &f = openEditor(2);
    // Selecting all makes the typed text replace the teacher line instead of adding to it.
    f.txtCHead(3)->selectAll();
    answerBoxes({vb::vbOK});
    // A comma is refused in a description line, so closing must show INPUT ERROR and keep the
    // editor open.
    ui::Type(f.txtCHead(3), QStringLiteral("Quinn, Rowe"));
    // close() goes through the same checks and save as Back.
    f.close();
    ui::Settle();
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("INPUT ERROR"));
    EXPECT_TRUE(f.isVisible());
    f.txtCHead(3)->selectAll();
    ui::Type(f.txtCHead(3), QStringLiteral("Ms. Quinn"));
    f.close();
    ui::Settle();
    EXPECT_FALSE(f.isVisible());
    // Reading the file back proves the line was written, not only stored in memory.
    reopenClass();
    EXPECT_EQ(ClassTeacher, "Ms. Quinn");
}

TEST_F(ClassEditorTest, FileModeOptionsTakeEffectWhenTheEditorIsLeft)
{
    openFixtureClass();
    frmCLEdit &f = openEditor(2);
    // optAttend(0) is chosen on opening, matching a OneAttendanceFile of 0.
    EXPECT_TRUE(f.optAttend(0)->Value());
    // The click only records AttendanceOptionClicked; OneAttendanceFile changes when the editor is
    // left.
    ui::Click(f.optAttend(1));
    EXPECT_EQ(OneAttendanceFile, 0) << "the choice waits for leaving";
    EXPECT_EQ(f.AttendanceOptionClicked, 1);
    // Marked changed so that Back saves the class file, which the reopen then reads; the seating
    // plan setting is not touched and stays 0.
    f.MarkClassChanged();
    ui::Click(f.cmdFinish);
    EXPECT_EQ(OneAttendanceFile, 1);
    reopenClass();
    EXPECT_EQ(OneAttendanceFile, 1);
    EXPECT_EQ(OneSeatingPlan, 0);
}

TEST_F(ClassEditorTest, OtherWindowsOpenAfterTheClassIsSaved)
{
    // Maps the two window names to the loaders above, so the editor opens these forms.
    RegisterWindow(QStringLiteral("frmPrintClass"), &LoadPrintStandIn);
    RegisterWindow(QStringLiteral("frmKidNotes"), &LoadNotesStandIn);
    openFixtureClass();
    frmCLEdit &f = openEditor(1);
    EXPECT_TRUE(f.cmdPrint->isEnabled());
    EXPECT_TRUE(f.cmdSeatPlan->isEnabled());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    // Pages 4 to 7 are all enabled with the fixture class.
    for (int mode = 4; mode <= 7; ++mode)
        EXPECT_TRUE(f.cmdClass(mode)->isEnabled()) << mode;

    // Changing the first name makes the class unsaved, as the Save caption confirms.
    typeInto(f.txtKidData(2), QStringLiteral("Emily"));
    ASSERT_EQ(ui::Caption(f.cmdFinish), QStringLiteral("Sa&ve"));
    bool savedBefore = false;
    // Runs when the print window shows, so it checks that the class was already saved by then:
    // ClassChanged is 0 and the file holds the new name.
    ui::WhenShown(QStringLiteral("frmPrintClass"), [&](vb::Form &w) {
        savedBefore = ClassChanged == 0 && readBytes(classFile()).contains("Emily");
        w.Hide();
    });
    ui::Click(f.cmdPrint);
    ui::Settle();
    EXPECT_TRUE(savedBefore);
    EXPECT_EQ(ScreenCode, 10);
    EXPECT_TRUE(f.isVisible());
    // Hiding the print window makes the editor run its activation again, which resets the caption
    // to Back now that nothing is unsaved.
    EXPECT_EQ(ui::Caption(f.cmdFinish), QStringLiteral("< &Back")) << "the activation ran again";

    // The notes open at the student chosen in the class list.
    ui::Pick(f.lstClassList, 2);
    // Row 2 is the third list position, and CurrentStudentPos holds that 1-based position, 3.
    int16_t position = 0;
    ui::WhenShown(QStringLiteral("frmKidNotes"), [&](vb::Form &w) {
        position = CurrentStudentPos;
        w.Hide();
    });
    ui::Click(f.cmdCLNotes);
    EXPECT_EQ(position, 3);
}

// --- Buttons -----------------------------------------------------------------------------------

TEST_F(ClassEditorTest, F1OpensTheSectionOfThePageOnView)
{
    // The manual pages are created so that F1 has a file to hand to the shell; the recorded shell
    // call's target is read back.
    QDir(programFolder()).mkdir(QStringLiteral("Manuals"));
    for (const char *page : {"index.html", "classlist.html"})
        writeBytes(vb::JoinPath(programFolder(), QStringLiteral("Manuals/") + QLatin1String(page)), "<html></html>");
    auto pressF1 = [](frmCLEdit &f) {
        // The key goes to the focused child when there is one, and otherwise to the form. The
        // result is the fragment of the last target given to the shell.
        QTest::keyClick(f.focusWidget() ? f.focusWidget() : static_cast<QWidget *>(&f), Qt::Key_F1);
        return QUrl(vb::ShellRecorder::Calls().last().target).fragment();
    };
    openFixtureClass();
    // A page reached by its mode button, which keeps the focus after the click.
    const struct {
        int mode;
        const char *section;
    } pages[] = {{3, "restore"}, {4, "attach"}, {5, "birthdays"}, {6, "email"}, {7, "timetable"}, {1, "class-list"}};
    // The mode button keeps the focus after the click, so the key is pressed on it.
    frmCLEdit &f = openEditor(2);
    for (const auto &page : pages) {
        ui::Click(f.cmdClass(page.mode));
        ASSERT_EQ(ClassEditMode, page.mode);
        EXPECT_EQ(pressF1(f), QString::fromLatin1(page.section)) << page.mode;
    }
    // Closed and reopened straight on page 6, as the main window's e-mail command does, to check
    // that a page opened directly also gets its section.
    closeEditor();
    // The main window's e-mail command opens the editor on its page.
    frmCLEdit &g = openEditor(6);
    EXPECT_EQ(pressF1(g), QStringLiteral("email"));
}

TEST_F(ClassEditorTest, ButtonStatesFollowTheClassCounts)
{
    // Fields: a name, the records in the file, the active names, the page to open on, and whether
    // Add, Undelete and Delete Name are enabled.
    struct Case {
        const char *name;
        int records, active;
        int16_t mode;
        bool add, undelete, deleteName;
    };
    // Add needs fewer than 200 active names and fewer than 300 records. Undelete needs a deleted
    // record, that is, more records than active names. Delete Name needs more than one active
    // name. For example, 300 records with 150 active disables Add at the record limit, while 199
    // active keeps it.
    const Case cases[] = {
        {"one active student", 1, 1, 1, true, false, false},
        {"no deleted record", 5, 5, 1, true, false, true},
        {"deleted records", 6, 5, 1, true, true, true},
        {"200 active", 200, 200, 1, false, false, true},
        {"200 active, restoring", 210, 200, 3, false, true, true},
        {"300 records, adding", 300, 150, 0, false, true, true},
        {"199 active, adding", 199, 199, 0, true, false, true},
    };
    for (const Case &c : cases) {
        makeClass(c.records, c.active);
        frmCLEdit &f = openEditor(c.mode, 1);
        EXPECT_EQ(f.cmdClass(0)->isEnabled(), c.add) << c.name;
        EXPECT_EQ(f.cmdClass(3)->isEnabled(), c.undelete) << c.name;
        EXPECT_EQ(f.cmdCLEDelete->isEnabled(), c.deleteName) << c.name;
        // The current page's button is bold, except when the editor was asked for the add page
        // while Add is disabled.
        EXPECT_EQ(vb::FontBoldOf(f.cmdClass(c.mode)), !(c.mode == 0 && !c.add)) << c.name;
        closeEditor();
    }
}

TEST_F(ClassEditorTest, EnterNameNeverGoesPastTheTables)
{
    auto fillNewStudent = [](frmCLEdit &f) {
        for (int box : {1, 2, 4, 5})
            f.SetKidText(box, QStringLiteral("X") + QString::number(box));
    };
    // 299 records: the 300th is entered and the editor switches to editing without a message.
    makeClass(299, 150);
    // 299 records with 150 active: the entry makes 300, which disables Add and moves the editor to
    // the names page with the new record selected, without any box.
    frmCLEdit &f = openEditor(0);
    fillNewStudent(f);
    ui::Click(f.cmdNewKidAdd);
    EXPECT_EQ(StudentCount, 300);
    EXPECT_EQ(ClassEditMode, 1);
    EXPECT_EQ(SelectedStudent, 300);
    EXPECT_FALSE(f.cmdClass(0)->isEnabled());
    // Whatever the buttons say, no 301st record.
    answerBoxes({vb::vbOK});
    // Calling the handler directly bypasses the disabled button; the record limit is still checked
    // there and nothing is added.
    f.cmdNewKidAdd_Click();
    EXPECT_EQ(StudentCount, 300);
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("CLASS LIMIT"));
    closeEditor();

    // 199 active: the 200th is entered, then the class limit sends the editor to editing.
    makeClass(199, 199);
    // Here the active limit is reached first: 199 + 1 gives 200 active, the entry is kept and the
    // box comes after it.
    frmCLEdit &g = openEditor(0);
    fillNewStudent(g);
    answerBoxes({vb::vbOK});
    ui::Click(g.cmdNewKidAdd);
    EXPECT_EQ(ActiveStudentCount, 200);
    EXPECT_EQ(lastBoxText(), QStringLiteral("Sorry, you may not have more than 200 students in the class.\n\n"
                                            "If possible delete some of the current names."));
    EXPECT_EQ(ClassEditMode, 1);
    answerBoxes({vb::vbOK});
    // A further direct call is refused again, and 200 records stay 200.
    g.cmdNewKidAdd_Click();
    EXPECT_EQ(StudentCount, 200);
    EXPECT_EQ(ActiveStudentCount, 200);
}

TEST_F(ClassEditorTest, LimitLights)
{
    struct Case {
        int records, active;
        bool labels, yellow, red;
    };
    // The labels appear within four of a limit: 196 active or 296 records light yellow, and 200
    // active or 300 records light red. 195 active with 295 records is five short of both and shows
    // nothing.
    const Case cases[] = {
        {196, 196, true, true, false},  {200, 200, true, false, true}, {296, 150, true, true, false},
        {300, 150, true, false, true},  {295, 195, false, false, false},
    };
    for (const Case &c : cases) {
        makeClass(c.records, c.active);
        frmCLEdit &f = openEditor(1, 1);
        const QString name = QStringLiteral("%1 records, %2 active").arg(c.records).arg(c.active);
        EXPECT_EQ(f.lblAtTheLimit1->isVisible(), c.labels) << name.toStdString();
        EXPECT_EQ(f.lblAtTheLimit2->isVisible(), c.labels) << name.toStdString();
        EXPECT_EQ(f.imgLimitYellow->isVisible(), c.yellow) << name.toStdString();
        EXPECT_EQ(f.imgLimitRed->isVisible(), c.red) << name.toStdString();
        if (c.labels) {
            EXPECT_EQ(ui::Caption(f.lblAtTheLimit1), QStringLiteral("Active names limit is 200."));
            EXPECT_EQ(ui::Caption(f.lblAtTheLimit2), QStringLiteral("Total, including deleted, may not exceed 300."));
        }
        closeEditor();
    }
}

TEST_F(ClassEditorTest, ANewStudentMustBeEnteredOrClearedFirst)
{
    openFixtureClass();
    frmCLEdit &f = openEditor(0);
    // Typing into an empty add page counts as a pending new student.
    typeInto(f.txtKidData(1), QStringLiteral("Xu"));
    EXPECT_EQ(f.PendingNewStudentEdits, 1);

    // Three OK answers for the three refused actions below, each with its own wording.
    answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK});
    ui::Click(f.cmdClass(2));
    EXPECT_EQ(lastBoxText(), QStringLiteral("You must ENTER or CLEAR the new student you have just entered before "
                                            "editing any other data."));
    ui::Pick(f.lstClassList, 0);
    EXPECT_EQ(lastBoxText(), QStringLiteral("You must ADD or Cancel the new student you have just entered before "
                                            "editing any other data."));
    ui::Click(f.cmdFinish);
    EXPECT_EQ(lastBoxText(), QStringLiteral("You must Enter or Clear the new student before performing a new action."));
    EXPECT_EQ(ClassEditMode, 0);
    EXPECT_TRUE(f.isVisible());

    answerBoxes({vb::vbOK});
    // The entry lists the empty required fields and colours the first-name box red; the record
    // count stays at 6.
    ui::Click(f.cmdNewKidAdd);
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("EMPTY FIELD ERROR"));
    EXPECT_EQ(lastBoxText(), QStringLiteral("The following 'REQUIRED' fields are empty:\n\n    ->  [First Name]\n"
                                            "    ->  [Home Form]\n    ->  [Student Number]\n\n\n"
                                            "Please enter appropriate text."));
    EXPECT_EQ(StudentCount, 6);
    EXPECT_EQ(vb::BackColorOf(f.txtKidData(2)), vb::vbRed);

    // Cancel clears the pending flag, after which page 2 opens.
    ui::Click(f.cmdNewKidCancel);
    EXPECT_EQ(f.PendingNewStudentEdits, 0);
    ui::Click(f.cmdClass(2));
    EXPECT_EQ(ClassEditMode, 2);
}

// --- Description -------------------------------------------------------------------------------

TEST_F(ClassEditorTest, DescriptionLinesAreStyledAndChecked)
{
    // field runs from 1 to 4 for school name, heading, teacher and phone, the order of the values
    // list below; style is the HeadingLetterStyles value set for that field.
    struct Case {
        int field;
        int16_t style;
        const char *typed;
        const char *stored; // nullptr: refused
        const char *title;  // the box shown, if any
    };
    // Style 1 capitalises words, applying the Mc rule to a lone word but not after a title. Style
    // 2 trims and upper-cases, and style 0 keeps the text. The phone line takes digits, brackets,
    // dashes and ext. but refuses a slash or a stray letter; the heading refuses a comma or blanks
    // only.
    const Case cases[] = {
        {3, 1, "mcdonald", "McDonald", nullptr},
        {3, 1, "mr. mcdonald", "Mr. Mcdonald", nullptr},
        {1, 2, "  lakeview  ", "LAKEVIEW", nullptr},
        {4, 0, "(555) 123-4567 ext. 12", "(555) 123-4567 ext. 12", nullptr},
        {4, 0, "555/1234", nullptr, "INPUT ERROR"},
        {4, 0, "555-1234 Q", nullptr, "INPUT ERROR"},
        {2, 0, "Grade 9, Math", nullptr, "INPUT ERROR"},
        {2, 0, "   ", nullptr, "EMPTY FIELD ERROR"},
    };
    openFixtureClass();
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        HeadingLetterStyles[c.field] = c.style;
        // Reset for each case, so a refused line can be shown to mark nothing changed.
        ClassChanged = 0;
        frmCLEdit &f = openEditor(2);
        // The four values before typing, to prove that a refused line changes none of them.
        const QStringList values = {SchoolName, ClassHeading, ClassTeacher, SchoolPhone};
        if (c.title)
            answerBoxes({vb::vbOK});
        typeInto(f.txtCHead(c.field), typed);
        const QStringList now = {SchoolName, ClassHeading, ClassTeacher, SchoolPhone};
        if (c.stored) {
            EXPECT_EQ(now[c.field - 1], QString::fromUtf8(c.stored)) << c.typed;
            EXPECT_EQ(f.txtCHead(c.field)->Text(), QString::fromUtf8(c.stored)) << c.typed;
            EXPECT_EQ(ui::Caption(f.cmdFinish), QStringLiteral("Sa&ve")) << c.typed;
        } else {
            EXPECT_EQ(now, values) << c.typed;
            EXPECT_EQ(ClassChanged, 0) << c.typed;
            // A refused line stays in the box as typed, with the focus kept there for correction.
            EXPECT_EQ(f.txtCHead(c.field)->Text(), typed) << "refused text stays as typed: " << c.typed;
            EXPECT_TRUE(f.txtCHead(c.field)->hasFocus()) << c.typed;
        }
        if (c.title)
            EXPECT_EQ(lastBoxTitle(), QString::fromLatin1(c.title)) << c.typed;
        else
            EXPECT_TRUE(shownBoxTitles().isEmpty()) << c.typed;
        if (QString::fromLatin1(c.title ? c.title : "") == QStringLiteral("EMPTY FIELD ERROR"))
            EXPECT_EQ(lastBoxText(), QStringLiteral("The [Heading] field must not be left empty!\n\n"
                                                    "Please enter valid data."));
        // Each case clears the shown boxes, closes the editor and reloads the class, so the next
        // case starts from the file.
        vb::BoxScript::ClearShown();
        closeEditor();
        reopenClass();
    }
}

TEST_F(ClassEditorTest, SaveAsDefaultKeepsTheDescriptionForNewClasses)
{
    openFixtureClass();
    DefaultTeacherName = QStringLiteral("Mr. Old");
    frmCLEdit &f = openEditor(2);
    ui::Click(f.optSeatPlan(1));
    ClassTeacher.clear(); // an empty teacher keeps the previous default
    ui::Click(f.cmdSaveDflt);
    // Saving as default copies the school name and phone and keeps the old teacher default,
    // because the teacher line is empty; the seating plan choice is already in OneSeatingPlan.
    EXPECT_EQ(DefaultSchoolName, QStringLiteral("Lakeview School"));
    EXPECT_EQ(DefaultSchoolPhone, QStringLiteral("555-0150"));
    EXPECT_EQ(DefaultTeacherName, QStringLiteral("Mr. Old"));
    EXPECT_EQ(OneSeatingPlan, 1);
    EXPECT_EQ(OneAttendanceFileDefault, 0);
    // UserConfigChanged of 0, together with the file being present, shows that the configuration
    // was written rather than left pending.
    EXPECT_EQ(UserConfigChanged, 0) << "the teacher's configuration was written";
    EXPECT_TRUE(QFile::exists(dataPath(UserConfigFileName)));
    EXPECT_FALSE(f.imgDS_User->isVisible());
}
