/// The words, colours and pictures with which the menus present the airports and the game modes.
#pragma once

#include "engine/colour.h"
#include "scenes/icons.h"
#include "state/enums.h"

#include <string>

namespace zv::menus {

struct AirportEntry {
    const char* name;
    const char* code;
    const char* place;
    const char* character;
};

struct ModeEntry {
    Icon icon;
    Colour colour;
    const char* rules;
};

const AirportEntry& entryOf(Airport airport);
const ModeEntry& entryOf(GameMode mode);

/// The pictures below "sprites/menus/", which `tools/assets/menu-pictures` takes of the game.
namespace pictures {

inline constexpr std::string_view title = "title";

inline std::string of(Airport airport) {
    return std::string{nameOf(airport)};
}

/// Small enough for eight to be loaded at once.
inline std::string thumbnail(std::string_view picture) {
    return std::string{picture} + "-small";
}

/// To stand behind text.
inline std::string blurred(std::string_view picture) {
    return std::string{picture} + "-blurred";
}

} // namespace pictures

} // namespace zv::menus
