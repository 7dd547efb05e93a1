/// An engine on the bench, for the lab and the tests: the real assets, a store in memory, and hands to work
/// it with. The hands go through the input queue as a player's do, and step until their events have been
/// seen.
#pragma once

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"

#include <functional>
#include <string_view>

namespace zv::lab {

class Rig {
public:
    /// Starts in an empty scene. The assets folder is filled in if `setup` leaves it empty.
    explicit Rig(EngineSetup setup = {});
    virtual ~Rig() = default;

    Engine& engine() { return engine_; }

    void step(int count = 1);
    /// As many steps as there are in that much real time.
    void wait(float seconds);
    /// False if `condition` still does not hold after that long.
    bool waitUntil(const std::function<bool()>& condition, float seconds);

    /// Loads a scene that has been added to `scenes()`, and runs its first step.
    void load(std::string_view scene);
    /// Lays out the interface and paints it, for nobody to see.
    virtual void paint();

    void click(Vec2 point, PointerButton button = PointerButton::primary);
    /// With a finger.
    void tap(Vec2 point);
    /// Taps the middle of a widget. False, and no tap, if it is off the screen, hidden or covered.
    bool tap(std::string_view path);
    void drag(Vec2 from, Vec2 to, int steps = 10);
    /// Two fingers either side of `centre`, from one distance apart to another.
    void pinch(Vec2 centre, float fromGap, float toGap, int steps = 10);
    void pressKey(Key key, int heldSteps = 1);
    void type(std::string text);

    int brokenSteps() const;

private:
    void send(InputEvent event);

    Engine engine_;
};

} // namespace zv::lab
