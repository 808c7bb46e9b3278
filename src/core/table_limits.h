#pragma once
// The sizes of the data module's tables. Tables are indexed from 1; index 0 stays unused unless a
// table says otherwise. A header that only sizes its tables includes this one, not the tables.

namespace QZ07_98 {

constexpr int MaxStudents = 300;         // student records per class
constexpr int MaxMarkSets = 100;         // mark sets per class
constexpr int MaxEntries = 1000;         // entries per mark set
constexpr int MaxCategories = 30;        // categories per mark set
constexpr int MaxSections = 12;          // sections per entry
constexpr int StudentStride = 301;       // rows of per-student tables: students 0..300
constexpr int MarkSetStride = 101;       // rows of per-set tables: sets 0..100
constexpr int MarkSetFieldCount = 3;     // MarkSetTable fields 0..2
constexpr int ClassMenuSize = 10;        // items of the main window's class menu

}  // namespace QZ07_98
