/// The architecture and the colours that tell one airport's buildings from another's.
#pragma once

#include "art/airport/roofs.h"
#include "state/enums.h"

#include <string_view>

namespace zv {

/// What stands on top of a terminal.
enum class Architecture { pavilions, ferryDecks, tents, rotunda, boathouse, lodge, waves, brickVault };

enum class TowerShaft { round, square, twinLegs };

struct AirportStyle {
    std::string_view name;
    Architecture architecture;
    TowerShaft shaft;
    Colour wall;
    /// Of the ground floor.
    Colour plinth;
    /// Of mullions, fascias and parapets.
    Colour frame;
    Colour glass;
    Colour roof;
    /// Of flat roofs.
    Colour deck;
    /// Of signs, doors and gate houses.
    Colour accent;
    /// How much of each bay of a facade is wall.
    float pier;

    RoofFinish glazedRoof() const { return {roof, frame, glass.shaded(1.1f), 0.7f}; }
    Course windows(float height) const { return glazed(height, wall, glass, 14, 14 * pier); }
    Course curtainWall(float height) const { return glazed(height, frame, glass, 9); }
};

const AirportStyle& styleOf(Airport airport);

} // namespace zv
