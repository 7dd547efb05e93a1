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
        /// All three are powers of two.
        int side;
        /// How many of the largest features lie along a side, and how many of the smallest.
        int fewestFeatures;
        int mostFeatures;
        /// The strength of each octave against the one before.
        float roughness;
        std::uint64_t seed;
    };

    explicit NoiseTile(const Recipe& recipe);

    float at(int x, int y) const { return values_[indexOf(x, y)]; }

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y & (side_ - 1)) * static_cast<std::size_t>(side_) +
               static_cast<std::size_t>(x & (side_ - 1));
    }
    void doubleSide();
    void normalise();

    int side_;
    std::vector<float> values_;
};

/// As `Frame::noise` describes it.
Sprite surfaceNoise();

} // namespace zv
