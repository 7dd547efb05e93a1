/*
 * Builds smooth taxi lines from straight ones in two steps. First each taxiway becomes a copy with
 * its inner corners replaced by arcs. Then both ends of each straight taxiway are tested against
 * the other taxiways and the runways, and an extra unnamed taxiway is appended for each direction
 * in which traffic can turn off there. Both steps draw through appendArc, which shrinks the radius
 * where the legs are short.
 */
#include "routes/airfield/taxiway_curves.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr float gentlestTurn = 3;
constexpr float sharpestJunction = 115;
constexpr float degreesPerSegment = 7.5f;
/// An end of a runway or taxiway that is nearer than this is not worth a curve.
constexpr float shortestOnward = 80;
/// How near a taxiway's end must be to a centre line to join it.
constexpr float joinTolerance = 2;

// In degrees, 0 for straight on. The three points must differ from their neighbours, as a leg of
// zero length cannot be normalised.
float turnAt(Vec2 from, Vec2 corner, Vec2 to) {
    return angleBetween(glm::normalize(corner - from), glm::normalize(to - corner));
}

/// Appends the arc that leaves one leg and meets the next, at most `room` from the corner.
void appendArc(std::vector<Vec2>& line, Vec2 from, Vec2 corner, Vec2 to, float radius, float room) {
    const float turn = turnAt(from, corner, to);
    if (turn < gentlestTurn) {
        line.push_back(corner);
        return;
    }
    const plan::Frame in = plan::facing(from, corner);
    const float side = in.measure(to).y > 0 ? 1 : -1;
    const float halfTangent = std::tan(glm::radians(turn / 2));
    // The arc begins radius * tan(turn / 2) before the corner. A turn of 90 degrees at radius 60
    // needs 60 units of leg; with room for 40 the radius drops to 40.
    radius = std::min(radius, room / halfTangent);
    const plan::Frame start{corner - in.ahead() * radius * halfTangent, in.heading};
    // Turns under gentlestTurn have returned already, so there is at least one segment to divide
    // by. A turn of 90 gives 12 segments and 13 points.
    const float segments = std::ceil(turn / degreesPerSegment);
    for (int i = 0; i <= static_cast<int>(segments); ++i) {
        const float angle = glm::radians(turn * static_cast<float>(i) / segments);
        line.push_back(start.at(radius * std::sin(angle), side * radius * (1 - std::cos(angle))));
    }
}

std::vector<Vec2> rounded(const std::vector<Vec2>& corners, float radius) {
    std::vector<Vec2> line{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Two arcs can share a leg, so each gets half of it less 1: on a leg of 100, 49 from
        // either end. The first and last points of the line stay put.
        const float shorterLeg =
            std::min(glm::distance(corners[i - 1], corners[i]), glm::distance(corners[i], corners[i + 1]));
        appendArc(line, corners[i - 1], corners[i], corners[i + 1], radius, shorterLeg / 2 - 1);
    }
    line.push_back(corners.back());
    return line;
}

/// Appends the curves from the leg `from`-`end` into each direction of `other`, if the leg ends on it.
void appendJunctions(std::vector<Taxiway>& curves, Vec2 from, Vec2 end, float width, float radius,
                     std::span<const Vec2> other) {
    for (std::size_t i = 1; i < other.size(); ++i) {
        if (distanceToSegment(end, other[i - 1], other[i]) > joinTolerance)
            continue;
        for (const Vec2 onward : {other[i - 1], other[i]}) {
            const float room = std::min(glm::distance(from, end), glm::distance(end, onward));
            // Must come before turnAt: where the leg ends on a vertex of the other line, that
            // vertex is itself an onward point at distance 0 and has no direction.
            if (glm::distance(end, onward) < shortestOnward)
                continue;
            const float turn = turnAt(from, end, onward);
            // A leg that meets a line at 70 degrees gets curves of 70 and 110; at 60 degrees the
            // one of 120 is left out.
            if (turn < gentlestTurn || turn > sharpestJunction)
                continue;
            Taxiway& curve = curves.emplace_back(Taxiway{"", {}, width});
            appendArc(curve.centreLine, from, end, onward, radius, room);
        }
    }
}

} // namespace

std::vector<Taxiway> curveTaxiways(const std::vector<Taxiway>& straight, std::span<const Runway> runways,
                                   float radius) {
    std::vector<Taxiway> curved;
    curved.reserve(straight.size());
    for (const Taxiway& taxiway : straight)
        curved.push_back({taxiway.name, rounded(taxiway.centreLine, radius), taxiway.width});

    // Works on the straight legs, because rounding pulls a line away from its corners and an end
    // that meets one there could miss it. Each line needs two points or more.
    for (const Taxiway& taxiway : straight) {
        const std::vector<Vec2>& line = taxiway.centreLine;
        const auto join = [&](std::span<const Vec2> other) {
            appendJunctions(curved, line[1], line.front(), taxiway.width, radius, other);
            appendJunctions(curved, line[line.size() - 2], line.back(), taxiway.width, radius, other);
        };
        // Compared by address, so that a taxiway is never joined to itself.
        for (const Taxiway& other : straight)
            if (&other != &taxiway)
                join(other.centreLine);
        for (const Runway& runway : runways)
            join(std::array{runway.ends[0].frame.origin, runway.ends[1].frame.origin});
    }
    return curved;
}

} // namespace zv
