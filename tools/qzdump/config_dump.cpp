// --config: the installation-wide and the teacher's configuration files of the data folder, read
// as start-up and the open-class dialog read them, printed under "config"; with --resave both
// are written back (the teacher's file only as the program would: a damaged one whose password
// could not be read, or disagrees with its check number, stays as it is). --calc reads the same
// settings before it calculates.
#include "qzdump.h"

#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace QZ07_98;

namespace {

// No secret store is opened by the tool: a stored marker stays as it was read.
class NoSecretStore : public SecretStore {
public:
    bool write(const QString &, const QString &) override { return false; }
    bool read(const QString &, QString &) override { return false; }
};

// What the classes of the data folder would ask: "none" (they open without a password),
// "set" (a typed password opens them, also one kept from a damaged file or not yet confirmed) or
// "closed" (nothing opens them until the file is mended or moved away).
QString PasswordState()
{
    if (UserConfigPasswordUnreadable == 1)
        return QStringLiteral("closed");
    return PasswordStored.isEmpty() ? QStringLiteral("none") : QStringLiteral("set");
}

QJsonArray Levels(int count, const QString *codes, const int16_t *cutOffs)
{
    QJsonArray rows;
    for (int row = 0; row <= count && row <= LevelRowTop; ++row)
        rows.append(QJsonObject{{QStringLiteral("code"), codes[row]}, {QStringLiteral("cutOff"), cutOffs[row]}});
    return rows;
}

// The lines the program would write for the settings now in memory: every value the reader
// took, in the file's own order. Written into a scratch folder, so the real file stays as it is.
QJsonArray WrittenLines(bool program)
{
    // A teacher's file whose password could not be read, or disagrees with its check number, is
    // never written: there are no lines.
    if (!program && (UserConfigPasswordUnreadable == 1 || UserConfigPasswordUnconfirmed == 1))
        return QJsonArray();
    QTemporaryDir scratch;
    const QByteArray home = qgetenv("TESSOLIN_HOME");
    const QString dataRoot = DataRoot;
    const QString programFile = ProgramConfigFile, userFile = UserConfigFile;
    const int16_t programChanged = ProgramConfigChanged, userChanged = UserConfigChanged;
    qputenv("TESSOLIN_HOME", scratch.path().toLocal8Bit());
    DataRoot = scratch.path();
    program ? SaveProgramConfig() : SaveUserConfig();
    QJsonArray lines;
    try {
        vb::TextReader in(vb::JoinPath(scratch.path(), program ? ProgramConfigFileName : UserConfigFileName));
        while (!in.atEnd())
            lines.append(in.readLine());
    } catch (const vb::VbError &) {
        // Nothing written: the save reported it under "messages".
    }
    qputenv("TESSOLIN_HOME", home);
    DataRoot = dataRoot;
    ProgramConfigFile = programFile;
    UserConfigFile = userFile;
    ProgramConfigChanged = programChanged;
    UserConfigChanged = userChanged;
    return lines;
}

// The title and version lines of the files written back, taken from the teacher's file when no
// class file gave them.
void TakeFileFrame()
{
    if (!FileTitleLine.isEmpty())
        return;
    try {
        vb::TextReader in = vb::TextReader::throughAnyLineEnds(vb::JoinPath(DataRoot, UserConfigFileName));
        FileTitleLine = in.readLine();
        const QString version = in.readLine();
        if (version.startsWith(u'[') && version.endsWith(u']'))
            VersionText = version.mid(1, version.size() - 2);
    } catch (const vb::VbError &) {
        // No teacher's file: the lines stay empty.
    }
}

} // namespace

namespace qzdump {

void ReadConfiguration()
{
    static bool read = false;
    if (read)
        return;
    read = true;
    // The data folder stands for the program folder too, so that both files come from it.
    qputenv("TESSOLIN_HOME", DataRoot.toLocal8Bit());
    SetSecretStore(std::make_unique<NoSecretStore>());
    SetPrinterFontCheck([](const QString &) { return true; }); // no printer is checked
    TakeFileFrame();
    SetDefaultSettings();
    ApplySettings();
    LoadProgramConfig();
    LoadUserConfig();
    LoadSchemeFiles();
}

QJsonValue ConfigurationSection()
{
    return QJsonObject{
        {QStringLiteral("program"),
         QJsonObject{
             {QStringLiteral("file"), ProgramConfigFile},
             {QStringLiteral("firstRun"), FirstRunState},
             {QStringLiteral("pathLocked"), DefaultPathLocked},
             {QStringLiteral("defaultDataPath"), DefaultDataPath},
             {QStringLiteral("startMonth"), StartMonthSetting},
             {QStringLiteral("lines"), WrittenLines(true)},
         }},
        {QStringLiteral("user"),
         QJsonObject{
             {QStringLiteral("file"), UserConfigFile},
             {QStringLiteral("loaded"), UserConfigLoaded},
             {QStringLiteral("password"), PasswordState()},
             {QStringLiteral("dateFormat"), DateFormat},
             {QStringLiteral("calcMethod"), DefaultCalcMethod},
             {QStringLiteral("weighting"), DefaultWeighting},
             {QStringLiteral("roundOff"), DefaultRoundOff},
             {QStringLiteral("reportLevels"), Levels(ReportLevelCount, ReportLevelCodes, ReportLevelCutOffs)},
             {QStringLiteral("modeLevels"), Levels(ModeLevelCount, ModeLevelCodes, ModeLevelCutOffs)},
             {QStringLiteral("lines"), WrittenLines(false)},
         }},
    };
}

void ResaveConfiguration()
{
    SaveProgramConfig();
    SaveUserConfig();
}

} // namespace qzdump
