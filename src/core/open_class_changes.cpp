// Whether the open class holds unsaved changes, and writing them before it closes or the program ends;
// what could not be written is dropped only when the teacher agrees.
#include "core/open_class_changes.h"

#include "core/attendance_file.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"

namespace QZ07_98 {
namespace {

// No class is open, or only the one the new-class wizard is still creating, which has no files to
// write into yet.
bool NoClassOpen() { return ClassCode.isEmpty() || NewClassInProgress == 1; }

} // namespace

bool OpenClassHoldsChanges()
{
    if (NoClassOpen())
        return false;
    return ClassChanged > 0 || (MarkSetChanged > 0 && CurrentMarkSet > 0) || AttendanceChanges > 0 ||
           SeatingChanged > 0;
}

void SaveOpenClassChanges()
{
    if (OpenClassHoldsChanges()) {
        if (ClassChanged > 0)
            SaveClassFile();
        if (MarkSetChanged > 0 && CurrentMarkSet > 0)
            SaveMarkFile();
        if (AttendanceChanges > 0)
            SaveAttendance();
        if (SeatingChanged > 0)
            SaveSeatingPlan();
    }
    if (ProgramConfigChanged > 0)
        SaveProgramConfig();
    if (UserConfigChanged > 0)
        SaveUserConfig();
}

bool SaveBeforeClosingClass()
{
    SaveOpenClassChanges();
    if (!OpenClassHoldsChanges())
        return true;
    // A save failed (its routine said why), or weights were kept temporary: the changes are
    // dropped only when the teacher says so.
    const int answer = vb::MsgBox(QStringLiteral("Some changes to the class [") + ClassCode +
                                      QStringLiteral("] have not been saved.") + QStringLiteral("\n\n") +
                                      QStringLiteral("Do you want to continue and LOSE these changes?"),
                                  vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                                  QStringLiteral("UNSAVED CHANGES"));
    return answer == vb::vbYes;
}

bool SaveBeforeExit()
{
    if (FirstRunState > 0 && NoClassOpen()) {
        // No class is made yet: the welcome pages' choices wait for the first one and end with the
        // program unwritten. Settings that a save already tried to write are saved again.
        if (UserConfigSaveFailed == 0)
            return true;
        SaveUserConfig();
    } else if (!SaveBeforeClosingClass()) {
        return false;
    }
    // Still marked after the save: its box said why it wrote nothing.
    if (UserConfigChanged == 0)
        return true;
    const int answer = vb::MsgBox(QStringLiteral("Your settings were not saved to ") + UserConfigFileName +
                                      QStringLiteral(" (the box before this one says why).") +
                                      QStringLiteral("\n\n") +
                                      QStringLiteral("Do you want to exit and LOSE the changes to your settings?"),
                                  vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                                  QStringLiteral("UNSAVED SETTINGS"));
    return answer == vb::vbYes;
}

} // namespace QZ07_98
