#pragma once
// Per-class settings files: the options of the HTML class pages and the Edline export, and the
// file name of an HTML student report.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

extern int16_t HtmlShowAttendance;
extern int16_t HtmlShowMissing;
extern int16_t HtmlShowWeight;
extern int16_t HtmlShowClassAverage;
extern int16_t HtmlEntriesShown;          // 0 all, 1 last 10, 2 last 15, 3 none
extern int16_t HtmlShowMark;
extern int32_t HtmlBackColor;
extern QString HtmlMessage;
extern int16_t HtmlClassListStatus[301];  // students 1..300
extern int16_t HtmlSettingsLoaded;
extern int16_t HtmlSettingsChanged;
extern QString HtmlFileName;              // the last name built, before the safe-name rule
extern QString HtmlClassPagePath;         // the web page last chosen (class page or entry report)

extern QString EdlineClassId;
extern QString EdlineFolder;
extern QString EdlineReportTitle;
extern int16_t EdlineSaveOption;
extern int16_t EdlineSettingsLoaded;

// The HTML settings file of a mark set as messages show it (folder, backslash, name).
QString HtmlSettingsShownPath(const QString &setPart);
void LoadHtmlReportSettings(const QString &setPart);
// False when the file was kept on the user's No to replacing it.
bool SaveHtmlReportSettings(const QString &setPart);
// The same when a window that holds changed HTML settings is left: a failed save says so, since
// the main window's refresh unloads the window and the settings would be lost unnoticed.
void SaveHtmlSettingsOnLeaving(const QString &setPart);
void LoadGradeServiceSettings(const QString &setPart);
void SaveGradeServiceSettings(const QString &setPart);
// Builds a student's HTML report file name; the safe name in InputLine, the raw one in
// HtmlFileName. Separators are taken by value: the stored settings are never emptied.
void MakeHtmlFileName(const QString &schoolId, const QString &course, const QString &studentNumber,
                      QString separator1, QString separator2, int order);

} // namespace QZ07_98
