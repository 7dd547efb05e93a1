/// The groups of flight phases that the rules treat alike.
#pragma once

#include "state/enum_set.h"

namespace zv::phases {

using enum FlightPhase;

/// Gaining circuit height, and deaf to the points of an approach.
inline constexpr PhaseSet climbing{climbout, goAround, runwayChange};
inline constexpr PhaseSet onGlidePath{baseLeg, final};

/// In the air and free to change speed.
inline constexpr PhaseSet manoeuvring = climbing | onGlidePath | PhaseSet{downWind};

/// Slowing down between the threshold and the runway exit.
inline constexpr PhaseSet rollingOut{flare, landingRoll};

inline constexpr PhaseSet taxiingToRunway{taxiOut, taxiShort};
inline constexpr PhaseSet taxiing = taxiingToRunway | PhaseSet{taxiIn};
inline constexpr PhaseSet atGate{loading, requestingTaxi};

/// Level, and steered by the nose wheel.
inline constexpr PhaseSet onWheels = taxiing | atGate | PhaseSet{pastHoldLine, takeoff};

} // namespace zv::phases
