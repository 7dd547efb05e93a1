/// The shift that pictures are taken of and frames are timed in.
#pragma once

#include "lab/play/played_shift.h"
#include "state/setting.h"

#include <utility>
#include <vector>

namespace zv::lab {

/// Long enough for the gates and the circuit to fill.
inline constexpr float secondsUntilBusy = 240;

using SettingChanges = std::vector<std::pair<Setting, float>>;

/// Saves the settings with heavy traffic, these changes and otherwise the defaults. Call it before a shift.
void saveBusySettings(const SettingChanges& changes = {});

} // namespace zv::lab
