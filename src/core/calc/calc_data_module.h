#pragma once
// The calculation engine's part of the data module, for ResetDataModule.
#include "core/data_module.h"

#include <vector>

namespace QZ07_98 {

// The starting values of the engine's result tables.
std::vector<data_module::Kept> KeepCalcData();

} // namespace QZ07_98
