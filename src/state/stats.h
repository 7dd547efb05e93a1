/// The running shift's counters, which stay as the shift left them for the score screens, and each airport's
/// career totals, which live in the store. Nothing here saves the store.
#pragma once

#include "engine/component.h"
#include "state/enums.h"

#include <string>

namespace zv {

/// One airport's career totals.
struct Career {
    float movements = 0;
    float crashes = 0;
    float seconds = 0;
    float delays = 0;
};

Career careerAt(Airport airport);

/// "05:03:07", "1D 05:03:07".
std::string dutyTimeText(float seconds);

/// The counters need no component. The first copy placed in a scene outlives it; later ones do not.
class Stats : public Component {
public:
    static inline Ref<Stats> stats;

    static inline float sessionScore = 0;
    static inline float sessionLandings = 0;
    static inline float sessionTakeoffs = 0;
    static inline float sessionMishaps = 0;
    static inline float sessionTimeElapsed = 0; ///< Seconds.
    static inline float sessionSanity = 0.5f;   ///< The stress meter: 0 calm, 1 full.
    static inline float delaysIncurred = 0;     ///< Seconds of delay not yet stored.
    static inline int numPlanesWaiting = 0;

    static float sessionMovements() { return sessionLandings + sessionTakeoffs; }

    /// Zeroes the `session` counters.
    static void reset();

    // Each adds to a career total of `GameManager::airport`.

    /// -1 takes back the movement of an aborted take-off.
    static void addToCumulativeMovements(int count = 1);
    static void addToCumulativeCrashes();
    /// Adds one minute.
    static void addToCumulativeTime();
    /// Stores the delay once it has mounted to a second.
    static void delay(float value);

    // Sums over all airports.

    static float getCumulativeMovements();
    static float getCumulativeCrashes();
    /// "05:03:07", "1D, 05:03:07", "2D 05:03:07".
    static std::string getCumulativeTime();

    static std::string getSessionTime();

private:
    void awake() override;
    void start() override;
};

} // namespace zv
