/// Knows which ground inside the fence is still free, so that the lesser things can place themselves on any
/// layout.
#pragma once

#include "engine/geometry.h"
#include "routes/airfield/airfield.h"
#include "routes/airfield/landscape.h"

namespace zv {

class SitePlan {
public:
    SitePlan(const Airfield& airfield, const Landscape& country) : field(airfield), landscape(country) {}

    /// Whether a building or the tower is within `margin`.
    bool builtOn(Vec2 point, float margin) const;
    /// Open ground inside the fence, with `margin` to spare, that no wing passes over.
    bool vacant(Vec2 point, float margin) const;
    /// Whether something tall may stand on the apron or beside it, clear of every wing.
    bool clearOfAircraft(Vec2 point, float margin = 0) const;
    void take(Outline plot) { taken_.push_back(std::move(plot)); }

    const Airfield& field;
    const Landscape& landscape;

private:
    std::vector<Outline> taken_;
};

} // namespace zv
