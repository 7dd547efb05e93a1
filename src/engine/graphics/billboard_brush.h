/// Lays sprites into one view's billboards, hazed by their distance.
#pragma once

#include "engine/graphics/frame.h"
#include "engine/graphics/viewpoint.h"

namespace zv {

/// How a sprite is coloured.
struct Ink {
    static Ink plain(Colour colour) { return {channelsOf(colour), channelsOf(colour), colour.a}; }

    Vec3 shade{1};
    Vec3 highlight{1};
    float opacity = 1;
    /// How much of what lies behind is hidden. At 0 the sprite only adds light.
    float cover = 1;
    /// It is hazed as if only this share as far away.
    float hazeShare = 1;
};

class BillboardBrush {
public:
    /// One end of a strip.
    struct Rung {
        Vec3 middle;
        /// From the middle to the right-hand edge.
        Vec3 across;
        /// The row of the cell that shows here, from 0 at its top to 1.
        float row;
        Ink ink;
    };

    BillboardBrush(Billboards& billboards, const Viewpoint& view, const Lighting& light)
        : viewpoint(view), lighting(light), billboards_(billboards) {}

    void strip(const Rung& from, const Rung& to, const Area& cell);
    /// The whole cell, reaching `across` to each side and `up` each way.
    void sprite(Vec3 centre, Vec3 across, Vec3 up, const Area& cell, const Ink& ink);
    /// The unit step sideways, as the eye sees it, from a line through a point.
    Vec3 acrossLine(Vec3 point, Vec3 direction) const;

    const Viewpoint& viewpoint;
    const Lighting& lighting;

private:
    void addEnd(const Rung& rung, const Area& cell, float firstSide);

    Billboards& billboards_;
};

} // namespace zv
