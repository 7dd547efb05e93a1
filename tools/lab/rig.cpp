/*
 * Drives the engine from outside, in whole steps and with made-up input. Waits are turned into
 * step counts, and gestures are broken into single events that all pass through send. Because send
 * steps the engine until the input queue is idle, each gesture uses up game time and has been
 * taken in by the time it returns.
 */
#include "lab/rig.h"

#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"
#include "platform/folders.h"

namespace zv::lab {
namespace {

using Phase = FingerChanged::Phase;

EngineSetup withAssets(EngineSetup setup) {
    if (setup.assetsFolder.empty())
        setup.assetsFolder = findAssetsFolder().value();
    return setup;
}

int stepsIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Clock::stepsPerSecond));
}

float share(int done, int total) {
    return static_cast<float>(done) / static_cast<float>(total);
}

} // namespace

Rig::Rig(EngineSetup setup) : engine_(withAssets(std::move(setup))) {}

void Rig::step(int count) {
    for (int i = 0; i < count; ++i)
        engine_.step();
}

void Rig::wait(float seconds) {
    step(stepsIn(seconds));
}

bool Rig::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last, so zero seconds
    // still tests it once.
    for (int left = stepsIn(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        step();
    }
    return true;
}

void Rig::load(std::string_view scene) {
    scenes().load(scene);
    step();
}

void Rig::paint() {
    widgets().paint();
}

void Rig::send(InputEvent event) {
    input().push(std::move(event));
    while (!input().idle())
        step();
}

void Rig::click(Vec2 point, PointerButton button) {
    // Sent separately, so the press is consumed before the release is queued.
    send(PointerButtonChanged{button, true, point});
    send(PointerButtonChanged{button, false, point});
}

void Rig::tap(Vec2 point) {
    // With no steps in between, the finger goes down and up without a move.
    drag(point, point, 0);
}

bool Rig::tap(std::string_view path) {
    const Object* widget = findObject(path);
    if (!widget)
        return false;
    const Vec2 middle = widget->require<Rect>().onScreen().centre();
    const PointerTarget* reached = widgets().targetAt(middle);
    // Taps only where a finger would reach this very widget: its centre is on screen, and the
    // target there is neither something covering it nor a child.
    if (!Area{{0, 0}, screen().size()}.contains(middle) || !reached || &reached->object() != widget)
        return false;
    tap(middle);
    return true;
}

void Rig::drag(Vec2 from, Vec2 to, int steps) {
    send(FingerChanged{0, Phase::down, from});
    // Counting from 1 makes the last move land on `to`: four steps go to 0.25, 0.5, 0.75 and 1 of
    // the way.
    for (int i = 1; i <= steps; ++i)
        send(FingerChanged{0, Phase::moved, glm::mix(from, to, share(i, steps))});
    send(FingerChanged{0, Phase::up, to});
}

void Rig::pinch(Vec2 centre, float fromGap, float toGap, int steps) {
    const auto both = [&](Phase phase, float gap) {
        // Pushed without stepping, so that both fingers' events are queued before the engine runs.
        input().push(FingerChanged{0, phase, centre - Vec2{gap / 2, 0}});
        send(FingerChanged{1, phase, centre + Vec2{gap / 2, 0}});
    };
    both(Phase::down, fromGap);
    for (int i = 1; i <= steps; ++i)
        both(Phase::moved, lerp(fromGap, toGap, share(i, steps)));
    both(Phase::up, toGap);
}

void Rig::pressKey(Key key, int heldSteps) {
    send(KeyChanged{key, true});
    // One step fewer, as sending the press already steps the engine.
    step(heldSteps - 1);
    send(KeyChanged{key, false});
}

void Rig::type(std::string text) {
    send(TextTyped{std::move(text)});
}

int Rig::brokenSteps() const {
    return scheduler().brokenSteps();
}

} // namespace zv::lab
