// The careful controller's work on the ground.
#include "lab/play/careful_controller.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/flight_phases.h"
#include "aircraft/gate_manager.h"
#include "engine/clock.h"
#include "routes/airfield/airfield.h"

namespace zv::lab {
namespace {

using enum FlightPhase;

/// A clearance is given this long before the hold line, so that the aircraft need not stop.
constexpr float secondsOfNotice = 4;
constexpr float secondsToClearARunway = 22;
constexpr float longestBookingAhead = 150;
/// Two that face each other across a runway would wait for ever for a clear way.
constexpr float patience = 60;
constexpr float secondsOfJam = 20;
constexpr int mostTaxiingOut = 4;
constexpr int moreForEachRunway = 2;

// In units of distance to taxi.
constexpr float costOfCrossing = 1500;
constexpr float costOfQueueing = 500;

bool awaitsClearance(const Aircraft& ac) {
    if (ac.flightPhase == pastHoldLine)
        return ac.instruction != Instruction::takeoff;
    return phases::taxiingToRunway.contains(ac.flightPhase) &&
           (ac.instruction == Instruction::holdShort || ac.aircraftPath->holdingShort());
}

std::string_view clearanceFor(const Aircraft& ac) {
    return ac.flightPhase == taxiShort ? "Cross" : ac.flightPhase == taxiOut ? "iTakeOff" : "TakeOff";
}

bool crosses(const Runway& runway, Vec2 from, Vec2 to) {
    const Vec2 a = runway.ends[0].frame.measure(from);
    const Vec2 b = runway.ends[0].frame.measure(to);
    if (a.y * b.y >= 0)
        return false;
    const float along = a.x + (b.x - a.x) * a.y / (a.y - b.y);
    return along > 0 && along < runway.length;
}

} // namespace

void CarefulController::serveHoldLines() {
    std::vector<std::pair<Aircraft*, Track>> requests;
    for (Aircraft* ac : inPlay_) {
        if (!awaitsClearance(*ac))
            continue;
        Track cleared = forecast(*ac, {.cleared = true});
        if (ac->flightPhase == pastHoldLine)
            cleared.atHoldLine = 0;
        if (cleared.atHoldLine)
            requests.emplace_back(ac, std::move(cleared));
    }
    std::ranges::stable_sort(requests, {}, [this](const auto& request) {
        return std::pair{*request.second.atHoldLine, strip(*request.first).stoodSince};
    });
    for (auto& [ac, cleared] : requests)
        serve(*ac, std::move(cleared));
}

/// Clears it if it can go now, and otherwise books the first moment at which it can.
void CarefulController::serve(Aircraft& ac, Track cleared) {
    const auto holdsItUp = [&](const Track& other) {
        // Tracks that are booked for later are wishes, and stand in nobody's way.
        return other.aircraft != &ac && other.delay == 0 &&
               isHeldUpBy(cleared, other, *cleared.atHoldLine + secondsToClearARunway);
    };
    const bool outOfPatience =
        gameClock().time() - strip(ac).stoodSince > patience && ac.flightPhase == taxiShort;
    const bool atTheLine = *cleared.atHoldLine <= secondsOfNotice && !ac.pushback;
    if (atTheLine && !conflict(cleared, {tolerated.others, tolerated.others}) &&
        (outOfPatience || (!ac.givingWay && std::ranges::none_of(booked_, holdsItUp)))) {
        desk_->order(ac, clearanceFor(ac));
        std::erase_if(booked_, [&ac](const Track& track) { return track.aircraft == &ac; });
        booked_.push_back(std::move(cleared));
        return;
    }

    constexpr int stride = static_cast<int>(2 / Track::interval);
    cleared.stays = false;
    cleared.delay = 1;
    // Put off past each track in turn, until a whole round of them puts it off no further.
    for (int before = 0; std::exchange(before, cleared.delay) != cleared.delay;) {
        for (const Track& other : booked_) {
            while (other.aircraft != &ac && firstConflict(cleared, other, tolerated.others)) {
                cleared.delay += stride;
                if (cleared.delay > longestBookingAhead / Track::interval)
                    return;
            }
        }
    }
    booked_.push_back(std::move(cleared));
}

/// Something has come to a stop in the way of an aircraft that has been cleared, or a clearance to cross one
/// runway is about to carry it over the next.
void CarefulController::takeBackClearance(Aircraft& ac) {
    const bool rolling = ac.flightPhase == takeoff;
    const bool entering = phases::taxiingToRunway.contains(ac.flightPhase) || ac.flightPhase == pastHoldLine;
    if (!rolling && (!entering || awaitsClearance(ac)))
        return;
    const Track& own = *std::ranges::find(booked_, &ac, &Track::aircraft);
    if (!rolling && own.atHoldLine > 2 * secondsOfNotice) {
        desk_->order(ac, "HoldShort");
        return;
    }
    const bool blocked = std::ranges::any_of(booked_, [&](const Track& other) {
        const Vec2 toOther = onMap(other.fixes.front().position - own.fixes.front().position);
        const bool rollingAhead =
            other.aircraft->flightPhase == landingRoll && glm::dot(toOther, headingVector(ac.heading)) > 0;
        return &other != &own && (other.stays || (rolling && rollingAhead)) &&
               firstConflict(own, other, dangerous.others);
    });
    if (blocked)
        desk_->order(ac, rolling ? "Abort" : own.atHoldLine ? "HoldShort" : "LineUp");
}

/// A fire fighter, or else the one that has waited longest.
void CarefulController::releaseFromGate() {
    const auto taxiingOut = std::ranges::count_if(inPlay_, [](const Aircraft* ac) {
        return phases::taxiingToRunway.contains(ac->flightPhase) &&
               ac->aircraftPath->built(RoutePoint::accelerate);
    });
    const bool gatesWanted =
        std::ranges::any_of(inPlay_, [](const Aircraft* ac) { return GateManager::isWaiting(*ac); });
    if (!gatesWanted && taxiingOut >= mostTaxiingOut + moreForEachRunway * shift_.numArrivalRunways)
        return;

    Aircraft* next = nullptr;
    const auto turn = [](const Aircraft* ac) {
        return std::pair{!ac->fireFighter, ac->timeStartedWaitingAtGate};
    };
    for (Aircraft* ac : inPlay_)
        if (ac->flightPhase == requestingTaxi && (!next || turn(ac) < turn(next)))
            next = ac;
    if (next)
        desk_->orderRunway(*next,
                           [this, next](std::string_view runway) { return departureCost(*next, runway); });
}

float CarefulController::departureCost(const Aircraft& ac, std::string_view runway) const {
    const Runway::End* end = field_.runwayEnd(runway);
    if (!end)
        return 0;
    const Vec2 from = onMap(ac.transform().position());
    const auto crossings = std::ranges::count_if(field_.runways, [&](const Runway& other) {
        return &other != field_.runwayOf(runway) && crosses(other, from, end->frame.origin);
    });
    const auto users = std::ranges::count_if(inPlay_, [runway](const Aircraft* other) {
        const bool toCome = isArriving(*other) ||
                            (phases::taxiingToRunway.contains(other->flightPhase) && other->isDeparture());
        return toCome && other->runwayUsing == runway;
    });
    return glm::distance(from, end->frame.origin) + costOfCrossing * static_cast<float>(crossings) +
           costOfQueueing * static_cast<float>(users);
}

void CarefulController::clearJam(Aircraft& ac) {
    if (ac.flightPhase != taxiIn || !ac.givingWay || gameClock().time() - strip(ac).stoodSince < secondsOfJam)
        return;
    desk_->order(ac, "trafficJam");
    strip(ac).stoodSince = gameClock().time();
}

} // namespace zv::lab
