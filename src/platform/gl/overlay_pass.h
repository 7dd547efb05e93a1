/// Draws the interface over the bound framebuffer.
#pragma once

#include "engine/graphics/overlay.h"
#include "platform/gl/device.h"

namespace zv::gl {

class OverlayPass {
public:
    explicit OverlayPass(Device& device);

    void draw(const Overlay& overlay, const Area& screenArea);

private:
    Device& device_;
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
};

} // namespace zv::gl
