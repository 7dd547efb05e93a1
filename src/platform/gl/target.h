/// A framebuffer of our own.
#pragma once

#include "engine/math.h"
#include "platform/gl/handles.h"

namespace zv::gl {

class Target {
public:
    /// With `samples` above 0 it has depth and stencil too. Throws `std::runtime_error` if it cannot be had.
    Target(Int2 size, GLenum colourFormat, int samples);

    Int2 size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }

private:
    Int2 size_;
    Framebuffer framebuffer_;
    Renderbuffer colour_;
    Renderbuffer depthAndStencil_;
};

} // namespace zv::gl
