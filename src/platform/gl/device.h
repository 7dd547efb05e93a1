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

class Device {
public:
    explicit Device(const std::string& assetsFolder);

    /// The processor does the drawing, for want of a graphics card.
    bool software() const { return software_; }

    /// From the bound vertex array.
    void drawTriangles(std::size_t firstIndex, std::size_t indices, std::uint32_t instances = 1);
    /// For a vertex stage that makes up its own corners.
    void drawFan(int triangles);
    /// Lets a software renderer's threads fill what has been drawn so far, while this one works on more.
    void overlap();

    Programs programs;
    Uploads uploads;
    DrawCounts counts;

private:
    void count(int triangles);

    bool software_;
    int trianglesWaiting_ = 0;
    VertexArray noInputs_;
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
