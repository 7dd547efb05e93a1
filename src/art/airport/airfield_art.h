/// Puts all that is inside an airport's fence into a scene, but for the grass and whatever moves. Everything
/// is derived from the `Airfield`, so it follows any change to the airport's file.
#pragma once

#include "engine/scenes.h"
#include "state/enums.h"

namespace zv {

/// Stages that build under "Airport", and furnish its "Tower" with that one's children "radar" and
/// "towerCab", all of which must exist by then. They are only for show.
ScenePlan airfieldStages(Airport airport);

} // namespace zv
