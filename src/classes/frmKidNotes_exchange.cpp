// The anecdotal notes window's ways out and in: Notes.txt for a text editor or the word processor,
// and the notes collected on the handheld companion (Palm OS or Pocket PC).
#include "classes/frmKidNotes.h"

#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

const QString TwoLines = QStringLiteral("\n\n");

// Notes.txt in the data root, worked out again on each call so that it follows any change of
// DataRoot between exports; ExportShownPath gives the same file in the form shown to the teacher.
QString ExportPath() { return vb::JoinPath(DataRoot, QStringLiteral("Notes.txt")); }
QString ExportShownPath() { return vb::ShownPath(ExportPath()); }

} // namespace

// --- Send To -----------------------------------------------------------------------------------

void frmKidNotes::WriteNotesExport(bool oneStudent)
{
    // Cleared first so that the caller sees zero after a good export; a failure leaves the
    // save-error dialog's answer here, and mnuSendTo_Click stops on any non-zero value.
    ReplyCode = 0;
    try {
        // A file for other programs to open: UTF-8, so that every letter of a note shows there.
        vb::TextWriter out(ExportPath(), vb::TextWriter::Replace, vb::TextWriter::Utf8);
        // Each student block is a bracketed "Last, First" line, a blank item line, then the whole
        // note.
        auto writeStudent = [&out](int s) {
            out.writeLine(QStringLiteral("[") + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s] +
                          QStringLiteral("]"));
            out.writeBlankItemLine();
            out.writeLine(StudentComments[s]);
        };
        if (oneStudent) {
            // One student only: EditStudent, with no trailing blank lines.
            writeStudent(EditStudent);
        } else {
            // The whole class in StudentOrder's order, positions 1 to SetStudentCount, with two
            // blank lines after each block to part the students; with SetStudentCount 0 the file
            // is written empty.
            for (int pos = 1; pos <= SetStudentCount; ++pos) {
                writeStudent(StudentOrder[pos]);
                out.writeBlankItemLine();
                out.writeBlankItemLine();
            }
        }
        // Reached only when every line was written; a throw above skips the commit and goes to the
        // error dialog instead.
        out.commit();
    } catch (const vb::VbError &e) {
        ReplyCode = int16_t(ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + TwoLines +
                                              ExportShownPath(),
                                          ExportPath(), SaveLeft::ExportNotWritten,
                                          QStringLiteral("NOTES SAVE ERROR: ") + e.description()));
    }
}

void frmKidNotes::mnuSendTo_Click(bool wordProcessor, bool oneStudent)
{
    // The note being edited is stored first so that the export holds what is on screen; a failed
    // store puts focus back in the note and nothing is exported.
    StoreNote();
    if (ReplyCode != 0) {
        RefocusNote();
        return;
    }
    // A one-student export while NoteShown is 0 has no student to write and returns without a
    // message.
    if (oneStudent && NoteShown == 0)
        return;
    WriteNotesExport(oneStudent);
    // The save-error dialog has already been shown, so no program is started.
    if (ReplyCode != 0)
        return;
    // The file goes to the program as one argument, never inside a command line.
    if (wordProcessor) {
        try {
            vb::StartProgram(WordProcessorPath, {ExportPath()});
        } catch (const vb::VbError &) {
            vb::MsgBox(QStringLiteral("The path '") + WordProcessorPath.toUpper() +
                           QStringLiteral("' to your word processor is invalid.") + TwoLines +
                           QStringLiteral("However, you may manually load the file '") + ExportShownPath() +
                           QStringLiteral("' into a word processor."),
                       vb::vbCritical, QStringLiteral("WORD PRO PATH ERROR"));
        }
    } else if (!vb::OpenWithDesktop(ExportPath())) {
        vb::MsgBox(QStringLiteral("No text editor could be started for the file:") + TwoLines + ExportShownPath() +
                       TwoLines + QStringLiteral("However, you may open the file in any text editor yourself."),
                   vb::vbCritical, QStringLiteral("TEXT EDITOR ERROR"));
    }
}

// --- Handheld notes ----------------------------------------------------------------------------

void frmKidNotes::ShowHandheldArea()
{
    // Called only after a handheld file has opened, so the handheld labels and the copy button
    // appear only when there are notes to read.
    vb::SetHeight(txtKNotes, 4095);
    lblHVLNotes->show();
    lblHVLNote->show();
    cmdHVLCopy->show();
}

void frmKidNotes::AssignHandheldNote(const QString &number, const QString &note)
{
    // A note without a student number belongs to nobody, not to a student whose number is empty.
    if (number.trimmed().isEmpty())
        return;
    // The match ignores case, so "a12" finds a student numbered "A12". The loop runs from 1 and
    // stops at StudentCount or MaxStudents, whichever is lower. The first match takes the note,
    // and a number that matches no student drops the note.
    const QString key = number.toUpper();
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s) {
        if (StudentNumbers[s].toUpper() == key) {
            HandheldNotes[s] = note;
            return;
        }
    }
}

void frmKidNotes::ReadPalmNotes()
{
    // Emptied first, so that a class with no handheld file shows none of the notes read for
    // another class.
    for (QString &n : HandheldNotes)
        n.clear();
    const QString folder = vb::JoinPath(DataRoot, ClassCode + QStringLiteral("-HVL"));
    try {
        // If the file cannot be opened, the outer catch is taken: the handheld area stays hidden
        // and the notes stay empty.
        vb::TextReader in(vb::JoinPath(folder, ClassCode + QStringLiteral("-note.dat")));
        ShowHandheldArea();
        try {
            while (!in.atEnd()) {
                // Items come in pairs: the student number, then the note.
                const QString number = in.readItem();
                const QString note = in.readItem();
                AssignHandheldNote(number, note);
            }
        } catch (const vb::VbError &) {
            // A cut file keeps the notes read so far.
        }
    } catch (const vb::VbError &) {
    }
}

void frmKidNotes::PPC_NotesPath()
{
    // Cleared, with ReplyCode zeroed, so that a failed read leaves no folder from an earlier call;
    // ReplyCode 3 tells the caller that the configuration could not be read.
    HandheldTransferFolder.clear();
    ReplyCode = 0;
    try {
        vb::TextReader in(vb::JoinPath(vb::ProgramFolder(), QStringLiteral("HVLuser.cfg")));
        // The first item of the configuration is the base folder; a fixed subfolder is joined to
        // it with a backslash.
        HandheldTransferFolder = in.readItem() + QStringLiteral("\\Tessolin Transfer");
    } catch (const vb::VbError &) {
        ReplyCode = 3;
    }
}

void frmKidNotes::PPCNotes()
{
    for (QString &n : HandheldNotes)
        n.clear();
    const QString folder =
        vb::JoinPath(HandheldTransferFolder, QStringLiteral("HVL") + ClassCode + SchoolYearShort);
    try {
        vb::TextReader in(vb::JoinPath(folder, QStringLiteral("notes.hvl")));
        ShowHandheldArea();
        const QString mark = QStringLiteral("$$$");
        try {
            while (!in.atEnd()) {
                const QString line = in.readLine();
                // Taken when at least two characters follow the mark.
                const qsizetype p = line.indexOf(mark);
                // The number is everything before the first mark and the note everything after it.
                // "A12$$$ok" has p 3 and size 8 > 7, so A12 gets "ok"; "A12$$$x" has size 7 and is
                // skipped.
                if (p >= 0 && line.size() > p + 1 + 3)
                    AssignHandheldNote(line.left(p), line.mid(p + 3));
            }
        } catch (const vb::VbError &) {
        }
    } catch (const vb::VbError &) {
    }
}

} // namespace QZ07_98
