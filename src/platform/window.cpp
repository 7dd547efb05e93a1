#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace zv {
namespace {

constexpr const char* title = "Zorvane Tower";
constexpr Int2 leastSize{320, 180};

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Where there is no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool fellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
           (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

SDL_Window* open(Window::Mode mode, Int2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager nobody would enlarge it.
        if (SDL_Rect desktop; SDL_GetDisplayBounds(0, &desktop) == 0)
            size = {desktop.w, desktop.h};
    }
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

} // namespace

Window::Video::Video(Mode mode) {
    if (mode == Mode::offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Only the game has a loop that would notice the quit event which SDL makes of SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::offscreen ? "1" : "0");
    // `Input` makes the first finger the pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, title);

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
    if (fellBackOnNothing()) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Mode mode, Int2 size)
    : video_(mode), window_(open(mode, size), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_)
        fail("the graphics driver does not offer OpenGL ES 3");
    SDL_SetWindowMinimumSize(window_.get(), leastSize.x, leastSize.y);
    SDL_GL_SetSwapInterval(0);
    // SDL starts out taking text, which would raise a touch device's keyboard.
    SDL_StopTextInput();
}

Int2 Window::sizeInPixels() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Int2 Window::sizeInPoints() const {
    Int2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

bool Window::minimised() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::present(bool verticalSync) {
    if (std::exchange(verticalSync_, verticalSync) != verticalSync)
        SDL_GL_SetSwapInterval(verticalSync ? 1 : 0);
    SDL_GL_SwapWindow(window_.get());
}

} // namespace zv
