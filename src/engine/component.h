/// One role of a scene object. The engine calls `awake` inside `Object::add`, `start` once before the first
/// `update`, and `update` once a step; the last two only while the component is enabled and its object and
/// all that object's parents are active. Components start in the order in which they were added, and update
/// in the order in which they started.
///
/// Timers and routines go on while the object is hidden or the component disabled, and end with the
/// component.
#pragma once

#include "engine/ref.h"
#include "engine/routine.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

namespace zv {

class Object;
class Transform;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Known from `awake` on; not in the constructor.
    Object& object() const { return *object_; }
    Transform& transform() const { return *transform_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Enabled, on an object that is active in the running scene.
    bool live() const { return enabled_ && shown_; }

    /// Calls one of this component's methods once, `delay` seconds of the game clock from now.
    template <class Self>
    void after(float delay, void (Self::*method)()) {
        schedule(delay, 0, asTimer(method));
    }

    /// The same for a call that carries values with it.
    template <std::invocable Action>
    void after(float delay, Action action) {
        schedule(delay, 0, [action = std::move(action)](Component&) { action(); });
    }

    /// Calls one of this component's methods after `firstDelay`, then every `period`, without drift.
    template <class Self>
    void every(float firstDelay, float period, void (Self::*method)()) {
        schedule(firstDelay, period, asTimer(method));
    }

    void run(Routine routine);
    void stopRoutines();

    /// Removes the component at the end of the step, or of the step in which `delay` seconds are over.
    void destroy(float delay = 0);

    /// Around the drawing of a camera on the same object.
    virtual void beforeRender() {}
    virtual void afterRender() {}

protected:
    Component() = default;

    virtual void awake() {}
    virtual void start() {}
    /// A component that keeps this default is dropped from the per-step list, and so costs nothing.
    virtual void update() { updates_ = false; }

private:
    friend class Object;
    friend class Scheduler;

    using Tracked::expire;
    using TimerCall = std::function<void(Component&)>;

    template <class Self>
    static TimerCall asTimer(void (Self::*method)()) {
        return [method](Component& self) { (static_cast<Self&>(self).*method)(); };
    }

    void schedule(float delay, float period, TimerCall call);
    void setShown(bool shown);
    void askToStart();

    Object* object_ = nullptr;
    Transform* transform_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool shown_ = false;
    bool started_ = false;
    bool updates_ = true;
};

} // namespace zv
