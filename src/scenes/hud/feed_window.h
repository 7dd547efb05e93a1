/// The passenger feed's window, "zorTweets": a card that rises at the bottom of the screen, to the right of
/// the toolbar. It takes no presses, so an aircraft behind it can still be picked.
#pragma once

#include "engine/object.h"

namespace zv {

/// `panels` fills the screen. `towerCam` carries the scene's `Sounds`.
Object& addFeedWindow(Object& panels, Object& towerCam);

} // namespace zv
