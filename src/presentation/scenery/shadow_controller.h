/// Keeps its object's child "shadow" level on the ground straight below it, facing backwards.
#pragma once

#include "engine/component.h"

namespace zv {

class ShadowController : public Component {
public:
    static constexpr float heightOnLand = 4.5f;
    /// At Vancouver.
    static constexpr float heightOnWater = -1.8f;

private:
    void start() override;
    void update() override;

    Ref<Object> shadow_;
};

} // namespace zv
