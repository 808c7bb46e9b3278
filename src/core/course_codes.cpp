#include "core/course_codes.h"

#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

using namespace vb;

namespace QZ07_98 {

QString CourseCodes[MarkSetStride * StudentStride];

void LoadCourseCodes()
{
    std::fill(std::begin(CourseCodes), std::end(CourseCodes), QString());
    try {
        TextReader in(JoinPath(ClassFolderPath, CourseCodesFileName));
        const int16_t students = in.readInt16();
        const int16_t sets = in.readInt16();
        // Counts beyond the tables end the reading like any other failure.
        if (students < 0 || students > MaxStudents || sets < 0 || sets > MaxMarkSets)
            Raise(errSubscriptOutOfRange);
        for (int s = 0; s <= students; ++s)
            for (int m = 0; m <= sets; ++m)
                CourseCodes[m * StudentStride + s] = in.readItem();
    } catch (const VbError &) {
        // A missing or unreadable file keeps what was read after the clearing.
    }
}

void SaveCourseCodes()
{
    try {
        const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
        const int sets = std::clamp<int>(MarkSetCount, 0, MaxMarkSets);
        TextWriter out(JoinPath(ClassFolderPath, CourseCodesFileName));
        out.writeItems({Item(students), Item(sets)});
        for (int s = 0; s <= students; ++s)
            for (int m = 0; m <= sets; ++m)
                out.writeItems({Item(CourseCodes[m * StudentStride + s])});
        out.commit();
    } catch (const VbError &) {
        MsgBox(QStringLiteral("No ICC Saved"), vbOKOnly);
    }
}

} // namespace QZ07_98
