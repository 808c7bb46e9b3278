// The backup window on a small data folder: class 8C (open, with its lock file) and 9B of this
// school year, 7A of the last one, one general file of each kind and one other file.
#include "setup_support.h"

#include "core/class_lock.h"
#include "core/dates.h"
#include "core/user_config.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "setup/frmBackUp.h"

#include "deep_tree.h"
#include "drive_traits.h"
#include "qstring_printer.h"
#include "refused_calls.h"

#include <QAbstractItemModel>
#include <QDirIterator>
#include <QLabel>
#include <QMap>
#include <QScopeGuard>
#include <QTimer>

#include <iostream>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace QZ07_98;

namespace {

using Tree = QMap<QString, QByteArray>;

// Every file under the folder by its relative path, with its bytes.
Tree TreeOf(const QString &folder)
{
    Tree tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        tree.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return tree;
}

QStringList Lines(const vb::ListBox *list)
{
    QStringList out;
    for (int i = 0; i < list->ListCount(); ++i)
        out << list->List(i);
    return out;
}

const QString Complete = QStringLiteral(
    "Backup is complete.\n\nTo open a class from the Backup Path, click on 'Open a Class' in the File Menu.");

// The box that ends a run which left something out, from its first line and the parts it names.
QString NotComplete(const char *start, const QStringList &parts)
{
    QString text = QString::fromLatin1(start) + QStringLiteral("\n\nNot backed up:\n");
    for (const QString &part : parts)
        text += QStringLiteral("   ") + part + u'\n';
    return text + QStringLiteral("\nThe date of the most recent backup was not changed.");
}

// A temporary folder whose path does not hold the class-folder prefix by chance: the backup
// refuses such a destination.
std::unique_ptr<QTemporaryDir> FolderWithoutPrefix()
{
    auto folder = std::make_unique<QTemporaryDir>();
    for (int tries = 0; tries < 20 && folder->path().contains(QStringLiteral("qz"), Qt::CaseInsensitive); ++tries)
        folder = std::make_unique<QTemporaryDir>();
    return folder;
}

// Gives a file, written and closed, a modification time an hour later than the files just
// written, as a file changed on the backup drive after the backup has.
void MakeLater(const QString &path)
{
    const qint64 later = EvenSecondsFromNow(3600);
    ASSERT_EQ(SetModifiedTime(path, later), later) << "the drive did not take the time of " << path.toStdString();
}

// Every text a label shows while events are let in (the backup lets them in at each file it
// copies), each once in a row.
class CaptionsShown : public QObject {
public:
    explicit CaptionsShown(const QLabel *label) : m_label(label) { lookAgain(); }
    const QStringList &seen() const { return m_seen; }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        const QString now = m_label->text().trimmed();
        if (m_seen.isEmpty() || m_seen.last() != now)
            m_seen << now;
        lookAgain();
        return true;
    }

private:
    // Each pass of the event loop handles the events posted before it began: once per pass.
    void lookAgain() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    const QLabel *m_label;
    QStringList m_seen;
};

// The rights of a file or folder, a link not followed.
unsigned RightsOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

class BackupWindowTest : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        m_backup = FolderWithoutPrefix();
        ASSERT_TRUE(m_backup->isValid());

        openClass();
        writeBytes(classFile(QString::fromLatin1(ClassLockFileName)), "running\n");
        makeClass(QStringLiteral("QZ9B06"), {{"CL9B.Y06", "class 9B\r\n"}, {"M19B.Y06", "marks 9B\r\n"}});
        makeClass(QStringLiteral("QZ7A05"), {{"CL7A.Y05", "class 7A\r\n"}});
        for (const char *name : {"Science.BNK", "General.scm", "TEMPLATE.DAT", "VORQ9USR.CFG", "Words.cud",
                                 "Unit1.mtp", "Rows.spx", "Notes.txt"})
            writeBytes(dataPath(QString::fromLatin1(name)), QByteArray(name) + "\r\n");
        BackupIncludeBanks = 0;
        BackupAskBeforeReplace = 0;
        BackupFolder = destination();
    }

    QString destination() const { return m_backup->path(); }
    QString backupOf(const QString &folder) const { return destination() + u'/' + folder; }

    void makeClass(const QString &folder, std::initializer_list<std::pair<const char *, const char *>> files)
    {
        QDir(dataFolder()).mkpath(folder);
        for (const auto &[name, bytes] : files)
            writeBytes(dataPath(folder + u'/' + QString::fromLatin1(name)), bytes);
    }

    static frmBackUp &openBackup()
    {
        ScreenCode = 22;
        return ui::Open<frmBackUp>();
    }
    // A whole run, answering its closing message.
    void runToEnd(frmBackUp &f)
    {
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdBackUp);
        ASSERT_FALSE(shownBoxTexts().isEmpty());
        EXPECT_EQ(shownBoxTexts().last(), Complete);
        vb::BoxScript::ClearShown();
    }
    // A whole run whose only box is the closing one, naming the parts not backed up.
    void runNotComplete(frmBackUp &f, const QStringList &parts)
    {
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdBackUp);
        EXPECT_EQ(shownBoxTexts(), QStringList{NotComplete("The backup is not complete.", parts)});
    }
    // Clicks Stop at the first file copied after the log line.
    static QMetaObject::Connection stopAfterLine(frmBackUp &f, const QString &line)
    {
        return QObject::connect(f.lstAction->model(), &QAbstractItemModel::rowsInserted, &f, [&f, line] {
            if (f.lstAction->List(f.lstAction->ListCount() - 1) == line && f.cmdStop->isEnabled())
                QTimer::singleShot(0, &f, [&f] { ui::Click(f.cmdStop); });
        });
    }

    std::unique_ptr<QTemporaryDir> m_backup;
};

TEST_F(BackupWindowTest, CopiesTheGeneralFilesAndTheClassesOfThisSchoolYear)
{
    frmBackUp &f = openBackup();
    EXPECT_EQ(Lines(f.lstClasses), QStringList({QStringLiteral("8C"), QStringLiteral("9B")}));
    EXPECT_TRUE(f.lstClasses->Selected(0) && f.lstClasses->Selected(1));
    EXPECT_EQ(Lines(f.lstAction), QStringList{QStringLiteral("Ready")});
    EXPECT_EQ(ui::Caption(f.lblDestination), destination());
    runToEnd(f);

    QStringList expected = {"General.scm", "TEMPLATE.DAT", "Unit1.mtp", "VORQ9USR.CFG", "Rows.spx", "Words.cud",
                            "QZ9B06/CL9B.Y06", "QZ9B06/M19B.Y06"};
    for (const QString &name : QDir(classFolder()).entryList(QDir::Files))
        if (name != QString::fromLatin1(ClassLockFileName))
            expected << QStringLiteral("QZ8C06/") + name;
    expected.sort();
    const Tree tree = TreeOf(destination());
    QStringList copied = tree.keys();
    copied.sort();
    EXPECT_EQ(copied, expected);
    EXPECT_EQ(tree.value(QStringLiteral("QZ8C06/CL8C.Y06")), readBytes(classFile(QStringLiteral("CL8C.Y06"))));
    // A drive that keeps no rights (FAT, NTFS) gives every file the same.
    if (DriveKeepsRights(destination()))
        EXPECT_EQ(QFile::permissions(backupOf(QStringLiteral("VORQ9USR.CFG"))),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    EXPECT_EQ(LastBackupDate, "2006 10 16");
    EXPECT_EQ(UserConfigChanged, 1);
    const QStringList log = Lines(f.lstAction);
    EXPECT_EQ(log, Lines(f.lstPhantom));
    EXPECT_EQ(log.mid(0, 5), QStringList({"Backing up general files - see above", "", "Backing up: 8C",
                                          "  - creating folder: QZ8C06", "  - copying files - see above"}));
    EXPECT_EQ(log.mid(log.size() - 3), QStringList({"  - finished", "", "Finished"}));
    EXPECT_TRUE(f.cmdBackUp->isEnabled());
    EXPECT_TRUE(f.cmdCancel->isEnabled());
    EXPECT_FALSE(f.cmdStop->isEnabled());
}

TEST_F(BackupWindowTest, ADestinationInTheDataFolderOrInAClassFolderIsRefused)
{
    const QString same = QStringLiteral("Your SOURCE and DESTINATION paths are the same.");
    const QString inside = QStringLiteral("Your DESTINATION is 'inside' a folder that begins with 'QZ'.");
    struct Case {
        QString folder;
        QStringList starts; // the messages, by their start
    };
    const QString root = dataFolder();
    // A temporary data folder whose random name holds "QZ" is refused for that as well.
    const QStringList sameFolder = root.contains(QStringLiteral("qz"), Qt::CaseInsensitive) ? QStringList{same, inside}
                                                                                             : QStringList{same};
    const Case cases[] = {
        {root, sameFolder},
        {root.toUpper(), sameFolder},
        {root + QStringLiteral("\\"), sameFolder},
        {root + QStringLiteral("/"), sameFolder},
        {root + QStringLiteral("/sub/.."), sameFolder},
        {destination() + QStringLiteral("/Quiz"), {}},
        {destination() + QStringLiteral("/QZ8C06"), {inside}},
        {destination() + QStringLiteral("/Bizqzone"), {inside}},
    };
    frmBackUp &f = openBackup();
    for (const Case &c : cases) {
        vb::BoxScript::ClearShown();
        for (qsizetype i = 0; i < c.starts.size(); ++i)
            answerBoxes({vb::vbOK});
        BackupFolder = c.folder;
        f.CheckBackupDestination();
        EXPECT_EQ(ReplyCode, c.starts.isEmpty() ? 0 : 1) << c.folder.toStdString();
        const QStringList texts = shownBoxTexts();
        ASSERT_EQ(texts.size(), c.starts.size()) << c.folder.toStdString();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(texts[i].startsWith(c.starts[i])) << c.folder.toStdString();
            EXPECT_EQ(shownBoxTitles()[i], "DESTINATION PATH ERROR");
        }
    }

    // Started with the folder list on the data folder, the run copies nothing.
    f.dirHDir->SetPath(root);
    vb::BoxScript::ClearShown();
    for (qsizetype i = 0; i < sameFolder.size(); ++i)
        answerBoxes({vb::vbOK});
    ui::Click(f.cmdBackUp);
    ASSERT_FALSE(shownBoxTexts().isEmpty());
    EXPECT_TRUE(shownBoxTexts().first().startsWith(same));
    EXPECT_TRUE(TreeOf(destination()).isEmpty());
    EXPECT_TRUE(LastBackupDate.isEmpty());
}

// A destination whose path has a letter the settings file cannot hold is named in a box and still
// taken for this session.
TEST_F(BackupWindowTest, ADestinationTheSettingsCannotHoldIsNamedAndUsedForTheSession)
{
    const QString folder = destination() + QStringLiteral("/łukasz");
    ASSERT_TRUE(QDir().mkpath(folder));
    frmBackUp &f = openBackup();
    answerBoxes({vb::vbOK, vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(folder + QStringLiteral("/Don't_Delete_Me"))});
    ui::Click(f.cmdBackupBrowse);
    ASSERT_EQ(shownBoxTitles().size(), 2);
    EXPECT_EQ(shownBoxTitles().last(), "Destination Path for Backup");
    EXPECT_TRUE(shownBoxTexts().last().contains(QStringLiteral("[ł] (U+0142)")));
    EXPECT_TRUE(shownBoxTexts().last().contains(QStringLiteral("used until you close Tessolin")));
    EXPECT_EQ(vb::NormalPath(BackupFolder), folder);
}

TEST_F(BackupWindowTest, ANewRunAsksBeforeReplacingAndKeepsFilesTheClassNoLongerHas)
{
    frmBackUp &f = openBackup();
    runToEnd(f);
    const Tree first = TreeOf(destination());

    writeBytes(classFile(QStringLiteral("CL8C.Y06")), "changed 8C\r\n");
    writeBytes(dataPath(QStringLiteral("QZ9B06/CL9B.Y06")), "changed 9B\r\n");
    QFile::remove(dataPath(QStringLiteral("QZ9B06/M19B.Y06")));
    ui::Click(f.chkOverwrite);
    answerBoxes({vb::vbNo, vb::vbYes, vb::vbOK});
    ui::Click(f.cmdBackUp);
    // The class whose backup was kept was not backed up by this run.
    EXPECT_EQ(shownBoxTexts().last(), NotComplete("The backup is not complete.",
                                                  {QStringLiteral("class 8C: the backup on the DESTINATION was kept")}));

    const Tree second = TreeOf(destination());
    for (auto it = first.begin(); it != first.end(); ++it) {
        if (it.key().startsWith(QStringLiteral("QZ8C06/")))
            EXPECT_EQ(second.value(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(second.value(QStringLiteral("QZ9B06/CL9B.Y06")), "changed 9B\r\n");
    EXPECT_EQ(second.value(QStringLiteral("QZ9B06/M19B.Y06")), "marks 9B\r\n");
    // The backup replaced keeps its files beside the new one as the previous generation.
    EXPECT_EQ(second.value(QStringLiteral("QZ9B06~old/M19B.Y06")), "marks 9B\r\n");
    EXPECT_EQ(second.value(QStringLiteral("QZ9B06~old/CL9B.Y06")), "class 9B\r\n");
    EXPECT_EQ(second.size(), first.size() + 2) << "nothing else is left beside the backups";
    EXPECT_TRUE(Lines(f.lstAction).contains(QStringLiteral("  - did not replace backup QZ8C06")));
    EXPECT_EQ(BackupAskBeforeReplace, 1);
}

// A class and a general file changed on the backup drive after the backup, whatever the
// replace option says.
TEST_F(BackupWindowTest, ABackupAnsweredNoNamesWhatWasNotCopiedAndKeepsTheDate)
{
    frmBackUp &f = openBackup();
    runToEnd(f);
    ASSERT_EQ(f.chkOverwrite->Value(), vb::vbUnchecked);
    LastBackupDate = QStringLiteral("2006 09 30");
    const QString drivesClass = backupOf(QStringLiteral("QZ9B06/CL9B.Y06"));
    const QString drivesConfig = backupOf(QStringLiteral("VORQ9USR.CFG"));
    for (const QString &path : {drivesClass, drivesConfig}) {
        writeBytes(path, "edited on the drive\r\n");
        MakeLater(path);
    }
    writeBytes(classFile(QStringLiteral("CL8C.Y06")), "changed 8C\r\n");
    answerBoxes({vb::vbNo, vb::vbNo, vb::vbOK});
    ui::Click(f.cmdBackUp);

    EXPECT_EQ(readBytes(drivesClass), "edited on the drive\r\n");
    EXPECT_EQ(readBytes(drivesConfig), "edited on the drive\r\n");
    EXPECT_FALSE(QFileInfo::exists(backupOf(QStringLiteral("QZ9B06~old"))));
    EXPECT_EQ(readBytes(backupOf(QStringLiteral("QZ8C06/CL8C.Y06"))), "changed 8C\r\n");
    ASSERT_EQ(shownBoxTexts().size(), 3);
    EXPECT_EQ(shownBoxTexts().last(),
              NotComplete("The backup is not complete.",
                          {QStringLiteral("VORQ9USR.CFG: a newer copy on the DESTINATION was kept"),
                           QStringLiteral("class 9B: newer files on the DESTINATION were kept")}));
    EXPECT_EQ(shownBoxTitles().last(), ProgramTitle + QStringLiteral(" - BACKUP"));
    EXPECT_EQ(LastBackupDate, "2006 09 30");
    const QStringList log = Lines(f.lstPhantom);
    EXPECT_TRUE(log.contains(QStringLiteral("  - did not replace VORQ9USR.CFG")));
    EXPECT_TRUE(log.contains(QStringLiteral("  - did not replace backup QZ9B06")));
    EXPECT_EQ(log.last(), "Backup not complete.");
    EXPECT_EQ(Lines(f.lstAction), log);
    EXPECT_TRUE(f.cmdBackUp->isEnabled() && f.cmdCancel->isEnabled() && !f.cmdStop->isEnabled());
}

TEST_F(BackupWindowTest, NewerFilesOnTheDestinationAreReplacedOnlyAfterYesAndOneGenerationIsKept)
{
    frmBackUp &f = openBackup();
    runToEnd(f);
    const QString drivesClass = backupOf(QStringLiteral("QZ9B06/CL9B.Y06"));
    const QString drivesConfig = backupOf(QStringLiteral("VORQ9USR.CFG"));
    for (const QString &path : {drivesClass, drivesConfig}) {
        writeBytes(path, "edited on the drive\r\n");
        MakeLater(path);
    }
    answerBoxes({vb::vbYes, vb::vbYes, vb::vbOK});
    ui::Click(f.cmdBackUp);
    const QStringList titles = shownBoxTitles();
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles.mid(0, 2), QStringList(2, QStringLiteral("NEWER FILES ON THE DESTINATION")));
    EXPECT_TRUE(shownBoxTexts()[0].contains(vb::ShownPath(drivesConfig)));
    EXPECT_TRUE(shownBoxTexts()[1].contains(vb::ShownPath(drivesClass)));
    EXPECT_FALSE(shownBoxTexts()[1].contains(QStringLiteral("M19B.Y06")));
    // Each question says where Yes leaves the newer files.
    EXPECT_TRUE(
        shownBoxTexts()[0].contains(QStringLiteral("If you answer Yes, the newer files are replaced and not kept.")));
    EXPECT_TRUE(shownBoxTexts()[1].contains(
        QStringLiteral("If you answer Yes, the newer files are kept in QZ9B06~old only until the next backup.")));
    vb::BoxScript::ClearShown();
    Tree tree = TreeOf(destination());
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06/CL9B.Y06")), "class 9B\r\n");
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06~old/CL9B.Y06")), "edited on the drive\r\n");
    EXPECT_EQ(tree.value(QStringLiteral("VORQ9USR.CFG")), "VORQ9USR.CFG\r\n");
    if (DriveKeepsRights(destination()))
        EXPECT_EQ(QFile::permissions(drivesConfig) & (QFile::ReadGroup | QFile::ReadOther), 0);

    // The copies keep their sources' times: the next run asks nothing, and keeps one generation.
    writeBytes(dataPath(QStringLiteral("QZ9B06/CL9B.Y06")), "third 9B\r\n");
    runToEnd(f);
    tree = TreeOf(destination());
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06/CL9B.Y06")), "third 9B\r\n");
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06~old/CL9B.Y06")), "class 9B\r\n");
    EXPECT_EQ(QDir(destination()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("QZ8C06"), QStringLiteral("QZ8C06~old"), QStringLiteral("QZ9B06"),
                           QStringLiteral("QZ9B06~old")}));
}

// A file of the destination is newer than its source by the times the drive reports, down to
// the step its times show: a quarter second later, where the drive keeps such times, is newer;
// the source's time kept rounded up to two seconds, as a drive that keeps no finer times may
// keep a copy's time, is not.
TEST_F(BackupWindowTest, ADestinationFileIsNewerDownToTheStepOfTheTimesItsDriveKeeps)
{
    frmBackUp &f = openBackup();
    runToEnd(f);
    const QString source = dataPath(QStringLiteral("QZ9B06/CL9B.Y06"));
    const QString drives = backupOf(QStringLiteral("QZ9B06/CL9B.Y06"));
    constexpr qint64 Second = 1000000000;
    const qint64 evenSecond = 1160000000 * Second;
    const qint64 sourceTime = evenSecond + Second / 2;
    struct Case {
        const char *what;
        qint64 drivesTime;
        bool asked;
    };
    const Case cases[] = {
        {"a quarter second later", sourceTime + Second / 4, true},
        {"the source's time rounded up to two seconds", evenSecond + 2 * Second, false},
        {"a second earlier", sourceTime - Second, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(drives, "edited on the drive\r\n");
        if (SetModifiedTime(source, sourceTime) != sourceTime || SetModifiedTime(drives, c.drivesTime) != c.drivesTime)
            GTEST_SKIP() << "the drive under the temporary folder keeps no times to a quarter second";
        vb::BoxScript::ClearShown();
        if (c.asked)
            answerBoxes({vb::vbNo});
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdBackUp);
        ASSERT_EQ(shownBoxTitles().size(), c.asked ? 2 : 1) << shownBoxTitles().join(u'|').toStdString();
        EXPECT_EQ(shownBoxTitles().first() == QStringLiteral("NEWER FILES ON THE DESTINATION"), c.asked);
        EXPECT_EQ(readBytes(drives), c.asked ? QByteArray("edited on the drive\r\n") : QByteArray("class 9B\r\n"));
    }
}

TEST_F(BackupWindowTest, AStopOrAnErrorInAClassKeepsTheEarlierBackupAndTheDate)
{
    frmBackUp &f = openBackup();
    runToEnd(f);
    const Tree earlier = TreeOf(destination());
    writeBytes(classFile(QStringLiteral("CL8C.Y06")), "changed 8C\r\n");
    writeBytes(classFile(QStringLiteral("M18C.Y06")), "changed marks\r\n");
    LastBackupDate = QStringLiteral("2006 09 30");

    // Stop after the class's first file.
    const auto stopper = stopAfterLine(f, QStringLiteral("  - copying files - see above"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdBackUp);
    QObject::disconnect(stopper);
    EXPECT_EQ(TreeOf(destination()), earlier);
    const QStringList log = Lines(f.lstAction);
    EXPECT_EQ(log.mid(log.size() - 3),
              QStringList({"  - stopped: QZ8C06 left as it was", "", "Backup stopped."}));
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTexts().last(),
              NotComplete("The backup was stopped: it is not complete.",
                          {QStringLiteral("class 8C: stopped while copying"),
                           QStringLiteral("class 9B: not reached")}));
    EXPECT_EQ(LastBackupDate, "2006 09 30");
    EXPECT_TRUE(f.cmdBackUp->isEnabled() && f.cmdCancel->isEnabled() && !f.cmdStop->isEnabled());

    // A file that cannot be read.
    vb::Unload<frmBackUp>();
    ui::Settle();
    {
        QFile big(classFile(QStringLiteral("ZZ.BIG")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(vb::MaxReadFileSize + 1)); // sparse: takes no room on the disk
    }
    frmBackUp &g = openBackup();
    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbOK, vb::vbOK});
    ui::Click(g.cmdBackUp);
    ASSERT_EQ(shownBoxTexts().size(), 2);
    EXPECT_EQ(shownBoxTitles().first(), "BACKUP ERROR");
    EXPECT_EQ(shownBoxTexts().first(), "An unexpected Out of memory error has occurred.");
    EXPECT_EQ(shownBoxTexts().last(),
              NotComplete("The backup ended at an error: it is not complete.",
                          {QStringLiteral("class 8C: Out of memory"), QStringLiteral("class 9B: not reached")}));
    EXPECT_EQ(TreeOf(destination()), earlier);
    EXPECT_TRUE(Lines(g.lstPhantom).contains(QStringLiteral("  - stopped: QZ8C06 left as it was")));
    EXPECT_EQ(LastBackupDate, "2006 09 30");
    EXPECT_TRUE(g.cmdBackUp->isEnabled() && g.cmdCancel->isEnabled() && !g.cmdStop->isEnabled());

    // An earlier backup marked read-only is not replaced.
    if (!DriveKeepsRights(destination())) {
        std::cout << "The drive keeps no rights: no backup on it can be marked read-only.\n";
        return;
    }
    QFile::remove(classFile(QStringLiteral("ZZ.BIG")));
    const QString kept = backupOf(QStringLiteral("QZ8C06/CL8C.Y06"));
    const auto rights = QFile::permissions(kept);
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::ReadUser));
    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbOK, vb::vbOK});
    ui::Click(g.cmdBackUp);
    QFile::setPermissions(kept, rights);
    ASSERT_EQ(shownBoxTexts().size(), 2);
    EXPECT_EQ(shownBoxTexts().first(), "An unexpected Permission denied error has occurred.");
    EXPECT_TRUE(shownBoxTexts().last().contains(QStringLiteral("   class 8C: Permission denied\n")));
    EXPECT_EQ(TreeOf(destination()), earlier);
    EXPECT_EQ(LastBackupDate, "2006 09 30");
}

// Something the backup did not put where the run would write: a link (to a folder or to a file),
// a file, a pipe or a folder, at a class's backup folder, the copy made beside it, the earlier
// backup, or a general file. The run names it and goes on with the rest (the class after it
// too), and it stays as it was, a link's target with it.
TEST_F(BackupWindowTest, SomethingElseAtABackupNameIsNamedAndLeftAsItWas)
{
    enum Thing { LinkToFolder, LinkToFile, PlainFile, Pipe, Folder };
    struct Case {
        const char *name;
        Thing thing;
        const char *part; // as the closing box names it
        const char *is;
    };
    const Case cases[] = {
        {"QZ8C06~new", LinkToFolder, "class 8C", "is a link"},
        {"QZ8C06~old", LinkToFolder, "class 8C", "is a link"},
        {"QZ8C06", LinkToFolder, "class 8C", "is a link"},
        {"VORQ9USR.CFG", LinkToFile, "VORQ9USR.CFG", "is a link"},
        {"QZ8C06", Pipe, "class 8C", "is not a folder"},
        {"QZ8C06", PlainFile, "class 8C", "is not a folder"},
        {"QZ8C06~old", PlainFile, "class 8C", "is not a folder"},
        {"QZ8C06~new", Pipe, "class 8C", "is not a folder"},
        {"General.scm", Folder, "General.scm", "is not a regular file"},
        {"Unit1.mtp", Pipe, "Unit1.mtp", "is not a regular file"},
    };
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    writeBytes(outside.filePath(QStringLiteral("CL8C.Y06")), "outside\r\n");
    writeBytes(outside.filePath(QStringLiteral("keep.txt")), "outside\r\n");
    const Tree outsideBefore = TreeOf(outside.path());
    frmBackUp &f = openBackup();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " thing " + std::to_string(c.thing));
        m_backup = FolderWithoutPrefix();
        f.dirHDir->SetPath(destination());
        runToEnd(f);
        const QString planted = backupOf(QString::fromLatin1(c.name));
        if (QFileInfo(planted).isDir())
            QDir(planted).removeRecursively();
        else
            QFile::remove(planted);
        switch (c.thing) {
        case LinkToFolder:
        case LinkToFile:
            ASSERT_TRUE(QFile::link(c.thing == LinkToFile ? outside.filePath(QStringLiteral("keep.txt")) : outside.path(),
                                    planted));
            break;
        case PlainFile:
            writeBytes(planted, "the teacher's\r\n");
            break;
        case Pipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(planted).constData(), 0600), 0);
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkpath(planted));
            writeBytes(planted + QStringLiteral("/keep.txt"), "the teacher's\r\n");
            break;
        }
        writeBytes(dataPath(QStringLiteral("QZ9B06/CL9B.Y06")), QByteArray("9B before ") + c.name + "\r\n");
        LastBackupDate = QStringLiteral("2006 09 30");
        vb::BoxScript::ClearShown();

        answerBoxes({vb::vbOK, vb::vbOK});
        ui::Click(f.cmdBackUp);
        EXPECT_EQ(TreeOf(outside.path()), outsideBefore);
        const QFileInfo there(planted);
        switch (c.thing) {
        case LinkToFolder:
        case LinkToFile:
            EXPECT_TRUE(there.isSymLink());
            break;
        case PlainFile:
            EXPECT_EQ(readBytes(planted), "the teacher's\r\n");
            break;
        case Pipe:
            EXPECT_TRUE(there.exists() && !there.isFile() && !there.isDir() && !there.isSymLink());
            break;
        case Folder:
            EXPECT_EQ(readBytes(planted + QStringLiteral("/keep.txt")), "the teacher's\r\n");
            break;
        }
        ASSERT_EQ(shownBoxTexts().size(), 2) << shownBoxTexts().join(u'|').toStdString();
        EXPECT_EQ(shownBoxTitles().first(), "BACKUP ERROR");
        EXPECT_TRUE(shownBoxTexts().first().contains(vb::ShownPath(planted))) << shownBoxTexts().first().toStdString();
        EXPECT_TRUE(
            shownBoxTexts().first().contains(QString::fromLatin1(c.part) + QStringLiteral(" was not backed up")));
        EXPECT_EQ(shownBoxTexts().last(),
                  NotComplete("The backup is not complete.",
                              {QString::fromLatin1(c.part) + QStringLiteral(": ") + QString::fromLatin1(c.name) +
                               QStringLiteral(" on the DESTINATION ") + QString::fromLatin1(c.is)}));
        EXPECT_TRUE(Lines(f.lstPhantom)
                        .contains(QStringLiteral("  - not copied: ") + QString::fromLatin1(c.name) + u' ' +
                                  QString::fromLatin1(c.is)));
        // The log says only what was done: no folder was created for the class.
        EXPECT_EQ(Lines(f.lstPhantom).contains(QStringLiteral("  - creating folder: QZ8C06")),
                  qstrcmp(c.part, "class 8C") != 0);
        EXPECT_EQ(LastBackupDate, "2006 09 30");
        // The other parts are backed up, the class after it too.
        EXPECT_EQ(readBytes(backupOf(QStringLiteral("QZ9B06/CL9B.Y06"))),
                  readBytes(dataPath(QStringLiteral("QZ9B06/CL9B.Y06"))));
        EXPECT_EQ(readBytes(backupOf(QStringLiteral("TEMPLATE.DAT"))), "TEMPLATE.DAT\r\n");
    }

    // The folder chosen may itself be a link: it is the destination, and the backup completes.
    m_backup = FolderWithoutPrefix();
    const std::unique_ptr<QTemporaryDir> elsewhere = FolderWithoutPrefix();
    const QString chosen = elsewhere->filePath(QStringLiteral("Backups"));
    ASSERT_TRUE(QFile::link(destination(), chosen));
    f.dirHDir->SetPath(chosen);
    vb::BoxScript::ClearShown();
    runToEnd(f);
    EXPECT_EQ(readBytes(backupOf(QStringLiteral("QZ8C06/CL8C.Y06"))), readBytes(classFile(QStringLiteral("CL8C.Y06"))));
    EXPECT_EQ(LastBackupDate, "2006 10 16");
    EXPECT_EQ(TreeOf(outside.path()), outsideBefore);
}

// A link put on the destination after the run looked: while the question about the class waits
// (NEWER FILES, A FOLDER EXISTS) or while its files are copied. Each removal, move, creation and
// write looks again as it acts, so the link's target stays as it was, the class is named as not
// backed up and the run goes on.
TEST_F(BackupWindowTest, ALinkPutOnTheDestinationDuringTheRunIsRefusedWhenTheRunReachesIt)
{
    enum When { WhileNewerFilesAsks, WhileFolderExistsAsks, WhileCopying };
    struct Case {
        const char *link;
        When when;
    };
    const Case cases[] = {
        {"QZ9B06~new", WhileNewerFilesAsks}, {"QZ9B06~old", WhileNewerFilesAsks}, {"QZ9B06", WhileNewerFilesAsks},
        {"QZ9B06~new", WhileFolderExistsAsks}, {"QZ9B06~old", WhileFolderExistsAsks}, {"QZ9B06", WhileFolderExistsAsks},
        {"QZ9B06~new", WhileCopying}, {"QZ9B06~old", WhileCopying}, {"QZ9B06", WhileCopying},
    };
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QDir(outside.path()).mkpath(QStringLiteral("kept"));
    writeBytes(outside.filePath(QStringLiteral("CL9B.Y06")), "outside\r\n");
    writeBytes(outside.filePath(QStringLiteral("kept/keep.txt")), "outside\r\n");
    const Tree outsideBefore = TreeOf(outside.path());
    const auto outsideNames = [&] {
        return QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList namesBefore = outsideNames();
    frmBackUp &f = openBackup();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.link) + " at moment " + std::to_string(c.when));
        m_backup = FolderWithoutPrefix();
        f.dirHDir->SetPath(destination());
        if (f.chkOverwrite->Value() == vb::vbChecked)
            ui::Click(f.chkOverwrite);
        runToEnd(f);
        const QString link = backupOf(QString::fromLatin1(c.link));
        // The folder at the name goes aside (kept by whoever put the link), the link takes its name.
        // Shared: a planting queued by the list's refill after the run must find it set.
        const auto planted = std::make_shared<bool>(false);
        const auto plant = [planted, link, &outside] {
            if (*planted)
                return;
            *planted = true;
            if (QFileInfo::exists(link))
                ASSERT_TRUE(QDir().rename(link, link + QStringLiteral(".aside")));
            ASSERT_TRUE(QFile::link(outside.path(), link));
        };
        writeBytes(classFile(QStringLiteral("CL8C.Y06")), QByteArray("8C before ") + c.link + "\r\n");
        LastBackupDate = QStringLiteral("2006 09 30");
        vb::BoxScript::ClearShown();

        QStringList questions;
        QMetaObject::Connection planter;
        switch (c.when) {
        case WhileNewerFilesAsks:
            writeBytes(backupOf(QStringLiteral("QZ9B06/CL9B.Y06")), "edited on the drive\r\n");
            MakeLater(backupOf(QStringLiteral("QZ9B06/CL9B.Y06")));
            vb::BoxScript::AnswerAfter(vb::vbYes, plant);
            questions << QStringLiteral("NEWER FILES ON THE DESTINATION");
            break;
        case WhileFolderExistsAsks:
            ui::Click(f.chkOverwrite);
            answerBoxes({vb::vbYes});
            vb::BoxScript::AnswerAfter(vb::vbYes, plant);
            questions << QStringLiteral("A FOLDER EXISTS for 8C") << QStringLiteral("A FOLDER EXISTS for 9B");
            break;
        case WhileCopying:
            // At the first file of 9B, once its new folder is made.
            planter = QObject::connect(f.lstAction->model(), &QAbstractItemModel::rowsInserted, &f, [&f, plant, planted] {
                if (!*planted && f.lstAction->List(f.lstAction->ListCount() - 1) == QStringLiteral("Backing up: 9B"))
                    QTimer::singleShot(0, &f, plant);
            });
            break;
        }
        answerBoxes({vb::vbOK, vb::vbOK});
        ui::Click(f.cmdBackUp);
        QObject::disconnect(planter);
        ASSERT_TRUE(*planted);

        EXPECT_EQ(TreeOf(outside.path()), outsideBefore);
        EXPECT_EQ(outsideNames(), namesBefore);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        const QStringList titles = shownBoxTitles();
        ASSERT_EQ(titles.size(), questions.size() + 2) << titles.join(u'|').toStdString();
        EXPECT_EQ(titles.mid(0, questions.size()), questions);
        const QString refused = shownBoxTexts()[questions.size()];
        EXPECT_EQ(titles[questions.size()], "BACKUP ERROR");
        EXPECT_TRUE(refused.contains(vb::ShownPath(link))) << refused.toStdString();
        EXPECT_TRUE(refused.contains(QStringLiteral("class 9B was not backed up")));
        EXPECT_EQ(shownBoxTexts().last(),
                  NotComplete("The backup is not complete.",
                              {QStringLiteral("class 9B: ") + QString::fromLatin1(c.link) +
                               QStringLiteral(" on the DESTINATION is a link")}));
        EXPECT_EQ(LastBackupDate, "2006 09 30");
        EXPECT_EQ(readBytes(backupOf(QStringLiteral("QZ8C06/CL8C.Y06"))),
                  readBytes(classFile(QStringLiteral("CL8C.Y06"))));
    }
}

// A drive that refuses the move that replaces nothing (NTFS through ntfs-3g, NFS, sshfs and most
// FUSE mounts) takes every backup all the same: each class takes its backup's place, the
// earlier one is kept as the previous generation, and a folder kept in the backup goes along.
TEST_F(BackupWindowTest, ADriveThatRefusesToMoveWithoutReplacingTakesEveryBackup)
{
    const RefusingCalls refusing({.noReplaceMove = true});
    frmBackUp &f = openBackup();
    runToEnd(f);
    ASSERT_TRUE(QDir().mkpath(backupOf(QStringLiteral("QZ9B06/Kept"))));
    writeBytes(backupOf(QStringLiteral("QZ9B06/Kept/keep.txt")), "kept\r\n");
    writeBytes(dataPath(QStringLiteral("QZ9B06/CL9B.Y06")), "changed 9B\r\n");
    runToEnd(f);
    const Tree tree = TreeOf(destination());
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06/CL9B.Y06")), "changed 9B\r\n");
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06~old/CL9B.Y06")), "class 9B\r\n");
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06/Kept/keep.txt")), "kept\r\n");
    EXPECT_EQ(tree.value(QStringLiteral("QZ8C06/CL8C.Y06")), readBytes(classFile(QStringLiteral("CL8C.Y06"))));
    EXPECT_EQ(LastBackupDate, "2006 10 16");
}

// Folder chains 15 000 and 1 500 levels deep in the copies that earlier runs left are removed
// with few files open (1 500 levels once ran out of open files and ended the class's every
// backup; 15 000 overflowed the stack). A chain in the generation before the backup is a folder
// the teacher kept, which is never removed.
TEST_F(BackupWindowTest, ADeepTreeOnTheDestinationIsRemovedWithFewFilesOpen)
{
    if (const QString why = WhyNoDeepChains(destination()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const RemovedAtEnd cleanup(destination());
    frmBackUp &f = openBackup();
    runToEnd(f);
    runToEnd(f);
    ASSERT_TRUE(QDir().mkpath(backupOf(QStringLiteral("QZ9B06~new"))));
    ASSERT_TRUE(MakeFolderChain(backupOf(QStringLiteral("QZ9B06~new")), 15000, "deep", 5000));
    ASSERT_TRUE(QDir().mkpath(backupOf(QStringLiteral("QZ8C06~new"))));
    ASSERT_TRUE(MakeFolderChain(backupOf(QStringLiteral("QZ8C06~new")), 1500, "deep"));
    writeBytes(dataPath(QStringLiteral("QZ9B06/CL9B.Y06")), "changed 9B\r\n");
    {
        const FewOpenFiles few(100);
        ASSERT_TRUE(few.ok());
        runToEnd(f);
    }
    EXPECT_FALSE(QFileInfo::exists(backupOf(QStringLiteral("QZ9B06~new"))));
    EXPECT_FALSE(QFileInfo::exists(backupOf(QStringLiteral("QZ8C06~new"))));
    const Tree tree = TreeOf(destination());
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06/CL9B.Y06")), "changed 9B\r\n");
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06~old/CL9B.Y06")), "class 9B\r\n");
}

// A tree on the destination that cannot be removed (the generation before the backup holds a
// file that may not be removed) is named in the closing box; the class's backup stays as it was
// and the run goes on to the next class.
TEST_F(BackupWindowTest, ATreeThatCannotBeRemovedIsNamedAndTheRunGoesOn)
{
    frmBackUp &f = openBackup();
    runToEnd(f);
    runToEnd(f);
    const QString stuck = backupOf(QStringLiteral("QZ8C06~old"));
    writeBytes(stuck + QStringLiteral("/stuck.txt"), "stuck\r\n");
    const Tree earlier = TreeOf(destination());
    writeBytes(classFile(QStringLiteral("CL8C.Y06")), "changed 8C\r\n");
    writeBytes(dataPath(QStringLiteral("QZ9B06/CL9B.Y06")), "changed 9B\r\n");
    LastBackupDate = QStringLiteral("2006 09 30");
    // Rights stop no one running as root: there the removal is refused as such a folder refuses it.
    const bool root = ::geteuid() == 0;
    ASSERT_TRUE(root || QFile::setPermissions(stuck, QFile::ReadOwner | QFile::ExeOwner));
    {
        const RefusingCalls refusing({.unremovableName = root ? QByteArray("stuck.txt") : QByteArray()});
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdBackUp);
    }
    QFile::setPermissions(stuck, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTexts().last(),
              NotComplete("The backup is not complete.",
                          {QStringLiteral("class 8C: QZ8C06~old on the DESTINATION could not be removed (Permission "
                                          "denied)")}));
    const Tree tree = TreeOf(destination());
    for (auto it = earlier.begin(); it != earlier.end(); ++it) {
        if (it.key().startsWith(QStringLiteral("QZ8C06/")))
            EXPECT_EQ(tree.value(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(tree.value(QStringLiteral("QZ8C06~old/stuck.txt")), "stuck\r\n");
    EXPECT_FALSE(QFileInfo::exists(backupOf(QStringLiteral("QZ8C06~new"))));
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06/CL9B.Y06")), "changed 9B\r\n");
    const QStringList log = Lines(f.lstPhantom);
    EXPECT_TRUE(log.contains(QStringLiteral("  - could not remove QZ8C06~old")));
    EXPECT_EQ(log.last(), "Backup not complete.");
    EXPECT_EQ(LastBackupDate, "2006 09 30");
}

// Entries of a class folder or of the data folder's general files that are not regular files
// are not copied: a link's target may be anything (read by all on the drive), a FIFO has no end.
// Each is named, and the run goes on to the classes after it.
TEST_F(BackupWindowTest, EntriesThatAreNotRegularFilesAreNamedAndTheRunGoesOn)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    writeBytes(outside.filePath(QStringLiteral("secret.txt")), "not for the drive\r\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(outside.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("secret.txt")), classFile(QStringLiteral("LINK.Y06"))));
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("pipe")), classFile(QStringLiteral("TOPIPE.Y06"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(classFile(QStringLiteral("PIPE.Y06"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("secret.txt")), dataPath(QStringLiteral("Linked.scm"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataPath(QStringLiteral("Pipe.spx"))).constData(), 0600), 0);
    LastBackupDate = QStringLiteral("2006 09 30");

    frmBackUp &f = openBackup();
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdBackUp);
    ASSERT_EQ(shownBoxTexts().size(), 1);
    const QString closing = shownBoxTexts().last();
    EXPECT_TRUE(closing.startsWith(QStringLiteral("The backup is not complete.\n\nNot backed up:\n")));
    const QStringList named = {QStringLiteral("   Linked.scm: it is a link\n"),
                               QStringLiteral("   Pipe.spx: it is not a regular file\n"),
                               QStringLiteral("   LINK.Y06 of class 8C: it is a link\n"),
                               QStringLiteral("   TOPIPE.Y06 of class 8C: it is a link\n"),
                               QStringLiteral("   PIPE.Y06 of class 8C: it is not a regular file\n")};
    for (const QString &line : named)
        EXPECT_TRUE(closing.contains(line)) << line.toStdString() << closing.toStdString();
    EXPECT_EQ(closing.count(QStringLiteral("\n   ")), named.size()) << closing.toStdString();
    const QStringList log = Lines(f.lstPhantom);
    for (const char *line : {"  - not copied: Linked.scm is a link", "  - not copied: Pipe.spx is not a regular file",
                             "  - not copied: LINK.Y06 is a link", "  - not copied: TOPIPE.Y06 is a link",
                             "  - not copied: PIPE.Y06 is not a regular file"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << line;

    const Tree tree = TreeOf(destination());
    for (const char *name : {"Linked.scm", "Pipe.spx", "QZ8C06/LINK.Y06", "QZ8C06/TOPIPE.Y06", "QZ8C06/PIPE.Y06"})
        EXPECT_FALSE(QFileInfo::exists(backupOf(QString::fromLatin1(name)))) << name;
    // The rest of the class, the general files and the class after it are backed up.
    EXPECT_EQ(tree.value(QStringLiteral("QZ8C06/CL8C.Y06")), readBytes(classFile(QStringLiteral("CL8C.Y06"))));
    EXPECT_EQ(tree.value(QStringLiteral("General.scm")), "General.scm\r\n");
    EXPECT_EQ(tree.value(QStringLiteral("QZ9B06/CL9B.Y06")), "class 9B\r\n");
    EXPECT_EQ(log.last(), "Backup not complete.");
    EXPECT_EQ(LastBackupDate, "2006 09 30");
}

// A class that only its owner may read: the backup lets the group and others no further into a
// copy than into its source, and the owner may always replace a copy. The user's usual mask
// would let everyone read a plain copy. A class folder that is a link is not followed: it is
// named and not backed up.
TEST_F(BackupWindowTest, CopiesGiveNoMoreRightsThanTheirSourcesAndALinkedClassIsNamed)
{
    const mode_t usualMask = ::umask(022);
    const auto restoreMask = qScopeGuard([usualMask] { ::umask(usualMask); });
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QDir(outside.path()).mkpath(QStringLiteral("QZ5L06"));
    writeBytes(outside.filePath(QStringLiteral("QZ5L06/CL5L.Y06")), "not for the drive\r\n");
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("QZ5L06")), dataPath(QStringLiteral("QZ5L06"))));
    writeBytes(dataPath(QStringLiteral("QZ9B06/R19B.Y06")), "read-only 9B\r\n");
    struct Case {
        const char *name;
        unsigned source;
        unsigned copy;
    };
    const Case cases[] = {
        {"QZ9B06", 0700, 0700},          {"QZ9B06/CL9B.Y06", 0600, 0600}, {"QZ9B06/M19B.Y06", 0640, 0640},
        {"QZ9B06/R19B.Y06", 0400, 0600}, {"General.scm", 0600, 0600},     {"Unit1.mtp", 0644, 0644},
    };
    for (const Case &c : cases)
        ::chmod(QFile::encodeName(dataPath(QString::fromLatin1(c.name))).constData(), c.source);
    const bool keepsRights = DriveKeepsRights(dataFolder()) && DriveKeepsRights(destination());
    const auto checkRights = [&](const char *run) {
        if (!keepsRights) {
            std::cout << "The drive keeps no rights: the rights of the copies are not checked.\n";
            return;
        }
        for (const Case &c : cases)
            EXPECT_EQ(RightsOf(backupOf(QString::fromLatin1(c.name))), c.copy) << run << ' ' << c.name;
    };

    frmBackUp &f = openBackup();
    EXPECT_EQ(Lines(f.lstClasses), QStringList({QStringLiteral("8C"), QStringLiteral("9B")}));
    const Tree outsideBefore = TreeOf(outside.path());
    for (const char *run : {"first run", "second run"}) {
        SCOPED_TRACE(run);
        runNotComplete(f, {QStringLiteral("class 5L: it is a link")});
        EXPECT_TRUE(Lines(f.lstPhantom).contains(QStringLiteral("  - not copied: QZ5L06 is a link")));
        EXPECT_FALSE(QFileInfo::exists(backupOf(QStringLiteral("QZ5L06"))));
        EXPECT_EQ(readBytes(backupOf(QStringLiteral("QZ9B06/R19B.Y06"))), "read-only 9B\r\n");
        checkRights(run);
        // The next run replaces copies made under a wider mask: a replaced copy does not keep
        // the rights of the copy before it.
        for (const Case &c : cases)
            ::chmod(QFile::encodeName(backupOf(QString::fromLatin1(c.name))).constData(), 0755);
    }
    EXPECT_EQ(TreeOf(outside.path()), outsideBefore);
}

// A folder the teacher kept in a class's backup goes along with each new backup. Where the class
// has a file of its name, the folder stays where the teacher put it and that file is named as
// not backed up, run after run; an earlier generation holding a kept folder is never removed.
TEST_F(BackupWindowTest, AFolderKeptInAClassBackupIsNamedAndNeverDeleted)
{
    frmBackUp &f = openBackup();
    runToEnd(f);
    const QString kept = backupOf(QStringLiteral("QZ8C06/NOTES/keep.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).path()));
    writeBytes(kept, "the teacher's\r\n");
    writeBytes(classFile(QStringLiteral("NOTES")), "class notes\r\n");
    writeBytes(classFile(QStringLiteral("CL8C.Y06")), "changed 8C\r\n");
    LastBackupDate = QStringLiteral("2006 09 30");
    for (const char *run : {"first run", "second run"}) {
        SCOPED_TRACE(run);
        runNotComplete(f, {QStringLiteral("NOTES of class 8C: a folder of that name is kept in QZ8C06 on the "
                                          "DESTINATION")});
        EXPECT_TRUE(Lines(f.lstPhantom)
                        .contains(QStringLiteral("  - not copied: NOTES, a folder of that name is kept in QZ8C06")));
        EXPECT_EQ(readBytes(kept), "the teacher's\r\n");
        EXPECT_EQ(readBytes(backupOf(QStringLiteral("QZ8C06/CL8C.Y06"))), "changed 8C\r\n");
        EXPECT_EQ(LastBackupDate, "2006 09 30");
    }

    // Without a file of its name, the kept folder goes along with the backup.
    QFile::remove(classFile(QStringLiteral("NOTES")));
    vb::BoxScript::ClearShown();
    runToEnd(f);
    EXPECT_EQ(readBytes(kept), "the teacher's\r\n");
    EXPECT_FALSE(QFileInfo::exists(backupOf(QStringLiteral("QZ8C06~old/NOTES"))));

    // A kept folder that stayed in the earlier generation (a run that ended before it went
    // along) keeps that generation where it is, and the class is named.
    const QString left = backupOf(QStringLiteral("QZ8C06~old/LEFT/keep.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(left).path()));
    writeBytes(left, "left behind\r\n");
    writeBytes(classFile(QStringLiteral("CL8C.Y06")), "third 8C\r\n");
    runNotComplete(f, {QStringLiteral("class 8C: QZ8C06~old on the DESTINATION holds the folder LEFT; move it out "
                                      "of there")});
    EXPECT_TRUE(Lines(f.lstPhantom).contains(QStringLiteral("  - not copied: QZ8C06~old holds the folder LEFT")));
    EXPECT_EQ(readBytes(left), "left behind\r\n");
    EXPECT_EQ(readBytes(kept), "the teacher's\r\n");
    EXPECT_EQ(readBytes(backupOf(QStringLiteral("QZ8C06/CL8C.Y06"))), "changed 8C\r\n");
    EXPECT_EQ(readBytes(backupOf(QStringLiteral("QZ9B06/CL9B.Y06"))), "class 9B\r\n");
}

// Copies made before copies kept their times are as late as the day they were made: the same
// bytes are no newer files, and the run asks nothing.
TEST_F(BackupWindowTest, ACopyWithTheSameBytesAsItsSourceIsNotNewer)
{
    frmBackUp &f = openBackup();
    runToEnd(f);
    for (const QString &name : TreeOf(destination()).keys())
        MakeLater(backupOf(name));
    runToEnd(f);
    EXPECT_EQ(TreeOf(destination()).value(QStringLiteral("QZ9B06/CL9B.Y06")), "class 9B\r\n");
}

// While the teacher's configuration does not read whole, the drive's copy is replaced only after
// Yes, and the copies kept of the damaged file go beside it.
TEST_F(BackupWindowTest, ADamagedConfigurationReplacesTheDrivesCopyOnlyAfterYes)
{
    frmBackUp &f = openBackup();
    runToEnd(f);
    const QString drivesConfig = backupOf(QStringLiteral("VORQ9USR.CFG"));
    const QByteArray drives = readBytes(drivesConfig);
    writeBytes(dataPath(QStringLiteral("VORQ9USR.CFG")), "damaged\r\n");
    writeBytes(dataPath(QStringLiteral("VORQ9USR.CFG.damaged")), "first damaged\r\n");
    writeBytes(dataPath(QStringLiteral("VORQ9USR.CFG.damaged2")), "second damaged\r\n");
    writeBytes(dataPath(QStringLiteral("VORQ9USR.CFG.damagedX")), "not a kept copy\r\n");
    UserConfigDamaged = 1;
    LastBackupDate = QStringLiteral("2006 09 30");

    answerBoxes({vb::vbNo, vb::vbOK});
    ui::Click(f.cmdBackUp);
    ASSERT_EQ(vb::BoxScript::Shown().size(), 2);
    const vb::ShownBox &question = vb::BoxScript::Shown().first();
    EXPECT_EQ(question.title, "DAMAGED CONFIGURATION FILE");
    EXPECT_EQ(question.buttons, vb::vbYesNo);
    EXPECT_EQ(question.defaultButton, vb::vbDefaultButton2);
    EXPECT_TRUE(question.text.contains(vb::ShownPath(drivesConfig)));
    EXPECT_EQ(shownBoxTexts().last(),
              NotComplete("The backup is not complete.",
                          {QStringLiteral("VORQ9USR.CFG: it is damaged; the copy on the DESTINATION was kept")}));
    EXPECT_EQ(readBytes(drivesConfig), drives);
    EXPECT_EQ(readBytes(backupOf(QStringLiteral("VORQ9USR.CFG.damaged"))), "first damaged\r\n");
    EXPECT_EQ(readBytes(backupOf(QStringLiteral("VORQ9USR.CFG.damaged2"))), "second damaged\r\n");
    EXPECT_FALSE(QFileInfo::exists(backupOf(QStringLiteral("VORQ9USR.CFG.damagedX"))));
    for (const char *name : {"VORQ9USR.CFG.damaged", "VORQ9USR.CFG.damaged2"}) {
        if (DriveKeepsRights(destination()))
            EXPECT_EQ(QFile::permissions(backupOf(QString::fromLatin1(name))) & (QFile::ReadGroup | QFile::ReadOther),
                      0)
                << name;
    }
    EXPECT_EQ(LastBackupDate, "2006 09 30");
    vb::BoxScript::ClearShown();

    answerBoxes({vb::vbYes});
    runToEnd(f);
    EXPECT_EQ(readBytes(drivesConfig), "damaged\r\n");

    // A drive without the file gets it without a question.
    QFile::remove(drivesConfig);
    runToEnd(f);
    EXPECT_EQ(readBytes(drivesConfig), "damaged\r\n");
}

TEST_F(BackupWindowTest, WithFiveClassesTheProgressListStartsAgainAtTheThird)
{
    for (const char *folder : {"QZ10A06", "QZ11A06", "QZ12A06"})
        makeClass(QString::fromLatin1(folder), {{"CL.Y06", "class\r\n"}});
    frmBackUp &f = openBackup();
    ASSERT_EQ(f.lstClasses->ListCount(), 5);
    // How many classes had begun each time the list was emptied; a second run counts its classes
    // from its own first one.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        QList<int> begunAtClear;
        // The earlier run's log is not counted at the start's clearing.
        f.lstPhantom->Clear();
        const auto watch = QObject::connect(f.lstAction->model(), &QAbstractItemModel::modelReset, &f, [&] {
            begunAtClear << int(Lines(f.lstPhantom).filter(QStringLiteral("Backing up: ")).size());
        });
        runToEnd(f);
        QObject::disconnect(watch);
        EXPECT_EQ(begunAtClear, QList<int>({0, 2, 5}));
        EXPECT_EQ(Lines(f.lstAction), Lines(f.lstPhantom));
    }
}

TEST_F(BackupWindowTest, TheLastBackupLabelCountsDaysAndTurnsRedWhenTheReminderIsDue)
{
    struct Case {
        const char *date;
        int reminder;
        const char *days;
        bool red;
    };
    const Case cases[] = {
        {"2006 10 16", 12, "", false},
        {"2006 10 15", 12, "  (1 day ago)", false},
        {"2006 10 05", 12, "  (11 days ago)", false},
        {"2006 10 04", 12, "  (12 days ago)", true},
        {"2006 09 01", 12, "  (45 days ago)", true},
        {"2006 09 01", 0, "  (45 days ago)", false},
    };
    for (const Case &c : cases) {
        LastBackupDate = QString::fromLatin1(c.date);
        BackupReminderDays = int16_t(c.reminder);
        vb::Unload<frmBackUp>();
        ui::Settle();
        frmBackUp &f = openBackup();
        FormattedDate.clear();
        FormatDateForDisplay(LastBackupDate, 0);
        EXPECT_EQ(ui::Caption(f.lblBkUpDate), FormattedDate + QString::fromLatin1(c.days)) << c.date;
        EXPECT_EQ(vb::ForeColorOf(f.lblBkUpDate) == vb::vbRed, c.red) << c.date << " " << c.reminder;
    }
    LastBackupDate.clear();
    vb::Unload<frmBackUp>();
    ui::Settle();
    frmBackUp &f = openBackup();
    EXPECT_EQ(ui::Caption(f.lblBkUpDate), "A Backup has not been made.");
    EXPECT_EQ(vb::ForeColorOf(f.lblBkUpDate), vb::vbRed);
}

TEST_F(BackupWindowTest, TheFolderListOpensAtTheStoredDestinationOrAtHomeWhenItIsGone)
{
    frmBackUp &f = openBackup();
    EXPECT_EQ(f.dirHDir->Path(), destination());
    EXPECT_EQ(f.drvHDir->Drive(), vb::DriveListBox::DriveOfPath(destination()));
    vb::Unload<frmBackUp>();
    ui::Settle();

    BackupFolder = destination() + QStringLiteral("/gone");
    frmBackUp &g = openBackup();
    EXPECT_EQ(g.dirHDir->Path(), QDir::homePath());
    EXPECT_EQ(BackupFolder, QDir::homePath());
    EXPECT_EQ(ui::Caption(g.lblDestination), QDir::homePath());
    EXPECT_FALSE(g.drvHDir->Drive().isEmpty());
}

// Only the folder the list shows is read when the window opens: with a destination stored, the
// home folder is never opened (its drive, a network share that has stopped answering, would hold
// the window up); where the destination is gone the list shows the home folder, which is read.
TEST_F(BackupWindowTest, AStoredDestinationOpensWithoutTheHomeFolderBeingRead)
{
    QTemporaryDir homeFolder;
    ASSERT_TRUE(homeFolder.isValid());
    ASSERT_TRUE(QDir(homeFolder.path()).mkdir(QStringLiteral("Documents")));
    const QByteArray oldHome = qgetenv("HOME");
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });
    qputenv("HOME", QFile::encodeName(homeFolder.path()));
    ASSERT_EQ(QDir::homePath(), homeFolder.path());

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    const auto closeWatch = qScopeGuard([&] { ::close(watch); });
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(homeFolder.path()).constData(), IN_OPEN | IN_ACCESS), 0);
    char events[4096];

    frmBackUp &f = openBackup();
    EXPECT_EQ(f.dirHDir->Path(), destination());
    EXPECT_EQ(BackupFolder, destination());
    EXPECT_EQ(::read(watch, events, sizeof events), -1) << "the home folder was opened";
    vb::Unload<frmBackUp>();
    ui::Settle();

    BackupFolder = destination() + QStringLiteral("/gone");
    frmBackUp &g = openBackup();
    EXPECT_EQ(g.dirHDir->Path(), homeFolder.path());
    EXPECT_EQ(BackupFolder, homeFolder.path());
    EXPECT_GT(::read(watch, events, sizeof events), 0) << "the home folder shown was not read";
}

// The folders and the file being copied are named as they are spelt on the drive: a name in
// other capitals names another folder, or none, where case counts.
TEST_F(BackupWindowTest, TheFoldersAndTheFileCopiedAreShownAsTheyAreSpelt)
{
    const QString stick = destination() + QStringLiteral("/USB Stick");
    ASSERT_TRUE(QDir().mkpath(stick));
    BackupFolder = stick;
    frmBackUp &f = openBackup();
    EXPECT_EQ(ui::Caption(f.lblDestination), stick);
    EXPECT_EQ(f.lblDestination->toolTip(), u' ' + stick + u' ');
    EXPECT_EQ(ui::Caption(f.lblSource), DataRoot);
    EXPECT_EQ(f.lblSource->toolTip(), u' ' + DataRoot + u' ');
    const CaptionsShown file(f.lblFile);
    runToEnd(f);
    for (const char *name : {"CL9B.Y06", "M19B.Y06", "VORQ9USR.CFG"})
        EXPECT_TRUE(file.seen().contains(QLatin1String(name))) << name << " in " << file.seen().join(u'|').toStdString();
}

// The close box leaves as Back does: the reminder chosen is saved.
TEST_F(BackupWindowTest, TheCloseBoxSavesTheReminderChosen)
{
    BackupReminderDays = 15;
    frmBackUp &f = openBackup();
    ui::Pick(f.cboRemind, QStringLiteral("30"));
    f.close();
    ui::Settle();
    EXPECT_FALSE(f.isVisible());
    BackupReminderDays = 15;
    LoadUserConfig();
    EXPECT_EQ(BackupReminderDays, 30);
}

TEST_F(BackupWindowTest, AStoredReminderBeyondTheListIsSavedAsFifteen)
{
    BackupReminderDays = 40;
    frmBackUp &f = openBackup();
    EXPECT_EQ(f.cboRemind->ListCount(), 46);
    EXPECT_EQ(f.cboRemind->Text(), "15");
    ui::Click(f.cmdCancel);
    EXPECT_FALSE(f.isVisible());
    BackupReminderDays = 40;
    LoadUserConfig();
    EXPECT_EQ(BackupReminderDays, 15);
}

} // namespace
