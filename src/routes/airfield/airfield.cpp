#include "routes/airfield/airfield.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

template <class Range, class Key, class Field>
auto findBy(const Range& range, const Key& key, Field field) {
    const auto found = std::ranges::find(range, key, field);
    return found == range.end() ? nullptr : &*found;
}

bool onApron(const Apron& apron, Vec2 point, float margin) {
    const std::vector<Vec2>& outline = apron.outline;
    return inside(point, outline) || distanceToLine(point, outline) < margin ||
           distanceToSegment(point, outline.back(), outline.front()) < margin;
}

} // namespace

float Runway::distanceFromCentreLine(Vec2 point) const {
    return distanceToSegment(point, ends[0].frame.origin, ends[1].frame.origin);
}

bool Runway::covers(Vec2 point) const {
    const Vec2 place = ends[0].frame.measure(point);
    return place.x >= 0 && place.x <= length && std::abs(place.y) <= width / 2;
}

std::array<Vec2, 4> Building::corners() const {
    return {frame.at(depth / 2, -width / 2), frame.at(-depth / 2, -width / 2),
            frame.at(-depth / 2, width / 2), frame.at(depth / 2, width / 2)};
}

bool Building::covers(Vec2 point, float margin) const {
    const Vec2 place = glm::abs(frame.measure(point));
    return place.x < depth / 2 + margin && place.y < width / 2 + margin;
}

const Marker* MarkerGroup::find(std::string_view name) const {
    return findBy(markers, name, &Marker::name);
}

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

bool Airfield::paved(Vec2 point, float margin) const {
    const auto onRunway = [&](const Runway& runway) {
        return runway.covers(point) ||
               (margin > 0 && runway.distanceFromCentreLine(point) < runway.width / 2 + margin);
    };
    const auto onTaxiway = [&](const Taxiway& taxiway) {
        return distanceToLine(point, taxiway.centreLine) <= taxiway.width / 2 + margin;
    };
    return std::ranges::any_of(runways, onRunway) ||
           std::ranges::any_of(aprons, [&](const Apron& apron) { return onApron(apron, point, margin); }) ||
           std::ranges::any_of(taxiways, onTaxiway);
}

Airfield::Bounds Airfield::bounds() const {
    Bounds box{tower.at, tower.at};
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
