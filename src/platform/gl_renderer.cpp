#include "platform/gl_renderer.h"

#include <array>
#include <thread>

namespace zv {
namespace {

/// Multisampling looks best, but doubles a software renderer's work. Where the processors could not keep up
/// with that, the edges are filtered afterwards instead.
bool softwareCanMultisample(Int2 size) {
    constexpr int pixelsPerProcessor = 1366 * 768 / 8;
    // More than eight are held back by the one that does all the vertices.
    const auto processors = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    return size.x * size.y <= pixelsPerProcessor * processors;
}

/// Samples can only be resolved into a buffer of their own format.
GLenum windowFormat() {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void clearToBlack(GLbitfield alsoCleared = 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | alsoCleared);
}

} // namespace

GlRenderer::GlRenderer(const std::string& assetsFolder, Output output)
    : output_(output), colourFormat_(output == Output::window ? windowFormat() : GL_RGBA8),
      device_(assetsFolder) {}

void GlRenderer::draw(const Frame& frame, const Overlay& overlay) {
    device_.counts = {};
    device_.uploads.sweep();
    if (std::exchange(size_, frame.windowSize) != frame.windowSize) {
        smooth_.reset();
        if (output_ == Output::memory)
            memory_.emplace(size_, colourFormat_, false);
    }

    if (frame.views.empty()) {
        drawEmptyFrame();
        overlay_.draw(overlay, frame.screenArea);
        return;
    }
    drawViews(frame);
    if (smooth_->multisampled()) {
        // The interface is smooth already, and need not pay for samples.
        copyToOutput();
        overlay_.draw(overlay, frame.screenArea);
    } else {
        // Its corners are worked out while the other threads are still filling the views.
        overlay_.draw(overlay, frame.screenArea, gl::OverlayPass::Alpha::showsWhatIsLeft);
        edges_.smooth(*smooth_, size_);
        copyToOutput();
    }
}

void GlRenderer::drawViews(const Frame& frame) {
    if (!smooth_) {
        const bool multisampled = !device_.software() || softwareCanMultisample(size_);
        smooth_.emplace(size_, multisampled ? colourFormat_ : GL_RGBA8, multisampled);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, smooth_->framebuffer());
    if (Int2{frame.views.front().area.size} != size_)
        clearToBlack();
    device_.uploads.bind(frame.noise, gl::noiseUnit, gl::Sampling::data);
    for (const View& view : frame.views)
        views_.draw(view, frame.seconds);
}

void GlRenderer::copyToOutput() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer());
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Spares a phone from writing the samples out to memory.
    constexpr std::array<GLenum, 2> spent{GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, spent.size(), spent.data());
}

void GlRenderer::drawEmptyFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer());
    glDepthMask(GL_TRUE);
    glStencilMask(~GLuint{0});
    clearToBlack(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Picture GlRenderer::readBack() const {
    Picture picture{size_};
    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer());
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());

    // OpenGL gives the bottom row first.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{size_.x} * 4;
    const auto row = [&](int y) { return picture.bytes.begin() + y * rowBytes; };
    for (int y = 0; y < size_.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size_.y - 1 - y));
    return picture;
}

} // namespace zv
