// Something at the name of the teacher's settings file that cannot be read whole (another
// account's file, a FIFO, a folder, a link to nothing, a file larger than the reader takes) may
// hold a program password: the classes stay closed, the box says what is there and what to do, and
// no save replaces it. Nothing at the name is the first start.
#include "config_support.h"
#include "core/user_config.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <atomic>
#include <functional>
#include <poll.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace QZ07_98;

namespace {

// What lstat finds at a name: its kind and its inode, to see that nothing replaced it.
struct Entry {
    mode_t type = 0;
    ino_t inode = 0;
    bool operator==(const Entry &) const = default;
};

Entry EntryAt(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {mode_t(st.st_mode & S_IFMT), st.st_ino};
}

void RemoveEntry(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0)
        ::rmdir(name.constData());
}

QString OwnAccount()
{
    const struct passwd *account = ::getpwuid(::geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

class UnreadableConfigTest : public ConfigTest {
protected:
    QString configPath() const { return dataPath(QStringLiteral("VORQ9USR.CFG")); }
    // The settings with the program password "apple", written and read.
    QByteArray withPassword()
    {
        WorkText = QStringLiteral("apple");
        EncodeNewPassword();
        PasswordStored = NewPasswordEncoded;
        PasswordCheckNumber = NewPasswordCheckNumber;
        SaveUserConfig();
        return readBytes(configPath());
    }

    struct Planted {
        const char *what;
        const char *name; // the name it has: the file's, or the file's in small letters
        std::function<void(const QString &)> plant;
        const char *says; // what the box says is there
    };
    // Every kind of thing at the name that cannot be read whole.
    std::vector<Planted> plantedKinds() const
    {
        const QString nowhere = dataPath(QStringLiteral("nowhere"));
        const QString fifo = dataPath(QStringLiteral("a-fifo"));
        std::vector<Planted> kinds = {
            {"a FIFO", "VORQ9USR.CFG",
             [](const QString &at) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); },
             "is a FIFO (named pipe), not a file"},
            {"a FIFO named in small letters", "vorq9usr.cfg",
             [](const QString &at) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); },
             "is a FIFO (named pipe), not a file"},
            {"a folder", "VORQ9USR.CFG", [](const QString &at) { ASSERT_TRUE(QDir().mkdir(at)); },
             "is a folder, not a file"},
            {"a link to nothing", "VORQ9USR.CFG",
             [nowhere](const QString &at) { ASSERT_TRUE(QFile::link(nowhere, at)); },
             "nowhere, which does not exist: it belongs to the account"},
            {"a link to a FIFO", "VORQ9USR.CFG",
             [fifo](const QString &at) {
                 if (!QFileInfo(fifo).isSymLink() && !QFileInfo::exists(fifo))
                     ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
                 ASSERT_TRUE(QFile::link(fifo, at));
             },
             "a-fifo, which cannot be read (a FIFO (named pipe))"},
            {"a file larger than the reader takes", "VORQ9USR.CFG",
             [](const QString &at) {
                 QFile f(at);
                 ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                 ASSERT_TRUE(f.resize(vb::MaxReadFileSize + 1));
             },
             "cannot be read (File too large)"},
        };
        // Root reads every file: another account's file is tried by the qzdump tests, as that account.
        if (::geteuid() != 0)
            kinds.push_back({"a file this account may not read", "VORQ9USR.CFG",
                             [](const QString &at) {
                                 writeBytes(at, "[Tessolin]\r\n");
                                 ASSERT_EQ(::chmod(QFile::encodeName(at).constData(), 0), 0);
                             },
                             "cannot be read (Permission denied)"});
        return kinds;
    }
};

} // namespace

TEST_F(UnreadableConfigTest, WhatCannotBeReadKeepsTheClassesClosedAndNothingThereIsTheFirstStart)
{
    const QByteArray good = withPassword();
    for (const Planted &p : plantedKinds()) {
        SCOPED_TRACE(p.what);
        const QString at = dataPath(QString::fromLatin1(p.name));
        QFile::remove(configPath());
        p.plant(at);
        const Entry planted = EntryAt(at);
        SetDefaultSettings();
        const qsizetype shown = shownBoxTitles().size();
        answerBoxes({1});
        LoadUserConfig();
        ASSERT_EQ(shownBoxTitles().mid(shown), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")});
        const QString text = shownBoxTexts()[shown];
        EXPECT_TRUE(text.contains(QStringLiteral("\n\n") + vb::ShownPath(at) + QStringLiteral("\n\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(p.says))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("it belongs to the account ") + OwnAccount())) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("the classes of this data folder stay closed"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("try again in a moment"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("move it out of the data folder to start with the built-in settings")))
            << text.toStdString();
        EXPECT_EQ(UserConfigPasswordUnreadable, 1);
        EXPECT_EQ(UserConfigLoaded, 0);
        EXPECT_FALSE(PasswordStored.isEmpty());
        EXPECT_FALSE(PasswordMatchesStored(QStringLiteral("apple")));
        EXPECT_FALSE(PasswordMatchesStored(QString()));
        EXPECT_TRUE(UserConfigChangedOnDisk());
        // Nothing can be copied of it, and a save leaves it as it is.
        EXPECT_FALSE(QFileInfo::exists(at + QStringLiteral(".damaged")));
        UserConfigChanged = 1;
        answerBoxes({1});
        SaveUserConfig();
        EXPECT_EQ(shownBoxTitles().last(), QStringLiteral("SETTINGS NOT SAVED"));
        EXPECT_EQ(UserConfigChanged, 1);
        EXPECT_EQ(EntryAt(at), planted);
        EXPECT_FALSE(QFileInfo::exists(configPath()) && at != configPath());

        // Moved away, the name is the first start: the built-in settings, no password, no box.
        RemoveEntry(at);
        LoadUserConfig();
        EXPECT_EQ(shownBoxTitles().size(), shown + 2);
        EXPECT_EQ(UserConfigPasswordUnreadable, 0);
        EXPECT_TRUE(PasswordStored.isEmpty());
    }

    // A data folder that is not there, or a name under a file, is nothing at the name either.
    for (const QString &root : {dataPath(QStringLiteral("gone")), dataPath(QStringLiteral("a-file/below"))}) {
        writeBytes(dataPath(QStringLiteral("a-file")), "x");
        DataRoot = root;
        LoadUserConfig();
        EXPECT_EQ(UserConfigPasswordUnreadable, 0) << root.toStdString();
        EXPECT_TRUE(PasswordStored.isEmpty());
    }
    EXPECT_EQ(shownBoxTitles().size(), 2 * qsizetype(plantedKinds().size()));
    DataRoot = dataFolder();
    writeBytes(configPath(), good);
    LoadUserConfig();
    EXPECT_EQ(UserConfigLoaded, 1);
    EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
}

// A file that was read, then swapped for something that cannot be read: the password box's check
// reads it again (UserConfigChangedOnDisk), and a save refuses to replace it, saying what is there.
// A name where nothing was, and now something that cannot be read is, is a change as well.
TEST_F(UnreadableConfigTest, ASaveNeverReplacesWhatCannotBeReadAtTheName)
{
    const QByteArray good = withPassword();
    for (const Planted &p : plantedKinds()) {
        SCOPED_TRACE(p.what);
        const QString at = dataPath(QString::fromLatin1(p.name));
        for (const bool wasThere : {true, false}) {
            if (wasThere)
                writeBytes(configPath(), good);
            LoadUserConfig();
            ASSERT_EQ(UserConfigLoaded, wasThere ? 1 : 0);
            EXPECT_FALSE(UserConfigChangedOnDisk());
            QFile::remove(configPath());
            p.plant(at);
            const Entry planted = EntryAt(at);
            EXPECT_TRUE(UserConfigChangedOnDisk());
            DefaultSchoolName = QStringLiteral("typed meanwhile");
            UserConfigChanged = 1;
            answerBoxes({1});
            SaveUserConfig();
            ASSERT_FALSE(shownBoxTitles().isEmpty());
            EXPECT_TRUE(shownBoxTitles().last().startsWith(QStringLiteral("VORQ9USR.CFG SAVE ERROR: ")));
            const QString text = shownBoxTexts().last();
            EXPECT_TRUE(text.startsWith(QStringLiteral("Your settings were not saved: the configuration file\n\n") +
                                        vb::ShownPath(at)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(p.says))) << text.toStdString();
            EXPECT_EQ(UserConfigChanged, 1);
            EXPECT_EQ(EntryAt(at), planted);
            RemoveEntry(at);
        }
    }
}

// A read that fails, or finds nothing at the name, is tried again after the settings lock's wait:
// another copy holding the lock may be putting a new file in place (on a network drive the name
// may show nothing, or nothing readable, meanwhile). Here the other copy holds the lock while the
// name holds a FIFO or nothing, and puts the file back and gives the lock up once this copy waits
// for it.
TEST_F(UnreadableConfigTest, AFileAnotherCopyIsReplacingIsReadOnceItsLockIsGivenUp)
{
    SetPrinterFontCheck([](const QString &) { return true; });
    const QByteArray good = withPassword();
    const QString lockPath = configPath() + QStringLiteral(".lock");
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO at the name" : "nothing at the name");
        QLockFile otherCopy(lockPath);
        ASSERT_TRUE(otherCopy.tryLock(0));
        QFile::remove(configPath());
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(configPath()).constData(), 0600), 0);

        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(lockPath).constData(), IN_OPEN), 0);
        int stop[2];
        ASSERT_EQ(::pipe(stop), 0);
        std::atomic<bool> putBack{false};
        // The other copy: once this copy opens the lock file to see who holds it, the file is put
        // back and the lock given up. It gives up waiting when this copy's reading ends without that.
        std::thread other([&] {
            struct pollfd wait[2] = {{watch, POLLIN, 0}, {stop[0], POLLIN, 0}};
            if (::poll(wait, 2, 120000) <= 0 || !(wait[0].revents & POLLIN))
                return;
            RemoveEntry(configPath());
            writeBytes(configPath(), good);
            putBack = true;
            otherCopy.unlock();
        });
        SetDefaultSettings();
        LoadUserConfig();
        (void)::write(stop[1], "x", 1);
        other.join();
        ::close(stop[0]);
        ::close(stop[1]);
        ::close(watch);
        EXPECT_TRUE(putBack) << "the reading did not wait for the lock";
        EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
        EXPECT_EQ(UserConfigLoaded, 1);
        EXPECT_TRUE(PasswordMatchesStored(QStringLiteral("apple")));
        EXPECT_FALSE(QFileInfo::exists(lockPath));
    }
}

// A drive may show a name empty while a file is renamed over it, or a file that cannot be opened
// for a moment: the reading looks again, a few times, before it takes the name for a first start
// or the file for unreadable. What is at the name is changed between the looks.
TEST_F(UnreadableConfigTest, ANameEmptyOrUnreadableForAMomentIsLookedAtAgain)
{
    SetPrinterFontCheck([](const QString &) { return true; });
    const QByteArray good = withPassword();
    enum What { Nothing, Fifo, File };
    struct Case {
        const char *what;
        std::vector<What> looks; // at the first look, the second, ...
        const char *box;         // the box shown; nullptr: none
        bool password;           // the file's password holds (else none is stored, or none can be read)
    };
    const Case cases[] = {
        {"empty for one look", {Nothing, File}, nullptr, true},
        {"a FIFO for two looks", {Fifo, Fifo, File}, nullptr, true},
        {"a FIFO, then empty, then the file", {Fifo, Nothing, File}, nullptr, true},
        {"coming and going without being read", {Nothing, Fifo, Nothing, Fifo}, "CONFIGURATION FILE ERROR", false},
        {"a FIFO that was moved away", {Fifo, Nothing, Nothing}, nullptr, false},
        {"empty at two looks", {Nothing, Nothing, File}, nullptr, false},
    };
    const auto put = [this, &good](What what) {
        RemoveEntry(configPath());
        if (what == Fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(configPath()).constData(), 0600), 0);
        else if (what == File)
            writeBytes(configPath(), good);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        put(c.looks[0]);
        vb::SetLookAgainHook([&](int look) {
            if (look < int(c.looks.size()))
                put(c.looks[size_t(look)]);
        });
        SetDefaultSettings();
        const qsizetype shown = shownBoxTitles().size();
        if (c.box)
            answerBoxes({1});
        LoadUserConfig();
        vb::SetLookAgainHook({});
        EXPECT_EQ(shownBoxTitles().mid(shown), c.box ? QStringList{QString::fromLatin1(c.box)} : QStringList{})
            << shownBoxTexts().mid(shown).join(u'|').toStdString();
        EXPECT_EQ(PasswordMatchesStored(QStringLiteral("apple")), c.password);
        EXPECT_EQ(UserConfigPasswordUnreadable, c.box ? 1 : 0);
        if (!c.box && !c.password)
            EXPECT_TRUE(PasswordStored.isEmpty());
    }
    RemoveEntry(configPath());
}

// Two spellings of the file's name, neither the exact one: the same one is read whatever order the
// folder lists them in, and a readable one without a password never takes the place of one that
// cannot be read.
TEST_F(UnreadableConfigTest, OfTwoSpellingsTheSameIsReadWhateverTheFolderOrder)
{
    withPassword();
    QFile::remove(configPath());
    for (const bool fifoFirst : {true, false}) {
        SCOPED_TRACE(fifoFirst ? "the FIFO made first" : "the FIFO made last");
        const QString fifo = dataPath(QStringLiteral("Vorq9usr.cfg")), open = dataPath(QStringLiteral("vorq9usr.cfg"));
        if (fifoFirst)
            ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        writeBytes(open, "[Tessolin]\r\n");
        if (!fifoFirst)
            ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        SetDefaultSettings();
        const qsizetype shown = shownBoxTitles().size();
        answerBoxes({1});
        LoadUserConfig();
        ASSERT_EQ(shownBoxTitles().mid(shown), QStringList{QStringLiteral("CONFIGURATION FILE ERROR")});
        EXPECT_TRUE(shownBoxTexts()[shown].contains(vb::ShownPath(fifo))) << shownBoxTexts()[shown].toStdString();
        EXPECT_EQ(UserConfigPasswordUnreadable, 1);
        RemoveEntry(fifo);
        RemoveEntry(open);
    }
}
