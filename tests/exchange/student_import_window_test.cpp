// The student import window: a new class made from a school office's list through the wizard,
// the remembered file and matching, and the window's refusals and errors.
#include "fixture.h"
#include "windows.h"

#include "app/frmMain.h"
#include "classes/frmCLEdit.h"
#include "classes/frmLoadClass.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "exchange/frmImport.h"
#include "marksets/frmMarkSet.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QTimer>

using namespace QZ07_98;

namespace {

// A header, six students, a quoted last name holding a comma, a thirteenth month, home forms
// 9A, 9B and 10C, and a course column for "Import If #1".
const QByteArray OfficeList = "Last,First,Number,Sex,Form,Born,Course\r\n"
                              "Ames,Kim,1001,F,9A,1992-03-04,ART\r\n"
                              "Bell,Lee,1002,M,9B,1991-11-23,MUS\r\n"
                              "\"Cole, Jr\",Jo,1003,M,10C,1992-07-01,SCI\r\n"
                              "Dunn,Al,1004,F,9A,1992-13-01,ART\r\n"
                              "Eady,Bo,1005,f,9B,1993-01-15,ART\r\n"
                              "Fox,Cy,1006,m,10C,1992-05-05,MUS\r\n";

// Each test runs with a fixed clock in September 2007, an empty class coded "7Z", a fixed screen
// size, and no remembered file or matching. NewClassInProgress is set, which opens the import
// window for a new class rather than for an update.
class StudentImportWindow : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // A program ended by an earlier test leaves the application quitting, and every modal
        // loop would return at once: one turn of the application's loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        // The expected school year "2007/2008" in the captions and "07" in the class file name
        // match this date.
        vb::SetFixedNow(QDateTime(QDate(2007, 9, 15), QTime(9, 30)));
        SetDefaultSettings();
        // Every printer font check is answered with true.
        SetPrinterFontCheck([](const QString &) { return true; });
        // The screen size comes from this fixed source rather than from the machine's screen.
        vb::SetScreenSizeSource([] { return QSize(12000, 9000); });
        ClearClass();
        DataRoot = dataFolder();
        ClassCode = QStringLiteral("7Z");
        // With no remembered file, opening the window asks for one in the file dialog unless a
        // test sets LastImportPath.
        LastImportPath.clear();
        ImportFieldMapTop = 0;
        for (QString &m : ImportFieldMap)
            m.clear();
        NewClassInProgress = 1;
        ScreenCode = 0;
        NextAction = 0;
    }
    void TearDown() override
    {
        // The screen-size source and the new-class flag are put back so that later tests do not
        // inherit them.
        vb::SetScreenSizeSource(nullptr);
        NewClassInProgress = 0;
        TessolinTest::TearDown();
    }
    // Creates any subfolder in the name, such as "office", before writing, and returns the full
    // path, which serves as LastImportPath or as the dialog's answer.
    QString writeList(const QString &name, const QByteArray &text)
    {
        const QString path = dataPath(name);
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, text);
        return path;
    }
    // Entering, setting the text and leaving runs the box's enter and leave handlers, which trim,
    // upper-case or refuse the text as they would for a user's typing.
    static void typeInto(QWidget *box, const QString &text)
    {
        ui::Enter(box);
        static_cast<vb::TextBox *>(box)->SetText(text);
        ui::Leave(box);
    }
    // The names matched to the file's positions, 1 to MatchedCount.
    static QStringList names(const frmImport &f)
    {
        QStringList out;
        for (int i = 1; i <= f.MatchedCount; ++i)
            out << f.MatchedFieldNames[i];
        return out;
    }
};

TEST_F(StudentImportWindow, ANewClassIsMadeFromTheOfficeListThroughTheWizard)
{
    // Saved and read back so that the program configuration holds the data folder before the main
    // window starts the wizard.
    DefaultDataPath = dataFolder();
    SaveProgramConfig();
    LoadProgramConfig();
    const QString list = writeList(QStringLiteral("office/students.csv"), OfficeList);
    frmMain &main = vb::FormOf<frmMain>();
    ui::Settle();

    // The first opening: the file from the dialog, matched by drag and by double click, turned
    // down at the summary and left with Cancel.
    auto firstOpening = [&](vb::Form &w) {
        auto &f = static_cast<frmImport &>(w);
        EXPECT_EQ(f.Caption(), ProgramTitle + QStringLiteral(" - Import Students - 7Z - 2007/2008"));
        EXPECT_EQ(ui::Caption(f.cmdFinish), "&Import Students");
        EXPECT_FALSE(f.cmdUpdOptions->isEnabled());
        EXPECT_EQ(ui::Caption(f.lblFileName), list);
        // There are seven records, because the header line counts as a record until "skip first
        // line" is checked. The grid shows one row per field of the current record: column 0 holds
        // its position, column 1 its value, and column 2 its matched name.
        EXPECT_EQ(ui::Caption(f.lblRecordCount), "Record 1 of 7");
        EXPECT_EQ(ui::Caption(f.lblMatched), "Matched: 0 of 7");
        EXPECT_EQ(f.grdImport->TextAt(0, 0), "1 ");
        EXPECT_EQ(f.grdImport->TextAt(0, 1), "Last");
        EXPECT_FALSE(f.cmdFinish->isEnabled());
        // Browsing: the quoted name is one field.
        for (int i = 0; i < 3; ++i)
            emit f.spnRecords->SpinDown();
        EXPECT_EQ(ui::Caption(f.lblRecordCount), "Record 4 of 7");
        EXPECT_EQ(f.grdImport->TextAt(0, 1), "Cole  Jr");
        EXPECT_EQ(f.grdImport->TextAt(1, 1), "Jo");

        // Format 0 reads the list's year-month-day dates.
        ui::Pick(f.cboDOB, 0);
        // Dragging and double-clicking both give the name to the next unmatched position: Last
        // Name at 1, First Name at 2, the number and sex columns ignored at 3 and 4, Home Form at
        // 5, the birth date at 6 and the course at 7.
        ui::DragTo(f.lblFieldList(ifLastName), f.grdImport);
        ui::DblClick(f.lblFieldList(ifFirstName));
        ui::DblClick(f.lblFieldList(ifIgnore));
        ui::DblClick(f.lblFieldList(ifIgnore));
        ui::DragTo(f.lblFieldList(ifHomeForm), f.grdImport);
        ui::DblClick(f.lblFieldList(ifBirthDate));
        // "Import If #2" pressed while "Import If #1" is free takes "Import If #1".
        ui::DblClick(f.lblFieldList(ifImportIf2));
        EXPECT_EQ(names(f), QStringList({"Last Name", "First Name", "Ignore this field", "Ignore this field",
                                         "Home Form", "DOB (Year/Mth/Day)", "Import If #1"}));
        EXPECT_EQ(f.grdImport->TextAt(6, 2), " <-- Import If #1");
        // A used name is disabled, while "Ignore this field" stays enabled so it can be used
        // again.
        EXPECT_FALSE(f.lblFieldList(ifImportIf1)->isEnabled());
        EXPECT_TRUE(f.lblFieldList(ifImportIf2)->isEnabled());
        EXPECT_TRUE(f.lblFieldList(ifIgnore)->isEnabled());
        // The second box holds another text for the "Import If #1" field; the two labels differ.
        EXPECT_EQ(ui::Caption(f.lblImportIf1), "Import If #1 contains");
        EXPECT_EQ(ui::Caption(f.lblImportIf2), "or Import If #1 contains");
        EXPECT_EQ(ui::Caption(f.lblMatched), "Matched: 7 of 7");
        // No position is left: a further name is not taken.
        ui::DblClick(f.lblFieldList(ifProgram));
        EXPECT_EQ(f.MatchedCount, 7);
        EXPECT_TRUE(f.lblFieldList(ifProgram)->isEnabled());
        // Clear Last gives the name back; it is matched again.
        ui::Click(f.cmdClearMatch);
        EXPECT_EQ(ui::Caption(f.lblMatched), "Matched: 6 of 7");
        EXPECT_EQ(f.grdImport->TextAt(6, 2), "");
        EXPECT_TRUE(f.lblFieldList(ifImportIf1)->isEnabled());
        ui::DblClick(f.lblFieldList(ifImportIf1));
        EXPECT_TRUE(f.cmdFinish->isEnabled());

        // With the header line skipped, six students are counted.
        f.chkSkip1->SetValue(vb::vbChecked);
        // Cancel is queued for the summary, which turns the import down.
        answerBoxes({vb::vbCancel});
        ui::Click(f.cmdFinish);
        EXPECT_EQ(shownBoxTitles().value(0), "IMPORT STUDENTS");
        EXPECT_EQ(shownBoxTexts().value(0),
                  "6 students have been imported.\n\n"
                  "Since you did not import certain fields, some data has been supplied.\n\n"
                  "  -> [M] was used as the gender for all\n"
                  "  -> a student number incremented as imported\n\n"
                  "Please edit the class list as needed.\n\n"
                  "1 Birth Date(s) were not accepted. They may be missing or there is a format mis-match.\n"
                  "  -> Al Dunn [1992-13-01]\n\n"
                  "To import students using different parameters, click [Cancel].\n");
        // Turned down: the new class keeps no student of the file.
        EXPECT_EQ(StudentCount, 0);
        // The window stays open with Finish enabled, so the import can be tried again.
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.cmdFinish->isEnabled());
        ui::Click(f.cmdExitImport);
    };
    // The second opening: the remembered file and matching, a course as the class code.
    auto secondOpening = [&](vb::Form &w) {
        auto &f = static_cast<frmImport &>(w);
        EXPECT_EQ(ui::Caption(f.lblMatched), "Matched: 7 of 7");
        EXPECT_EQ(f.grdImport->TextAt(0, 2), " <-- Last Name");
        EXPECT_FALSE(f.lblFieldList(ifHomeForm)->isEnabled());
        EXPECT_TRUE(f.cmdFinish->isEnabled());
        // The text is trimmed and upper-cased on leaving the box.
        typeInto(f.txtImportIf(0), QStringLiteral(" art "));
        EXPECT_EQ(f.txtImportIf(0)->Text(), "ART");
        // OK answers the summary and Yes answers the question about using the course as the class
        // code; the question is the second box shown.
        answerBoxes({vb::vbOK, vb::vbYes});
        ui::Click(f.cmdFinish);
        // After the import the window closes.
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(shownBoxTexts().value(1),
                  "Do you want to use [ART] instead of [7Z] as the code for this class?");
    };

    // The class code is typed in lower case; the import window's caption later shows it as "7Z".
    ui::WhenShown(QStringLiteral("frmLoadClass"), [](vb::Form &w) {
        ui::Settle();
        auto &f = static_cast<frmLoadClass &>(w);
        typeInto(f.txtCode, QStringLiteral("7z"));
        ui::Click(f.cmdWizNext);
    });
    // Fills in the class headings and moves on to the step where the class list can be imported.
    ui::WhenShown(QStringLiteral("frmCLEdit"), [&](vb::Form &w) {
        auto &f = static_cast<frmCLEdit &>(w);
        typeInto(f.txtCHead(1), QStringLiteral("Lakeview School"));
        typeInto(f.txtCHead(3), QStringLiteral("Ms. Lee"));
        typeInto(f.txtCHead(4), QStringLiteral("555-0100"));
        ui::Click(f.cmdWizNext2);
        ASSERT_TRUE(f.cmdImport->isEnabled());
        // No file is remembered, so the import window asks the file dialog, which is answered with
        // the list.
        answerDialogs({vb::DialogAnswer::File(list)});
        // The handler is registered before the click because the window is modal and the click
        // returns only after it closes.
        ui::WhenShown(QStringLiteral("frmImport"), firstOpening);
        ui::Click(f.cmdImport);
        ui::Settle();
        // The turned-down import left the class list empty.
        EXPECT_EQ(f.lstClassList->ListCount(), 0);
        // Clearing the shown boxes makes the second opening's boxes count from index 0.
        vb::BoxScript::ClearShown();
        // As after a refresh of the main window, the next opening loads the window afresh.
        vb::UnloadByName(QStringLiteral("frmImport"));
        ui::Settle();

        ui::WhenShown(QStringLiteral("frmImport"), secondOpening);
        ui::Click(f.cmdImport);
        ui::Settle();
        // The Yes answer made the course the class code and heading, and the wizard's code box
        // follows.
        EXPECT_EQ(ClassCode, "ART");
        EXPECT_EQ(ClassHeading, "ART - 2007/2008");
        auto *dialog = static_cast<frmLoadClass *>(vb::FindForm(QStringLiteral("frmLoadClass")));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->txtCode->Text(), "ART");
        // Only the three students whose course matches "ART" are listed, although the filter text
        // was typed as " art ".
        EXPECT_EQ(f.lstClassList->ListCount(), 3);
        ui::Click(f.cmdWizNext3);
    });
    // In the mark set step, a code and a description are entered, then No to creating another
    // class ends the wizard.
    ui::WhenShown(QStringLiteral("frmMarkSet"), [this](vb::Form &w) {
        auto &f = static_cast<frmMarkSet &>(w);
        ui::Type(f.txtNSCode, QStringLiteral("mat"));
        ui::Leave(f.txtNSCode);
        ui::Type(f.txtCSDesc, QStringLiteral("Mathematics"));
        ui::Leave(f.txtCSDesc);
        answerBoxes({vb::vbNo}); // "Do you want to create another class?"
        ui::Click(f.cmdWizFinish);
    });
    // Starting a new class from the menu runs the whole chain of windows handled above.
    ui::ClickMenu(&main, QStringLiteral("mnuNewClass"));
    ui::Settle();
    // Every queued box and dialog answer was used.
    ASSERT_EQ(ui::PendingModalAnswers(), 0);

    // The class file read back: the three art students with code names of their own.
    ASSERT_TRUE(QFile::exists(dataPath(QStringLiteral("QZART07/CLART.Y07"))));
    ClearClass();
    DataRoot = dataFolder();
    SchoolYearShort = QStringLiteral("07");
    WorkText = QStringLiteral("ART");
    // SetClassFileNames builds the file names from WorkText and SchoolYearShort, so both must be
    // set before it runs and before LoadClassFile.
    SetClassFileNames();
    LoadClassFile();
    ASSERT_EQ(StudentCount, 3);
    QSet<QString> codes;
    for (int s = 1; s <= 3; ++s) {
        // Numbers were supplied in the order the students were added, 1 to 3, not taken from the
        // file's lines or from its number column.
        EXPECT_EQ(StudentNumbers[s], QString::number(s));
        // Gender was not matched, so the default M was given to all students, even the one whose
        // file line says "f".
        EXPECT_EQ(StudentGenders[s], "M");
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[BCDFGHJKLMNPQRSTVWXYZ]{5}$")).match(StudentCodeNames[s]).hasMatch())
            << StudentCodeNames[s].toStdString();
        codes.insert(StudentCodeNames[s]);
    }
    EXPECT_EQ(codes.size(), 3);
    EXPECT_EQ(QStringList({StudentLastNames[1], StudentLastNames[2], StudentLastNames[3]}),
              QStringList({"Ames", "Dunn", "Eady"}));
    EXPECT_EQ(StudentBirthDates[1], "19920304");
    // The refused month 13 left the second student without a date.
    EXPECT_EQ(StudentBirthDates[2], "");
    EXPECT_EQ(StudentHomeForms[3], "9B");

    // The program configuration remembers the file and the matching for the next start.
    LastImportPath.clear();
    ImportFieldMapTop = 0;
    LoadProgramConfig();
    EXPECT_EQ(LastImportPath, list);
    ASSERT_EQ(ImportFieldMapTop, 7);
    // Position 0 holds the birth-date format, here 0 for year/month/day.
    EXPECT_EQ(ImportFieldMap[0], "0");
    EXPECT_EQ(ImportFieldMap[6], "DOB (Year/Mth/Day)");
    EXPECT_EQ(ImportFieldMap[7], "Import If #1");
}

TEST_F(StudentImportWindow, TheRememberedMatchingIsCutToTheFieldsOfTheFileAndThePresetIsRead)
{
    // Four TAB-separated fields, the second with a leading blank.
    LastImportPath = writeList(QStringLiteral("four.txt"), "Ames\t Kim\t010304\t9A\r\nBell\tLee\t911123\t9B\r\n");
    // Position 0 holds birth-date format 3, and six names are remembered for a file of only four
    // fields.
    const QStringList remembered = {"3", "Last Name", "First Name", "DOB (YearMMDD)", "Home Form", "Gender", "Program"};
    ImportFieldMapTop = 6;
    for (int i = 0; i <= 6; ++i)
        ImportFieldMap[i] = remembered[i];
    // The remembered file is readable, so no dialog is shown.
    frmImport &f = ui::Open<frmImport>();
    EXPECT_EQ(vb::DialogScript::Shown().size(), 0);
    // The matching is cut to the four fields the file has; Gender and Program are dropped, so
    // Gender is enabled again.
    EXPECT_EQ(ImportFieldMapTop, 4);
    EXPECT_EQ(ui::Caption(f.lblMatched), "Matched: 4 of 4");
    EXPECT_EQ(names(f), remembered.mid(1, 4));
    // The remembered format 3 selects the DOB list entry and names the birth-date field and the
    // instructions after it.
    EXPECT_EQ(f.cboDOB->ListIndex(), 3);
    EXPECT_EQ(ui::Caption(f.lblFieldList(ifBirthDate)), "DOB (YearMMDD)");
    EXPECT_FALSE(f.lblFieldList(ifBirthDate)->isEnabled());
    EXPECT_TRUE(f.lblFieldList(ifGender)->isEnabled());
    EXPECT_EQ(ui::Caption(f.lblDOBInstr),
              "Month and Day MUST be 2 digits; Year may be 2 or 4 digits.\nThere MUST NOT be any separator.");
    // The filter boxes take their texts trimmed, the first ones upper-cased.
    typeInto(f.txtHFOnly, QStringLiteral(" 9a "));
    typeInto(f.txtHFOnly2, QStringLiteral(" 9b "));
    EXPECT_EQ(f.txtHFOnly->Text(), "9A");
    EXPECT_EQ(f.txtHFOnly2->Text(), "9b");
    // An OK is queued for the input error box.
    answerBoxes({vb::vbOK});
    ui::Enter(f.txtImportIf(1));
    f.txtImportIf(1)->SetText(QStringLiteral("A,B"));
    // Leaving with TAB runs the check: a text holding a comma is refused, the box is shown, and
    // focus stays in the text box.
    ui::Key(f.txtImportIf(1), Qt::Key_Tab);
    EXPECT_EQ(shownBoxTitles(), QStringList{"INPUT ERROR"});
    EXPECT_TRUE(f.txtImportIf(1)->hasFocus());
    // Emptied so that later focus changes raise no second error.
    f.txtImportIf(1)->SetText(QString());
    // A format picked later renames the matched birth-date field.
    ui::Pick(f.cboDOB, 5);
    EXPECT_EQ(f.MatchedFieldNames[3], "DOB (DDMMYear)");
    EXPECT_EQ(f.grdImport->TextAt(2, 2), " <-- DOB (DDMMYear)");

    // Another file, chosen in the dialog, brings the preset file of its folder.
    const QString other = writeList(QStringLiteral("office/list.txt"), "1001,Ames,Kim\r\n");
    // The preset beside the new file starts with a section line, which is skipped.
    writeList(QStringLiteral("office/UpdField.cfg"),
              "[Fields]\r\nACTIVEFIELDS=3\r\nFIELD1=student number\r\nFIELD2=LAST NAME\r\nFIELD3=First Name\r\n");
    answerDialogs({vb::DialogAnswer::File(other)});
    // Open asks the dialog for a file, reads the chosen file and then the preset in its folder,
    // which replaces the matching.
    ui::Click(f.cmdOpen);
    EXPECT_EQ(ui::Caption(f.lblFileName), other);
    EXPECT_EQ(names(f), QStringList({"Student Number", "Last Name", "First Name"}));
    EXPECT_EQ(ui::Caption(f.lblRecordCount), "Record 1 of 1");
}

TEST_F(StudentImportWindow, RefusalsAndErrorsLeaveTheClassAsItWas)
{
    // 250 students, more than a class may import; the OK case ends with 200.
    QByteArray big;
    for (int i = 1; i <= 250; ++i)
        big += "Name" + QByteArray::number(i) + ",Kim," + QByteArray::number(1000 + i) + "\r\n";
    struct Case {
        const char *name;
        QByteArray file; // empty: no such file
        QStringList matched;
        bool skipHeader;
        QList<int> answers;
        bool run;
        QStringList titles;
        int students;
        bool shown;
    };
    const QStringList names = {"Last Name", "First Name", "Student Number"};
    // "run" is false when the window is never used because the file is missing, and "shown" is
    // whether the window stays open afterwards. When no name field is matched, IMPORT ERROR is
    // shown. A file holding only a skipped header gives IMPORT LOAD ERROR. An Import If text of 16
    // letters imports the student without asking to become the class code.
    const Case cases[] = {
        {"OK at the size limit", big, names, false, {vb::vbOK, vb::vbOK}, true,
         {"CLASS SIZE LIMIT", "IMPORT STUDENTS"}, 200, false},
        {"Cancel at the size limit", big, names, false, {vb::vbCancel}, true, {"CLASS SIZE LIMIT"}, 0, true},
        {"no name fields", "a,b\r\n", {"Ignore this field", "Student Number"}, false, {vb::vbOK}, true,
         {"IMPORT ERROR"}, 0, true},
        {"a missing file", "", names, false, {vb::vbOK}, false, {"IMPORT FILE NOT FOUND"}, 0, false},
        {"only a header", "Last,First,Number\r\n", names, true, {vb::vbOK}, true, {"IMPORT LOAD ERROR"}, 0, true},
        {"a class code longer than a class code may be", "Ames,Kim,ABCDEFGHIJKLMNOP\r\n",
         {"Last Name", "First Name", "Import If #1"}, false, {vb::vbOK}, true, {"IMPORT STUDENTS"}, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vb::BoxScript::ClearShown();
        StudentCount = 0;
        // Each case writes or removes the same file, so no case sees the previous one's list.
        const QString path = dataPath(QStringLiteral("list.txt"));
        QFile::remove(path);
        if (!c.file.isEmpty())
            writeBytes(path, c.file);
        LastImportPath = path;
        // Matched names go from position 1, and position 0 keeps the value set in SetUp.
        ImportFieldMapTop = int16_t(c.matched.size());
        for (int i = 1; i <= ImportFieldMapTop; ++i)
            ImportFieldMap[i] = c.matched[i - 1];
        // Answers are queued before opening, since boxes can appear while the window loads.
        for (int a : c.answers)
            vb::BoxScript::Answer(a);
        // A file that cannot be read is looked for in the dialog.
        if (c.file.isEmpty() || c.skipHeader)
            answerDialogs({vb::DialogAnswer::Cancel()});
        frmImport &f = ui::Open<frmImport>();
        if (c.run) {
            f.chkSkip1->SetValue(c.skipHeader ? vb::vbChecked : vb::vbUnchecked);
            if (c.matched.contains(QStringLiteral("Import If #1")))
                typeInto(f.txtImportIf(0), QStringLiteral("abcdefghijklmnop"));
            ui::Click(f.cmdFinish);
        }
        EXPECT_EQ(shownBoxTitles(), c.titles);
        EXPECT_EQ(StudentCount, c.students);
        // Cancelled and refused runs leave the window open for another try; the size-limit OK, the
        // completed import and the missing file leave it hidden.
        EXPECT_EQ(f.isVisible(), c.shown);
        // No case changes the class code.
        EXPECT_EQ(ClassCode, "7Z");
        vb::Unload(&f);
        ui::Settle();
    }
}

TEST_F(StudentImportWindow, ListsSavedAsUnicodeKeepTheirAccentsAndBinaryFilesAreRefused)
{
    // The same list as Windows text, as UTF-8 and as a spreadsheet's "Unicode text".
    const QString list = QString::fromUtf8("Müller,Zoë,1001\r\nÑúñez,Renée,1002\r\n");
    // Windows-1252, UTF-8 and UTF-16 with a byte-order mark must all read to the same two
    // students.
    const QByteArray files[] = {vb::EncodeCp1252(list), list.toUtf8(),
                                QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(list)};
    for (const QByteArray &bytes : files) {
        // The first four bytes tell the three encodings apart in a failure message.
        SCOPED_TRACE(bytes.left(4).toHex().toStdString());
        vb::BoxScript::ClearShown();
        StudentCount = 0;
        LastImportPath = writeList(QStringLiteral("list.txt"), bytes);
        ImportFieldMapTop = 3;
        ImportFieldMap[1] = QStringLiteral("Last Name");
        ImportFieldMap[2] = QStringLiteral("First Name");
        ImportFieldMap[3] = QStringLiteral("Student Number");
        frmImport &f = ui::Open<frmImport>();
        EXPECT_EQ(ui::Caption(f.lblRecordCount), "Record 1 of 2");
        // The grid already shows the decoded accents.
        EXPECT_EQ(f.grdImport->TextAt(0, 1), QString::fromUtf8("Müller"));
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdFinish);
        EXPECT_EQ(shownBoxTitles(), QStringList{"IMPORT STUDENTS"});
        ASSERT_EQ(StudentCount, 2);
        EXPECT_EQ(StudentLastNames[1] + u' ' + StudentFirstNames[1], QString::fromUtf8("Müller Zoë"));
        EXPECT_EQ(StudentLastNames[2] + u' ' + StudentFirstNames[2], QString::fromUtf8("Ñúñez Renée"));
        EXPECT_EQ(StudentNumbers[2], "1002");
        vb::Unload(&f);
        ui::Settle();
    }

    // A spreadsheet's own file is refused with its box, and the dialog offered for another file.
    vb::BoxScript::ClearShown();
    StudentCount = 0;
    // The bytes hold NULs, so the length 14 is given explicitly; a file like this is taken as no
    // text file.
    const QString xls = writeList(QStringLiteral("list.xls"), QByteArray("\xD0\xCF\x11\xE0\0\0Ames,Kim", 14));
    LastImportPath = xls;
    answerBoxes({vb::vbOK});
    answerDialogs({vb::DialogAnswer::Cancel()});
    frmImport &f = ui::Open<frmImport>();
    EXPECT_EQ(shownBoxTitles(), QStringList{"NOT A TEXT FILE"});
    // The box names the refused path.
    EXPECT_TRUE(shownBoxTexts().value(0).contains(xls));
    // After the refusal, the file dialog is offered once and answered with Cancel.
    EXPECT_EQ(vb::DialogScript::Shown().size(), 1);
    EXPECT_EQ(StudentCount, 0);
    vb::Unload(&f);
    ui::Settle();
}

// Blank lines make no student; control characters become blanks. A list written in another code
// page (Windows-1250: "Ť" 0x8D, "Ź" 0x8F, "ť" 0x9D) holds bytes that Windows-1252 leaves
// undefined: each field keeps them as the file has them, as it keeps DEL, and no line is listed.
TEST_F(StudentImportWindow, BlankLinesAreSkippedControlCharactersCleanedAndOtherBytesKept)
{
    // In order, the lines are: a student, a blank line, a name with a control byte, a line of
    // blanks and commas only, a number with a control byte, another blank line, and two lines in
    // the other code page.
    LastImportPath = writeList(QStringLiteral("list.txt"), "Ames,Kim,1001\r\n\r\nBell\x01,Lee,1002\r\n ,,1003\r\n"
                                                           "Cole,Jo,10\x1F" "04\r\n\r\n"
                                                           "\x8Do\x9Dkov\xE1,\x8Fofia,1005\r\n"
                                                           "Ko\x9D\x7F,An\x81n\x90,10\x9D" "06\r\n");
    ImportFieldMapTop = 3;
    ImportFieldMap[1] = QStringLiteral("Last Name");
    ImportFieldMap[2] = QStringLiteral("First Name");
    ImportFieldMap[3] = QStringLiteral("Student Number");
    frmImport &f = ui::Open<frmImport>();
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdFinish);
    ASSERT_EQ(shownBoxTitles(), QStringList{"IMPORT STUDENTS"});
    // Five students: the two blank lines and the line without names are the three skipped records.
    EXPECT_TRUE(shownBoxTexts().value(0).startsWith(QStringLiteral("5 students have been imported.")));
    EXPECT_TRUE(shownBoxTexts().value(0).contains(
        QStringLiteral("\n\n3 records without a last or first name (blank lines) were skipped.\n\n")));
    // Bytes that Windows-1252 leaves undefined are kept as they are, not listed as letters the
    // files cannot hold.
    EXPECT_FALSE(shownBoxTexts().value(0).contains(QStringLiteral("cannot hold"))) << shownBoxTexts().value(0).toStdString();
    ASSERT_EQ(StudentCount, 5);
    EXPECT_EQ(StudentLastNames[2], "Bell");
    // The control character became a blank inside the number.
    EXPECT_EQ(StudentNumbers[3], "10 04");
    // Compared with the same bytes decoded as Windows-1252, the form in which the class files hold
    // them.
    EXPECT_EQ(StudentLastNames[4] + u' ' + StudentFirstNames[4], vb::DecodeCp1252("\x8Do\x9Dkov\xE1 \x8Fofia"));
    EXPECT_EQ(StudentLastNames[5] + u' ' + StudentFirstNames[5], vb::DecodeCp1252("Ko\x9D\x7F An\x81n\x90"));
    EXPECT_EQ(StudentNumbers[5], vb::DecodeCp1252("10\x9D" "06"));
}

// A line without a comma or TAB cannot be split into the matched fields: it makes no student
// named after the whole line, and the summary lists it with the blank lines.
TEST_F(StudentImportWindow, LinesWithoutAFieldSeparatorAreSkippedAndListed)
{
    struct Case {
        const char *name;
        QByteArray file;
        bool header;
        QStringList lastNames;
        QString skipped; // the summary's paragraph on skipped lines
    };
    // Listed lines are numbered by their place in the file, counting the header and blank lines. A
    // line longer than 50 characters is cut to 50 and followed by "...", and the wording follows
    // the count, singular or plural.
    const Case cases[] = {
        {"a page title within the list", "Ames,Kim,1001\r\nGrade 9 - Page 2\r\nBell,Lee,1002\r\n", false,
         {"Ames", "Bell"},
         "1 line without a comma or TAB between its fields was skipped:\n  -> line 2: Grade 9 - Page 2"},
        {"a name typed without commas, after the header", "Last,First,Number\r\nAmes,Kim,1001\r\nBell Lee 1002\r\n",
         true, {"Ames"}, "1 line without a comma or TAB between its fields was skipped:\n  -> line 3: Bell Lee 1002"},
        {"tab separated, with a blank line and a long one",
         "Ames\tKim\t1001\r\n\r\n" + QByteArray(60, 'x') + "\r\nCole Jo\r\n", false, {"Ames"},
         "1 record without a last or first name (a blank line) was skipped.\n"
         "2 lines without a comma or TAB between their fields were skipped:\n"
         "  -> line 3: " + QString(50, u'x') + "...\n  -> line 4: Cole Jo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vb::BoxScript::ClearShown();
        StudentCount = 0;
        LastImportPath = writeList(QStringLiteral("list.txt"), c.file);
        ImportFieldMapTop = 3;
        ImportFieldMap[1] = QStringLiteral("Last Name");
        ImportFieldMap[2] = QStringLiteral("First Name");
        ImportFieldMap[3] = QStringLiteral("Student Number");
        frmImport &f = ui::Open<frmImport>();
        // Even when the header is skipped, it still counts in the line numbers.
        f.chkSkip1->SetValue(c.header ? vb::vbChecked : vb::vbUnchecked);
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdFinish);
        ASSERT_EQ(shownBoxTitles(), QStringList{"IMPORT STUDENTS"});
        // The paragraph must stand between blank lines in the summary.
        EXPECT_TRUE(shownBoxTexts().value(0).contains(QStringLiteral("\n\n") + c.skipped + QStringLiteral("\n\n")))
            << shownBoxTexts().value(0).toStdString();
        QStringList lastNames;
        for (int s = 1; s <= StudentCount; ++s)
            lastNames << StudentLastNames[s];
        EXPECT_EQ(lastNames, c.lastNames);
        vb::UnloadByName(QStringLiteral("frmImport"));
        ui::Settle();
    }
}

// The class files hold Windows-1252 only: a letter beyond it comes in as its nearest letter and
// the line is listed; a line with a letter that has none (Greek) is skipped and listed, and the
// lines after it keep their numbers.
TEST_F(StudentImportWindow, LettersTheFilesCannotHoldComeInAsTheirNearestLetterAndAreListed)
{
    // The header is the file's first line. Letters that Windows-1252 holds, such as "ó" and "é",
    // pass unchanged; "Ł" and the Vietnamese letters come in as their nearest letters; the Greek
    // line is skipped; and "Bell Lee 1004" has no separator.
    LastImportPath = writeList(QStringLiteral("list.txt"),
                               QString::fromUtf8("Last,First,Number\r\nWójcik,Łucja,1001\r\nΠαππάς,Νίκος,1002\r\n"
                                                 "Nguyễn,Thị Hương,1003\r\nBell Lee 1004\r\nCôté,Zoé,1005\r\n")
                                   .toUtf8());
    ImportFieldMapTop = 3;
    ImportFieldMap[1] = QStringLiteral("Last Name");
    ImportFieldMap[2] = QStringLiteral("First Name");
    ImportFieldMap[3] = QStringLiteral("Student Number");
    frmImport &f = ui::Open<frmImport>();
    f.chkSkip1->SetValue(vb::vbChecked);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdFinish);
    ASSERT_EQ(shownBoxTitles(), QStringList{"IMPORT STUDENTS"});
    // The paragraphs come in this order: lines without a separator, lines read with nearest
    // letters, and lines skipped for characters without one.
    EXPECT_TRUE(shownBoxTexts().value(0).contains(QString::fromUtf8(
        "\n\n1 line without a comma or TAB between its fields was skipped:\n  -> line 5: Bell Lee 1004\n\n"
        "2 lines held letters that the program's files cannot hold and were read with the nearest letters:\n"
        "  -> line 2: Łucja as Lucja\n  -> line 4: Nguyễn as Nguyen, Thị as Thi, Hương as Huong\n\n"
        "1 line held a character that the program's files cannot hold and that has no nearest letter (such as a "
        "Greek or Cyrillic letter); it was skipped:\n  -> line 3: Παππάς,Νίκος,1002\n\n")))
        << shownBoxTexts().value(0).toStdString();
    QStringList names;
    for (int s = 1; s <= StudentCount; ++s)
        names << StudentLastNames[s] + u' ' + StudentFirstNames[s];
    // Only three students: the Greek line and the unseparated line make none.
    EXPECT_EQ(names, QStringList({QString::fromUtf8("Wójcik Lucja"), QStringLiteral("Nguyen Thi Huong"),
                                  QString::fromUtf8("Côté Zoé")}));
    vb::UnloadByName(QStringLiteral("frmImport"));
    ui::Settle();
}

TEST_F(StudentImportWindow, TheUpdateOptionsShowAndKeepTheTeachersChoices)
{
    // With no new class in progress, the window opens to update the current class, named by
    // ClassHeading.
    NewClassInProgress = 0;
    ClassHeading = QStringLiteral("7Z - 2007/2008");
    LastImportPath = writeList(QStringLiteral("list.txt"), "1001,Ames,Kim\r\n");
    // The check boxes start from these stored choices.
    UpdateAddDeleteFlags[2] = 0;
    UpdateFieldFlags[5] = 1;
    UserConfigChanged = 0;
    frmImport &f = ui::Open<frmImport>();
    EXPECT_EQ(f.Caption(), ProgramTitle + QStringLiteral(" - Update 7Z - 2007/2008"));
    EXPECT_EQ(ui::Caption(f.cmdFinish), "&Update Class");
    EXPECT_FALSE(f.chkCLUpd(2)->isChecked());
    EXPECT_TRUE(f.chkCLUpdFields(5)->isChecked());
    // The options panel takes the place of the Import If panel, and its button is disabled while
    // the panel shows.
    ui::Click(f.cmdUpdOptions);
    EXPECT_TRUE(f.pnlUpdateOpts->isVisible());
    EXPECT_FALSE(f.pnlImportIf->isVisible());
    EXPECT_FALSE(f.cmdUpdOptions->isEnabled());
    // Each click writes the box's new state back to its flag and marks the user configuration as
    // changed.
    ui::Click(f.chkCLUpd(2));
    ui::Click(f.chkCLUpdFields(5));
    EXPECT_EQ(UpdateAddDeleteFlags[2], 1);
    EXPECT_EQ(UpdateFieldFlags[5], 0);
    EXPECT_EQ(UserConfigChanged, 1);
    // Closing the panel brings back the birth-date panel and enables the options button again.
    ui::Click(f.cmdUpdClose);
    EXPECT_FALSE(f.pnlUpdateOpts->isVisible());
    EXPECT_TRUE(f.pnlDOB->isVisible());
    EXPECT_TRUE(f.cmdUpdOptions->isEnabled());
}

TEST_F(StudentImportWindow, ReportCardFileNamesSetTheKindOfFile)
{
    const struct {
        const char *name;
        int kind;
    } cases[] = {{"rcvorq_mp07c.txt", 1}, {"RCVORQ_MP12P.TXT", 2}, {"rcvorq_mp07x.txt", 0}, {"students.txt", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LastImportPath = writeList(QString::fromLatin1(c.name), "Ames,Kim\r\n");
        // Set to 9 first so that each opening must overwrite it.
        ImportedFileKind = 9;
        frmImport &f = ui::Open<frmImport>();
        EXPECT_EQ(ImportedFileKind, c.kind);
        vb::Unload(&f);
        ui::Settle();
    }
}

} // namespace
