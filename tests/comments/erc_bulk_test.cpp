// The comment screen's bulk commands on the class QZCM06 (fixtures/QZCM06.md): Clear ALL and the
// undo snapshot that takes it back, and the spell check through the word processor with the
// checks on the corrected file.
#include "drive_traits.h"
#include "erc_fixture.h"

#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/program_config.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/shell.h"

#include <QAction>

using namespace QZ07_98;

namespace {

// The time the fixture's clock is expected to give, written the way the undo snapshot and the
// spell file headers write it; UndoStamp and SpellExportStamp are compared against it to show that
// the session check uses this session's time.
const QString Stamp = QStringLiteral("2006 10 16 09 30 00");

// Helpers shared by the undo and spell check tests: menu state, the two work files in the data
// folder, and the comment table read as one list so a whole result can be compared at once.
class ErcBulk : public ErcScreen {
protected:
    // Passes 1 as the value ErcScreen::comments takes after the menu name, so every test in this
    // file opens the screen the same way and only the menu differs.
    void comments(const char *menu, std::function<void(frmERC &)> steps) { ErcScreen::comments(menu, 1, steps); }
    // Looks a menu entry up by its object name; the tests read its enabled state to see which bulk
    // commands a step turned on or off.
    static bool enabled(frmERC &w, const char *item) { return w.menus->Item(QString::fromLatin1(item))->isEnabled(); }
    // The Clear ALL snapshot that undo reads back; the tests edit, remove or block it to force
    // each refusal.
    QString undoFile() const { return dataPath(QStringLiteral("Undo.txt")); }
    // The exported spell check file; the corrections are read from this name, or from a newer file
    // beside it.
    QString spellFile() const { return dataPath(QStringLiteral("SpellChk.txt")); }
    // Decodes as Windows-1252, the code page the program writes its files in, so that characters
    // beyond ASCII compare as text.
    static QString text(const QString &path) { return vb::DecodeCp1252(readBytes(path)); }
    // The comments of Science's set 1 as the fixture holds them, by record.
    static QStringList science()
    {
        // Indexed by record, not by list position: index 0 and records 3, 6 and 7 are empty, so
        // the list has the same eight entries as commentTable() and the two can be compared whole.
        return {QString(), QStringLiteral("Isabella works carefully."), QStringLiteral("Katharine asks good questions."),
                QString(), QStringLiteral("Marco must hand in his labs."), QStringLiteral("Noah, see me."), QString(),
                QString()};
    }
    // Snapshot of records 0 to 7 of StudentComments, including record 7, which is not on Science's
    // list, so changes outside the list also show.
    static QStringList commentTable()
    {
        QStringList out;
        // The bound is inclusive, giving eight entries to match science().
        for (int s = 0; s <= 7; ++s)
            out << StudentComments[s];
        return out;
    }
    // The last box shown, as "TITLE|text".
    QString lastBox() const { return shownBoxTitles().constLast() + u'|' + shownBoxTexts().constLast(); }
};

// The two empty fixtures only give the undo and spell tests separate names in the test output.
class ErcUndo : public ErcBulk {};
// Same as ErcUndo: no members of its own.
class ErcSpell : public ErcBulk {};

} // namespace

// --- Clear ALL and its undo ----------------------------------------------------------------------

TEST_F(ErcUndo, ClearAllThenUndoGivesBackTheListedStudentsOnly)
{
    // The class has to be loaded before the comment screen can open on one of its sets.
    openClass();
    comments("mnuRmk1", [this](frmERC &w) {
        // Before any Clear ALL there is no snapshot, so undo starts off.
        EXPECT_FALSE(enabled(w, "mnuSetUndoXAll"));
        // Record 7 is not on the list: Clear ALL empties it with the rest, but the snapshot skips
        // it, so undo leaves it empty.
        StudentComments[7] = QStringLiteral("Ruth is not in Science.");
        // Answers are queued in the order the boxes will appear; Yes confirms the clearing
        // question.
        answerBoxes({vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        EXPECT_EQ(lastBox(), QStringLiteral("CLEAR ALL COMMENTS|You are about to clear comments for all students in the "
                                            "Comment Set: Science - Term 1\n\nDo you really want to do this?"));
        // All eight records are empty, record 0 and the unlisted record 7 included.
        EXPECT_EQ(commentTable(), QStringList(8, QString()));
        EXPECT_EQ(w.txtKComment->Text(), QString());
        // Clear ALL marks the set as changed without saving it.
        EXPECT_EQ(w.CommentsChanged, 1);
        // Writing the snapshot is what turns undo on.
        EXPECT_TRUE(enabled(w, "mnuSetUndoXAll"));
        // The snapshot: the header, then position and record, comment and an empty text for
        // every student of the list in list order.
        EXPECT_EQ(readBytes(undoFile()), QByteArray(" 7 , 1 ,\"Science - Term 1\",2006 10 16 09 30 00\r\n"
                                                    "1,1\r\n\"Isabella works carefully.\"\r\n\"\"\r\n"
                                                    "2,5\r\n\"Noah, see me.\"\r\n\"\"\r\n"
                                                    "3,3\r\n\"\"\r\n\"\"\r\n"
                                                    "4,4\r\n\"Marco must hand in his labs.\"\r\n\"\"\r\n"
                                                    "5,2\r\n\"Katharine asks good questions.\"\r\n\"\"\r\n"));

        // The first OK confirms the undo question, the second closes the completion box.
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSetUndoXAll"));
        // The confirmation question is the second-to-last box, because the completion box follows
        // it.
        EXPECT_EQ(shownBoxTexts()[shownBoxTexts().size() - 2], QStringLiteral("Click on OK to UNDO [Clear All Comments]"));
        EXPECT_EQ(lastBox(), QStringLiteral("UNDO [Clear All Comments]|Undo [Clear All Comments] has been sucessfully completed."));
        // Only the five listed students come back: for example the pair "2,5" puts Noah's comment
        // back into record 5.
        EXPECT_EQ(commentTable(), science()) << "record 7, outside the list, stays empty";
        // The editor reloads the shown student, whose record 1 comment is restored.
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Isabella works carefully."));
        EXPECT_FALSE(enabled(w, "mnuSetUndoXAll"));
        // A completed undo clears the stamp and turns the menu off, so the same snapshot cannot be
        // applied twice.
        EXPECT_TRUE(w.UndoStamp.isEmpty());
    });
    // Reading set 1 back from S1EV.R1 shows that the restored comments were also written to the
    // class file.
    LoadStudentComments(QStringLiteral("S1EV.R1"), 1);
    EXPECT_EQ(commentTable(), science());
}

// Cancelling the undo question must leave the snapshot usable; only a save ends it.
TEST_F(ErcUndo, CancelKeepsTheUndoAndASaveEndsIt)
{
    openClass();
    comments("mnuRmk1", [this](frmERC &w) {
        // Yes is for the Clear ALL question, Cancel for the undo question that follows.
        answerBoxes({vb::vbYes, vb::vbCancel});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        ui::ClickMenu(&w, QStringLiteral("mnuSetUndoXAll"));
        // After the cancel the stamp still matches this session, so undo is still possible.
        EXPECT_EQ(w.UndoStamp, Stamp);
        EXPECT_TRUE(enabled(w, "mnuSetUndoXAll"));
        // Nothing was restored, so record 1 stays cleared.
        EXPECT_EQ(StudentComments[1], QString());
        // No at the first question clears nothing.
        StudentComments[1] = QStringLiteral("Kept.");
        // The only box is the clearing question; No returns before the table or the snapshot is
        // touched.
        answerBoxes({vb::vbNo});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        EXPECT_EQ(StudentComments[1], QStringLiteral("Kept."));

        // With no word processor set, the export ends on an information box, which this OK closes.
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        // The export keeps its own snapshot, so Spell Restore is turned on.
        EXPECT_TRUE(enabled(w, "mnuSpellRestore"));
        // Saving the set makes each kept snapshot stale: all four undo-type commands go off.
        w.SaveCommentSet();
        for (const char *item : {"mnuSetUndoXAll", "mnuED_XCopyAll", "mnuScratchXALL", "mnuSpellRestore"})
            EXPECT_FALSE(enabled(w, item)) << item;
    });
}

// Each case breaks one of the checks the undo makes on the snapshot before it writes any comment.
TEST_F(ErcUndo, ASnapshotThatDoesNotBelongIsRefusedAndChangesNothing)
{
    openClass();
    // Each case has a label for the test output, a change made after the snapshot is written, and
    // the reason the refusal box must give.
    struct Case {
        const char *name;
        std::function<void(frmERC &)> change;
        const char *reason;
    } cases[] = {
        {"count",
         [this](frmERC &) {
             // Only the count field in the header changes, so every other check would still pass.
             writeBytes(undoFile(), readBytes(undoFile()).replace(" 7 , 1 ,", " 8 , 1 ,"));
         },
         "The number of students in this file does not match the expected count."},
        {"stamp of an earlier run",
         [this](frmERC &) {
             // A stamp that differs from UndoStamp looks like a file left by an earlier run.
             writeBytes(undoFile(), readBytes(undoFile()).replace("2006 10 16 09 30 00", "2006 10 13 15 02 11"));
         },
         "This file was not saved during this editing session."},
        {"list order",
         [](frmERC &) { std::swap(StudentOrder[3], StudentOrder[4]); },
         "A verification error has been detected while loading comment #3."},
        // Another set opened since the snapshot ends the undo, and the file read anyway is
        // refused: the set keeps its own comments.
        {"another set",
         [](frmERC &w) {
             // Opening set 2 while the set 1 snapshot is still on disk.
             w.OpenCommentSet = 2;
             w.LoadCommentSet();
             // Loading another set ends the undo by itself.
             EXPECT_FALSE(enabled(w, "mnuSetUndoXAll"));
             // The stamp is cleared too, so the refused box below also covers the stamp check.
             EXPECT_TRUE(w.UndoStamp.isEmpty());
         },
         "This file belongs to another comment set."},
    };
    // Each case gets a fresh screen session, and with it a fresh snapshot from its own Clear ALL.
    for (const Case &c : cases) {
        comments("mnuRmk1", [this, &c](frmERC &w) {
            // Clear ALL first, so the snapshot on disk is correct before c.change spoils one part
            // of it.
            answerBoxes({vb::vbYes});
            ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
            c.change(w);
            // Taken after the change, so in the last case it holds set 2's comments, which must
            // survive the refusal.
            const QStringList before = commentTable();
            answerBoxes({vb::vbOK, vb::vbOK});
            // Called directly rather than through the menu, because in the last case the menu item
            // is already off.
            w.mnuSetUndoXAll_Click();
            EXPECT_EQ(lastBox(), QStringLiteral("QUIT UNDO [Clear All Comments]|Undo [Clear All Comments] was not "
                                                "successful because:\n\n") +
                                     QString::fromLatin1(c.reason))
                << c.name;
            // A refused file writes nothing, not even the students that would have matched.
            EXPECT_EQ(commentTable(), before) << c.name;
            // A refusal also ends the undo.
            EXPECT_FALSE(enabled(w, "mnuSetUndoXAll")) << c.name;
            // The stamp is cleared as on a completed undo.
            EXPECT_TRUE(w.UndoStamp.isEmpty()) << c.name;
            // Clear ALL set the flag; it is put back to 0 before the session closes.
            w.CommentsChanged = 0;
        });
        // Positions 3 and 4 hold records 3 and 4, so setting them back cancels the swap of the
        // list order case for the next case.
        StudentOrder[3] = 3;
        StudentOrder[4] = 4;
    }
    // The set opened in the last case was not written over.
    LoadStudentComments(QStringLiteral("S1EV.R2"), 1);
    // Set 2's record 1 still holds its fixture comment: the refused undo did not write the set 1
    // snapshot into set 2's file.
    EXPECT_EQ(StudentComments[1], QStringLiteral("Careful work."));
}

// Failures reading and writing the snapshot are reported by box and do not throw.
TEST_F(ErcUndo, MissingOrUnwritableSnapshotIsReported)
{
    openClass();
    comments("mnuRmk1", [this](frmERC &w) {
        answerBoxes({vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        // With the snapshot gone, the undo reaches the file read and fails there.
        QFile::remove(undoFile());
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSetUndoXAll"));
        // The title begins with a fixed prefix; the rest of it is not checked.
        EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("UNDO LOAD ERROR: ")));
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("Unexpected Error while trying to import: \n\n") +
                                                   vb::ShownPath(undoFile()) +
                                                   QStringLiteral("\n\n"));
        // A failed read restores nothing.
        EXPECT_EQ(StudentComments[1], QString());

        // A snapshot that cannot be written does not stop Clear ALL, but there is nothing to undo.
        QDir().mkpath(undoFile());
        StudentComments[1] = QStringLiteral("Again.");
        // Yes for the clearing question, then OK for the save error box.
        answerBoxes({vb::vbYes, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSetXAll"));
        EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("'UNDO' SAVE ERROR: ")));
        // The box names the path as ShownPath gives it.
        EXPECT_TRUE(shownBoxTexts().constLast().contains(vb::ShownPath(undoFile()))) << "the path as it is";
        // The clearing goes ahead even though the snapshot failed.
        EXPECT_EQ(StudentComments[1], QString());
        // With no snapshot written, the stamp stays empty and there is nothing to undo.
        EXPECT_TRUE(w.UndoStamp.isEmpty());
    });
}

// --- Spell check ---------------------------------------------------------------------------------

TEST_F(ErcSpell, TheExportFileLineByLineInASingleAndACombinedMode)
{
    // Both export modes share the layout; only the heading, the count line and the number of
    // students differ.
    openClass();
    // The data folder as it is: upper-cased, it would name no folder here.
    const QString folder = vb::ShownPath(DataRoot);
    struct Case {
        const char *menu;
        QString header, count;
        int listed;
        QStringList first; // the first student's three lines
    } cases[] = {
        {"mnuRmk1", QStringLiteral("9B Science and History - Science"),
         QStringLiteral(" 7 , 1 ,\"Science - Term 1\",") + Stamp, 5,
         {QStringLiteral(" 1 , 1 "), QStringLiteral("\"Isabella works carefully.\""), QStringLiteral("••••••••••")}},
        {"mnuRmkCombo", QStringLiteral("9B Science and History - Combined Mark Sets"),
         QStringLiteral(" 7 , 1 ,\"Combined - Set 1\",") + Stamp, 6,
         {QStringLiteral(" 1 , 1 "), QStringLiteral("\"A good year overall.\""), QStringLiteral("••••••••••")}},
    };
    // One export per mode, each in its own session; the file is checked after the session closes.
    for (const Case &c : cases) {
        comments(c.menu, [&](frmERC &w) {
            // No word processor is set here, so one information box appears and is closed with OK.
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
            // Without a word processor the box tells how to go on and the editor stays.
            EXPECT_EQ(lastBox(), QStringLiteral("EXPORT TO SPELL CHECK|[SpellChk.txt] has been saved to the path [") +
                                     folder +
                                     QStringLiteral("].\n\nLoad this file into a word processor to check spelling and "
                                                    "grammar. DO NOT exit Tessolin!\n\nWhen finished, save the file as "
                                                    "ASCII TEXT using the same name and path; then, click on 'Get the "
                                                    "Corrections'.\n"))
                << c.menu;
            // With no program to wait for, the return panel is not shown and the editor stays in
            // use.
            EXPECT_TRUE(w.p3dKComm->isVisible()) << c.menu;
            EXPECT_FALSE(w.p3dSpellRet->isVisible());
            EXPECT_TRUE(enabled(w, "mnuSpellRestore"));
            EXPECT_EQ(w.UndoStamp, Stamp) << "the snapshot comes first";
        });
        // The export records its stamp for the check made when the corrections come back.
        EXPECT_EQ(SpellExportStamp, Stamp);
        // The file ends with CRLF, so splitting gives a last, empty entry.
        const QStringList lines = text(spellFile()).split(QStringLiteral("\r\n"));
        const QStringList expected = {
            QStringLiteral("Tessolin SPELLING and GRAMMAR CHECK"),
            QString(),
            c.header,
            c.count,
            QStringLiteral(" "),
            QStringLiteral(" "),
            QStringLiteral("Edit WITHIN the quotation marks for each student. DO NOT DELETE any 'empty' double quotes."),
            QStringLiteral(" "),
            QStringLiteral("Do NOT change any of the index numbers above each comment."),
            QStringLiteral(" "),
            QStringLiteral("Save this file as [SpellChk.txt] in ASCII (TEXT) format in the path [") + folder +
                QStringLiteral("] when you are finished."),
            QStringLiteral(" "),
            QStringLiteral("WORDPERFECT users - be certain to SAVE the file as GENERIC WORD PROCESSOR TEXT (DOS or "
                           "WINDOWS). DO NOT use any other format!"),
            QStringLiteral(" "),
            QStringLiteral(" ------- YOU MAY EDIT WITHIN THE QUOTATION MARKS BELOW THIS LINE. -------"),
        };
        // Fifteen header lines, three per student, and the empty tail: Science gives 15 + 3 × 5 +
        // 1 = 31 entries, the combined mode 15 + 3 × 6 + 1 = 34.
        ASSERT_EQ(lines.size(), 15 + 3 * c.listed + 1) << c.menu;
        // The fixed instructions, with the heading, the count and the folder in their places.
        EXPECT_EQ(lines.mid(0, 15), expected) << c.menu;
        // Each block is the position and record, the quoted comment, and a separator line.
        EXPECT_EQ(lines.mid(15, 3), c.first) << c.menu;
        // The empty entry left by the final CRLF.
        EXPECT_EQ(lines.constLast(), QString()) << c.menu;
    }
    // The separator is the code page's bullet.
    EXPECT_TRUE(readBytes(spellFile()).contains(QByteArray(10, '\x95')));
}

// The word processor launch is checked through the shell recorder, which records start calls, and
// through the panels that switch.
TEST_F(ErcSpell, TheWordProcessorGetsThePathAsItsOneArgument)
{
    openClass();
    // The program's path holds a blank: it stays one argument with the file as the other.
    QDir().mkpath(dataPath(QStringLiteral("writer dir")));
    // The folder name contains a space, which must not split the program path into two arguments.
    WordProcessorPath = dataPath(QStringLiteral("writer dir/writer"));
    // The file exists, so the path passes the existence check; starting it is handled by the
    // recorder.
    writeBytes(WordProcessorPath, "#!/bin/sh\n");
    comments("mnuRmk1", [this](frmERC &w) {
        // The launch succeeds, so there is no box to answer.
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        // Exactly one start call: the program as target and the spell file as its only argument.
        ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
        const vb::ShellCall start = vb::ShellRecorder::Calls()[0];
        EXPECT_EQ(start.kind, vb::ShellCall::Start);
        EXPECT_EQ(start.target, WordProcessorPath);
        ASSERT_EQ(start.arguments.size(), 1);
        // Compared as QFileInfo so that different spellings of the same path still match.
        EXPECT_EQ(QFileInfo(start.arguments[0]), QFileInfo(spellFile()));
        // While the program runs the return panel replaces the editor until the user returns or
        // cancels.
        EXPECT_FALSE(w.p3dKComm->isVisible());
        EXPECT_TRUE(w.p3dSpellRet->isVisible());
        // Cancel goes back to the editor without importing.
        w.cmdSpellCancel->click();
        EXPECT_TRUE(w.p3dKComm->isVisible());
        EXPECT_FALSE(w.p3dSpellRet->isVisible());

        // A program that does not start: the file stays and the return panel waits.
        QFile::remove(spellFile());
        // The recorder now reports every start as failed.
        vb::ShellRecorder::FailStarts(true);
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        EXPECT_EQ(lastBox(), QStringLiteral("WORD PRO PATH ERROR|The path '") + WordProcessorPath +
                                 QStringLiteral("' to your word processor is invalid.\n\nHowever, you may manually load "
                                                "the file '") +
                                 vb::ShownPath(spellFile()) +
                                 QStringLiteral("' into a word processor for checking."));
        // A failed start keeps the file for loading by hand.
        EXPECT_TRUE(QFile::exists(spellFile()));
        // The return panel still waits, as it would after a successful start.
        EXPECT_TRUE(w.p3dSpellRet->isVisible());
        w.cmdSpellCancel->click();

        // A file that cannot be written is not handed on, and there is nothing to undo.
        vb::ShellRecorder::FailStarts(false);
        vb::ShellRecorder::ClearCalls();
        // Saving ends the restore left by the earlier exports, so mnuSpellRestore being off at the
        // end is due to this failed export alone.
        w.SaveCommentSet();
        QFile::remove(spellFile());
        // A folder at the spell file's path makes the export's write fail.
        QDir().mkpath(spellFile());
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("SPELL CHECK SAVE ERROR: ")));
        EXPECT_TRUE(shownBoxTexts().constLast().contains(vb::ShownPath(spellFile()))) << "the path as it is";
        // A file that could not be written is never passed to the program.
        EXPECT_TRUE(vb::ShellRecorder::Calls().isEmpty());
        EXPECT_TRUE(w.p3dKComm->isVisible());
        EXPECT_FALSE(enabled(w, "mnuSpellRestore"));
    });
}

TEST_F(ErcSpell, CorrectionsComeBackIntoTheirStudentsAndCanBeUndone)
{
    openClass();
    // A word processor is set and exists, so the export launches without a box.
    WordProcessorPath = dataPath(QStringLiteral("writer"));
    writeBytes(WordProcessorPath, "#!/bin/sh\n");
    comments("mnuRmk1", [this](frmERC &w) {
        // Record 7 is not on the list, so it is never exported; it must survive both the import
        // and the restore.
        StudentComments[7] = QStringLiteral("Ruth is not in Science.");
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        // The word processor saves the file under the name the instructions give, as UTF-8, with
        // line breaks of its own; the comment emptied keeps its quotes.
        QString edited = text(spellFile());
        // The en dash is in Windows-1252, and the line break inside the quotes comes back as CRLF
        // within the comment.
        edited.replace(QStringLiteral("\"Noah, see me.\""), QStringLiteral("\"Noah – please see me.\nToday.\""));
        // An emptied comment keeps its two quotes and becomes an empty comment.
        edited.replace(QStringLiteral("\"Marco must hand in his labs.\""), QStringLiteral("\"\""));
        // Beside the file written, the newer one is taken.
        const QString saved = dataPath(QStringLiteral("SPELLCHK.TXT"));
        // The UTF-8 byte order mark is how the import tells this file from the Windows-1252
        // export.
        writeBytes(saved, "\xEF\xBB\xBF" + edited.toUtf8());
        // Set a minute ahead, so this file is clearly newer than the exported one.
        const qint64 later = EvenSecondsFromNow(60);
        // Asserted, because the choice between the two files depends on this time being set.
        ASSERT_EQ(SetModifiedTime(saved, later), later);

        answerBoxes({vb::vbOK});
        // The return button imports and goes back to the editor.
        w.cmdSpellRet->click();
        EXPECT_EQ(lastBox(), QStringLiteral("SPELL CHECK|The corrections have been sucessfully imported."));
        EXPECT_TRUE(w.p3dKComm->isVisible());
        EXPECT_FALSE(w.p3dSpellRet->isVisible());
        QStringList expected = science();
        // Record 5 is Noah, record 4 Marco.
        expected[5] = QStringLiteral("Noah – please see me.\r\nToday.");
        expected[4] = QString();
        expected[7] = QStringLiteral("Ruth is not in Science.");
        EXPECT_EQ(commentTable(), expected);
        // The import marks the set as changed and, as the check below shows, saves it to S1EV.R1.
        EXPECT_EQ(w.CommentsChanged, 1);
        EXPECT_TRUE(text(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("\"Noah – please see me.")));

        // The whole round trip is taken back with one command.
        answerBoxes({vb::vbOK, vb::vbOK});
        // The restore uses the snapshot taken at export, so it reverses both the export and the
        // import.
        ui::ClickMenu(&w, QStringLiteral("mnuSpellRestore"));
        EXPECT_EQ(lastBox(),
                  QStringLiteral("UNDO [Spell Check Corrections]|Undo [Spell Check Corrections] has been sucessfully completed."));
        expected = science();
        expected[7] = QStringLiteral("Ruth is not in Science.");
        // Record 7 keeps the text it had before the export.
        EXPECT_EQ(commentTable(), expected);
    });
}

// The comment files hold Windows-1252: a correction with a letter beyond it comes back with its
// nearest letter and is listed; one with a character that has none stops the import, since a
// comment cannot lose a line of its own.
TEST_F(ErcSpell, LettersTheFilesCannotHoldAreListedOrStopTheCorrections)
{
    // Two imports in one session: the second starts from the table the first left.
    openClass();
    comments("mnuRmk1", [this](frmERC &w) {
        // Exports, corrects Noah's comment to `corrected` in a UTF-8 file and gets the corrections.
        const auto correct = [this, &w](const char *comment, const char *corrected) {
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
            QString edited = text(spellFile());
            edited.replace(QString::fromUtf8(comment), QString::fromUtf8(corrected));
            writeBytes(spellFile(), edited.toUtf8());
            // Clearing the recorded boxes leaves only the import's boxes to check.
            vb::BoxScript::ClearShown();
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
        };
        // Ł and ř have no Windows-1252 form but have a nearest letter; á is kept as it is.
        correct("\"Noah, see me.\"", "\"Noah, see Łukasz Dvořák.\"");
        EXPECT_EQ(shownBoxTitles(), QStringList({"SPELL CHECK"}));
        EXPECT_TRUE(shownBoxTexts().value(0).startsWith(QString::fromUtf8(
            "The corrections have been sucessfully imported.\n\n1 line held letters that the program's files "
            "cannot hold and was read with the nearest letters:\n  -> line ")))
            << shownBoxTexts().value(0).toStdString();
        // Each changed word is listed as written, so its trailing full stop comes with it.
        EXPECT_TRUE(shownBoxTexts().value(0).endsWith(QString::fromUtf8(": Łukasz as Lukasz, Dvořák. as Dvorák.")))
            << shownBoxTexts().value(0).toStdString();
        QStringList expected = science();
        expected[5] = QString::fromUtf8("Noah, see Lukasz Dvorák.");
        EXPECT_EQ(commentTable(), expected);

        // Greek letters have no nearest letter in the code page, so the whole import stops.
        correct("\"Noah, see Lukasz Dvorák.\"", "\"Noah, see Νίκος.\"");
        EXPECT_EQ(shownBoxTitles(), QStringList({"QUIT IMPORTING CORRECTIONS"}));
        // The refusal quotes the line that could not be read.
        EXPECT_TRUE(shownBoxTexts().value(0).endsWith(QString::fromUtf8("\"Noah, see Νίκος.\"")))
            << shownBoxTexts().value(0).toStdString();
        // Nothing from the refused file is applied; the table stays as the first import left it.
        EXPECT_EQ(commentTable(), expected);
    });
}

// Each case makes one header or session check fail after a valid export that carries a correction.
TEST_F(ErcSpell, AFileThatDoesNotBelongIsRefusedAndChangesNothing)
{
    openClass();
    // change runs after the export; reason is the text the refusal box must end with.
    struct Case {
        const char *name;
        std::function<void()> change;
        const char *reason;
    } cases[] = {
        {"header", [] { ClassHeading = QStringLiteral("9C Other"); },
         "The header of the import file does not match the current header."},
        {"count",
         [this] { writeBytes(spellFile(), readBytes(spellFile()).replace(" 7 , 1 ,", " 8 , 1 ,")); },
         "The number of students in this file does not match the expected count."},
        {"set",
         [this] {
             // The set number and name change together, and the box names that set for the user to
             // select.
             writeBytes(spellFile(), readBytes(spellFile()).replace(" 7 , 1 ,\"Science - Term 1\"",
                                                                        " 7 , 2 ,\"Science - Short\""));
         },
         "Please select Comment Set 2 - Science - Short; then, try importing the spell check file again."},
        {"program restarted", [] { SpellExportStamp.clear(); },
         "This file was not saved during this editing session."},
        {"list order", [] { std::swap(StudentOrder[3], StudentOrder[4]); },
         "A verification error has been detected while loading comment #3."},
    };
    // Each case runs in its own session; any state the case changes is put back after it.
    for (const Case &c : cases) {
        // Kept so the header case can be undone for the next case.
        const QString heading = ClassHeading;
        comments("mnuRmk1", [this, &c](frmERC &w) {
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
            // A real correction, so a file accepted by mistake would show in the table.
            writeBytes(spellFile(), readBytes(spellFile()).replace("Noah, see me.", "Changed."));
            // The change comes after the export, so the file and the program's state no longer
            // match.
            c.change();
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
            EXPECT_EQ(lastBox(), QStringLiteral("QUIT IMPORTING CORRECTIONS|The corrections have not been imported "
                                                "because:\n\n") +
                                     QString::fromLatin1(c.reason))
                << c.name;
            // Refused files change no comment.
            EXPECT_EQ(commentTable(), science()) << c.name;
        });
        // Undoes the header and list order cases for the next case.
        ClassHeading = heading;
        StudentOrder[3] = 3;
        StudentOrder[4] = 4;
    }
}

// A later export makes earlier files stale, and a file that fails while being read is reported.
TEST_F(ErcSpell, OnlyTheLatestExportIsAcceptedAndAnUnreadableFileIsReported)
{
    openClass();
    comments("mnuRmk1", [this](frmERC &w) {
        // One OK for each of the two exports below.
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        // The first export's bytes with a correction, kept in memory.
        const QByteArray first = readBytes(spellFile()).replace("Noah, see me.", "Changed.");
        // Moving the clock 75 seconds gives the second export a different stamp.
        vb::SetFixedNow(fixedNow().addSecs(75));
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        // The first file over the second: its stamp is no longer the session's.
        writeBytes(spellFile(), first);
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
        EXPECT_TRUE(lastBox().endsWith(QStringLiteral("This file was not saved during this editing session.")));

        struct Case {
            const char *name;
            QByteArray from, to;
        } cases[] = {
            {"student outside the class", " 2 , 5 ", " 2 , 99 "},
            {"file cut short", "\"Katharine asks good questions.\"", ""},
        };
        // Each case spoils a fresh export in one way and expects the general load error box.
        for (const Case &c : cases) {
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
            QByteArray bytes = readBytes(spellFile());
            // When to is empty the file is cut off where from begins, ending it before Katharine's
            // comment; otherwise nothing is cut and the replace below turns record 5 into record
            // 99.
            bytes.truncate(c.to.isEmpty() ? bytes.indexOf(c.from) : bytes.size());
            writeBytes(spellFile(), bytes.replace(c.from, c.to));
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
            // The title begins with a fixed prefix; only the prefix is checked.
            EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("SPELL CHECK LOAD ERROR: "))) << c.name;
            EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("Unexpected Error while trying to import: \n\n") +
                                                       vb::ShownPath(spellFile()) +
                                                       QStringLiteral("\n\n"))
                << c.name;
            // The failed read leaves every comment as the fixture holds it.
            EXPECT_EQ(commentTable(), science()) << c.name;
        }
    });
}

// The cases cover the first choice, a refused change, a confirmed change and a cancelled dialog,
// with the check question after a change.
TEST_F(ErcSpell, ChoosingTheWordProcessorAsksBeforeAChangeAndOffersTheCheck)
{
    openClass();
    // A file that exists, so once chosen the export can launch it.
    const QString chosen = dataPath(QStringLiteral("writer"));
    writeBytes(chosen, "#!/bin/sh\n");
    // answers are queued in the order the boxes appear; cancel cancels the file dialog; after and
    // exported are the expected path and whether the export ran.
    struct Case {
        const char *name;
        QString before;
        QList<int> answers; // the help box, then the questions
        bool cancel;
        QString after;
        bool exported;
    } cases[] = {
        {"first choice, check now", QString(), {vb::vbOK, vb::vbYes}, false, chosen, true},
        {"change refused", QStringLiteral("/usr/bin/old"), {vb::vbOK, vb::vbNo}, false, QStringLiteral("/usr/bin/old"), false},
        {"change confirmed, no check", QStringLiteral("/usr/bin/old"), {vb::vbOK, vb::vbYes, vb::vbNo}, false, chosen, false},
        {"dialog cancelled", QStringLiteral("/usr/bin/old"), {vb::vbOK}, true, QStringLiteral("/usr/bin/old"), false},
    };
    for (const Case &c : cases) {
        // Each case starts from its own earlier path.
        WordProcessorPath = c.before;
        // Cleared so that a start call from an earlier case does not count.
        vb::ShellRecorder::ClearCalls();
        comments("mnuRmk1", [&](frmERC &w) {
            for (int a : c.answers)
                vb::BoxScript::Answer(a);
            // The file dialog gets either Cancel or the chosen program.
            answerDialogs({c.cancel ? vb::DialogAnswer::Cancel() : vb::DialogAnswer::File(chosen)});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellWP"));
            // The dialog shown last is the one this menu opened.
            const vb::ShownDialog &shown = vb::DialogScript::Shown().constLast();
            EXPECT_EQ(shown.title, QStringLiteral("Find a Word Processor"));
            EXPECT_EQ(shown.filter, QStringLiteral("Program (*)|*"));
            EXPECT_EQ(WordProcessorPath, c.after) << c.name;
            // Yes to the check question exports and starts the program.
            EXPECT_EQ(!vb::ShellRecorder::Calls().isEmpty(), c.exported) << c.name;
            // The return panel is shown only after an export that started the program.
            EXPECT_EQ(w.p3dSpellRet->isVisible(), c.exported) << c.name;
        });
        // The change question appears only when there was a path before and a file was chosen.
        if (!c.before.isEmpty() && !c.cancel)
            EXPECT_TRUE(shownBoxTexts().contains(QStringLiteral("Please confirm the Word Processor Path change:\n\nFrom: ") +
                                                 c.before + QStringLiteral("\n\nTo: ") + chosen))
                << c.name;
    }
    // The check question names the open set; it is asked in the first and third cases.
    EXPECT_TRUE(shownBoxTexts().contains(QStringLiteral("Do you want to want to check [Science - Term 1] now?")));
    // Clearing it in memory and reloading the configuration shows that the chosen path was written
    // to the configuration file.
    WordProcessorPath.clear();
    LoadProgramConfig();
    EXPECT_EQ(WordProcessorPath, chosen) << "the choice is kept in the installation-wide file";
}
