// The anecdotal notes window on class 8C (six records, the fifth not in Mathematics, the sixth
// deleted): editing and moving between students, inserts, saving, Notes.txt for other programs
// and the notes of the handheld companions.
#include "../app/main_window_fixture.h"

#include "classes/frmKidNotes.h"
#include "core/comment_files.h"
#include "core/class_orders.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/shell.h"

#include <QAction>
#include <QDir>
#include <QToolButton>

using namespace QZ07_98;

namespace {

// The fixture class 8C opened as the main window does it; the window tests open the notes window
// directly, the first test goes through the main window.
class KidNotesFromMainTest : public MainWindowFixture {
protected:
    void openClass()
    {
        openFixtureClass(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../app/fixtures/QZ8C06")));
        BuildClassListOrders(CurrentMarkSet);
        // Opens the fixture class, then clears the handheld kind and the word processor path so
        // that no test starts with handheld notes or a word processor. The date format is fixed so
        // that Ctrl+D inserts a known form ("Oct. 16, 2006").
        ASSERT_EQ(SetStudentCount, 4); // Adams (3), Brown (1), Chen (2), Dubois (4)
        HandheldKind = 0;
        WordProcessorPath.clear();
        DateFormat = 5;
    }
    QString notesFile() const { return classFile(QStringLiteral("8CNote.txt")); }
    QString exportFile() const { return dataPath(QStringLiteral("Notes.txt")); }
    // The window reads CurrentStudentPos when it opens, so it must be set first. Position 1 is the
    // first list entry (Adams, record 3) and position 2 is Brown (record 1).
    static frmKidNotes &open(int16_t position)
    {
        CurrentStudentPos = position;
        return ui::Open<frmKidNotes>();
    }
    // Unloading and settling makes the next open() build a fresh window, so one case's state
    // cannot leak into the next.
    static void reopen()
    {
        vb::Unload<frmKidNotes>();
        ui::Settle();
    }
    static QStringList rows(const vb::ComboBox *c)
    {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i)
            out << c->List(i);
        return out;
    }
    static QAction *item(const frmKidNotes &w, const char *name) { return w.menus->Item(QString::fromLatin1(name)); }
};

// These tests open the class in SetUp. The main-window test instead calls openClass itself, after
// loadMain.
class KidNotesTest : public KidNotesFromMainTest {
protected:
    void SetUp() override
    {
        KidNotesFromMainTest::SetUp();
        openClass();
    }
};

TEST_F(KidNotesFromMainTest, NotesTypedAreSavedByStudentRecord)
{
    frmMain &main = loadMain();
    openClass();
    activate(main);
    ASSERT_TRUE(main.cmdPrintClassList->isEnabled());
    ui::Pick(main.lstCLMain, 1); // list position 2: Alice Brown, record 1

    // The one OK answers the INPUT ERROR box that the refused quotation mark raises later, inside
    // the handler.
    answerBoxes({vb::vbOK});
    // The handler runs when the notes window is shown. That happens during the click on
    // cmdPrintClassList below, so every step and check here runs before that click returns.
    ui::WhenShown(QStringLiteral("frmKidNotes"), [this](vb::Form &form) {
        ui::Settle();
        auto &w = static_cast<frmKidNotes &>(form);
        EXPECT_EQ(w.Caption(), "Tessolin 2007 - ANECDOTAL NOTES - 8C Mathematics and Science");
        EXPECT_EQ(rows(w.cboClassList), QStringList({"  1. Adams, Emma", "  2. Brown, Alice", "  3. Chen, David",
                                                     QString::fromUtf8("  4. Dubois, Félix")}));
        EXPECT_EQ(w.cboClassList->ListIndex(), 1);
        EXPECT_EQ(EditStudent, 1);
        // The one-student menu item is captioned with the first name of the student being edited.
        EXPECT_EQ(item(w, "mnuNPOne")->text(), "Just Alice");

        ui::Type(w.txtKNotes, QStringLiteral("Loves puzzles, shares ideas."));
        ui::Key(w.txtKNotes, Qt::Key_Return);
        ui::Type(w.txtKNotes, QStringLiteral("Helps others.\""));
        // The quotation mark is refused: the student stays.
        ui::Click(w.spnKNotes->DownArrow());
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("INPUT ERROR")}));
        EXPECT_EQ(EditStudent, 1);
        EXPECT_EQ(w.cboClassList->ListIndex(), 1);
        // Once the quotation mark is removed, the down arrow is accepted and moves to list
        // position 3 (Chen, record 2), whose note is empty.
        ui::Key(w.txtKNotes, Qt::Key_Backspace);
        ui::Click(w.spnKNotes->DownArrow());
        EXPECT_EQ(EditStudent, 2);
        EXPECT_EQ(w.txtKNotes->Text(), QString());

        // Ctrl+N and Ctrl+D insert at the caret, through the clipboard.
        vb::Clipboard::SetText(QStringLiteral("former"));
        ui::Type(w.txtKNotes, QStringLiteral("asked to lead. Seen "));
        // Ctrl+N inserts the student's first name at the caret. The caret is moved to 0, then to
        // the end before Ctrl+D.
        w.txtKNotes->SetSelStart(0);
        ui::Key(w.txtKNotes, Qt::Key_N, Qt::ControlModifier);
        w.txtKNotes->SetSelStart(int(w.txtKNotes->Text().size()));
        ui::Key(w.txtKNotes, Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(w.txtKNotes->Text(), "David asked to lead. Seen Oct. 16, 2006 ");
        // The clipboard now holds the inserted date, so the "former" text set before is not kept.
        EXPECT_EQ(vb::Clipboard::GetText(), "Oct. 16, 2006 ");

        ui::Click(w.cmdExit);
    });
    ui::Click(main.cmdPrintClassList);
    ui::Settle();
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(vb::LoadedForm<frmKidNotes>(), nullptr); // the main window's refresh unloads it

    const QByteArray bytes = readBytes(notesFile());
    // The count line holds the record count (6) with a blank on each side, after the [Comments]
    // marker.
    EXPECT_TRUE(bytes.contains("\r\n[Comments]\r\n 6 \r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.endsWith("\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n")); // records 3 to 6
    LoadStudentComments(QStringLiteral("8CNote.txt"), 1);
    EXPECT_EQ(StudentCommentsLoaded, 1);
    // The Return typed in the box is stored as CR LF inside the note.
    EXPECT_EQ(StudentComments[1], "Loves puzzles, shares ideas.\r\nHelps others.");
    EXPECT_EQ(StudentComments[2], "David asked to lead. Seen Oct. 16, 2006 ");
}

TEST_F(KidNotesTest, OpensAtTheListPositionOrTheFirstAndWritesNothingUnchanged)
{
    // Loaded set to 2 with a note only in memory: the window shows StudentComments as they are,
    // and the missing file at the end shows that nothing was written.
    StudentComments[4] = QStringLiteral("kept in memory");
    StudentCommentsLoaded = 2;
    const struct {
        int16_t position;
        int16_t student;
    } cases[] = {{0, 3}, {5, 3}, {-2, 3}, {4, 4}};
    for (const auto &c : cases) {
        frmKidNotes &w = open(c.position);
        EXPECT_EQ(EditStudent, c.student) << c.position;
        EXPECT_EQ(w.cboClassList->ListIndex(), c.student == 4 ? 3 : 0) << c.position;
        EXPECT_EQ(w.txtKNotes->Text(), StudentComments[c.student]) << c.position;
        ui::Click(w.cmdExit);
        EXPECT_FALSE(w.isVisible());
        reopen();
    }
    EXPECT_FALSE(QFile::exists(notesFile()));
}

TEST_F(KidNotesTest, RefusedTextKeepsTheStudentAndAFailedSaveKeepsTheWindow)
{
    frmKidNotes &w = open(1);
    ui::Type(w.txtKNotes, QStringLiteral("Tab\there"));
    answerBoxes({vb::vbOK});
    // The tab is refused when the student is changed: the box shows, and EditStudent and the list
    // stay on Adams (record 3).
    ui::Pick(w.cboClassList, 2);
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("INPUT ERROR")}));
    EXPECT_EQ(EditStudent, 3);
    EXPECT_EQ(w.cboClassList->ListIndex(), 0);
    EXPECT_EQ(w.txtKNotes->Text(), "Tab\there");

    // Corrected, the text is stored for the student it was typed for.
    w.txtKNotes->SetText(QStringLiteral("Tab here"));
    // After the correction, the same pick is accepted and stores the text under record 3, the
    // student it was typed for. The window then edits Chen (record 2).
    ui::Pick(w.cboClassList, 2);
    EXPECT_EQ(StudentComments[3], "Tab here");

    // The phone numbers of the student shown.
    StudentPhones1[2] = QStringLiteral("555-0101");
    StudentPhones2[2] = QStringLiteral("555-0102");
    answerBoxes({vb::vbOK});
    ui::Click(w.imgPhoneHome);
    EXPECT_EQ(shownBoxTitles().last(), "Phone Numbers");
    EXPECT_EQ(shownBoxTexts().last(), "Phone numbers for David Chen:\n\n555-0101\n555-0102");

    const QString folder = ClassFolderPath;
    // Pointing the class folder at a subfolder that does not exist makes the save fail. Back then
    // shows the error, the window stays open and NotesChanged stays 1.
    ClassFolderPath = folder + QStringLiteral("\\gone");
    answerBoxes({vb::vbOK});
    ui::Click(w.cmdExit);
    EXPECT_TRUE(shownBoxTitles().last().startsWith("STUDENT COMMENTS SAVE ERROR: "));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.NotesChanged, 1);

    ClassFolderPath = folder;
    ui::Click(w.cmdExit);
    EXPECT_FALSE(w.isVisible());
    // The second argument of 2 matches the loaded state set by this fixture's tests. The note read
    // back proves that the second Back wrote the file.
    LoadStudentComments(QStringLiteral("8CNote.txt"), 2);
    EXPECT_EQ(StudentComments[3], "Tab here");
}

// The close box saves as Back does, the note still being typed included.
TEST_F(KidNotesTest, TheCloseBoxSavesTheNoteBeingTyped)
{
    frmKidNotes &w = open(1);
    ui::Type(w.txtKNotes, QStringLiteral("Reads aloud well."));
    // Calling close() goes through the window's close handling, as the close box would.
    w.close();
    ui::Settle();
    EXPECT_FALSE(w.isVisible());
    StudentComments[3].clear();
    LoadStudentComments(QStringLiteral("8CNote.txt"), 2);
    EXPECT_EQ(StudentComments[3], "Reads aloud well.");
}

TEST_F(KidNotesTest, ANotesFileThatCouldNotBeReadIsSaidAndNotReplacedUnasked)
{
    const QByteArray header = "[Tessolin 2007]\r\n[Version 1.0]\r\n\"\"\r\n[This comment file belongs in folder...]\r\n"
                              "QZ8C06\r\n\"\"\r\n[Comments]\r\n";
    // The first file has a foreign header and a count of 999. The second has a proper header but a
    // broken first record.
    const QByteArray files[] = {
        "a notes file\r\nfrom elsewhere\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n[Comments]\r\n 999 \r\n",
        // The opening quotation mark of the first note is missing: every note would shift.
        header + " 6 \r\nKeen, asks\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n",
    };
    for (const QByteArray &unreadable : files) {
        writeBytes(notesFile(), unreadable);
        // Loaded set to 0 makes the window read the file, so the load error is shown on open.
        StudentCommentsLoaded = 0;
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        frmKidNotes &w = open(2);
        EXPECT_EQ(StudentCommentsLoaded, 0);
        ASSERT_EQ(shownBoxTitles(), QStringList({QStringLiteral("ANECDOTAL NOTES FILE LOAD ERROR")}));
        EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("8CNote.txt")));
        ui::Type(w.txtKNotes, QStringLiteral("New note"));
        // No to REPLACE FILE? leaves the unreadable file byte for byte as it was and keeps the
        // window open with the new note.
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdExit);
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("REPLACE FILE?"));
        EXPECT_EQ(readBytes(notesFile()), unreadable);
        EXPECT_TRUE(w.isVisible());
        reopen();
    }
}

TEST_F(KidNotesTest, SendToWritesNotesTxtAndHandsItOver)
{
    StudentComments[1] = QStringLiteral("Line one, first.\r\nLine two");
    StudentComments[3] = QStringLiteral("Emma's note");
    StudentComments[4] = QString::fromUtf8("Félix é");
    // Records 5 and 6 are given notes but must not appear in the export. Only the four students of
    // the mark set are written, in list order.
    StudentComments[5] = QStringLiteral("not in this mark set");
    StudentComments[6] = QStringLiteral("deleted");
    StudentCommentsLoaded = 2;

    // Without a word processor its items cannot be chosen.
    frmKidNotes &w = open(2);
    EXPECT_FALSE(vb::MenuItemUsable(item(w, "mnuWPAll")));
    EXPECT_FALSE(vb::MenuItemUsable(item(w, "mnuWPOne")));
    ui::ClickMenu(&w, QStringLiteral("mnuNPAll"));
    // Each student is written as the bracketed name, a "" line, the note and two "" lines. Chen
    // has no note, so an empty line is written. Accented text is written as UTF-8.
    EXPECT_EQ(readBytes(exportFile()),
              QString::fromUtf8("[Adams, Emma]\r\n\"\"\r\nEmma's note\r\n\"\"\r\n\"\"\r\n"
                                "[Brown, Alice]\r\n\"\"\r\nLine one, first.\r\nLine two\r\n\"\"\r\n\"\"\r\n"
                                "[Chen, David]\r\n\"\"\r\n\r\n\"\"\r\n\"\"\r\n"
                                "[Dubois, Félix]\r\n\"\"\r\nFélix é\r\n\"\"\r\n\"\"\r\n")
                  .toUtf8());
    // With no word processor, Notes.txt is handed to the shell as an Open call, not a program
    // start.
    ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
    EXPECT_EQ(vb::ShellRecorder::Calls()[0].kind, vb::ShellCall::Open);
    EXPECT_EQ(QFileInfo(vb::ShellRecorder::Calls()[0].target), QFileInfo(exportFile()));

    // The word processor gets the file as one argument, blanks in its path and all.
    reopen();
    // The program's folder name has a blank, which checks that the export path is passed as one
    // argument.
    const QString program = dataPath(QStringLiteral("Word Pro/write.exe"));
    QDir().mkpath(dataPath(QStringLiteral("Word Pro")));
    writeBytes(program, "x");
    WordProcessorPath = program;
    frmKidNotes &w2 = open(2);
    EXPECT_EQ(item(w2, "mnuWPOne")->text(), "Just Alice");
    ui::ClickMenu(&w2, QStringLiteral("mnuWPOne"));
    EXPECT_EQ(readBytes(exportFile()), "[Brown, Alice]\r\n\"\"\r\nLine one, first.\r\nLine two\r\n");
    ASSERT_EQ(vb::ShellRecorder::Calls().size(), 2);
    const vb::ShellCall start = vb::ShellRecorder::Calls()[1];
    EXPECT_EQ(start.kind, vb::ShellCall::Start);
    EXPECT_EQ(start.target, program);
    ASSERT_EQ(start.arguments.size(), 1);
    EXPECT_EQ(QFileInfo(start.arguments[0]), QFileInfo(exportFile()));

    // A start that fails says so.
    vb::ShellRecorder::FailStarts(true);
    answerBoxes({vb::vbOK});
    ui::ClickMenu(&w2, QStringLiteral("mnuWPAll"));
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("WORD PRO PATH ERROR")}));

    // A failed export starts nothing.
    DataRoot = dataPath(QStringLiteral("missing"));
    answerBoxes({vb::vbOK});
    ui::ClickMenu(&w2, QStringLiteral("mnuNPOne"));
    EXPECT_TRUE(shownBoxTitles().last().startsWith("NOTES SAVE ERROR: "));
    EXPECT_EQ(shownBoxTexts().last(), "Unexpected Error while trying to save: \n\n" +
                                          vb::ShownPath(dataPath(QStringLiteral("missing/Notes.txt"))) +
                                          "\n\nThe export was not written.");
    EXPECT_EQ(vb::ShellRecorder::Calls().size(), 3);
}

TEST_F(KidNotesTest, HandheldNotesFiles)
{
    const struct Case {
        const char *name;
        int16_t kind;
        const char *file; // the Palm notes file or the Pocket PC notes file
        // The expected notes, in the order of records 1, 2, 3, 4 and 6.
        const char *notes[5]; // records 1 to 4, and 6
    } cases[] = {
        {"Palm pairs", 1,
         "SN801,\"Careful, neat work\"\r\nSN999,\"nobody\"\r\nsn802,first\r\nSN802,\"Later one\"\r\n,\"no number\"\r\n",
         {"Careful, neat work", "Later one", "", "", ""}},
        {"Palm cut after a number", 1, "SN803,\"Reads aloud\"\r\nSN804", {"", "", "Reads aloud", "", ""}},
        {"Pocket PC lines", 2,
         "SN801$$$ok\r\nSN802$$$x\r\nsn803$$$Needs help, often\r\nno mark\r\n$$$orphan\r\nSn806$$$$$$",
         {"ok", "", "Needs help, often", "", "$$$"}},
    };
    StudentCommentsLoaded = 2;
    const QString transfer = dataPath(QStringLiteral("ppc"));
    // The Pocket PC folder is built from the quoted transfer path in HVLuser.cfg, as the folder on
    // the next lines shows.
    writeBytes(programFolder() + QStringLiteral("/HVLuser.cfg"), ('"' + transfer + "\",1\r\n").toUtf8());
    for (const Case &c : cases) {
        HandheldKind = c.kind;
        const QString folder = c.kind == 1 ? dataPath(QStringLiteral("8C-HVL"))
                                           : transfer + QStringLiteral("/Tessolin Transfer/HVL8C06");
        QDir().mkpath(folder);
        writeBytes(folder + (c.kind == 1 ? QStringLiteral("/8C-note.dat") : QStringLiteral("/notes.hvl")), c.file);
        frmKidNotes &w = open(2);
        const int records[] = {1, 2, 3, 4, 6};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w.HandheldNotes[records[i]], QString::fromLatin1(c.notes[i])) << c.name << " record " << records[i];
        // When handheld notes are found, the note box is shortened from 5415 to 4095 to make room
        // for the label and the Copy button.
        EXPECT_EQ(vb::HeightOf(w.txtKNotes), 4095) << c.name;
        EXPECT_TRUE(w.lblHVLNote->isVisible()) << c.name;
        EXPECT_EQ(w.lblHVLNote->text(), QString::fromLatin1(c.notes[0])) << c.name;
        // The label shows the note for Brown (record 1, notes[0]). Copy can be clicked only when
        // that note is not empty.
        EXPECT_EQ(w.cmdHVLCopy->isEnabled(), c.notes[0][0] != 0) << c.name;
        reopen();
        QDir(folder).removeRecursively();
    }

    // Copy twice appends the handheld note twice.
    HandheldKind = 1;
    QDir().mkpath(dataPath(QStringLiteral("8C-HVL")));
    writeBytes(dataPath(QStringLiteral("8C-HVL/8C-note.dat")), "SN801,On task\r\n");
    StudentComments[1] = QStringLiteral("Mine.");
    frmKidNotes &w = open(2);
    ui::Click(w.cmdHVLCopy);
    ui::Click(w.cmdHVLCopy);
    // Each Copy appends the handheld note after one blank, so two clicks add it twice.
    EXPECT_EQ(w.txtKNotes->Text(), "Mine. On task On task");

    // Without the handheld files the layout stays as it is, without a message.
    reopen();
    QDir(dataPath(QStringLiteral("8C-HVL"))).removeRecursively();
    frmKidNotes &w2 = open(2);
    EXPECT_EQ(vb::HeightOf(w2.txtKNotes), 5415);
    EXPECT_FALSE(w2.lblHVLNote->isVisible());
    EXPECT_FALSE(w2.cmdHVLCopy->isVisible());
    HandheldKind = 2;
    QFile::remove(programFolder() + QStringLiteral("/HVLuser.cfg"));
    // With no HVLuser.cfg, the Pocket PC path lookup leaves ReplyCode at 3.
    w2.PPC_NotesPath();
    EXPECT_EQ(ReplyCode, 3);
}

} // namespace
