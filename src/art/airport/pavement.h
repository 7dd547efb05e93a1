/// What aircraft roll on, with its markings. None of it is for an airfield that is afloat.
#pragma once

#include "art/airport/groundwork.h"
#include "routes/airfield/airfield.h"

namespace zv {

/// How far the paved overrun reaches behind a threshold.
inline constexpr float blastPadLength = 110;

/// Where two cross, the longer keeps its markings.
void layRunways(Groundwork& ground, const Airfield& field);
/// With their centre lines and hold lines.
void layTaxiways(Groundwork& ground, const Airfield& field);
/// With their service roads.
void layAprons(Groundwork& ground, const Airfield& field);
void markStands(Groundwork& ground, const Airfield& field);

/// The ground that the largest aircraft on a stand covers, with room to spare.
Outline envelopeOf(const Stand& stand);

} // namespace zv
