/// The window and its OpenGL ES 3.0 context. Only one exists at a time.
#pragma once

#include "engine/math.h"

#include <memory>

struct SDL_Window;

namespace zv {

class Window {
public:
    enum class Mode {
        windowed,
        fullScreen,
        /// Only a context, for a renderer that draws to memory. It needs no display.
        offscreen,
    };

    /// The size is in the desktop's points. Throws `std::runtime_error`, with one line for the player, if
    /// there is no display or no OpenGL ES 3.
    Window(Mode mode, Int2 size);

    Int2 sizeInPixels() const;
    /// Smaller than that on a dense display. The mouse is reported in these.
    Int2 sizeInPoints() const;
    bool minimised() const;

    /// Shows what has been drawn.
    void present(bool verticalSync);

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool verticalSync_ = false;
};

} // namespace zv
