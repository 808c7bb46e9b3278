/*
 * Loads, looks up and saves the class's individual course codes, held in one flat table with a row
 * of StudentStride entries for each mark set. LoadCourseCodes clears the table and refills it from
 * the file in the class folder. StudentCourseCode falls back from the student's code to the set's
 * master code, then to the import condition, then to the mark set's course code.
 * FilledMasterCourseCode fills an empty master in memory only. SaveCourseCodes writes the table
 * back, using the current student and set counts.
 */
#include "core/class_tables.h"
#include "core/course_codes.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/side_files.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

using namespace vb;

namespace QZ07_98 {

QString CourseCodes[MarkSetStride * StudentStride];

namespace {
QString CourseCodesPath() { return JoinPath(ClassFolderPath, CourseCodesFileName); }
} // namespace

void LoadCourseCodes()
{
    // Cleared first, so a short or failed read leaves empty codes and not those of the class
    // loaded before.
    std::fill(std::begin(CourseCodes), std::end(CourseCodes), QString());
    const QString path = CourseCodesPath();
    try {
        TextReader in(path);
        const int16_t students = in.readInt16();
        const int16_t sets = in.readInt16();
        // Counts beyond the tables end the reading like any other failure.
        if (students < 0 || students > MaxStudents || sets < 0 || sets > MaxMarkSets)
            Raise(errSubscriptOutOfRange);
        // Both loops start at 0, which takes in student 0 (the masters) and set 0. The file is
        // student-major: each student's codes for all sets, in turn.
        for (int s = 0; s <= students; ++s)
            for (int m = 0; m <= sets; ++m)
                CourseCodes[m * StudentStride + s] = in.readItem();
        FinishSideFileRead(in, path);
    } catch (const VbError &) {
        // A missing or unreadable file keeps what was read after the clearing, silently.
        GuardSideFile(path);
    }
}

QString StudentCourseCode(int16_t set, int16_t student)
{
    // A set outside 0..MaxMarkSets skips the table and goes straight to the class-wide fallbacks.
    if (set >= 0 && set <= MaxMarkSets) {
        const QString *row = CourseCodes + set * StudentStride;
        if (student >= 1 && student <= MaxStudents && !row[student].isEmpty())
            return row[student];
        if (!row[0].isEmpty())
            return row[0];
    }
    if (!ImportCondition3.isEmpty())
        return ImportCondition3;
    return MarkSetCourseCode;
}

QString &FilledMasterCourseCode(int set)
{
    // An out-of-range set is clamped, so 150 reaches the master of set 100; the result is a
    // reference, so a caller can change the stored master.
    QString &master = CourseCodes[std::clamp(set, 0, MaxMarkSets) * StudentStride];
    if (master.isEmpty()) {
        if (!ImportCondition3.isEmpty())
            master = ImportCondition3;
        else if (MarkSetCourseCode.size() > 1)
            master = MarkSetCourseCode;
    }
    return master;
}

bool SaveCourseCodes()
{
    const QString path = CourseCodesPath();
    // Stops before writing when the user declines to replace a file that could not be read.
    if (!ConfirmSideFileOverwrite(path))
        return false;
    try {
        // The counts are clamped to the table limits, so the header matches what the loops write
        // and passes LoadCourseCodes' range check when read back.
        const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
        const int sets = std::clamp<int>(MarkSetCount, 0, MaxMarkSets);
        TextWriter out(path);
        out.writeItems({Item(students), Item(sets)});
        for (int s = 0; s <= students; ++s)
            for (int m = 0; m <= sets; ++m)
                out.writeItems({Item(CourseCodes[m * StudentStride + s])});
        out.commit();
        ReleaseSideFile(path);
        return true;
    } catch (const VbError &) {
        MsgBox(SaveErrorText(QStringLiteral("No ICC Saved"), path, SaveLeft::FileUnchanged), vbOKOnly);
        return false;
    }
}

} // namespace QZ07_98
