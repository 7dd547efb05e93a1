/*
 * Builds a tiling noise texture by adding up layers of gradient noise, each finer and weaker than
 * the last. The constructor sums the octaves into one square of floats, and the bake packs three
 * such squares into the four channels of a picture. That happens once, on the first request; later
 * requests share the result.
 */
#include "engine/graphics/noise.h"

#include "engine/chance.h"

namespace zv {
namespace {

// Slope and curvature are 0 at both ends, so neighbouring cells join without a crease.
float eased(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

Sprite bakeSurfaceNoise() {
    constexpr int side = 256;
    constexpr float steepness = 2.2f;
    const NoiseTile mottle{{side, {4, 4}, 6, 0.74f, 11}};
    const NoiseTile patches{{side, {5, 5}, 5, 0.6f, 23}};
    const NoiseTile waves{{side, {7, 11}, 4, 0.48f, 37}};

    auto picture = std::make_shared<Picture>(Int2{side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Green and blue hold the slopes of the waves, taken across the neighbours on either
            // side. At x = 0 the left one is -1, which wraps to column 255.
            const Vec4 value{mottle.at(x, y), (waves.at(x + 1, y) - waves.at(x - 1, y)) * steepness,
                             (waves.at(x, y + 1) - waves.at(x, y - 1)) * steepness, patches.at(x, y)};
            const Vec4 stored = value / 2.0f + 0.5f;
            picture->set(x, y, Colour{stored.r, stored.g, stored.b, stored.a});
        }
    return picture;
}

} // namespace

NoiseTile::NoiseTile(const Recipe& recipe)
    : side_(recipe.side), values_(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_)) {
    // Keeps the spread the same whatever the roughness.
    float strength = 1.6f * std::sqrt(1 - recipe.roughness * recipe.roughness);
    for (int octave = 0; octave < recipe.octaves; ++octave) {
        // Each octave has a whole number of cells along the side, or it would not tile: 7 across
        // become 14, 28 and 56.
        addOctave(recipe.features * (1 << octave), strength,
                  recipe.seed * 100 + static_cast<unsigned>(octave));
        strength *= recipe.roughness;
    }
}

void NoiseTile::addOctave(Int2 cells, float strength, std::uint64_t seed) {
    Random random{seed};
    std::vector<Vec2> slopes(static_cast<std::size_t>(cells.x * cells.y));
    for (Vec2& slope : slopes)
        slope = headingVector(random.range(0.0f, 360.0f));
    // Each octave is shifted, or all of them would pass through zero at the same points.
    const Int2 shift{random.range(0, side_), random.range(0, side_)};

    for (int y = 0; y < side_; ++y)
        for (int x = 0; x < side_; ++x) {
            // The half keeps samples off the cell corners, where this noise is 0. With 128 cells
            // in 256 pixels they fall at 0.25 and 0.75 of a cell.
            const Vec2 place = (Vec2{x, y} + 0.5f) * Vec2{cells} / static_cast<float>(side_);
            const Int2 cell{place};
            const Vec2 within = place - Vec2{cell};
            const auto corner = [&](int dx, int dy) {
                // The last cell borrows the slopes of the first, which closes the tile.
                const int column = cell.x + dx == cells.x ? 0 : cell.x + dx;
                const int row = cell.y + dy == cells.y ? 0 : cell.y + dy;
                return glm::dot(slopes[static_cast<std::size_t>(row * cells.x + column)],
                                within - Vec2{dx, dy});
            };
            const float across = eased(within.x);
            values_[indexOf(x + shift.x, y + shift.y)] +=
                strength * glm::mix(glm::mix(corner(0, 0), corner(1, 0), across),
                                    glm::mix(corner(0, 1), corner(1, 1), across), eased(within.y));
        }
}

Sprite surfaceNoise() {
    static const Sprite noise = bakeSurfaceNoise();
    return noise;
}

} // namespace zv
