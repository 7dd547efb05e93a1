/// Brings the player's settings into `GameManager` and `Main::controlRoom`.
#pragma once

#include "state/setting.h"

namespace zv {

/// `value` is as the store keeps it.
void applySetting(Setting setting, float value);

/// All ten, from the store. Until the settings have once been saved, the defaults stand.
void loadSavedSettings();

} // namespace zv
