// The comment screens' spell check through the teacher's word processor: the open set goes out
// as SpellChk.txt in the data folder with enough bookkeeping (class, count, set, stamp, an index
// pair before every comment) that the corrected file comes back only into the set, list and run
// it was written from; the return panel, and the choice of the word processor.
#include "comments/comment_screen.h"

#include "core/class_tables.h"
#include "core/validation.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "core/message_list.h"
#include "core/save_errors.h"
#include "platform/application.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/foreign_text.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <vector>

namespace QZ07_98 {

namespace {

// The file and its folder as the boxes and the file's instructions name them: as they are on
// the disk, since an upper-cased path names no folder where letter case counts.
QString ExportPath() { return vb::JoinPath(DataRoot, QStringLiteral("SpellChk.txt")); }
QString ShownFolder() { return vb::ShownPath(DataRoot); }
QString ShownExportPath() { return vb::ShownPath(ExportPath()); }

// The corrected file: word processors may save it under another case of its name (the
// instructions spell it in capitals), so every spelling counts and the newest is taken.
QString CorrectedFilePath()
{
    const QFileInfoList found =
        QDir(vb::NormalPath(DataRoot)).entryInfoList({QStringLiteral("spellchk.txt")}, QDir::Files, QDir::Time);
    if (found.isEmpty())
        vb::Raise(vb::errFileNotFound);
    return found.first().filePath();
}

// The corrected file's text as the program's Windows-1252 items: word processors on this
// system save plain text as UTF-8, others in the code page it was written in.
// Letters the code page lacks become their nearest letters, listed in `letters`.
vb::TextReader ReadCorrectedFile(vb::ForeignLetters &letters)
{
    QFile f(CorrectedFilePath());
    if (!f.open(QIODevice::ReadOnly))
        vb::Raise(vb::errPathFileAccess);
    return vb::TextReader::fromBytes(vb::ForeignTextBytes(vb::DecodeUtf8OrCp1252(f.readAll()), &letters));
}

} // namespace

QString CommentScreen::SpellCheckHeader()
{
    if (CommentScreenMode < 3 || CommentScreenMode == 5)
        return ClassHeading + QStringLiteral(" - ") + MarkSetTable[2 * MarkSetStride + CurrentMarkSet];
    return ClassHeading + QStringLiteral(" - Combined Mark Sets");
}

// --- The return panel and the commands -----------------------------------------------------------

void CommentScreen::BuildSpellReturnPanel()
{
    // Below the top row, where the screen's student choice stays in use.
    const int width = vb::WidthOf(p3dSpellRet) - 480;
    auto *note = vb::NewLabel(p3dSpellRet, QStringLiteral("lblSpellRet"),
                              QStringLiteral("Click on [Get the Corrections] to import the revised comments. "), 240, 480,
                              width, 255);
    vb::SetFontBold(note, true);
    auto *check = vb::NewLabel(p3dSpellRet, QStringLiteral("lblSpellCheck"),
                               QStringLiteral("This process is verified. You will be alerted if a problem is encountered. "
                                              "If this happens, the current comments will remain."),
                               240, 810, width, 495);
    check->setWordWrap(true);
    cmdSpellRet = vb::NewButton(p3dSpellRet, QStringLiteral("cmdSpellRet"), QStringLiteral("Get the Corrections"), 240,
                                1440, 2055, 375);
    cmdSpellCancel = vb::NewButton(p3dSpellRet, QStringLiteral("cmdSpellCancel"), QStringLiteral("Cancel"), 2415, 1440,
                                   1215, 375);
    connect(cmdSpellRet, &vb::CommandButton::Click, this, [this] { cmdSpellRet_Click(); });
    connect(cmdSpellCancel, &vb::CommandButton::Click, this, [this] { cmdSpellCancel_Click(); });
}

void CommentScreen::ConnectBulkCommands()
{
    auto on = [this](const char *name, auto handler) {
        if (QAction *item = Menu(QString::fromLatin1(name)))
            connect(item, &QAction::triggered, this, vb::Guarded(handler));
    };
    on("mnuSetXAll", [this] { mnuSetXAll_Click(); });
    on("mnuSetUndoXAll", [this] { mnuSetUndoXAll_Click(); });
    on("mnuSpellOut", [this] { mnuSpellOut_Click(); });
    on("mnuSpellIn", [this] { mnuSpellIn_Click(); });
    on("mnuSpellRestore", [this] { mnuSpellRestore_Click(); });
    on("mnuSpellWP", [this] { mnuSpellWP_Click(); });
    if (QAction *spell = Menu(QStringLiteral("mnuSpell")); spell && spell->menu())
        connect(spell->menu(), &QMenu::aboutToShow, this, vb::Guarded([this] { mnuSpell_Click(); }));
}

void CommentScreen::mnuSpell_Click()
{
    // The export must see the comment being typed.
    if (ShownStudent < 1)
        return;
    CommitStudentComment();
    if (ReplyCode > 0)
        FocusEditor();
}

void CommentScreen::cmdSpellCancel_Click()
{
    p3dSpellRet->hide();
    p3dKComm->show();
}

void CommentScreen::mnuSpellIn_Click()
{
    p3dSpellRet->hide();
    p3dKComm->show();
    ImportSpellCheckFile();
    // Written whatever the import's outcome: a refused file leaves the set as it was.
    SaveStudentComments(CommentSetFileName);
}

void CommentScreen::cmdSpellRet_Click() { mnuSpellIn_Click(); }

void CommentScreen::mnuSpellRestore_Click() { RestoreUndoSnapshot(QStringLiteral("Spell Check Corrections")); }

// --- Export ------------------------------------------------------------------------------------

void CommentScreen::mnuSpellOut_Click()
{
    SaveUndoSnapshot();
    if (WordProcessorPath.isEmpty()) {
        ExportSpellCheckFile(0);
        return;
    }
    // A file that could not be written is not handed to the word processor.
    if (!ExportSpellCheckFile(1))
        return;
    StartWordProcessorOn(ExportPath(), ShownExportPath(), QStringLiteral("WORD PRO PATH ERROR"));
}

QStringList CommentScreen::SpellCheckInstructions(const QString &blank, const QString &folder)
{
    return {blank,
            blank,
            QStringLiteral("Edit WITHIN the quotation marks for each student. DO NOT DELETE any 'empty' double quotes."),
            blank,
            QStringLiteral("Do NOT change any of the index numbers above each comment."),
            blank,
            QStringLiteral("Save this file as [SpellChk.txt] in ASCII (TEXT) format in the path [") + folder +
                QStringLiteral("] when you are finished."),
            blank,
            QStringLiteral("WORDPERFECT users - be certain to SAVE the file as GENERIC WORD PROCESSOR TEXT (DOS or "
                           "WINDOWS). DO NOT use any other format!"),
            blank,
            QStringLiteral(" ------- YOU MAY EDIT WITHIN THE QUOTATION MARKS BELOW THIS LINE. -------")};
}

bool CommentScreen::ExportSpellCheckFile(int16_t showReturnPanel)
{
    try {
        vb::TextWriter out(ExportPath());
        out.writeLine(ProductName + QStringLiteral(" SPELLING and GRAMMAR CHECK"));
        out.writeLine();
        out.writeLine(SpellCheckHeader());
        SpellExportStamp = StampNow();
        out.writeLine(OpenSetCountLine(SpellExportStamp));
        for (const QString &line : SpellCheckInstructions(QStringLiteral(" "), ShownFolder()))
            out.writeLine(line);
        const QString separator(10, QChar(0x2022));
        for (int p = 1; p <= SetStudentCount; ++p) {
            const int16_t s = StudentOrder[p];
            out.writeLine(vb::PrintNumberText(p) + u',' + vb::PrintNumberText(s));
            out.writeItems({StudentComments[s]});
            out.writeLine(separator);
        }
        out.commit();
    } catch (const vb::VbError &e) {
        ReportSpellExportError(ShownExportPath(), e.description());
        return false;
    }
    SpellExportWritten(showReturnPanel, ShownFolder());
    return true;
}

void CommentScreen::ReportSpellExportError(const QString &shownFile, const QString &description)
{
    ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + LF + LF + shownFile, shownFile,
                  SaveLeft::ExportNotWritten, QStringLiteral("SPELL CHECK SAVE ERROR: ") + description);
}

void CommentScreen::SpellExportWritten(int16_t showReturnPanel, const QString &shownFolder)
{
    if (QAction *undo = Menu(QStringLiteral("mnuSpellRestore")))
        undo->setEnabled(true);
    if (showReturnPanel) {
        p3dKComm->hide();
        p3dSpellRet->show();
    } else {
        vb::MsgBox(QStringLiteral("[SpellChk.txt] has been saved to the path [") + shownFolder + QStringLiteral("].") +
                       LF + LF +
                       QStringLiteral("Load this file into a word processor to check spelling and grammar. DO NOT exit ") +
                       ProductName + u'!' + LF + LF +
                       QStringLiteral("When finished, save the file as ASCII TEXT using the same name and path; ") +
                       QStringLiteral("then, click on 'Get the Corrections'.") + LF,
                   vb::vbInformation, QStringLiteral("EXPORT TO SPELL CHECK"));
    }
}

// --- Import ------------------------------------------------------------------------------------

void CommentScreen::ImportSpellCheckFile()
{
    std::vector<QString> read(size_t(std::max<int>(StudentCount, 0)) + 1);
    std::vector<int16_t> listed;
    QString reason;
    vb::ForeignLetters letters;
    try {
        vb::TextReader in = ReadCorrectedFile(letters);
        in.skipItems(2);
        // A comment cannot lose a line of its own: the corrections are taken whole or not at all.
        if (!letters.skipped.isEmpty()) {
            reason = ForeignSkippedLinesText(letters);
        } else if (in.readItem() != SpellCheckHeader()) {
            reason = QStringLiteral("The header of the import file does not match the current header.");
        } else {
            const int16_t count = in.readInt16();
            const int16_t set = in.readInt16();
            const QString title = in.readItem();
            const QString stamp = in.readItem();
            if (count != StudentCount) {
                reason = QStringLiteral("The number of students in this file does not match the expected count.");
            } else if (title != SetTitle() || set != OpenCommentSet) {
                reason = QStringLiteral("Please select Comment Set ") + QString::number(set) + QStringLiteral(" - ") + title +
                         QStringLiteral("; then, try importing the spell check file again.");
            } else if (stamp.isEmpty() || stamp != SpellExportStamp) {
                reason = QStringLiteral("This file was not saved during this editing session.");
            } else {
                in.skipItems(11);
                reason = ReadListRecords(in, read, listed);
            }
        }
    } catch (const vb::VbError &e) {
        vb::MsgBox(QStringLiteral("Unexpected Error while trying to import: ") + LF + LF +
                       ShownExportPath() + LF + LF,
                   vb::vbCritical, QStringLiteral("SPELL CHECK LOAD ERROR: ") + e.description());
        return;
    }
    if (!reason.isEmpty()) {
        vb::MsgBox(QStringLiteral("The corrections have not been imported because:") + LF + LF + reason, vb::vbCritical,
                   QStringLiteral("QUIT IMPORTING CORRECTIONS"));
        return;
    }
    TakeListRecords(read, listed);
    CommentsChanged = 1;
    vb::MsgBox(QStringLiteral("The corrections have been sucessfully imported.") + ForeignLettersParagraph(letters),
               vb::vbInformation,
               QStringLiteral("SPELL CHECK"));
}

// --- The word processor ------------------------------------------------------------------------

void CommentScreen::mnuSpellWP_Click()
{
    ShowWordProcessorHelp();
    vb::CommonDialog dialog(this, QStringLiteral("CMDialog1"));
    dialog.DialogTitle = QStringLiteral("Find a Word Processor");
    // Programs here carry no ".exe": any file may be the program.
    dialog.Filter = QStringLiteral("Program (*)|*");
    dialog.Flags = 5124; // the file must exist; no read-only box
    dialog.CancelError = true;
    try {
        dialog.ShowOpen();
    } catch (const vb::VbError &) {
        return;
    }
    const QString chosen = dialog.FileName;
    if (!WordProcessorPath.isEmpty() &&
        vb::MsgBox(QStringLiteral("Please confirm the Word Processor Path change:") + LF + LF + QStringLiteral("From: ") +
                       WordProcessorPath + LF + LF + QStringLiteral("To: ") + chosen,
                   vb::vbQuestion | vb::vbYesNo, QStringLiteral("Path to Word Processor")) != vb::vbYes)
        return;
    // A path the settings cannot keep still runs the spell check for this session.
    PathHeld(chosen, QStringLiteral("Path to Word Processor"), true);
    WordProcessorPath = chosen;
    SaveProgramConfig();
    if (vb::MsgBox(QStringLiteral("Do you want to want to check [") + SetTitle() + QStringLiteral("] now?"),
                   vb::vbQuestion | vb::vbYesNo, QStringLiteral("SPELL CHECK NOW?")) == vb::vbYes)
        mnuSpellOut_Click();
}

} // namespace QZ07_98
