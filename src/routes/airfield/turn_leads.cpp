/*
 * Shifts the taxi markers of an airfield's routes so that turns end on the centre line. For each
 * route in each traffic pattern, Corners follows the way to or from every served gate and notes
 * the directions in and out of each corner, then lead moves the markers in one go. The moves
 * change the airfield in place and take the present positions as the corners, so a second run
 * would shift them again.
 */
#include "routes/airfield/turn_leads.h"

#include "routes/common/airport_facts.h"

#include <map>

namespace zv {
namespace {

// Caps the lead: tan(turn / 2) is 1.73 at 120 degrees but grows without bound towards 180.
constexpr float sharpestTurn = 120;
constexpr float sameDirection = 25;

bool isCorner(RoutePoint point) {
    // Matched by the start of the name, so "turn" covers turn1, turn2 and so on; turnToLineUp
    // would match too and is ruled out by hand.
    constexpr std::string_view families[] = {"exit",     "turn",         "apronTurn",
                                             "gateBank", "parkingQueue", "pastHoldForOther"};
    return point != RoutePoint::turnToLineUp &&
           std::ranges::any_of(
               families, [point](std::string_view family) { return nameOf(point).starts_with(family); });
}

/// One route's corners, and the ways in which its traffic passes each.
class Corners {
public:
    // The key must belong to a group in airfield.routes, as the result of the search is
    // dereferenced at once.
    Corners(Airfield& airfield, std::string_view key)
        : airfield_(airfield), group_(*std::ranges::find(airfield.routes, key, &MarkerGroup::key)) {}

    // Joins both parts before looking for corners, so that a corner at the seam has a neighbour on
    // each side. The very first and last points only lend a direction.
    void follow(Points first, const Points& then) {
        first.insert(first.end(), then.begin(), then.end());
        for (std::size_t i = 1; i + 1 < first.size(); ++i) {
            if (!isCorner(first[i]))
                continue;
            const Vec2 corner = place(first[i]);
            passes_[nameOf(first[i])].push_back({plan::facing(place(first[i - 1]), corner).ahead(),
                                                 plan::facing(corner, place(first[i + 1])).ahead()});
        }
    }

    void lead() {
        for (const auto& [name, passes] : passes_) {
            Marker& marker = *std::ranges::find(group_.markers, name, &Marker::name);
            Vec2 sum{0};
            bool oneWayIn = true;
            for (const Pass& pass : passes) {
                // One marker cannot suit traffic from several sides, so a pass that comes in 25
                // degrees or more off the first leaves it where it was.
                oneWayIn &= angleBetween(pass.in, passes.front().in) < sameDirection;
                // Ways out may differ from gate to gate, so the marker ends up at the average of
                // the places that each pass would want.
                sum += turnMarker(onMap(marker.position), pass.in, pass.out, taxiTurnRadius(airfield_.afloat),
                                  wideBox);
            }
            if (oneWayIn)
                marker.position = atHeight(sum / static_cast<float>(passes.size()), 0);
        }
    }

private:
    struct Pass {
        Vec2 in;
        Vec2 out;
    };

    /// A pushback ends a hit box short of its marker.
    Vec2 place(RoutePoint point) const {
        const Marker* marker = group_.find(nameOf(point));
        const Stand* stand =
            airfield_.stand(numberIn(RoutePoint::pushbackStop1, RoutePoint::pushbackStop9, point));
        if (!marker)
            return stand->laneCorner(); // a pushback stop borrowed from another route
        const Vec2 at = onMap(marker->position);
        const Vec2 back = stand ? plan::facing(at, stand->frame.origin).ahead() : Vec2{0};
        // The aircraft backs out from the stand's side and so meets the box on that side.
        return stand ? at + back * reach(wideBox, back) : at;
    }

    const Airfield& airfield_;
    // Refers into the airfield, so lead changes its markers directly.
    MarkerGroup& group_;
    std::map<std::string_view, std::vector<Pass>> passes_;
};

void leadTurns(Airfield& airfield, const ArrivalRoute& route) {
    Corners corners(airfield, route.path);
    for (const int gate : route.gates.served()) {
        corners.follow(route.fixedPart(false), route.gatePoints(gate));
        if (!route.earlyTaxiIn)
            continue;
        Points early = route.fixedPart(true);
        // The early way in passes through twins of some points; the rest stay as they are. Its
        // passes are gathered with the normal ones, before lead moves a marker.
        for (RoutePoint& point : early)
            point = earlyTwin(point).value_or(point);
        corners.follow(early, route.gatePoints(gate));
    }
    corners.lead();
}

void leadTurns(Airfield& airfield, const DepartureRoute& route) {
    Corners corners(airfield, route.path);
    for (const int gate : route.gates.served())
        corners.follow(route.gatePoints(gate), route.fixedPart());
    corners.lead();
}

} // namespace

// The box is square to the map's axes: with a half side of 40 the edge is 40 away along an axis
// and 56.6 along a diagonal. The direction must be a unit vector.
float reach(float box, Vec2 direction) {
    return box / std::max(std::abs(direction.x), std::abs(direction.y));
}

// With radius 60 and box 40 along an axis, a turn of 90 puts the marker 60 - 40 = 20 before the
// corner, while a turn of 20 gives 10.6 - 40 and puts it 29.4 beyond.
Vec2 turnMarker(Vec2 corner, Vec2 in, Vec2 out, float radius, float box) {
    constexpr float slightestTurn = 10;
    const float turn = std::min(angleBetween(in, out), sharpestTurn);
    return turn < slightestTurn ? corner
                                : corner - in * (radius * std::tan(turn / 2 * degToRad) - reach(box, in));
}

void leadTurns(Airfield& airfield) {
    for (const TrafficPattern pattern : allTrafficPatterns) {
        const Configuration& configuration = factsOf(airfield.airport).in(pattern);
        for (const ArrivalRoute* route : configuration.arrivals())
            leadTurns(airfield, *route);
        for (const DepartureRoute* route : configuration.departures())
            leadTurns(airfield, *route);
    }
}

} // namespace zv
