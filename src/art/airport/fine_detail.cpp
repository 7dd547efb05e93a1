/*
 * Cuts one finished mesh into a mesh for each occupied grid square, so that small detail can be
 * dropped square by square as the view widens; an empty builder adds nothing.
 */
#include "art/airport/fine_detail.h"

#include "engine/graphics/mesh_renderer.h"

#include <map>

namespace zv {
namespace {

constexpr float squareSize = 1100;
/// Detail shows until the view is this many units high.
constexpr float widestView = 2000;

} // namespace

void addFineDetail(Object& parent, MeshBuilder& built, const Material& material) {
    struct Square {
        Mesh mesh;
        std::map<std::uint32_t, std::uint32_t> renumbered;
    };
    const SharedMesh whole = built.finish();
    std::map<std::pair<int, int>, Square> squares;
    for (std::size_t i = 0; i < whole->indices.size(); i += 3) {
        // A triangle goes whole to the square of its first corner, so it may reach over the edge.
        // Rounding down keeps squares even across zero: x = -50 falls in square -1, not 0.
        const Int2 place{glm::floor(onMap(whole->vertices[whole->indices[i]].position) / squareSize)};
        auto& [mesh, renumbered] = squares[{place.x, place.y}];
        for (const std::uint32_t index : std::span{whole->indices}.subspan(i, 3)) {
            // The size before the push is the new vertex's number. Corners are shared within a
            // square and copied between squares.
            const auto [entry, isNew] = renumbered.emplace(index, mesh.vertices.size());
            if (isNew)
                mesh.vertices.push_back(whole->vertices[index]);
            mesh.indices.push_back(entry->second);
        }
    }
    for (auto& [place, square] : squares) {
        auto& renderer = parent.addChild("detail").add<MeshRenderer>(share(std::move(square.mesh)), material);
        // The null mesh stands for drawing nothing. A square of radius 800 gives 1600 / 2000, a
        // threshold of 0.8.
        renderer.simpler = {{2 * renderer.mesh->radius / widestView, nullptr}};
    }
}

} // namespace zv
