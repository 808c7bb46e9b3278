#pragma once
// The program's windows by name. Any window opens any other through this table, so the area
// libraries never include one another's window headers. A window joins the table with one line
// in its own folder's windows.cpp (RegisterWindowType<frmX>("frmX")); a name that no folder
// registered loads as nullptr.
#include "platform/forms.h"

#include <QString>

namespace QZ07_98 {

using WindowLoader = vb::Form *(*)();

// Adds (or replaces) a window of the table.
void RegisterWindow(const QString &name, WindowLoader loader);
// The window of that name, loaded (Form_Load when it was not loaded); nullptr when the table has
// no window of that name.
vb::Form *LoadWindowNamed(const QString &name);
// Shows the window of that name modally (or modeless); false when the table has no such window.
bool ShowWindowNamed(const QString &name, int modal = vb::vbModal);
// Empties the table (tests start from the program's own table).
void ClearWindowTable();

template <class T>
vb::Form *LoadWindowOfType()
{
    return &vb::FormOf<T>();
}

template <class T>
void RegisterWindowType(const QString &name)
{
    RegisterWindow(name, &LoadWindowOfType<T>);
}

// Each folder registers its own windows; RegisterProgramWindows (in the program's app library)
// calls them all, at start-up and at the start of every test.
void RegisterWeightingWindows();
void RegisterAppWindows();
void RegisterClassesWindows();
void RegisterMarksetsWindows();
void RegisterEvaluationWindows();
void RegisterReportsWindows();
void RegisterAttendanceWindows();
void RegisterSeatingWindows();
void RegisterCommentsWindows();
void RegisterRecordsWindows();
void RegisterExchangeWindows();
void RegisterSetupWindows();
void RegisterProgramWindows();

} // namespace QZ07_98
