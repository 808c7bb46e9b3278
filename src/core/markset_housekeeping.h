#pragma once
// Removing a mark set from the class's list of mark sets. The set's files stay in the class
// folder, and the set is remembered in DeletedMarkSets so that it can be brought back.
#include <cstdint>

namespace QZ07_98 {

// Removes mark set k (1..MarkSetCount) from the class tables: appends "»" + file code + "«§" +
// description + "¶" to DeletedMarkSets (trimmed), moves every later set one slot down (codes
// and description, weight, membership of students 1..StudentCount, course codes of slots
// 0 to StudentCount, load-failed flag), empties the course codes of the former last slot and
// lowers MarkSetCount. The default and current sets are left to the caller.
void RemoveMarkSet(int16_t k);

} // namespace QZ07_98
