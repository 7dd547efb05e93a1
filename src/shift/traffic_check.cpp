#include "shift/traffic_check.h"

#include "aircraft/aircraft.h"
#include "aircraft/compass.h"
#include "engine/object.h"

namespace zv {
namespace {

/// An aircraft waits until the other is this much further off than the distance that stopped it.
constexpr double releaseMargin = 1.1;

float separationLimit(const Aircraft& a, const Aircraft& b) {
    const bool bothTaxiing = a.speed <= a.taxiSpeed && b.speed <= b.taxiSpeed;
    return bothTaxiing ? a.bumpConflictDistance + b.bumpConflictDistance
                       : a.conflictDistance + b.conflictDistance;
}

/// How far something at this offset lies from the way the aircraft is moving: 0 dead ahead, 180 behind.
float angleOffTrack(const Aircraft& ac, Vec2 offset) {
    const float bearing = 90 - std::atan2(offset.y, offset.x) * compass::MATH180DIVPI;
    float angle = std::abs(bearing - ac.heading);
    if (angle > 360)
        angle -= 360;
    if (angle > 180)
        angle = 360 - angle;
    return ac.pushback ? 180 - angle : angle;
}

bool waitsFor(const Aircraft& ac, const Aircraft& other) {
    return ac.stopForTraffic == other.arrayPos;
}

/// The one that has the other more nearly ahead of it gives way.
void resolveGroundConflict(Aircraft& a, Aircraft& b, Vec2 fromAToB) {
    const float seenByA = angleOffTrack(a, fromAToB);
    const float seenByB = angleOffTrack(b, -fromAToB);
    if (seenByA < seenByB && !a.givingWay)
        a.giveWayTo(b);
    else if (seenByB < seenByA && !b.givingWay)
        b.giveWayTo(a);

    if (waitsFor(a, b) && waitsFor(b, a)) {
        a.stopGivingWay();
        b.stopGivingWay();
    }
}

} // namespace

std::optional<Collision> TrafficCheck::collisionCheck(std::span<const Ref<Aircraft>> pool) {
    plots_.clear();
    for (const Ref<Aircraft>& each : pool) {
        Aircraft& ac = *each;
        if (!ac.object().active())
            continue;
        // One that taxis on regardless is in no pair, so nothing else would end a wait by it or for it.
        if (ac.givingWay && (ac.taxiAnyway || pool[static_cast<std::size_t>(ac.stopForTraffic)]->taxiAnyway))
            ac.stopGivingWay();
        if (!ac.taxiAnyway)
            plots_.push_back({&ac, ac.transform().position()});
    }

    for (auto a = plots_.begin(); a != plots_.end(); ++a)
        for (auto b = a + 1; b != plots_.end(); ++b)
            if (collide(*a, *b))
                return Collision{*a->aircraft, *b->aircraft};
    return std::nullopt;
}

/// Starts and ends the pair's giving way as it goes.
bool TrafficCheck::collide(const Plot& plotA, const Plot& plotB) {
    Aircraft& a = *plotA.aircraft;
    Aircraft& b = *plotB.aircraft;
    if (a.speed == 0 && b.speed == 0)
        return false;

    const Vec2 offset = onMap(plotB.position - plotA.position);
    const float separation = glm::length(offset);
    const float limit = separationLimit(a, b);
    if (separation >= limit) {
        if (separation > releaseMargin * limit) {
            if (waitsFor(a, b))
                a.stopGivingWay();
            if (waitsFor(b, a))
                b.stopGivingWay();
        }
        return false;
    }
    if (a.speed <= conflictSpeed && b.speed <= conflictSpeed) {
        resolveGroundConflict(a, b, offset);
        return false;
    }
    return std::abs(plotA.position.y - plotB.position.y) < verticalConflictDistance &&
           std::max(plotA.position.y, plotB.position.y) <= highestCollision;
}

} // namespace zv
