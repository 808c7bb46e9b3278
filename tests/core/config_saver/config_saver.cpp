// A copy of the program that changes one setting of the teacher's configuration and saves it, again
// and again, while another copy does the same with another setting: the two-copies test of the
// configuration file starts two of them at once.
//
//     config_saver DATA_FOLDER SETTING SAVES
//
// SETTING is "school" (the default school name) or "title" (the student report's title); save n
// sets it to the setting's name and n. Prints every box the saves showed and ends with 1 when
// there was one, else 0.
#include "core/class_tables.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace QZ07_98;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3 || (args[1] != QStringLiteral("school") && args[1] != QStringLiteral("title")))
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
    QString &setting = args[1] == QStringLiteral("school") ? DefaultSchoolName : StudentReportTitle;
    const int saves = args[2].toInt();
    for (int n = 1; n <= saves; ++n) {
        setting = args[1] + QString::number(n);
        UserConfigChanged = 1;
        SaveUserConfig();
    }
    vb::BoxScript::End();
    return boxes == 0 ? 0 : 1;
}
