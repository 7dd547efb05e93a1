#include "art/airport/site_plan.h"

#include "art/airport/pavement.h"

#include <algorithm>

namespace zv {
namespace {

/// How far the widest wing reaches beyond the edge of a taxiway.
constexpr float wingOverhang = 36;
constexpr float runwayStrip = 100;
/// The perimeter track runs inside the fence.
constexpr float trackWidth = 28;

} // namespace

bool SitePlan::builtOn(Vec2 point, float margin) const {
    return glm::distance(point, field.tower.at) < Tower::radius + margin ||
           std::ranges::any_of(field.buildings,
                               [&](const Building& each) { return each.covers(point, margin); });
}

bool SitePlan::vacant(Vec2 point, float margin) const {
    const bool onLand = landscape.grounds.empty()
                            ? !landscape.isWater(point)
                            : signedDistance(point, landscape.grounds) < -trackWidth - margin;
    return onLand && !builtOn(point, margin) && !field.onApron(point, margin + 10) &&
           !field.onRunway(point, margin + runwayStrip + margin) &&
           std::ranges::none_of(taken_,
                                [&](const Outline& plot) { return signedDistance(point, plot) < margin; }) &&
           !field.onTaxiway(point, margin + wingOverhang);
}

bool SitePlan::clearOfAircraft(Vec2 point, float margin) const {
    const auto swept = [&](const Stand& stand) {
        // An aircraft with no bridge before it may drive straight on.
        const float nose = stand.bridge ? 30 : stand.lead;
        const Vec2 place = stand.frame.measure(point);
        return place.x > -stand.lead - margin && place.x < nose + margin && std::abs(place.y) < 70 + margin;
    };
    return !field.onRunway(point, runwayStrip) && std::ranges::none_of(field.stands, swept) &&
           !field.onTaxiway(point, wingOverhang + margin);
}

} // namespace zv
