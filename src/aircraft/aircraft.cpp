// An aircraft's life in the pool: its first use, the start of each flight, and its end.

#include "aircraft/aircraft.h"

#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/compass.h"
#include "aircraft/dispatcher.h"
#include "aircraft/emergency_services.h"
#include "aircraft/flight_phases.h"
#include "aircraft/gate_manager.h"
#include "aircraft/sound_player.h"
#include "engine/audio.h"
#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/ui/text.h"

namespace zv {
namespace {

constexpr int voiceCount = 3;
constexpr int lowestFlightNumber = 101;
constexpr int highestFlightNumber = 999;
constexpr float coldEnginePitch = 0.3f;
constexpr float parkedPitch = 359.9f;
constexpr int towerViewKeepingFog = 4;

bool isOn(const Camera* camera) {
    return camera && camera->enabled();
}

} // namespace

void Aircraft::start() {
    initialise();
}

// Whichever comes first, a flight or the first step, does this. Once only: an emergency declared at the spawn
// has already used the callsign.
void Aircraft::initialise() {
    // The flag is set before the work starts, so a later call returns here and the voice and
    // callsign drawn below stay with the slot.
    if (std::exchange(initializeAircraft_, true))
        return;
    main = requireObject("main").require<Dispatcher>();
    sounds = requireObject("TowerCam").require<SoundPlayer>();
    aircraftRadar_ = object().child("radar");

    tag_.attach(*aircraftLabel);
    changeArrowDirection(ArrowDirection::down);
    aircraftLabelText = aircraftLabel->child("DataTagPanel/SuperText").require<Text>();
    aircraftLabelEmrText = aircraftLabel->child("DataTagPanel/EmrText").require<Text>();
    aircraftLabelEmrText->text.clear();

    audioSource_ = object().require<AudioSource>();
    audioSource_->pitch = coldEnginePitch;
    audioSource_->volume = 0;

    altitudeAssigned = elevation;
    headingAssignedBeforeGivingWay = headingAssigned;
    voice = chance().range(1, voiceCount + 1);
    callsign = airline + std::to_string(chance().range(lowestFlightNumber, highestFlightNumber + 1));
}

// Works on a fresh slot as well as a used one, since initialise runs first and finds the tag and
// sounds that the later calls may need.
void Aircraft::resetAircraft() {
    initialise();
    endEmergency();

    arrivalOrDeparture = ArrivalOrDeparture::arrival;
    instruction = Instruction::holdShort;
    flightPhaseAtGoAround = FlightPhase::climbout;
    immediateTakeoffAssigned = false;
    expeditingOff = false;
    turningSteeplyForRunwayChange = false;

    // The same for every type, whatever its row says.
    descentSpeed = normalDescentSpeed;
    climbSpeed = 30;
    setTaxiPace(normalTaxiSpeed);

    airborne = true;
    setSpeed(normalSpeed);
    speedAdjustment = SpeedAdjustment::normal;
    currentYRotationSpeed = 0;

    gate = 0;
    pushback = false;
    parked = false;
    finishedPushbackTurns = true;

    stopForTraffic = nobody;
    holdingAircraft = nobody;
    givingWay = false;
    taxiAnyway = false;
    crashed = false;

    showReadyMark(false);
    showRadarBlip(true);
    // toggleTag flips the tag, so it is called only when the alternate view is on. An
    // unconditional call would switch that view on for a tag that was normal.
    if (showAlternateTagInfo)
        toggleTag();
    changeArrowDirection(ArrowDirection::down);
    wakeOff();
}

// The heading is set before initialise because, on a slot's first use, initialise copies
// headingAssigned as the heading to go back to after giving way. The tag can be written only after
// initialise, which finds its text.
void Aircraft::startOnGround(Vec3 position, float yaw, float initialHeading) {
    transform().setPosition(position);
    transform().setEulerAngles({parkedPitch, yaw, 0});
    setHeading(initialHeading);
    setSpeed(0);
    initialise();

    airborne = false;
    flightPhase = FlightPhase::requestingTaxi;
    timeStartedWaitingAtGate = gameClock().time();
    baseSoundVolume = 0;
    targetPropSpeed = runningPropSpeed;

    clearEffects();
    showRadarBlip(false);
    showReadyMark(true);
    aircraftLabelText->text = "READY";
}

void Aircraft::startAtGate(int gateNumber, int apronNumber, Vec3 position, float yaw, float initialHeading) {
    gate = gateNumber;
    apron = apronNumber;
    // Taken before the aircraft is placed; removeExpiredAircraft gives the gate back through
    // makeGateAvailable.
    GateManager::gate(gate).taken = true;
    startOnGround(position, yaw, initialHeading);
}

// Undoes what the flight holds while its phase, gate and arrayPos can still be read, and switches
// the object off last. It may be called on a slot that never flew, so initialise comes first to
// fill in main.
void Aircraft::removeExpiredAircraft() {
    initialise();
    if (planeIsSelected)
        main->closeAircraftPanel();
    aircraftLabel->setActive(false);
    releasePilotCam();
    endFlight();

    // Judged by the phase the aircraft leaves in, so this has to run before anything gives the
    // slot a new phase.
    if (phases::atGate.contains(flightPhase))
        setJetBridge(true);
    sendTugAway();
    GateManager::stopWaiting(*this);
    makeGateAvailable();
    apron = 1;

    stopGivingWay();
    // stopForTraffic holds a slot's index, not a flight. An aircraft left waiting for this index
    // would go on waiting for whichever flight uses the slot next.
    for (const Ref<Aircraft>& other : airportScript->aircraftScriptList)
        if (other->stopForTraffic == arrayPos)
            other->stopGivingWay();

    object().setActive(false);
    // resetAircraft leaves the score alone, so the next flight's full 1000 is put back here.
    aircraftScore = fullScore;
}

// The slot will fly again, so nothing begun on this flight may outlast it.
void Aircraft::endFlight() {
    // A timer started through afterUnlessOvertaken on this counter remembers its value. One begun
    // at 4 finds 5 when it fires, and does nothing.
    ++flight_;
    replaceRoute({});
    // Read before endEmergency, so that the answer does not depend on what that call clears. The
    // airport is told only if an emergency was really running on this aircraft.
    const bool hadEmergency = emergencyInEffect;
    endEmergency();
    if (hadEmergency)
        airportScript->emergencyOver();
    if (airportScript->emergency)
        airportScript->emergency->flightEnded(*this);
}

// Acts only if the view in use is from this aircraft's own camera; another aircraft's view is left
// alone.
void Aircraft::releasePilotCam() {
    const Object* mount = object().findChild("PilotCam");
    Camera* pilotCam = mount ? mount->get<Camera>() : nullptr;
    if (!main->aircraftWithActiveCamera || !isOn(pilotCam))
        return;
    pilotCam->setEnabled(false);
    main->aircraftWithActiveCamera = nullptr;
    AirportScript& shift = *airportScript;
    // With the pilot's view gone, the tower view is brought back only if none of the three fixed
    // cameras is on, so a view already showing is kept.
    if (!isOn(shift.cam1.get()) && !isOn(shift.cam2.get()) && !isOn(shift.cam3.get()))
        shift.toggleCameras(towerViewKeepingFog);
}

// The old route is destroyed and forgotten before the recipe runs, so the two never exist
// together. An empty recipe just leaves the aircraft without a route.
void Aircraft::replaceRoute(const RouteRecipe& recipe) {
    if (aircraftPath)
        aircraftPath->destroyPath();
    aircraftPath = nullptr;
    if (recipe)
        aircraftPath = recipe(object());
}

void Aircraft::enterPhase(FlightPhase phase) {
    flightPhase = phase;
    // Comes after the phase is stored, so the panel is refreshed from the new one.
    main->refreshPanel(*this);
}

// Freezes the turn by making the present heading the target. An aircraft at 40 turning to 90 gets
// 40 assigned and keeps 90 for later. Don't call it again before stopGivingWay: the second call
// would save the frozen 40 over the 90.
void Aircraft::giveWayTo(Aircraft& other) {
    stopForTraffic = other.arrayPos;
    other.holdingAircraft = arrayPos;
    givingWay = true;
    headingAssignedBeforeGivingWay = std::exchange(headingAssigned, heading);
}

// The wait is cleared in every case, but the heading comes back only if givingWay was set. A
// second call therefore can't bring back an outdated heading.
void Aircraft::stopGivingWay() {
    stopForTraffic = nobody;
    if (std::exchange(givingWay, false))
        headingAssigned = headingAssignedBeforeGivingWay;
}

float Aircraft::getDistance(const Waypoint& waypoint) const {
    return glm::distance(onMap(transform().position()), Vec2{waypoint.x, waypoint.z});
}

float Aircraft::bearingTo(const Waypoint& waypoint) const {
    const Vec3 position = transform().position();
    return compass::bearing(waypoint.x - position.x, waypoint.z - position.z);
}

} // namespace zv
