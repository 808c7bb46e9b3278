// The backup run: the general files of the data folder, then each checked class folder. A class
// is copied into a new folder beside its earlier backup and takes that folder's place only when
// every file is in and read back, so a Stop or an error never leaves a backup that mixes old and
// new files; the earlier backup is kept beside it as the previous generation.
#include "setup/frmBackUp.h"

#include "core/class_lock.h"
#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace QZ07_98 {

namespace {

// Beside the class's backup: the copy being made, and the earlier backup while they swap places.
const QString NewCopySuffix = QStringLiteral("~new");
const QString EarlierCopySuffix = QStringLiteral("~old");

bool IsLockFile(const QString &name)
{
    return name.compare(QString::fromLatin1(ClassLockFileName), Qt::CaseInsensitive) == 0;
}

// The files of a folder (no sub-folders), in the order the file system lists them.
QStringList FilesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
}

void RemoveFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
}

void RenameFolder(const QString &from, const QString &to)
{
    if (!QDir().rename(from, to))
        vb::Raise(vb::errPathFileAccess);
}

// A folder or file marked read-only (no write right for its owner) is not to be replaced; the
// rights are read from the marks themselves, as an administrator's account may write anyway.
bool MarkedReadOnly(const QString &path)
{
    return !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

// Puts the finished copy in the place of the earlier backup. When the earlier backup is marked
// read-only, cannot be moved aside, or the copy cannot take its place, the earlier backup stays
// where it was.
void PutInPlace(const QString &copy, const QString &backup)
{
    if (!QFileInfo(backup).exists()) {
        RenameFolder(copy, backup);
        return;
    }
    if (MarkedReadOnly(backup))
        vb::Raise(vb::errPermissionDenied);
    for (const QString &name : FilesOf(backup)) {
        if (MarkedReadOnly(vb::JoinPath(backup, name)))
            vb::Raise(vb::errPermissionDenied);
    }
    // The earlier backup stays beside the new one as the previous generation, in place of the
    // one before it.
    const QString earlier = backup + EarlierCopySuffix;
    RemoveFolder(earlier);
    RenameFolder(backup, earlier);
    if (!QDir().rename(copy, backup)) {
        QDir().rename(earlier, backup);
        vb::Raise(vb::errPathFileAccess);
    }
    // Folders the teacher kept inside the earlier backup go along with the backup.
    for (const QString &sub : QDir(earlier).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        QDir().rename(vb::JoinPath(earlier, sub), vb::JoinPath(backup, sub));
}

// The files of `names` whose copy in the destination folder is newer than the file that would
// replace it: a later backup, or a file changed on the backup drive. Some drives keep times to
// two seconds only, so a smaller difference is no difference.
QStringList NewerOnDestination(const QString &sourceFolder, const QString &destinationFolder,
                               const QStringList &names)
{
    constexpr qint64 ClockSlackNs = qint64(2) * 1000 * 1000 * 1000;
    QStringList newer;
    for (const QString &name : names) {
        const vb::FileStamp there = vb::StampOf(vb::ResolveExistingPath(vb::JoinPath(destinationFolder, name)));
        const vb::FileStamp here = vb::StampOf(vb::ResolveExistingPath(vb::JoinPath(sourceFolder, name)));
        if (there.exists && here.exists && there.modified - here.modified > ClockSlackNs)
            newer << name;
    }
    return newer;
}

// Asks before files of the destination that are newer than their sources are replaced, naming
// them; asked whatever the replace option says. True on Yes.
bool ReplaceNewerFiles(const QString &destinationFolder, const QStringList &newer)
{
    constexpr int ShownNames = 10;
    QString list;
    for (int i = 0; i < newer.size() && i < ShownNames; ++i)
        list += QStringLiteral("   ") + vb::ShownPath(vb::JoinPath(destinationFolder, newer[i])) + u'\n';
    if (newer.size() > ShownNames)
        list += QStringLiteral("   ... and ") + QString::number(newer.size() - ShownNames) +
                QStringLiteral(" more\n");
    const int answer = vb::MsgBox(
        QStringLiteral("The DESTINATION holds files that are newer than the files that would replace "
                       "them:\n\n") +
            list + QStringLiteral("\nDo you want to replace them?"),
        vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("NEWER FILES ON THE DESTINATION"));
    return answer == vb::vbYes;
}

// The files of a class folder that a backup copies.
QStringList ClassFiles(const QString &folder)
{
    QStringList names;
    for (const QString &name : FilesOf(folder)) {
        // The lock of a class open in a running program belongs to that program, not to the class.
        if (!IsLockFile(name))
            names << name;
    }
    return names;
}

} // namespace

bool frmBackUp::IsGeneralFile(const QString &name, bool includeBanks)
{
    const QString upper = name.toUpper();
    if (upper.endsWith(QStringLiteral(".BNK")))
        return includeBanks;
    return upper.endsWith(QStringLiteral(".SCM")) || upper == QStringLiteral("TEMPLATE.DAT") ||
           upper.endsWith(QStringLiteral("USR.CFG")) || upper.endsWith(QStringLiteral(".CUD")) ||
           upper.endsWith(QStringLiteral(".MTP")) || upper.endsWith(QStringLiteral(".SPX"));
}

void frmBackUp::Log(const QString &line, bool toAction)
{
    if (toAction)
        lstAction->AddItem(line);
    lstPhantom->AddItem(line);
}

void frmBackUp::ShowFile(const QString &name)
{
    lblFile->SetCaption(u' ' + vb::LCase(name));
    // Draws the name and lets a click on Stop in.
    vb::DoEvents();
}

void frmBackUp::BackUp()
{
    BackupStopRequested = 0;
    lblFile->SetCaption(QString());
    BackupFolder = dirHDir->Path();
    CheckBackupDestination();
    if (ReplyCode != 0)
        return;
    m_running = true;
    cmdCancel->setEnabled(false);
    cmdBackUp->setEnabled(false);
    cmdStop->setEnabled(true);
    lstAction->Clear();
    lstPhantom->Clear();
    const QString destination = BackupFolder;

    try {
        Log(QStringLiteral("Backing up general files - see above"));
        CopyGeneralFiles();
        for (int row = 0; row < lstClasses->ListCount() && BackupStopRequested == 0; ++row) {
            if (!lstClasses->Selected(row))
                continue;
            const QString code = lstClasses->List(row);
            const QString folderName = QStringLiteral("QZ") + code + SchoolYearShort;
            ++m_classesShown;
            lstAction->AddItem(QString());
            if (m_classesShown >= 3) {
                lstAction->Clear();
                m_classesShown = 0;
            }
            lstAction->AddItem(QStringLiteral("Backing up: ") + code);
            lstAction->AddItem(QStringLiteral("  - creating folder: ") + folderName);
            lstPhantom->AddItem(QString());
            lstPhantom->AddItem(QStringLiteral("Backing up: ") + code);
            lstPhantom->AddItem(QStringLiteral("  - creating folder: ") + folderName);

            const QString backup = vb::JoinPath(destination, folderName);
            const QString source = vb::ResolveExistingPath(vb::JoinPath(DataRoot, folderName));
            const QStringList newer = NewerOnDestination(source, backup, ClassFiles(source));
            if (!newer.isEmpty()) {
                if (!ReplaceNewerFiles(backup, newer)) {
                    Log(QStringLiteral("  - did not replace backup ") + folderName);
                    continue;
                }
            } else if (QFileInfo(backup).isDir() && chkOverwrite->Value() == vb::vbChecked) {
                const int answer = vb::MsgBox(
                    QStringLiteral("The DESTINATION already has a folder for ") + code +
                        QStringLiteral("\n\nDo you want to replace the files in that folder?"),
                    vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                    QStringLiteral("A FOLDER EXISTS for ") + code);
                if (answer == vb::vbNo) {
                    Log(QStringLiteral("  - did not replace backup ") + folderName);
                    continue;
                }
            }
            Log(QStringLiteral("  - copying files - see above"));
            if (!CopyClass(folderName))
                break;
            Log(QStringLiteral("  - finished"));
        }
        Log(QString());
    } catch (const vb::VbError &e) {
        vb::MsgBox(QStringLiteral("An unexpected ") + e.description() + QStringLiteral(" error has occurred."),
                   vb::vbCritical, QStringLiteral("BACKUP ERROR"));
        EndRun();
        return;
    }

    if (BackupStopRequested != 0) {
        lstAction->AddItem(QStringLiteral("Backup stopped."));
    } else {
        lstPhantom->AddItem(QStringLiteral("Finished"));
        lstAction->Clear();
        for (int i = 0; i < lstPhantom->ListCount(); ++i)
            lstAction->AddItem(lstPhantom->List(i));
        vb::MsgBox(QStringLiteral("Backup is complete.\n\nTo open a class from the Backup Path, click on 'Open a "
                                  "Class' in the File Menu."),
                   vb::vbInformation, ProgramTitle + QStringLiteral(" - BACKUP"));
        LastBackupDate = vb::Today().toString(QStringLiteral("yyyy MM dd"));
        BackupAskBeforeReplace = int16_t(chkOverwrite->Value() == vb::vbChecked ? 1 : 0);
        BackupIncludeBanks = int16_t(chkBanks->Value() == vb::vbChecked ? 1 : 0);
        LastBackup();
    }
    EndRun();
    UserConfigChanged = 1;
}

void frmBackUp::EndRun()
{
    cmdBackUp->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdStop->setEnabled(false);
    m_running = false;
}

void frmBackUp::CopyGeneralFiles()
{
    QStringList names;
    for (const QString &name : FilesOf(DataRoot)) {
        if (IsGeneralFile(name, chkBanks->Value() == vb::vbChecked))
            names << name;
    }
    // Newer files of the destination are kept unless the user answers Yes.
    const QStringList newer = NewerOnDestination(DataRoot, BackupFolder, names);
    const bool replaceNewer = newer.isEmpty() || ReplaceNewerFiles(BackupFolder, newer);
    for (const QString &name : std::as_const(names)) {
        if (!replaceNewer && newer.contains(name)) {
            Log(QStringLiteral("  - did not replace ") + name);
            continue;
        }
        ShowFile(name);
        // The teacher's configuration holds the password hash and the e-mail account.
        vb::BackupCopy(vb::JoinPath(DataRoot, name), vb::JoinPath(BackupFolder, name),
                       name.toUpper().endsWith(QStringLiteral("USR.CFG")));
        if (BackupStopRequested != 0)
            break;
    }
}

bool frmBackUp::CopyClass(const QString &folderName)
{
    const QString source = vb::ResolveExistingPath(vb::JoinPath(DataRoot, folderName));
    const QString backup = vb::JoinPath(BackupFolder, folderName);
    const QString copy = backup + NewCopySuffix;
    const QString keptLine = QStringLiteral("  - stopped: ") + folderName + QStringLiteral(" left as it was");
    RemoveFolder(copy); // left by a run that did not end
    if (!QDir().mkpath(copy))
        vb::Raise(vb::errPathFileAccess);
    try {
        QStringList copied;
        for (const QString &name : ClassFiles(source)) {
            ShowFile(name);
            // Each copy is read back before the copy of the class takes the backup's place.
            vb::BackupCopy(vb::JoinPath(source, name), vb::JoinPath(copy, name), false);
            copied << name;
            if (BackupStopRequested != 0)
                break;
        }
        if (BackupStopRequested != 0) {
            RemoveFolder(copy);
            Log(keptLine);
            return false;
        }
        // Files of the earlier backup that the class no longer has stay in the backup.
        if (QFileInfo(backup).isDir()) {
            for (const QString &name : FilesOf(backup)) {
                if (!copied.contains(name, Qt::CaseInsensitive) && !IsLockFile(name))
                    vb::BackupCopy(vb::JoinPath(backup, name), vb::JoinPath(copy, name), false);
            }
        }
        PutInPlace(copy, backup);
    } catch (const vb::VbError &) {
        RemoveFolder(copy);
        Log(keptLine);
        throw;
    }
    return true;
}

} // namespace QZ07_98
