/*
 * Collects candidate places with a rank, then cuts them to a number and sorts the rest by
 * distance.
 */
#include "art/landscape/shortlist.h"

#include "art/landscape/street_grid.h"

#include <algorithm>
#include <utility>

namespace zv {

void Shortlist::offer(Vec2 at, const District& district, Colour colour, float worth) {
    constexpr float neverSeen = 13000;
    const float range = site_.rangeOf(at);
    // The cube of the range favours near places, and the random factor thins the far ones
    // gradually instead of ending them at a ring. A worth of 2.5 counts like standing at 0.74 of
    // the range.
    if (range < neverSeen && site_.zoning.districtAt(at) == &district)
        plots_.push_back({at, &district, colour, range * range * range * random_.range(0.02f, 1.0f) / worth});
}

void Shortlist::offerSuburbLots(const District& district, bool trees) {
    const StreetGrid grid(district, streets::blockSize);
    grid.forEachBlock([&](Int2 block) {
        // Drops a whole block by its middle; offer still tests each lot.
        if (site_.zoning.coverAt(grid.at(block, Vec2{0.5f})) == &district)
            for (const streets::Lot& lot : streets::suburbLots(block, site_.climate))
                if (lot.tree == trees)
                    offer(grid.at(block, lot.share), district, lot.colour);
    });
}

std::vector<Plot> Shortlist::best(std::size_t usualCount) {
    const auto count = static_cast<std::size_t>(static_cast<float>(usualCount) * site_.landscape.density);
    if (plots_.size() > count) {
        // Only parts the lowest ranks from the others, which is enough because the order by range
        // follows.
        std::ranges::nth_element(plots_, plots_.begin() + static_cast<std::ptrdiff_t>(count), {},
                                 &Plot::rank);
        plots_.resize(count);
    }
    std::ranges::sort(plots_, {}, [this](const Plot& plot) { return site_.rangeOf(plot.at); });
    return std::exchange(plots_, {});
}

} // namespace zv
