/*
 * Draws the interface batch by batch from one vertex and one index buffer, both refilled at each
 * draw. The corner layout is recorded once, in the constructor, and outlasts the refills because
 * the vertex array refers to the buffer and not to its contents.
 */
#include "platform/gl/overlay_pass.h"

namespace zv::gl {

OverlayPass::OverlayPass(Device& device) : device_(device) {
    using Corner = Overlay::Vertex;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    feed<Corner>(0, 2, GL_FLOAT, offsetof(Corner, position));
    feed<Corner>(1, 2, GL_FLOAT, offsetof(Corner, uv));
    feed<Corner>(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, colour));
}

void OverlayPass::draw(const Overlay& overlay, const Area& screenArea, Alpha alpha) {
    setViewport(screenArea);
    glEnable(GL_BLEND);
    // Where a quarter is covered, an alpha of 1 becomes 0.25 + 0.75 = 1 if kept, and 0.75
    // otherwise.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, alpha == Alpha::kept ? GL_ONE : GL_ZERO,
                        GL_ONE_MINUS_SRC_ALPHA);
    // This comes before the indices are filled, since binding an index buffer changes whichever
    // vertex array is bound.
    glBindVertexArray(layout_);
    fill(GL_ARRAY_BUFFER, vertices_, overlay.vertices, GL_STREAM_DRAW);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_, overlay.indices, GL_STREAM_DRAW);

    for (const Overlay::Batch& batch : overlay.batches) {
        const GLuint program =
            device_.programs.use({"overlay", "overlay", {batch.picture ? "TEXTURED" : ""}});
        glUniform2f(glGetUniformLocation(program, "screenSize"), screenArea.size.x, screenArea.size.y);
        if (batch.picture)
            device_.uploads.bind(batch.picture, pictureUnit, Sampling::sprite);
        device_.drawTriangles(batch.first, batch.count);
    }
}

} // namespace zv::gl
