/// Every route is one of three recipes (route_recipes.h) and one of these rows. A row says which points the
/// route has and in what order; where they lie is the airport file's business.
///
/// Runway strings are designators as the player sees them. `runwayCrossings` fills the aircraft's
/// `runwayCrossing`, `runwayCrossing2` and `runwayCrossing3` in turn, and leaves the rest as they were.
#pragma once

#include "aircraft/route_point.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zv {

using Points = std::vector<RoutePoint>;
using RunwayNames = std::vector<std::string_view>;

/// Bearings strictly between two limits, clockwise; it passes through north if `from` is above `to`.
struct Window {
    float from = 0;
    float to = 0;

    bool holds(float bearing) const;
};

/// An arrival whose first circuit point bears within `outer` skips that point, and within `inner` the next
/// too.
struct Cone {
    Window inner;
    Window outer;
};

/// 60 and 100 degrees either side of a heading.
Cone coneAbout(float heading);

/// The points that some gates need beyond their own: before an arrival's lead-in, after a departure's
/// pushback.
struct GateRow {
    std::vector<int> gates;
    Points via;
};

struct GateTable {
    std::vector<GateRow> rows;

    GateTable(std::initializer_list<GateRow> list) : rows(list) {}

    /// Null for a gate that the route does not serve.
    const GateRow* rowOf(int gate) const;
    /// In ascending order.
    std::vector<int> served() const;
};

/// Along which each gate's stop is set back by the type's door distance; gate 1 comes first.
using GateHeadings = std::array<float, gateCount>;

struct GoAroundRoute {
    std::string_view name;
    std::string_view path; ///< An arrival's key: its group holds the one marker.
    std::string_view runwayUsing = "99C";
};

struct ArrivalRoute {
    std::string_view name;
    std::string_view path;
    float runwayAlignment = 0;
    std::optional<Cone> cone; ///< If it is not the one about `runwayAlignment`.
    Points taxiIn;            ///< Between `exit` and `parkingQueue`.
    /// In its place for the commuter types, which then take the `_early` twin of every point that has one.
    std::optional<Points> earlyTaxiIn;
    Points eventPoints; ///< Built but never steered to.
    GateTable gates;
    GateHeadings gateHeadings{};
    bool secondLeadIn = false; ///< Each `gateAlignN` is followed by `gateAlignNB`.
    std::string_view runwayUsing;
    RunwayNames runwayCrossings = {"99C"};
    const GoAroundRoute& goAround;

    int apron() const;
    /// From `final` to `parkingQueue`.
    Points fixedPart(bool earlyExit) const;
    /// Empty for a gate that the route does not serve.
    Points gatePoints(int gate) const;
    /// All that it builds, each once.
    Points markers() const;
};

struct DepartureRoute {
    /// Markers that are found under another route's key.
    struct Borrowed {
        std::string_view path;
        Points points;
    };

    std::string_view name;
    std::string_view path;
    float runwayAlignment = 0;
    GateTable gates;
    Points taxiOut; ///< Between the gate's points and `holdShortLine`.
    Points eventPoints;
    /// Apron points that keep their markers' heights, as the pushback stops do.
    Points airPoints;
    Borrowed borrowed;
    bool fireFighting = false; ///< Flies to the fire and back, and so has no route end.
    std::string_view runwayUsing;
    RunwayNames runwayCrossings = {"99C"};
    const ArrivalRoute& abortedTakeoff;

    /// `taxiShort` if there is a runway to cross, else `taxiOut`.
    FlightPhase clearancePhase() const;
    /// From the end of the gate's points to `endOfPath` or `arrive`.
    Points fixedPart() const;
    Points gatePoints(int gate) const;
    Points markers() const;
    /// The key under which one of its markers is found.
    std::string_view keyOf(RoutePoint marker) const;
};

/// The marker of the early exit that stands in for this point, if there is one.
std::optional<RoutePoint> earlyTwin(RoutePoint point);

} // namespace zv
