/// The full-screen view: the interface moves out of sight, and so do the tags of all but those who wait to
/// taxi.
#pragma once

namespace zv {

class AirportScript;

void setFullScreen(AirportScript& shift, bool on);

} // namespace zv
