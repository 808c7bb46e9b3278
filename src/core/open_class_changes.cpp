// Whether the open class holds unsaved changes, and writing them before it closes or the program ends.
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

namespace QZ07_98 {

bool OpenClassHoldsChanges()
{
    // A class being created by the wizard has no files to write into yet.
    if (ClassCode.isEmpty() || NewClassInProgress == 1)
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

} // namespace QZ07_98
