/// The control of the sky view, which may tilt to any pitch, and flies on w, a, s and d while shift is held.
#pragma once

#include "presentation/cameras/view_control.h"

namespace zv {

class CameraScriptSky : public ViewControl {
private:
    void droneAction() override;
};

} // namespace zv
