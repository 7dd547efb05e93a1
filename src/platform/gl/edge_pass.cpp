/*
 * Reads the frame back in horizontal bands, smooths each on a worker thread, and writes the
 * results into the target's texture. All OpenGL calls stay on the calling thread, and a worker
 * touches only its own band. Every band is fetched before the first is written back, so shared
 * rows are read unsmoothed.
 */
#include "platform/gl/edge_pass.h"

#include <thread>

namespace zv::gl {
namespace {

/// A band takes in this many rows of its neighbours, so that no seam shows between them.
constexpr int sharedRows = 8;

} // namespace

void EdgePass::smooth(const Target& target, Int2 size) {
    const auto firstRow = [&](std::size_t band) {
        // Of 720 rows in 6 bands, band 1 starts at 120. Asked for band 6, it gives 720, the end of
        // the last band.
        return size.y * static_cast<int>(band) / static_cast<int>(bands_.size());
    };
    const auto firstFetched = [&](std::size_t band) { return std::max(firstRow(band) - sharedRows, 0); };

    std::array<std::jthread, std::tuple_size_v<decltype(bands_)>> workers;
    for (std::size_t index = 0; index < bands_.size(); ++index) {
        Band& band = bands_[index];
        // Band 1 then fetches rows 112 to 247, which is 136 rows.
        const Int2 fetched{size.x, std::min(firstRow(index + 1) + sharedRows, size.y) - firstFetched(index)};
        band.pixels.resize(static_cast<std::size_t>(fetched.x) * static_cast<std::size_t>(fetched.y));
        glReadPixels(0, firstFetched(index), fetched.x, fetched.y, GL_RGBA, GL_UNSIGNED_BYTE,
                     band.pixels.data());
        workers[index] = std::jthread{[&band, fetched] { band.filter.smooth(band.pixels, fetched); }};
    }

    glBindTexture(GL_TEXTURE_2D, target.picture());
    for (std::size_t index = 0; index < bands_.size(); ++index) {
        workers[index].join();
        const std::ptrdiff_t skipped = std::ptrdiff_t{firstRow(index) - firstFetched(index)} * size.x;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow(index), size.x, firstRow(index + 1) - firstRow(index),
                        GL_RGBA, GL_UNSIGNED_BYTE, bands_[index].pixels.data() + skipped);
    }
}

} // namespace zv::gl
