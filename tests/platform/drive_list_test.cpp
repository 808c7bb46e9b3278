// The drive list reads the mount table alone: a drive that does not answer (a stalled network
// share, a stopped FUSE drive) never holds up the window that shows it. The table given here
// names mount points that do not exist on this machine: they are listed and found as drives of a
// path all the same, which they could not be if anything looked at them.
#include "fixture.h"
#include "windows.h"

#include "platform/folder_controls.h"
#include "platform/forms.h"

#include <QComboBox>
#include <QFileInfo>

using namespace vb;

namespace {

class frmDriveHost : public Form {
public:
    frmDriveHost() : Form(QStringLiteral("frmDriveHost")) { SetFixedSizeTwips(6000, 3000); }
};

// Prefixes of mount points named in the fixture table. The first test checks that no listed point
// exists on this machine, so every result below can come only from the table's text.
const QString AbsentMedia = QStringLiteral("/media/tessolin-absent-teacher");
const QString AbsentAutomounts = QStringLiteral("/mnt/tessolin-absent-auto");

class DriveListTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // Every test starts on the fixture table. TearDown passes an empty path, which returns the
        // list to the system's own table, before the base teardown runs.
        DriveListBox::SetMountTableForTests(fixturePath(QStringLiteral("mountinfo_drives")));
    }
    void TearDown() override
    {
        DriveListBox::SetMountTableForTests(QString());
        TessolinTest::TearDown();
    }

    // The expected list, in its expected order: the root first, then each drive once. The tab,
    // backslash and newline names come from escaped entries in the table. Both /share and
    // /share/inner are listed, but the automounter's directory itself is not.
    static QStringList expectedDrives()
    {
        return {QStringLiteral("/"),
                AbsentMedia + QStringLiteral("/MY STICK"),
                AbsentMedia + QStringLiteral("/TAB\tAND\\BACKSLASH"),
                AbsentAutomounts + QStringLiteral("/share"),
                AbsentAutomounts + QStringLiteral("/alone"),
                AbsentAutomounts + QStringLiteral("/share/inner"),
                QStringLiteral("/run/media/tessolin-absent-teacher/BACKUP"),
                AbsentMedia + QStringLiteral("/LINE\nEND"),
                AbsentMedia + QStringLiteral("/MY STICK2"),
                QStringLiteral("/mnt/tessolin-absent-stalled")};
    }
};

} // namespace

TEST_F(DriveListTest, TheListIsTheRootAndEachMountPointOfTheTableUnderMediaMntAndRunMediaOnce)
{
    ASSERT_TRUE(QFileInfo::exists(fixturePath(QStringLiteral("mountinfo_drives"))));
    const QStringList expected = expectedDrives();
    // The root is skipped because it always exists; every other drive must be absent.
    for (const QString &drive : expected.mid(1))
        ASSERT_FALSE(QFileInfo::exists(drive)) << drive.toStdString() << " exists on this machine";

    // Escapes undone; the automounter's point with the drive over it once, its point alone
    // too; /mnt itself, /home, /proc and /mediafiles are no drives.
    EXPECT_EQ(DriveListBox::MountedDrives(), expected);

    // The list box on an open window reports the same drives as the static call. Its inner
    // QComboBox shows them in that same order.
    frmDriveHost &f = ui::Open<frmDriveHost>();
    auto *drvHDir = new DriveListBox(&f, QStringLiteral("drvHDir"));
    EXPECT_EQ(drvHDir->Drives(), expected);
    auto *box = drvHDir->findChild<QComboBox *>();
    ASSERT_NE(box, nullptr);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    EXPECT_EQ(shown, expected);
}

TEST_F(DriveListTest, TheDriveOfAPathIsTheLongestListedPointThatHoldsItByItsTextAlone)
{
    const QString stick = AbsentMedia + QStringLiteral("/MY STICK");
    EXPECT_EQ(DriveListBox::DriveOfPath(stick), stick);
    // A trailing slash does not change the drive that is found.
    EXPECT_EQ(DriveListBox::DriveOfPath(stick + QStringLiteral("/")), stick);
    EXPECT_EQ(DriveListBox::DriveOfPath(stick + QStringLiteral("/Classes/QZ8B07")), stick);
    // A name that only begins like a drive is not on it.
    EXPECT_EQ(DriveListBox::DriveOfPath(stick + QStringLiteral("2/Classes")), stick + QStringLiteral("2"));
    EXPECT_EQ(DriveListBox::DriveOfPath(stick + QStringLiteral("S/Classes")), QStringLiteral("/"));
    EXPECT_EQ(DriveListBox::DriveOfPath(AbsentMedia + QStringLiteral("/TAB\tAND\\BACKSLASH/Backups")),
              AbsentMedia + QStringLiteral("/TAB\tAND\\BACKSLASH"));
    EXPECT_EQ(DriveListBox::DriveOfPath(AbsentMedia + QStringLiteral("/LINE\nEND/x")),
              AbsentMedia + QStringLiteral("/LINE\nEND"));
    // Drives within drives: the longest that holds the path.
    EXPECT_EQ(DriveListBox::DriveOfPath(AbsentAutomounts + QStringLiteral("/share/Classes")),
              AbsentAutomounts + QStringLiteral("/share"));
    // Here both /share and /share/inner hold the path, and the longer one wins.
    EXPECT_EQ(DriveListBox::DriveOfPath(AbsentAutomounts + QStringLiteral("/share/inner/Classes")),
              AbsentAutomounts + QStringLiteral("/share/inner"));
    EXPECT_EQ(DriveListBox::DriveOfPath(AbsentAutomounts + QStringLiteral("/alone/Classes")),
              AbsentAutomounts + QStringLiteral("/alone"));
    EXPECT_EQ(DriveListBox::DriveOfPath(QStringLiteral("/run/media/tessolin-absent-teacher/BACKUP/2006")),
              QStringLiteral("/run/media/tessolin-absent-teacher/BACKUP"));
    EXPECT_EQ(DriveListBox::DriveOfPath(QStringLiteral("/mnt/tessolin-absent-stalled/QZ8B07")),
              QStringLiteral("/mnt/tessolin-absent-stalled"));
    // What the list does not offer is on "/".
    EXPECT_EQ(DriveListBox::DriveOfPath(QStringLiteral("/home/teacher/Classes")), QStringLiteral("/"));
    // Directories that hold drives but are not listed themselves, such as /mnt and the
    // automounter's point, belong to the root.
    EXPECT_EQ(DriveListBox::DriveOfPath(QStringLiteral("/mnt")), QStringLiteral("/"));
    EXPECT_EQ(DriveListBox::DriveOfPath(QStringLiteral("/mnt/tessolin-absent-auto")), QStringLiteral("/"));
    EXPECT_EQ(DriveListBox::DriveOfPath(QStringLiteral("/mediafiles/x")), QStringLiteral("/"));
    EXPECT_EQ(DriveListBox::DriveOfPath(QStringLiteral("/")), QStringLiteral("/"));
    // The test data folder is expected to lie under no point of the fixture table.
    EXPECT_EQ(DriveListBox::DriveOfPath(dataFolder()), QStringLiteral("/"));
}

TEST_F(DriveListTest, SettingAFolderChoosesItsDriveWithoutAChange)
{
    frmDriveHost &f = ui::Open<frmDriveHost>();
    auto *drvHDir = new DriveListBox(&f, QStringLiteral("drvHDir"));
    // Counts Change signals, to tell setting a drive from code apart from choosing one.
    int changes = 0;
    QObject::connect(drvHDir, &DriveListBox::Change, drvHDir, [&] { ++changes; });
    // SetDriveOf selects the drive that holds a folder without raising Change.
    drvHDir->SetDriveOf(AbsentMedia + QStringLiteral("/MY STICK/Classes"));
    EXPECT_EQ(drvHDir->Drive(), AbsentMedia + QStringLiteral("/MY STICK"));
    drvHDir->SetDriveOf(QStringLiteral("/mnt/tessolin-absent-stalled/Backups"));
    EXPECT_EQ(drvHDir->Drive(), QStringLiteral("/mnt/tessolin-absent-stalled"));
    drvHDir->SetDriveOf(dataFolder());
    EXPECT_EQ(drvHDir->Drive(), QStringLiteral("/"));
    // An empty folder leaves the list with no drive chosen, and Drive() returns an empty string.
    drvHDir->SetDriveOf(QString());
    EXPECT_EQ(drvHDir->Drive(), QString());
    EXPECT_EQ(changes, 0);
    // ChooseDrive is the call that raises Change. After the four quiet calls above, it brings the
    // count from 0 to 1.
    drvHDir->ChooseDrive(AbsentAutomounts + QStringLiteral("/alone"));
    EXPECT_EQ(drvHDir->Drive(), AbsentAutomounts + QStringLiteral("/alone"));
    EXPECT_EQ(changes, 1);
}

TEST_F(DriveListTest, WithoutAMountTableTheListHoldsTheRootAlone)
{
    // When the table file cannot be read, the list falls back to the root alone. Every path then
    // belongs to "/".
    DriveListBox::SetMountTableForTests(dataPath(QStringLiteral("no-such-table")));
    EXPECT_EQ(DriveListBox::MountedDrives(), QStringList{QStringLiteral("/")});
    EXPECT_EQ(DriveListBox::DriveOfPath(AbsentMedia + QStringLiteral("/MY STICK/Classes")), QStringLiteral("/"));
}

TEST_F(DriveListTest, TheSystemsTableGivesTheRootFirstAndEachDriveOnce)
{
    // An empty path selects the system's real table, so this test's contents depend on the
    // machine. It checks only the rules: the root comes first, no drive appears twice (the list's
    // size equals its set's size), and the data folder's drive is among those listed.
    DriveListBox::SetMountTableForTests(QString());
    const QStringList drives = DriveListBox::MountedDrives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), QStringLiteral("/"));
    EXPECT_EQ(drives.size(), QSet<QString>(drives.begin(), drives.end()).size());
    EXPECT_TRUE(drives.contains(DriveListBox::DriveOfPath(dataFolder())));
}
