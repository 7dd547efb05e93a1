/// Rain that falls around a camera.
#pragma once

#include "engine/component.h"
#include "engine/graphics/camera.h"
#include "engine/roster.h"

namespace zv {

class BillboardBrush;

class Rain : public Component, public Roster<Rain> {
public:
    /// 0 is dry and 1 a downpour.
    float intensity = 0;
    /// While this camera is not live, the rain falls around the main one.
    Ref<Camera> follow;

    bool fallsAround(const Camera& camera) const;
    void paint(BillboardBrush& brush) const;
};

} // namespace zv
