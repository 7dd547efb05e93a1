/*
 * Issues draw calls, tallies them, and gives a software renderer work in portions. Both ways of
 * drawing end in `count`, which calls `overlap` once more than 10000 triangles wait. The waiting
 * tally starts again on any renderer, but only a software one is flushed.
 */
#include "platform/gl/device.h"

namespace zv::gl {
namespace {

constexpr int trianglesPerOverlap = 10000;

bool rendersInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

} // namespace

Device::Device(const std::string& assetsFolder) : programs(assetsFolder), software_(rendersInSoftware()) {
    glDisable(GL_DITHER);
}

void Device::drawTriangles(std::size_t firstIndex, std::size_t indices, std::uint32_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
                            atOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
    // 36 indices in 10 instances make 36 / 3 * 10 = 120 triangles.
    count(static_cast<int>(indices / 3 * instances));
}

void Device::drawFan(int triangles) {
    glBindVertexArray(noInputs_);
    // The first two corners make no triangle yet, so 4 triangles take 6 corners.
    glDrawArrays(GL_TRIANGLE_FAN, 0, triangles + 2);
    count(triangles);
}

void Device::overlap() {
    // A phone's graphics card would pay dearly for the same.
    if (software_)
        glFlush();
    trianglesWaiting_ = 0;
}

void Device::count(int triangles) {
    ++counts.drawCalls;
    counts.triangles += triangles;
    trianglesWaiting_ += triangles;
    if (trianglesWaiting_ > trianglesPerOverlap)
        overlap();
}

} // namespace zv::gl
