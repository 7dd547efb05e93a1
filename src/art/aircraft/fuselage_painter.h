/// Paints a fuselage: its livery, titles, doors and windows.
#pragma once

#include "art/aircraft/airframe.h"
#include "art/aircraft/livery.h"
#include "engine/picture.h"

namespace zv {

/// Fills a rectangle of the picture, across which run the sections' `u`, and down it the turns of their
/// outline.
void paintFuselage(Picture& picture, Int2 origin, Int2 size, const Airframe& airframe, const Livery& livery);

} // namespace zv
