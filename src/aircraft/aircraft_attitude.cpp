// Pitch, bank and heading. Each rule judges by the angles it found, even after it has turned the aircraft.

#include "aircraft/aircraft.h"

#include "aircraft/compass.h"
#include "aircraft/flight_phases.h"

namespace zv {
namespace {

using enum FlightPhase;

// Degrees a second.
constexpr float pitchRate = 2;
constexpr float pullUpRate = 10;
constexpr float bankRate = 12;

constexpr float rollingPitch = 359.4f;
constexpr float climbingPitch = 342;
constexpr float takeoffPitch = 337;
constexpr float pitchTolerance = 0.6f;
// One below the lowest circuit, Vancouver's 480.
constexpr float lowestCircuitHeight = 479;

constexpr float rightBank = 330;
constexpr float leftBank = 30;
constexpr float angleTolerance = 1;

/// Below this height an aircraft that is on its heading makes no corrections at all.
constexpr float steadyHeight = 100;

/// Turn rates in the air are given for this speed and scale with it, so that every type turns on one radius.
constexpr float referenceSpeed = 160;
constexpr float gentleTurnEntry = 8;
constexpr float sharpTurnEntry = 80;

/// Whether the shorter way from one angle to another is towards larger angles.
bool liesClockwise(float from, float to) {
    // From 350 to 10 the second half applies: 10 is below 170, so the way is clockwise. From 10 to
    // 350 the first half fails, as 350 is beyond 190. Equal angles give false.
    return from <= 180 ? from < to && to <= from + 180 : to > from || to < from - 180;
}

bool onHeading(float yaw, float assigned) {
    return compass::apartByLessThan(std::abs(yaw - assigned), angleTolerance);
}

} // namespace

// An aircraft told to fly slower than its normal speed holds its nose two or three degrees higher,
// 353 instead of 355 on the downwind leg. Phases not listed keep the pitch set elsewhere, such as
// the 359.4 from touchdown.
void Aircraft::choosePitch() {
    const bool slowed = speedAssigned < normalSpeed;
    switch (flightPhase) {
    case downWind: {
        const float height = transform().position().y;
        const bool low = height < altitudeAssigned - 1 && height < lowestCircuitHeight;
        const float levelPitch = slowed ? 353 : 355;
        pitchAssigned = low ? climbingPitch : levelPitch;
        break;
    }
    case baseLeg:
    case final: pitchAssigned = slowed ? 352 : 355; break;
    case flare: pitchAssigned = 352; break;
    case landingRoll:
    case doomed: pitchAssigned = rollingPitch; break;
    case rotate:
    case climbout: pitchAssigned = takeoffPitch; break;
    case goAround:
    case runwayChange: pitchAssigned = climbingPitch; break;
    default: break;
    }
}

void Aircraft::adjustPitch(float dt) {
    choosePitch();
    Transform& body = transform();
    const Vec3 angles = body.localEulerAngles();
    const float pitch = angles.x;
    const auto setPitch = [&](float value) { body.setLocalEulerAngles({value, angles.y, angles.z}); };

    // Two limits that act at once instead of at the pitch rate. A pitch of 335 is steeper than the
    // take-off pitch allows and jumps to 340; one of 5 is nose down and jumps to 359.4.
    const bool tooSteep = pitch > 180 && pitch < takeoffPitch - 1;
    const bool noseDown = pitch > 3 && pitch < 180;
    if (tooSteep) {
        setPitch(340);
    } else if (noseDown) {
        setPitch(rollingPitch);
    } else if (std::abs(pitch - pitchAssigned) >= pitchTolerance) {
        const float change = (pitch < pitchAssigned ? pitchRate : -pitchRate) * dt;
        // On its wheels it starts from level in every step, and so never gets anywhere.
        if (phases::onWheels.contains(flightPhase))
            setPitch(360 + change);
        else
            body.rotateLocal(axisX, change);
    } else if (pitch != pitchAssigned) {
        // Closes the last 0.6 of a degree exactly, so that small steps don't carry the pitch back
        // and forth across its target.
        setPitch(pitchAssigned);
    }

    // Below its circuit height on the downwind leg the nose is pulled up by ten degrees a second
    // until it reaches 342. This outweighs the two a second above, which may be lowering it
    // towards 355.
    if (flightPhase == downWind && (pitch > climbingPitch || pitch < 180) &&
        body.position().y < altitudeAssigned)
        body.rotateLocal(axisX, -pullUpRate * dt);
}

void Aircraft::adjustBank(float dt) {
    // The bank and the turn rate stay as the final approach left them.
    if (flightPhase == flare)
        return;
    Transform& body = transform();
    const Vec3 angles = body.localEulerAngles();
    const float bank = angles.z;

    // On the ground the wings are level at once, with no roll. The exact comparison works because
    // ground phases set the height to elevation instead of adding up steps.
    if (!airborne || body.position().y == elevation) {
        bankAssigned = 0;
        if (bank != 0)
            body.setLocalEulerAngles({angles.x, angles.y, 0});
        return;
    }
    // Ends a turn: the rate is zeroed, the last degree of yaw is closed and the wings are told to
    // level. The roll back is still gradual, 2.5 seconds from a full bank of 30 degrees.
    if (onHeading(angles.y, headingAssigned)) {
        currentYRotationSpeed = 0;
        bankAssigned = 0;
        body.setLocalEulerAngles({angles.x, headingAssigned, bank});
    }
    if (std::abs(bank - bankAssigned) >= angleTolerance)
        body.rotateLocal(axisZ, (liesClockwise(bank, bankAssigned) ? bankRate : -bankRate) * dt);
}

// The first match wins, so a steep runway change in the air overrides the limits of its phase.
// Phases that match nothing keep the limits they had. On the downwind leg a speed of 160 allows 12
// degrees a second and 200 allows 15.
void Aircraft::chooseTurnLimits() {
    const auto limit = [this](float rate, float entry) {
        turnSpeed = rate;
        maxYRotationSpeed = entry;
    };
    if (turningSteeplyForRunwayChange && airborne)
        limit(speed / referenceSpeed * 50, sharpTurnEntry);
    else if (phases::onWheels.contains(flightPhase))
        limit(immediateTakeoffAssigned ? 28 : 20, sharpTurnEntry);
    else if (flightPhase == downWind || phases::climbing.contains(flightPhase))
        limit(speed / referenceSpeed * 12, gentleTurnEntry);
    else if ((phases::onGlidePath | phases::rollingOut).contains(flightPhase))
        limit(speed / referenceSpeed * 20, gentleTurnEntry);
}

void Aircraft::adjustHeading(float dt) {
    Transform& body = transform();
    const float yaw = body.localEulerAngles().y;
    // Returns before the rate, the bank and heading are touched.
    if (body.position().y < steadyHeight && onHeading(yaw, headingAssigned))
        return;

    chooseTurnLimits();
    if (liesClockwise(yaw, headingAssigned)) {
        // The rate changes gradually and passes through zero when the turn reverses. At an entry
        // of 8, going from 12 left to 12 right takes three seconds.
        currentYRotationSpeed = std::min(currentYRotationSpeed + maxYRotationSpeed * dt, turnSpeed);
        // Only a target: adjustBank rolls towards it, and clears it on the ground.
        bankAssigned = rightBank;
    } else {
        currentYRotationSpeed = std::max(currentYRotationSpeed - maxYRotationSpeed * dt, -turnSpeed);
        bankAssigned = leftBank;
    }
    body.rotateLocal(axisY, currentYRotationSpeed * dt);
    // Read back from the model, so heading is where the aircraft really points and not where it
    // was told to go.
    heading = body.localEulerAngles().y;
}

} // namespace zv
