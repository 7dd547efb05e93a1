/// Seeded chance: one seed, one outcome, on every platform.
///
/// The rules draw from `chance()`. Art and effects each keep a `Random` of their own, so that a shift plays
/// out the same whether or not it is drawn.
#pragma once

#include "engine/facility.h"

#include <cstdint>
#include <iterator>

namespace zv {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// From `low` up to but not including `high`; `low` if there is no such number.
    int range(int low, int high) {
        if (high <= low)
            return low;
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(((next() >> 32) * count) >> 32));
    }

    /// From `low` to `high`, both included.
    float range(float low, float high) { return low + (high - low) * unit(); }

    /// From 0 to 1, both included.
    float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(0xffffff); }

    /// One item of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return *std::next(std::begin(list), range(0, static_cast<int>(std::size(list))));
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

class Chance : public Random, public Facility<Chance> {
public:
    using Random::Random;
};

inline Random& chance() {
    return Chance::instance();
}

} // namespace zv
