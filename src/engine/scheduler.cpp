/*
 * Drives one step of the game, from starting components to removing condemned ones. Components are
 * held through `Ref`, so an entry whose component has expired can be recognised and dropped.
 * Serial numbers settle what time alone does not: a batch of components starts in the order in
 * which they woke, and timers due together fire in the order in which they were scheduled.
 */
#include "engine/scheduler.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/type_name.h"

#include <algorithm>

namespace zv {
namespace {

// The standard heap keeps its greatest element in front, so ordering by "later" brings the
// earliest appointment there.
constexpr auto later = [](const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.serial > b.serial;
};

} // namespace

void Scheduler::step() {
    startNewcomers();
    fireTimers();
    // What a timer brought into play starts before it is first updated, in this same step.
    startNewcomers();
    update();
    resumeRoutines();
    removeCondemned();
}

void Scheduler::clear() {
    routines_.clear();
    diary_.clear();
    spareTimers_.clear();
    timers_.clear();
}

void Scheduler::wake(Component& component) {
    // Numbered before the call, so a component woken from inside this `awake` gets a higher number
    // and sorts after it.
    component.serial_ = ++serial_;
    guard(&component, [&] { component.awake(); });
}

void Scheduler::startNewcomers() {
    // A `start` may bring in more components. They gather in the emptied list and form the next
    // batch, until a round brings none.
    while (!newcomers_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(newcomers_, {});
        // The sort follows each `Ref`, which would throw on an empty one.
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->serial_; });
        for (const Ref<Component>& component : batch) {
            if (component->started_ || !component->live())
                continue;
            // Set before the call, so a component that is listed twice still starts once.
            component->started_ = true;
            updating_.push_back(component);
            guard(component.get(), [&] { component->start(); });
        }
    }
}

void Scheduler::schedule(Component& owner, float delay, float period, Component::TimerCall call) {
    if (spareTimers_.empty()) {
        spareTimers_.push_back(timers_.size());
        timers_.emplace_back();
    }
    const std::size_t slot = spareTimers_.back();
    spareTimers_.pop_back();
    timers_[slot] = {owner, std::move(call), period};

    // Never due at this very instant, or a timer that schedules itself would hold up the step for ever.
    const double soonest = 2 * Clock::tolerance;
    book({gameClock().preciseTime() + std::max<double>(delay, soonest), ++serial_, slot});
}

void Scheduler::book(Appointment appointment) {
    diary_.push_back(appointment);
    std::ranges::push_heap(diary_, later);
}

void Scheduler::fireTimers() {
    const Clock& clock = gameClock();
    // While the clock stands still nothing fires, not even a timer that is already due.
    while (!diary_.empty() && clock.rate() > 0 && clock.reached(diary_.front().due)) {
        std::ranges::pop_heap(diary_, later);
        const Appointment appointment = diary_.back();
        diary_.pop_back();

        Timer& timer = timers_[appointment.timer];
        Component* owner = timer.owner.get();
        if (owner)
            guard(owner, [&] { timer.call(*owner); });

        // The next time counts from when the timer was due, so lateness never adds up. With a
        // period of 0.5 and due at 2.0, a step that reaches 2.6 fires it for 2.0 and 2.5, then
        // leaves it booked for 3.0.
        if (owner && timer.period > 0) {
            book({appointment.due + timer.period, appointment.serial, appointment.timer});
        } else {
            timer = {};
            spareTimers_.push_back(appointment.timer);
        }
    }
}

void Scheduler::update() {
    std::size_t kept = 0;
    for (const Ref<Component>& entry : updating_) {
        Component* component = entry.get();
        if (component && component->live())
            guard(component, [&] { component->update(); });
        // Kept entries slide down over dropped ones in their old order: if the second of three has
        // expired, the third moves to index 1 and the list shrinks to 2. A component that is not
        // live misses its update but keeps its place.
        if (component && component->updates_)
            updating_[kept++] = entry;
    }
    updating_.resize(kept);
}

void Scheduler::run(Component& owner, Routine routine) {
    resume(routines_.emplace_back(Running{owner, std::move(routine), 0}));
}

void Scheduler::resume(Running& running) {
    // Marks the routine as run in this step, so one begun by `run` during the step is not resumed
    // again by `resumeRoutines`.
    running.lastStep = gameClock().step();
    guard(running.owner.get(), [&] { running.routine.resumeIfReady(); });
}

void Scheduler::stopRoutines(const Component& owner) {
    // Only disowned here: one of them may be the caller.
    for (Running& running : routines_)
        if (running.owner == &owner)
            running.owner = nullptr;
}

void Scheduler::resumeRoutines() {
    const auto over = [](const Running& running) { return !running.owner || running.routine.done(); };
    for (Running& running : routines_)
        if (!over(running) && running.lastStep != gameClock().step())
            resume(running);
    // Finished and disowned routines go only after the loop, when none of them is still running
    // its body.
    routines_.remove_if(over);
}

void Scheduler::removeCondemned() {
    // Goes by index and takes each entry out before acting on it, because a destructor may condemn
    // more and so change the list. An entry whose target is already gone is dropped without
    // waiting for its time.
    for (std::size_t i = 0; i < condemned_.size();) {
        const Removal removal = condemned_[i];
        if ((removal.object || removal.component) && !gameClock().reached(removal.due)) {
            ++i;
            continue;
        }
        condemned_.erase(condemned_.begin() + static_cast<std::ptrdiff_t>(i));
        // The returned pointer is discarded, which destroys the object and all below it.
        if (removal.object)
            removal.object->leaveParent();
        else if (removal.component)
            removal.component->object().remove(*removal.component);
    }
}

void Scheduler::reportBrokenStep(const Component* caller, const MissingObject& missing) {
    ++brokenSteps_;
    if (caller)
        log::error("Broken step in {} of \"{}\": missing {}", typeName(typeid(*caller)),
                   caller->object().path(), missing.what());
    else
        log::error("Broken step: missing {}", missing.what());
}

} // namespace zv
