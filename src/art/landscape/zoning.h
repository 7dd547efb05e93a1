/// A coarse map of where each district may build: not in the water, inside the airfield's fence, on a road or
/// under a landmark.
#pragma once

#include "routes/airfield/landscape.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zv {

class Zoning {
public:
    explicit Zoning(const Landscape& landscape);

    /// Null where nothing may be built.
    const District* districtAt(Vec2 point) const;
    /// The same, but as if there were no roads or landmarks.
    const District* coverAt(Vec2 point) const;
    /// Whether the district may build all over a square.
    bool roomFor(const District& district, Vec2 middle, float halfSide) const;

private:
    void fill(std::span<const Vec2> polygon, std::uint8_t keep, std::uint8_t set);
    std::uint8_t cellAt(Vec2 point) const;

    const Landscape& landscape_;
    std::vector<std::uint8_t> cells_;
};

} // namespace zv
