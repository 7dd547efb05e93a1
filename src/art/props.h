/// What the models of aircraft, vehicles and people have in common.
#pragma once

#include "art/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/object.h"

namespace zv {

/// What wheels and floats rest on.
inline constexpr float pavementLevel = 3.8f;
inline constexpr float harbourLevel = -2;
inline constexpr float dockLevel = harbourLevel + 1.5f;

/// Where the rules keep what is not wanted yet.
inline const Vec3 outOfSight{0, -100, 0};

namespace finish {
inline constexpr Colour rubber = Colour::hex(0x1d1f23);
inline constexpr Colour chassis = Colour::hex(0x33373e);
inline constexpr Colour steel = Colour::hex(0x8f979f);
inline constexpr Colour chrome = Colour::hex(0xcdd3d9);
inline constexpr Colour white = Colour::hex(0xf5f6f4);
inline constexpr Colour glass = Colour::hex(0x16293d);
inline constexpr Colour safetyYellow = Colour::hex(0xf7bd1b);
inline constexpr Colour planking = Colour::hex(0xcfa670);
inline constexpr Colour safetyOrange = Colour::hex(0xff6a1c);

inline constexpr float paintGloss = 0.35f;
inline constexpr float metalGloss = 0.6f;
inline constexpr float glassGloss = 0.9f;
} // namespace finish

/// What `make` returns, made at the first call and kept for the rest of the run.
template <auto make>
const auto& madeOnce() {
    static const auto made = make();
    return made;
}

/// Shows a mesh and its shadow until it spans less than `smallest` of the view's height.
MeshRenderer& showProp(Object& object, const SharedMesh& mesh, float smallest);

/// Draws a shape, and again mirrored from right to left.
template <class Draw>
void onBothSides(MeshBuilder& mesh, Draw&& draw) {
    draw();
    const MeshBuilder::Placed mirrored(mesh, Vec3{0}, Vec3{0}, {-1, 1, 1});
    draw();
}

/// A solid from its convex side view, given as (z, y) corners running up the back and over the top, and
/// centred on x = 0.
void slab(MeshBuilder& mesh, std::initializer_list<Vec2> sideView, float width);

/// A wheel on an axle along x.
void wheel(MeshBuilder& mesh, Vec3 hub, float radius, float width, int sides = 10);

} // namespace zv
