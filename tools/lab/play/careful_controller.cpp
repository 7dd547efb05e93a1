/*
 * Runs a round of thought in a fixed order, so that whoever comes later must fit round what is
 * already booked. The first pass lists the aircraft in play and books those whose tracks are
 * settled; the later passes read both lists, so it has to be complete before they start. The
 * strips last from one round to the next, while desk_, inPlay_ and booked_ are set afresh by
 * think().
 */
#include "lab/play/careful_controller.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/flight_phases.h"
#include "engine/clock.h"
#include "routes/airfield/airfield_file.h"
#include "state/game_manager.h"

namespace zv::lab {

// The strips are sized once, here, and strip() indexes them by arrayPos without a check.
CarefulController::CarefulController(AirportScript& shift)
    : shift_(shift), field_(airfieldOf(GameManager::airport)), strips_(shift.aircraftScriptList.size()) {}

void CarefulController::think(Desk& desk) {
    desk_ = &desk;
    inPlay_.clear();
    booked_.clear();
    std::vector<std::pair<Aircraft*, Track>> approaches;
    std::vector<Aircraft*> inCircuit;
    for (const Ref<Aircraft>& each : shift_.aircraftScriptList) {
        Aircraft& ac = *each;
        if (!ac.object().active())
            continue;
        inPlay_.push_back(&ac);
        updateStrip(ac);
        if (isArriving(ac) && strip(ac).turnedIn) {
            approaches.emplace_back(&ac, forecast(ac));
        } else if (isArriving(ac)) {
            inCircuit.push_back(&ac);
            booked_.push_back(forecast(ac, {.horizon = cruiseHorizon}));
        } else if (!phases::atGate.contains(ac.flightPhase) && ac.flightPhase != FlightPhase::doomed) {
            booked_.push_back(forecast(ac));
        }
        // These tracks carry the disabled aircraft's own pointer, so conflict() ignores them when
        // that aircraft is the one asking.
        if (ac.flightPhase == FlightPhase::disabled)
            std::ranges::move(wayOffTheRunway(ac), std::back_inserter(booked_));
    }

    for (Aircraft* ac : inPlay_) {
        if (phases::rollingOut.contains(ac->flightPhase) && !ac->expeditingOff &&
            !ac->groundAssistanceRequired)
            desk.order(*ac, "ExpediteOff");
        takeBackClearance(*ac);
    }

    // False sorts before true, so emergencies lead and the others follow by their time at the
    // threshold.
    std::ranges::stable_sort(approaches, {}, [](const auto& approach) {
        return std::pair{!approach.first->emergencyInEffect, approach.second.atThreshold};
    });
    for (auto& [ac, track] : approaches)
        guideIn(*ac, std::move(track));

    serveHoldLines();

    // The count is negated to put the most extended first: three extensions give -3, which sorts
    // before -1.
    std::ranges::stable_sort(inCircuit, {}, [this](const Aircraft* ac) {
        return std::pair{!ac->fireFighter, -strip(*ac).extensions};
    });
    for (Aircraft* ac : inCircuit)
        sequence(*ac);

    for (Aircraft* ac : inPlay_) {
        if (!isArriving(*ac) && phases::manoeuvring.contains(ac->flightPhase))
            cruise(*ac);
        bringBack(*ac);
        clearJam(*ac);
    }
    releaseFromGate();
}

CarefulController::Strip& CarefulController::strip(const Aircraft& ac) {
    return strips_[static_cast<std::size_t>(ac.arrayPos)];
}

void CarefulController::updateStrip(const Aircraft& ac) {
    Strip& notes = strip(ac);
    // A new route wipes the whole strip, so turnedIn, sentAway and extensions start again from
    // their defaults.
    if (notes.route != ac.aircraftPath)
        notes = {.route = ac.aircraftPath,
                 .runway = ac.flightPhase == FlightPhase::goAround ? notes.runway : ac.runwayUsing,
                 .stoodSince = gameClock().time()};
    if (ac.speed != 0 && !ac.givingWay)
        notes.stoodSince = gameClock().time();
    if (ac.flightPhase == FlightPhase::final || ac.emergencyInEffect)
        notes.turnedIn = true;
}

// Gives the earliest conflict with another aircraft's booking, or nothing if there is none. The
// arrivals spacing applies where both tracks reach a threshold: with the planned spacing, two
// landings need 13 seconds and a landing and a departure 4.
std::optional<float> CarefulController::conflict(const Track& track, Spacing spacing) const {
    std::optional<float> first;
    for (const Track& other : booked_) {
        if (other.aircraft == track.aircraft)
            continue;
        const bool bothLanding = track.atThreshold && other.atThreshold;
        const std::optional<float> when =
            firstConflict(track, other, bothLanding ? spacing.arrivals : spacing.others);
        if (when && (!first || *when < *first))
            first = when;
    }
    return first;
}

} // namespace zv::lab
