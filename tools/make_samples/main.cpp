// make_samples <output folder>
//
// Writes what the program ships of its sample classes: the samples folder's own teacher's
// configuration (built-in settings, the sample school and teacher, no password), with the
// program's own writer. The classes themselves are written by the program when it installs the
// samples, for the school year of that day. The same input gives the same file: the clock is
// fixed.
#include "core/class_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

using namespace QZ07_98;

namespace {

void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "make_samples: %s failed\n", what);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_samples <output folder>\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    Check(QDir().mkpath(out), "the output folder");

    // Any box a writer would show is a failure here.
    vb::BoxScript::Begin([](const vb::ShownBox &box) {
        std::fprintf(stderr, "make_samples: %s: %s\n", qPrintable(box.title), qPrintable(box.text));
        std::exit(1);
    });
    vb::SetFixedNow(QDateTime(QDate(2007, 11, 20), QTime(15, 30)));
    QLocale::setDefault(QLocale::c());
    SetPrinterFontCheck([](const QString &) { return true; });
    VersionText = QStringLiteral("Version 1.0");
    FileTitleLine = QStringLiteral("[") + ProgramTitle + QStringLiteral(" - ") + VersionText +
                    QStringLiteral(" - Copyright 2007 ") + MakerName + QStringLiteral("]");
    UpdatedStamp = QStringLiteral("    (updated: 2007 11 20)]");
    DataRoot = out;
    StartMonthSetting = 9;
    SetDefaultSettings();
    ApplySettings();

    // The samples folder's own teacher's configuration, without a password.
    DefaultSchoolName = QStringLiteral("Lakeview Public School");
    DefaultTeacherName = QStringLiteral("Ms. R. Alvarez");
    SaveUserConfig();
    Check(UserConfigChanged == 0, "the teacher's configuration");
    // The writer keeps a teacher's settings to their owner; these ship beside the program, holding
    // no password, and every account that installs the samples reads them (its copy is its own).
    Check(QFile::setPermissions(QDir(out).filePath(UserConfigFileName),
                                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
          "the rights of the teacher's configuration");

    vb::BoxScript::End();
    std::printf("make_samples: wrote the sample classes' teacher's configuration into %s\n", qPrintable(out));
    return 0;
}
