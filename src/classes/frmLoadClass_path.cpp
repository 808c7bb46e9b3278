// The open-class dialog: the folder panel through which the data folder is chosen, its school
// year and today's date.
#include "classes/frmLoadClass.h"

#include "core/class_tables.h"
#include "core/validation.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace QZ07_98 {

namespace {

// The folder without a trailing separator; the root stays "/".
QString WithoutTrailingSeparator(QString folder)
{
    // Trailing separators of either kind are cut, but never the last character, so "/" and a lone
    // "\" stay as they are. For example "/home/t/data//" becomes "/home/t/data".
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    return folder;
}

} // namespace

// The folder panel's controls are all children of p3dPath. Their handlers are connected only at
// the end, once every control they touch exists.
void frmLoadClass::BuildPathControls()
{
    using vb::Move;
    p3dPath = new vb::Panel3D(this, QStringLiteral("p3dPath"));
    lblSelectPath = new vb::Label(p3dPath, QStringLiteral("lblSelectPath"), QStringLiteral("Open the Class From:"));
    Move(lblSelectPath, 240, 180, 4500, 285);
    vb::SetFontBold(lblSelectPath, true);
    lblSchoolYear = new vb::Label(p3dPath, QStringLiteral("lblSchoolYear"), QStringLiteral("School Year:"));
    Move(lblSchoolYear, 360, 690, 1300, 285);
    spnSyear = new vb::SpinButton(p3dPath, QStringLiteral("spnSyear"));
    Move(spnSyear, 1700, 570, 300, 510);
    lblSYearText = new vb::Label(p3dPath, QStringLiteral("lblSYearText"));
    Move(lblSYearText, 2100, 630, 2000, 390);
    vb::SetFontSize(lblSYearText, 14);
    vb::SetFontBold(lblSYearText, true);
    lblToday = new vb::Label(p3dPath, QStringLiteral("lblToday"));
    Move(lblToday, 360, 1380, 4500, 285);
    lblTodayDay = new vb::Label(p3dPath, QStringLiteral("lblTodayDay"));
    Move(lblTodayDay, 360, 1680, 4500, 285);

    // A text label carrying ProductName, not a picture. RestingState shows it again after an
    // opening.
    imgPelluxLogo = new vb::Label(p3dPath, QStringLiteral("imgPelluxLogo"),
                                  ProductName + QStringLiteral("\nyour class's marks, kept safe"));
    imgPelluxLogo->setAlignment(Qt::AlignCenter);
    vb::SetFontSize(imgPelluxLogo, 16);
    vb::SetForeColor(imgPelluxLogo, vb::RGB(0, 64, 128));
    Move(imgPelluxLogo, 240, 2520, 4695, 2505);
    // A pale yellow panel holding the warning sign and the text about 'QZ' folders. RestingState
    // hides it.
    p3dWarning = new vb::Panel3D(p3dPath, QStringLiteral("p3dWarning"));
    vb::SetBackColor(p3dWarning, vb::RGB(255, 255, 192));
    auto *warningSign = new vb::Label(p3dWarning, QStringLiteral("imgWarning"), QStringLiteral("\u26A0"));
    vb::SetFontSize(warningSign, 24);
    Move(warningSign, 150, 150, 600, 600);
    lblWarning = new vb::Label(p3dWarning, QStringLiteral("lblWarning"),
                               QStringLiteral("You have opened a folder that begins with 'QZ'. These folders have "
                                              "special use in this program. Please double click on a level of "
                                              "folders that is 'above' this one."));
    lblWarning->setWordWrap(true);
    Move(lblWarning, 840, 150, 3700, 2200);

    lblDrive = new vb::Label(p3dPath, QStringLiteral("lblDrive"), QStringLiteral("Drive"));
    Move(lblDrive, 5040, 180, 3900, 255);
    drvHDir = new vb::DriveListBox(p3dPath, QStringLiteral("drvHDir"));
    Move(drvHDir, 5040, 450, 3900, 330);
    lblFolders = new vb::Label(p3dPath, QStringLiteral("lblFolders"), QStringLiteral("Folders"));
    Move(lblFolders, 5040, 900, 3900, 255);
    dirHDir = new vb::DirListBox(p3dPath, QStringLiteral("dirHDir"));
    Move(dirHDir, 5040, 1170, 3900, 3810);
    cmdBrowse = new vb::CommandButton(p3dPath, QStringLiteral("cmdBrowse"), QStringLiteral("Browse"));
    Move(cmdBrowse, 5040, 5160, 780, 420);
    cmdDfltPath = new vb::CommandButton(p3dPath, QStringLiteral("cmdDfltPath"), QStringLiteral("Save &As Default Path"));
    Move(cmdDfltPath, 5880, 5160, 2220, 420);
    cmdClearPath = new vb::CommandButton(p3dPath, QStringLiteral("cmdClearPath"), QStringLiteral("Clear"));
    Move(cmdClearPath, 8160, 5160, 780, 420);

    // Each control event forwards to the handler of the same name. The spin button's up and down
    // events are kept apart.
    connect(spnSyear, &vb::SpinButton::SpinUp, this, [this] { spnSyear_SpinUp(); });
    connect(spnSyear, &vb::SpinButton::SpinDown, this, [this] { spnSyear_SpinDown(); });
    connect(drvHDir, &vb::DriveListBox::Change, this, [this] { drvHDir_Change(); });
    connect(dirHDir, &vb::DirListBox::Change, this, [this] { dirHDir_Change(); });
    connect(dirHDir, &vb::DirListBox::Click, this, [this] { dirHDir_Click(); });
    connect(cmdBrowse, &vb::CommandButton::Click, this, [this] { cmdBrowse_Click(); });
    connect(cmdDfltPath, &vb::CommandButton::Click, this, [this] { cmdDfltPath_Click(); });
    connect(cmdClearPath, &vb::CommandButton::Click, this, [this] { cmdClearPath_Click(); });
}

void frmLoadClass::CheckDefaultPath()
{
    // The loop ends only when the default path is set or the teacher chooses Cancel. Each Retry
    // tries the whole setting again, for example after a disk has been inserted.
    for (;;) {
        try {
            dirHDir->SetPath(vb::NormalPath(DefaultDataPath));
            drvHDir->SetDriveOf(dirHDir->Path());
            cmdClearPath->setEnabled(true);
            QCoreApplication::processEvents();
            // DataRoot follows the path the list actually shows rather than the stored text. It is
            // cut with WithoutTrailingSeparator.
            DataRoot = WithoutTrailingSeparator(dirHDir->Path());
            RefreshDefaultButton();
            return;
        } catch (const vb::VbError &) {
            const int answer = vb::MsgBox(
                QStringLiteral("The DEFAULT PATH [") + DefaultDataPath + QStringLiteral("] to your FILES is invalid.") +
                    LF + LF + QStringLiteral("If these files are on a floppy disk, please insert the disk and try again.") +
                    LF + LF +
                    QStringLiteral("If this path is to your hard drive, click on 'Cancel'; then, Reset or Clear the path."),
                vb::vbRetryCancel | vb::vbCritical, QStringLiteral("DEFAULT PATH ERROR"));
            if (answer == vb::vbRetry)
                continue;
            // On Cancel the program folder is shown instead. Both path buttons are enabled so that
            // the default can be reset to a new folder or cleared.
            SetFolderShown(vb::ProgramFolder());
            DataRoot = WithoutTrailingSeparator(dirHDir->Path());
            cmdClearPath->setEnabled(true);
            cmdDfltPath->setEnabled(true);
            return;
        }
    }
}

// A VbError from the folder list is swallowed here, so callers carry on with whatever folder the
// list still shows.
void frmLoadClass::SetFolderShown(const QString &folder)
{
    try {
        dirHDir->SetPath(folder);
        drvHDir->SetDriveOf(dirHDir->Path());
    } catch (const vb::VbError &) {
        // The folder vanished: the list keeps what it showed.
    }
}

// A drive that is not a readable folder raises errDeviceIO. That lets it take the same path as a
// failing SetPath: a box names the drive, the drive list goes back to the drive of the folder
// still shown, and DataRoot stays that folder.
void frmLoadClass::drvHDir_Change()
{
    const QString drive = drvHDir->Drive();
    try {
        if (!QFileInfo(drive).isDir() || !QDir(drive).isReadable())
            vb::Raise(vb::errDeviceIO);
        dirHDir->SetPath(drive);
        DataRoot = WithoutTrailingSeparator(dirHDir->Path());
        ScanClassFolders();
    } catch (const vb::VbError &e) {
        vb::MsgBox(e.description() + LF + LF + QStringLiteral("Please check Drive ") + drive.toUpper() +
                       QStringLiteral(" and try again!"),
                   vb::vbExclamation, QStringLiteral("DISK ERROR"));
        drvHDir->SetDriveOf(dirHDir->Path());
        DataRoot = WithoutTrailingSeparator(dirHDir->Path());
    }
}

// On every folder change the class folders are scanned again, and DataRoot follows the list's new
// path.
void frmLoadClass::dirHDir_Change()
{
    ScanClassFolders();
    DataRoot = WithoutTrailingSeparator(dirHDir->Path());
}

// The button is enabled when no default is stored or the shown folder differs from it. For
// example, shown "/data/Classes/" and stored " /DATA/classes" both become "/DATA/CLASSES",
// provided NormalPath leaves them as they are, so the button is disabled.
void frmLoadClass::RefreshDefaultButton()
{
    // The stored default is compared in capitals, as it was typed on other systems.
    const QString shown = WithoutTrailingSeparator(vb::NormalPath(dirHDir->Path())).toUpper();
    const QString stored = WithoutTrailingSeparator(vb::NormalPath(vb::Trim(DefaultDataPath))).toUpper();
    cmdDfltPath->setEnabled(stored.isEmpty() || shown != stored);
}

// Clicking a class folder selects its code in the class list. For example, "qzMATH23" with
// SchoolYearShort "23" gives mid(2, 8 - 4), which is "MATH". The minimum length of 5 keeps the
// code at least one character long.
void frmLoadClass::dirHDir_Click()
{
    const int index = dirHDir->ListIndex();
    if (index < 0)
        return;
    // List entries may hold full paths, so only the last part of the path is tested.
    const QString name = QFileInfo(dirHDir->List(index)).fileName();
    if (!name.startsWith(QStringLiteral("QZ"), Qt::CaseInsensitive) || name.size() < 5 ||
        name.right(2) != SchoolYearShort)
        return;
    // If no list entry matches the code, the selection in the class list is left as it was.
    const QString code = name.mid(2, name.size() - 4).toUpper();
    for (int i = 0; i < cboClassCode->ListCount(); ++i) {
        if (vb::Trim(cboClassCode->List(i)).toUpper() == code) {
            cboClassCode->SetListIndex(i);
            return;
        }
    }
}

// A Save dialog is used only to choose a folder. With CancelError set, Cancel raises a VbError and
// nothing changes.
void frmLoadClass::cmdBrowse_Click()
{
    const QString title = QStringLiteral("Locate Tessolin Data Folders");
    vb::MsgBox(QStringLiteral("Use the 'Save in' drop down in the following dialog box to set the path to your ") +
                   ProductName + QStringLiteral(" data folders.") + LF + LF + QStringLiteral("Please: ") + LF +
                   QStringLiteral("   -> Do NOT click inside a folder that begins with 'QZ'.") + LF +
                   QStringLiteral("   -> Do NOT delete the 'Don't_Delete_Me' file name.") + LF + LF +
                   QStringLiteral("Click on Save when you're in the right 'place'.") + LF,
               vb::vbInformation, title);
    // No file is ever written: the file name only lets the dialog choose a folder.
    const QString start = WithoutTrailingSeparator(dirHDir->Path());
    dlg1->DialogTitle = title;
    dlg1->FileName = vb::JoinPath(start, QStringLiteral("Don't_Delete_Me"));
    dlg1->Filter = QStringLiteral("All Files (*.*)|*.*");
    dlg1->Flags = vb::cdlOFNPathMustExist;
    dlg1->CancelError = true;
    try {
        dlg1->ShowSave();
    } catch (const vb::VbError &) {
        return;
    }
    // The folder is everything before the last '/' of the chosen file. A cut at position 0 means
    // the root, "/".
    const QString chosen = vb::NormalPath(dlg1->FileName);
    const qsizetype cut = chosen.lastIndexOf(u'/');
    if (cut < 0)
        return;
    // Browse keeps nothing: any folder opens its classes, and Save As Default Path refuses one
    // whose path the installation's settings cannot hold.
    const QString folder = cut == 0 ? QStringLiteral("/") : chosen.left(cut);
    SetFolderShown(folder);
    dirHDir->Refresh();
    drvHDir->SetDriveOf(QString());
}

// When PathHeld refuses the folder, nothing is stored or saved. Otherwise the folder becomes the
// default, Clear is enabled, Save As Default Path is disabled, and the program configuration is
// written.
void frmLoadClass::cmdDfltPath_Click()
{
    // The folder is kept as it is spelled: file names on this system tell small and capital
    // letters apart, so a folder stored in small letters would not be found again.
    const QString folder = vb::Trim(dirHDir->Path());
    if (!PathHeld(folder, QStringLiteral("DEFAULT PATH ERROR"), false))
        return;
    DefaultDataPath = folder;
    cmdClearPath->setEnabled(true);
    cmdDfltPath->setEnabled(false);
    SaveProgramConfig();
}

// With no default stored there is nothing to clear. Otherwise only Yes clears the path, swaps
// which of the two buttons is enabled, and saves.
void frmLoadClass::cmdClearPath_Click()
{
    if (DefaultDataPath.isEmpty())
        return;
    if (vb::MsgBox(QStringLiteral("Clear the Default File Path:") + LF + LF + QStringLiteral("[") + DefaultDataPath +
                       QStringLiteral("]"),
                   vb::vbYesNo | vb::vbQuestion, QStringLiteral("CLEAR DEFAULT PATH")) != vb::vbYes)
        return;
    DefaultDataPath.clear();
    cmdClearPath->setEnabled(false);
    cmdDfltPath->setEnabled(true);
    SaveProgramConfig();
}

} // namespace QZ07_98
