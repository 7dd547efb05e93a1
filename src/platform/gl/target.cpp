/*
 * Allocates the storage of a framebuffer and checks that it can be drawn to. Colour goes to a
 * renderbuffer if multisampled, and otherwise to a texture that can be read afterwards. The
 * framebuffer is still bound when the constructor returns.
 */
#include "platform/gl/target.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zv::gl {

Target::Target(Int2 size, GLenum colourFormat, bool multisampled) : multisampled_(multisampled) {
    // Every OpenGL ES 3.0 device has four samples.
    const GLsizei samples = multisampled ? 4 : 0;
    // Zero samples gives ordinary storage. Depth and colour need the same number of samples, or
    // the framebuffer is incomplete.
    const auto attach = [&](GLenum attachment, const Renderbuffer& buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    attach(GL_DEPTH_STENCIL_ATTACHMENT, depthAndStencil_, GL_DEPTH24_STENCIL8);
    if (multisampled) {
        attach(GL_COLOR_ATTACHMENT0, samples_, colourFormat);
    } else {
        glBindTexture(GL_TEXTURE_2D, picture_);
        // This storage is immutable, so another size takes another `Target`.
        glTexStorage2D(GL_TEXTURE_2D, 1, colourFormat, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the graphics card cannot draw {}x{} pixels", size.x, size.y));
}

} // namespace zv::gl
