#pragma once
// Built-in defaults of every setting, applying them to the working copies, and the analysis
// scheme files that replace the level tables.
#include <QString>
#include <functional>

namespace QZ07_98 {

// Fills every setting with its built-in default.
void SetDefaultSettings();
// Makes the working copies from the stored defaults, rebuilds the attendance code lists and the
// date patterns, and checks the printer fonts (one box when a font is missing).
void ApplySettings();
// Replaces the level tables from "General.scm" and "Modal.scm" of the program folder.
void LoadSchemeFiles();

// True when the printer can use the font: the font database has it or a substitute for it.
// Tests may replace the check.
bool PrinterFontAvailable(const QString &family);
void SetPrinterFontCheck(std::function<bool(const QString &)> check);

} // namespace QZ07_98
