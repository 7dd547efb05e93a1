/// How far the numbers of an airport's file may go. All that is built from the file takes time and memory by
/// its size, and divides by it, so an absurd one is refused before anything is.
#pragma once

#include "engine/json.h"

namespace zv::limits {

inline constexpr Bounds angle{-360, 360};
inline constexpr Bounds share{0, 1};
/// A multiple of the usual.
inline constexpr Bounds factor{0.1f, 10};
inline constexpr Bounds count{1, 200};

/// Of the airfield's places, and of a distance from one.
inline constexpr Bounds coordinate{-30000, 30000};
inline constexpr Bounds runwayLength{500, 10000};
/// Of anything built: a width, a depth, a height.
inline constexpr Bounds size{10, 2000};

/// Of the landscape's places, from its centre. Only a shore may run on to the horizon.
inline constexpr Bounds inSight{-50000, 50000};
inline constexpr Bounds toHorizon{-400000, 400000};
/// Of anything natural: a width, a radius.
inline constexpr Bounds extent{50, 20000};
inline constexpr Bounds altitude{0, 10000};
inline constexpr Bounds visibility{1000, 100000};

} // namespace zv::limits
