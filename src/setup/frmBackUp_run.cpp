// The backup run: the general files of the data folder, then each checked class folder. A class
// is copied into a new folder beside its earlier backup and takes that folder's place only when
// every file is in and read back, so a Stop or an error never leaves a backup that mixes old and
// new files; the earlier backup is kept beside it as the previous generation. The run never writes
// through a link on the destination, and a run that left anything out names it and keeps the date
// of the last backup.
#include "setup/frmBackUp.h"

#include "core/class_lock.h"
#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/disk_files.h"
#include "platform/folder_handle.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QFileInfo>

#include <optional>
#include <sys/stat.h>

namespace QZ07_98 {

namespace {

// Beside the class's backup: the copy being made, and the earlier backup while they swap places.
const QString NewCopySuffix = QStringLiteral("~new");
const QString EarlierCopySuffix = QStringLiteral("~old");

bool IsLockFile(const QString &name)
{
    return name.compare(QString::fromLatin1(ClassLockFileName), Qt::CaseInsensitive) == 0;
}

// Lines of a box that lists items, the first `shown` of them, each set in by three blanks.
QString ListedLines(const QStringList &items, qsizetype shown)
{
    QString list;
    for (qsizetype i = 0; i < items.size() && i < shown; ++i)
        list += QStringLiteral("   ") + items[i] + u'\n';
    if (items.size() > shown)
        list += QStringLiteral("   ... and ") + QString::number(items.size() - shown) + QStringLiteral(" more\n");
    return list;
}

// Raised where the backup would put a folder or a file and something else is: a file, a
// folder, a pipe, a device. The backup never replaces what it did not put there.
class InTheWay : public vb::VbError {
public:
    InTheWay(const QString &path, vb::EntryKind kind)
        : VbError(vb::errPathFileAccess, vb::ErrorDescription(vb::errPathFileAccess)), m_path(path), m_kind(kind)
    {
    }
    const QString &path() const { return m_path; }
    vb::EntryKind kind() const { return m_kind; }

private:
    QString m_path;
    vb::EntryKind m_kind;
};

// Looks at the name as it is about to be acted on: nothing, or what the backup puts there (a
// folder or a regular file), may be there; a link raises LinkRefused, anything else InTheWay.
void RefuseAnythingBut(const vb::FolderHandle &folder, const QString &name, vb::EntryKind wanted)
{
    const vb::EntryKind kind = folder.kindOf(name);
    if (kind == vb::EntryKind::Link)
        throw vb::LinkRefused(folder.pathOf(name));
    if (kind != vb::EntryKind::None && kind != wanted)
        throw InTheWay(folder.pathOf(name), kind);
}

// Moves a name within the destination; when something that is not a folder was put at the new
// name meanwhile, it is named as in the way.
void MoveFolder(const vb::FolderHandle &destination, const QString &name, const QString &newName)
{
    try {
        destination.move(name, destination, newName);
    } catch (const vb::LinkRefused &) {
        throw;
    } catch (const vb::VbError &) {
        RefuseAnythingBut(destination, newName, vb::EntryKind::Folder);
        throw;
    }
}

// The folders in a folder: in a class's backup, folders the teacher kept there.
QStringList FoldersIn(const vb::FolderHandle &folder)
{
    QStringList names;
    for (const vb::FolderEntry &entry : folder.entries()) {
        if (entry.kind == vb::EntryKind::Folder)
            names << entry.name;
    }
    return names;
}

// Raised where the earlier generation of a class's backup ("~old") holds folders the teacher
// kept, which did not go along with the backup: it is never removed.
class KeptInEarlier : public vb::VbError {
public:
    KeptInEarlier(const QString &earlierName, const QStringList &folders)
        : VbError(vb::errPathFileAccess, vb::ErrorDescription(vb::errPathFileAccess)), m_earlierName(earlierName),
          m_folders(folders)
    {
    }
    const QString &earlierName() const { return m_earlierName; }
    const QStringList &folders() const { return m_folders; }

private:
    QString m_earlierName;
    QStringList m_folders;
};

// Refuses to go on when the earlier generation at the name holds folders.
void RefuseKeptInEarlier(const vb::FolderHandle &destination, const QString &earlierName)
{
    RefuseAnythingBut(destination, earlierName, vb::EntryKind::Folder);
    if (destination.kindOf(earlierName) != vb::EntryKind::Folder)
        return;
    const QStringList folders = FoldersIn(destination.folder(earlierName));
    if (!folders.isEmpty())
        throw KeptInEarlier(earlierName, folders);
}

// A folder or file marked read-only (no write right for its owner) is not to be replaced; the
// rights are read from the marks themselves, as an administrator's account may write anyway.
bool MarkedReadOnly(unsigned rights) { return (rights & S_IWUSR) == 0; }

// Copies a regular file from one held folder to another, keeping its modification time, and
// reads the copy back before it takes the place of the file of its name. The copy gives the
// group and others no more rights than the file copied (none when `ownerOnly`), and its owner
// may always replace it.
void CopyBetween(const vb::FolderHandle &from, const vb::FolderHandle &to, const QString &name, bool ownerOnly)
{
    const QByteArray bytes = from.readFile(name);
    const vb::FileStamp stamp = from.stampOf(name);
    to.writeCopy(name, bytes, ownerOnly ? 0600u : from.rightsOf(name), stamp.exists ? stamp.modified : -1);
}

// Removes the copy of a class that will not take the backup's place, when its name still leads
// to it; a copy moved away or swapped for a link is left where it is.
void DropCopy(const vb::FolderHandle &destination, const QString &copyName, const vb::FolderHandle &copy)
{
    try {
        if (destination.holds(copyName, copy))
            destination.removeTree(copyName);
    } catch (const vb::VbError &) {
        // What could not be removed is removed by the next run before it copies the class.
    }
}

// A folder the teacher kept in a class's backup that stayed in the earlier generation, and why.
struct LeftBehind {
    QString folder;
    QString why;
};

// Puts the finished copy in the place of the earlier backup. When the earlier backup is marked
// read-only, cannot be moved aside, or the copy cannot take its place, the earlier backup stays
// where it was. Every name is looked at as it is acted on: a link there is refused, and so is
// anything else the backup did not put there. Returns the folders kept in the earlier backup
// that could not go along with it.
QList<LeftBehind> PutInPlace(const vb::FolderHandle &destination, const vb::FolderHandle &copy,
                             const QString &copyName, const QString &backupName)
{
    if (!destination.holds(copyName, copy))
        throw vb::LinkRefused(destination.pathOf(copyName));
    RefuseAnythingBut(destination, backupName, vb::EntryKind::Folder);
    if (destination.kindOf(backupName) == vb::EntryKind::None) {
        MoveFolder(destination, copyName, backupName);
        if (!destination.holds(backupName, copy))
            throw vb::LinkRefused(destination.pathOf(backupName));
        return {};
    }
    const vb::FolderHandle backup = destination.folder(backupName);
    if (MarkedReadOnly(backup.rights()))
        vb::Raise(vb::errPermissionDenied);
    for (const vb::FolderEntry &entry : backup.entries()) {
        if (entry.kind == vb::EntryKind::File && MarkedReadOnly(backup.rightsOf(entry.name)))
            vb::Raise(vb::errPermissionDenied);
    }
    // The earlier backup stays beside the new one as the previous generation, in place of the
    // one before it, which goes only when it holds no folder the teacher kept.
    const QString earlierName = backupName + EarlierCopySuffix;
    RefuseKeptInEarlier(destination, earlierName);
    destination.removeTree(earlierName);
    MoveFolder(destination, backupName, earlierName);
    if (!destination.holds(earlierName, backup))
        throw vb::LinkRefused(destination.pathOf(backupName));
    try {
        MoveFolder(destination, copyName, backupName);
    } catch (const vb::VbError &) {
        try {
            destination.move(earlierName, destination, backupName);
        } catch (const vb::VbError &) {
            // The earlier backup stays under its earlier name.
        }
        throw;
    }
    if (!destination.holds(backupName, copy))
        throw vb::LinkRefused(destination.pathOf(backupName));
    // Folders the teacher kept inside the earlier backup go along with the backup, moved
    // between the two folders held, whatever their names lead to by now. The class's files
    // never give way to them (CopyClass leaves out a file of a kept folder's name).
    QList<LeftBehind> left;
    for (const QString &name : FoldersIn(backup)) {
        try {
            backup.move(name, copy, name);
        } catch (const vb::VbError &e) {
            left.append({name, copy.kindOf(name) == vb::EntryKind::None
                                   ? e.description()
                                   : QStringLiteral("the backup holds something else of that name")});
        }
    }
    return left;
}

// The step of the times kept by the drive that reports a time (nanoseconds since the epoch), as
// far as the time shows it: a drive that keeps two seconds (FAT) or whole seconds reports no
// finer time, and may keep the time a copy was given rounded up to its step.
qint64 TimeStepOf(qint64 modified)
{
    for (const qint64 step : {qint64(2000000000), qint64(1000000000), qint64(10000000), qint64(1000000), qint64(1000),
                              qint64(100)}) {
        if (modified % step == 0)
            return step;
    }
    return 1;
}

// The files of `names` whose copy in the destination folder is newer than the file that would
// replace it, by the times the drives report: a later backup, or a file changed on the backup
// drive. A difference within the step of the times the destination's drive keeps is no
// difference; a copy with the same bytes as its source is no newer whatever its time (a copy
// made by hand takes the time it was made), and a link on the destination is not followed.
QStringList NewerOnDestination(const vb::FolderHandle &source, const vb::FolderHandle &destination,
                               const QStringList &names)
{
    QStringList newer;
    for (const QString &name : names) {
        const vb::FileStamp there = destination.stampOf(name);
        const vb::FileStamp here = source.stampOf(name);
        if (!there.exists || !here.exists || there.modified - here.modified < TimeStepOf(there.modified))
            continue;
        if (there.size == here.size) {
            try {
                if (destination.readFile(name) == source.readFile(name))
                    continue;
            } catch (const vb::VbError &) {
                // A file that cannot be read counts as different; its copy reports the error.
            }
        }
        newer << name;
    }
    return newer;
}

// Asks before files of the destination that are newer than their sources are replaced, naming
// them and saying where Yes leaves them; asked whatever the replace option says. True on Yes.
bool ReplaceNewerFiles(const QString &destinationFolder, const QStringList &newer, const QString &whatYesDoes)
{
    QStringList shown;
    for (const QString &name : newer)
        shown << vb::ShownPath(vb::JoinPath(destinationFolder, name));
    const int answer = vb::MsgBox(
        QStringLiteral("The DESTINATION holds files that are newer than the files that would replace "
                       "them:\n\n") +
            ListedLines(shown, 10) + u'\n' + whatYesDoes + QStringLiteral("\n\nDo you want to replace them?"),
        vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("NEWER FILES ON THE DESTINATION"));
    return answer == vb::vbYes;
}

// Asks before the destination's copy of the teacher's configuration is replaced by a file that
// did not read to its end. True on Yes; No is the default.
bool ReplaceWithDamagedConfig(const QString &source, const QString &destination)
{
    const QString twoLines = QStringLiteral("\n\n");
    const int answer = vb::MsgBox(
        QStringLiteral("The configuration file") + twoLines + vb::ShownPath(source) + twoLines +
            QStringLiteral("could not be read to its end: it may be damaged. The DESTINATION holds a copy of it:") +
            twoLines + vb::ShownPath(destination) + twoLines +
            QStringLiteral("Do you want to replace that copy with the damaged file? No keeps the copy on the "
                           "DESTINATION."),
        vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("DAMAGED CONFIGURATION FILE"));
    return answer == vb::vbYes;
}

// A copy kept of the teacher's configuration when it was found damaged: the file's name followed
// by ".damaged", and a number from 2 on for the later ones. `upper` is in capitals.
bool IsDamagedConfigCopy(const QString &upper)
{
    const QString start = UserConfigFileName.toUpper() + QStringLiteral(".DAMAGED");
    if (!upper.startsWith(start))
        return false;
    for (qsizetype i = start.size(); i < upper.size(); ++i) {
        if (!upper[i].isDigit())
            return false;
    }
    return true;
}

// The teacher's configuration and the copies kept of it hold the password hash and the e-mail
// account: only their owner may read their backups.
bool HoldsSettings(const QString &name)
{
    const QString upper = name.toUpper();
    return upper.endsWith(QStringLiteral("USR.CFG")) || IsDamagedConfigCopy(upper);
}

// Why an entry that is neither a regular file nor a folder is not copied.
QString NotAFile(vb::EntryKind kind)
{
    return kind == vb::EntryKind::Link ? QStringLiteral("is a link") : QStringLiteral("is not a regular file");
}

} // namespace

bool frmBackUp::IsGeneralFile(const QString &name, bool includeBanks)
{
    const QString upper = name.toUpper();
    if (upper.endsWith(QStringLiteral(".BNK")))
        return includeBanks;
    return upper.endsWith(QStringLiteral(".SCM")) || upper == QStringLiteral("TEMPLATE.DAT") ||
           upper.endsWith(QStringLiteral("USR.CFG")) || upper.endsWith(QStringLiteral(".CUD")) ||
           upper.endsWith(QStringLiteral(".MTP")) || upper.endsWith(QStringLiteral(".SPX")) ||
           IsDamagedConfigCopy(upper);
}

void frmBackUp::Log(const QString &line, bool toAction)
{
    if (toAction)
        lstAction->AddItem(line);
    lstPhantom->AddItem(line);
}

void frmBackUp::ShowFile(const QString &name)
{
    lblFile->SetCaption(u' ' + name);
    // Draws the name and lets a click on Stop in.
    vb::DoEvents();
}

void frmBackUp::NotBackedUp(const QString &what, const QString &why)
{
    m_notBackedUp << what + QStringLiteral(": ") + why;
}

bool frmBackUp::SomethingInTheWay(const QString &what, const vb::FolderHandle &destination,
                                  const QStringList &names, vb::EntryKind wanted)
{
    for (const QString &name : names) {
        const vb::EntryKind kind = destination.kindOf(name);
        if (kind != vb::EntryKind::None && kind != wanted) {
            ReportInTheWay(what, destination.pathOf(name), kind, wanted);
            return true;
        }
    }
    return false;
}

void frmBackUp::ReportInTheWay(const QString &what, const QString &place, vb::EntryKind kind, vb::EntryKind wanted)
{
    const QString name = QFileInfo(place).fileName();
    const QString shownPlace = QStringLiteral(":\n\n   ") + vb::ShownPath(place) + QStringLiteral("\n\n");
    const QString isWhat = kind == vb::EntryKind::Link         ? QStringLiteral("is a link")
                           : wanted == vb::EntryKind::Folder ? QStringLiteral("is not a folder")
                                                             : QStringLiteral("is not a regular file");
    Log(QStringLiteral("  - not copied: ") + name + u' ' + isWhat);
    NotBackedUp(what, name + QStringLiteral(" on the DESTINATION ") + isWhat);
    if (kind == vb::EntryKind::Link) {
        vb::MsgBox(QStringLiteral("The DESTINATION holds a link where the backup would write") + shownPlace +
                       QStringLiteral("The backup never writes through a link, so ") + what +
                       QStringLiteral(" was not backed up. Rename or remove the link, then start the backup again."),
                   vb::vbCritical, QStringLiteral("BACKUP ERROR"));
        return;
    }
    const QString one = wanted == vb::EntryKind::Folder ? QStringLiteral("a folder") : QStringLiteral("a file");
    vb::MsgBox(QStringLiteral("The DESTINATION holds something that is not ") + one +
                   QStringLiteral(" where the backup would put ") + one + shownPlace +
                   QStringLiteral("The backup never replaces it, so ") + what +
                   QStringLiteral(" was not backed up. Rename or remove it, then start the backup again."),
               vb::vbCritical, QStringLiteral("BACKUP ERROR"));
}

void frmBackUp::ReportKeptInEarlier(const QString &what, const QString &earlierName, const QStringList &folders)
{
    const QString held = (folders.size() == 1 ? QStringLiteral("the folder ") : QStringLiteral("the folders ")) +
                         folders.join(QStringLiteral(", "));
    Log(QStringLiteral("  - not copied: ") + earlierName + QStringLiteral(" holds ") + held);
    NotBackedUp(what, earlierName + QStringLiteral(" on the DESTINATION holds ") + held +
                          QStringLiteral("; move it out of there"));
}

void frmBackUp::NotAFileSkipped(const QString &what, const QString &name, vb::EntryKind kind)
{
    Log(QStringLiteral("  - not copied: ") + name + u' ' + NotAFile(kind));
    NotBackedUp(what, QStringLiteral("it ") + NotAFile(kind));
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
    // The list starts again at the third class of each run.
    m_classesShown = 0;
    m_destination = BackupFolder;
    m_notBackedUp.clear();

    // The first row of the class list that the run has not begun.
    int nextRow = 0;
    bool failed = false;
    try {
        Log(QStringLiteral("Backing up general files - see above"));
        // Every name of the destination is reached through this handle: the folder chosen may
        // itself be a link, but nothing inside it is followed.
        const vb::FolderHandle destination(m_destination);
        CopyGeneralFiles(destination);
        while (nextRow < lstClasses->ListCount() && BackupStopRequested == 0) {
            const int row = nextRow++;
            if (lstClasses->Selected(row))
                BackUpClass(destination, lstClasses->List(row));
        }
        Log(QString());
    } catch (const vb::VbError &e) {
        vb::MsgBox(QStringLiteral("An unexpected ") + e.description() + QStringLiteral(" error has occurred."),
                   vb::vbCritical, QStringLiteral("BACKUP ERROR"));
        failed = true;
    }
    const bool stopped = !failed && BackupStopRequested != 0;
    if (stopped || failed) {
        for (int row = nextRow; row < lstClasses->ListCount(); ++row) {
            if (lstClasses->Selected(row))
                NotBackedUp(QStringLiteral("class ") + lstClasses->List(row), QStringLiteral("not reached"));
        }
    }

    if (stopped) {
        lstAction->AddItem(QStringLiteral("Backup stopped."));
    } else if (!failed) {
        const bool complete = m_notBackedUp.isEmpty();
        lstPhantom->AddItem(complete ? QStringLiteral("Finished") : QStringLiteral("Backup not complete."));
        lstAction->Clear();
        for (int i = 0; i < lstPhantom->ListCount(); ++i)
            lstAction->AddItem(lstPhantom->List(i));
        if (complete) {
            vb::MsgBox(QStringLiteral("Backup is complete.\n\nTo open a class from the Backup Path, click on 'Open "
                                      "a Class' in the File Menu."),
                       vb::vbInformation, ProgramTitle + QStringLiteral(" - BACKUP"));
            LastBackupDate = vb::Today().toString(QStringLiteral("yyyy MM dd"));
        }
        BackupAskBeforeReplace = int16_t(chkOverwrite->Value() == vb::vbChecked ? 1 : 0);
        BackupIncludeBanks = int16_t(chkBanks->Value() == vb::vbChecked ? 1 : 0);
        LastBackup();
    }
    if (!m_notBackedUp.isEmpty())
        ShowWhatWasNotBackedUp(stopped, failed);
    EndRun();
    if (!failed)
        UserConfigChanged = 1;
}

void frmBackUp::ShowWhatWasNotBackedUp(bool stopped, bool failed)
{
    const QString start = stopped  ? QStringLiteral("The backup was stopped: it is not complete.")
                          : failed ? QStringLiteral("The backup ended at an error: it is not complete.")
                                   : QStringLiteral("The backup is not complete.");
    vb::MsgBox(start + QStringLiteral("\n\nNot backed up:\n") + ListedLines(m_notBackedUp, 15) +
                   QStringLiteral("\nThe date of the most recent backup was not changed."),
               vb::vbExclamation, ProgramTitle + QStringLiteral(" - BACKUP"));
}

void frmBackUp::EndRun()
{
    cmdBackUp->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdStop->setEnabled(false);
    m_running = false;
}

void frmBackUp::CopyGeneralFiles(const vb::FolderHandle &destination)
{
    const vb::FolderHandle source(DataRoot);
    // A destination that leads back to the data folder would copy each file onto itself.
    if (source.isSameFolder(destination))
        vb::Raise(vb::errPathFileAccess);
    QStringList names;
    for (const vb::FolderEntry &entry : source.entries()) {
        const QString &name = entry.name;
        // A class folder that is a link is not offered in the class list; its target may be
        // anything, so it is not followed.
        const QString code = ClassCodeOfFolder(name);
        if (entry.kind == vb::EntryKind::Link && !code.isEmpty()) {
            NotAFileSkipped(QStringLiteral("class ") + code, name, entry.kind);
            continue;
        }
        if (entry.kind == vb::EntryKind::Folder || !IsGeneralFile(name, chkBanks->Value() == vb::vbChecked))
            continue;
        // Only regular files are copied: a link's target may be anything, a FIFO has no end.
        if (entry.kind != vb::EntryKind::File) {
            NotAFileSkipped(name, name, entry.kind);
            continue;
        }
        if (SomethingInTheWay(name, destination, {name}, vb::EntryKind::File))
            continue;
        // A configuration that did not read whole replaces the destination's copy only on Yes.
        if (UserConfigDamaged == 1 && name.compare(UserConfigFileName, Qt::CaseInsensitive) == 0 &&
            destination.kindOf(name) == vb::EntryKind::File &&
            !ReplaceWithDamagedConfig(source.pathOf(name), destination.pathOf(name))) {
            Log(QStringLiteral("  - did not replace ") + name);
            NotBackedUp(name, QStringLiteral("it is damaged; the copy on the DESTINATION was kept"));
            continue;
        }
        names << name;
    }
    // Newer files of the destination are kept unless the user answers Yes.
    const QStringList newer = NewerOnDestination(source, destination, names);
    const bool replaceNewer =
        newer.isEmpty() ||
        ReplaceNewerFiles(m_destination, newer,
                          QStringLiteral("If you answer Yes, the newer files are replaced and not kept."));
    const auto notReachedAfter = [&](qsizetype i) {
        for (qsizetype rest = i + 1; rest < names.size(); ++rest)
            NotBackedUp(names[rest], QStringLiteral("not reached"));
    };
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        if (!replaceNewer && newer.contains(name)) {
            Log(QStringLiteral("  - did not replace ") + name);
            NotBackedUp(name, QStringLiteral("a newer copy on the DESTINATION was kept"));
            continue;
        }
        ShowFile(name);
        try {
            RefuseAnythingBut(destination, name, vb::EntryKind::File);
            CopyBetween(source, destination, name, HoldsSettings(name));
        } catch (const vb::LinkRefused &e) {
            // Put on the destination while a question waited or the run went on.
            ReportInTheWay(name, e.path(), vb::EntryKind::Link, vb::EntryKind::File);
        } catch (const InTheWay &e) {
            ReportInTheWay(name, e.path(), e.kind(), vb::EntryKind::File);
        } catch (const vb::VbError &e) {
            NotBackedUp(name, e.description());
            notReachedAfter(i);
            throw;
        }
        if (BackupStopRequested != 0) {
            notReachedAfter(i);
            break;
        }
    }
}

void frmBackUp::BackUpClass(const vb::FolderHandle &destination, const QString &code)
{
    const QString folderName = QStringLiteral("QZ") + code + SchoolYearShort;
    ++m_classesShown;
    lstAction->AddItem(QString());
    if (m_classesShown >= 3) {
        lstAction->Clear();
        m_classesShown = 0;
    }
    lstPhantom->AddItem(QString());
    Log(QStringLiteral("Backing up: ") + code);

    const QString what = QStringLiteral("class ") + code;
    try {
        if (SomethingInTheWay(what, destination,
                              {folderName + NewCopySuffix, folderName + EarlierCopySuffix, folderName},
                              vb::EntryKind::Folder))
            return;
        if (destination.kindOf(folderName) == vb::EntryKind::Folder)
            RefuseKeptInEarlier(destination, folderName + EarlierCopySuffix);
        const std::optional<vb::FolderHandle> found = ClassFolder(what, folderName);
        if (!found)
            return;
        const vb::FolderHandle &source = *found;
        Log(QStringLiteral("  - creating folder: ") + folderName);
        QStringList files;
        for (const vb::FolderEntry &entry : source.entries()) {
            // The lock of a class open in a running program belongs to that program, not to the class.
            if (entry.kind == vb::EntryKind::File && !IsLockFile(entry.name))
                files << entry.name;
        }
        QStringList newer;
        if (destination.kindOf(folderName) == vb::EntryKind::Folder)
            newer = NewerOnDestination(source, destination.folder(folderName), files);
        if (!newer.isEmpty()) {
            const QString whatYesDoes = QStringLiteral("If you answer Yes, the newer files are kept in ") + folderName +
                                        EarlierCopySuffix + QStringLiteral(" only until the next backup.");
            if (!ReplaceNewerFiles(destination.pathOf(folderName), newer, whatYesDoes)) {
                Log(QStringLiteral("  - did not replace backup ") + folderName);
                NotBackedUp(what, QStringLiteral("newer files on the DESTINATION were kept"));
                return;
            }
        } else if (destination.kindOf(folderName) == vb::EntryKind::Folder &&
                   chkOverwrite->Value() == vb::vbChecked) {
            const int answer = vb::MsgBox(
                QStringLiteral("The DESTINATION already has a folder for ") + code +
                    QStringLiteral("\n\nDo you want to replace the files in that folder?"),
                vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("A FOLDER EXISTS for ") + code);
            if (answer == vb::vbNo) {
                Log(QStringLiteral("  - did not replace backup ") + folderName);
                NotBackedUp(what, QStringLiteral("the backup on the DESTINATION was kept"));
                return;
            }
        }
        Log(QStringLiteral("  - copying files - see above"));
        if (!CopyClass(destination, source, code, folderName)) {
            NotBackedUp(what, QStringLiteral("stopped while copying"));
            return;
        }
        Log(QStringLiteral("  - finished"));
    } catch (const vb::LinkRefused &e) {
        // Put on the destination while a question waited or the class was copied: the class
        // is not backed up, and the run goes on with the next.
        ReportInTheWay(what, e.path(), vb::EntryKind::Link, vb::EntryKind::Folder);
    } catch (const InTheWay &e) {
        ReportInTheWay(what, e.path(), e.kind(), vb::EntryKind::Folder);
    } catch (const KeptInEarlier &e) {
        ReportKeptInEarlier(what, e.earlierName(), e.folders());
    } catch (const vb::TreeNotRemoved &e) {
        // A copy left by an earlier run, or the generation before the backup, that cannot be
        // removed: the backup stays as it was, and the run goes on with the next class.
        const QString name = QFileInfo(e.path()).fileName();
        Log(QStringLiteral("  - could not remove ") + name);
        NotBackedUp(what, name + QStringLiteral(" on the DESTINATION could not be removed (") + e.description() +
                              QStringLiteral(")"));
    } catch (const vb::VbError &e) {
        NotBackedUp(what, e.description());
        throw;
    }
}

std::optional<vb::FolderHandle> frmBackUp::ClassFolder(const QString &what, const QString &folderName)
{
    const vb::FolderHandle data(DataRoot);
    QString name = folderName;
    // A class folder copied from another machine may differ in the case of its name.
    if (data.kindOf(name) == vb::EntryKind::None) {
        for (const vb::FolderEntry &entry : data.entries()) {
            if (entry.name.compare(folderName, Qt::CaseInsensitive) == 0)
                name = entry.name;
        }
    }
    // Made a link since the class list was filled: its target may be anything.
    try {
        return data.folder(name);
    } catch (const vb::LinkRefused &) {
        NotAFileSkipped(what, name, vb::EntryKind::Link);
        return std::nullopt;
    }
}

bool frmBackUp::CopyClass(const vb::FolderHandle &destination, const vb::FolderHandle &source, const QString &code,
                          const QString &folderName)
{
    const QString copyName = folderName + NewCopySuffix;
    const QString keptLine = QStringLiteral("  - stopped: ") + folderName + QStringLiteral(" left as it was");
    RefuseAnythingBut(destination, copyName, vb::EntryKind::Folder);
    destination.removeTree(copyName); // left by a run that did not end
    // The backup's folder lets the group and others in no further than the class folder does.
    if (!destination.makeFolder(copyName, source.rights() | 0700))
        vb::Raise(vb::errPathFileAccess);
    const vb::FolderHandle copy = destination.folder(copyName);
    // Folders the teacher kept in the backup go along with it, and a file of the class never
    // takes a kept folder's name (compared without regard to case: on some drives two names
    // that differ only in case are one).
    const QStringList keptFolders = destination.kindOf(folderName) == vb::EntryKind::Folder
                                        ? FoldersIn(destination.folder(folderName))
                                        : QStringList();
    try {
        QStringList copied;
        for (const vb::FolderEntry &entry : source.entries()) {
            if (IsLockFile(entry.name) || entry.kind == vb::EntryKind::Folder)
                continue;
            const QString what = entry.name + QStringLiteral(" of class ") + code;
            // Only regular files are copied: a link's target may be anything, a FIFO has no end.
            if (entry.kind != vb::EntryKind::File) {
                NotAFileSkipped(what, entry.name, entry.kind);
                continue;
            }
            if (keptFolders.contains(entry.name, Qt::CaseInsensitive)) {
                Log(QStringLiteral("  - not copied: ") + entry.name + QStringLiteral(", a folder of that name is kept in ") +
                    folderName);
                NotBackedUp(what, QStringLiteral("a folder of that name is kept in ") + folderName +
                                      QStringLiteral(" on the DESTINATION"));
                continue;
            }
            ShowFile(entry.name);
            // Each copy is read back before the copy of the class takes the backup's place.
            CopyBetween(source, copy, entry.name, false);
            copied << entry.name;
            if (BackupStopRequested != 0)
                break;
        }
        if (BackupStopRequested != 0) {
            DropCopy(destination, copyName, copy);
            Log(keptLine);
            return false;
        }
        // Files of the earlier backup that the class no longer has stay in the backup; a link
        // there is not followed and stays with the earlier backup only.
        if (destination.kindOf(folderName) == vb::EntryKind::Folder) {
            const vb::FolderHandle earlier = destination.folder(folderName);
            for (const vb::FolderEntry &entry : earlier.entries()) {
                if (entry.kind == vb::EntryKind::File && !copied.contains(entry.name, Qt::CaseInsensitive) &&
                    !IsLockFile(entry.name))
                    CopyBetween(earlier, copy, entry.name, false);
            }
        }
        for (const LeftBehind &left : PutInPlace(destination, copy, copyName, folderName)) {
            const QString earlierName = folderName + EarlierCopySuffix;
            Log(QStringLiteral("  - left in ") + earlierName + QStringLiteral(": the folder ") + left.folder);
            NotBackedUp(QStringLiteral("the folder ") + left.folder + QStringLiteral(" kept in ") + folderName,
                        QStringLiteral("it could not go along with the backup (") + left.why +
                            QStringLiteral(") and stays in ") + earlierName);
        }
    } catch (const vb::VbError &) {
        DropCopy(destination, copyName, copy);
        Log(keptLine);
        throw;
    }
    return true;
}

} // namespace QZ07_98
