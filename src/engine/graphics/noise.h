/// Noise that tiles, worked out once so that no shader has to.
#pragma once

#include "engine/math.h"
#include "engine/picture.h"

#include <cstdint>
#include <vector>

namespace zv {

/// A square of smooth noise about 0, nearly all within -1 to 1, that repeats in both directions.
class NoiseTile {
public:
    struct Recipe {
        /// A power of two.
        int side;
        /// How many of the largest features lie along each side.
        Int2 features;
        int octaves;
        /// The strength of each octave against the one before.
        float roughness;
        std::uint64_t seed;
    };

    explicit NoiseTile(const Recipe& recipe);

    float at(int x, int y) const { return values_[indexOf(x, y)]; }

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>((y & (side_ - 1)) * side_ + (x & (side_ - 1)));
    }
    void addOctave(Int2 cells, float strength, std::uint64_t seed);

    int side_;
    std::vector<float> values_;
};

/// As `Frame::noise` describes it.
Sprite surfaceNoise();

} // namespace zv
