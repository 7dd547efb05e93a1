#include "platform/sdl_shell.h"

#include "engine/log.h"

#include <SDL.h>

namespace zv {

void SdlShell::browse(const std::string& address) {
    // The address is passed to the opener as one argument, and no shell reads it.
    if (SDL_OpenURL(address.c_str()) != 0)
        log::warning("cannot open a browser: {}", SDL_GetError());
}

void SdlShell::setTyping(bool typing) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace zv
