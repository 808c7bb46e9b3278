#include "core/user_config.h"

namespace QZ07_98 {

int16_t RoundOff = 1;
int16_t CategoryWord = 0;
int16_t BumpUp = 0;
int16_t BumpUpLow = 48;
int16_t BumpUpHigh = 50;
int16_t BumpDown = 0;
int16_t BumpDownLow = 45;
int16_t BumpDownHigh = 48;
int16_t BumpNines = 0;
int16_t BumpOverallOnly = 0;

} // namespace QZ07_98
