/// Draws the interface over the bound framebuffer.
#pragma once

#include "engine/graphics/overlay.h"
#include "platform/gl/device.h"

namespace zv::gl {

class OverlayPass {
public:
    /// What becomes of the framebuffer's alpha: it stays as it is, or falls to the share of each pixel that
    /// is not covered.
    enum class Alpha { kept, showsWhatIsLeft };

    explicit OverlayPass(Device& device);

    void draw(const Overlay& overlay, const Area& screenArea, Alpha alpha = Alpha::kept);

private:
    Device& device_;
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
};

} // namespace zv::gl
