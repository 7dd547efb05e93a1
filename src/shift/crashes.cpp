// Collisions, crash landings, and the smaller sights that go with landings and emergencies.
#include "shift/kingston_jamaica.h"

#include "aircraft/aircraft.h"
#include "aircraft/compass.h"
#include "aircraft/sound_player.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/log.h"
#include "engine/rigid_body.h"
#include "engine/ui/text.h"
#include "shift/game_modes.h"
#include "state/game_manager.h"
#include "state/stats.h"

namespace zv {
namespace {

constexpr float collisionPenalty = 2000;
constexpr float collisionStress = 0.5f;
constexpr float secondsFromCrashToEnd = 5;
constexpr float explosionSeconds = 3;
constexpr float debrisSeconds = 15;
constexpr float tyreSmokeHeight = 20;
constexpr float passengersAside = 80;
constexpr float passengersAbove = 4.1f;
const Vec3 passengersAway{0, -100, 0};

/// A crash within this many degrees of the middle of the view needs no turning to.
constexpr float inPlainView = 25;

} // namespace

void KingstonJamaica::createCrash(const Collision& collision) {
    if (crashEndsShift(GameManager::gameMode)) {
        // Earlier crash landings have no part in this crash's replay.
        if (!std::exchange(fatalCrash_, true))
            for (const Ref<Aircraft>& ac : aircraftScriptList)
                ac->enabledForReplay = false;
        after(secondsFromCrashToEnd, &KingstonJamaica::endGameDueCrash);
    }
    Stats::addToCumulativeCrashes();
    adjustMishaps(1);
    adjustScore(-collisionPenalty);
    adjustSanitySlider(-collisionStress);

    collision.first.crashed = collision.second.crashed = true;
    wreck(collision.first, wrecks_[0]);
    wreck(collision.second, wrecks_[1]);
    sounds_->playExplosion();
    lookTowards(collision.first.transform().position());
}

void KingstonJamaica::crashLanding(Aircraft& ac) {
    wreck(ac, wrecks_[0]);
    sounds_->playExplosion();
}

void KingstonJamaica::createReplayCrash(Aircraft& ac) {
    // The two aircraft of a collision call in the same step, and make one bang between them.
    const bool second = toggleReplayExplosionAndDebrisObjects_;
    explode(ac, wrecks_[second ? 0 : 1]);
    if (second)
        sounds_->playExplosion();
    ac.object().setActive(false);
    toggleReplayExplosionAndDebrisObjects_ = !second;
}

void KingstonJamaica::wreck(Aircraft& ac, Wreck& remains) {
    leavePilotView();
    explode(ac, remains);
    ac.stopPathLineDisplay();
    ac.enabledForReplay = true;
    ac.removeExpiredAircraft();
}

void KingstonJamaica::explode(const Aircraft& ac, Wreck& remains) {
    const Transform& place = ac.transform();
    // Hidden first, so that one that is still burning elsewhere starts again here.
    remains.explosion->setActive(false);
    remains.explosion->transform().setPosition(place.position());
    remains.explosion->setActive(true);
    after(explosionSeconds, &KingstonJamaica::deactivateExplosions);

    Object& debris =
        instantiate(debrisTemplate(debrisOf(ac.aircraftType)), place.position(), place.rotation());
    for (Object& piece : debris.children())
        piece.require<RigidBody>().velocity = atHeight(headingVector(ac.heading) * ac.speed, 0);
    debris.destroy(debrisSeconds);
    remains.debris = debris;
}

void KingstonJamaica::deactivateExplosions() {
    for (const Wreck& remains : wrecks_)
        remains.explosion->setActive(false);
}

void KingstonJamaica::lookTowards(Vec3 place) {
    const Vec3 offset = place - transform().position();
    const float bearing = compass::fixDegrees(compass::bearing(offset.x, offset.z));
    if (compass::apartByMoreThan(std::abs(transform().localEulerAngles().y - bearing), inPlainView))
        run(AimTowerCamera(bearing));
}

Routine KingstonJamaica::AimTowerCamera(float newRot) {
    constexpr float nearEnough = 3;
    constexpr float briskness = 8;
    for (Vec3 angles = transform().localEulerAngles(); std::abs(angles.y - newRot) > nearEnough;
         angles = transform().localEulerAngles()) {
        angles.y = lerp(angles.y, newRot, briskness * gameClock().deltaTime());
        transform().setLocalEulerAngles(angles);
        co_await nextFrame();
    }
}

void KingstonJamaica::showTireSmoke(float xPos, float zPos) {
    tireSmoke->transform().setPosition({xPos, tyreSmokeHeight, zPos});
    tireSmoke->play();
}

void KingstonJamaica::showPassengers(Aircraft& ac) {
    log::debug("showPassengers");
    const Vec3 centre = ac.transform().position() + axisY * passengersAbove;
    const Vec3 toTheRight = atHeight(headingVector(ac.heading + 90) * passengersAside, 0);
    passengerGroup1->transform().setPosition(centre + toTheRight);
    passengerGroup2->transform().setPosition(centre - toTheRight);
}

void KingstonJamaica::hidePassengers() {
    passengerGroup1->transform().setPosition(passengersAway);
    passengerGroup2->transform().setPosition(passengersAway);
}

void KingstonJamaica::emergencyOver() {
    GameManager::emergencyInEffect = false;
    trafficRateHeaderText->colour = colours::white;
}

} // namespace zv
