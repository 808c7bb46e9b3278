#pragma once
// The open-class dialog's tests: a program folder with a fixed school year 2007/2008, a data
// folder with class folders, and the sample classes the build wrote.
#include "classes/frmLoadClass.h"
#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "fixture.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "windows.h"

#include <QDir>
#include <QToolButton>

class LoadClassTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        using namespace QZ07_98;
        // The edition's school year: a clock before 2007 would ask for the date.
        vb::SetFixedNow(QDateTime(QDate(2007, 10, 16), QTime(9, 30)));
        SetPrinterFontCheck([](const QString &) { return true; });
        QZ07_98::SetSampleSourceFolder(besideTestProgram(TESSOLIN_SAMPLES_REL));
        FirstRunState = 0;
        StartMonthSetting = 9;
        DefaultDataPath = dataFolder();
        SetDefaultSettings();
    }

    void makeFolders(std::initializer_list<const char *> names)
    {
        for (const char *n : names)
            ASSERT_TRUE(QDir(dataFolder()).mkpath(QString::fromLatin1(n)));
    }

    // The sample classes installed into the samples folder of 2007/2008; the folder's path.
    QString installSamples()
    {
        QZ07_98::SchoolYearShort = QStringLiteral("07");
        EXPECT_TRUE(QZ07_98::InstallSampleClasses());
        return QZ07_98::SamplesFolder();
    }

    // A teacher's configuration with a password in the folder.
    void storePassword(const QString &password, const QString &folder)
    {
        using namespace QZ07_98;
        DataRoot = folder;
        WorkText = password;
        EncodeNewPassword();
        PasswordStored = NewPasswordEncoded;
        PasswordCheckNumber = NewPasswordCheckNumber;
        SaveUserConfig();
        ASSERT_EQ(UserConfigChanged, 0);
        PasswordStored.clear();
        PasswordCheckNumber = 0;
    }

    // A changed setting that no save can write (a folder has the settings lock's name); the path
    // of the settings file.
    QString settingsThatCannotBeSaved()
    {
        using namespace QZ07_98;
        const QString settings = vb::JoinPath(DataRoot, UserConfigFileName);
        EXPECT_TRUE(QDir().mkdir(settings + QStringLiteral(".lock")));
        DefaultTeacherName = QStringLiteral("Pat Teacher");
        UserConfigChanged = 1;
        return settings;
    }

    QZ07_98::frmLoadClass &open() { return ui::Open<QZ07_98::frmLoadClass>(); }

    static QStringList classList(QZ07_98::frmLoadClass &f)
    {
        QStringList codes;
        for (int i = 0; i < f.cboClassCode->ListCount(); ++i)
            codes << f.cboClassCode->List(i);
        return codes;
    }

    static bool programEnded() { return vb::FindForm(QStringLiteral("frmLoadClass")) == nullptr; }
};
