// The comment bank editor's spell check through the teacher's word processor: the bank's texts go
// out numbered, without their codes, as SPELLCHK.TXT in the data folder; the corrected file comes
// back only when its header names this bank and this run's export and its numbering is intact.
#include "comments/frmCommEdit.h"

#include "core/class_tables.h"
#include "core/validation.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/line_break.h"
#include "core/message_list.h"
#include "core/save_errors.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/foreign_text.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QDir>
#include <QFile>

namespace QZ07_98 {

namespace {

const QString ExchangeName = QStringLiteral("SPELLCHK.TXT");

QString ExportPath() { return vb::JoinPath(DataRoot, ExchangeName); }
QString ShownExportPath() { return vb::ShownPath(ExportPath()); }

// The corrected file: a word processor may save it under another case of its name, so every
// spelling counts and the newest is taken.
QString CorrectedFilePath()
{
    const QFileInfoList found =
        QDir(vb::NormalPath(DataRoot)).entryInfoList({ExchangeName.toLower()}, QDir::Files, QDir::Time);
    if (found.isEmpty())
        vb::Raise(vb::errFileNotFound);
    return found.first().filePath();
}

// A number item: empty reads as 0; anything else that is no number is a read error.
int ReadNumberItem(vb::TextReader &in)
{
    const QString item = in.readItem().trimmed();
    if (item.isEmpty())
        return 0;
    bool ok = false;
    const double value = item.toDouble(&ok);
    if (!ok || value < -32768 || value > 32767)
        vb::Raise(vb::errTypeMismatch);
    return int(value);
}

} // namespace

void frmCommEdit::mnuSpellOut_Click()
{
    if (!txtCommEdit->Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Please ADD, REPLACE or CLEAR the text in the editor before exporting the file for "
                                  "Spell Check."),
                   vb::vbCritical, QStringLiteral("SAVE COMMENT BEFORE EXPORT"));
        return;
    }
    SaveBank(false);
    if (ReplyCode != 0)
        return;
    if (WordProcessorPath.isEmpty()) {
        ExportBankSpellCheck(false);
        return;
    }
    ExportBankSpellCheck(true);
    if (ReplyCode != 0)
        return;
    StartWordProcessorOn(ExportPath(), ShownExportPath(), QStringLiteral("WORD PROCESSOR PATH ERROR"));
}

void frmCommEdit::ExportBankSpellCheck(bool switchPanel)
{
    ReplyCode = 0;
    BankSpellExportStamp = vb::Now().toString(QStringLiteral("yyyy MM dd HH mm ss"));
    try {
        vb::TextWriter out(ExportPath());
        out.writeLine(ProductName + QStringLiteral(" COMMENT BANK - SPELLING and GRAMMAR CHECK"));
        out.writeLine();
        out.writeLine(vb::PrintNumberText(BankCount) + QStringLiteral(",") + vb::UCase(BankFolder) +
                      QStringLiteral(",") + vb::UCase(BankFileName) + QStringLiteral(",") + BankSpellExportStamp);
        out.writeLine();
        out.writeLine();
        out.writeLine(QStringLiteral("This is a special copy of the Comment Bank [") + BankFileName +
                      QStringLiteral("]. ALL Type and Level codes have been removed since they do not need to be "
                                     "checked for spelling. These codes will be restored when the file is imported "
                                     "back into ") +
                      ProductName + QStringLiteral("."));
        out.writeLine();
        out.writeLine(QStringLiteral("You MUST NOT add any new comments and you MUST NOT change the current order!"));
        out.writeLine();
        out.writeLine(QStringLiteral("Edit ONLY WITHIN quotation marks. DO NOT REMOVE or EDIT the reference numbers or "
                                     "the dotted lines between comments."));
        out.writeLine();
        out.writeLine(QStringLiteral("Save this file as [SPELLCHK.TXT] in ASCII (TEXT) format in the path [") +
                      vb::ShownPath(DataRoot) + QStringLiteral("] when you are finished."));
        out.writeLine();
        out.writeLine(QStringLiteral("WORDPERFECT users - be certain to SAVE the file as GENERIC WORD PROCESSOR TEXT "
                                     "(DOS or WINDOWS). DO NOT use any other format!"));
        out.writeLine();
        out.writeLine(QStringLiteral(" -------- EDIT WITHIN THE QUOTATION MARKS BELOW THIS LINE --------"));
        const QString dots(10, QChar(0x2022));
        for (int n = 1; n <= BankCount; ++n) {
            out.writeLine(vb::PrintNumberText(n));
            out.writeLine(u'"' + BankTexts[n] + u'"');
            out.writeLine(dots);
        }
        out.commit();
    } catch (const vb::VbError &) {
        ReplyCode = 1;
        ShowSaveError(QStringLiteral("An unexpected error occurred while exporting the Comment Bank file [") +
                          BankFileName + QStringLiteral("]."),
                      ExportPath(), SaveLeft::ExportNotWritten, QStringLiteral("COMMENT BANK SAVE ERROR"));
        return;
    }
    if (switchPanel) {
        p3dBankEdit->hide();
        p3dSpellRet->show();
        return;
    }
    vb::MsgBox(QStringLiteral("[SPELLCHK.TXT] has been saved to the path [") + vb::ShownPath(DataRoot) +
                   QStringLiteral("].") + LF + LF +
                   QStringLiteral("Load this file into a word processor to check spelling and grammar. DO NOT exit ") +
                   ProductName + QStringLiteral("!") + LF + LF +
                   QStringLiteral("After making all necessary changes, save the file as ASCII TEXT using the same name "
                                  "and path. Then, click on 'Get the Corrections'.") +
                   LF,
               vb::vbInformation, QStringLiteral("EXPORT for SPELL CHECK"));
}

void frmCommEdit::mnuSpellIn_Click() { cmdSpellRet_Click(); }

void frmCommEdit::cmdSpellRet_Click()
{
    p3dSpellRet->hide();
    p3dBankEdit->show();
    ImportBankSpellCheck();
    SaveBank(false);
}

void frmCommEdit::cmdSpellCancel_Click()
{
    p3dSpellRet->hide();
    p3dBankEdit->show();
}

void frmCommEdit::ImportBankSpellCheck()
{
    QString problem;
    std::vector<QString> texts;
    vb::ForeignLetters letters;
    try {
        QFile file(CorrectedFilePath());
        if (!file.open(QIODevice::ReadOnly))
            vb::Raise(vb::errPathFileAccess);
        // Word processors here save plain text as UTF-8; the items are read in the code page,
        // with the nearest letters of those it lacks.
        vb::TextReader in =
            vb::TextReader::fromBytes(vb::ForeignTextBytes(vb::DecodeUtf8OrCp1252(file.readAll()), &letters));
        in.skipItems(2);
        const int count = ReadNumberItem(in);
        const QString folder = in.readItem();
        const QString name = in.readItem();
        const QString stamp = in.readItem();
        if (count != BankCount)
            problem = QStringLiteral("  --> Count mismatch. Expected: ") + QString::number(count) + LF;
        // The folder and the name as the file was written: a letter the code page lacks (a data
        // folder under /home/łukasz) went out as "?".
        if (folder != vb::Cp1252ReadBack(vb::UCase(BankFolder)))
            problem += QStringLiteral("  --> Path error. Expected: ") + folder + LF;
        if (name != vb::Cp1252ReadBack(vb::UCase(BankFileName)))
            problem += QStringLiteral("  --> File error. Please load: ") + name;
        if (stamp != BankSpellExportStamp || BankSpellExportStamp.isEmpty())
            problem = QStringLiteral("This file was not saved during this editing session.");
        // A comment cannot lose a line of its own: the corrections are taken whole or not at all.
        if (problem.isEmpty())
            problem = ForeignSkippedLinesText(letters);
        if (problem.isEmpty()) {
            in.skipItems(13);
            texts.resize(size_t(count) + 1);
            for (int n = 1; n <= count; ++n) {
                if (ReadNumberItem(in) != n) {
                    problem = QStringLiteral("A verification error has been detected while loading comment #") +
                              QString::number(n) + QStringLiteral(".");
                    break;
                }
                // The text stands between its two quotation marks: without its opening mark it
                // would come back with the closing one, and a mark within it would cut it short.
                try {
                    texts[size_t(n)] = in.readQuotedItem(true, true);
                } catch (const vb::VbError &e) {
                    if (e.number() != vb::errInvalidFileFormat)
                        throw;
                    problem = QStringLiteral("Comment #") + QString::number(n) +
                              QStringLiteral(" has a quotation mark missing or one too many.");
                    break;
                }
                if (texts[size_t(n)].contains(u'\r') || texts[size_t(n)].contains(u'\n')) {
                    problem = QStringLiteral("Comment #") + QString::number(n) + QStringLiteral(" is more than one paragraph.");
                    break;
                }
                if (n < BankCount)
                    in.skipItems(1);
            }
        }
    } catch (const vb::VbError &) {
        vb::MsgBox(QStringLiteral("An error occurred while importing the Spell Check file [SPELLCHK.TXT]."),
                   vb::vbCritical, QStringLiteral("GENERAL COMMENT SAVE ERROR"));
        return;
    }
    if (!problem.isEmpty()) {
        vb::MsgBox(QStringLiteral("The corrections have not been imported because:") + LF + LF + problem, vb::vbCritical,
                   QStringLiteral("QUIT IMPORTING CORRECTIONS"));
        return;
    }
    for (int n = 1; n <= BankCount; ++n)
        BankTexts[n] = texts[size_t(n)];
    LoadBankIntoEditor();
    SaveBank(false);
    vb::MsgBox(QStringLiteral("Corrections have been sucessfully imported.") + ForeignLettersParagraph(letters),
               vb::vbInformation,
               QStringLiteral("IMPORT FROM SPELL CHECK"));
}

void frmCommEdit::mnuWP_Path_Click()
{
    ShowWordProcessorHelp();
    CMDialog1->DialogTitle = QStringLiteral("Find a Word Processor");
    // Programs here carry no ".exe": any file may be the program.
    CMDialog1->Filter = QStringLiteral("Program (*)|*");
    CMDialog1->DefaultExt.clear();
    CMDialog1->FileName.clear();
    CMDialog1->InitDir.clear();
    CMDialog1->Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    if (!ChooseFile(false))
        return;
    const QString chosen = CMDialog1->FileName;
    if (!WordProcessorPath.isEmpty() &&
        vb::MsgBox(QStringLiteral("Please confirm the Word Processor Path change:") + LF + LF + QStringLiteral("From: ") +
                       WordProcessorPath + LF + LF + QStringLiteral("To: ") + chosen,
                   vb::vbYesNo | vb::vbQuestion, QStringLiteral("Path to Word Processor")) == vb::vbNo)
        return;
    // A path the settings cannot keep still runs the spell check for this session.
    PathHeld(chosen, QStringLiteral("Path to Word Processor"), true);
    WordProcessorPath = chosen;
    SaveProgramConfig();
    if (vb::MsgBox(QStringLiteral("Do you want to want to check [") + BankFileName + QStringLiteral("] now?"),
                   vb::vbYesNo | vb::vbQuestion, QStringLiteral("SPELL CHECK NOW?")) == vb::vbYes)
        mnuSpellOut_Click();
}

} // namespace QZ07_98
