// The stay at a gate: docking, the turnaround, the departure clearance and the pushback.

#include "aircraft/aircraft.h"

#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/dispatcher.h"
#include "aircraft/emergency_services.h"
#include "aircraft/gate_equipment.h"
#include "aircraft/gate_height_script.h"
#include "aircraft/gate_manager.h"
#include "aircraft/set_aircraft_properties.h"
#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "state/game_manager.h"

namespace zv {
namespace {

/// Rocky Mountain works its gates faster than the other airports.
struct GatePace {
    int leastTurnaroundSeconds;
    // Negative, because the aircraft rolls tail first. moveForward cuts such a speed to -5 unless
    // pushback is set.
    float pushbackSpeed;
};

GatePace gatePace() {
    return GameManager::airport == Airport::RavodEdivider ? GatePace{8, -14} : GatePace{12, -10};
}

// Added at random to the least turnaround, both ends included: 8 to 14 seconds at the fast
// airport, 12 to 18 elsewhere.
constexpr int mostExtraTurnaroundSeconds = 6;
constexpr float pauseAfterPushback = 5;
constexpr float pauseBeforeStraightOut = 0.1f;
constexpr float secondsToTurnOnTheSpot = 8;

/// Null for gate 0, and for a gate that has no such equipment.
Object* objectOfGate(const std::vector<Ref<Object>>& list, int gate) {
    // Gates count from 1 and the list from 0, so gate 3 reads element 2. The range is checked
    // before the cast, which would turn a negative index into a huge one.
    return gate >= 1 && gate <= std::ssize(list) ? list[static_cast<std::size_t>(gate - 1)].get() : nullptr;
}

JetBridgeArm& armOf(Object& bridge) {
    return bridge.child("PivotArm").require<JetBridgeArm>();
}

Tug* tugOf(const Aircraft& ac) {
    Object* tug = objectOfGate(ac.airportScript->jeepList, ac.gate);
    return tug ? &tug->require<Tug>() : nullptr;
}

// The move is a member pointer, so one loop serves both truck lists and both directions. A gate
// without a tanker or a cargo truck is skipped.
void sendTrucks(const Aircraft& ac, void (GateTruck::*move)()) {
    for (const auto* list : {&ac.airportScript->tankerList, &ac.airportScript->cargoTruckList})
        if (Object* truck = objectOfGate(*list, ac.gate))
            (truck->require<GateTruck>().*move)();
}

} // namespace

void Aircraft::arrivedAtGate() {
    endFlight();
    wakeOff();
    expeditingOff = false;
    // While this is set the route stops steering the aircraft, until assignTaxi clears it.
    parked = true;
    targetPropSpeed = 0;
    stopPathLineDisplay();
    aircraftLabelText->text = "UNLOADING";
    enterPhase(FlightPhase::loading);

    const int turnaround =
        gatePace().leastTurnaroundSeconds + chance().range(0, mostExtraTurnaroundSeconds + 1);
    // Tied to the flight's count, so a turnaround left over from a flight that has ended does not
    // make the aircraft ready.
    afterUnlessOvertaken(static_cast<float>(turnaround), flight_, &Aircraft::readyForTaxi);

    setJetBridge(false);
    sendTrucks(*this, &GateTruck::moveOut);
}

void Aircraft::readyForTaxi() {
    // The shift is over, and the replay has the aircraft somewhere else.
    if (airportScript->replaying)
        return;
    taxiAnyway = false;
    showReadyMark(true);
    aircraftLabelText->text = "READY";
    aircraftLabel->setActive(true);
    // toggleTag flips whatever it finds, so it is called just when the alternate text is showing.
    if (showAlternateTagInfo)
        toggleTag();
    enterPhase(FlightPhase::requestingTaxi);

    if (Tug* tug = tugOf(*this))
        tug->connectVehicle();
    connectTug();
    sendTrucks(*this, &GateTruck::moveBack);

    targetPropSpeed = runningPropSpeed;
    timeStartedWaitingAtGate = gameClock().time();
    speedAdjustment = SpeedAdjustment::normal;
    decelerationRate = normalDecelerationRate;
    // Its touchdown took away its means of descending, which it needs if it comes back.
    descentSpeed = normalDescentSpeed;
    readBack("request_taxi");
}

void Aircraft::attachGateEquipment() {
    setJetBridge(false);
    connectTug();
}

// Flipped only if need be: not every empty gate starts the shift with its bridge swung clear.
void Aircraft::setJetBridge(bool open) {
    // Recorded even where the gate has no bridge. Here open means swung clear of the aircraft, so
    // docking passes false and taxi clearance passes true.
    gateOpen = open;
    if (Object* bridge = objectOfGate(airportScript->gateList, gate)) {
        if (JetBridgeArm& arm = armOf(*bridge); arm.open != open)
            arm.ChangeDoorState();
        GateHeightScript& height = bridge->require<GateHeightScript>();
        // The angle is set before the door state changes, and also when the state already fits,
        // since the bridge may have served another aircraft at a different angle.
        height.gateAngle = open ? 0 : gateAngle;
        if (height.open != open)
            height.ChangeDoorState();
    }
}

void Aircraft::connectTug() {
    // A gate without a tug leaves this null, which sendTugAway takes as nothing to do.
    jeepMotion_ = tugOf(*this);
    if (jeepMotion_)
        jeepMotion_->serve(*this);
}

// The tug is remembered because the gate may already have been given up.
void Aircraft::sendTugAway() {
    // The exchange forgets the tug as it is sent off, so a second call does nothing.
    if (const Ref<Tug> tug = std::exchange(jeepMotion_, nullptr))
        tug->sendVehicleAway();
}

// taxiShort is shared by arrivals and departures, as taxiInPhase shows, so that phase needs the
// extra test. Once any pushback stop has expired the aircraft is on its way and its route can no
// longer be replaced here.
bool Aircraft::mayBeClearedToTaxi() const {
    const bool departing = flightPhase == FlightPhase::requestingTaxi ||
                           flightPhase == FlightPhase::taxiOut ||
                           (flightPhase == FlightPhase::taxiShort && isDeparture());
    return departing && !(aircraftPath && aircraftPath->reachedPushbackStop());
}

void Aircraft::assignTaxi(int dr) {
    log::debug("assignTaxi");
    finishedPushbackTurns = false;
    showReadyMark(false);
    if (!mayBeClearedToTaxi())
        return;
    // setDeparturePath is handed just the aircraft, so the new runway has to be in place before
    // the call. If no path can be set, the old runway is put back and the aircraft stays parked
    // with its bridge docked.
    const int runwayBefore = std::exchange(departureRunway, dr);
    if (!SetAircraftProperties::setDeparturePath(*this)) {
        departureRunway = runwayBefore;
        return;
    }
    aircraftPath->setFlightPhase();
    arrivalOrDeparture = ArrivalOrDeparture::departure;
    instruction = Instruction::holdShort;
    parked = false;

    if (GameManager::aircraftLabelSetting == AicraftLabelSetting::clickOn)
        aircraftLabel->setActive(false);
    main->closeAircraftPanel();

    setJetBridge(true);
    targetPropSpeed = runningPropSpeed;
    leaveGate();
    wakeOn();
    readBack(types::noTug.contains(aircraftType) ? "roger" : "on_the_pushback");
    if (airportScript->emergency)
        airportScript->emergency->newFlight(*this);
}

// There are three ways out: pushed back by a tug, straight ahead, or turning round on the spot. A
// type in noTug but not in straightOut takes the last. For the straight way pushbackComplete is
// used without a pushback, for its short pause and the start of taxiing after it.
void Aircraft::leaveGate() {
    pushback = !types::noTug.contains(aircraftType);
    if (pushback) {
        speedAssigned = gatePace().pushbackSpeed;
    } else if (types::straightOut.contains(aircraftType)) {
        log::debug("speedAssigned = 20, speed = {}", speed);
        setTaxiPace(normalTaxiSpeed);
        pushbackComplete(true);
    } else {
        noPushbackTurn();
        if (isFloatplane())
            taxiAt(waterTaxiSpeed);
    }
}

void Aircraft::noPushbackTurn() {
    log::debug("noPushbackTurn()");
    log::debug("speed assigned is {}", speedAssigned);
    const bool alreadyRolling = speedAssigned >= 1;
    if (alreadyRolling)
        return noPushbackTaxi();
    speed = 0.2f;
    // The aircraft faces the terminal and must turn about: a heading of 270 becomes 450, which
    // wraps to 90.
    headingAssigned += 180;
    if (headingAssigned > 360)
        headingAssigned -= 360;
    // Taxiing starts after 8 seconds, while pushbackComplete marks the turn finished after 5. It
    // is passed false so that its earlier timer does not start the aircraft in the middle of the
    // turn.
    afterUnlessOvertaken(secondsToTurnOnTheSpot, flight_, &Aircraft::noPushbackTaxi);
    pushbackComplete(false);
}

void Aircraft::noPushbackTaxi() {
    log::debug("noPushbackTaxi()");
    resumeTaxi();
}

// A delayed start must not undo a stop that the route has made since.
void Aircraft::resumeTaxi() {
    // taxiSpeed is assigned unless the aircraft is holding short or waiting for a gate. Those
    // stops are released elsewhere, so a timer that fires late leaves them standing.
    if (!(aircraftPath && aircraftPath->holdingShort()) && !GateManager::isWaiting(*this))
        speedAssigned = taxiSpeed;
}

// Reached when the route's pushback point is hit, or directly from leaveGate. The aircraft stands
// for the pause, and the flag decides whether it then taxis by itself. The tug leaves at once, not
// after the pause.
void Aircraft::pushbackComplete(bool setTaxiSpeed) {
    pushback = false;
    speedAssigned = 0;
    const float pause =
        types::straightOut.contains(aircraftType) ? pauseBeforeStraightOut : pauseAfterPushback;
    afterUnlessOvertaken(pause, flight_,
                         [setTaxiSpeed](Aircraft& self) { self.pushbackAndTurnComplete(setTaxiSpeed); });
    sendTugAway();
}

void Aircraft::pushbackAndTurnComplete(bool setTaxiSpeed) {
    finishedPushbackTurns = true;
    if (setTaxiSpeed)
        resumeTaxi();
}

void Aircraft::makeGateAvailable() {
    GateManager::makeGateAvailable(*this);
}

} // namespace zv
