/// Gathers the standing scenery into a few meshes for each tile of a dartboard about the airfield, so that a
/// view draws little of what lies behind it.
#pragma once

#include "art/mesh_builder.h"
#include "engine/object.h"

#include <array>
#include <string>

namespace zv {

/// A child that shows what has been built, unless that is nothing.
void addMesh(Object& parent, std::string name, MeshBuilder& mesh, Material material);

class Tiles {
public:
    struct Tile {
        MeshBuilder hills;
        /// Takes the picture of `windowPattern`.
        MeshBuilder buildings;
        MeshBuilder plants;
        MeshBuilder shadows;
    };

    explicit Tiles(Vec2 centre) : centre_(centre) {}

    Tile& at(Vec2 point);
    void addTo(Object& parent);

private:
    static constexpr int sectors = 10;
    static constexpr float nearRadius = 6000;

    Vec2 centre_;
    std::array<Tile, 2 * sectors> tiles_;
};

} // namespace zv
