#pragma once
// The class file: building the class's file names, clearing the class tables, reading the class
// file into them and writing it back, cleaning the student texts and making code names.
#include <QString>
#include <functional>

namespace QZ07_98 {

// Characters of a class code, which names the class folder and every file of the class.
constexpr int MaxClassCodeLength = 15;

// What the class-file reader asks of windows. The windows that own these controls set the hooks;
// the core calls them only when set.
struct ClassFileWindowHooks {
    // The open-class dialog's panel caption while the class file is read (" OPENING: " + heading).
    std::function<void(const QString &caption)> showOpeningCaption;
    // The main window's class menu: uncheck its items; find the class code in its hidden list of
    // codes; at that line select and retitle the list of headings and, when the line is below
    // ClassMenuCount, caption and check the menu item.
    std::function<void(const QString &classCode, const QString &heading)> markLoadedClass;
};
extern ClassFileWindowHooks ClassFileWindows;

// Takes the class code from WorkText; sets WorkText and ClassCode to it in upper case and builds
// the class's folder and file names.
void SetClassFileNames();
// Drops one trailing "\" (or "/") from DataRoot.
void StripTrailingBackslash();
// Empties the class tables.
void ClearClass();
// Reads the class file into the tables and loads the default mark set.
void LoadClassFile();
// Cleans the student texts, writes the class file and then the course codes file.
void SaveClassFile();
// Cleans every student text of records 1..StudentCount in place.
void CleanClassTextFields();
// A new code name of five consonants in InputLine, or "" when none was found.
void MakeCodeNames();

} // namespace QZ07_98
