/*
 * Loads a student's photo from the configured folder. It returns an empty QPixmap for an unset
 * folder, a record out of range, a rejected student number, or a load that throws VbError.
 */
#include "ui/student_photo.h"

#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/table_limits.h"
#include "platform/controls.h"
#include "platform/paths.h"
#include "platform/vberror.h"

namespace QZ07_98 {

QPixmap StudentPhoto(int s)
{
    if (PhotoFolder.isEmpty() || s < 1 || s > MaxStudents || !vb::IsSafeNamePart(StudentNumbers[s]))
        return QPixmap();
    try {
        return vb::LoadPicture(vb::JoinPath(PhotoFolder, StudentNumbers[s] + PhotoExtension));
    } catch (const vb::VbError &) {
        return QPixmap();
    }
}

} // namespace QZ07_98
