/*
 * Runs as a chain of timed callbacks, in which a strike flashes the object, books a second flash
 * and books the next strike.
 */
#include "presentation/scenery/lightning.h"

#include "engine/object.h"
#include "state/game_manager.h"

namespace zv {
namespace {

constexpr float flashLength = 0.07f;
constexpr float secondFlashDelay = 0.2f;
constexpr float extraLull = 10;

} // namespace

void Lightning::start() {
    LightningOff();
    // The first lull goes without `extraLull`, so it can be as short as 10 seconds.
    after(drawLull(), &Lightning::LightningOn);
}

void Lightning::LightningOn() {
    // Returning before anything is booked ends the chain, and later rain does not restart it.
    if (GameManager::weather != Weather::rain)
        return;
    flash();
    after(secondFlashDelay, &Lightning::SecondFlash);
    after(drawLull() + extraLull, &Lightning::LightningOn);
}

void Lightning::flash() {
    object().setActive(true);
    after(flashLength, &Lightning::LightningOff);
}

void Lightning::LightningOff() {
    object().setActive(false);
}

float Lightning::drawLull() {
    return static_cast<float>(storm_.range(10, 30));
}

} // namespace zv
