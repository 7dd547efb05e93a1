/// Plain things to put in front of a camera.
#pragma once

#include "art/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/object.h"

namespace zv {

inline SharedMesh cube(float side, Colour colour = colours::white) {
    MeshBuilder builder;
    builder.paint(colour).box(Vec3{0}, Vec3{side});
    return builder.finish();
}

/// A level square about a point of the map.
inline void addSquare(MeshBuilder& builder, Colour colour, float side, float height = 0,
                      Vec2 centre = Vec2{0}) {
    const Vec2 reach{side / 2, 0};
    builder.paint(colour).strip(Outline{centre - reach, centre + reach}, side, height);
}

inline SharedMesh square(Colour colour, float side, float height = 0) {
    MeshBuilder builder;
    addSquare(builder, colour, side, height);
    return builder.finish();
}

inline MeshRenderer& show(SharedMesh mesh, Vec3 position = Vec3{0}, Material material = {}) {
    Object& object = createObject("shape");
    object.transform().setPosition(position);
    return object.add<MeshRenderer>(std::move(mesh), std::move(material));
}

} // namespace zv
