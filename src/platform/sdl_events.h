/// Turns what SDL reports into the running engine's input, and saves the store when the game leaves the
/// foreground.
#pragma once

namespace zv {

class Window;

/// Takes every waiting event. Closing the window, SIGINT and SIGTERM ask the application to quit.
void pumpEvents(const Window& window);

} // namespace zv
