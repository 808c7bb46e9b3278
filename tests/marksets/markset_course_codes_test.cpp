// Individual course codes in the mark-set window, on class 8C with MAT loaded (full course code
// MPM1D): Adams, Brown, Chen and Dubois are attached to MAT, Evans is not, and record 6 is
// deleted from the class. The class's course-codes file starts empty.
#include "markset_fixture.h"

#include "app/frmMain.h"
#include "core/course_codes.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QTimer>

using namespace QZ07_98;

namespace {

class CourseCodesTest : public MarkSetWindowFixture {
public:
    static int record(const char *lastName)
    {
        for (int s = 1; s <= StudentCount; ++s)
            if (StudentLastNames[s] == QLatin1String(lastName))
                return s;
        ADD_FAILURE() << "no student " << lastName;
        return 0;
    }
    static QString &code(int set, const char *lastName) { return CourseCodes[set * StudentStride + record(lastName)]; }
    static QStringList items(const vb::ComboBox *c)
    {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i)
            out << c->List(i);
        return out;
    }
    // Types a code into the code box and leaves it with the key given (Tab leaves it).
    static void typeCode(frmMarkSet &f, const QString &text, int key = Qt::Key_Tab)
    {
        f.txtICC->setFocus();
        f.txtICC->SetText(QString());
        ui::Type(f.txtICC, text);
        if (key == Qt::Key_Tab)
            ui::Leave(f.txtICC);
        else
            ui::Key(f.txtICC, key);
    }
};

} // namespace

TEST_F(CourseCodesTest, CodesAreEditedStudentByStudentAndBackWritesTheFile)
{
    openClass();
    LoanEnterNext = 1;
    code(2, "Adams") = QStringLiteral("SCI-A");
    code(2, "Brown") = QStringLiteral("SCI-B");
    code(2, "Dubois") = QStringLiteral("SCI-D");
    code(2, "Evans") = QStringLiteral("SCI-E");
    frmMarkSet &f = open(2);
    ASSERT_TRUE(f.cmdICC->isEnabled());
    ui::Click(f.cmdICC);
    ui::Settle();

    ASSERT_TRUE(f.p3dICC->isVisible());
    EXPECT_FALSE(f.p3dCSubj->isVisible());
    EXPECT_FALSE(f.cmdICC->isEnabled());
    EXPECT_TRUE(f.cmdPrintedForms->isVisible());
    EXPECT_TRUE(f.lblSetInfo2->isVisible());
    EXPECT_EQ(f.lblSetInfo2->Caption(),
              "The Master Code is used whenever a student does not have an individual code in a Mark Set.");
    EXPECT_EQ(items(f.cboICCMarkSet), QStringList({"Combined Sets - Combined Report", "MAT - Mathematics",
                                                    "SCI - Science", "HIS - History of Canada and the World"}));
    EXPECT_EQ(f.cboICCMarkSet->ListIndex(), 1);
    EXPECT_EQ(items(f.cboICC_Copy), QStringList({"Combined", "MAT", "SCI", "HIS"}));
    EXPECT_TRUE(f.cboICC_Copy->isVisible());
    // MAT's empty master code takes the set's full course code.
    EXPECT_EQ(f.txtMstrCC->Text(), "MPM1D");
    EXPECT_EQ(CourseCodes[1 * StudentStride], "MPM1D");
    EXPECT_TRUE(f.lblICC_Attached->isVisible());
    EXPECT_EQ(f.grdICC->Rows(), 5);
    EXPECT_EQ(f.grdICC->TextAt(0, 1), "MAT - Mathematics");
    EXPECT_EQ(f.grdICC->TextAt(0, 2), "Individual Codes");
    EXPECT_EQ(f.grdICC->TextAt(1, 0), "1 ");
    EXPECT_EQ(f.grdICC->TextAt(1, 1), "Adams, Emma");
    EXPECT_EQ(items(f.cboICC_Kid).first(), "1. Adams, Emma");
    EXPECT_EQ(f.ICCStudent, record("Adams"));

    // Lower case is stored upper case; Up on the first student stays there.
    const int beeps = vb::BeepCount();
    typeCode(f, QStringLiteral(" mpm1d-x "), Qt::Key_Up);
    EXPECT_EQ(code(1, "Adams"), "MPM1D-X");
    EXPECT_EQ(f.grdICC->TextAt(1, 2), " MPM1D-X");
    EXPECT_EQ(f.lblICCUpDown->Caption(), "Top of List");
    EXPECT_EQ(vb::BeepCount(), beeps + 1);
    EXPECT_EQ(f.ICCPosition, 1);
    EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");

    // Enter stores and moves on; a comma is refused and nothing is stored.
    typeCode(f, QStringLiteral("mpm1d-x"), Qt::Key_Return);
    EXPECT_EQ(f.ICCStudent, record("Brown"));
    EXPECT_EQ(f.lblICCUpDown->Caption(), "Use [Up]/[Down] keys to scroll list.");
    typeCode(f, QStringLiteral("b1"), Qt::Key_Down);
    EXPECT_EQ(code(1, "Brown"), "B1");
    EXPECT_EQ(f.ICCStudent, record("Chen"));
    answerBoxes({vb::vbOK});
    typeCode(f, QStringLiteral("c,1"), Qt::Key_Down);
    EXPECT_EQ(shownBoxTitles().value(0), "INPUT ERROR");
    EXPECT_EQ(code(1, "Chen"), "");
    EXPECT_EQ(f.ICCStudent, record("Chen"));
    EXPECT_EQ(f.txtICC->Text(), "c,1");
    typeCode(f, QStringLiteral("c2"), Qt::Key_Down);
    EXPECT_EQ(code(1, "Chen"), "C2");
    // Down at the last student stays there; a click on the grid picks a student.
    typeCode(f, QString(), Qt::Key_Down);
    EXPECT_EQ(f.lblICCUpDown->Caption(), "End of List");
    EXPECT_EQ(f.ICCStudent, record("Dubois"));
    ui::ClickCell(f.grdICC, 2, 1);
    EXPECT_EQ(f.ICCStudent, record("Brown"));
    EXPECT_EQ(f.txtICC->Text(), "B1");
    EXPECT_EQ(f.lblICCUpDown->Caption(), "Use [Up]/[Down] keys to scroll list.");

    // Copying from SCI fills only the codes still empty in MAT, for every student record.
    answerBoxes({vb::vbOK});
    ui::Pick(f.cboICC_Copy, 2);
    EXPECT_EQ(shownBoxTitles().value(1), "COPY COURSE CODES");
    EXPECT_EQ(shownBoxTexts().value(1),
              "Click OK to copy the indiviual course codes from [SCI - Science] to [MAT - Mathematics]\n\n"
              "Note: The Master Code and any individual codes already entered in [MAT - Mathematics] will NOT be "
              "overwritten.");
    EXPECT_EQ(code(1, "Adams"), "MPM1D-X");
    EXPECT_EQ(code(1, "Brown"), "B1");
    EXPECT_EQ(code(1, "Dubois"), "SCI-D");
    EXPECT_EQ(code(1, "Evans"), "SCI-E");
    EXPECT_EQ(f.grdICC->TextAt(4, 2), " SCI-D");

    // Back writes the file, which reads back as it was edited.
    ui::Click(f.cmdCSExit);
    EXPECT_FALSE(f.isVisible());
    LoadCourseCodes();
    EXPECT_EQ(CourseCodes[1 * StudentStride], "MPM1D");
    EXPECT_EQ(code(1, "Adams"), "MPM1D-X");
    EXPECT_EQ(code(1, "Brown"), "B1");
    EXPECT_EQ(code(1, "Chen"), "C2");
    EXPECT_EQ(code(1, "Evans"), "SCI-E");
    EXPECT_EQ(code(2, "Adams"), "SCI-A");
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}

TEST_F(CourseCodesTest, TheMainWindowsMenusOpenThePanel)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    for (const char *menu : {"mnuCL_ICC", "mnuSF_ICC"})
        EXPECT_TRUE(main.Menu(QString::fromLatin1(menu))->isEnabled()) << menu;
    bool shown = false;
    // The check waits until the window's activation is over.
    ui::WhenShown(QStringLiteral("frmMarkSet"), [&shown](vb::Form &w) {
        QTimer::singleShot(0, &w, [&shown, &w] {
            auto &f = static_cast<frmMarkSet &>(w);
            shown = f.p3dICC->isVisible() && f.cboICCMarkSet->ListIndex() == 1;
            ui::Click(f.cmdCSExit);
        });
    });
    ui::ClickMenu(&main, QStringLiteral("mnuSF_ICC"));
    ui::Settle();
    EXPECT_TRUE(shown);
}

TEST_F(CourseCodesTest, MasterCodes)
{
    openClass();
    frmMarkSet &f = open(6);
    ASSERT_TRUE(f.p3dICC->isVisible());

    // An emptied master code comes back.
    answerBoxes({vb::vbOK});
    typeInto(f.txtMstrCC, QString());
    EXPECT_EQ(shownBoxTitles().value(0), "MASTER CODE ERROR");
    EXPECT_EQ(shownBoxTexts().value(0), "There MUST be a Master Course Code. You may not leave this field empty.");
    EXPECT_EQ(f.txtMstrCC->Text(), "MPM1D");

    // The loaded set's master code is its full course code too.
    typeInto(f.txtMstrCC, QStringLiteral("mpm1d-01"));
    EXPECT_EQ(CourseCodes[1 * StudentStride], "MPM1D-01");
    EXPECT_EQ(MarkSetCourseCode, "MPM1D-01");
    EXPECT_EQ(f.txtFullCode->Text(), "MPM1D-01");
    EXPECT_EQ(f.ICCChanged, 1);
    // Another set's master code leaves the loaded set's alone, and the combined one too.
    ui::Pick(f.cboICCMarkSet, 2);
    EXPECT_EQ(f.txtMstrCC->Text(), "MPM1D-01");
    typeInto(f.txtMstrCC, QStringLiteral("snc1d"));
    EXPECT_EQ(CourseCodes[2 * StudentStride], "SNC1D");
    EXPECT_EQ(MarkSetCourseCode, "MPM1D-01");
    EXPECT_EQ(CourseCodes[0], "");

    // Clearing empties the set's own codes and keeps its master code.
    CourseCodes[2 * StudentStride + 1] = QStringLiteral("X");
    CourseCodes[1 * StudentStride + 1] = QStringLiteral("Y");
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdICC_Clear);
    EXPECT_EQ(shownBoxTexts().value(1), "Click OK to erase all Individual Codes for this Mark Set.");
    EXPECT_EQ(CourseCodes[2 * StudentStride + 1], "");
    EXPECT_EQ(CourseCodes[1 * StudentStride + 1], "Y");
    EXPECT_EQ(CourseCodes[2 * StudentStride], "SNC1D");
}

TEST_F(CourseCodesTest, WithOneMarkSetItsMasterCodeIsTheCombinedOne)
{
    openClass();
    MarkSetCount = 1;
    frmMarkSet &f = open(6);
    EXPECT_FALSE(f.cboICC_Copy->isVisible());
    EXPECT_FALSE(f.lblICC_Copy->isVisible());
    typeInto(f.txtMstrCC, QStringLiteral("mpm1d-02"));
    EXPECT_EQ(CourseCodes[1 * StudentStride], "MPM1D-02");
    EXPECT_EQ(CourseCodes[0], "MPM1D-02");
    ui::Click(f.cmdCSExit);
    LoadCourseCodes();
    EXPECT_EQ(CourseCodes[0], "MPM1D-02");
}

TEST_F(CourseCodesTest, ASetThatListsNobodyStoresNothing)
{
    openClass();
    for (int s = 1; s <= StudentCount; ++s)
        StudentMembership[3 * StudentStride + s] = 0;
    frmMarkSet &f = open(6);
    // The code box last stood for a MAT student.
    ASSERT_EQ(f.ICCStudent, record("Adams"));
    ui::Pick(f.cboICCMarkSet, 3);
    EXPECT_EQ(f.grdICC->Rows(), 2);
    EXPECT_FALSE(f.txtICC->isEnabled());
    EXPECT_EQ(f.ICCStudent, 0);
    f.txtICC->SetText(QStringLiteral("Z9"));
    f.txtICC_LostFocus();
    for (int set = 0; set <= 3; ++set)
        for (int s = 1; s <= StudentCount; ++s)
            EXPECT_EQ(CourseCodes[set * StudentStride + s], "") << set << " " << s;
    EXPECT_EQ(CourseCodes[3 * StudentStride], "MPM1D");
}

TEST_F(CourseCodesTest, ALongListScrollsAndEnterCanMoveToTheNextField)
{
    openClass();
    // Records 7 to 30: 24 more active students, so that the combined report lists 29.
    for (int s = 7; s <= 30; ++s) {
        StudentLastNames[s] = QStringLiteral("Zed%1").arg(s, 2, 10, QChar(u'0'));
        StudentFirstNames[s] = QStringLiteral("Pat");
        StudentMembership[s] = 1;
    }
    StudentCount = 30;
    LoanEnterNext = 1;
    frmMarkSet &f = open(6);
    ui::Pick(f.cboICCMarkSet, 0);
    EXPECT_EQ(f.grdICC->TextAt(0, 1), " - ");
    EXPECT_EQ(f.grdICC->Rows(), 30);
    EXPECT_FALSE(f.lblICC_Attached->isVisible());
    EXPECT_LE(f.grdICC->height() * vb::TwipsPerPixel, 5055);

    // From the 23rd student the list scrolls so that the current one stays in view.
    ui::Pick(f.cboICC_Kid, 21);
    typeCode(f, QStringLiteral("x"), Qt::Key_Down);
    EXPECT_EQ(f.ICCPosition, 23);
    EXPECT_EQ(f.grdICC->TopRow(), 5);

    // The check box turns Enter into a move to the next field.
    ui::Click(f.chkICCEnter);
    EXPECT_EQ(LoanEnterNext, 0);
    EXPECT_GT(UserConfigChanged, 0);
    typeCode(f, QStringLiteral("y"), Qt::Key_Return);
    EXPECT_EQ(f.ICCPosition, 23);
    EXPECT_FALSE(f.txtICC->hasFocus());
    EXPECT_EQ(CourseCodes[StudentOrder[23]], "Y");
}
