#include "art/landscape/tiles.h"

#include "art/landscape/patterns.h"
#include "engine/graphics/mesh_renderer.h"

namespace zv {

void addMesh(Object& parent, std::string name, MeshBuilder& mesh, Material material) {
    if (!mesh.empty())
        parent.addChild(std::move(name)).add<MeshRenderer>(mesh.finish(), std::move(material));
}

Tiles::Tile& Tiles::at(Vec2 point) {
    const int sector = static_cast<int>(headingOf(point - centre_) / 360 * sectors) % sectors;
    return tiles_[glm::distance(point, centre_) < nearRadius ? sector : sectors + sector];
}

void Tiles::addTo(Object& parent) {
    const Sprite windows = windowPattern();
    for (Tile& tile : tiles_) {
        addMesh(parent, "Hills", tile.hills, {.surface = Surface::ground});
        addMesh(parent, "Buildings", tile.buildings, {.texture = windows});
        addMesh(parent, "Plants", tile.plants, {});
        addMesh(parent, "Shadows", tile.shadows, {.surface = Surface::shadow});
    }
}

} // namespace zv
