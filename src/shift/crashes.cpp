// Collisions and crash landings: their cost, their explosions and their debris.
#include "shift/kingston_jamaica.h"

#include "aircraft/aircraft.h"
#include "aircraft/sound_player.h"
#include "engine/rigid_body.h"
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

} // namespace zv
