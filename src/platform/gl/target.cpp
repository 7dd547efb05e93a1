#include "platform/gl/target.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zv::gl {

Target::Target(Int2 size, GLenum colourFormat, int samples) : size_(size) {
    const auto attach = [&](GLenum attachment, const Renderbuffer& buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    attach(GL_COLOR_ATTACHMENT0, colour_, colourFormat);
    if (samples > 0)
        attach(GL_DEPTH_STENCIL_ATTACHMENT, depthAndStencil_, GL_DEPTH24_STENCIL8);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the graphics card cannot draw {}x{} pixels", size.x, size.y));
}

} // namespace zv::gl
