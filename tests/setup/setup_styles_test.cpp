// The setup window's letter styles page: the item and style choices and the update button,
// restyling the open class and its mark set on disk, the default names, and the status labels
// of loaned items in their sorted list.
#include "setup_support.h"

#include "core/class_file.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "ui/option_groups.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// labels lists the status labels in list order; typeLabel types over the list's edit line and
// leaves it.
class SetupLetterStylesTest : public SetupFixture {
protected:
    static QStringList labels(const frmSetUp &f) { return Items(f.cboTBStat); }
    static void typeLabel(frmSetUp &f, const QString &text) { typeOver(f.cboTBStat, text); }
    // Reads the class file back from disk.
    static void reloadClass()
    {
        // Names up to StudentCount and the school name are cleared first, so the values checked
        // afterwards can only come from the file; WorkText names the class for SetClassFileNames.
        for (int s = 1; s <= StudentCount; ++s) {
            StudentLastNames[s].clear();
            StudentFirstNames[s].clear();
        }
        SchoolName.clear();
        WorkText = QStringLiteral("8C");
        SetClassFileNames();
        LoadClassFile();
    }
};

// On opening, item 1 and style 0 are selected and the update button is off. A style choice
// restyles shown text at once: capitals turn the default school name and, for item 14, the status
// labels to upper case. Save stores the style, the name and the labels in the user configuration.
TEST_F(SetupLetterStylesTest, TheUpdateButtonFollowsTheItemAndItsStyle)
{
    openClass();
    DefaultSchoolName = QStringLiteral("Westview Secondary");
    frmSetUp &f = openSetup(2);
    EXPECT_TRUE(f.optLSItem(1)->Value());
    EXPECT_TRUE(f.optLStyleSet(0)->Value());
    EXPECT_EQ(f.fraLStyleSet->Caption(), "STYLE: School Name");
    EXPECT_EQ(f.cmdApplyStyle->Caption(), "Update: School Name");
    EXPECT_FALSE(f.cmdApplyStyle->isEnabled());
    EXPECT_EQ(f.txtDfltSchool->Text(), "Westview Secondary");
    EXPECT_EQ(labels(f), QStringList({"Lost", "Paid", "Returned"}));
    EXPECT_EQ(f.cboTBStat->Text(), "Lost");

    // Capitals restyle the default school name and the status labels at once.
    ui::Click(f.optLStyleSet(2));
    EXPECT_EQ(f.txtDfltSchool->Text(), "WESTVIEW SECONDARY");
    EXPECT_TRUE(f.cmdApplyStyle->isEnabled());
    ui::Click(f.optLSItem(14));
    ui::Click(f.optLStyleSet(2));
    EXPECT_EQ(labels(f), QStringList({"LOST", "PAID", "RETURNED"}));
    EXPECT_EQ(f.cboTBStat->Text(), "LOST");

    // Notes, section headings and the loaned-item fields never offer an update.
    for (int item = 1; item <= 14; ++item) {
        ui::Click(f.optLSItem(item));
        EXPECT_EQ(f.cmdApplyStyle->Caption(), "Update: " + f.optLSItem(item)->Caption()) << item;
        for (int style : {1, 2, 0}) {
            ui::Click(f.optLStyleSet(style));
            // Offered only for style 1 or 2 on items 1 to 11 other than 7 and 9: item 8 with style
            // 2 is offered, item 9 or 12 never is, nor is any item on style 0.
            const bool offered = style != 0 && item != 7 && item != 9 && item < 12;
            EXPECT_EQ(f.cmdApplyStyle->isEnabled(), offered) << "item " << item << " style " << style;
        }
    }

    ui::Click(f.optLSItem(1));
    ui::Click(f.optLStyleSet(2));
    ui::Click(f.cmdPrefSave);
    EXPECT_EQ(HeadingLetterStyles[1], 2);
    // A style that was not chosen keeps its zero.
    EXPECT_EQ(MarkSetLetterStyles[4], 0);
    EXPECT_EQ(DefaultSchoolName, "WESTVIEW SECONDARY");
    LoadUserConfig();
    EXPECT_EQ(HeadingLetterStyles[1], 2);
    // The third label in sorted order, Returned, was saved in capitals.
    EXPECT_EQ(LoanStatusLabels[3], "RETURNED");

    // A stored style opens with its update offered.
    vb::Unload<frmSetUp>();
    ui::Settle();
    frmSetUp &again = openSetup(2);
    EXPECT_TRUE(again.optLStyleSet(2)->Value());
    EXPECT_TRUE(again.cmdApplyStyle->isEnabled());
}

// Style 1 on item 4 turns "mcdonald" and "macleod" into "McDonald" and "MacLeod", while on item 5
// the same "mcdonald" only gets a leading capital; each update writes the class file at once and
// turns the button off.
TEST_F(SetupLetterStylesTest, UpdateRestylesTheOpenClassOnDisk)
{
    openClass();
    StudentLastNames[1] = QStringLiteral("mcdonald");
    StudentLastNames[2] = QStringLiteral("macleod");
    StudentFirstNames[1] = QStringLiteral("mcdonald");
    frmSetUp &f = openSetup(2);
    ui::Click(f.optLSItem(4));
    ui::Click(f.optLStyleSet(1));
    ui::Click(f.cmdApplyStyle);
    EXPECT_FALSE(f.cmdApplyStyle->isEnabled());
    ui::Click(f.optLSItem(5));
    ui::Click(f.optLStyleSet(1));
    ui::Click(f.cmdApplyStyle);
    // Cancel does not undo what was written.
    ui::Click(f.cmdPrefCancel);
    reloadClass();
    EXPECT_EQ(StudentLastNames[1], "McDonald");
    EXPECT_EQ(StudentLastNames[2], "MacLeod");
    EXPECT_EQ(StudentFirstNames[1], "Mcdonald");

    // Entry titles of a mark set without entries: nothing is written.
    vb::Unload<frmSetUp>();
    ui::Settle();
    // The open class's mark set file, compared byte for byte before and after.
    const QString markFile = classFile(QStringLiteral("M18C.Y06"));
    const QByteArray before = readBytes(markFile);
    ASSERT_FALSE(before.isEmpty());
    // No entries, so restyling entry titles (item 8) finds nothing to write and shows no box.
    EntryCount = 0;
    frmSetUp &g = openSetup(2);
    ui::Click(g.optLSItem(8));
    ui::Click(g.optLStyleSet(2));
    ui::Click(g.cmdApplyStyle);
    EXPECT_EQ(readBytes(markFile), before);
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
}

// Traced: "lost" takes the place of "Lost"; "Overdue" is added in sorted order; thirteen
// characters or only blanks are refused with LOANED ITEMS and the line goes back to the last
// label; a comma is refused with INPUT ERROR and left in the line. A refused step keeps the focus,
// and retyping the existing "Overdue" adds no second copy.
TEST_F(SetupLetterStylesTest, StatusLabelsAreAddedRenamedAndRefused)
{
    struct Step {
        const char *typed;
        const char *title; // the box shown, if any
        QStringList labels;
        const char *line; // the edit line afterwards
    };
    const Step steps[] = {
        {"lost", nullptr, {"lost", "Paid", "Returned"}, "lost"},
        {"Overdue", nullptr, {"lost", "Overdue", "Paid", "Returned"}, "Overdue"},
        {"Thirteen char", "LOANED ITEMS", {"lost", "Overdue", "Paid", "Returned"}, "Overdue"},
        {"   ", "LOANED ITEMS", {"lost", "Overdue", "Paid", "Returned"}, "Overdue"},
        {"Sold, gone", "INPUT ERROR", {"lost", "Overdue", "Paid", "Returned"}, "Sold, gone"},
    };
    openClass();
    frmSetUp &f = openSetup(2);
    for (const Step &s : steps) {
        SCOPED_TRACE(s.typed);
        vb::BoxScript::ClearShown();
        if (s.title)
            answerBoxes({vb::vbOK});
        typeLabel(f, QString::fromLatin1(s.typed));
        EXPECT_EQ(shownBoxTitles(), s.title ? QStringList{QString::fromLatin1(s.title)} : QStringList());
        if (s.title && QString::fromLatin1(s.title) == "LOANED ITEMS")
            EXPECT_EQ(shownBoxTexts().value(0), "STATUS LABELS must have at least ONE\nbut NO MORE than 12 "
                                                "characters.\n\nPlease Re-Enter");
        EXPECT_EQ(labels(f), s.labels);
        EXPECT_EQ(f.cboTBStat->Text(), QString::fromLatin1(s.line));
        EXPECT_EQ(f.cboTBStat->hasFocus(), s.title != nullptr);
        if (f.cboTBStat->hasFocus())
            typeLabel(f, QStringLiteral("Overdue"));
    }
    // Six more bring the list to ten, the most allowed, so "Stolen" is refused and the count stays
    // ten.
    for (const char *more : {"Damaged", "Replaced", "Found", "Missing", "Sold", "Borrowed"})
        typeLabel(f, QString::fromLatin1(more));
    ASSERT_EQ(f.cboTBStat->ListCount(), 10);
    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbOK});
    typeLabel(f, QStringLiteral("Stolen"));
    EXPECT_EQ(shownBoxTexts(), QStringList{"Sorry!  The maximum number of Status Labels is 10."});
    EXPECT_EQ(f.cboTBStat->ListCount(), 10);

    // Delete asks first, then the first label is chosen.
    ui::Pick(f.cboTBStat->ListPart(), 1);
    answerBoxes({vb::vbYes});
    ui::Click(f.cmdTBStatDelete);
    EXPECT_EQ(shownBoxTexts().last(), "Are you sure you want of delete: [Damaged]");
    EXPECT_EQ(f.cboTBStat->ListCount(), 9);
    EXPECT_EQ(f.cboTBStat->Text(), "Borrowed");
}

// Deleting the only label is refused with STATUS CODE ERROR. A blank label still shows in the
// list, but Save drops it and stores the rest sorted: four labels become Lost, Paid, Returned.
TEST_F(SetupLetterStylesTest, TheLastLabelStaysAndBlankLabelsAreNotStored)
{
    openClass();
    LoanStatusCount = 1;
    LoanStatusLabels[1] = QStringLiteral("Lost");
    frmSetUp &f = openSetup(2);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdTBStatDelete);
    EXPECT_EQ(shownBoxTexts(), QStringList{"You may not delete [Lost]\n\nThere MUST be at least one code in this list!"});
    EXPECT_EQ(shownBoxTitles(), QStringList{"STATUS CODE ERROR"});
    ui::Click(f.cmdPrefCancel);

    vb::Unload<frmSetUp>();
    ui::Settle();
    LoanStatusCount = 4;
    LoanStatusLabels[1] = QStringLiteral("Returned");
    LoanStatusLabels[2] = QStringLiteral("  ");
    LoanStatusLabels[3] = QStringLiteral("Lost");
    LoanStatusLabels[4] = QStringLiteral("Paid");
    frmSetUp &g = openSetup(2);
    // The blank label is still listed here; it is dropped only at Save.
    ASSERT_EQ(g.cboTBStat->ListCount(), 4);
    ui::Click(g.cmdPrefSave);
    EXPECT_EQ(LoanStatusCount, 3);
    EXPECT_EQ(QStringList({LoanStatusLabels[1], LoanStatusLabels[2], LoanStatusLabels[3]}),
              QStringList({"Lost", "Paid", "Returned"}));
}

// With style 1 stored for heading item 3, leaving the teacher box trims "  lee o'brien  " to "Lee
// O'Brien". The school box holds 28 characters and refuses a comma, keeping the focus and its
// text.
TEST_F(SetupLetterStylesTest, ARefusedDefaultNameKeepsTheFocusAndIsNotStored)
{
    openClass();
    DefaultSchoolName = QStringLiteral("Westview");
    DefaultTeacherName = QStringLiteral("Pat Teacher");
    HeadingLetterStyles[3] = 1;
    frmSetUp &f = openSetup(2);
    typeAndLeave(f.txtDfltTeacher, QStringLiteral("  lee o'brien  "));
    EXPECT_EQ(f.txtDfltTeacher->Text(), "Lee O'Brien");
    EXPECT_EQ(f.txtDfltSchool->maxLength(), 28);

    // Two OKs: one for leaving the school box, one for Save moving the focus out of it again.
    answerBoxes({vb::vbOK, vb::vbOK});
    typeAndLeave(f.txtDfltSchool, QStringLiteral("West, view"));
    EXPECT_EQ(shownBoxTitles(), QStringList{"INPUT ERROR"});
    EXPECT_TRUE(f.txtDfltSchool->hasFocus());
    EXPECT_EQ(f.txtDfltSchool->Text(), "West, view");
    // Save leaves the box (the check speaks once more) and keeps the stored name.
    ui::Click(f.cmdPrefSave);
    EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR", "INPUT ERROR"}));
    EXPECT_EQ(DefaultSchoolName, "Westview");
    EXPECT_EQ(DefaultTeacherName, "Lee O'Brien");
    LoadUserConfig();
    EXPECT_EQ(DefaultSchoolName, "Westview");
    EXPECT_EQ(DefaultTeacherName, "Lee O'Brien");
}

} // namespace
