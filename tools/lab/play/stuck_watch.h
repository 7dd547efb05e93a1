/// Finds aircraft that no instruction can any longer bring to a gate or out of play: those that have got no
/// further along their route in five minutes, and are not waiting for a clearance, for a gate that can come
/// free, or behind an aircraft that is.
#pragma once

#include "state/enums.h"

#include <string>
#include <vector>

namespace zv {
class AirportScript;
} // namespace zv

namespace zv::lab {

class StuckWatch {
public:
    /// About once a second.
    void look(const AirportScript& shift);

    /// A description of each, from the moment it was found.
    const std::vector<std::string>& stuck() const { return stuck_; }

private:
    struct Progress {
        FlightPhase phase{};
        std::size_t pointsLeft = 0;
        float since = 0;
        bool reported = false;
    };

    std::vector<Progress> progress_;
    std::vector<std::string> stuck_;
};

} // namespace zv::lab
