// An aircraft's step, and its progress over the ground.

#include "aircraft/aircraft.h"

#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/dispatcher.h"
#include "aircraft/emergency_services.h"
#include "aircraft/flight_phases.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "state/game_manager.h"
#include "state/stats.h"

namespace zv {
namespace {

using enum FlightPhase;

// Speeds are signed, so a lower number is a faster reverse: -8 without a pushback is brought up to
// -5.
constexpr float fastestUnaidedReverse = -5;

/// Per cent of the stress meter that a second's wait costs, by how many are waiting: a queue costs less a
/// head.
constexpr std::array stressOfWaiting{0.10f, 0.10f, 0.09f, 0.08f, 0.07f, 0.06f, 0.05f, 0.04f};
constexpr float pointsLostPerSecond = 10;
constexpr float leastScore = 200;

constexpr float exitSpeed = 20;
constexpr float expediteFactor = 1.4f;
constexpr float emergencyBraking = 10;
// Within this margin the speed snaps to the assigned one, so it settles instead of hunting around
// it from step to step.
constexpr float speedTolerance = 0.5f;

constexpr float smoothTargetSoundPitch = 0.3f;
constexpr float smoothTargetSoundVolume = 0.2f;

} // namespace

void Aircraft::update() {
    // A player who has paused can still look round, and turn the sound down.
    tag_.moveAircraftLabel(transform().position(), arrowDirection);
    if (main->pauseState)
        return applySoundVolume();
    const float dt = gameClock().deltaTime();
    const bool simulating = !airportScript->replaying;

    // Comes before the traffic check, so that an aircraft held up by traffic still costs the
    // player.
    if (simulating)
        delayConsequence(dt);
    if (stopForTraffic != nobody)
        return;

    // In a replay replayRoutine sets the pose, and moving the aircraft here as well would pull it
    // off the recording. Sound, radar and tag go on in both cases.
    if (simulating) {
        moveForward(dt);
        adjustPitch(dt);
        adjustBank(dt);
        adjustHeading(dt);
        adjustSpeed(dt);
        adjustAltitude(dt);
        // Recorded after the movement, so the frame holds the pose of this step.
        updateReplayData();
    }
    adjustSoundPitch(dt);
    flattenRadar();
    updateAircraftTagAndPanel();
}

// Time counts while the aircraft stands still or is held by traffic, but not while it is loading.
void Aircraft::delayConsequence(float dt) {
    if (flightPhase == loading || (speed != 0 && stopForTraffic == nobody))
        return;
    // Longer queues share the last entry: 3 waiting cost 0.08 per cent a second each, and 12 cost
    // 0.04 like 7.
    const auto waiting =
        std::min(static_cast<std::size_t>(Stats::numPlanesWaiting), stressOfWaiting.size() - 1);
    airportScript->adjustSanitySlider(-0.01f * stressOfWaiting[waiting] * dt);
    // Ten points go each second down to the floor: 205 becomes 200 after one second, not 195.
    aircraftScore = std::max(aircraftScore - pointsLostPerSecond * dt, leastScore);
}

void Aircraft::moveForward(float dt) {
    if (speed < fastestUnaidedReverse && !pushback)
        speed = fastestUnaidedReverse;
    // Heading is clockwise from the z axis: 0 moves along +z and 90 along +x, and a negative speed
    // reverses both. Height is left to adjustAltitude.
    if (speed != 0)
        transform().translate({std::cos((heading - 90) * degToRad) * speed * dt, 0,
                               std::sin((90 - heading) * degToRad) * speed * dt});
}

// Fixes the start of the braking ramp that adjustSpeed follows. It must run before a rolling-out
// phase does, as the distance stored here is the divisor there.
void Aircraft::beginRollout(float fromSpeed) {
    thresholdCrossingSpeed = fromSpeed;
    distanceToExitAtDelayDecelerationPoint = getDistance(aircraftPath->point(RoutePoint::exit));
}

void Aircraft::adjustSpeed(float dt) {
    if (speed == 0 && groundAssistanceRequired)
        callCrashTenders();

    if (phases::rollingOut.contains(flightPhase)) {
        const float toExit = getDistance(aircraftPath->point(RoutePoint::exit));
        // Falls in a straight line with the distance left, down to 20 at the exit. Crossing at 120
        // with 500 to go, the aircraft is assigned 70 at the halfway point, or 98 if expediting.
        speedAssigned =
            (thresholdCrossingSpeed - exitSpeed) * toExit / distanceToExitAtDelayDecelerationPoint +
            exitSpeed;
        if (expeditingOff)
            speedAssigned *= expediteFactor;
        // The ramp is followed at once, not at the deceleration rate, and it never speeds the
        // aircraft up.
        speed = std::min(speed, speedAssigned);
    }
    // Comes after the ramp so that a full stop overrides the exit speed.
    if ((flightPhase == landingRoll && groundAssistanceRequired) || flightPhase == runwayExcursion) {
        decelerationRate = emergencyBraking;
        speedAssigned = 0;
    }

    if (std::abs(speed - speedAssigned) < speedTolerance) {
        speed = speedAssigned;
        return;
    }
    if (speed < speedAssigned)
        speed += accelerationRate * dt;
    if (speed > speedAssigned)
        speed -= decelerationRate * dt;
}

void Aircraft::callCrashTenders() {
    if (currentEmergency != EmergencyType::medical_issue) {
        startChutes();
        airportScript->showPassengers(*this);
    }
    flightPhase = disabled;
    // adjustSpeed calls this while the flag is set and the aircraft stands, so clearing it keeps
    // the trucks and chutes from being sent again every step.
    groundAssistanceRequired = false;
    for (const Ref<Object>& truck : {airportScript->fireTruck1, airportScript->fireTruck2}) {
        CrashTender& tender = truck->require<CrashTender>();
        tender.aircraft = this;
        tender.respondToFire();
    }
}

// A later rule overrides an earlier one, and where none applies the engines keep their note.
void Aircraft::adjustSoundPitch(float dt) {
    const auto aimFor = [this](float volume, float pitch) {
        targetSoundVolume_ = volume;
        targetSoundPitch_ = pitch;
    };
    if (speedAssigned == 0 && phases::atGate.contains(flightPhase))
        aimFor(0, 0.1f);
    if (speedAssigned < 0.1f && pushback)
        aimFor(0.4f, 1);
    // Engines spool up while well below taxi speed: with 15 assigned, a speed of 8 raises the
    // pitch to 1.4. Above 10 the next rule brings it back to 1 and keeps the volume.
    if (speedAssigned == taxiSpeed && speed < speedAssigned - 5)
        aimFor(0.4f, 1.4f);
    if (speedAssigned == taxiSpeed && speed > speedAssigned - 5)
        aimFor(targetSoundVolume_, 1);
    if (flightPhase == baseLeg)
        aimFor(0.4f, 1);
    if (PhaseSet{FlightPhase::takeoff, climbout, goAround}.contains(flightPhase))
        aimFor(0.6f, 2);

    AudioSource& engines = *audioSource_;
    // Each step covers a share of the gap that is left, so the note glides towards its target and
    // slows as it nears.
    engines.pitch = lerp(engines.pitch, targetSoundPitch_, smoothTargetSoundPitch * dt);
    baseSoundVolume = lerp(baseSoundVolume, targetSoundVolume_, smoothTargetSoundVolume * dt);
    // A silence from killSounds lasts until this runs again. It holds through a pause, because the
    // paused step applies the volume alone.
    soundsKilled_ = false;
    applySoundVolume();
}

void Aircraft::applySoundVolume() {
    audioSource_->volume = soundsKilled_ ? 0 : GameManager::soundsVol * 2 * baseSoundVolume;
}

void Aircraft::killSounds() {
    soundsKilled_ = true;
    // The flag is kept even when there is no source yet to silence.
    if (audioSource_)
        applySoundVolume();
}

} // namespace zv
