// Smoke, fire, chutes, wakes and water; and the aircraft's side of an emergency.

#include "aircraft/aircraft.h"

#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "engine/chance.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/ribbons.h"
#include "engine/log.h"
#include "engine/ui/text.h"

namespace zv {
namespace {

constexpr float secondsForSmokeToClear = 30;
constexpr float wakeSeconds = 2;
constexpr float waterSeconds = 5;
constexpr float secondsToDoom = 180;

// An aircraft may lack an effect, so a null one is passed over and callers need no checks.
void show(const Ref<Object>& effect, bool shown) {
    if (effect)
        effect->setActive(shown);
}

} // namespace

void Aircraft::startSmoke() {
    if (!smoke)
        return;
    // The new count outdates a clear-up still pending from stopSmoke. If smoke stops at 0 s and
    // starts again at 10 s, the clear-up due at 30 s must not hide the new smoke.
    ++smoke_;
    smoke->setActive(true);
    smoke->require<ParticleEffect>().play();
}

void Aircraft::stopSmoke() {
    if (!smoke)
        return;
    // The object stays active for another 30 seconds, so that smoke already in the air can thin
    // out instead of vanishing.
    smoke->require<ParticleEffect>().stop();
    afterUnlessOvertaken(secondsForSmokeToClear, smoke_, &Aircraft::deactivateSmokeObject);
}

void Aircraft::deactivateSmokeObject() {
    show(smoke, false);
}

void Aircraft::startEngineFire() {
    show(engine_fire, true);
}

void Aircraft::stopEngineFire() {
    show(engine_fire, false);
}

void Aircraft::startCabinFire() {
    show(cabin_fire, true);
}

void Aircraft::stopCabinFire() {
    show(cabin_fire, false);
}

void Aircraft::startChutes() {
    for (const Ref<Object>& chute : chutes)
        show(chute, true);
}

void Aircraft::stopChutes() {
    for (const Ref<Object>& chute : chutes)
        show(chute, false);
}

void Aircraft::putOutFires() {
    stopSmoke();
    stopCabinFire();
    stopEngineFire();
}

// Hides the smoke at once, where putOutFires lets it clear over time.
void Aircraft::clearEffects() {
    deactivateSmokeObject();
    stopCabinFire();
    stopEngineFire();
    stopChutes();
}

void Aircraft::wakeOn() {
    changeWake(&Aircraft::delayedWakeOn, 0.3f, 0.2f);
}

void Aircraft::wakeOff() {
    changeWake(&Aircraft::delayedWakeOff, 1.5f, 3);
}

// The trails are shortened for a moment first, so that the wake neither springs up nor vanishes whole.
void Aircraft::changeWake(void (Aircraft::*change)(), float trailSecondsMeanwhile, float delay) {
    if (!isFloatplane())
        return;
    for (const Ref<Trail>& trail : trailRenderers)
        if (trail)
            trail->time = trailSecondsMeanwhile;
    // Each change takes a new count, so the latest one wins: a wakeOn within the 3 seconds of a
    // wakeOff overtakes the hiding.
    afterUnlessOvertaken(delay, ++wake_, change);
}

void Aircraft::showWake(bool shown) {
    for (const Ref<Trail>& trail : trailRenderers) {
        if (trail) {
            trail->setEnabled(shown);
            // changeWake left the trail short, so its full length is put back whether it is shown
            // or hidden.
            trail->time = wakeSeconds;
        }
    }
}

void Aircraft::drop() {
    if (!fireFighter || !instantiatedDrop.furnish)
        return;
    const Transform& doors = object().child("drop").transform();
    Object& water = instantiate(instantiatedDrop, doors.position(), doors.rotation());
    // Keeping the world pose leaves the water at the doors where it was created, although it now
    // has a parent.
    water.setParent(object(), Keep::world);
    water.require<ParticleEffect>().play();
    water.destroy(waterSeconds);
}

void Aircraft::emergencyOver() {
    log::debug("emergencyOver");
    // The effects go before the check, so a call with no emergency in effect still clears them and
    // then leaves phase and speed alone.
    putOutFires();
    stopChutes();
    if (!emergencyInEffect)
        return;
    endEmergency();
    enterPhase(taxiInPhase());
    resumeTaxi();
    airportScript->emergencyOver();
}

void Aircraft::endEmergency() {
    // Moving the count on disarms a timer set by emergency3MinuteCrashTimer for this emergency.
    ++emergency_;
    currentEmergency = EmergencyType::none;
    emergencyInEffect = false;
    groundAssistanceRequired = false;
    aircraftLabelEmrText->text.clear();
}

// An unexpired crossing hold still on the route makes it taxiShort; without one, or without a
// route, it is taxiIn.
FlightPhase Aircraft::taxiInPhase() const {
    return aircraftPath && aircraftPath->crossingAhead() ? FlightPhase::taxiShort : FlightPhase::taxiIn;
}

void Aircraft::returnForLanding() {
    // Runways count from 1 and the upper bound is exclusive, so three arrival runways give 1, 2 or
    // 3.
    const int runway = chance().range(1, airportScript->numArrivalRunways + 1);
    log::debug("returnForLanding randomRunway = {}", runway);
    if (isDeparture())
        assignArrivalRunway(runway);
}

void Aircraft::emergency3MinuteCrashTimer() {
    afterUnlessOvertaken(secondsToDoom, emergency_, &Aircraft::emergency3MinuteCrashTimerComplete);
}

void Aircraft::emergency3MinuteCrashTimerComplete() {
    // An aircraft on the ground, without a route, or whose final3 point has expired is spared when
    // the time runs out.
    const bool safe = !airborne || !aircraftPath || aircraftPath->point(RoutePoint::final3).expired;
    if (safe || airportScript->replaying)
        return;
    airportScript->displayAchievementNotification(callsign + " is going down!  Oh no!", false);
    enterPhase(FlightPhase::doomed);
}

} // namespace zv
