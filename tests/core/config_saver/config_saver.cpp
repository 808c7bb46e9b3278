// A copy of the program that changes one setting of the teacher's configuration and saves it, again
// and again, while another copy does the same with another setting: the two-copies test of the
// configuration file starts two of them at once.
//
//     config_saver DATA_FOLDER SETTING SAVES [wait]
//
// SETTING is "school" (the default school name) or "title" (the student report's title); save n
// sets it to the setting's name and n. "level-insert" inserts the report level "E" (40) below
// "D-", moving every higher level up a row; "level-edit" moves level "C" to 64. With "wait" the
// copy reads the file, prints "loaded" and waits for a line on its input before it changes
// anything. Prints every box the saves showed (each answered with its default button) and ends
// with 1 when there was one, else 0.
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

using namespace QZ07_98;

namespace {

int LevelRow(const QString &code)
{
    for (int row = 0; row <= ReportLevelCount; ++row)
        if (ReportLevelCodes[row] == code)
            return row;
    return -1;
}

// One change of the report levels; false when the level to change is missing.
bool ChangeLevels(const QString &change)
{
    if (change == QStringLiteral("level-edit")) {
        const int row = LevelRow(QStringLiteral("C"));
        if (row < 0)
            return false;
        ReportLevelCutOffs[row] = 64;
        return true;
    }
    const int row = LevelRow(QStringLiteral("D-"));
    if (row < 0 || ReportLevelCount >= LevelRowTop)
        return false;
    for (int r = ReportLevelCount; r >= row; --r) {
        ReportLevelCodes[r + 1] = ReportLevelCodes[r];
        ReportLevelCutOffs[r + 1] = ReportLevelCutOffs[r];
    }
    ReportLevelCodes[row] = QStringLiteral("E");
    ReportLevelCutOffs[row] = 40;
    ++ReportLevelCount;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QStringList settings{QStringLiteral("school"), QStringLiteral("title"), QStringLiteral("level-insert"),
                               QStringLiteral("level-edit")};
    if (args.size() < 3 || args.size() > 4 || !settings.contains(args[1]) ||
        (args.size() == 4 && args[3] != QStringLiteral("wait")))
        return 2;
    int boxes = 0;
    vb::BoxScript::Begin([&boxes](const vb::ShownBox &box) {
        ++boxes;
        QTextStream(stderr) << box.title << ": " << box.text << '\n';
    });
    SetPrinterFontCheck([](const QString &) { return true; }); // no printer is asked
    SetDefaultSettings();
    DataRoot = args[0];
    LoadUserConfig();
    if (args.size() == 4) {
        std::fputs("loaded\n", stdout);
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return 2;
    }
    const int saves = args[2].toInt();
    if (args[1].startsWith(QStringLiteral("level-"))) {
        for (int n = 1; n <= saves; ++n) {
            if (!ChangeLevels(args[1]))
                return 2;
            UserConfigChanged = 1;
            SaveUserConfig();
        }
        vb::BoxScript::End();
        return boxes == 0 ? 0 : 1;
    }
    QString &setting = args[1] == QStringLiteral("school") ? DefaultSchoolName : StudentReportTitle;
    for (int n = 1; n <= saves; ++n) {
        setting = args[1] + QString::number(n);
        UserConfigChanged = 1;
        SaveUserConfig();
    }
    vb::BoxScript::End();
    return boxes == 0 ? 0 : 1;
}
