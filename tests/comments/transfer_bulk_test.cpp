// The transfer screen's bulk commands on Science's set 2 "Report 1" of QZCM06: its own SpellChk.txt
// and Undo.txt compared with hand-written files (fixtures/transfer_files.md), the spell check
// through the word processor, Clear ALL and the undo of either, the editor's undo and restore,
// Restore File, the text export and the Help menu.
#include "drive_traits.h"
#include "transfer_fixture.h"

#include "comments/personalise.h"
#include "core/class_tables.h"
#include "core/program_config.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/shell.h"

#include <QFile>
#include <QMenu>
#include <QRegularExpression>

namespace {

const QString TransferStamp = QStringLiteral("2006 10 16 09 30 00");

class TransferBulk : public TransferScreen {
protected:
    void SetUp() override
    {
        // The base SetUp runs first; the report sets are opened only after it has prepared the
        // environment.
        TransferScreen::SetUp();
        openWithReportSets();
    }
    // Opens the transfer screen on the first student with Noah's comment typed in and Ruth, who is
    // outside the list, given one.
    void transfer(const std::function<void(frmERCXFer &)> &steps)
    {
        // The two records are written after the screen has opened and before the steps run, so
        // every step sees them. Record 7 belongs to no listed student, which is why the text
        // export has no line for it.
        TransferScreen::transfer("mnuERC1", 1, [&](frmERCXFer &w) {
            StudentComments[5] = QStringLiteral("Noah, see me.");
            StudentComments[7] = QStringLiteral("Ruth is outside the list.");
            steps(w);
        });
    }
    QString undoFile() const { return dataPath(QStringLiteral("Undo.txt")); }
    QString spellFile() const { return dataPath(QStringLiteral("SpellChk.txt")); }
    // The files are read as Windows-1252 bytes, so accented characters compare as text rather than
    // as raw bytes.
    static QString text(const QString &path) { return vb::DecodeCp1252(readBytes(path)); }
    // A hand-written file's lines, the data folder put in.
    static QStringList expectedLines(const char *name)
    {
        QString t = text(fixturePath(QStringLiteral("transfer_files/") + QString::fromLatin1(name)));
        // {DATA} in a fixture stands for the data folder as the program shows it, so one fixture
        // fits any test folder.
        t.replace(QStringLiteral("{DATA}"), vb::ShownPath(DataRoot));
        // The fixtures use bare line feeds, while written files use carriage return and line feed;
        // each side is split on its own ending so the two lists compare line by line.
        QStringList lines = t.split(u'\n');
        return lines;
    }
    // A written file's lines; every line ends in carriage return and line feed.
    static QStringList writtenLines(const QString &path)
    {
        const QString t = text(path);
        // Any line feed that follows a character other than a carriage return fails here, before
        // the split could hide it inside a line.
        EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        return t.split(QStringLiteral("\r\n"));
    }
    // Records 0 to 7 of the comment table.
    static QStringList commentTable()
    {
        QStringList out;
        // Eight records, 0 to 7 inclusive, so the result compares directly with startTable() and
        // with QStringList(8, QString()).
        for (int s = 0; s <= 7; ++s)
            out << StudentComments[s];
        return out;
    }
    // The set as the test starts it: the file's set 2, Noah's comment and Ruth's.
    static QStringList startTable()
    {
        // Record 1 comes from the class file's set 2; records 5 and 7 are the ones transfer()
        // writes.
        return {QString(), QStringLiteral("Careful work."), QString(), QString(), QString(), QStringLiteral("Noah, see me."),
                QString(), QStringLiteral("Ruth is outside the list.")};
    }
    // Joining the title and the text with '|' lets one comparison check both parts of the last box
    // shown.
    QString lastBox() const { return shownBoxTitles().constLast() + u'|' + shownBoxTexts().constLast(); }
    void setWordProcessor()
    {
        // The folder name holds a blank, so the launch must pass the path intact.
        QDir().mkpath(dataPath(QStringLiteral("word processor")));
        WordProcessorPath = dataPath(QStringLiteral("word processor/writer"));
        // A minimal shell script is enough as a program for the launch to target.
        writeBytes(WordProcessorPath, "#!/bin/sh\n");
    }
};

// Three names over one fixture, so the tests group by topic.
class TransferSpell : public TransferBulk {};
class TransferUndo : public TransferBulk {};
class TransferExport : public TransferBulk {};

} // namespace

// --- The two files -------------------------------------------------------------------------------

TEST_F(TransferSpell, ExportWritesBothFilesInTheTransferLayout)
{
    transfer([this](frmERCXFer &w) {
        // Undo Spell Check stays off until an export has written a snapshot.
        EXPECT_FALSE(enabled(w, "mnuSpellRestore"));
        // One OK for the box the export shows when no word processor is set.
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        EXPECT_EQ(lastBox(), QStringLiteral("EXPORT TO SPELL CHECK|[SpellChk.txt] has been saved to the path [") +
                                 vb::ShownPath(DataRoot) +
                                 QStringLiteral("].\n\nLoad this file into a word processor to check spelling and "
                                                "grammar. DO NOT exit Tessolin!\n\nWhen finished, save the file as "
                                                "ASCII TEXT using the same name and path; then, click on 'Get the "
                                                "Corrections'.\n"));
        // With no word processor, the comment panel stays and the return panel is not shown.
        EXPECT_TRUE(w.p3dKComm->isVisible());
        EXPECT_FALSE(w.p3dSpellRet->isVisible());
        EXPECT_TRUE(enabled(w, "mnuSpellRestore"));
        EXPECT_EQ(w.UndoStamp, TransferStamp);
        EXPECT_EQ(SpellExportStamp, TransferStamp);
    });
    // Both files are compared after the screen has closed; the single export wrote both of them.
    EXPECT_EQ(writtenLines(spellFile()), expectedLines("SpellChk.txt"));
    EXPECT_EQ(writtenLines(undoFile()), expectedLines("Undo.txt"));
}

TEST_F(TransferSpell, BothLayoutsPassTheReaders)
{
    transfer([this](frmERCXFer &w) {
        struct Case {
            const char *layout;
            std::function<void()> write;
        } cases[] = {
            {"transfer", [&w] { w.SaveUndoSnapshot(); w.ExportSpellCheckFile(0); }},
            {"comment screen", [&w] { w.CommentScreen::SaveUndoSnapshot(); w.CommentScreen::ExportSpellCheckFile(0); }},
        };
        for (const Case &c : cases) {
            answerBoxes({vb::vbOK});
            c.write();
            // A comma is added inside the comment, so the import must keep a quoted field whole.
            writeBytes(spellFile(), readBytes(spellFile()).replace("Careful work.", "Careful, tidy work."));
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
            EXPECT_EQ(lastBox(), QStringLiteral("SPELL CHECK|The corrections have been sucessfully imported.")) << c.layout;
            EXPECT_EQ(StudentComments[1], QStringLiteral("Careful, tidy work.")) << c.layout;
            // The restore shows two boxes, and both are answered before the call.
            answerBoxes({vb::vbOK, vb::vbOK});
            w.mnuSpellRestore_Click();
            EXPECT_TRUE(lastBox().endsWith(QStringLiteral("has been sucessfully completed."))) << c.layout;
            // The restore brings the table back to the start, so the second case also starts from
            // startTable().
            EXPECT_EQ(commentTable(), startTable()) << c.layout;
        }
    });
}

// --- The round trip ------------------------------------------------------------------------------

TEST_F(TransferSpell, RoundTripWithAndWithoutTheWordProcessor)
{
    struct Case {
        const char *name;
        bool wordProcessor, failingStart;
        QString box;       // title of the box the export shows; empty: none
        bool returnPanel;  // shown after the export
    } cases[] = {
        {"no word processor", false, false, QStringLiteral("EXPORT TO SPELL CHECK"), false},
        {"word processor", true, false, QString(), true},
        {"start fails", true, true, QStringLiteral("WORD PRO PATH ERROR"), true},
    };
    for (const Case &c : cases) {
        // Cleared on every pass, so the case without a word processor does not inherit the path of
        // an earlier case.
        WordProcessorPath.clear();
        if (c.wordProcessor)
            setWordProcessor();
        // Clearing the recorder makes the count below cover only this case's launch; FailStarts
        // makes the launch report failure.
        vb::ShellRecorder::ClearCalls();
        vb::ShellRecorder::FailStarts(c.failingStart);
        transfer([&](frmERCXFer &w) {
            // Only the cases that show a box get an answer queued; the plain word-processor case
            // shows none.
            if (!c.box.isEmpty())
                answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
            if (!c.box.isEmpty())
                EXPECT_EQ(shownBoxTitles().constLast(), c.box) << c.name;
            // A failed start still shows the return panel, so the user can save the file by hand
            // and import it.
            EXPECT_EQ(w.p3dSpellRet->isVisible(), c.returnPanel) << c.name;
            EXPECT_EQ(w.p3dKComm->isVisible(), !c.returnPanel) << c.name;
            EXPECT_TRUE(enabled(w, "mnuSpellRestore")) << c.name;
            if (c.wordProcessor && !c.failingStart) {
                // The program and the file as its one argument, however many blanks the paths hold.
                ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1) << c.name;
                EXPECT_EQ(vb::ShellRecorder::Calls()[0].target, WordProcessorPath);
                EXPECT_EQ(vb::ShellRecorder::Calls()[0].arguments, QStringList({spellFile()}));
            }
            // A corrected comment with a comma comes back whole and the set is written.
            writeBytes(spellFile(), readBytes(spellFile()).replace("\"Noah, see me.\"", "\"Noah, please see me.\""));
            answerBoxes({vb::vbOK});
            // When the return panel is shown, its button imports; otherwise the menu item does.
            if (c.returnPanel)
                ui::Click(w.cmdSpellRet);
            else
                ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
            EXPECT_EQ(lastBox(), QStringLiteral("SPELL CHECK|The corrections have been sucessfully imported.")) << c.name;
            EXPECT_TRUE(w.p3dKComm->isVisible()) << c.name;
            EXPECT_FALSE(w.p3dSpellRet->isVisible()) << c.name;
            QStringList expected = startTable();
            expected[5] = QStringLiteral("Noah, please see me.");
            EXPECT_EQ(commentTable(), expected) << c.name;
            // The imported set is written to the class file of set 2, not only to the table.
            EXPECT_TRUE(text(classFile(QStringLiteral("S1EV.R2"))).contains(QStringLiteral("\"Noah, please see me.\"")))
                << c.name;
            EXPECT_TRUE(enabled(w, "mnuSpellRestore")) << "the corrections leave the undo on: " << c.name;
        });
    }
    // Reset so later tests start the word processor normally.
    vb::ShellRecorder::FailStarts(false);
}

TEST_F(TransferSpell, AChangedFileIsRefusedAndNothingChanges)
{
    struct Case {
        const char *name;
        std::function<void(frmERCXFer &)> change;
        const char *reason;
    } cases[] = {
        {"comma in an instruction line",
         [this](frmERCXFer &) {
             // A comma added to an instruction line changes the fields the reader finds, and
             // verification fails.
             writeBytes(spellFile(), readBytes(spellFile()).replace("Do NOT change any", "Do NOT, change any"));
         },
         "A verification error has been detected while loading comment #2."},
        {"changed index line",
         [this](frmERCXFer &) {
             // An altered index line no longer matches what the screen expects, and the file is
             // refused.
             writeBytes(spellFile(), readBytes(spellFile()).replace(" 2 , 5 ", " 2 , 4 "));
         },
         "A verification error has been detected while loading comment #2."},
        {"another set selected",
         [](frmERCXFer &w) {
             ui::ClickMenu(&w, QStringLiteral("mnuERCOpen"));
             // List index 2 opens set 3, as the assertion checks, while the file still names set
             // 2.
             w.cboERCIndex->SetListIndex(2);
             ui::Click(w.cmdOpsAction);
             ASSERT_EQ(w.OpenCommentSet, 3);
         },
         "Please select Comment Set 2 - Report 1; then, try importing the spell check file again."},
        {"second export",
         [this](frmERCXFer &w) {
             const QByteArray first = readBytes(spellFile());
             // The second export, 75 seconds later, records a new stamp; restoring the first
             // file's bytes leaves a file whose stamp the session no longer accepts.
             vb::SetFixedNow(fixedNow().addSecs(75));
             answerBoxes({vb::vbOK});
             ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
             writeBytes(spellFile(), first);
         },
         "This file was not saved during this editing session."},
    };
    for (const Case &c : cases) {
        // The clock is reset on each pass because the second-export case moves it forward.
        vb::SetFixedNow(fixedNow());
        transfer([&](frmERCXFer &w) {
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
            // Each case first makes a real correction, so an import that slipped through would
            // show up in the table.
            writeBytes(spellFile(), readBytes(spellFile()).replace("Careful work.", "Changed."));
            c.change(w);
            // The table is taken after the change, since opening another set replaces it; the
            // check is that the refused import adds nothing.
            const QStringList before = commentTable();
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
            EXPECT_EQ(lastBox(), QStringLiteral("QUIT IMPORTING CORRECTIONS|The corrections have not been imported "
                                                "because:\n\n") +
                                     QString::fromLatin1(c.reason))
                << c.name;
            EXPECT_EQ(commentTable(), before) << c.name;
        });
    }
}

TEST_F(TransferSpell, TheNewestCopyIsImportedWhateverTheCaseOfItsName)
{
    transfer([this](frmERCXFer &w) {
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        // The instruction line names the data folder as it is: a word processor can save there.
        EXPECT_TRUE(text(spellFile()).contains(QStringLiteral("in the path [") + vb::ShownPath(DataRoot) + u']'));
        // On a file system that tells case apart, this is a second file beside SpellChk.txt.
        const QString saved = dataPath(QStringLiteral("SPELLCHK.TXT"));
        writeBytes(saved, readBytes(spellFile()).replace("Careful work.", "Careful, neat work."));
        const qint64 later = EvenSecondsFromNow(60);
        // The assertion makes sure the later time really took effect, since the choice of file
        // depends on which copy is newer.
        ASSERT_EQ(SetModifiedTime(saved, later), later);
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
        EXPECT_EQ(StudentComments[1], QStringLiteral("Careful, neat work."));
    });
}

TEST_F(TransferSpell, FileThatCannotBeWrittenIsReportedWithItsPath)
{
    transfer([this](frmERCXFer &w) {
        // A folder at the file's path means the export cannot be written there.
        QDir().mkpath(spellFile());
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("SPELL CHECK SAVE ERROR: ")));
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("Unexpected Error while trying to save: \n\n") +
                                                   vb::ShownPath(spellFile()) +
                                                   QStringLiteral("\n\nThe export was not written."));
        EXPECT_TRUE(w.p3dKComm->isVisible());
        // A failed export leaves Undo Spell Check off.
        EXPECT_FALSE(enabled(w, "mnuSpellRestore"));
    });
}

// --- Undo ----------------------------------------------------------------------------------------

TEST_F(TransferUndo, ClearAllAndItsUndoEndingWithASave)
{
    transfer([this](frmERCXFer &w) {
        EXPECT_FALSE(enabled(w, "mnuSetUndoXAll"));
        // Yes answers the Clear All confirmation, and the same click writes the snapshot.
        answerBoxes({vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("CLEAR ALL COMMENTS"));
        EXPECT_EQ(commentTable(), QStringList(8, QString()));
        EXPECT_EQ(w.txtKComment->Text(), QString());
        EXPECT_TRUE(enabled(w, "mnuSetUndoXAll"));
        // Clear All writes the same Undo.txt as the spell-check export.
        EXPECT_EQ(writtenLines(undoFile()), expectedLines("Undo.txt"));

        answerBoxes({vb::vbOK, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSetUndoXAll"));
        EXPECT_EQ(lastBox(), QStringLiteral("UNDO [Clear All Comments]|Undo [Clear All Comments] has been sucessfully completed."));
        QStringList expected = startTable();
        // Record 7 keeps the empty value Clear All gave it.
        expected[7].clear(); // outside the list: in no snapshot
        EXPECT_EQ(commentTable(), expected);
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Careful work."));
        // A successful undo uses up the snapshot and turns the menu item off.
        EXPECT_FALSE(enabled(w, "mnuSetUndoXAll"));

        // A save ends the undo.
        answerBoxes({vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        EXPECT_TRUE(enabled(w, "mnuSetUndoXAll"));
        answerBoxes({vb::vbOK});
        // One OK for the save's box; after the save there is nothing left to undo.
        ui::ClickMenu(&w, QStringLiteral("mnuERCSave"));
        EXPECT_FALSE(enabled(w, "mnuSetUndoXAll"));
    });
}

TEST_F(TransferUndo, UndoSpellCheckGivesTheLatestSnapshotOnce)
{
    transfer([this](frmERCXFer &w) {
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        // Record 3 changes after the export, so only a snapshot taken later can contain it.
        StudentComments[3] = QStringLiteral("Written after the export.");
        // Thirty seconds on, Clear All writes a newer snapshot with a new stamp.
        vb::SetFixedNow(fixedNow().addSecs(30));
        answerBoxes({vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellRestore"));
        EXPECT_EQ(lastBox(), QStringLiteral("UNDO [Spell Check Corrections]|Undo [Spell Check Corrections] has been "
                                            "sucessfully completed."));
        // Record 3 comes back, so the restore used the Clear All snapshot rather than the
        // export's.
        EXPECT_EQ(StudentComments[3], QStringLiteral("Written after the export."));
        EXPECT_EQ(StudentComments[5], QStringLiteral("Noah, see me."));
        EXPECT_FALSE(enabled(w, "mnuSpellRestore"));
        EXPECT_FALSE(enabled(w, "mnuSetUndoXAll"));
        // The snapshot served its one restore.
        StudentComments[3].clear();
        answerBoxes({vb::vbOK, vb::vbOK});
        w.mnuSpellRestore_Click();
        EXPECT_EQ(lastBox(), QStringLiteral("QUIT UNDO [Spell Check Corrections]|Undo [Spell Check Corrections] was "
                                            "not successful because:\n\nThis file was not saved during this editing "
                                            "session."));
        EXPECT_EQ(StudentComments[3], QString());
    });
}

TEST_F(TransferUndo, AnotherSetOpenedUnchangedEndsTheUndo)
{
    setWordProcessor();
    transfer([this](frmERCXFer &w) {
        // With a word processor set, the export shows no box, so no answer is queued.
        w.CommentsChanged = 0; // set 2 as loaded: opening set 3 writes nothing
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        // Cancelling the return panel leaves Undo Spell Check on.
        ui::Click(w.cmdSpellCancel);
        EXPECT_TRUE(enabled(w, "mnuSpellRestore"));
        ui::ClickMenu(&w, QStringLiteral("mnuERCOpen"));
        w.cboERCIndex->SetListIndex(2);
        ui::Click(w.cmdOpsAction);
        ASSERT_EQ(w.OpenCommentSet, 3);
        EXPECT_FALSE(enabled(w, "mnuSpellRestore"));
        // Opening another set clears the stamp, so any later undo fails the stamp check.
        EXPECT_TRUE(w.UndoStamp.isEmpty());
        // The snapshot of set 2, read anyway, is refused by the set it names.
        const QByteArray set3 = readBytes(classFile(QStringLiteral("S1EV.R3")));
        answerBoxes({vb::vbOK, vb::vbOK});
        // The handler is called directly because its menu item is now off.
        w.mnuSpellRestore_Click();
        EXPECT_TRUE(lastBox().endsWith(QStringLiteral("This file belongs to another comment set.")));
        // The bytes of set 3 are compared to show that the refused restore wrote nothing.
        EXPECT_EQ(readBytes(classFile(QStringLiteral("S1EV.R3"))), set3);
    });
}

TEST_F(TransferUndo, FailedSnapshotStillClearsAndTheUndoChangesNothing)
{
    transfer([this](frmERCXFer &w) {
        // An earlier snapshot stays readable while the new one cannot replace it.
        w.SaveUndoSnapshot();
        // The earlier snapshot is moved and linked back under the old name, and the new save then
        // fails.
        QFile::rename(undoFile(), dataPath(QStringLiteral("earlier.txt")));
        QFile::link(dataPath(QStringLiteral("earlier.txt")), undoFile());
        // Yes confirms Clear All, and OK answers the save error.
        answerBoxes({vb::vbYes, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("'UNDO' SAVE ERROR: ")));
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("Unexpected Error while trying to save: \n\n") +
                                                   vb::ShownPath(undoFile()) +
                                                   QStringLiteral("\n\nUndo.txt is unchanged: this save wrote nothing "
                                                                  "to it."));
        // The failed save leaves no stamp, so the earlier snapshot cannot match the session.
        EXPECT_TRUE(w.UndoStamp.isEmpty());
        // Clear All still empties every record even though the snapshot failed.
        EXPECT_EQ(commentTable(), QStringList(8, QString()));
        EXPECT_TRUE(enabled(w, "mnuSetUndoXAll"));
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSetUndoXAll"));
        // The undo stays available but is refused, and the table stays empty.
        EXPECT_TRUE(lastBox().endsWith(QStringLiteral("This file was not saved during this editing session.")));
        EXPECT_EQ(commentTable(), QStringList(8, QString()));
    });
}

TEST_F(TransferUndo, EditorUndoClearRestoreOriginalAndRestoreFile)
{
    transfer([this](frmERCXFer &w) {
        EXPECT_FALSE(enabled(w, "mnuED_Undo"));
        EXPECT_TRUE(enabled(w, "mnuED_Restore"));
        // The editor's Clear empties the current student's record at once, so the editor's Undo
        // can bring it back.
        ui::ClickMenu(&w, QStringLiteral("mnuED_Clear"));
        EXPECT_EQ(StudentComments[1], QString());
        ui::ClickMenu(&w, QStringLiteral("mnuED_Undo"));
        EXPECT_EQ(StudentComments[1], QStringLiteral("Careful work."));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Careful work."));

        typeComment(w, QStringLiteral("Changed."));
        // The typed text is committed to the table so that Restore has a change to undo.
        w.CommitStudentComment();
        answerBoxes({vb::vbYes});
        // Yes answers the Restore Comment confirmation.
        ui::ClickMenu(&w, QStringLiteral("mnuED_Restore"));
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("RESTORE COMMENT"));
        EXPECT_EQ(StudentComments[1], QStringLiteral("Careful work."));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Careful work."));

        // Restore File reads the set again and ends the undo.
        answerBoxes({vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        // With CommentsChanged at 0, only Restore File's own question needs an answer.
        w.CommentsChanged = 0;
        answerBoxes({vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuRestore"));
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("Restore Original [Report 1]"));
        EXPECT_EQ(StudentComments[1], QStringLiteral("Careful work."));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Careful work."));
        EXPECT_FALSE(enabled(w, "mnuSetUndoXAll"));
        // After Restore File, CommentsChanged reads 1.
        EXPECT_EQ(w.CommentsChanged, 1);
    });
}

// --- Text export, menus and help -----------------------------------------------------------------

TEST_F(TransferExport, TextFileOneLinePerListedStudent)
{
    transfer([this](frmERCXFer &w) {
        const QString path = dataPath(QStringLiteral("report.txt"));
        // A cancelled file dialog writes no file.
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::ClickMenu(&w, QStringLiteral("mnuExportTxt"));
        EXPECT_FALSE(QFile::exists(path));
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuExportTxt"));
        EXPECT_EQ(vb::DialogScript::Shown().constLast().title, QStringLiteral("Export Comments"));
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("EXPORT COMMENTS"));
        // One quoted line for each listed student, in the screen's list order rather than the
        // table's record order, and each line ends in carriage return and line feed. Empty
        // comments appear as "" and record 7 has no line.
        EXPECT_EQ(readBytes(path), QByteArray("\"S105\",\"Careful work.\"\r\n"
                                              "\"S103\",\"Noah, see me.\"\r\n"
                                              "\"S104\",\"\"\r\n"
                                              "\"S102\",\"\"\r\n"
                                              "\"S101\",\"\"\r\n"));
    });
}

TEST_F(TransferExport, MenusAreOnAndTheHelpMenuAnswers)
{
    transfer([this](frmERCXFer &w) {
        for (const char *item : {"mnuExportTxt", "mnuSetXAll", "mnuRestore", "mnuSpell", "mnuSpellOut", "mnuSpellIn",
                                 "mnuSpellWP", "mnuHContent", "mnuHSearch", "mnuHSpecial", "mnuAboutFit", "mnuAboutCopy"})
            EXPECT_TRUE(vb::MenuItemUsable(w.menus->Item(QString::fromLatin1(item)))) << item;
        // The Spell Check menu of the bar, with its two separators.
        QStringList spell;
        for (const QAction *a : w.menus->Item(QStringLiteral("mnuSpell"))->menu()->actions())
            spell << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(w.menus->Item(QStringLiteral("mnuSpell"))->text(), QStringLiteral("&Spell Check"));
        EXPECT_EQ(spell, QStringList({QStringLiteral("&Export for Checking"), QStringLiteral("&Get the Corrections"),
                                      QStringLiteral("-"), QStringLiteral("&Undo Spell Check"), QStringLiteral("-"),
                                      QStringLiteral("Path to &Word Processor")}));
        EXPECT_EQ(w.cmdSpellRet->Caption(), QStringLiteral("Get the Corrections"));
        EXPECT_EQ(w.cmdSpellCancel->Caption(), QStringLiteral("Cancel"));
        // The return panel's texts and buttons lie inside it.
        for (const QWidget *child : w.p3dSpellRet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(w.p3dSpellRet->rect().contains(child->geometry())) << child->objectName().toStdString();

        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuHSpecial"));
        // The help box must show the same text that SpecialCharactersText() returns.
        EXPECT_EQ(lastBox(), QStringLiteral("SPECIAL CHARACTERS|") + SpecialCharactersText());
    });
}
