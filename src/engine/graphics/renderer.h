/// What puts frames into pixels.
#pragma once

#include "engine/graphics/frame.h"
#include "engine/graphics/overlay.h"

namespace zv {

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the views, then the interface over them. Neither is needed after the call.
    virtual void draw(const Frame& frame, const Overlay& overlay) = 0;
};

} // namespace zv
