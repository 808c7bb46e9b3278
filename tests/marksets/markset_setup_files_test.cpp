// Mark-set setup files in the mark-set window, on class 8C: MAT (Homework 20, Quizzes 30,
// Tests 50, default Tests, block heading Unit, Average, Category weighting) and SCI (Labs 100).
#include "markset_fixture.h"

#include "core/heading_templates.h"
#include "core/markset_tables.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

using namespace QZ07_98;

namespace {

// MatSetup holds the exact bytes the Save button must write for MAT, CRLF endings included. After
// code, description and block heading, the header line carries the calculation method (0), the
// weighting method (1), one further number, the category count (3) and the default category. One
// line per category follows, giving its weight.
const QByteArray MatSetup = "[Mark Set Setup]\r\n"
                            "\"MAT\",\"Mathematics\",\"Unit\",0,1,0,3,\"Tests\"\r\n"
                            "\"Homework\",20\r\n"
                            "\"Quizzes\",30\r\n"
                            "\"Tests\",50\r\n";

// A template file of one template (Quiz, out of 10) followed by the given setup block.
QByteArray TemplateFile(const QByteArray &setup)
{
    // The template block holds one template whose first row is Quiz out of 10. The rows that
    // follow pad it to twelve rows, and an empty quoted line comes before the setup bytes.
    QByteArray bytes = "1\r\n\"MAT\"\r\n\"Quiz\"\r\n\"Tests\"\r\n\"1\"\r\n 1 \r\n 1 \r\n\"Quiz\",10,0\r\n";
    // Rows 2 through 12 are written blank, so the block always has twelve rows.
    for (int k = 2; k <= 12; ++k)
        bytes += "\"\",0,0\r\n";
    // An empty setup argument gives a template file with no [Mark Set Setup] block, which the NO
    // SETUP INFO case uses.
    return bytes + "\"\"\r\n" + setup;
}

// The categories are read straight from the shared one-based tables, not from the window's list,
// so each check sees what a later save would write.
class SetupFilesTest : public MarkSetWindowFixture {
public:
    void SetUp() override
    {
        MarkSetWindowFixture::SetUp();
        SetDefaultSettings(); // the words Category and Strand
    }
    // Each category is formatted as its name, a space and its weight, so Homework weighted 20
    // becomes "Homework 20". Index 0 of the tables is never read.
    static QStringList categories()
    {
        QStringList out;
        for (int i = 1; i <= CategoryCount; ++i)
            out << CategoryNames[i] + u' ' + QString::number(CategoryWeights[i]);
        return out;
    }
    // The lines of the [Categories] block of a mark file.
    QStringList markFileCategories(const char *name) const
    {
        // The line after [Categories] holds the count, and the categories follow it. With
        // "[Categories]" and then "4", mid(at + 2, 4) returns the four "name,weight" lines.
        const QStringList lines = QString::fromLatin1(readBytes(markFile(name))).split(QStringLiteral("\r\n"));
        const qsizetype at = lines.indexOf(QStringLiteral("[Categories]"));
        // A mark file without the block yields an empty list, so the comparison fails instead of
        // indexing past the end.
        if (at < 0)
            return {};
        return lines.mid(at + 2, lines[at + 1].toInt());
    }
    // Index 1 of the code combo is SCI, which must load as set 2. The ASSERT only returns from
    // this helper, not from the calling test.
    static void loadScience(frmMarkSet &f)
    {
        ui::Pick(f.cboSubjFiles, 1);
        ASSERT_EQ(CurrentMarkSet, 2);
    }
};

} // namespace

// MAT's setup is saved, a failing save is checked, and then the file is loaded into SCI and
// written to SCI's mark file.
TEST_F(SetupFilesTest, ASavedSetupIsAddedToAnotherSetAndBackWritesIt)
{
    openClass();
    // Mode 2 opens the current-set page with MAT, the default set, loaded.
    frmMarkSet &f = open(2);
    ASSERT_TRUE(f.cmdSaveMSS->isEnabled());
    const QString path = dataPath(QStringLiteral("Mathematics.MSS"));
    // Answers queued before a click are used, in order, by the dialogs that click opens.
    answerDialogs({vb::DialogAnswer::File(path)});
    ui::Click(f.cmdSaveMSS);
    const vb::ShownDialog save = vb::DialogScript::Shown().last();
    EXPECT_EQ(save.title, "Save Mark Set Setup File As");
    EXPECT_EQ(QDir::cleanPath(save.fileName), QDir::cleanPath(path));
    EXPECT_EQ(save.filter, "Mark Set Setup (*.mss)|*.mss");
    EXPECT_EQ(save.defaultExt, "mss");
    EXPECT_EQ(save.flags, 5122);
    // A successful save shows no box.
    EXPECT_EQ(readBytes(path), MatSetup);
    // Saving a setup does not count as a change, so the exit button still reads Back.
    EXPECT_EQ(f.cmdCSExit->Caption(), "< &Back");
    // A file that cannot be written is reported.
    const QString nowhere = dataPath(QStringLiteral("missing/Mathematics.MSS"));
    // The folder "missing" is never created, so the write fails, and the single OK answers its
    // error box.
    answerDialogs({vb::DialogAnswer::File(nowhere)});
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdSaveMSS);
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("Mark Set Setup SAVE ERROR: ")));
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("Unexpected Error while trying to save Mark Set Setup file [") +
                                      vb::ShownPath(nowhere) +
                                      QStringLiteral("] \n\nThere may be a Floppy or Hard Disk problem.\n\n"
                                                     "Mathematics.MSS was not written."));

    // SCI is loaded first, so MAT's three categories are merged into SCI's single Labs category.
    loadScience(f);
    // The two OKs go to the warning question and then to the report of added categories. An OK on
    // the question lets the load go on.
    answerBoxes({vb::vbOK, vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(path)});
    ui::Click(f.cmdLoadMSS);
    const vb::ShownDialog open = vb::DialogScript::Shown().last();
    EXPECT_EQ(open.title, "Open a Mark Set Setup File");
    EXPECT_EQ(open.flags, 5126);
    // The open dialog is shown with an empty file name.
    EXPECT_EQ(open.fileName, "");
    // mid(1) skips the save error box shown earlier in this test.
    EXPECT_EQ(shownBoxTitles().mid(1), QStringList({"Mark Set Setup", "MARK SET CHANGE"}));
    EXPECT_EQ(shownBoxTexts().value(1), "This routine may:\n  - change the 'Block Heading'\n  - change the term "
                                        "'Category / Strand'\n  - change the Calculation and/or Weighting Method'\n  "
                                        "- add new categories and their Targets'\n\nDo you want to continue?");
    EXPECT_EQ(shownBoxTexts().value(2), "The following Categories have been added to this Mark Set\n   - Homework\n"
                                        "   - Quizzes\n   - Tests\n\nIf needed, please adjust Targets.");
    // The merge keeps Labs at its weight and adds the file's three categories. Here the list comes
    // out in name order.
    EXPECT_EQ(categories(), QStringList({"Homework 20", "Labs 100", "Quizzes 30", "Tests 50"}));
    EXPECT_EQ(DefaultCategory, "Tests");
    // The selection lands on Tests, the file's default category, which is index 3 of the four.
    EXPECT_EQ(f.lstCSCat->ListIndex(), 3);
    EXPECT_GT(MarkSetChanged, 0);
    EXPECT_EQ(f.cmdCSExit->Caption(), "&Save");

    // Save writes SCI's mark file S28C.Y06 with all four categories as name,weight lines.
    ui::Click(f.cmdCSExit);
    EXPECT_EQ(markFileCategories("S28C.Y06"),
              QStringList({"Homework,20", "Labs,100", "Quizzes,30", "Tests,50"}));
}

TEST_F(SetupFilesTest, OnTheNewSetPageASetupFillsTheSetAndItsCodeIsCheckedAtOnce)
{
    openClass();
    const QString taken = dataPath(QStringLiteral("Mathematics.MSS"));
    writeBytes(taken, MatSetup);
    QByteArray other = MatSetup;
    // Only the code and description change, giving the lower-case code geo, which no set uses.
    other.replace("\"MAT\",\"Mathematics\"", "\"geo\",\"Geometry\"");
    const QString fresh = dataPath(QStringLiteral("Geometry.MSS"));
    writeBytes(fresh, other);
    frmMarkSet &f = open(1);
    ASSERT_TRUE(f.txtNSCode->isVisible());

    // No question first; MAT is taken, so its code is refused at once.
    answerBoxes({vb::vbOK});
    // Only DUPLICATE CODE is shown, because this page asks no warning question before loading.
    answerDialogs({vb::DialogAnswer::File(taken)});
    ui::Click(f.cmdLoadMSS);
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("DUPLICATE CODE")});
    // The refused code leaves the code box empty, but the description and categories from the file
    // stay.
    EXPECT_EQ(f.txtNSCode->Text(), "");
    EXPECT_EQ(f.txtCSDesc->Text(), "Mathematics");
    EXPECT_EQ(categories(), QStringList({"Homework 20", "Quizzes 30", "Tests 50"}));

    // The page keeps exactly the file's categories, not Misc.
    answerDialogs({vb::DialogAnswer::File(fresh)});
    ui::Click(f.cmdLoadMSS);
    // The code is upper-cased, so geo becomes GEO.
    EXPECT_EQ(f.txtNSCode->Text(), "GEO");
    EXPECT_EQ(f.txtCSDesc->Text(), "Geometry");
    EXPECT_EQ(categories(), QStringList({"Homework 20", "Quizzes 30", "Tests 50"}));
    EXPECT_EQ(DefaultCategory, "Tests");
    // With both code and description filled, Create is enabled.
    EXPECT_TRUE(f.cmdNSCreate->isEnabled());
    // Filling the new-set page from a file does not mark a loaded set as changed.
    EXPECT_EQ(MarkSetChanged, 0);
}

TEST_F(SetupFilesTest, AFileThatIsNotAWholeSetupChangesAsLittleAsItMust)
{
    // The header asks for calculation 1, weighting 2, a count of 40 and the default C01. Forty
    // categories of weight 5 follow.
    QByteArray forty = "[Mark Set Setup]\r\n\"X\",\"X\",\"Term\",1,2,1,40,\"C01\"\r\n";
    // The number is zero-padded to two digits, so 7 gives "C07".
    for (int i = 1; i <= 40; ++i)
        forty += QStringLiteral("\"C%1\",5\r\n").arg(i, 2, 10, QChar(u'0')).toLatin1();
    // Worked outcomes, each applied to a freshly loaded MAT. Forty categories: MAT's 3 plus the
    // first 27 reach the limit of 30. "Test" lies within "Tests" and "work" within "Homework", so
    // both are skipped and 3 remain. Method 7 keeps calculation 0, while weighting 2 applies and
    // Labs makes 4. Weighting 5 keeps 1, while calculation 1 applies. A count of 3 with only Labs
    // and a cut-off line changes nothing.
    struct Case {
        const char *name;
        QByteArray file;
        QStringList titles;
        int categories;    // after applying
        int16_t calc;      // MAT's is 0
        int16_t weighting; // MAT's is 1
        QString heading;   // MAT's is Unit
        QString added;     // the start of the last box's text
    } const cases[] = {
        {"forty categories stop at thirty", forty, {"CATEGORY LIMIT", "MARK SET CHANGE"}, 30, 1, 2, "Term",
         "The following Strands have been added to this Mark Set\n   - C01\n"},
        {"a name within a longer one is skipped",
         "[Mark Set Setup]\r\n\"X\",\"X\",\"Term\",1,1,0,2,\"Test\"\r\n\"Test\",10\r\n\"work\",10\r\n", {}, 3, 1, 1,
         "Term"},
        {"an unknown method keeps MAT's",
         "[Mark Set Setup]\r\n\"X\",\"X\",\"Term\",7,2,0,1,\"Labs\"\r\n\"Labs\",10\r\n", {"MARK SET CHANGE"}, 4, 0,
         2, "Term"},
        {"a weighting beyond 2 keeps MAT's",
         "[Mark Set Setup]\r\n\"X\",\"X\",\"Term\",1,5,0,0,\"Tests\"\r\n", {}, 3, 1, 1, "Term"},
        {"a cut-off block changes nothing",
         "[Mark Set Setup]\r\n\"X\",\"X\",\"Term\",1,2,0,3,\"Labs\"\r\n\"Labs\",10\r\n\"Art\"", {"Mark Set Setup LOAD ERROR"},
         3, 0, 1, "Unit"},
        {"no setup block changes nothing", "1000\r\n\"\"\r\n", {"NO SETUP INFO"}, 3, 0, 1, "Unit"},
    };
    openClass();
    frmMarkSet &f = open(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // MAT is reloaded from its file before each case, so every case starts from three
        // categories, calculation 0, weighting 1 and the heading Unit.
        f.LoadMarkSetIntoWindow(1);
        ASSERT_EQ(CategoryCount, 3);
        const QString path = dataPath(QStringLiteral("case.mss"));
        writeBytes(path, c.file);
        for (qsizetype i = 0; i < c.titles.size(); ++i)
            answerBoxes({vb::vbOK});
        // Boxes from earlier cases are counted, so only this case's titles are compared.
        const int shown = int(shownBoxTitles().size());
        // dl_MkSetSetup is called directly, which skips the file dialog and the warning question.
        f.dl_MkSetSetup(path);
        EXPECT_EQ(shownBoxTitles().mid(shown), c.titles);
        EXPECT_EQ(CategoryCount, c.categories);
        EXPECT_EQ(CalcMethod, c.calc);
        EXPECT_EQ(WeightingMethod, c.weighting);
        EXPECT_EQ(BlockHeading, c.heading);
        // Only cases that add categories check the added names.
        if (!c.added.isEmpty())
            EXPECT_TRUE(shownBoxTexts().last().startsWith(c.added)) << shownBoxTexts().last().toStdString();
    }
}

TEST_F(SetupFilesTest, TemplateAttachCopiesIntoTheDataFolderReplacingOnlyWhenAllowed)
{
    openClass();
    // A file outside the data folder makes the attach copy it in.
    QDir().mkpath(dataPath(QStringLiteral("elsewhere")));
    const QString outside = dataPath(QStringLiteral("elsewhere/Algebra.MTP"));
    writeBytes(outside, TemplateFile(MatSetup));
    // Another file of that name already in the data folder.
    writeBytes(dataPath(QStringLiteral("Algebra.MTP")), "old");
    frmMarkSet &f = open(2);
    loadScience(f);
    // The count is reset, so the later check shows that the attach itself raised it.
    MarkSetChanged = 0;
    TemplatesLoaded = 1; // the heading editor has read the set's template file
    // SCI's template file name is kept, to show that a refused attach leaves it unchanged.
    const QString attached = MarkSetTemplateFile;

    // Answered No, the replace question leaves everything as it was.
    answerBoxes({vb::vbOK, vb::vbNo});
    // The first OK answers the box shown before the dialog, and No answers the replace question.
    answerDialogs({vb::DialogAnswer::File(outside)});
    ui::Click(f.cmdAttachTemplate);
    const vb::ShownDialog open = vb::DialogScript::Shown().last();
    EXPECT_EQ(open.title, "Open a Template File");
    // The dialog proposes TEMPLATE.MTP in the data folder.
    EXPECT_EQ(QDir::cleanPath(open.fileName), QDir::cleanPath(dataPath(QStringLiteral("TEMPLATE.MTP"))));
    EXPECT_EQ(open.filter, "Templates (*.mtp)|*.mtp");
    EXPECT_EQ(shownBoxTitles().last(), "REPLACE FILE?");
    // Answering No leaves the old file, the set's template name, the loaded flag and the change
    // count exactly as they were.
    EXPECT_EQ(readBytes(dataPath(QStringLiteral("Algebra.MTP"))), "old");
    EXPECT_EQ(MarkSetTemplateFile, attached);
    EXPECT_EQ(TemplatesLoaded, 1);
    EXPECT_EQ(MarkSetChanged, 0);

    answerBoxes({vb::vbOK, vb::vbYes, vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(outside)});
    ui::Click(f.cmdAttachTemplate);
    // Yes copies the outside file over the old one byte for byte.
    EXPECT_EQ(readBytes(dataPath(QStringLiteral("Algebra.MTP"))), readBytes(outside));
    EXPECT_EQ(MarkSetTemplateFile, "Algebra.MTP");
    // Attaching a new template file clears the flag that the heading editor had read the old one.
    EXPECT_EQ(TemplatesLoaded, 0);
    EXPECT_GT(MarkSetChanged, 0);
    EXPECT_EQ(shownBoxTitles().last(), "MARK SET CHANGE");
    // The template's setup block is merged just as Load does, adding MAT's three categories to
    // Labs.
    EXPECT_EQ(categories(), QStringList({"Homework 20", "Labs 100", "Quizzes 30", "Tests 50"}));

    // A file of the data folder is taken as it lies; one without a setup names the set all the same.
    writeBytes(dataPath(QStringLiteral("Plain.MTP")), TemplateFile(QByteArray()));
    answerBoxes({vb::vbOK, vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("Plain.MTP")))});
    ui::Click(f.cmdAttachTemplate);
    // No setup block is reported, yet the set still takes the name Plain.MTP, and its four
    // categories stay.
    EXPECT_EQ(shownBoxTitles().last(), "NO SETUP INFO");
    EXPECT_EQ(MarkSetTemplateFile, "Plain.MTP");
    EXPECT_EQ(CategoryCount, 4);

    // A copy that fails is reported and the set keeps its template file.
    QDir().mkpath(dataPath(QStringLiteral("Blocked.MTP")));
    const QString blocked = dataPath(QStringLiteral("elsewhere/Blocked.MTP"));
    writeBytes(blocked, TemplateFile(MatSetup));
    answerBoxes({vb::vbOK, vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(blocked)});
    ui::Click(f.cmdAttachTemplate);
    EXPECT_EQ(shownBoxTitles().last(), "TEMPLATE COPY ERROR");
    EXPECT_EQ(MarkSetTemplateFile, "Plain.MTP");

    // Only template files are taken: not the teacher's configuration, whatever it holds, nor a
    // file that the template reader does not read to its end.
    const QString settingsFile = dataPath(QStringLiteral("VORQ9USR.CFG"));
    if (!QFile::exists(settingsFile))
        writeBytes(settingsFile, "[Teacher's settings]\r\n");
    const QByteArray settings = readBytes(settingsFile);
    // The refused files are the configuration name in either case, a template whose count of 1000
    // promises more than the file holds, and a file of another kind.
    const struct {
        const char *name;
        QByteArray bytes;
    } refused[] = {{"elsewhere/VORQ9USR.CFG", TemplateFile(MatSetup)},
                   {"elsewhere/vorq9usr.cfg", TemplateFile(MatSetup)},
                   {"elsewhere/Short.MTP", "1000\r\n\"\"\r\n" + MatSetup},
                   {"elsewhere/Notes.MTP", "[Class Notes]\r\n\"Bring the lab book\"\r\n"}};
    for (const auto &c : refused) {
        const QString path = dataPath(QString::fromLatin1(c.name));
        writeBytes(path, c.bytes);
        answerBoxes({vb::vbOK, vb::vbOK});
        answerDialogs({vb::DialogAnswer::File(path)});
        ui::Click(f.cmdAttachTemplate);
        EXPECT_EQ(shownBoxTitles().last(), "TEMPLATE LOAD ERROR") << c.name;
        EXPECT_EQ(MarkSetTemplateFile, "Plain.MTP") << c.name;
    }
    EXPECT_EQ(readBytes(settingsFile), settings);
    // The refused short template was never copied into the data folder.
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("Short.MTP"))));

    // Cancelling the dialog keeps it too; cancelling the question shows no dialog.
    answerBoxes({vb::vbOK});
    // Cancelling the file dialog leaves the template name as it was.
    answerDialogs({vb::DialogAnswer::Cancel()});
    ui::Click(f.cmdAttachTemplate);
    EXPECT_EQ(MarkSetTemplateFile, "Plain.MTP");
    // Dialogs are counted, so cancelling Load's question is shown to open none.
    const qsizetype dialogs = vb::DialogScript::Shown().size();
    answerBoxes({vb::vbCancel});
    ui::Click(f.cmdLoadMSS);
    EXPECT_EQ(vb::DialogScript::Shown().size(), dialogs);
    // Every queued answer was used, so none can carry over into another test.
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
}
