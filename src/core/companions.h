#pragma once
// The programs and documents beside the gradebook in the program folder: the handheld
// companions, the student-information-system transfer program with its settings file, the
// TI-Navigator class exporter and the manuals; the one-line blocks
// that the two transfer programs read from the clipboard; and the backup reminder text.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// HandheldKind lives with the installation-wide settings (core/program_config.h) and
// HandheldName with the main window's values (core/window_codes.h).
extern int16_t QZTPresent;      // 1 when the transfer program is in the program folder
extern int16_t SISCode;         // code number read from the transfer program's settings; 0 none
extern QString SISMenuCaption;  // caption of the two transfer menu items
extern int16_t TransferStarted; // 1 after the transfer program was started, until its settings are read again

// File names in the program folder.
extern const QString PalmCompanionFile;   // "HVLTransfer.exe"
extern const QString PocketCompanionFile; // "HVL Host.exe"
extern const QString TransferProgramFile; // "QZT_2006.EXE"
extern const QString TransferSettingsFile; // "QZT9_PRG.CFG"
extern const QString TINavigatorFile;     // "QZ_Nav.exe"
// Manuals, in the manual's folder (vb::ManualFolder). The program ships the quick start guide,
// the manual (its contents page) and the mark-set guide (the manual's mark-set page) as HTML.
extern const QString QuickStartManual;    // "Tessolin Quick Start Guide.html"
extern const QString ReferenceManual;     // "index.html"
extern const QString PrintSamplesManual;  // "Print Samples.pdf"
extern const QString MarkSetsManual;      // "marksets.html"
extern const QString RubricManual;        // "Skorvane Manual.pdf"

// The path of a file in the program folder as the program names it ("\" separators).
QString ProgramFilePath(const QString &name);
// The path of a manual in the manual's folder.
QString ManualPath(const QString &name);
// True when the file is in the program folder (found without regard to case).
bool ProgramFileExists(const QString &path);
// Opens a manual of the program folder with the desktop's handler for it; when it is missing or
// cannot be handed over, a box titled "Can't find " + its name says so and the result is false.
bool OpenManualDocument(const QString &name);

// The hand-over block of the transfer program:
// "VORQ2QZT!" + DataRoot + "@" + ClassCode + "#" + CurrentMarkSet + "^" + SISCode + "&" + SchoolYear.
QString TransferBlock();
// The hand-over block of the TI-Navigator exporter:
// "VORQ2NAV!" + DataRoot + "@2007#" + SchoolYearShort + "^0".
QString TINavigatorBlock();
// The receiving programs split a block at "@", "#", "^" and "&": a field that holds one of them
// would be read wrongly. Returns the first such character of the text, or an empty text.
QString HandOverSeparatorIn(const QString &text);

// Reads the transfer program's settings file: SISMenuCaption, SISCode and TransferStarted as the
// settings say (product name + " to a Student Information System" when unknown). Returns false
// when the file could not be read to its end; the values read until then stay.
bool ReadTransferSettings();

// The tool tip of the Backup button: the date of the last backup, how many days ago, and by how
// many days the backup is overdue.
QString BackupReminderText();

} // namespace QZ07_98
