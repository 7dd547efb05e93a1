/// Puts an airport's landscape into a scene.
#pragma once

#include "engine/graphics/atmosphere.h"
#include "engine/scenes.h"
#include "routes/airfield/landscape.h"

namespace zv {

/// Aims and colours the sun, and sets the sky and the haze.
void applyClimate(const Climate& climate, Light& sun, Atmosphere& air);

/// Stages that build all there is to see outside the fence, and the grass inside it, under "Landscape".
/// They are only for show.
ScenePlan landscapeStages(Airport airport);

} // namespace zv
