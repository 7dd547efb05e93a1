/// The square blocks into which a district is divided, and what stands on those of a suburb.
#pragma once

#include "engine/chance.h"
#include "engine/noise.h"
#include "routes/airfield/landscape.h"

#include <array>

namespace zv {

class StreetGrid {
public:
    StreetGrid(const District& district, float blockSize);

    /// A place in a block, given in shares of its side.
    Vec2 at(Int2 block, Vec2 share) const {
        const Vec2 place = Vec2{block} + share;
        return origin_ + right_ * place.x + ahead_ * place.y;
    }
    /// Of a block, or of any rectangle measured from it; anticlockwise.
    std::array<Vec2, 4> corners(Int2 block, Vec2 low = {0, 0}, Vec2 high = {1, 1}) const {
        return {at(block, low), at(block, {high.x, low.y}), at(block, high), at(block, {low.x, high.y})};
    }

    /// Row by row over a rectangle that holds the whole district.
    template <class Visit>
    void forEachBlock(Visit visit) const {
        for (int y = 0; y < blocks_.y; ++y)
            for (int x = 0; x < blocks_.x; ++x)
                visit(Int2{x, y});
    }

private:
    Vec2 origin_{};
    Vec2 right_;
    Vec2 ahead_;
    Int2 blocks_{};
};

/// The same for the same block or place, whatever else the landscape holds.
inline Random randomFor(Int2 place) {
    return Random(static_cast<std::uint64_t>(place.x) * 73856093 +
                  static_cast<std::uint64_t>(place.y) * 19349663);
}

/// A prairie has larger fields than a valley floor.
inline float fieldSize(const District& farmland) {
    return std::clamp(std::sqrt(signedArea(farmland.outline)) / 7, 200.0f, 900.0f);
}

/// Above 0 where a park's trees gather.
inline float groveAt(Vec2 point) {
    return 0.7f * noise(point, 420) + 0.3f * noise(point, 150);
}

namespace streets {

inline constexpr float blockSize = 200;
/// A picture of streets repeats after so many blocks each way.
inline constexpr int blocksPerPicture = 4;

/// A house or a tree. Far away only the picture shows it, and nearer its model stands on the picture.
struct Lot {
    Vec2 share;
    bool tree;
    Colour colour; ///< of the roof or the leaves
};

std::array<Lot, 9> suburbLots(Int2 block, const Climate& climate);

} // namespace streets
} // namespace zv
