// A route's events on the taxiways and the apron.

#include "aircraft/aircraft_path.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "aircraft/airport_script.h"
#include "aircraft/flight_phases.h"
#include "engine/log.h"
#include "state/game_manager.h"

namespace zv {
namespace {

constexpr float gateTwoBrakingFactor = 3;

float leadInSpeed(const Aircraft& aircraft) {
    if (aircraft.isFloatplane())
        return Aircraft::waterTaxiSpeed;
    return GameManager::airport == Airport::RavodEdivider && aircraft.gate <= 4 ? 14 : 10;
}

/// The speed at which an aircraft that left its gate under its own power takes the turn on to the apron.
std::optional<float> gateExitSpeed(AircraftType type, int gate) {
    if (gate == 6 && (types::gateExit.contains(type) || type == AircraftType::GLF4))
        return 8;
    return types::gateExit.contains(type) ? std::optional<float>(5) : std::nullopt;
}

} // namespace

void AircraftPath::onGateAlign(int gate) {
    if (aircraft->gate == gate)
        aircraft->speedAssigned = leadInSpeed(*aircraft);
    // For every aircraft that passes, wherever it is bound. The turnaround puts the rate back.
    if (gate == 2)
        aircraft->decelerationRate *= gateTwoBrakingFactor;
}

void AircraftPath::onPushbackStop(int gate) {
    if (aircraft->gate == gate)
        aircraft->speed = gateExitSpeed(aircraft->aircraftType, gate).value_or(aircraft->speed);
    aircraft->makeGateAvailable();
    if (aircraft->pushback)
        aircraft->pushbackComplete(true);
}

void AircraftPath::onCrossingAhead(RoutePoint id) {
    log::debug("{}", nameOf(id));
    const bool taxiing = phases::taxiing.contains(aircraft->flightPhase);
    if (taxiing && id == RoutePoint::makeAircraftATaxiShort2)
        aircraft->instruction = Instruction::holdShort;
    aircraft->enterPhase(taxiing ? FlightPhase::taxiShort : aircraft->flightPhase);
}

void AircraftPath::onHoldLine(RoutePoint id) {
    if (id == RoutePoint::holdForOther)
        log::debug("At 04L: {} {}", nameOf(aircraft->instruction), nameOf(aircraft->flightPhase));
    log::debug("{}", nameOf(id));
    stoppedAtHoldLine_ = aircraft->instruction == Instruction::holdShort;
    if (stoppedAtHoldLine_)
        aircraft->setSpeed(0);
}

// A clearance to cross covers one runway, so it lapses wherever another hold line follows.
void AircraftPath::onCrossed(RoutePoint id) {
    log::debug("{}, flightPhase originally {} inst {}", nameOf(id), nameOf(aircraft->flightPhase),
               nameOf(aircraft->instruction));
    if (id == RoutePoint::pastHoldForOther1) {
        aircraft->instruction = Instruction::holdShort;
        aircraft->enterPhase(FlightPhase::taxiShort);
        aircraft->runwayCrossing = aircraft->runwayCrossing2;
        return;
    }
    if (aircraft->isDeparture())
        aircraft->instruction = Instruction::holdShort;
    aircraft->enterPhase(aircraft->isDeparture() ? FlightPhase::taxiOut : FlightPhase::taxiIn);
    if (id == RoutePoint::pastHoldForOther2)
        aircraft->runwayCrossing = aircraft->runwayCrossing3;
}

void AircraftPath::onTagArrow(int number) {
    ArrowDirection& side = aircraft->airportScript->arrowDirection.at(static_cast<std::size_t>(number - 1));
    side = side == ArrowDirection::left ? ArrowDirection::right : ArrowDirection::left;
    aircraft->changeArrowDirection(side);
}

} // namespace zv
