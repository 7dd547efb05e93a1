/*
 * Passes a component's requests on to the scheduler, which holds the timers, routines and lists of
 * components to start or remove. Enabling and showing both lead to `askToStart`, since either may
 * be the last condition to be met.
 */
#include "engine/component.h"

#include "engine/clock.h"
#include "engine/scheduler.h"

namespace zv {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    askToStart();
}

void Component::setShown(bool shown) {
    shown_ = shown;
    askToStart();
}

void Component::askToStart() {
    // Until the component has started, each call that finds it live adds another entry.
    if (!started_ && live())
        scheduler().newcomers_.emplace_back(this);
}

void Component::schedule(float delay, float period, TimerCall call) {
    scheduler().schedule(*this, delay, period, std::move(call));
}

void Component::run(Routine routine) {
    scheduler().run(*this, std::move(routine));
}

void Component::stopRoutines() {
    scheduler().stopRoutines(*this);
}

void Component::destroy(float delay) {
    // The due time is fixed now, in game time, so a pause puts the removal off.
    scheduler().condemned_.push_back({.component = this, .due = gameClock().preciseTime() + delay});
}

} // namespace zv
