/*
 * Answers lookups and area questions about an airfield. A lookup gives a pointer to the airfield's
 * own element, or null if nothing matches, so the result must not outlive that element. The area
 * tests measure a point in the frame of a runway or building, or by its distance from an outline
 * or centre line, and widen the shape by a margin. `paved` combines the tests for runways, aprons
 * and taxiways.
 */
#include "routes/airfield/airfield.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// `field` is the member that is compared with `key`. The range is taken by reference because the
// result points into it.
template <class Range, class Key, class Field>
auto findBy(const Range& range, const Key& key, Field field) {
    const auto found = std::ranges::find(range, key, field);
    return found == range.end() ? nullptr : &*found;
}

} // namespace

// Seen from the first end, x runs along the runway from 0 to `length` and y is the distance to the
// side. A width of 60 and a margin of 10 reach 40 to either side.
bool Runway::covers(Vec2 point, float margin) const {
    const Vec2 place = ends[0].frame.measure(point);
    return place.x >= -margin && place.x <= length + margin && std::abs(place.y) <= width / 2 + margin;
}

// They go round the outline, so neighbours in the array share a wall.
std::array<Vec2, 4> Building::corners() const {
    return {frame.at(depth / 2, -width / 2), frame.at(-depth / 2, -width / 2),
            frame.at(-depth / 2, width / 2), frame.at(depth / 2, width / 2)};
}

bool Building::covers(Vec2 point, float margin) const {
    // The frame's origin is the building's centre, so absolute values fold the four quarters into
    // one. A point exactly on the limit is outside.
    const Vec2 place = glm::abs(frame.measure(point));
    return place.x < depth / 2 + margin && place.y < width / 2 + margin;
}

const Marker* MarkerGroup::find(std::string_view name) const {
    return findBy(markers, name, &Marker::name);
}

// Either end's name finds the same runway.
const Runway* Airfield::runwayOf(std::string_view endName) const {
    for (const Runway& runway : runways)
        if (findBy(runway.ends, endName, &Runway::End::name))
            return &runway;
    return nullptr;
}

const Runway::End* Airfield::runwayEnd(std::string_view name) const {
    const Runway* runway = runwayOf(name);
    return runway ? findBy(runway->ends, name, &Runway::End::name) : nullptr;
}

const Stand* Airfield::stand(int gate) const {
    return findBy(stands, gate, &Stand::gate);
}

const MarkerGroup* Airfield::route(std::string_view key) const {
    return findBy(routes, key, &MarkerGroup::key);
}

bool Airfield::onRunway(Vec2 point, float margin) const {
    return std::ranges::any_of(runways, [&](const Runway& runway) { return runway.covers(point, margin); });
}

bool Airfield::onApron(Vec2 point, float margin) const {
    // The distance is negative inside the outline, so a margin of 0 takes in just the inside.
    return std::ranges::any_of(
        aprons, [&](const Apron& apron) { return signedDistance(point, apron.outline) < margin; });
}

bool Airfield::onTaxiway(Vec2 point, float margin) const {
    return std::ranges::any_of(taxiways, [&](const Taxiway& taxiway) {
        return distanceToLine(point, taxiway.centreLine) < taxiway.width / 2 + margin;
    });
}

bool Airfield::paved(Vec2 point, float margin) const {
    // A margin also takes in the overrun, for half a runway's width beyond each end.
    const auto nearRunway = [&](const Runway& runway) {
        // Distance to a segment rounds off the ends: with a width of 60 and a margin of 5, a point
        // on the centre line counts 34 units beyond the end, but not 36.
        return distanceToSegment(point, runway.ends[0].frame.origin, runway.ends[1].frame.origin) <
               runway.width / 2 + margin;
    };
    // Without a margin the rounded ends are left out, and the runway counts only as `onRunway`
    // sees it.
    return onRunway(point) || (margin > 0 && std::ranges::any_of(runways, nearRunway)) ||
           onApron(point, margin) || onTaxiway(point, margin);
}

Airfield::Bounds Airfield::bounds() const {
    // Starting at the tower gives a valid box even without paving or buildings, and does not draw
    // in the map's origin as a zero box would.
    Bounds box{tower.at, tower.at};
    // `reach` widens the box along both axes whichever way a strip runs, so the box may be larger
    // than needed but does not cut off an edge.
    const auto include = [&box](Vec2 point, float reach) {
        box.min = glm::min(box.min, point - reach);
        box.max = glm::max(box.max, point + reach);
    };
    for (const Runway& runway : runways)
        for (const Runway::End& end : runway.ends)
            include(end.frame.origin, runway.width / 2);
    for (const Taxiway& taxiway : taxiways)
        for (const Vec2 point : taxiway.centreLine)
            include(point, taxiway.width / 2);
    for (const Apron& apron : aprons)
        for (const Vec2 point : apron.outline)
            include(point, 0);
    for (const Building& building : buildings)
        for (const Vec2 point : building.corners())
            include(point, 0);
    return box;
}

} // namespace zv
