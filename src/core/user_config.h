#pragma once
// The teacher's settings (stored defaults and their working copies).
#include <cstdint>

namespace QZ07_98 {

// Calculation settings read by the calculation engine.
extern int16_t RoundOff;        // 1: marks and results shown as whole numbers (half up); 0: one decimal
extern int16_t CategoryWord;    // 0 "Category", 1 "Strand"
extern int16_t BumpUp;          // bump low results up
extern int16_t BumpUpLow;       // lowest result bumped up
extern int16_t BumpUpHigh;      // value a bumped-up result becomes
extern int16_t BumpDown;        // bump results down
extern int16_t BumpDownLow;     // value a bumped-down result becomes
extern int16_t BumpDownHigh;    // results from BumpDownLow up to below this are bumped down
extern int16_t BumpNines;       // a result whose whole part ends in 9 moves up to the next ten
extern int16_t BumpOverallOnly; // 1: only overall results are bumped

} // namespace QZ07_98
