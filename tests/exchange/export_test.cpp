// The export window on the evaluation classes 9B (QZEV06, two mark sets) and its four-set copy
// (QZEVA06), both described in tests/evaluation/fixtures: the files it writes, compared byte for
// byte with the hand-written files beside this test, its choices and its export setups.
#include "evaluation_class_fixture.h"

#include "core/attendance_stats.h"
#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "exchange/frmExport.h"
#include "platform/dialogs.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <initializer_list>

using namespace QZ07_98;

namespace {

// Opens an evaluation class and then the export window, with helpers that drive the window as a
// teacher would and answer its scripted dialogs and message boxes.
class ExportFixture : public EvaluationClassFixture {
protected:
    using EvaluationClassFixture::EvaluationClassFixture;

    // The class is loaded and beforeWindow is run before ScreenCode is set and the window opened,
    // so whatever beforeWindow writes is in place when frmExport starts.
    frmExport &open(const std::function<void()> &beforeWindow = nullptr)
    {
        openClass(beforeWindow);
        ScreenCode = 20;
        return ui::Open<frmExport>();
    }

    // Each code is a row index of lstAvailFields. The list is cleared first and the codes are
    // added in the order given, so a repeat such as {7, 7} selects that field twice.
    static void choose(frmExport &w, std::initializer_list<int> codes)
    {
        w.cmdClearAll->click();
        for (int code : codes)
            ui::DblPick(w.lstAvailFields, code);
    }

    // Exports to `name` in the data folder and returns the file's bytes.
    QByteArray exportTo(frmExport &w, const QString &name)
    {
        const QString path = dataPath(name);
        // The save dialog is answered with path and the one message box with OK. The box shown
        // last must be the "EXPORT FILE" notice that follows a written file.
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdSave);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("EXPORT FILE"));
        return readBytes(path);
    }

    // Chooses an entry of a list on the "Mark and Comment" tab, as the teacher does.
    static void pick(frmExport &w, vb::ComboBox *combo, const QString &entry)
    {
        w.tabOptions->SetTab(5);
        // Settle runs pending events, so the tab change is done before the pick.
        ui::Settle();
        ui::Pick(combo, entry);
    }
};

class ExportFile : public ExportFixture {
protected:
    // The two-set class QZEV06, opened under the code EV.
    ExportFile() : ExportFixture(QStringLiteral("QZEV06"), QStringLiteral("EV")) {}

    // What the class keeps beside its marks: a loaned-items list, lockers, a comment set, course
    // codes and the student fields the evaluation class leaves empty. The side files are written
    // and the tables emptied, so that the window reads them as the teacher's would be read.
    static void addRecords()
    {
        // These student fields are empty in the class, so they are filled here for record 1.
        StudentPrograms[1] = QStringLiteral("ESL");
        StudentPhones1[1] = QStringLiteral("555-0101");
        StudentPhones2[1] = QStringLiteral("555-0102");
        StudentEmails[1] = QStringLiteral("isabella@example.com");
        ParentEmails[1] = QStringLiteral("parent@example.com");
        StudentMisc[1] = QStringLiteral("Band and Choir");

        LoanedItemsFileName();
        ClearLoanedItemTables();
        LoanedListTitles[0] = QStringLiteral("Science Text");
        LoanedListValues[0] = 59.95f;
        // Rows are 11 per student: record 1's first item is at 11 and record 3's at 33. The same
        // place one LoanedPlaneSize further on holds that item's note.
        LoanedItemIds[1 * 11] = QStringLiteral("B-17");
        LoanedItemIds[LoanedPlaneSize + 1 * 11] = QStringLiteral("New");
        LoanedItemIds[3 * 11] = QStringLiteral("B-22");
        LoanedItemIds[LoanedPlaneSize + 3 * 11] = QStringLiteral("Worn");
        // Saved, then emptied with LoanedItemsLoaded reset, so the window must read the items back
        // from the file.
        SaveLoanedItems();
        ClearLoanedItemTables();
        LoanedItemsLoaded = 0;

        ClearLockerTables();
        // Record 1 gets a locker with a partner; record 5 gets one without.
        LockerNumbers[1] = QStringLiteral("114");
        LockerLocations[1] = QStringLiteral("North Hall");
        LockerPartners[1] = QStringLiteral("Lily Chen");
        LockerNumbers[5] = QStringLiteral("115");
        LockerLocations[5] = QStringLiteral("North Hall");
        // The same save-then-clear as the loaned items.
        SaveTimetableLockers();
        ClearLockerTables();

        // One comment set, recorded in the index under SetFileBase; its comments go to the .R1
        // file.
        CommentSetCount = 1;
        CurrentCommentSet = 1;
        CommentSetTitles[1] = QStringLiteral("Term 1 Comments");
        SaveCommentIndex(SetFileBase);
        StudentComments[1] = QStringLiteral("Isabella works hard.");
        StudentComments[5] = QStringLiteral("Noah said 'hello' today.");
        SaveStudentComments(SetFileBase + QStringLiteral(".R1"));
        // Emptied after the save, with StudentCommentsLoaded reset, so the comments can come only
        // from the file.
        for (QString &c : StudentComments)
            c.clear();
        StudentCommentsLoaded = 0;

        // Set in memory only; no side file is written for the course codes.
        CourseCodes[1 * StudentStride] = QStringLiteral("SNC1DM");
        CourseCodes[1 * StudentStride + 1] = QStringLiteral("SNC1D-01");
    }
};

class ExportFileCombined : public ExportFixture {
protected:
    // The four-set copy QZEVA06, opened under EVA, for the combined results.
    ExportFileCombined() : ExportFixture(QStringLiteral("QZEVA06"), QStringLiteral("EVA")) {}
};

class ExportWindow : public ExportFile {};
class ExportSetup : public ExportFile {
protected:
    // Writes bytes as a setup file, answers the open dialog with it and presses Load.
    void loadSetup(frmExport &w, const QByteArray &bytes)
    {
        const QString path = dataPath(QStringLiteral("setup.qzx"));
        writeBytes(path, bytes);
        answerDialogs({vb::DialogAnswer::File(path)});
        ui::Click(w.cmdQZX_Load);
    }
    // SelectedFieldCodes is 1-based up to SelectedCount, while list rows start at 0; each row must
    // show the label of its code.
    static QList<int> fields(const frmExport &w)
    {
        QList<int> codes;
        for (int p = 1; p <= w.SelectedCount(); ++p) {
            codes << w.SelectedFieldCodes[p];
            EXPECT_EQ(w.lstSelectedFields->List(p - 1), ExportFieldLabel(w.SelectedFieldCodes[p]));
        }
        return codes;
    }
};

// ------------------------------------------------------------------ the file

TEST_F(ExportFile, EveryFieldOfTheCatalogueOverTwoExports)
{
    // The side records are written before the window opens, so the window reads them as it would a
    // teacher's.
    frmExport &w = open([] { addRecords(); });
    ASSERT_EQ(AttendanceLoaded, 1);
    // The comment set written by addRecords is offered after "None".
    EXPECT_EQ(items(w.cboComments), QStringList({QStringLiteral("None"), QStringLiteral("Term 1 Comments")}));

    // Codes 0 to 24 fill all 25 places; the second export below covers the rest of the catalogue.
    choose(w, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    // Birth-date format 0 writes year, month and day with slashes.
    w.cboDOB->SetListIndex(0);
    EXPECT_EQ(text(exportTo(w, QStringLiteral("a.csv"))), expected(QStringLiteral("science_all_fields_a.csv")));
    // The export leaves the comment set it found loaded.
    EXPECT_EQ(CurrentCommentSet, 1);

    // Last-name order, day-month-year, lockers, and the report levels.
    choose(w, {2, 8, 25, 26, 27, 23});
    w.optCombinedName(1)->SetValue(true);
    // Format 5 is day, month and year without separators, shown as "DDMMYear".
    w.cboDOB->SetListIndex(5);
    w.optMarkFormat(1)->SetValue(true);
    EXPECT_EQ(w.lblWhatCombName->Caption(), QStringLiteral("Last, First"));
    EXPECT_EQ(w.lblWhatDOB->Caption(), QStringLiteral("DDMMYear"));
    EXPECT_EQ(w.lblWhatMkSet->Caption(), QStringLiteral("Science  (ABC)"));
    EXPECT_EQ(text(exportTo(w, QStringLiteral("b.csv"))), expected(QStringLiteral("science_all_fields_b.csv")));
}

TEST_F(ExportFile, SeparatorHeaderAndTiNavigatorNames)
{
    frmExport &w = open();
    struct Case {
        const char *fixture;
        std::initializer_list<int> codes;
        bool tab, header, ti;
    };
    const Case cases[] = {
        {"science_ti_navigator.tab", {1, 0, 6, 5, 23}, true, true, true},
        {"science_one_field.csv", {0}, false, true, false},
        {"science_no_header.csv", {0, 23}, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        choose(w, c.codes);
        // Button 1 picks the tab separator and button 0 the comma.
        w.optSepChar(c.tab ? 1 : 0)->SetValue(true);
        w.chkHeader->SetValue(c.header ? vb::vbChecked : vb::vbUnchecked);
        w.chkTINav->SetValue(c.ti ? vb::vbChecked : vb::vbUnchecked);
        const QString name = QString::fromLatin1(c.fixture);
        EXPECT_EQ(text(exportTo(w, name)), expected(name));
        const vb::ShownDialog &dialog = vb::DialogScript::Shown().last();
        EXPECT_EQ(dialog.title, QStringLiteral("Tessolin Export Utility"));
        // The dialog's default extension follows the separator: "tab" for tab, "txt" for comma.
        EXPECT_EQ(dialog.defaultExt, c.tab ? QStringLiteral("tab") : QStringLiteral("txt"));
    }
    // Two fields with the TI-Navigator names: no label to replace.
    choose(w, {0, 1});
    w.optSepChar(0)->SetValue(true);
    w.chkHeader->SetValue(vb::vbChecked);
    w.chkTINav->SetValue(vb::vbChecked);
    // The TI-Navigator names rename field 3 to "User Name" (see the info box test), so with two
    // fields the plain labels stay.
    EXPECT_TRUE(exportTo(w, QStringLiteral("two.csv")).startsWith("Last Name,First Name\r\n"));
}

TEST_F(ExportFile, FieldsAreQuotedAndFormulasKeptFromTheSpreadsheet)
{
    // The comments are saved again and the absence description changed before the window opens, so
    // the window reads both.
    frmExport &w = open([] {
        addRecords();
        StudentComments[1] = QStringLiteral("Works hard, every day.");
        StudentComments[5] = QStringLiteral("=cmd|' /C calc'!A0");
        SaveStudentComments(SetFileBase + QStringLiteral(".R1"));
        AbsentDescriptions[0] = QStringLiteral("Away, sick");
    });
    // Isabella Abernathy-Quinn is record 1, Noah Bell record 5, Lily Chen record 3.
    StudentMisc[1] = QStringLiteral("Band, Choir");
    StudentPhones1[1] = QStringLiteral("+1 555-0101");
    StudentCodeNames[1] = QStringLiteral("=1+2");
    StudentMisc[5] = QStringLiteral("Line one\r\nSaid \"hi\"");
    StudentPhones1[5] = QStringLiteral("@home");
    StudentCodeNames[5] = QStringLiteral("-x");
    StudentMisc[3] = QStringLiteral("a\tb");
    StudentCodeNames[3] = QStringLiteral("\tTAB");
    // A negative cost is written as -5 in every row, with no quotes and no apostrophe.
    LoanedListValues[0] = -5;
    pick(w, w.cboComments, QStringLiteral("Term 1 Comments"));
    // Code 14 takes its header from AbsentDescriptions[0], which now holds a comma.
    choose(w, {0, 13, 9, 6, 18, 24, 14});

    struct Case {
        const char *name;
        bool tab, ti;
        const char *header, *isabella, *noah, *lily;
    };
    // Across the cases, a field holding the separator, a quote or a line break is quoted, with
    // inner quotes doubled. A text starting with =, +, -, @ or a tab gets an apostrophe and quotes
    // unless TI-Navigator names are on. The comment is always quoted, even when empty. A tab needs
    // no quotes in a comma file, nor a comma in a tab file.
    const Case cases[] = {
        {"comma", false, false,
         "Last Name,Misc. Information,Phone #1,Code Name,Loaned Item - Cost,Comment,\"Away, sick (YTD)\"",
         "Abernathy-Quinn,\"Band, Choir\",\"'+1 555-0101\",\"'=1+2\",-5,\"Works hard, every day.\",1.5",
         "Bell,\"Line one\r\nSaid \"\"hi\"\"\",\"'@home\",\"'-x\",-5,\"'=cmd|' /C calc'!A0\",0",
         "Chen,a\tb,,\"'\tTAB\",-5,\"\",0"},
        {"tab", true, false,
         "Last Name\tMisc. Information\tPhone #1\tCode Name\tLoaned Item - Cost\tComment\tAway, sick (YTD)",
         "Abernathy-Quinn\tBand, Choir\t\"'+1 555-0101\"\t\"'=1+2\"\t-5\t\"Works hard, every day.\"\t1.5",
         "Bell\t\"Line one\r\nSaid \"\"hi\"\"\"\t\"'@home\"\t\"'-x\"\t-5\t\"'=cmd|' /C calc'!A0\"\t0",
         "Chen\t\"a\tb\"\t\t\"'\tTAB\"\t-5\t\"\"\t0"},
        // The TI-Navigator's import takes the names as they stand; the quoting stays.
        {"TI-Navigator", false, true,
         "Last Name,Misc. Information,User Name,Student ID,Loaned Item - Cost,Comment,\"Away, sick (YTD)\"",
         "Abernathy-Quinn,\"Band, Choir\",+1 555-0101,=1+2,-5,\"Works hard, every day.\",1.5",
         "Bell,\"Line one\r\nSaid \"\"hi\"\"\",@home,-x,-5,\"=cmd|' /C calc'!A0\",0", "Chen,a\tb,,\tTAB,-5,\"\",0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w.optSepChar(c.tab ? 1 : 0)->SetValue(true);
        w.chkTINav->SetValue(c.ti ? vb::vbChecked : vb::vbUnchecked);
        const std::string file = text(exportTo(w, QStringLiteral("quoted.csv")));
        EXPECT_EQ(file.substr(0, file.find("\r\n")), c.header);
        // Each row is looked for between a line feed and its CRLF, so only a whole line matches;
        // Bell's row spans two lines of the file.
        for (const char *line : {c.isabella, c.noah, c.lily})
            EXPECT_NE(file.find(std::string("\n") + line + "\r\n"), std::string::npos) << line << "\nin\n" << file;
    }
}

TEST_F(ExportFile, BirthDateFormats)
{
    struct Case {
        int format;
        const char *date, *written;
    };
    // Formats 0 to 2 put slashes between year-first, month-first and day-first parts; formats 3 to
    // 5 write the same orders without them. An empty date gives "//" under a slashed format and ""
    // otherwise.
    const Case cases[] = {
        {0, "19920301", "1992/03/01"}, {1, "19920301", "03/01/1992"}, {2, "19920301", "01/03/1992"},
        {3, "19920301", "19920301"},   {4, "19920301", "03011992"},   {5, "19920301", "01031992"},
        {0, "", "//"},                 {2, "", "//"},                 {3, "", ""},
        {5, "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExportBirthDate(QString::fromLatin1(c.date), c.format), QString::fromLatin1(c.written))
            << c.format << " " << c.date;
}

TEST_F(ExportFile, AttendanceTotalsKeepTheirPointUnderADecimalCommaLocale)
{
    // The default locale is kept so it can be put back; German writes 1.5 as 1,5.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmExport &w = open();
    choose(w, {0, 14});
    const QByteArray file = exportTo(w, QStringLiteral("absent.csv"));
    // Restored before the checks, so later tests run under the previous default.
    QLocale::setDefault(before);
    // Both totals have a fraction, so a comma decimal would show in these rows.
    EXPECT_TRUE(file.contains("\r\nAbernathy-Quinn,1.5\r\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\r\nFitzgerald-Moss,0.5\r\n")) << file.toStdString();
}

TEST_F(ExportFile, ASetWithoutMembersGivesTheHeaderOnly)
{
    // Every student's membership in set 1 is cleared before the window opens.
    frmExport &w = open([] {
        for (int s = 1; s <= StudentCount; ++s)
            StudentMembership[1 * StudentStride + s] = 0;
    });
    choose(w, {0, 23});
    // Only the header row is written, still ending in CRLF.
    EXPECT_EQ(text(exportTo(w, QStringLiteral("empty.csv"))), "Last Name,Mark\r\n");
}

TEST_F(ExportFile, AFileThatCannotBeWrittenShowsTheError)
{
    frmExport &w = open();
    choose(w, {0});
    // A folder that does not exist makes the write fail.
    const QString missing = dataPath(QStringLiteral("no such folder/x.csv"));
    answerDialogs({vb::DialogAnswer::File(missing)});
    answerBoxes({vb::vbOK});
    ui::Click(w.cmdSave);
    // The error box takes the place of the "EXPORT FILE" notice, and the window stays open for
    // another try.
    ASSERT_TRUE(shownBoxTitles().last().startsWith(QStringLiteral("EXPORT FILE ERROR: ")));
    EXPECT_TRUE(shownBoxTexts().last().startsWith(QStringLiteral("Unexpected Error while trying to save: ")));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(w.isVisible());

    // Cancel in the dialog: nothing at all.
    answerDialogs({vb::DialogAnswer::Cancel()});
    ui::Click(w.cmdSave);
    // The count is still the single error box from before.
    EXPECT_EQ(shownBoxTitles().size(), 1);
}

// ------------------------------------------------------------------ combined mark sets

TEST_F(ExportFileCombined, MarkFormatsOfTheCombinedResults)
{
    frmExport &w = open();
    // Choosing "Combined Mark Sets" sets CurrentMarkSet to 0.
    pick(w, w.cboMkSet, QStringLiteral("Combined Mark Sets"));
    EXPECT_EQ(CurrentMarkSet, 0);
    choose(w, {0, 1, 23});
    struct Case {
        int format;
        int16_t modeAsPercent;
        const char *fixture;
    };
    // Format 0 is percent, 1 letter levels and 2 the mode; with format 2, ShowModeAsPercent 1
    // gives its own file.
    const Case cases[] = {{0, 0, "combined_percent.csv"},
                          {1, 0, "combined_abc.csv"},
                          {2, 0, "combined_mode.csv"},
                          {2, 1, "combined_mode_percent.csv"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        w.optMarkFormat(c.format)->SetValue(true);
        // Read at export time, so it can change between cases without reopening the window.
        ShowModeAsPercent = c.modeAsPercent;
        const QString name = QString::fromLatin1(c.fixture);
        EXPECT_EQ(text(exportTo(w, name)), expected(name));
        // The results come from every set; the opening set is loaded again.
        EXPECT_EQ(CurrentMarkSet, w.OpeningMarkSet);
        // Set 1 counts 1 and set 2 counts 3 in the combined results.
        EXPECT_EQ(AcrossSetsSetWeights[1], 1);
        EXPECT_EQ(AcrossSetsSetWeights[2], 3);
    }
}

TEST_F(ExportFileCombined, ZeroSetWeightsAreCheckedOncePerExport)
{
    frmExport &w = open();
    pick(w, w.cboMkSet, QStringLiteral("Combined Mark Sets"));
    // Mark (23) is chosen twice, to show that the weight check is not repeated per column.
    choose(w, {0, 23, 23});

    // Every set with entries at weight 0: the warning, then equal weights for this export only.
    for (int set = 1; set <= MarkSetCount; ++set)
        MarkSetWeights[set] = 0;
    answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("zero.csv")))});
    // Three OKs: two for the zero-weight boxes and one for the closing notice.
    answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK});
    ui::Click(w.cmdSave);
    QStringList titles = shownBoxTitles();
    EXPECT_EQ(titles.count(QStringLiteral("MARK SET - ZERO WEIGHT")), 2) << titles.join(u'|').toStdString();
    EXPECT_EQ(titles.last(), QStringLiteral("EXPORT FILE"));
    // Sets 1 to 3 get 33 each for this export, set 4 stays 0, and MarkSetWeights keeps its zeros.
    for (int set = 1; set <= 3; ++set)
        EXPECT_EQ(AcrossSetsSetWeights[set], 33) << set;
    EXPECT_EQ(AcrossSetsSetWeights[4], 0);
    EXPECT_EQ(MarkSetWeights[1], 0);
    // Abernathy-Quinn: (93.2 + 70 + 85) / 3; Evans (90 + 70) / 2.
    const QByteArray file = readBytes(dataPath(QStringLiteral("zero.csv")));
    // 82.73 rounds to 83 in both Mark columns.
    EXPECT_TRUE(file.contains("\r\nAbernathy-Quinn,83,83\r\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\r\nEvans,80,80\r\n")) << file.toStdString();

    // Two of the three at weight 0: the alert names both, once although Mark is chosen twice.
    MarkSetWeights[1] = 0;
    MarkSetWeights[2] = 0;
    MarkSetWeights[3] = 2;
    answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("some.csv")))});
    answerBoxes({vb::vbOK, vb::vbOK});
    ui::Click(w.cmdSave);
    // The first three boxes belong to the export above; after them the alert comes once, then the
    // notice.
    titles = shownBoxTitles().mid(3);
    EXPECT_EQ(titles, QStringList({QStringLiteral("COMBINED REPORT - WEIGHTING ALERT"), QStringLiteral("EXPORT FILE")}));
    // Texts are counted like titles, so index 3 is the alert.
    const QString alert = shownBoxTexts()[3];
    EXPECT_TRUE(alert.startsWith(QStringLiteral("These Sets have entries but their weights are zero (0).")));
    EXPECT_TRUE(alert.contains(QStringLiteral("\n   --> Science\n   --> History\n\n"))) << alert.toStdString();
}

TEST_F(ExportFileCombined, KeepingUnsavedChangesWritesNothing)
{
    frmExport &w = open();
    pick(w, w.cboMkSet, QStringLiteral("Combined Mark Sets"));
    choose(w, {0, 23});
    // Weights kept temporary: the teacher does not save them, and does not give them up.
    MarkSetChanged = 1;
    TemporaryWeightsPending = 1;
    const QString path = dataPath(QStringLiteral("kept.csv"));
    answerDialogs({vb::DialogAnswer::File(path)});
    answerBoxes({vb::vbNo, vb::vbNo});
    ui::Click(w.cmdSave);
    // The export ends at the "UNSAVED CHANGES" prompt: nothing is written, the changes stay, the
    // combined choice remains and the window stays open.
    EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("UNSAVED CHANGES"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(MarkSetChanged, 1);
    EXPECT_EQ(CurrentMarkSet, 0);
    EXPECT_TRUE(w.isVisible());
}

// ------------------------------------------------------------------ the window

TEST_F(ExportWindow, OpeningShowsTheLoadedSetAndItsChoices)
{
    frmExport &w = open();
    // The caption joins the school year and the class name.
    EXPECT_EQ(w.Caption(), QStringLiteral("Tessolin 2007 - EXPORT FILE - 9B Science and History"));
    EXPECT_EQ(w.lstAvailFields->ListCount(), ExportFieldCount);
    EXPECT_EQ(w.lstAvailFields->List(14), QStringLiteral("Absent (YTD)"));
    EXPECT_EQ(w.cboMkSet->ListIndex(), 1);
    EXPECT_TRUE(w.cboMkSet->isEnabled());
    EXPECT_EQ(w.lblBlockHead->Caption(), QStringLiteral("Term:"));
    // T3 has only a weight-0 entry; "t1 " is T1; BONUS is never offered.
    EXPECT_EQ(items(w.cboTerm), QStringList({QStringLiteral("[ALL]"), QStringLiteral("T1"), QStringLiteral("T2"),
                                            QStringLiteral("T4")}));
    EXPECT_EQ(items(w.cboCat), QStringList({QStringLiteral("[ALL]"), QStringLiteral("Tests"), QStringLiteral("Assign")}));
    // Choosing a term narrows the categories to "Tests".
    pick(w, w.cboTerm, QStringLiteral("T2"));
    EXPECT_EQ(items(w.cboCat), QStringList({QStringLiteral("[ALL]"), QStringLiteral("Tests")}));
    pick(w, w.cboCat, QStringLiteral("Tests"));
    EXPECT_EQ(w.lblWhatSelected->Caption(), QStringLiteral("Term: T2 - Category: Tests"));
    // Without addRecords the class has no comment set, so only "None" is offered and the box is
    // disabled.
    EXPECT_EQ(items(w.cboComments), QStringList({QStringLiteral("None")}));
    EXPECT_FALSE(w.cboComments->isEnabled());
    // With no field chosen, neither the export nor the setup can be saved.
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_FALSE(w.cmdQZX_Save->isEnabled());

    // Combined: both filters "[ALL]" and disabled.
    pick(w, w.cboMkSet, QStringLiteral("Combined Mark Sets"));
    EXPECT_EQ(w.cboTerm->Text(), QStringLiteral("[ALL]"));
    EXPECT_EQ(w.cboCat->Text(), QStringLiteral("[ALL]"));
    EXPECT_FALSE(w.cboTerm->isEnabled());
    EXPECT_FALSE(w.cboCat->isEnabled());
    EXPECT_EQ(w.lblWhatSelected->Caption(), QStringLiteral("Term: [ALL] - Category: [ALL]"));
}

TEST_F(ExportWindow, OneMarkSetDisablesItsBox)
{
    frmExport &w = open([] { MarkSetCount = 1; });
    // With one set there is nothing to choose, and the box shows that set.
    EXPECT_FALSE(w.cboMkSet->isEnabled());
    EXPECT_EQ(w.cboMkSet->Text(), QStringLiteral("Science"));
}

TEST_F(ExportWindow, FieldsAreAddedUpTo25AndCleared)
{
    frmExport &w = open();
    // Clearing the last field of an empty list changes nothing.
    ui::Click(w.cmdClearLast);
    EXPECT_EQ(w.SelectedCount(), 0);
    EXPECT_FALSE(w.cmdSave->isEnabled());

    w.lstAvailFields->SetListIndex(23);
    // Dragging the highlighted row onto the selected list adds it, as a double click does.
    vb::Drag(w.lstAvailFields);
    vb::DropAt(w.lstSelectedFields, 60, 60);
    ASSERT_EQ(w.SelectedCount(), 1);
    EXPECT_EQ(w.SelectedFieldCodes[1], 23);
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_TRUE(w.cmdQZX_Save->isEnabled());

    // 24 more picks of field 0 fill all 25 places; the 26th is refused with a box and the count
    // stays.
    for (int i = 0; i < 24; ++i)
        ui::DblPick(w.lstAvailFields, 0);
    ASSERT_EQ(w.SelectedCount(), 25);
    answerBoxes({vb::vbOK});
    ui::DblPick(w.lstAvailFields, 1);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("MAX of 25 FIELDS")}));
    EXPECT_EQ(w.SelectedCount(), 25);

    // Clear Last drops one field, and Save stays enabled until the list is empty.
    ui::Click(w.cmdClearLast);
    EXPECT_EQ(w.SelectedCount(), 24);
    EXPECT_TRUE(w.cmdSave->isEnabled());
    ui::Click(w.cmdClearAll);
    EXPECT_EQ(w.SelectedCount(), 0);
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_FALSE(w.cmdQZX_Save->isEnabled());
}

TEST_F(ExportWindow, TheHeaderBoxGovernsTheTiNavigatorBox)
{
    frmExport &w = open();
    // lblCheckYes toggles the header box; turning the header off also unchecks and disables the
    // TI-Navigator box.
    w.chkTINav->SetValue(vb::vbChecked);
    ui::Click(w.lblCheckYes);
    EXPECT_EQ(w.chkHeader->Value(), vb::vbUnchecked);
    EXPECT_EQ(w.chkTINav->Value(), vb::vbUnchecked);
    EXPECT_FALSE(w.chkTINav->isEnabled());
    // The keyboard's space bar turns it on again: enabled, still off.
    w.chkHeader->setFocus();
    // The space bar on the focused box switches the header back on.
    ui::Key(w.chkHeader, Qt::Key_Space);
    EXPECT_EQ(w.chkHeader->Value(), vb::vbChecked);
    EXPECT_TRUE(w.chkTINav->isEnabled());
    EXPECT_EQ(w.chkTINav->Value(), vb::vbUnchecked);

    answerBoxes({vb::vbOK});
    // The info label lists the fields TI-Navigator needs, with field 3 as the user name.
    ui::Click(w.lblTI_Info);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("TI-Navigator (TM) Fields")}));
    EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("  -> 'User Name' for Field 3 (required)\n")));
}

TEST_F(ExportWindow, ChoosingAnotherSetSavesTheLoadedSetFirstAndBackRestoresTheOpeningSet)
{
    frmExport &w = open();
    // The set's mark file as it stands before any save.
    const QByteArray before = readBytes(classFile(QStringLiteral("S1EV.Y06")));
    EntryTitles[1] = QStringLiteral("Unit 1 Test (retaken)");
    // An unsaved title change to Science, which the move to History must save first.
    MarkSetChanged = 1;
    pick(w, w.cboMkSet, QStringLiteral("History"));
    EXPECT_EQ(CurrentMarkSet, 2);
    EXPECT_EQ(MarkSetChanged, 0);
    // The saved file holds the new title, and the subject box now shows History.
    EXPECT_TRUE(readBytes(classFile(QStringLiteral("S1EV.Y06"))).contains("Unit 1 Test (retaken)"));
    EXPECT_NE(readBytes(classFile(QStringLiteral("S1EV.Y06"))), before);
    EXPECT_EQ(CurrentSetDescription, QStringLiteral("History"));
    EXPECT_EQ(w.cboSC_Subj->Text(), QStringLiteral("History"));

    // QPointer turns null if the window is deleted, so the check holds whether Back hides the
    // window or deletes it.
    const QPointer<frmExport> left = &w;
    ui::Click(w.cmdExportBack);
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(CurrentSetDescription, QStringLiteral("Science"));
    // The title comes back from the file saved above.
    EXPECT_EQ(EntryTitles[1], QStringLiteral("Unit 1 Test (retaken)"));
    // Back unloads the window.
    EXPECT_TRUE(!left || !left->isVisible());
}

TEST_F(ExportWindow, AFailedSaveKeepsTheLoadedSet)
{
    frmExport &w = open();
    // The mark file's place is taken by a folder: the save fails.
    const QString markFile = classFile(QStringLiteral("S1EV.Y06"));
    // Replacing the file with a folder of the same name makes the save fail.
    QFile::remove(markFile);
    QDir().mkpath(markFile);
    MarkSetChanged = 1;
    answerBoxes({vb::vbOK});
    pick(w, w.cboMkSet, QStringLiteral("History"));
    ASSERT_EQ(shownBoxTitles().size(), 1);
    // One error box appears and the choice is undone: set 1 stays loaded with its changed flag
    // kept.
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("MARK FILE SAVE ERROR"))) << shownBoxTitles()[0].toStdString();
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(w.cboMkSet->ListIndex(), 1);
    EXPECT_EQ(MarkSetChanged, 1);
    EXPECT_EQ(CurrentSetDescription, QStringLiteral("Science"));
}

TEST_F(ExportWindow, ASubjectWithACommaIsRefused)
{
    frmExport &w = open();
    // Tab 4 holds the subject box.
    w.tabOptions->SetTab(4);
    ui::Settle();
    answerBoxes({vb::vbOK});
    // Leaving the box for the Back button checks the text; the comma is refused and focus returns
    // to the box.
    ui::Enter(w.cboSC_Subj);
    w.cboSC_Subj->SetText(QStringLiteral("Science, Grade 9"));
    ui::Enter(w.cmdExportBack);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("INPUT ERROR")}));
    EXPECT_TRUE(w.cboSC_Subj->hasFocus());
    // The description keeps its old value.
    EXPECT_EQ(w.lblWhatCDesc->Caption(), QStringLiteral("Science"));

    ui::Enter(w.cboSC_Subj);
    w.cboSC_Subj->SetText(QStringLiteral("Science 9"));
    ui::Enter(w.cmdExportBack);
    EXPECT_EQ(w.lblWhatCDesc->Caption(), QStringLiteral("Science 9"));
    // Once accepted, both the description and the mark-set caption change.
    EXPECT_EQ(w.lblWhatMkSet->Caption(), QStringLiteral("Science 9  (Percent)"));
}

// ------------------------------------------------------------------ export setups

TEST_F(ExportSetup, TheSavedSetupIsTheEightLineExample)
{
    frmExport &w = open();
    // Three fields in percent format; the saved file must match example.qzx byte for byte.
    choose(w, {0, 1, 23});
    w.optMarkFormat(0)->SetValue(true);
    const QString path = dataPath(QStringLiteral("example.qzx"));
    answerDialogs({vb::DialogAnswer::File(path)});
    ui::Click(w.cmdQZX_Save);
    EXPECT_EQ(text(readBytes(path)), expected(QStringLiteral("example.qzx")));
    EXPECT_EQ(vb::DialogScript::Shown().last().title, QStringLiteral("Tessolin - Save Export Setup"));

    // Saved with both boxes on, it loads back with both on.
    w.optSepChar(1)->SetValue(true);
    w.chkTINav->SetValue(vb::vbChecked);
    answerDialogs({vb::DialogAnswer::File(path)});
    ui::Click(w.cmdQZX_Save);
    w.chkHeader->SetValue(vb::vbUnchecked);
    answerDialogs({vb::DialogAnswer::File(path)});
    ui::Click(w.cmdQZX_Load);
    EXPECT_EQ(w.chkHeader->Value(), vb::vbChecked);
    EXPECT_EQ(w.chkTINav->Value(), vb::vbChecked);
    EXPECT_TRUE(w.optSepChar(1)->Value());
    EXPECT_EQ(fields(w), QList<int>({0, 1, 23}));
}

TEST_F(ExportSetup, LoadingSetsTheChoicesOrResetsThemOnAnError)
{
    frmExport &w = open();
    struct Case {
        const char *name;
        const char *bytes;
        bool error;
        bool tab, header, ti, tiEnabled, lastFirst;
        int format;
        QList<int> codes;
    };
    // Lines as the cases read them: separator (0 comma, 1 tab), header (1 on, 2 with TI-Navigator
    // names, 5 off), name order (1 last first), mark format, field count, then one code per line,
    // with spaces around numbers ignored. A separator of 2, a code of 28 or fewer codes than the
    // count brings the error.
    const Case cases[] = {
        {"TI-Navigator names", "1\r\n 2 \r\n1\r\n 1 \r\n 2 \r\n 5 \r\n 5 \r\n", false, true, true, true, true, true, 1,
         {5, 5}},
        {"header mode 5", "0\r\n 5 \r\n0\r\n 2 \r\n 1 \r\n 0 \r\n", false, false, false, false, false, false, 2, {0}},
        {"blanks or none", "  0  \r\n1\r\n 0\r\n0 \r\n1\r\n   23\r\n", false, false, true, false, true, false, 0, {23}},
        {"ends after line 5", "0\r\n 1 \r\n1\r\n 1 \r\n 3 \r\n", true, false, true, false, true, false, 1, {}},
        {"code 28", "1\r\n 1 \r\n1\r\n 0 \r\n 2 \r\n 0 \r\n 28 \r\n", true, false, true, false, true, false, 0, {}},
        {"separator 2", "2\r\n 1 \r\n0\r\n 0 \r\n 1 \r\n 0 \r\n", true, false, true, false, true, false, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Two fields before each load, so a failed load shows the list emptied.
        choose(w, {7, 7});
        const int boxes = shownBoxTitles().size();
        // Only a failing file shows a box that needs an answer.
        if (c.error)
            answerBoxes({vb::vbOK});
        loadSetup(w, QByteArray(c.bytes));
        EXPECT_EQ(shownBoxTitles().size() - boxes, c.error ? 1 : 0);
        if (c.error) {
            EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("QZX Load Error"));
            EXPECT_EQ(shownBoxTexts().last(), QStringLiteral("Unexpected error while loading:"));
        }
        // After an error the choices are comma, header on, TI-Navigator off but enabled, First
        // Last and no fields.
        EXPECT_EQ(w.optSepChar(1)->Value(), c.tab);
        EXPECT_EQ(w.chkHeader->Value() == vb::vbChecked, c.header);
        EXPECT_EQ(w.chkTINav->Value() == vb::vbChecked, c.ti);
        EXPECT_EQ(w.chkTINav->isEnabled(), c.tiEnabled);
        EXPECT_EQ(w.optCombinedName(1)->Value(), c.lastFirst);
        EXPECT_EQ(w.lblWhatCombName->Caption(), c.lastFirst ? QStringLiteral("Last, First") : QStringLiteral("First Last"));
        EXPECT_EQ(w.ExportMarkFormat, c.format);
        EXPECT_EQ(fields(w), c.codes);
        EXPECT_EQ(w.cmdSave->isEnabled(), !c.codes.isEmpty());
        // Back to a plain header for the next case.
        w.chkHeader->SetValue(vb::vbChecked);
        w.chkTINav->SetValue(vb::vbUnchecked);
    }
}

TEST_F(ExportSetup, ASetupThatCannotBeWrittenSaysSo)
{
    frmExport &w = open();
    choose(w, {0});
    const QString path = dataPath(QStringLiteral("no such folder/x.qzx"));
    answerDialogs({vb::DialogAnswer::File(path)});
    answerBoxes({vb::vbOK});
    ui::Click(w.cmdQZX_Save);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("QZX Save Error")}));
    // The failed save is reported in one box and leaves no file.
    EXPECT_TRUE(shownBoxTexts()[0].startsWith(QStringLiteral("Unexpected error while saving:\n\n")));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
