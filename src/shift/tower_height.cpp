/*
 * Turns a share of the greatest height into heights for the tower camera and for the cab, which is
 * kept a fixed distance below it at each airport.
 */
#include "shift/tower_height.h"

#include "engine/object.h"
#include "state/game_manager.h"

namespace zv {
namespace {

constexpr float tallestTower = 400;

} // namespace

float cabBelowEye(Airport airport) {
    return airport == Airport::LosAngeles || airport == Airport::Boston ? 2 : 103.984f;
}

void raiseTower(Object& towerCam, Object& towerCab, float share) {
    // Shares outside 0 to 1 are clamped: 0.25 gives 100, and 1.5 gives 400.
    const float eye = tallestTower * clamp01(share);
    towerCam.transform().setHeight(eye);
    towerCab.transform().setHeight(eye - cabBelowEye(GameManager::airport));
}

} // namespace zv
