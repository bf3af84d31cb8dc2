#pragma once
// The lengths of the six period slots a new data file starts with (section 決算月数), 基準決算
// first, then 前期, 前々期, 前々々期, 前々々々期 and 前々々々々期; 12 months each unless set.
#include <array>
#include <cstdint>
#include <optional>

#include "base/Notice.h"
#include "base/SettingsStore.h"

namespace dorvo {

using NewFilePeriodMonths = std::array<std::int16_t, 6>;

NewFilePeriodMonths ReadPeriodMonths(const SettingsStore& store);

// Stores the months when together they exceed 35, so that three twelve-month years of completed
// works fit into the slots. Otherwise nothing is stored and the notice to show is returned.
std::optional<Notice> WritePeriodMonths(SettingsStore& store, const NewFilePeriodMonths& months);

}  // namespace dorvo
