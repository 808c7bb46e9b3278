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

// The check of ApplySettings whether the printer can use a font (the font database has it or a
// stand-in for it). Tests replace it; an empty function restores the real check.
void SetPrinterFontCheck(std::function<bool(const QString &)> check);
// That check: true when the printer can use the font.
bool PrinterFontUsable(const QString &family);

} // namespace QZ07_98
