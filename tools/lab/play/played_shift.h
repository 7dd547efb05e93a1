/// A shift on the bench, with a controller at work:
///
///     Rig rig{{.seed = 7}};
///     PlayedShift shift{rig, {.airport = Airport::Boston}};
///     shift.play(5 * 60);
#pragma once

#include "lab/play/desk.h"
#include "lab/play/stuck_watch.h"
#include "lab/rig.h"
#include "state/enums.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zv {
class KingstonJamaica;
}

namespace zv::lab {

struct ShiftChoices {
    Airport airport = Airport::KingstonJamaica;
    TrafficPattern pattern = TrafficPattern::PatternA;
    GameMode mode = GameMode::continuousPlay;
    int emergencyRate = 0;
    /// Saves the settings with this traffic rate. Without it the store is left as it is.
    std::optional<float> trafficRate;
};

/// Makes these choices as the menus would, loads the airport's scene and runs its first step.
KingstonJamaica& startShift(Rig& rig, const ShiftChoices& choices);

enum class Style { careful, reckless };

class PlayedShift {
public:
    PlayedShift(Rig& rig, const ShiftChoices& choices, Style style = Style::careful);

    KingstonJamaica& controller() const { return shift_; }

    /// One step of the game, with the controller's part in it.
    void step();
    /// For that much game time, or until the shift has ended or `done` holds. True if `done` did.
    bool play(float seconds, const std::function<bool()>& done = {});

    const std::vector<std::string>& stuck() const { return watch_.stuck(); }
    /// A hash of the state of every aircraft and counter.
    std::uint64_t digest() const;

private:
    Rig& rig_;
    KingstonJamaica& shift_;
    Desk desk_;
    std::unique_ptr<Controller> player_;
    StuckWatch watch_;
    std::uint64_t nextThought_ = 0;
};

} // namespace zv::lab
