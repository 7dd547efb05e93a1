/// Finds room on a crowded screen: the nearest place for a box that covers none of some others.
#pragma once

#include "engine/screen.h"

#include <optional>
#include <span>

namespace zv::hud {

/// Everything is in screen pixels.
struct RoomWanted {
    /// Where the box would be if nothing were in its way.
    Area home;
    /// It may not leave this.
    Area bounds;
    /// The longest shift that is of any use.
    float reach;
    /// The shift that it had last. Of two that are about as good the one nearer to this wins, so that the box
    /// does not flit between them.
    Vec2 lastShift{0};
};

/// The shift from home. Nothing if there is no room within reach.
std::optional<Vec2> findClearing(const RoomWanted& wanted, std::span<const Area> taken);

} // namespace zv::hud
