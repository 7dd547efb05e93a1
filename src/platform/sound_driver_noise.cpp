#include "platform/sound_driver_noise.h"

#include <SDL.h>

namespace zv {
namespace {

void ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
            const char* /*format*/, ...) {}

} // namespace

void quietenSoundDrivers() {
    constexpr const char* logLevel = "ALSOFT_LOGLEVEL";
    if (SDL_getenv(logLevel))
        return;
    SDL_setenv(logLevel, "0", 0);

    // OpenAL loads ALSA only where it exists, and so do we. It stays loaded, or it would forget the handler.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&ignore))>(setHandler)(ignore);
}

} // namespace zv
