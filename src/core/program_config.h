#pragma once
// The installation-wide settings, kept in the program configuration file "VORQ9PRG.CFG" of the
// program folder: the settings that belong to the computer rather than to a teacher or a class.
// The date format is stored here as well (it lives with the date helpers).
#include <QString>
#include <cstdint>

namespace QZ07_98 {

extern const QString ProgramConfigFileName; // "VORQ9PRG.CFG"
extern QString ProgramConfigFile;           // full path in the program folder
extern int16_t ProgramConfigChanged;        // a window changed a setting
extern int16_t FirstRunState;               // 1 when the file could not be read to its end

extern int16_t DefaultPathLocked;           // 1 hides "Clear" and "Save &As Default Path"
extern QString DefaultDataPath;             // data folder of the open-class dialog
extern int16_t StartMonthSetting;           // 8 or 9
extern int16_t SampleInstallPending;
extern int16_t BarCodeMode;
extern QString BarCodeFont;
extern QString BarCodeFieldDescriptions[3]; // 0 to 2
extern int16_t BarCodeFieldKeys[3];         // 0 = field not used
extern QString WordProcessorPath;
extern QString AdminFolder;
extern QString LastImportPath;
extern int16_t ImportFieldMapTop;           // 0 to 24
extern QString ImportFieldMap[25];          // 0 birth-date layout, 1.. field of each column
extern int16_t ShowPrinterDialog;
extern int16_t ThickLineWidth;
extern int16_t CourseRuleStart;
extern int16_t CourseRuleLength;
extern int16_t SectionRuleStart;
extern int16_t SectionRuleLength;
extern int16_t GradeRuleStart;
extern int16_t GradeRuleLength;
extern int16_t GradeRuleByTable;
extern int16_t CourseCodeSource;
extern QString GradeSymbolTable[32];        // i symbol, i + 16 what it stands for (i 0..15)
extern QString PhotoFolder;
extern QString PhotoExtension;
extern QString SmtpHost;
extern QString HtmlSchoolId;
extern QString HtmlFileSep1;
extern QString HtmlFileSep2;
extern int16_t HtmlFileNameOrder;           // 0 to 7
extern int16_t HtmlUseIndividualCodes;      // written here, read from the user configuration
extern QString HtmlReportFolder;

// The handheld companion installed on this computer: 0 none, 1 Palm OS, 2 Pocket PC. Set by
// the main window; not stored.
extern int16_t HandheldKind;

// Reads the file once at start-up; a missing or short file sets FirstRunState to 1.
void LoadProgramConfig();
// Writes every setting above to the file, replacing it.
void SaveProgramConfig();

} // namespace QZ07_98
