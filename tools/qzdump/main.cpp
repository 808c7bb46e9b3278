// qzdump DATAFOLDER SCHOOLYEAR CLASSCODE [--resave] [--config] [area options]
// qzdump DATAFOLDER --config [--resave]
//
// Opens a class through the data module's routines, as the open-class dialog does, and prints
// its tables as JSON on standard output. Message boxes are not shown: each one is answered with
// its default button and listed under "messages". With --resave the class is saved back through
// the same routines. With --config the installation-wide and the teacher's configuration files
// of the data folder are read first, as start-up does, and printed under "config" (--resave
// writes them back too); given only the data folder, the tool reads and prints just those.
// Exit code 0 done, 1 usage, 2 the class file could not be read.
#include "qzdump.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/attendance_stats.h"
#include "core/dates.h"
#include "core/settings_defaults.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/paths.h"
#include "platform/vberror.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <map>
#include <vector>

using namespace QZ07_98;

namespace qzdump {

namespace {

Options &MutableOptions()
{
    static Options options;
    return options;
}

std::map<QString, std::function<QJsonValue()>> &Sections()
{
    static std::map<QString, std::function<QJsonValue()>> sections;
    return sections;
}

std::vector<std::function<void()>> &BeforeLoadSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

std::vector<std::function<void()>> &ResaveSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

int Usage()
{
    QTextStream(stderr) << "usage: qzdump DATAFOLDER SCHOOLYEAR CLASSCODE [--resave] [--config] [options]\n"
                           "       qzdump DATAFOLDER --config [--resave]\n";
    return 1;
}

// The file frame of the data files, as the main window forms it at start-up; the title and
// version lines are taken over from the class file so that a resave keeps them.
void FormFileFrame()
{
    UpdatedStamp = QStringLiteral("    (updated: ") + vb::Today().toString(QStringLiteral("yyyy MM dd")) +
                   QStringLiteral(")]");
    try {
        vb::TextReader in(vb::JoinPath(ClassFolderPath, ClassFileName));
        FileTitleLine = in.readLine();
        QString version = in.readLine();
        if (version.startsWith(u'[') && version.endsWith(u']'))
            version = version.mid(1, version.size() - 2);
        VersionText = version;
    } catch (const vb::VbError &) {
        // No class file: the load reports it.
    }
}

} // namespace

const Options &CurrentOptions() { return MutableOptions(); }

void AddSection(const QString &key, std::function<QJsonValue()> build) { Sections()[key] = std::move(build); }
void AddBeforeLoad(std::function<void()> step) { BeforeLoadSteps().push_back(std::move(step)); }
void AddResave(std::function<void()> step) { ResaveSteps().push_back(std::move(step)); }

QJsonValue JsonSingle(float value) { return QJsonValue(vb::Val(vb::NumberText(value))); }

} // namespace qzdump

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    using namespace qzdump;
    Options &options = MutableOptions();
    QStringList positional;
    const QStringList args = app.arguments().mid(1);
    bool config = false;
    for (const QString &arg : args) {
        if (arg == QStringLiteral("--resave"))
            options.resave = true;
        else if (arg == QStringLiteral("--config"))
            config = true;
        else if (positional.size() < 3 && !arg.startsWith(QStringLiteral("--")))
            positional << arg;
        else
            options.extra << arg;
    }
    const bool configOnly = config && positional.size() == 1;
    if (!configOnly && (positional.size() < 3 || positional[1].size() < 2))
        return Usage();
    options.dataFolder = positional[0];
    if (!configOnly) {
        options.schoolYear = positional[1];
        options.classCode = positional[2];
    }

    QJsonArray messages;
    vb::BoxScript::Begin([&messages](const vb::ShownBox &box) {
        messages.append(QJsonObject{{QStringLiteral("title"), box.title}, {QStringLiteral("text"), box.text}});
    });

    // What the main window's start-up sets: the built-in settings with the attendance code lists
    // (the part of applying them that the dump needs; no printer is checked), and the start
    // month of the school year.
    SetDefaultSettings();
    BuildAttendanceCodeLists();
    StartMonthSetting = 9;
    SchoolYearStartMonth = StartMonthSetting;
    SchoolYearEndMonth = SchoolYearStartMonth == 1 ? 12 : SchoolYearStartMonth - 1;
    // What the open-class dialog sets before it opens a class.
    DataRoot = options.dataFolder;
    StripTrailingBackslash();
    if (configOnly) {
        ReadConfiguration();
        if (options.resave)
            ResaveConfiguration();
        const QJsonObject out{{QStringLiteral("config"), ConfigurationSection()},
                              {QStringLiteral("messages"), messages}};
        QTextStream(stdout) << QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Indented));
        vb::BoxScript::End();
        return 0;
    }
    SchoolYear = options.schoolYear;
    SchoolYearShort = options.schoolYear.right(2);
    SchoolYearFirstText = SchoolYear;
    SchoolYearSecondText = QString::number(int(vb::Val(SchoolYear)) + 1);
    IsLeapYear(int(vb::Val(options.schoolYear)) + 1);
    DaysInMonth[2] = LeapYearFlag == 1 ? 29 : 28;
    ComputeFractionalYear();
    WorkText = options.classCode;
    SetClassFileNames();
    FormFileFrame();
    if (config)
        ReadConfiguration();
    for (const auto &step : BeforeLoadSteps())
        step();

    LoadClassFile();
    bool loadFailed = false;
    for (const auto &m : std::as_const(messages))
        loadFailed = loadFailed || m.toObject()[QStringLiteral("title")].toString().startsWith(
                                       QStringLiteral("CLASS LIST LOAD ERROR"));

    if (options.resave && !loadFailed) {
        SaveClassFile();
        for (const auto &step : ResaveSteps())
            step();
    }
    if (options.resave && config)
        ResaveConfiguration();

    QJsonObject out;
    if (config)
        out.insert(QStringLiteral("config"), ConfigurationSection());
    for (const auto &[key, build] : Sections())
        out.insert(key, build());
    out.insert(QStringLiteral("messages"), messages);
    QTextStream(stdout) << QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Indented));
    vb::BoxScript::End();
    return loadFailed ? 2 : 0;
}
