#pragma once
// The teacher's settings, kept in the user configuration file "VORQ9USR.CFG" of the data folder,
// with the working copies that the windows use during a run and the fixed name tables that go
// with them. Tables are indexed as the file stores them (from 1 for counted lists, from 0 for
// lists with a top); every size below is the highest index plus one.
//
// The level tables live in core/level_tables.h, the passwords in core/stored_passwords.h,
// the installation-wide settings in core/program_config.h.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// ---------------------------------------------------------------- the file
extern const QString UserConfigFileName; // "VORQ9USR.CFG"
extern QString UserConfigFile;           // full path, DataRoot + "\" + UserConfigFileName
extern int16_t UserConfigLoaded;         // 1 once read for the current data folder
extern int16_t UserConfigChanged;        // a window changed a setting
extern int16_t UserConfigDamaged;        // 1 while the file exists but did not read to its end
// 1 while something at the file's name could not be read at all (another account's file, a
// FIFO, a folder, a link to nothing, a file larger than any the program writes): it may hold a
// program password, so UserConfigPasswordUnreadable holds with it.
extern int16_t UserConfigUnreadable;
// 1 while the damaged file held a program password that could not be read: no password can be
// checked, so no class of the data folder opens and the file is never rewritten.
extern int16_t UserConfigPasswordUnreadable;
// 1 while the damaged file's program password and its check number disagree and no typed password
// has matched the stored one yet: the password is asked for, and the file is never rewritten.
extern int16_t UserConfigPasswordUnconfirmed;
// 1 after a save of the settings wrote nothing (it failed, or it was refused or turned down), until
// a save succeeds or the file is read again: ending the program saves them again or asks.
extern int16_t UserConfigSaveFailed;
constexpr int UserConfigGroupCount = 51; // optional groups written after the core part

// ---------------------------------------------------------------- core part
extern QString DefaultBlockTitle;   // default of a mark set's block heading
extern int16_t DefaultCalcMethod;   // 0 Average .. 4 Blended Median
extern int16_t DefaultWeighting;    // 0 Entry, 1 Category, 2 Equal
extern int16_t HighlightLow;        // lower highlight threshold of the entry analysis
extern int16_t HighlightHigh;       // upper threshold (optional group 37)
extern int16_t DefaultRoundOff;     // round-off switch at start
extern int16_t ReportFormat;        // reports use mode, letter levels or percent
extern int16_t StudentReportWithRank;
extern int16_t WeightEqualsOutOf;
extern int16_t AutoWeightScale;
extern int16_t MarkShowMode;

// Letter styles: 0 as typed, 1 initial capitals, 2 capitals.
extern int16_t NameLetterStyleCount;    // 12
extern int16_t NameLetterStyles[13];    // 1 to 12
extern int16_t HeadingLetterStyleCount; // 5
extern int16_t HeadingLetterStyles[6];  // 1 to 5
extern int16_t EntryLetterStyleCount;   // 3
extern int16_t EntryLetterStyles[4];    // 1 to 3
extern int16_t MarkSetLetterStyleCount; // 4
extern int16_t MarkSetLetterStyles[5];  // 1 to 4

extern QString DefaultSchoolName;
extern QString DefaultTeacherName;
extern QString DefaultSchoolPhone;

extern int16_t GridIdentification;
extern int16_t ListFieldTop;                    // 10
extern int16_t ListFields[11];                  // 0 to 10
extern int16_t StudentReportOptionTop;          // 31
extern int16_t StudentReportOptions[32];        // 0 to 31
extern int16_t StudentReportReserved;
extern int16_t ClassReportOptionTop;            // 15
extern int16_t ClassReportPrintOptions[16];     // 0 to 15
extern int16_t ClassReportIdentify;             // students on class printouts: 0 real name, 1 code
                                                // name, 2 student number (slot 9, not stored itself)
extern int16_t EntryReportOptionTop;            // 7
extern int16_t EntryReportOptions[8];           // 0 to 7
extern int16_t GridColumns;
extern int16_t GridThickEvery;

extern int16_t LoanStatusCount;
extern QString LoanStatusLabels[11]; // 1 to 10

// ---------------------------------------------------------------- optional groups
extern QString PrinterFontName;              // 1
extern int16_t OneAttendanceFileDefault;     // 2
// OneSeatingPlan (group 3) and the working copy OneAttendanceFile live in core/class_tables.h.
extern int16_t SeatRows;
extern int16_t SeatsPerRow;
extern int16_t SeatNameOrder;
extern int16_t SeatFirstNameBold;
extern int16_t SeatLastNameBold;
extern int16_t SeatShowGrid;
extern int16_t SeatShowLines;
extern int16_t SeatNumbering;
extern int16_t DefaultInputFormat;           // 4
extern int16_t CombinedReportOptionTop;      // 6: 7
extern int16_t CombinedReportOptions[8];
extern int16_t CombinedStudentReportOptionTop; // 15
extern int16_t CombinedStudentReportOptions[16];
extern QString CommentsFileCodeDefault;      // 7
extern int16_t NameSelectionModeDefault;     // 8
extern int16_t ClassListBold;                // 9
extern int16_t ClassListRightJustify;
extern int16_t InsertRowFlags[2];
extern QString InsertRowLabels[2];
extern QString FitFontName;                  // 10
constexpr int FitPresetTop = 15;
extern QString FitPresetNames[16];           // 1 to 15
extern int16_t FitPresetFontSize[16];
extern int16_t FitPresetFrameWidth[16];
extern int16_t FitPresetFrameLines[16];
extern int16_t FitPresetMaxChars[16];
extern int16_t CommentEditorFontSize;        // 11
extern int16_t MasterCategoryCount;          // 12
extern QString MasterCategories[51];         // 1 to 50
extern int16_t BirthDateEntryOrder;          // 13 (with TwoDigitYear)
extern int16_t CommentRedTextWarningDefault; // 14
extern int16_t EnterMeansNext;               // 15
extern int16_t StudentReportHeadingOptionTop; // 16: 8
extern int16_t StudentReportHeadingOptions[9];
extern int16_t BirthdayAlertNextFive;        // 17
extern int16_t BirthdayAlertToday;
extern int16_t BirthdayAlertLeftClick;

// 18: attendance codes. Absent rows AbsentCodeCount + 1 .. + 4 hold the start and stop codes.
extern int16_t FirstClickCode;
extern int16_t SecondClickCode;
extern int16_t AbsentCodeCount;
extern QString AbsentCodes[51];        // 0 to 50
extern QString AbsentDescriptions[51];
extern float AbsentValues[51];
extern int16_t LateCodeCount;
extern QString LateCodes[37];          // 0 to 36
extern QString LateDescriptions[37];
extern float LateValues[37];
extern int16_t DefaultDayType;
extern int16_t DayTypeCount;
extern QString DayTypeCodes[37];       // 0 to 36
extern QString DayTypeDescriptions[37];
extern float DayTypeValues[37];
extern QString PresentTerm;
extern int16_t DefaultAttendanceDisplay;
extern int16_t TeachingWeekdays[8];    // 1 Sunday .. 7 Saturday

extern int16_t RemarkPresetCount;            // 19
extern QString RemarkPresets[16];            // 1 to 15
extern int16_t EnterMidrangeValues;          // 20
extern int16_t UpdateAddDeleteCount;         // 21 (a top)
extern int16_t UpdateAddDeleteFlags[4];      // 0 to 3
extern int16_t UpdateFieldCount;             // (a top)
extern int16_t UpdateFieldFlags[12];         // 0 to 11
extern int16_t SchoolYearStartMonth;         // 22
extern int16_t SchoolYearEndMonth;
extern int16_t FloatingAttendanceInput;      // 23
extern QString StudentReportTitle;           // 24
extern QString CombinedReportTitle;
extern int16_t ZeroMarkChoice;
extern QString AdminTeacherId;               // 27
extern int16_t UseEntryButtons;              // 28
extern QString ReturnEmailAddress;           // 29
extern int16_t ShowStudentPhotos;            // 30
extern int16_t ShowModeAsPercentDefault;     // 31
extern int16_t EsmtpAuthType;                // 32 (0 none, 1 Plain, 2 Login, 3 CRAM-MD5)
extern QString EsmtpAccount;
extern int16_t AutoSaveHandheldSummary;      // 33
extern int16_t BumpUp;                       // 35
extern int16_t BumpDown;
extern int16_t BumpOverallOnly;
extern int16_t BumpUpLow;
extern int16_t BumpUpHigh;
extern int16_t BumpDownLow;
extern int16_t BumpDownHigh;
extern int16_t BumpNines;
extern int16_t StudentReportSortOrder;       // 36
extern int16_t AllowLongRemarks;             // 37 (with HighlightHigh)
extern QString DefaultTemplateFile;          // 38
extern int16_t EmailReportTo;                // 39
extern int16_t EmailReportCc;
extern int16_t EmailReportFormat;
extern int16_t RankLowCount;                 // 40
extern int16_t RankLowPercent;
extern int16_t UseButtonsFor100;             // 41
extern int16_t HideDeletedEntries;           // 42
extern QString LastMarkImportFile;           // 43
extern QString BackupFolder;                 // 44
extern QString LastBackupDate;
extern int16_t BackupAskBeforeReplace;
extern int16_t BackupIncludeBanks;
extern int16_t BackupReminderDays;
extern int16_t ImportKeepMarks;              // 45
extern int16_t LoanPrintOptions[2];          // 46
extern int16_t LoanColumn2Heading;
extern int16_t LoanEnterNext;
extern int16_t CompareMethodFlags[6];        // 47
extern QString SkillsTitle;                  // 48
extern int16_t ActiveSkillGroup;
extern int16_t SkillsInputMode;
extern int16_t SkillCounts[2];
extern QString SkillNames[26];               // group × 13 + k; k 0 the group's heading
extern int16_t SkillLevelCounts[2];
extern QString SkillLevelCodes[28];          // group × 14 + k; k 0..6 codes, 7..13 descriptions
extern int16_t CategoryWord;                 // 49: 0 "Category", 1 "Strand"
extern QString CommentFontName;              // 50
extern int16_t CommentTrendYellowLine;       // 51

// ---------------------------------------------------------------- working copies
// Made from the stored defaults by ApplySettings; windows may change them for the run.
extern int16_t CalcMethod;
extern int16_t WeightingMethod;
extern int16_t ShowModeAsPercent;
extern int16_t RoundOff;
extern int16_t AttendanceInputView;
extern QString BlockHeading;
extern int16_t UseCodeDropDown;
extern int16_t NameSelectionMode;
extern int16_t CommentRedTextWarning;
extern QString CommentsFileCode;
extern int16_t AttendanceDisplay;
extern QString ZeroMarkText;
extern QString ZeroMarkCode;

// ---------------------------------------------------------------- fixed tables and run values
extern QString WeightingNames[2][4]; // [CategoryWord][form]: singular, plural, short, short plural
extern int16_t WeightingNameTop;     // 1
extern QString ZeroMarkTexts[6];     // 0 to 5
extern QString ZeroMarkCodes[6];
extern int16_t ZeroMarkChoiceCount;  // 5
extern QString SubjectNames[56];     // 1 to 55
extern int16_t SubjectNameCount;
extern QString EsmtpAuthNames[4];    // 1 to 3
extern int16_t PrintOrientation;     // not stored
extern int16_t AttendanceBlankForm;  // not stored
extern QString BankFitPreset;

// ---------------------------------------------------------------- routines
// Reads the file by position into the settings, then applies them; falls back to the built-in
// defaults when the file cannot be read to its end, or reads to its end but is damaged (a value
// left empty, fields after the groups its count announces, a password and check number that do
// not go together). A damaged file is kept as VORQ9USR.CFG.damaged (.damaged2, .damaged3, ...
// when an earlier copy holds other bytes) and reported; its program password still holds.
// Something at the name that cannot be read at all is read once more after the lock's wait,
// then reported; the classes stay closed (UserConfigUnreadable). Nothing at the name is the
// first start: the built-in settings, silently.
void LoadUserConfig();
// Writes every setting to the file, replacing it, under a lock that other copies of the program
// wait for. A file another copy changed since this one read it is merged section by section.
// Refused, with a box that says why, while UserConfigPasswordUnreadable or
// UserConfigPasswordUnconfirmed holds.
void SaveUserConfig();
// True when the file of the data folder is not the one this copy last read or wrote: put back
// from a backup, deleted, or changed by another program since; and whenever something at its
// name cannot be read.
bool UserConfigChangedOnDisk();

} // namespace QZ07_98
