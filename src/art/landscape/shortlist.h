/// Gathers the places where a house or a tree could stand, and keeps those that would be missed most.
#pragma once

#include "art/landscape/site.h"
#include "engine/chance.h"

#include <vector>

namespace zv {

struct Plot {
    Vec2 at;
    const District* district;
    Colour colour;
    float rank; ///< the lowest are kept
};

class Shortlist {
public:
    explicit Shortlist(const Site& site) : site_(site) {}

    /// Ignored where the district may not build.
    void offer(Vec2 at, const District& district, Colour colour = {}, float worth = 1);
    /// Either its trees or its houses.
    void offerSuburbLots(const District& district, bool trees);

    /// Nearest first. Leaves the list empty.
    std::vector<Plot> best(std::size_t usualCount);

private:
    const Site& site_;
    Random random_;
    std::vector<Plot> plots_;
};

} // namespace zv
