/*
 * Holds small independent components that act on the scene or on their own object. `NoFog`
 * brackets a render with a saved setting, `DrawLine` reads both of its ends afresh at each update,
 * and `control` passes key presses on to an animator.
 */
#include "presentation/scenery/scene_aids.h"

#include "engine/animation.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/ribbons.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/screen.h"

namespace zv {
namespace {

constexpr int forcedFrameRate = 30;
constexpr float lineWidth = 20;

} // namespace

void NoFog::start() {
    doWeHaveFogInScene_ = atmosphere().fog;
}

void NoFog::beforeRender() {
    atmosphere().fog = false;
}

void NoFog::afterRender() {
    // What goes back is the value read in `start`, not one read just before this render.
    atmosphere().fog = doWeHaveFogInScene_;
}

void ForceFrameRate::awake() {
    screen().targetFrameRate = forcedFrameRate;
}

void DrawLine::start() {
    lineRenderer_ = object().get<Line>();
    lineRenderer_->startWidth = lineRenderer_->endWidth = lineWidth;
}

void DrawLine::update() {
    lineRenderer_->points = {origin->transform().position(), destination->transform().position()};
}

void control::start() {
    anim_ = object().get<Animator>();
}

void control::update() {
    // The two keys are tested separately, so one update can set both triggers.
    if (input().pressed(Key::digit1))
        anim_->setTrigger("open");
    if (input().pressed(Key::digit2))
        anim_->setTrigger("close");
}

} // namespace zv
