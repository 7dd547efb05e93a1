/*
 * Describes the air that scenery must leave free as a list of straight legs with a height at each
 * end, and answers how high something may stand at a point. The constructor picks margins by kind
 * of airfield, then adds the runways, the slopes off their ends and the circuits found among the
 * route markers. A query leaves the legs alone and takes the lowest limit that they set; with no
 * legs there is practically no limit.
 */
#include "routes/airfield/airspace.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace zv {
namespace {

struct Margins {
    float underCircuit; ///< the height that scenery may reach there
    float halfWidth;
    float sideSlope;
    float climbOut; ///< the length of the straight path off a runway's end
};

constexpr Margins airliners{680, 260, 0.75f, 9000};
constexpr Margins floatplanes{400, 110, 1.1f, 4500};

/// Well under the glide slope, as a heavy departure climbs less steeply than an arrival sinks.
constexpr float funnelSlope = 0.09f;

/// An extended approach moves these points this much further out.
constexpr std::string_view basePoints[] = {"lb", "finalLb", "rb", "finalRb"};
constexpr float extension = 1500;

// The order within a pair matters, as duplicates are recognised by equal starts and equal ends.
constexpr std::pair<std::string_view, std::string_view> circuitLegs[] = {
    {"spawn_ld", "ld"},
    {"ld", "lb"},
    {"spawn_lb", "lb"},
    {"lb", "finalLb"},
    {"spawn_rd", "rd"},
    {"rd", "rb"},
    {"spawn_rb", "rb"},
    {"rb", "finalRb"},
    {"departureTurn", "endOfPath1"},
    {"departureTurn", "endOfPath2"},
    {"crosswind", "downwind"},
    {"downwind", "drop"},
    {"drop", "arrive"},
};

} // namespace

Airspace::Airspace(const Airfield& field) {
    const Margins& margins = field.afloat ? floatplanes : airliners;
    halfWidth_ = margins.halfWidth;
    sideSlope_ = margins.sideSlope;

    const auto level = [&](Vec2 point) { return atHeight(point, margins.underCircuit); };
    for (const Runway& runway : field.runways) {
        legs_.push_back({atHeight(runway.ends[0].frame.origin, 0), atHeight(runway.ends[1].frame.origin, 0)});
        for (const Runway::End& end : runway.ends) {
            // Negative distances lie outside the threshold. For airliners the slope reaches 680
            // after 680 / 0.09, about 7556, and runs level to 9000. climbOut must stay beyond that
            // point, or the level leg would double back.
            const Vec3 top = level(end.frame.at(-margins.underCircuit / funnelSlope));
            legs_.push_back({atHeight(end.frame.origin, 0), top});
            legs_.push_back({top, level(end.frame.at(-margins.climbOut))});
        }
    }
    // With no fence to keep it back, the town would crowd the docks and hide them from the tower.
    if (field.afloat)
        for (const Stand& stand : field.stands)
            legs_.push_back({atHeight(stand.frame.origin, 0), atHeight(field.tower.at, 0)});
    const auto addCircuit = [&](const MarkerGroup& route, Vec2 baseShift) {
        const auto place = [&](const Marker& marker) {
            const bool onBase = std::ranges::find(basePoints, marker.name) != std::end(basePoints);
            // Only the marker's place on the map counts; its own height gives way to the
            // circuit's.
            return level(onMap(marker.position) + (onBase ? baseShift : Vec2{0}));
        };
        for (const auto& [first, second] : circuitLegs) {
            const Marker* from = route.find(first);
            const Marker* to = route.find(second);
            // Routes have different markers, so a leg is added only where both of its ends exist.
            if (!from || !to)
                continue;
            const Leg leg{place(*from), place(*to)};
            // Routes share markers, and the shifted pass repeats the legs that have no base point.
            // Dropping repeats keeps each query shorter.
            if (std::ranges::none_of(legs_,
                                     [&](const Leg& l) { return l.from == leg.from && l.to == leg.to; }))
                legs_.push_back(leg);
        }
    };
    for (const MarkerGroup& route : field.routes) {
        addCircuit(route, Vec2{0});
        // The end faces down the runway, so a negative distance moves the base outwards. The
        // route's runway must name an end that the field has.
        addCircuit(route, field.runwayEnd(route.runway)->frame.ahead() * -extension);
    }
}

float Airspace::ceiling(Vec2 point, float sideSlope) const {
    float lowest = std::numeric_limits<float>::max();
    for (const Leg& leg : legs_) {
        const Vec2 run = onMap(leg.to - leg.from);
        // The nearest place along the leg, held between its ends. The 1 keeps the division defined
        // for a leg with no length on the map.
        const float share = clamp01(glm::dot(point - onMap(leg.from), run) / (glm::dot(run, run) + 1));
        const Vec3 nearest = glm::mix(leg.from, leg.to, share);
        // Within halfWidth_ the leg's own height holds. For airliners, 460 aside of a runway
        // leaves (460 - 260) * 0.75 = 150.
        const float aside = std::max(0.0f, glm::distance(point, onMap(nearest)) - halfWidth_);
        lowest = std::min(lowest, nearest.y + aside * sideSlope);
    }
    return lowest;
}

} // namespace zv
