/// Flames and smoke of any size, from which the burning effects are put together.
#pragma once

#include "engine/graphics/particles.h"

namespace zv {

/// Tongues about `size` across that rise from a patch as wide.
Emitter flames(float size, float rate);

/// The light that a fire of that size throws about itself.
Emitter fireGlow(float size);

/// A column that leans with the wind. Its puffs start `size` across and last about `lifetime` seconds.
Emitter smokeColumn(float size, float rate, float lifetime, Colour colour);

/// Burns whenever `object` is shown.
ParticleEffect& burnWhenShown(Object& object, std::vector<Emitter> emitters);

} // namespace zv
