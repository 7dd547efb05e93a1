/// The game's name as a drawing: the O is a radar at work, and the A a runway seen from final.
#pragma once

#include "engine/object.h"

namespace zv::menus {

/// Width over height.
inline constexpr float logoAspect = 3.5f;

/// Into an object that has a `Rect` of that shape.
void drawLogo(Object& object);

} // namespace zv::menus
