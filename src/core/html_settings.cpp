#include "core/html_settings.h"

namespace QZ07_98 {

int16_t HtmlShowAttendance = 0;
int16_t HtmlShowMissing = 0;
int16_t HtmlShowWeight = 0;
int16_t HtmlShowClassAverage = 0;
int16_t HtmlEntriesShown = 0;
int16_t HtmlShowMark = 0;
int32_t HtmlBackColor = 0;
QString HtmlMessage;
int16_t HtmlClassListStatus[301] = {};
int16_t HtmlSettingsLoaded = 0;
int16_t HtmlSettingsChanged = 0;
QString HtmlFileName;
QString EdlineClassId;
QString EdlineFolder;
QString EdlineReportTitle;
int16_t EdlineSaveOption = 0;
int16_t EdlineSettingsLoaded = 0;

} // namespace QZ07_98
