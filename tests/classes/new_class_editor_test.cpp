// The class list editor as the new-class wizard's steps 2 (description) and 3 (names), for a new
// class as the first step leaves it in memory.
#include "class_editor_support.h"

#include "core/program_config.h"
#include "ui/window_table.h"

using namespace QZ07_98;

namespace {

class ImportStandIn : public vb::Form {
public:
    ImportStandIn() : vb::Form(QStringLiteral("frmImport")) {}
};
vb::Form *LoadImportStandIn() { return &vb::FormOf<ImportStandIn>(); }

class NewClassEditorTest : public ClassEditorTest {
protected:
    void SetUp() override
    {
        ClassEditorTest::SetUp();
        DefaultSchoolName = QStringLiteral("Lakeview");
        DefaultTeacherName.clear();
        DefaultSchoolPhone.clear();
        // What the wizard's first step leaves: an empty class with the school preset.
        ClearClass();
        DataRoot = dataFolder();
        SchoolYear = QStringLiteral("2007");
        SchoolYearShort = QStringLiteral("07");
        WorkText = QStringLiteral("7A");
        SetClassFileNames();
        ClassHeading = QStringLiteral("7A - 2007/2008");
        SchoolName = DefaultSchoolName;
        ClassTeacher = DefaultTeacherName;
        SchoolPhone = DefaultSchoolPhone;
        NewClassInProgress = 1;
    }
    void TearDown() override
    {
        NewClassInProgress = 0;
        ClassEditorTest::TearDown();
    }
    // The editor as the main window shows it for the wizard (next action 2 or 3).
    static frmCLEdit &openStep(int16_t nextAction)
    {
        NextAction = nextAction;
        ClassEditMode = nextAction == 2 ? 2 : 0;
        ScreenCode = 0;
        return ui::Open<frmCLEdit>();
    }
    static void enterStudent(frmCLEdit &f, const QString &last, const QString &number)
    {
        typeInto(f.txtKidData(1), last);
        typeInto(f.txtKidData(2), QStringLiteral("Kim"));
        typeInto(f.txtKidData(4), QStringLiteral("7A"));
        typeInto(f.txtKidData(5), number);
        ui::Click(f.cmdNewKidAdd);
    }
    static void describe(frmCLEdit &f)
    {
        typeInto(f.txtCHead(3), QStringLiteral("Ms. Lee"));
        typeInto(f.txtCHead(4), QStringLiteral("555-0100"));
    }
    bool dataFolderEmpty() const
    {
        return QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    }
};

TEST_F(NewClassEditorTest, StepsTwoAndThreeTakeTheDescriptionAndTheNames)
{
    frmCLEdit &f = openStep(2);
    // Step 2: the wizard panel in place of the editor's buttons.
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dNewWiz2")));
    EXPECT_FALSE(f.p3dNewWiz3->isVisible());
    for (int i = 0; i <= 7; ++i)
        EXPECT_FALSE(f.cmdClass(i)->isVisible()) << i;
    for (QWidget *w : {static_cast<QWidget *>(f.cmdCLNotes), static_cast<QWidget *>(f.cmdSeatPlan),
                       static_cast<QWidget *>(f.cmdPrint), static_cast<QWidget *>(f.cmdFinish),
                       static_cast<QWidget *>(f.cmdUpdate)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f.pnlClass(2)->isVisible());
    EXPECT_EQ(f.txtCHead(2)->Text(), "7A - 2007/2008");
    EXPECT_EQ(f.txtCHead(1)->Text(), "Lakeview");
    EXPECT_EQ(f.txtCHead(1)->property("HelpContextID").toInt(), 510);

    // Next is offered the moment the fourth line has text.
    EXPECT_FALSE(f.cmdWizNext2->isEnabled());
    typeInto(f.txtCHead(3), QStringLiteral("Ms. Lee"));
    EXPECT_FALSE(f.cmdWizNext2->isEnabled());
    f.txtCHead(4)->SetText(QStringLiteral("5"));
    EXPECT_TRUE(f.cmdWizNext2->isEnabled());
    typeInto(f.txtCHead(4), QStringLiteral("555-0100"));
    ui::Click(f.cmdWizNext2);

    // Step 3: a new student; Next waits for the first name entered.
    EXPECT_TRUE(ui::IsShown(&f, QStringLiteral("p3dNewWiz3")));
    EXPECT_FALSE(f.p3dNewWiz2->isVisible());
    EXPECT_EQ(ClassEditMode, 0);
    EXPECT_TRUE(f.pnlClass(1)->isVisible());
    EXPECT_EQ(ui::Caption(f.p3dName), "ADD NAME: 1");
    EXPECT_EQ(f.txtKidData(1)->property("HelpContextID").toInt(), 520);
    EXPECT_FALSE(f.cmdWizNext3->isEnabled());
    EXPECT_FALSE(f.cmdWizAddMore->isEnabled());
    EXPECT_TRUE(f.cmdImport->isEnabled());
    enterStudent(f, QStringLiteral("Ames"), QStringLiteral("101"));
    EXPECT_TRUE(f.cmdWizNext3->isEnabled());
    EXPECT_FALSE(f.cmdWizAddMore->isEnabled());

    // A student typed but not entered keeps the step, for Back and for Next.
    typeInto(f.txtKidData(1), QStringLiteral("Bell"));
    for (vb::CommandButton *b : {f.cmdWizBack3, f.cmdWizNext3}) {
        answerBoxes({vb::vbOK});
        ui::Click(b);
        EXPECT_EQ(lastBoxTitle(), "SAVE NEW STUDENT DATA");
        EXPECT_EQ(lastBoxText(),
                  "You must ENTER or CLEAR the new student you have just entered before editing any other data.");
        EXPECT_TRUE(f.p3dNewWiz3->isVisible());
        EXPECT_EQ(NextAction, 0);
    }
    ui::Click(f.cmdNewKidCancel);

    // Editing a student offers "Add More Names", which starts a new one.
    ui::Pick(f.lstClassList, 0);
    ui::Click(f.lstClassList);
    EXPECT_EQ(ClassEditMode, 1);
    EXPECT_TRUE(f.cmdWizAddMore->isEnabled());
    ui::Click(f.cmdWizAddMore);
    EXPECT_EQ(ClassEditMode, 0);
    EXPECT_FALSE(f.cmdWizAddMore->isEnabled());

    // Back to step 2 keeps the lines as typed; Next returns to the names.
    ui::Click(f.cmdWizBack3);
    EXPECT_TRUE(f.p3dNewWiz2->isVisible());
    EXPECT_EQ(ClassEditMode, 2);
    EXPECT_EQ(f.txtCHead(3)->Text(), "Ms. Lee");
    EXPECT_EQ(f.txtCHead(4)->Text(), "555-0100");
    EXPECT_TRUE(f.cmdWizNext2->isEnabled());
    ui::Click(f.cmdWizNext2);
    enterStudent(f, QStringLiteral("Cole"), QStringLiteral("102"));

    // Next hands the class to the mark-set window's step; nothing is written, and on a normal run
    // the description does not become the teacher's defaults.
    ui::Click(f.cmdWizNext3);
    EXPECT_EQ(NextAction, 5);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(StudentCount, 2);
    EXPECT_EQ(ClassTeacher, "Ms. Lee");
    EXPECT_EQ(SchoolPhone, "555-0100");
    EXPECT_TRUE(DefaultTeacherName.isEmpty());
    EXPECT_GT(ClassChanged, 0);
    EXPECT_TRUE(dataFolderEmpty());

    // Back from the mark-set window's step (next action 3): step 3 again, a new student.
    ClassEditMode = 0;
    NextAction = 3;
    f.Show();
    ui::Settle();
    EXPECT_TRUE(f.p3dNewWiz3->isVisible());
    EXPECT_EQ(ui::Caption(f.p3dName), "ADD NAME: 3");
}

TEST_F(NewClassEditorTest, FirstRunTakesTheDescriptionAsDefaultsAndRefusesDuplicateNumbers)
{
    FirstRunState = 99;
    frmCLEdit &f = openStep(2);
    describe(f);
    ui::Click(f.optAttend(1));
    ui::Click(f.cmdWizNext2);
    enterStudent(f, QStringLiteral("Ames"), QStringLiteral("101"));
    enterStudent(f, QStringLiteral("Bell"), QStringLiteral("101"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdWizNext3);
    EXPECT_EQ(lastBoxTitle(), "DUPLICATE STUDENT NUMBERS");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(NextAction, 0);
    // Taken before the numbers are checked, as the step leaves.
    EXPECT_EQ(DefaultTeacherName, "Ms. Lee");
    EXPECT_EQ(DefaultSchoolPhone, "555-0100");
    EXPECT_EQ(DefaultSchoolName, "Lakeview");
    EXPECT_EQ(OneAttendanceFileDefault, 1);
    EXPECT_TRUE(dataFolderEmpty());
}

TEST_F(NewClassEditorTest, ImportStudentsAsksBeforeItReplacesTheStudentsEntered)
{
    RegisterWindow(QStringLiteral("frmImport"), &LoadImportStandIn);
    int imports = 0;
    auto expectImport = [&imports] {
        ui::WhenShown(QStringLiteral("frmImport"), [&imports](vb::Form &w) {
            ++imports;
            w.Hide();
        });
    };
    frmCLEdit &f = openStep(3);
    // An empty list: the import opens at once.
    expectImport();
    ui::Click(f.cmdImport);
    EXPECT_EQ(imports, 1);
    EXPECT_TRUE(shownBoxTitles().isEmpty());

    // A student entered: No keeps the list and opens nothing, Yes goes on to the import.
    enterStudent(f, QStringLiteral("Ames"), QStringLiteral("101"));
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdImport);
    EXPECT_EQ(lastBoxTitle(), "IMPORT STUDENTS");
    EXPECT_EQ(lastBoxText(), "The class list already holds 1 student.\n\nImporting students replaces the whole class "
                             "list with the students of the import file.\n\nDo you want to import students anyway?");
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(ActiveStudentCount, 1);
    EXPECT_EQ(StudentLastNames[1], "Ames");
    expectImport();
    answerBoxes({vb::vbYes});
    ui::Click(f.cmdImport);
    EXPECT_EQ(imports, 2);
    EXPECT_EQ(shownBoxTitles().size(), 2);
}

TEST_F(NewClassEditorTest, BackFromStepTwoReturnsToTheFirstStep)
{
    frmCLEdit &f = openStep(2);
    ui::Click(f.cmdWizBack2);
    EXPECT_EQ(NextAction, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(NewClassInProgress, 1);
}

TEST_F(NewClassEditorTest, CancelDropsTheNewClassOrEndsTheFirstRun)
{
    frmCLEdit &f = openStep(3);
    enterStudent(f, QStringLiteral("Ames"), QStringLiteral("101"));
    answerBoxes({vb::vbNo, vb::vbYes});
    ui::Click(f.cmdWizCancel3);
    EXPECT_EQ(lastBoxTitle(), "CANCEL NEW CLASS");
    EXPECT_EQ(lastBoxText(), "If you CANCEL now, ALL the names and other information entered for this NEW class WILL "
                             "BE LOST!\n\nAre you sure you want to CANCEL this new class?");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(StudentCount, 1);
    // The close box cancels as the wizard's Cancel does.
    f.close();
    ui::Settle();
    EXPECT_EQ(NewClassInProgress, 0);
    EXPECT_EQ(NextAction, 1);
    EXPECT_EQ(StudentCount, 0);
    EXPECT_EQ(ClassChanged, 0);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dataFolderEmpty());
    closeEditor();

    // On the first run there is no class to go back to: Cancel ends the program.
    NewClassInProgress = 1;
    FirstRunState = 99;
    frmCLEdit &g = openStep(2);
    answerBoxes({vb::vbNo, vb::vbYes});
    ui::Click(g.cmdWizCancel2);
    EXPECT_EQ(lastBoxTitle(), "QUIT TESSOLIN");
    EXPECT_EQ(lastBoxText(), "If you CANCEL now, you will exit the program!\n\nAre you sure you want to QUIT?");
    EXPECT_TRUE(g.isVisible());
    ui::Click(g.cmdWizCancel2);
    ui::Settle();
    EXPECT_EQ(vb::FindForm(QStringLiteral("frmCLEdit")), nullptr);
    EXPECT_TRUE(dataFolderEmpty());
}

} // namespace
