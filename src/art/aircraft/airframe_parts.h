/// The parts that hang on an airframe, drawn in its own space.
#pragma once

#include "art/aircraft/livery.h"
#include "art/aircraft/skinning.h"

namespace zv {

/// How deep within a jet's intake its fan turns, in the engine's diameters.
inline constexpr float fanDepth = 0.22f;

/// With its pylon; of a pair, the right-hand one.
void drawEngine(MeshBuilder& mesh, const Airframe& airframe, const Airframe::Engine& engine,
                const Livery& livery, Detail detail);

/// Both are of radius 1, turn about z and face forward.
SharedMesh fanMesh();
SharedMesh propellerMesh(int blades);
/// What is seen of a propeller at speed; to be blended.
SharedMesh propellerBlurMesh();

void drawWheels(MeshBuilder& mesh, const Airframe& airframe, Detail detail);
/// The right-hand float and its struts.
void drawFloat(MeshBuilder& mesh, const Airframe& airframe, const Livery& livery, Detail detail);
/// The small float under a flying boat's right wing.
void drawPontoon(MeshBuilder& mesh, const Airframe& airframe, const Livery& livery, Detail detail);

} // namespace zv
