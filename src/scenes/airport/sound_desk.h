/// Everything that an airport scene needs to be heard, the aircraft's engines and the rain aside.
#pragma once

#include "engine/object.h"

namespace zv {

/// Gives the tower camera's object the four channels (music, effects, voices, cockpit), the three voice banks
/// and `Sounds`. The channels are mute until the shift's set-up gives them their volumes, and the object must
/// carry no other `AudioSource`.
void addSoundDesk(Object& towerCam);

} // namespace zv
