/// The game clock. A step is always 1/60 s times the rate, however often the screen is drawn: the rules are
/// tuned per step and would break at a long one. The rate outlives scenes; 0 is a pause.
#pragma once

#include "engine/facility.h"

#include <cstdint>

namespace zv {

class Clock : public Facility<Clock> {
public:
    static constexpr int stepsPerSecond = 60;
    static constexpr float stepSeconds = 1.0f / stepsPerSecond;

    float rate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

    /// This step's length in seconds of the game clock.
    float deltaTime() const { return deltaTime_; }
    /// Seconds of the game clock since the program started.
    float time() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }
    /// Steps since the program started, paused ones too.
    std::uint64_t step() const { return step_; }

    /// Whether a moment has come, give or take the rounding of the delays that add up to it.
    bool reached(double moment) const { return moment <= time_ + tolerance; }

    void advance() {
        ++step_;
        deltaTime_ = stepSeconds * rate_;
        time_ += static_cast<double>(rate_) / stepsPerSecond;
    }

    static constexpr double tolerance = 1e-5;

private:
    float rate_ = 1;
    float deltaTime_ = 0;
    double time_ = 0;
    std::uint64_t step_ = 0;
};

inline Clock& gameClock() {
    return Clock::instance();
}

} // namespace zv
