/// The aircraft that a shift clones into its pool: a type in an airline's colours, complete with its
/// `Aircraft`, engine sound, spinners, emergency effects and the children "radar", "asde", "asdeGreen",
/// "PilotCam", "drop" and "shadow".
///
/// Each is scaled so that its type's nose factor reaches its nose wheel, and lifted inside its object until
/// it stands on the pavement or floats. Its looks are only made in an engine that draws.
#pragma once

#include "engine/object.h"
#include "state/enums.h"

#include <span>
#include <string_view>

namespace zv {

struct Livery;

struct AircraftTemplate {
    std::string_view name; ///< Such as "Original747" or "blueDH8".
    AircraftType type;
    const Livery& livery;
};

std::span<const AircraftTemplate> aircraftTemplates();

/// An unknown name throws `MissingObject`.
Prefab aircraftPrefab(std::string_view name);

} // namespace zv
