/// Four small components for setting up and trying out a scene.
#pragma once

#include "engine/component.h"

namespace zv {

class Animator;
class Line;

/// Its object's camera is drawn without fog.
class NoFog : public Component {
public:
    void beforeRender() override;
    void afterRender() override;

private:
    void start() override;

    bool doWeHaveFogInScene_ = false;
};

/// Asks for 30 frames a second as it is created.
class ForceFrameRate : public Component {
    void awake() override;
};

/// Stretches its object's `Line` between two others.
class DrawLine : public Component {
public:
    Ref<Object> origin;
    Ref<Object> destination;

private:
    void start() override;
    void update() override;

    Ref<Line> lineRenderer_;
};

/// The keys 1 and 2 fire the triggers "open" and "close" of its object's `Animator`.
class control : public Component {
    void start() override;
    void update() override;

    Ref<Animator> anim_;
};

} // namespace zv
