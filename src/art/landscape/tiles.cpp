/*
 * Hands out the mesh builders of the tile that a point falls in, then turns what they hold into
 * child objects with addTo, which empties the builders, so scenery must be drawn before that call.
 */
#include "art/landscape/tiles.h"

#include "art/landscape/patterns.h"
#include "engine/graphics/mesh_renderer.h"

namespace zv {
namespace {

/// Leaning the normals toward the sky keeps a city cheerful from its shaded side.
SharedMesh brightened(const Mesh& built) {
    Mesh mesh = built;
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = glm::normalize(vertex.normal + axisY * 0.7f);
    return share(std::move(mesh));
}

} // namespace

void addMesh(Object& parent, std::string name, MeshBuilder& mesh, Material material) {
    if (!mesh.empty())
        parent.addChild(std::move(name)).add<MeshRenderer>(mesh.finish(), std::move(material));
}

Tiles::Tile& Tiles::at(Vec2 point) {
    const int sector = static_cast<int>(headingOf(point - centre_) / 360 * sectors) % sectors;
    // The ten near tiles come first and the ten far ones after them: a heading of 95 gives sector
    // 2, so tile 2 within 6000 of the centre and tile 12 beyond.
    return tiles_[glm::distance(point, centre_) < nearRadius ? sector : sectors + sector];
}

void Tiles::addTo(Object& parent) {
    const Sprite windows = windowPattern();
    for (Tile& tile : tiles_) {
        addMesh(parent, "Hills", tile.hills, {.surface = Surface::slope});
        if (!tile.buildings.empty())
            parent.addChild("Buildings")
                .add<MeshRenderer>(brightened(*tile.buildings.finish()), Material{.texture = windows});
        addMesh(parent, "Plants", tile.plants, {});
        addMesh(parent, "Shadows", tile.shadows, {.surface = Surface::shadow});
    }
}

} // namespace zv
