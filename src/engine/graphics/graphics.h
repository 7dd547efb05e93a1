/// Turns the scene into frames for a `Renderer`. An engine without a renderer has none of this.
#pragma once

#include "engine/graphics/overlay.h"

namespace zv {

class Renderer;

class Graphics {
public:
    explicit Graphics(Renderer& renderer) : renderer_(renderer) {}

    /// Moves particles, trails and rain on by one step.
    void step() {}
    /// Draws every live camera, then the interface.
    void draw(const Overlay& /*overlay*/) {}

private:
    Renderer& renderer_;
};

} // namespace zv
