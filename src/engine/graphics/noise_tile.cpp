/*
 * Grows tiling noise from a coarse grid: random values are added, the grid is smoothly doubled,
 * and finer random values go on top, until it reaches full size. The result is then brought to a
 * fixed mean and spread, so recipes of any roughness fit the same byte range. Four such tiles
 * become the channels of one picture, baked on the first request and shared after that.
 */
#include "engine/graphics/noise_tile.h"

#include "engine/chance.h"

#include <numeric>

namespace zv {
namespace {

/// Of a finished tile's values.
constexpr float deviation = 0.36f;

Sprite bakeSurfaceNoise() {
    constexpr int side = 1024;
    const NoiseTile mottle{{side, 8, 1024, 0.90f, 11}};
    // Above 1, the roughness makes the finest ripples the strongest.
    const NoiseTile ripples{{side, 16, 512, 1.2f, 37}};
    const NoiseTile otherRipples{{side, 16, 512, 1.2f, 41}};
    const NoiseTile patches{{side, 4, 256, 0.70f, 23}};

    auto picture = std::make_shared<Picture>(Int2{side});
    // Runs through the bytes pixel by pixel, four channels each. Values beyond -1 to 1 are
    // clamped, since casting them to a byte would be undefined; 0 becomes 127.
    auto byte = picture->bytes.begin();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (const NoiseTile* channel : {&mottle, &ripples, &otherRipples, &patches})
                *byte++ = static_cast<std::uint8_t>(clamp01(channel->at(x, y) / 2 + 0.5f) * 255);
    return picture;
}

} // namespace

NoiseTile::NoiseTile(const Recipe& recipe)
    : side_(recipe.fewestFeatures), values_(static_cast<std::size_t>(side_ * side_)) {
    Random random{recipe.seed};
    // Patches start 4 wide and gain noise at 4, 8 and so on to 256; the last two doublings, to
    // 1024, only smooth.
    for (float strength = 1;; strength *= recipe.roughness) {
        if (side_ <= recipe.mostFeatures)
            for (float& value : values_)
                value += random.range(-strength, strength);
        if (side_ >= recipe.side)
            break;
        doubleSide();
    }
    normalise();
}

// Each new value lies a quarter of the way to its neighbours. Done again and again, that makes a smooth
// spline.
void NoiseTile::doubleSide() {
    std::vector<float> finer;
    finer.reserve(values_.size() * 4);
    for (int y = 0; y < 2 * side_; ++y)
        for (int x = 0; x < 2 * side_; ++x) {
            const Int2 own{x / 2, y / 2};
            // The nearer neighbour on each axis: x = 5 lies in old column 2 and leans towards 3,
            // while x = 4 leans towards 1. At the edges the lookup wraps, which keeps the tile
            // seamless.
            const Int2 next = own + Int2{x % 2, y % 2} * 2 - 1;
            finer.push_back(
                (9 * at(own.x, own.y) + 3 * (at(next.x, own.y) + at(own.x, next.y)) + at(next.x, next.y)) /
                16);
        }
    // The lookups above wrap by the old side, so it may change only now, together with the values.
    values_ = std::move(finer);
    side_ *= 2;
}

void NoiseTile::normalise() {
    const auto count = static_cast<double>(values_.size());
    const double mean = std::accumulate(values_.begin(), values_.end(), 0.0) / count;
    const double meanSquare =
        std::inner_product(values_.begin(), values_.end(), values_.begin(), 0.0) / count;
    const double scale = deviation / std::sqrt(meanSquare - mean * mean);
    for (float& value : values_)
        value = static_cast<float>((value - mean) * scale);
}

Sprite surfaceNoise() {
    static const Sprite noise = bakeSurfaceNoise();
    return noise;
}

} // namespace zv
