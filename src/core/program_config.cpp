#include "core/program_config.h"

namespace QZ07_98 {

const QString ProgramConfigFileName = QStringLiteral("VORQ9PRG.CFG");
QString ProgramConfigFile;
int16_t ProgramConfigChanged = 0;
int16_t FirstRunState = 0;
int16_t DefaultPathLocked = 0;
QString DefaultDataPath;
int16_t StartMonthSetting = 0;
int16_t SampleInstallPending = 0;
int16_t BarCodeMode = 0;
QString BarCodeFont;
QString BarCodeFieldDescriptions[3];
int16_t BarCodeFieldKeys[3] = {};
QString WordProcessorPath;
QString AdminFolder;
QString LastImportPath;
int16_t ImportFieldMapTop = 0;
QString ImportFieldMap[25];
int16_t ShowPrinterDialog = 0;
int16_t ThickLineWidth = 0;
int16_t CourseRuleStart = 0;
int16_t CourseRuleLength = 0;
int16_t SectionRuleStart = 0;
int16_t SectionRuleLength = 0;
int16_t GradeRuleStart = 0;
int16_t GradeRuleLength = 0;
int16_t GradeRuleByTable = 0;
int16_t CourseCodeSource = 0;
QString GradeSymbolTable[32];
QString PhotoFolder;
QString PhotoExtension;
QString SmtpHost;
QString HtmlSchoolId;
QString HtmlFileSep1;
QString HtmlFileSep2;
int16_t HtmlFileNameOrder = 0;
int16_t HtmlUseIndividualCodes = 0;
QString HtmlReportFolder;
int16_t HandheldKind = 0;

} // namespace QZ07_98
