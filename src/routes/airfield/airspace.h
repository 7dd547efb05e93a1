/// How high scenery may stand round an airfield and still leave its approaches, climb-outs and circuits
/// clear.
#pragma once

#include "routes/airfield/airfield.h"

#include <vector>

namespace zv {

class Airspace {
public:
    Airspace() = default;
    explicit Airspace(const Airfield& field);

    /// Nothing on a runway, rising along each flight path and steeply to either side of it.
    float ceiling(Vec2 point) const { return ceiling(point, sideSlope_); }
    /// For something slender, which may stand much closer beside a flight path than a hill.
    float ceilingForTower(Vec2 point) const { return ceiling(point, 8 * sideSlope_); }

private:
    /// Its heights are those that scenery directly beneath may reach.
    struct Leg {
        Vec3 from;
        Vec3 to;
    };

    float ceiling(Vec2 point, float sideSlope) const;

    std::vector<Leg> legs_;
    float halfWidth_ = 0;
    float sideSlope_ = 0;
};

} // namespace zv
