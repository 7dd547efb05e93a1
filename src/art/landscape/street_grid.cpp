/*
 * Covers a district with square blocks turned to its heading, and fills suburban blocks with lots.
 */
#include "art/landscape/street_grid.h"

namespace zv {

StreetGrid::StreetGrid(const District& district, float blockSize)
    : right_(rightOf(headingVector(district.heading)) * blockSize),
      ahead_(headingVector(district.heading) * blockSize) {
    const plan::Frame frame{district.outline.front(), district.heading};
    // Zero is a fair start for both, because the frame stands on the first corner.
    Vec2 low{0};
    Vec2 high{0};
    for (const Vec2 corner : district.outline) {
        low = glm::min(low, frame.measure(corner));
        high = glm::max(high, frame.measure(corner));
    }
    origin_ = frame.at(low.x, low.y);
    // A frame measures ahead first, while blocks count to the right first, hence the swap.
    // Rounding down and adding 1 covers the remainder: 250 in blocks of 100 gives 3.
    blocks_ = Int2{Vec2{high.y - low.y, high.x - low.x} / blockSize} + 1;
}

std::array<streets::Lot, 9> streets::suburbLots(Int2 block, const Climate& climate) {
    // Blocks repeat with the picture, so modelled houses stand on their painted yards.
    Random random = randomFor(block % blocksPerPicture);
    std::array<Lot, 9> lots{};
    auto lot = lots.begin();
    for (const float row : {0.22f, 0.5f, 0.78f})
        for (const float column : {0.22f, 0.5f, 0.78f}) {
            // The middle row is all trees, as are about 15% of the other lots.
            const bool tree = row == 0.5f || random.unit() < 0.15f;
            const float stray = tree ? 0.08f : 0.025f;
            *lot++ = {{column + random.range(-stray, stray), row + random.range(-stray, stray)},
                      tree,
                      tree ? climate.foliage.shaded(random.range(0.75f, 1.0f)) : random.pick(climate.roofs)};
        }
    return lots;
}

} // namespace zv
