/// A framebuffer of our own.
#pragma once

#include "engine/math.h"
#include "platform/gl/handles.h"

namespace zv::gl {

/// Colour, depth and stencil.
class Target {
public:
    /// Throws `std::runtime_error` if it cannot be had.
    Target(Int2 size, GLenum colourFormat, bool multisampled);

    GLuint framebuffer() const { return framebuffer_; }
    bool multisampled() const { return multisampled_; }
    /// What has been drawn, unless it is multisampled.
    GLuint picture() const { return picture_; }

private:
    bool multisampled_;
    Framebuffer framebuffer_;
    Texture picture_;
    Renderbuffer samples_;
    Renderbuffer depthAndStencil_;
};

} // namespace zv::gl
