// The backup window: its controls, loading, the class list, the last-backup label, choosing and
// checking the destination, and leaving.
#include "setup/frmBackUp.h"

#include "core/class_tables.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace QZ07_98 {

namespace {

// The reminder list holds the days 0 to 45 in order, so an item's index is its number of days.
constexpr int MaxReminderItem = 45;

// Names are taken as Latin-1 and captions as UTF-8; most captions are passed empty here and set
// later by SpeakEnglish_Backup.
vb::Label *TextLabel(QWidget *parent, const char *name, const char *text, int left, int top, int width,
                     int height = 285)
{
    return vb::NewLabel(parent, QString::fromLatin1(name), QString::fromUtf8(text), left, top, width, height);
}

// A folder path as the comparison sees it: "/" separators, no trailing separator, and the real
// path when the folder exists (links and "." or ".." resolved).
QString ComparablePath(const QString &path)
{
    QString p = QDir::cleanPath(vb::NormalPath(path));
    const QString canonical = QFileInfo(p).canonicalFilePath();
    return canonical.isEmpty() ? p : canonical;
}

} // namespace

// Builds every control at fixed twip positions with no captions; Form_Load fills the captions and
// the lists, so the window is only usable after it has loaded.
frmBackUp::frmBackUp() : vb::Form(QStringLiteral("frmBackUp"))
{
    vb::SetHelpPlace(this, QStringLiteral("setup.html"), QStringLiteral("backup"));
    p3dBackUp = new vb::Panel3D(this, QStringLiteral("p3dBackUp"));
    p3dBackUp->SetAlignment(0);
    vb::Move(p3dBackUp, 60, 60, 11760, 8340);
    QWidget *panel = p3dBackUp;

    lblMostRecent = TextLabel(panel, "lblMostRecent", "", 240, 420, 1200);
    lblBkUpDate = TextLabel(panel, "lblBkUpDate", "", 1440, 420, 6360);
    lblRemind = TextLabel(panel, "lblRemind", "", 8040, 420, 1320);
    lblRemind->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboRemind = new vb::ComboBox(panel, QStringLiteral("cboRemind"), 2);
    vb::Move(cboRemind, 9420, 375, 900, 330);
    lblDays = TextLabel(panel, "lblDays", "", 10380, 420, 900);

    fraClasses = new vb::Frame(panel, QStringLiteral("fraClasses"));
    vb::Move(fraClasses, 240, 840, 5520, 4320);
    lblSourceHeading = TextLabel(fraClasses, "lblSourceHeading", "", 120, 300, 1000);
    lblSource = TextLabel(fraClasses, "lblSource", "", 1140, 300, 4260);
    lblClassHelp = TextLabel(fraClasses, "lblClassHelp", "", 120, 600, 5280, 450);
    lblClassHelp->setWordWrap(true);
    lblClassHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lstClasses = new vb::ListBox(fraClasses, QStringLiteral("lstClasses"), 1);
    vb::Move(lstClasses, 120, 1080, 3600, 3060);
    cmdSelectAll = vb::NewButton(fraClasses, QStringLiteral("cmdSelectAll"), QString(), 3840, 1080, 1560, 420);
    cmdClearAll = vb::NewButton(fraClasses, QStringLiteral("cmdClearAll"), QString(), 3840, 1620, 1560, 420);

    fraDestination = new vb::Frame(panel, QStringLiteral("fraDestination"));
    vb::Move(fraDestination, 5940, 840, 5580, 4320);
    lblDestHeading = TextLabel(fraDestination, "lblDestHeading", "", 120, 300, 1200);
    lblDestination = TextLabel(fraDestination, "lblDestination", "", 1320, 300, 4140);
    lblDrive = TextLabel(fraDestination, "lblDrive", "Drive", 120, 705, 900);
    drvHDir = new vb::DriveListBox(fraDestination, QStringLiteral("drvHDir"));
    vb::Move(drvHDir, 1020, 660, 4440, 330);
    lblFolder = TextLabel(fraDestination, "lblFolder", "Folder", 120, 1125, 900);
    dirHDir = new vb::DirListBox(fraDestination, QStringLiteral("dirHDir"));
    vb::Move(dirHDir, 1020, 1080, 4440, 2520);
    cmdBackupBrowse = vb::NewButton(fraDestination, QStringLiteral("cmdBackupBrowse"), QString(), 1020, 3720, 1800,
                                    420);

    fraMakeBackup = new vb::Frame(panel, QStringLiteral("fraMakeBackup"));
    vb::Move(fraMakeBackup, 240, 5280, 11280, 2460);
    cmdBackUp = vb::NewButton(fraMakeBackup, QStringLiteral("cmdBackUp"), QString(), 120, 300, 1560, 420);
    cmdStop = vb::NewButton(fraMakeBackup, QStringLiteral("cmdStop"), QString(), 120, 780, 1560, 420);
    lstAction = new vb::ListBox(fraMakeBackup, QStringLiteral("lstAction"));
    vb::Move(lstAction, 1800, 300, 3720, 1980);
    chkOverwrite = new vb::CheckBox(fraMakeBackup, QStringLiteral("chkOverwrite"));
    vb::Move(chkOverwrite, 5640, 300, 5520, 315);
    chkBanks = new vb::CheckBox(fraMakeBackup, QStringLiteral("chkBanks"));
    vb::Move(chkBanks, 5640, 720, 5520, 315);
    lblCopy = TextLabel(fraMakeBackup, "lblCopy", "", 5640, 1260, 900);
    lblFile = TextLabel(fraMakeBackup, "lblFile", "", 6540, 1260, 4620);

    cmdCancel = vb::NewButton(panel, QStringLiteral("cmdCancel"), QString(), 9720, 7860, 1800, 420);

    lstPhantom = new vb::ListBox(panel, QStringLiteral("lstPhantom"));
    lstPhantom->hide();
    // dirSource is never shown; GetQZList reads the data folder's sub-folders from it.
    dirSource = new vb::DirListBox(panel, QStringLiteral("dirSource"));
    dirSource->hide();
    dlg1 = new vb::CommonDialog(this, QStringLiteral("dlg1"));

    // The folder list drives the destination: its Change updates BackupFolder and the drive list,
    // while a drive change only moves the folder list.
    connect(dirHDir, &vb::DirListBox::Change, this, &frmBackUp::dirHDir_Change);
    connect(drvHDir, &vb::DriveListBox::Change, this, &frmBackUp::drvHDir_Change);
    connect(cmdBackupBrowse, &vb::CommandButton::Click, this, &frmBackUp::cmdBackupBrowse_Click);
    connect(cmdSelectAll, &vb::CommandButton::Click, this, &frmBackUp::cmdSelectAll_Click);
    connect(cmdClearAll, &vb::CommandButton::Click, this, &frmBackUp::cmdClearAll_Click);
    connect(cmdBackUp, &vb::CommandButton::Click, this, &frmBackUp::cmdBackUp_Click);
    connect(cmdStop, &vb::CommandButton::Click, this, &frmBackUp::cmdStop_Click);
    connect(cmdCancel, &vb::CommandButton::Click, this, &frmBackUp::cmdCancel_Click);
}

// Leaves the progress list with the single line Ready, which also clears what a previous run put
// there.
void frmBackUp::SpeakEnglish_Backup()
{
    SetCaption(ProgramTitle + QStringLiteral(" - BACKUP"));
    p3dBackUp->SetCaption(QStringLiteral(" BACKUP"));
    lblMostRecent->SetCaption(QStringLiteral("Most recent:"));
    lblRemind->SetCaption(QStringLiteral("Remind after:"));
    lblDays->SetCaption(QStringLiteral("days"));
    fraClasses->SetCaption(QStringLiteral("Select Classes"));
    lblSourceHeading->SetCaption(QStringLiteral("Source:"));
    lblClassHelp->SetCaption(QStringLiteral("Checked classes are selected. Click on a box to change its status."));
    cmdSelectAll->SetCaption(QStringLiteral("Select &All"));
    cmdClearAll->SetCaption(QStringLiteral("&Clear All"));
    fraDestination->SetCaption(QStringLiteral("Set the Destination Path"));
    lblDestHeading->SetCaption(QStringLiteral("Destination:"));
    cmdBackupBrowse->SetCaption(QStringLiteral("Bro&wse"));
    fraMakeBackup->SetCaption(QStringLiteral("Make the Backup"));
    cmdBackUp->SetCaption(QStringLiteral("&Start"));
    cmdStop->SetCaption(QStringLiteral("Sto&p"));
    chkOverwrite->SetCaption(QStringLiteral("Ask before replacing files in existing 'QZ' backup folders."));
    chkBanks->SetCaption(QStringLiteral("Include Comment Banks (*.bnk)"));
    lblCopy->SetCaption(QStringLiteral("Copying:"));
    cmdCancel->SetCaption(QStringLiteral("< &Back"));
    lstAction->Clear();
    lstAction->AddItem(QStringLiteral("Ready"));
}

void frmBackUp::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    SpeakEnglish_Backup();
    cmdBackUp->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdStop->setEnabled(false);
    lblFile->SetCaption(QString());
    GetQZList();

    cboRemind->Clear();
    for (int days = 0; days <= MaxReminderItem; ++days)
        cboRemind->AddItem(QString::number(days));
    // A stored reminder outside 0 to 30 opens at 15 days; inside that range the index equals the
    // stored days, so 7 selects the item 7.
    cboRemind->SetListIndex(BackupReminderDays >= 0 && BackupReminderDays <= 30 ? BackupReminderDays : 15);

    LastBackup();
    chkOverwrite->SetValue(BackupAskBeforeReplace == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkBanks->SetValue(BackupIncludeBanks == 1 ? vb::vbChecked : vb::vbUnchecked);

    // The folder list opens at the destination of the last backup. Without one, or where that
    // folder or its drive is gone, it opens at the teacher's home folder and the destination
    // follows it. Only the folder shown is looked at: the home folder's drive is not asked
    // anything while the destination is elsewhere (a drive that does not answer would hold up
    // the window).
    bool atStored = false;
    if (!BackupFolder.isEmpty()) {
        try {
            // SetPath throws a VbError when the folder or its drive is gone, which leaves atStored
            // false and sends the list to the home folder.
            dirHDir->SetPath(vb::NormalPath(BackupFolder));
            atStored = true;
        } catch (const vb::VbError &) {
        }
    }
    if (!atStored) {
        try {
            dirHDir->SetPath(QDir::homePath());
        } catch (const vb::VbError &) {
            // Where even the home folder cannot be shown, the list falls back to the file system
            // root.
            dirHDir->SetPath(QDir::rootPath());
        }
        BackupFolder = dirHDir->Path();
    }
    // The drive list is set last from whichever folder the list ended up showing, so the two agree
    // on opening.
    drvHDir->SetDriveOf(dirHDir->Path());
}

void frmBackUp::Form_Activate()
{
    // While a run is under way, returning to the window leaves BackupFolder and the labels
    // untouched; otherwise they are reread from the folder list each time the window is activated.
    if (m_running)
        return;
    BackupFolder = dirHDir->Path();
    ShowSourceAndDestination();
}

// Every folder change becomes the destination at once and moves the drive list to that folder's
// drive, so the labels show the folder the list is on.
void frmBackUp::dirHDir_Change()
{
    BackupFolder = dirHDir->Path();
    drvHDir->SetDriveOf(BackupFolder);
    ShowSourceAndDestination();
}

void frmBackUp::drvHDir_Change()
{
    // A drive that is not ready: the folder list stays and the drive list goes back to its drive.
    try {
        dirHDir->SetPath(drvHDir->Drive());
    } catch (const vb::VbError &) {
        drvHDir->SetDriveOf(dirHDir->Path());
    }
}

// With SchoolYearShort 25, qz7B25 gives 7B and QZ25 gives empty; mid(2, size - 4) drops the QZ and
// the two year characters. The QZ prefix is matched in any case, but the year ending is not.
QString frmBackUp::ClassCodeOfFolder(const QString &name)
{
    // "QZ" + class code + the school year's last two digits; a name with no code between them
    // is no class folder.
    if (name.size() <= 4 || !name.startsWith(QStringLiteral("QZ"), Qt::CaseInsensitive) ||
        !name.endsWith(SchoolYearShort))
        return {};
    return name.mid(2, name.size() - 4).toUpper();
}

void frmBackUp::GetQZList()
{
    // Refresh makes the list reread the data folder, so class folders added since the last load
    // appear.
    dirSource->SetPath(DataRoot);
    dirSource->Refresh();
    lstClasses->Clear();
    for (int i = 0; i < dirSource->ListCount(); ++i) {
        const QString path = dirSource->List(i);
        // List entries are full paths; one with no slash, a slash only at the front or a trailing
        // slash has no folder name to read and is skipped.
        const qsizetype slash = path.lastIndexOf(u'/');
        if (slash <= 0 || slash == path.size() - 1)
            continue;
        const QString code = ClassCodeOfFolder(path.mid(slash + 1));
        // A class folder that is a link is not offered: the run names it as not backed up.
        if (!code.isEmpty() && !QFileInfo(path).isSymLink())
            lstClasses->AddItem(code);
    }
    for (int i = 0; i < lstClasses->ListCount(); ++i)
        lstClasses->SetSelected(i, true);
}

// Each folder as it is spelt: where case counts, the same name in small letters is another
// folder, or none.
void frmBackUp::ShowSourceAndDestination()
{
    lblSource->SetCaption(DataRoot);
    lblSource->setToolTip(u' ' + DataRoot + u' ');
    lblDestination->SetCaption(BackupFolder);
    lblDestination->setToolTip(u' ' + BackupFolder + u' ');
}

void frmBackUp::LastBackup()
{
    // An empty date means no backup has been made; the label turns red and no days are counted.
    if (LastBackupDate.isEmpty()) {
        lblBkUpDate->SetCaption(QStringLiteral("A Backup has not been made."));
        vb::SetForeColor(lblBkUpDate, vb::vbRed);
        return;
    }
    // The formatted date is read back from the shared FormattedDate, which is cleared before
    // FormatDateForDisplay fills it.
    FormattedDate.clear();
    FormatDateForDisplay(LastBackupDate, 0);
    const QDate last = QDate::fromString(LastBackupDate, QStringLiteral("yyyy MM dd"));
    // A stored date that does not read as yyyy MM dd counts as 0 days: there is no suffix and the
    // label is never red.
    const qint64 days = last.isValid() ? last.daysTo(vb::Today()) : 0;
    QString text = FormattedDate;
    if (days == 1)
        text += QStringLiteral("  (1 day ago)");
    else if (days != 0)
        text += QStringLiteral("  (") + QString::number(days) + QStringLiteral(" days ago)");
    lblBkUpDate->SetCaption(text);
    // The label turns red once the days reach the reminder, for example a reminder of 15 and a
    // backup 15 days old; a reminder of 0 never turns it red.
    vb::SetForeColor(lblBkUpDate, BackupReminderDays > 0 && days >= BackupReminderDays ? vb::vbRed : vb::vbBlack);
}

void frmBackUp::cmdBackupBrowse_Click()
{
    // The save dialog serves as a folder picker: a placeholder file name is put in the current
    // folder, and only the folder of the name chosen is kept.
    vb::MsgBox(QStringLiteral("Use the 'Save in' drop down in the following dialog box to set the backup destination "
                              "path.\n\nPlease: \n   -> Do NOT click inside a folder that begins with 'QZ'.\n"
                              "   -> Do NOT delete the 'Don't_Delete_Me' file name.\n\n"
                              "Click on Save when you're in the right 'place'.\n"),
               vb::vbInformation, QStringLiteral("Destination Path for Backup"));
    QString folder = dirHDir->Path();
    // Trailing separators are removed, except a lone one, so /media/usb/ gives
    // /media/usb/Don't_Delete_Me with a single slash.
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    dlg1->DialogTitle = QStringLiteral("Destination Path for Backup");
    dlg1->FileName = folder + QStringLiteral("/Don't_Delete_Me");
    dlg1->Filter = QStringLiteral("All Files (*.*)|*.*");
    dlg1->Flags = vb::cdlOFNPathMustExist;
    // CancelError makes Cancel throw errCancel, which ends the click quietly; any other error goes
    // on to the caller.
    dlg1->CancelError = true;
    try {
        dlg1->ShowSave();
    } catch (const vb::VbError &e) {
        if (e.number() == vb::errCancel)
            return;
        throw;
    }
    const QString chosen = vb::NormalPath(dlg1->FileName);
    const qsizetype slash = chosen.lastIndexOf(u'/');
    if (slash < 0)
        return;
    // A name chosen in the root, such as /Don't_Delete_Me, has its slash at 0 and leaves / as the
    // folder.
    const QString picked = slash == 0 ? QStringLiteral("/") : chosen.left(slash);
    if (picked.isEmpty())
        return;
    // A folder the settings cannot keep still takes this session's backups.
    PathHeld(picked, QStringLiteral("Destination Path for Backup"), true);
    // BackupFolder is not written here; it takes the new folder from the folder list, in
    // dirHDir_Change or on the next activation.
    dirHDir->SetPath(picked);
    dirHDir->Refresh();
}

void frmBackUp::cmdSelectAll_Click()
{
    for (int i = 0; i < lstClasses->ListCount(); ++i)
        lstClasses->SetSelected(i, true);
}

void frmBackUp::cmdClearAll_Click()
{
    for (int i = 0; i < lstClasses->ListCount(); ++i)
        lstClasses->SetSelected(i, false);
}

void frmBackUp::CheckBackupDestination()
{
    // ReplyCode ends as 1 when either check fails and 0 when both pass; both checks can fail, each
    // with its own box.
    ReplyCode = 0;
    // Trailing separators are stripped from the shared BackupFolder itself, so the trimmed path is
    // what the labels show afterwards.
    while (BackupFolder.size() > 1 && (BackupFolder.endsWith(u'\\') || BackupFolder.endsWith(u'/')))
        BackupFolder.chop(1);
    const QString destination = ComparablePath(BackupFolder);
    const QString source = ComparablePath(DataRoot);
    // Both comparisons ignore case. The real paths catch a link or another spelling that leads to
    // the data folder, and the cleaned spellings still match where a folder cannot be resolved.
    if (destination.compare(source, Qt::CaseInsensitive) == 0 ||
        QDir::cleanPath(vb::NormalPath(BackupFolder)).compare(QDir::cleanPath(vb::NormalPath(DataRoot)),
                                                              Qt::CaseInsensitive) == 0) {
        vb::MsgBox(QStringLiteral("Your SOURCE and DESTINATION paths are the same. This is an error. You may not copy "
                                  "files to themselves.\n\nPlease select a new DESTINATION PATH."),
                   vb::vbCritical, QStringLiteral("DESTINATION PATH ERROR"));
        ReplyCode = 1;
    }
    // Any QZ, in any letter case and anywhere in the path, refuses the destination:
    // /backups/QZ7B25 and /home/qzuser alike.
    if (BackupFolder.toUpper().contains(QStringLiteral("QZ"))) {
        vb::MsgBox(QStringLiteral("Your DESTINATION is 'inside' a folder that begins with 'QZ'. This is not a valid "
                                  "backup destination path.\n\nPlease select a new DESTINATION PATH."),
                   vb::vbCritical, QStringLiteral("DESTINATION PATH ERROR"));
        ReplyCode = 1;
    }
    ShowSourceAndDestination();
}

void frmBackUp::cmdBackUp_Click() { BackUp(); }

// This only raises BackupStopRequested; the run decides where it stops.
void frmBackUp::cmdStop_Click() { BackupStopRequested = 1; }

void frmBackUp::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that the reminder chosen is kept.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdCancel_Click(); });
}

void frmBackUp::cmdCancel_Click()
{
    // The reminder is the item index, which is also its number of days; no selection (-1) saves 0
    // and so turns the reminder off.
    BackupReminderDays = int16_t(std::max(0, cboRemind->ListIndex()));
    // The settings are saved before the window hides, on Back and on the close box alike.
    SaveUserConfig();
    Hide();
    // ScreenCode 22 marks this window as opened by the main window, so the main window is shown
    // again when it can be found.
    if (ScreenCode == 22) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

} // namespace QZ07_98
