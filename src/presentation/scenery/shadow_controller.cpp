#include "presentation/scenery/shadow_controller.h"

#include "engine/object.h"
#include "state/game_manager.h"

namespace zv {

void ShadowController::start() {
    shadow_ = object().findChild("shadow");
}

void ShadowController::update() {
    Transform& shadow = shadow_->transform();
    const float height = GameManager::airport == Airport::Vancouver ? heightOnWater : heightOnLand;
    shadow.setPosition(atHeight(onMap(transform().position()), height));

    // Seen from behind, the owner's own pitch and bank undo themselves.
    const Vec3 attitude = transform().localEulerAngles();
    shadow.setLocalEulerAngles({attitude.x, 180, attitude.z});
}

} // namespace zv
