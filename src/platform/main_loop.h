/// Runs the game in real time: sixty steps a second, and a drawing as often as the screen's target allows.
#pragma once

namespace zv {

class Engine;
class Window;

/// Deals real time out in whole steps.
class StepPacer {
public:
    /// Beyond this the game slows down, rather than fall ever further behind or leap ahead after a stall.
    static constexpr int mostStepsAtOnce = 10;

    /// How many steps are due now that so much more time has gone by.
    int stepsAfter(double seconds);

private:
    /// In steps, within half of one either way.
    double behind_ = 0;
};

/// Returns once the application is quitting.
void runMainLoop(Engine& engine, Window& window);

} // namespace zv
