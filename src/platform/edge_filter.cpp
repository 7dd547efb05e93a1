#include "platform/edge_filter.h"

#include <bit>
#include <cstring>

namespace zv {
namespace {

static_assert(std::endian::native == std::endian::little, "red is taken from a pixel's low byte");

constexpr std::uint8_t leastContrast = 13;
constexpr std::uint8_t differsFromBelow = 1;
constexpr std::uint8_t differsFromRight = 2;
/// In place of a luma, for a pixel that is to be left alone.
constexpr std::uint8_t spared = 0;
constexpr std::uint32_t leastAlpha = 210;
constexpr int margin = 2;

// The loops over every pixel are kept plain enough for the compiler to do sixteen at a time.

void measureLuma(std::uint32_t* __restrict pixels, std::uint8_t* __restrict luma, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        const std::uint32_t sum = (pixel & 0xff) + (pixel >> 7 & 0x1fe) + (pixel >> 16 & 0xff);
        luma[i] = static_cast<std::uint8_t>(pixel >> 24 < leastAlpha ? spared : sum / 4 | 1);
        pixels[i] = pixel | 0xff000000;
    }
}

bool differ(std::uint8_t a, std::uint8_t b) {
    const std::uint8_t darker = std::min(a, b);
    return (static_cast<std::uint8_t>(std::max(a, b) - darker) >= leastContrast) & (darker != spared);
}

void markRow(const std::uint8_t* __restrict luma, std::uint8_t* __restrict marks, int width) {
    for (std::ptrdiff_t x = margin; x < width - margin - 1; ++x)
        marks[x] = static_cast<std::uint8_t>(differ(luma[x], luma[x + width]) * differsFromBelow |
                                             differ(luma[x], luma[x + 1]) * differsFromRight);
}

/// `share` is in 256ths. Two channels are mixed in each multiplication.
std::uint32_t mixed(std::uint32_t own, std::uint32_t other, std::uint32_t share) {
    constexpr std::uint32_t even = 0x00ff00ff;
    const auto mix = [&](int shift) {
        return (own >> shift & even) * (256 - share) + (other >> shift & even) * share;
    };
    return (mix(0) >> 8 & even) | (mix(8) & ~even);
}

} // namespace

void EdgeFilter::smooth(std::span<std::uint32_t> pixels, Int2 size) {
    markEdges(pixels.data(), size);
    const Lie level{1, size.x, differsFromBelow, differsFromRight};
    const Lie upright{size.x, 1, differsFromRight, differsFromBelow};
    const std::uint8_t* marks = marks_.data();

    std::uint64_t eight = 0;
    for (std::ptrdiff_t group = 0; group + 8 <= std::ssize(marks_); group += 8) {
        std::memcpy(&eight, marks + group, sizeof eight);
        for (; eight != 0; eight &= eight - 1) {
            const int bit = std::countr_zero(eight);
            const std::ptrdiff_t index = group + bit / 8;
            const Lie& lie = bit % 8 == 0 ? level : upright;
            if (!(marks[index - lie.along] & lie.edge))
                smoothRunFrom(index, lie, pixels.data());
        }
    }
}

void EdgeFilter::markEdges(std::uint32_t* pixels, Int2 size) {
    const auto count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    luma_.resize(count);
    marks_.assign(count, 0);
    measureLuma(pixels, luma_.data(), size.x * size.y);
    // The margin stays unmarked, so every run ends inside the picture.
    for (std::ptrdiff_t y = margin; y < size.y - margin - 1; ++y)
        markRow(luma_.data() + y * size.x, marks_.data() + y * size.x, size.x);
}

void EdgeFilter::smoothRunFrom(std::ptrdiff_t first, const Lie& lie, std::uint32_t* pixels) const {
    const std::uint8_t* marks = marks_.data();
    std::ptrdiff_t last = first;
    std::uint32_t length = 1;
    for (; marks[last + lie.along] & lie.edge; last += lie.along)
        ++length;

    const auto taper = [&](std::ptrdiff_t end, std::ptrdiff_t inward, int side) {
        if (side == 0)
            return;
        std::uint32_t* pixel = pixels + end + (side > 0 ? lie.across : 0);
        const std::uint32_t perHalfPixel = (128 << 8) / length;
        for (std::uint32_t halves = 1; halves <= length; halves += 2, pixel += inward) {
            // The middle pixel of an odd run is only half in this end's reach.
            const std::uint32_t share = perHalfPixel * std::max(4 * (length - halves), 1u) >> 10;
            *pixel = mixed(*pixel, pixel[-side * lie.across], share);
        }
    };
    taper(first, lie.along, riserSide(first - lie.along, lie));
    taper(last, -lie.along, riserSide(last, lie));
}

/// On which side of a run the edge steps away, between this pixel and the next along: -1 for the pixel's own,
/// 1 for the other. It is 0 where there is no step, or a true corner, which stays sharp.
int EdgeFilter::riserSide(std::ptrdiff_t before, const Lie& lie) const {
    const auto rises = [&](int out) { return (marks_.data()[before + out * lie.across] & lie.riser) != 0; };
    if (rises(0) == rises(1))
        return 0;
    if (rises(0))
        return rises(-1) ? 0 : -1;
    return rises(2) ? 0 : 1;
}

} // namespace zv
