/// What the passes of a frame share.
#pragma once

#include "engine/screen.h"
#include "platform/gl/programs.h"
#include "platform/gl/uploads.h"

namespace zv {

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

namespace gl {

struct Device {
    /// From the bound vertex array.
    void drawTriangles(std::size_t firstIndex, std::size_t indices, std::uint32_t instances = 1) {
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
                                atOffset(firstIndex * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(instances));
        ++counts.drawCalls;
        counts.triangles += static_cast<int>(indices / 3 * instances);
    }

    Programs programs;
    Uploads uploads{};
    DrawCounts counts{};
};

inline void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

inline void setViewport(const Area& area) {
    const Int2 origin{area.origin};
    const Int2 size{area.size};
    glViewport(origin.x, origin.y, size.x, size.y);
    glScissor(origin.x, origin.y, size.x, size.y);
}

/// For colours that are already multiplied by their alpha.
inline void blendOver() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace gl
} // namespace zv
