/*
 * Once per look, compares each aircraft's flight phase and number of remaining waypoints with what
 * was remembered for its slot. A change in either, or a good reason to wait, restarts that slot's
 * timer; an aircraft whose timer runs too long is described once in a list. The reasons are found
 * by following the chain of aircraft giving way to one another to its head and asking what the
 * head is waiting for.
 */
#include "lab/play/stuck_watch.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/flight_phases.h"
#include "aircraft/gate_manager.h"
#include "engine/clock.h"

#include <fmt/core.h>

namespace zv::lab {
namespace {

using enum FlightPhase;

constexpr float secondsToBeStuck = 300;

/// In these phases the panel can give an aircraft a fresh approach.
constexpr PhaseSet redirectable{downWind, baseLeg, final, goAround, runwayChange};

/// Whom an aircraft is giving way to in the end; itself if nobody. Null if the queue runs in a circle.
const Aircraft* headOfQueue(const Aircraft& aircraft) {
    const auto& pool = aircraft.airportScript->aircraftScriptList;
    const Aircraft* head = &aircraft;
    // A chain without a circle has fewer links than the pool has aircraft. With three aircraft it
    // has at most two, so needing a fourth link, at links == 3, proves a circle.
    for (std::size_t links = 0; head->givingWay; ++links) {
        if (links == pool.size())
            return nullptr;
        head = pool[static_cast<std::size_t>(head->stopForTraffic)].get();
    }
    return head;
}

bool awaitsClearance(const Aircraft& ac) {
    if (ac.flightPhase == requestingTaxi)
        return true;
    // Standing with no assigned speed counts as waiting for clearance only if the aircraft is not
    // waiting for a gate instead.
    const bool atALine = phases::taxiingToRunway.contains(ac.flightPhase) || ac.flightPhase == pastHoldLine;
    return atALine && ac.speedAssigned == 0 && !GateManager::isWaiting(ac);
}

/// Not if everyone who holds one is held up by the queue for them.
bool aGateCanComeFree(const Aircraft& waiting) {
    // Gate 0 means that none is held. If B holds the gate but queues behind A, which itself waits
    // for a gate, B's head is A and B's gate does not count. A holder at requestingTaxi counts
    // whatever its queue.
    return std::ranges::any_of(waiting.airportScript->aircraftScriptList, [&](const Ref<Aircraft>& holder) {
        if (!holder->object().active() || holder->gate == 0 || apronOf(holder->gate) != waiting.apron)
            return false;
        const Aircraft* head = headOfQueue(*holder);
        return holder->flightPhase == requestingTaxi || (head && !GateManager::isWaiting(*head));
    });
}

bool hasAnExcuse(const Aircraft& ac) {
    if (redirectable.contains(ac.flightPhase) || ac.flightPhase == requestingTaxi)
        return true;
    // A circle has no head and so gives no excuse: nobody in it can move first.
    const Aircraft* head = headOfQueue(ac);
    return head && (awaitsClearance(*head) || (GateManager::isWaiting(*head) && aGateCanComeFree(*head)));
}

std::string describe(const Aircraft& ac) {
    const Vec3 at = ac.transform().position();
    const AircraftPath* route = ac.aircraftPath.get();
    return fmt::format(
        "{:.0f} s: slot {} {} in {} on {} before {} at ({:.0f}, {:.0f}), speed {:.0f}, gate {}, "
        "waiting for slot {}",
        gameClock().time(), ac.arrayPos, nameOf(ac.aircraftType), nameOf(ac.flightPhase),
        route ? route->path : "no route",
        route && !route->waypointList.empty() ? route->waypointList.front()->name : "nothing", at.x, at.z,
        ac.speed, ac.gate, ac.stopForTraffic);
}

} // namespace

void StuckWatch::look(const AirportScript& shift) {
    // Slots are indexed by arrayPos, which must stay below the pool's size.
    progress_.resize(shift.aircraftScriptList.size());
    const float now = gameClock().time();
    for (const Ref<Aircraft>& ac : shift.aircraftScriptList) {
        Progress& last = progress_[static_cast<std::size_t>(ac->arrayPos)];
        const std::size_t pointsLeft = ac->aircraftPath ? ac->aircraftPath->waypointList.size() : 0;
        if (!ac->object().active() || ac->flightPhase != last.phase || pointsLeft != last.pointsLeft ||
            hasAnExcuse(*ac))
            last = {ac->flightPhase, pointsLeft, now};
        else if (now - last.since > secondsToBeStuck && !std::exchange(last.reported, true))
            stuck_.push_back(describe(*ac));
    }
}

} // namespace zv::lab
