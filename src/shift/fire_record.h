/// The times of the fire modes, as the store keeps them. Each mode has a float that holds the last run, for
/// the score server, and a text that holds the best.
#pragma once

#include "state/enums.h"

namespace zv {

/// Stores a finished run. True if it beat an earlier best.
bool recordFireTime(GameMode mode, int seconds);

} // namespace zv
