/// The renderer, on OpenGL ES 3.0 and nothing later. A `Window` must outlive it.
#pragma once

#include "engine/graphics/renderer.h"
#include "platform/gl/edge_pass.h"
#include "platform/gl/overlay_pass.h"
#include "platform/gl/target.h"
#include "platform/gl/view_pass.h"

#include <optional>
#include <string>

namespace zv {

class GlRenderer final : public Renderer {
public:
    /// Memory takes frames of any size, whatever the window's.
    enum class Output { window, memory };

    GlRenderer(const std::string& assetsFolder, Output output);

    /// Throws `std::runtime_error` if a shader does not build or the frame is too large.
    void draw(const Frame& frame, const Overlay& overlay) override;

    /// Clears colour, depth and stencil, at the size of the last frame and with one sample a pixel.
    void drawEmptyFrame();
    /// Waits until all that has been asked for is drawn.
    void finish() const { glFinish(); }
    /// Of the last frame.
    Picture readBack() const;
    DrawCounts counts() const { return device_.counts; }

private:
    GLuint outputFramebuffer() const { return memory_ ? memory_->framebuffer() : 0; }
    void drawViews(const Frame& frame);
    void copyToOutput();

    Output output_;
    GLenum colourFormat_;
    gl::Device device_;
    gl::ViewPass views_{device_};
    gl::OverlayPass overlay_{device_};
    gl::EdgePass edges_;
    Int2 size_{0};
    std::optional<gl::Target> memory_;
    /// Where the views are drawn with smooth edges.
    std::optional<gl::Target> smooth_;
};

} // namespace zv
