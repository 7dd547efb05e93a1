/// Brings the player's settings into `GameManager` and `Main::controlRoom`, and onto the sound channels.
#pragma once

#include "state/setting.h"

namespace zv {

class Object;

/// `value` is as the store keeps it.
void applySetting(Setting setting, float value);

/// All ten, from the store. Until the settings have once been saved, the defaults stand.
void loadSavedSettings();

/// Gives `GameManager`'s volumes to the object's four channels: music, effects, voices and cockpit.
void applyVolumes(const Object& towerCam);

} // namespace zv
