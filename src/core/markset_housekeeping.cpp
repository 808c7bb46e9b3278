/*
 * Removes one mark set from the class tables. It records the set in DeletedMarkSets, then shifts
 * every later slot of the tables that run in parallel down by one, so indexes above k each drop by
 * one.
 */
#include "core/markset_housekeeping.h"

#include "core/class_tables.h"
#include "core/course_codes.h"
#include "platform/runtime.h"

namespace QZ07_98 {

void RemoveMarkSet(int16_t k)
{
    // An index outside 1..MarkSetCount does nothing, so the count never falls for a bad index.
    if (k < 1 || k > MarkSetCount)
        return;
    // Fields 0 and 2 of the slot are the file code and the description.
    DeletedMarkSets += QStringLiteral("»") + MarkSetTable[k] + QStringLiteral("«§") +
                       MarkSetTable[2 * MarkSetStride + k] + QStringLiteral("¶");
    DeletedMarkSets = vb::Trim(DeletedMarkSets);
    // For example, with 5 sets and k = 3, slots 4 and 5 move to 3 and 4. Slot 5's course codes and
    // load flag are then cleared, and the count becomes 4.
    if (k < MarkSetCount) {
        for (int i = k; i <= MarkSetCount - 1; ++i) {
            for (int field = 0; field < MarkSetFieldCount; ++field)
                MarkSetTable[field * MarkSetStride + i] = MarkSetTable[field * MarkSetStride + i + 1];
            MarkSetWeights[i] = MarkSetWeights[i + 1];
            // The failed-load mark follows its set, so that the menu disables the right item.
            MarkSetLoadFailed[i] = MarkSetLoadFailed[i + 1];
            for (int s = 1; s <= StudentCount; ++s)
                StudentMembership[i * StudentStride + s] = StudentMembership[(i + 1) * StudentStride + s];
            // Course codes are shifted from student slot 0, while membership starts at student 1.
            for (int s = 0; s <= StudentCount; ++s)
                CourseCodes[i * StudentStride + s] = CourseCodes[(i + 1) * StudentStride + s];
        }
        for (int s = 0; s <= StudentCount; ++s)
            CourseCodes[MarkSetCount * StudentStride + s].clear();
        MarkSetLoadFailed[MarkSetCount] = 0;
    }
    --MarkSetCount;
}

} // namespace QZ07_98
