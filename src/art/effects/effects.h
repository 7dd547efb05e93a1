/// The effects that belong to an airport rather than to one aircraft, all sized to be read from the tower.
#pragma once

#include "engine/graphics/particles.h"
#include "engine/object.h"

#include <string>

namespace zv {

/// A puff at each `play`, which appears on the pavement when its object is 20 units up.
ParticleEffect& addTyreSmoke(Object& parent);

/// Goes off whenever its clone is shown, and is over within three seconds.
Prefab explosionPrefab();

/// Burns while it is shown: some 150 units of forest about `foot`, under a column of smoke.
Object& addForestFlame(Object& parent, std::string name, Vec3 foot);

/// Bolts on the horizon all round `centre`, with the `Lightning` that flashes them in the rain.
Object& addLightning(Object& parent, Vec2 centre);

} // namespace zv
