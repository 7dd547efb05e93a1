/// Makes the calls into components: first-frame calls, timers, per-step calls, routines, and destruction.
/// Game code reaches it through `Component` and `Object`.
#pragma once

#include "engine/component.h"
#include "engine/facility.h"

#include <cstdint>
#include <deque>
#include <list>
#include <vector>

namespace zv {

class Scheduler : public Facility<Scheduler> {
public:
    /// Everything in a step that comes after input.
    void step();

    /// Runs `work`; a `MissingObject` ends it and counts as a broken step. `caller` may be null.
    template <class Work>
    void guard(const Component* caller, Work&& work) {
        try {
            work();
        } catch (const MissingObject& missing) {
            reportBrokenStep(caller, missing);
        }
    }

    int brokenSteps() const { return brokenSteps_; }

    /// Ends all timers and routines, while the objects that they may refer to are still there.
    void clear();

private:
    friend class Component;
    friend class Object;

    struct Timer {
        Ref<Component> owner;
        Component::TimerCall call;
        float period = 0;
    };
    struct Appointment {
        double due;
        std::uint64_t serial;
        std::size_t timer;
    };
    struct Running {
        Ref<Component> owner;
        Routine routine;
        std::uint64_t lastStep;
    };
    struct Removal {
        Ref<Object> object;
        Ref<Component> component;
        double due;
    };

    void wake(Component& component);
    void schedule(Component& owner, float delay, float period, Component::TimerCall call);
    void run(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);

    void startNewcomers();
    void fireTimers();
    void update();
    void resumeRoutines();
    void removeCondemned();

    void book(Appointment appointment);
    void resume(Running& running);
    void reportBrokenStep(const Component* caller, const MissingObject& missing);

    std::vector<Ref<Component>> newcomers_;
    std::vector<Ref<Component>> updating_;
    // A deque, so that a timer stays where it is while its call schedules others.
    std::deque<Timer> timers_;
    std::vector<std::size_t> spareTimers_;
    /// A heap, soonest first.
    std::vector<Appointment> diary_;
    std::list<Running> routines_;
    std::vector<Removal> condemned_;
    std::uint64_t serial_ = 0;
    int brokenSteps_ = 0;
};

inline Scheduler& scheduler() {
    return Scheduler::instance();
}

} // namespace zv
