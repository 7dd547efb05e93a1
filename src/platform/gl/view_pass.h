/// Draws one view into the bound framebuffer, which must have depth and eight bits of stencil.
///
/// Flat layers write no depth, so they cannot fight. The stencil holds the rank of the layer that shows at
/// each pixel, and in its top bit whether a shadow has fallen there.
#pragma once

#include "engine/graphics/frame.h"
#include "platform/gl/device.h"

namespace zv::gl {

class ViewPass {
public:
    explicit ViewPass(Device& device);

    void draw(const View& view, float seconds);

private:
    void begin(const View& view, float seconds);
    void drawMeshes(const View& view, Pass pass);
    void drawMesh(const Draw& draw, bool raining);
    void drawSky(const View& view);
    void drawBillboards(const Billboards& billboards);

    Device& device_;
    Buffer uniforms_;
    Buffer instances_;
    Buffer indices_;
    VertexArray billboardLayout_;
    Buffer billboardVertices_;
    Buffer billboardIndices_;
    /// How many sprites those indices serve.
    std::size_t billboardRoom_ = 0;
};

} // namespace zv::gl
