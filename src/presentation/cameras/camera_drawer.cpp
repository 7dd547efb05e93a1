/*
 * Both public calls end in `setOpen`, which keeps the flag and the drawer's height in step, so
 * neither changes alone.
 */
#include "presentation/cameras/camera_drawer.h"

#include "engine/transform.h"
#include "state/game_manager.h"

namespace zv {

void CameraDrawer::openDrawer() {
    setOpen(!drawerOpen_);
}

void CameraDrawer::closeDrawer() {
    setOpen(false);
}

void CameraDrawer::setOpen(bool open) {
    drawerOpen_ = open;
    transform().setHeight(GameManager::screenResAdjustment * (open ? openHeight : closedHeight));
}

} // namespace zv
