/*
 * Keeps the number of burning flames in step with the fire's intensity. Growth once a second and
 * drops of water both change the intensity and then go through updateFires, which limits it before
 * it lights that many flames from the front of the list.
 */
#include "presentation/fire/forest_fire.h"

#include "state/game_manager.h"

namespace zv {
namespace {

/// A fire this small dies by itself.
constexpr float embers = 0.5f;

} // namespace

void ForestFire::awake() {
    if (isFireMode(GameManager::gameMode))
        fireIntensity = GameManager::gameMode == GameMode::fire ? 15 : 39.7f;
}

void ForestFire::start() {
    every(0, 1, &ForestFire::increaseFire);
}

void ForestFire::increaseFire() {
    fireIntensity += fireGrowthRate_;
    updateFires();
}

// At a growth of 0.006 a second, a DC10's drop undoes about 333 seconds of growth, and any other
// type's about 167.
void ForestFire::decreaseFire(AircraftType type) {
    fireIntensity -= type == AircraftType::DC10 ? 2.0f : 1.0f;
    updateFires();
}

void ForestFire::checkFireIntensityLimits() {
    fireIntensity = std::min(fireIntensity, static_cast<float>(flameCount));
    // The growth rate is cleared too, or the next second's growth would start the fire again.
    if (fireIntensity <= embers)
        fireIntensity = fireGrowthRate_ = 0;
}

void ForestFire::updateFires() {
    checkFireIntensityLimits();
    const auto burning = static_cast<std::size_t>(roundHalfEven(fireIntensity));
    for (std::size_t i = 0; i < fireList.size(); ++i)
        fireList[i]->setActive(i < burning);
}

} // namespace zv
