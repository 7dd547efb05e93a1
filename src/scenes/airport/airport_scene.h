/// The one builder of all eight airport scenes.
#pragma once

#include "engine/scenes.h"
#include "state/enums.h"

namespace zv {

/// The shift is played in `GameManager`'s traffic pattern and game mode. Building the scene makes this
/// `GameManager::airport`.
ScenePlan airportScene(Airport airport);

} // namespace zv
