#pragma once
// The backup window: copies the general files of the data folder (comment banks, scheme files,
// heading templates, the teacher's configuration and the copies kept of it when it was found
// damaged, dictionaries, seating patterns) and the chosen class folders of the current school
// year to a destination folder, and keeps the date of the last backup and the reminder days that
// the main window reads.
//
// A class is copied into a new folder beside its earlier backup, which takes the earlier folder's
// place only when every file is in: a Stop or an error leaves the earlier backup as it was. The
// run never writes through a link on the destination, and a run that left anything out says what.
//
// The main window sets ScreenCode 22 and shows it modally.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace vb {
class FolderHandle;
enum class EntryKind;
} // namespace vb

namespace QZ07_98 {

class frmBackUp : public vb::Form {
    Q_OBJECT
public:
    frmBackUp();

    vb::Panel3D *p3dBackUp;
    vb::Label *lblMostRecent;
    vb::Label *lblBkUpDate;
    vb::Label *lblRemind;
    vb::ComboBox *cboRemind;
    vb::Label *lblDays;

    vb::Frame *fraClasses;
    vb::Label *lblSourceHeading;
    vb::Label *lblSource;
    vb::Label *lblClassHelp;
    vb::ListBox *lstClasses;
    vb::CommandButton *cmdSelectAll;
    vb::CommandButton *cmdClearAll;

    vb::Frame *fraDestination;
    vb::Label *lblDestHeading;
    vb::Label *lblDestination;
    vb::Label *lblDrive;
    vb::DriveListBox *drvHDir;
    vb::Label *lblFolder;
    vb::DirListBox *dirHDir;
    vb::CommandButton *cmdBackupBrowse;

    vb::Frame *fraMakeBackup;
    vb::CommandButton *cmdBackUp;
    vb::CommandButton *cmdStop;
    vb::ListBox *lstAction;
    vb::CheckBox *chkOverwrite;
    vb::CheckBox *chkBanks;
    vb::Label *lblCopy;
    vb::Label *lblFile;

    vb::CommandButton *cmdCancel;
    vb::ListBox *lstPhantom;  // the whole log of the current run
    vb::DirListBox *dirSource; // the data folder's sub-folders
    vb::CommonDialog *dlg1;

    int16_t BackupStopRequested = 0;

    // Captions, the window caption and "Ready" in the progress list.
    void SpeakEnglish_Backup();
    // Fills lstClasses with the codes of the class folders of the current school year, all checked.
    void GetQZList();
    // The date of the last backup and the days since, red when the reminder is due.
    void LastBackup();
    // Shows the data folder and the destination.
    void ShowSourceAndDestination();
    // Refuses a destination that is the data folder or lies inside a class folder (ReplyCode 1).
    void CheckBackupDestination();
    // The backup run.
    void BackUp();

    void dirHDir_Change();
    void drvHDir_Change();
    void cmdBackupBrowse_Click();
    void cmdSelectAll_Click();
    void cmdClearAll_Click();
    void cmdBackUp_Click();
    void cmdStop_Click();
    void cmdCancel_Click();

    // The name of a general file to copy, in capitals, matches one of the kinds of general files.
    static bool IsGeneralFile(const QString &name, bool includeBanks);
    // The class code of a class folder of the current school year by its name, else empty.
    static QString ClassCodeOfFolder(const QString &name);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void Log(const QString &line, bool toAction = true);
    void ShowFile(const QString &name);
    // Names a class or general file that this run did not back up, and why, for the closing box.
    void NotBackedUp(const QString &what, const QString &why);
    // When anything but nothing or the `wanted` kind (a folder or a regular file) is at one of
    // the names of the destination, reports it (ReportInTheWay) and returns true: the backup
    // never writes through a link on the destination, nor replaces what it did not put there.
    bool SomethingInTheWay(const QString &what, const vb::FolderHandle &destination, const QStringList &names,
                           vb::EntryKind wanted);
    // Names `what` as not backed up for the link or other entry of `kind` at `place`, where the
    // backup would put one of the `wanted` kind, in the log and in a box.
    void ReportInTheWay(const QString &what, const QString &place, vb::EntryKind kind, vb::EntryKind wanted);
    // Names `what` as not backed up because the earlier generation of its backup holds folders
    // the teacher kept, which the backup never removes.
    void ReportKeptInEarlier(const QString &what, const QString &earlierName, const QStringList &folders);
    // Logs and names an entry of the data folder or a class folder that is not a regular file.
    void NotAFileSkipped(const QString &what, const QString &name, vb::EntryKind kind);
    void CopyGeneralFiles(const vb::FolderHandle &destination);
    void BackUpClass(const vb::FolderHandle &destination, const QString &code);
    // The class folder of the data folder, never through a link: a link there is named as `what`
    // not backed up, and there is no folder.
    std::optional<vb::FolderHandle> ClassFolder(const QString &what, const QString &folderName);
    // Copies one class into a new folder beside its backup and puts it in the backup's place.
    // False when the run was stopped while the class was copied (the earlier backup stays).
    bool CopyClass(const vb::FolderHandle &destination, const vb::FolderHandle &source, const QString &code,
                   const QString &folderName);
    // The box that ends a run which left something out, naming each part.
    void ShowWhatWasNotBackedUp(bool stopped, bool failed);
    void EndRun();

    int m_classesShown = 0;
    bool m_running = false;
    QString m_destination;     // the destination of the run under way
    QStringList m_notBackedUp; // "what: why", in the order met
};

} // namespace QZ07_98
