/// The aircraft that fly at each airport, and what each leaves behind in a crash.
#pragma once

#include "state/enums.h"

#include <span>
#include <string_view>

namespace zv {

struct FleetEntry {
    std::string_view templateName; ///< A model in one livery: "Red747".
    AircraftType type;
    std::string_view airline; ///< The three letters that begin its callsigns.
};

/// Each pool slot draws one of these rows, with equal odds.
std::span<const FleetEntry> fleetOf(Airport airport);

enum class DebrisSize { debris747, debris767, debris757, debris320, debrisDH8, debris_floater };

DebrisSize debrisOf(AircraftType type);

} // namespace zv
