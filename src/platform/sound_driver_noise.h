/// The sound libraries write their own complaints to the terminal: nine lines of them where there is no card.
#pragma once

namespace zv {

/// Call it before opening a device. Setting `ALSOFT_LOGLEVEL` in the environment brings them back.
void quietenSoundDrivers();

} // namespace zv
