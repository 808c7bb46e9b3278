// The main window's look-out for companion programs and manuals beside the program, the two
// transfer programs that read their instructions from the clipboard, installing the sample classes,
// the handheld choice and the backup reminder. On this platform no companion program is
// installed unless its file lies in the program folder; a found one is started with an argument
// list through the shell layer, never through a command line.
#include "app/frmMain.h"

#include "classes/sample_classes.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/companions.h"
#include "core/mark_file.h"
#include "core/page_footer.h"
#include "core/markset_tables.h"
#include "core/open_class_changes.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/vberror.h"

#include <QDir>

namespace QZ07_98 {

namespace {

// The path as the user's messages show it, in capitals.
QString ShownPath(const QString &path) { return vb::ShownPath(path).toUpper(); }

// Starts a program of the program folder; false when it could not be started.
bool StartCompanion(const QString &path)
{
    try {
        vb::StartProgram(vb::ResolveExistingPath(vb::NormalPath(path)), QStringList(),
                         vb::NormalPath(vb::ProgramFolder()));
        return true;
    } catch (const vb::VbError &) {
        return false;
    }
}

// A hand-over block whose fields hold one of the receiving program's separators would be split
// in the wrong places: the hand-over is refused with a message. True when the fields are sound.
bool HandOverFieldsSound(const QString &title)
{
    for (const QString &field : {DataRoot, ClassCode}) {
        const QString c = HandOverSeparatorIn(field);
        if (c.isEmpty())
            continue;
        vb::MsgBox(QStringLiteral("The data folder '") + vb::ShownPath(DataRoot) +
                       QStringLiteral("' or the class code '") + ClassCode + QStringLiteral("' holds the character '") +
                       c + QStringLiteral("', which the transfer program reads as a separator: it would look in "
                                          "the wrong place.") +
                       QStringLiteral("\n\n") +
                       QStringLiteral("Please keep your classes in a data folder whose name holds none of the "
                                      "characters @ # ^ &."),
                   vb::vbCritical, title);
        return false;
    }
    return true;
}

} // namespace

void frmMain::LastBackup_Main() { cmdBackUp->setToolTip(BackupReminderText()); }

void frmMain::Check4TINav()
{
    const bool found = ProgramFileExists(ProgramFilePath(TINavigatorFile));
    ShowItem(QStringLiteral("mnuCL_TIN"), found);
    ShowItem(QStringLiteral("mnuTIN"), found);
}

void frmMain::Check4Manuals()
{
    const bool guide = ProgramFileExists(ManualPath(QuickStartManual));
    ShowItem(QStringLiteral("mnuHelpQSG"), guide);
    ShowItem(QStringLiteral("mnuQSG"), guide);
    ShowItem(QStringLiteral("mnuPrgSep4"), guide);
    const bool reference = ProgramFileExists(ManualPath(ReferenceManual));
    ShowItem(QStringLiteral("mnuHelpRefManual"), reference);
    const bool samples = ProgramFileExists(ManualPath(PrintSamplesManual));
    ShowItem(QStringLiteral("mnuHelpPS"), samples);
    const bool markSets = ProgramFileExists(ManualPath(MarkSetsManual));
    ShowItem(QStringLiteral("mnuHelpMarkSets"), markSets);
    ShowItem(QStringLiteral("mnuUsingMS"), markSets);
    ShowItem(QStringLiteral("mnuSFSep6"), markSets);
    ShowItem(QStringLiteral("mnuHelpSep2"), guide || reference || samples);
}

bool frmMain::Check4QZT()
{
    QZTPresent = ProgramFileExists(ProgramFilePath(TransferProgramFile)) ? 1 : 0;
    if (QZTPresent == 1)
        Check4QZTCFG();
    return QZTPresent == 1;
}

void frmMain::Check4QZTCFG()
{
    ReadTransferSettings();
    SetMenuCaption(QStringLiteral("mnuPRG_QZT"), SISMenuCaption);
    SetMenuCaption(QStringLiteral("mnuEvalQZT"), SISMenuCaption);
}

namespace {

// ReplyCode 0 and the companion's kind and name when its program is in the program folder;
// ReplyCode 1 when it is not.
void CheckHandheld(const QString &file, int16_t kind, const QString &name)
{
    ReplyCode = 1;
    if (!ProgramFileExists(ProgramFilePath(file)))
        return;
    ReplyCode = 0;
    HandheldKind = kind;
    HandheldName = name;
}

} // namespace

void frmMain::Check4HVL_Palm() { CheckHandheld(PalmCompanionFile, 1, QStringLiteral("HV&L for PalmOS")); }

void frmMain::Check4HVL_PPC() { CheckHandheld(PocketCompanionFile, 2, QStringLiteral("HV&L for Pocket PC")); }

void frmMain::ChooseHandheld(int16_t kind)
{
    const bool palm = kind == 1;
    if (palm)
        Check4HVL_Palm();
    else
        Check4HVL_PPC();
    if (ReplyCode != 0) {
        vb::MsgBox(palm ? QStringLiteral("Sorry, HVL for PalmOS is not installed.")
                        : QStringLiteral("Sorry, HVL for Pocket PC is not installed."),
                   vb::vbCritical, palm ? QStringLiteral("NO HVL for PalmOS") : QStringLiteral("NO HVL for Pocket PC"));
        return;
    }
    HandheldKind = kind;
    Menu(QStringLiteral("mnuSU_Palm"))->setChecked(palm);
    Menu(QStringLiteral("mnuSU_PPC"))->setChecked(!palm);
    HandheldName = palm ? QStringLiteral("HV&L for PalmOS") : QStringLiteral("HV&L for Pocket PC");
    cmdHVLMain->SetCaption(HandheldName);
    SetMenuCaption(QStringLiteral("mnuHVL"), palm ? QStringLiteral("Import Entries from ") + HandheldName
                                                  : QStringLiteral("Import Entries from  HV&L for Pocket PC"));
    UpdateCommandStates();
    vb::MsgBox(ProductName + (palm ? QStringLiteral(" is now configured for the PalmOS")
                                   : QStringLiteral(" is now configured for the Pocket PC")),
               vb::vbInformation,
               ProductName.toUpper() + (palm ? QStringLiteral("HVL for PalmOS") : QStringLiteral("HVL for POCKET PC")));
}

void frmMain::cmdHVLMain_Click()
{
    if (HandheldKind == 0) {
        vb::MsgBox(HandheldName +
                       QStringLiteral(" lets you collect assessment and attendance data using your Palm or Pocket PC. ") +
                       QStringLiteral("However, it is not installed on this computer."),
                   vb::vbCritical, QStringLiteral("No ") + HandheldName);
        return;
    }
    NewEntryMode = 0;
    OpenFromMain(HandheldKind == 1 ? QStringLiteral("frmHVLPalm") : QStringLiteral("frmHVLPocket"), 7);
}

void frmMain::TI_Nav()
{
    if (!HandOverFieldsSound(QStringLiteral("TI-Nav TRANSFER ERROR")))
        return;
    InputLine = TINavigatorBlock();
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(InputLine);
    const QString path = ProgramFilePath(TINavigatorFile);
    if (!StartCompanion(path)) {
        vb::Clipboard::Clear();
        vb::MsgBox(QStringLiteral("The program '") + ShownPath(path) + QStringLiteral("' is not available."),
                   vb::vbCritical, QStringLiteral("TI-Nav TRANSFER ERROR"));
    }
}

void frmMain::LaunchTransferProgram(int16_t code)
{
    const QString title = TransferProgramFile.toUpper() + QStringLiteral(" TRANSFER ERROR");
    if (code != 0) {
        if (!HandOverFieldsSound(title))
            return;
        InputLine = TransferBlock();
    } else {
        vb::MsgBox(QStringLiteral("The ") + ProductName + QStringLiteral(" Transfer Program will now start.") +
                       QStringLiteral("\n\n") +
                       QStringLiteral("Please select the appropriate 'Student Information Software' and "
                                      "'Elementary / Secondary' options."),
                   vb::vbInformation, QStringLiteral("Setup SIS"));
    }
    // Without a code number the transfer program is being set up: it gets no block.
    vb::Clipboard::Clear();
    if (code != 0)
        vb::Clipboard::SetText(InputLine);
    TransferStarted = 1;
    const QString path = ProgramFilePath(TransferProgramFile);
    if (!StartCompanion(path)) {
        vb::Clipboard::Clear();
        vb::MsgBox(QStringLiteral("The program '") + ShownPath(path) + QStringLiteral("' is not available."),
                   vb::vbCritical, title);
    }
}

void frmMain::InstallSampleClasses()
{
    // The program writes the sample classes itself, as the welcome page does, with the same
    // instructions; the open-class dialog then shows its steps for opening one. The open class is
    // closed for that, so its unsaved changes are written first; what cannot be saved stops it
    // unless the teacher lets it go.
    const bool installed = AskAndInstallSampleClasses([this] { return SaveBeforeClosingClass(); });
    if (!installed)
        return;
    SaveProgramConfig();
    ShowOpenClassDialog();
}

void frmMain::OpenManual(const QString &name) { OpenManualDocument(name); }

} // namespace QZ07_98
