/// Brings the player's settings from the store into `GameManager` and `Main::controlRoom`. Until the settings
/// have once been saved, the defaults stand.
#pragma once

namespace zv {

void loadSavedSettings();

} // namespace zv
