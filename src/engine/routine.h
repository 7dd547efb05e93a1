/// Work that waits and resumes, as a coroutine that a component runs:
///
///     Routine Door::Close() { co_await seconds(2); shut(); }
///     ...
///     run(Close());
///
/// A routine takes its first step inside `run`, resumes at most once a step, and ends with its component.
/// Take parameters by value: the routine outlives the call that made it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

namespace zv {

/// What a routine is waiting for, beyond the next step.
struct Wait {
    double gameTime = std::numeric_limits<double>::lowest();
    std::function<bool()> condition;
};

/// Resumes in the next step, even while the clock stands still.
inline Wait nextFrame() {
    return {};
}

/// Waits on the game clock.
Wait seconds(float duration);

/// Asks once a step, even while the clock stands still.
inline Wait until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    bool done() const { return handle_.done(); }

    /// Runs on to the next wait if the present one is over. What the routine throws comes out here.
    void resumeIfReady();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

} // namespace zv
