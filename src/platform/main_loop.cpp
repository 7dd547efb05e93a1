#include "platform/main_loop.h"

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "engine/shell.h"
#include "platform/sdl_events.h"
#include "platform/window.h"

#include <chrono>
#include <thread>
#include <utility>

namespace zv {
namespace {

using RealTime = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// No drawing comes more often than a step, since it would show nothing new.
RealTime::duration framePeriod() {
    const int target = screen().targetFrameRate;
    const int rate = target > 0 ? std::min(target, Clock::stepsPerSecond) : Clock::stepsPerSecond;
    return std::chrono::duration_cast<RealTime::duration>(Seconds{1.0 / rate});
}

} // namespace

int StepPacer::stepsAfter(double seconds) {
    behind_ += seconds * Clock::stepsPerSecond;
    // Rounding to the nearest keeps frames that come a hair early or late at one step each.
    const double due = std::floor(behind_ + 0.5);
    behind_ -= due;
    return static_cast<int>(std::min<double>(due, mostStepsAtOnce));
}

void runMainLoop(Engine& engine, Window& window) {
    StepPacer pacer;
    RealTime::time_point nextFrame = RealTime::now();
    RealTime::time_point lastFrame = nextFrame - framePeriod();
    while (!application().quitting()) {
        pumpEvents(window);
        const RealTime::time_point now = RealTime::now();
        const int steps = pacer.stepsAfter(Seconds{now - std::exchange(lastFrame, now)}.count());
        for (int step = 0; step < steps && !application().quitting(); ++step)
            engine.step();

        if (steps > 0 && !window.minimised()) {
            engine.draw();
            window.present(screen().verticalSync);
        }
        nextFrame = std::max(nextFrame + framePeriod(), RealTime::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

} // namespace zv
