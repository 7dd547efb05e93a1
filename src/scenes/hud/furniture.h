/// Marks a part of the interface that hides the view, such as a radar. Tags and instruction panels keep clear
/// of it.
#pragma once

#include "engine/roster.h"
#include "engine/ui/rect.h"

#include <vector>

namespace zv::hud {

class Furniture : public Component, public Roster<Furniture> {
public:
    /// Starts `areas` afresh with those of all that are shown, in screen pixels.
    static void list(std::vector<Area>& areas) {
        areas.clear();
        forEach([&](const Furniture& piece) {
            if (piece.live())
                areas.push_back(piece.object().require<Rect>().onScreen());
        });
    }
};

} // namespace zv::hud
