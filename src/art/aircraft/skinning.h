/// Smooth skins whose every vertex has its own colour and texture coordinates.
#pragma once

#include "art/aircraft/layout.h"
#include "art/mesh_builder.h"

#include <functional>
#include <span>
#include <vector>

namespace zv {

/// How much of a model is made.
enum class Detail { far, middle, near };

template <class T>
T byDetail(Detail detail, T far, T middle, T near) {
    return detail == Detail::far ? far : detail == Detail::middle ? middle : near;
}

/// Joins rings of equally many vertices, each ending where it began, and gives them normals that face
/// outward.
void skin(MeshBuilder& mesh, std::vector<std::vector<Vertex>> rings);

/// One ring of a body of revolution.
struct Hoop {
    float aft;
    float radius;
    Colour colour;
    float gloss = 0;
};

/// Turns hoops about an axis that runs aft from `front`. `size` scales them across, up and along.
void revolve(MeshBuilder& mesh, Vec3 front, Vec3 size, std::span<const Hoop> hoops, int sides);

/// Gives a point of a surface its texture coordinates, from its place and its share of the chord.
using Mapping = std::function<Vec2(Vec3 point, float chord)>;

void aerofoil(MeshBuilder& mesh, const Aerofoil& foil, Detail detail, Colour colour,
              const Mapping& mapping = {});

} // namespace zv
