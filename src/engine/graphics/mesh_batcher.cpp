/*
 * Turns the mesh renderers of one layer into a view's draws, instances and indices. `fill` gathers
 * an item for each mesh and each shadow that passes the culling, sorts them so that items alike in
 * all but placement and tint stand together, and joins each run into a batch. Each batch then
 * becomes a draw of the whole mesh, or up to two draws of chosen triangles. Items point into the
 * renderers and into `items_`, so neither may change until the batches are made.
 */
#include "engine/graphics/mesh_batcher.h"

#include <glm/matrix.hpp>

#include <span>
#include <tuple>

namespace zv {
namespace {

/// A shadow that spans less of the view than this is a pixel or two, and not worth its triangles.
constexpr float leastShadowSpan = 0.004f;
/// In pixels, on average.
constexpr float largestCoarseTriangle = 16;
/// In pixels, in a patch of a mesh that is otherwise too near for that.
constexpr float longestCoarseEdge = 48;
/// The sine of the lowest sun that casts shadows.
constexpr float lowestSun = 0.05f;

// Items keep the address of their material, so these must outlast any `fill`. Sharing them also
// lets the shadows of one mesh be batched whatever the tints and textures of their owners.
const Material castShadow{.surface = Surface::shadow};
const Material twoSidedCastShadow{.surface = Surface::shadow, .twoSided = true};

// The longest axis sets the radius: a scale of (1, 3, 2) triples it. For a placement without shear
// the ball may be too large but not too small.
Ball boundsOf(const Mesh& mesh, const Mat4& placement) {
    const auto squared = [&](int axis) { return glm::dot(placement[axis], placement[axis]); };
    const float stretch = std::sqrt(std::max({squared(0), squared(1), squared(2)}));
    return {Vec3{placement * Vec4{mesh.centre, 1}}, mesh.radius * stretch};
}

// Scaling by -1 along one axis or all three turns triangles inside out; along two it does not.
bool mirrors(const Mat4& placement) {
    return glm::determinant(glm::mat3{placement}) < 0;
}

Mat4 placementOf(const MeshRenderer& renderer, const Viewpoint& viewpoint) {
    Mat4 placement = renderer.transform().matrix();
    if (renderer.leastSpan > 0 && renderer.mesh) {
        const float span = viewpoint.spanOf(boundsOf(*renderer.mesh, placement));
        // A mesh that spans half of `leastSpan` is doubled in size. Only the three axes are scaled
        // and not the position, so it grows about its own origin. A span of 0 is left alone, as
        // nothing can be divided by it.
        if (span > 0 && span < renderer.leastSpan)
            for (int axis = 0; axis < 3; ++axis)
                placement[axis] *= renderer.leastSpan / span;
    }
    return placement;
}

bool withinRange(const MeshRenderer& renderer, const Mat4& placement, const Viewpoint& viewpoint) {
    // Measured from the placement's origin, not from the middle of the mesh. Both limits count as
    // within.
    const float range = glm::distance(onMap(Vec3{placement[3]}), onMap(viewpoint.eye));
    return range >= renderer.seenFrom.nearest && range <= renderer.seenFrom.farthest;
}

// The last match wins, so the list must run from the highest `below` to the lowest. With limits
// 0.1 and 0.02, a span of 0.05 takes the first and 0.01 the second. A null mesh there means that
// nothing is drawn.
const SharedMesh& meshFor(const MeshRenderer& renderer, float span) {
    const SharedMesh* chosen = &renderer.mesh;
    for (const MeshRenderer::Simpler& simpler : renderer.simpler)
        if (span < simpler.below)
            chosen = &simpler.mesh;
    return *chosen;
}

Pass passOf(const Material& material) {
    // Tested before the blend, since the shadow materials here leave that at opaque and would
    // otherwise pass for solid things.
    if (material.surface == Surface::shadow)
        return Pass::shadow;
    if (material.blend == Blend::opaque)
        return material.flatLayer > 0 ? Pass::flat : Pass::standing;
    return material.flatLayer > 0 ? Pass::stain : Pass::glass;
}

bool lightsCoarsely(const Mesh& mesh, const Material& material, float pixelsAcross) {
    // Takes the triangles as a square grid: 1600 of them are 40 across, so at 400 pixels each has
    // 10 and the mesh is coarse, while at 1000 pixels each has 25 and it is not. The mesh must
    // have triangles, or this divides by 0.
    const float trianglesAcross = std::sqrt(static_cast<float>(mesh.indices.size()) / 3);
    return material.surface == Surface::solid && material.blend == Blend::opaque && !material.twoSided &&
           pixelsAcross / trianglesAcross < largestCoarseTriangle;
}

Instance instanceOf(Mat4 placement, Vec3 eye, Colour tint) {
    // Done here so that the instance holds small numbers: a thing at 100003 seen from 100000 is
    // placed at 3. The fourth row, which is 0, 0, 0, 1, is dropped after transposing.
    placement[3] -= Vec4{eye, 0};
    const Mat4 rows = glm::transpose(placement);
    return {{rows[0], rows[1], rows[2]}, tint};
}

/// Slides every point along the sunlight to the shadows' plane.
Mat4 flattening(const Lighting& lighting) {
    // The sun must be above the horizon, which `fill` sees to with `lowestSun`. With the sun
    // toward (0.6, 0.8, 0) and the plane at height 0, a point at x 10 and height 4 lands at 10 -
    // 0.75 * 4 = 7.
    const Vec3 perHeight = lighting.toSun / lighting.toSun.y;
    Mat4 flatten{1};
    flatten[1] = {-perHeight.x, 0, -perHeight.z, 0};
    flatten[3] = {perHeight * lighting.shadowHeight, 1};
    return flatten;
}

void reverseTriangles(std::span<std::uint32_t> indices) {
    // Reversing all the indices turns each triangle round as well, which the swaps put right: 0 1
    // 2 3 4 5 becomes 5 4 3 2 1 0 and then 3 4 5 0 1 2.
    std::ranges::reverse(indices);
    // Each keeps its front.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
        std::swap(indices[first], indices[first + 2]);
}

} // namespace

// Whatever a `Draw` holds for its whole run has to be part of this, or items that differ in it
// would be joined and take the first one's value. The tint is left out because each instance
// carries its own.
auto MeshBatcher::Item::batchKey() const {
    return std::tuple{pass,
                      mesh->get(),
                      material->texture.get(),
                      material->surface,
                      material->blend,
                      material->flatLayer,
                      material->twoSided,
                      mirrored,
                      coarse};
}

void MeshBatcher::fill(View& view, const Viewpoint& viewpoint, Layer layer) {
    // A low sun would stretch shadows without limit; at `lowestSun` they are already about 20
    // times as long as their caster is high.
    const bool sunny = view.lighting.shadowStrength > 0 && view.lighting.toSun.y > lowestSun;
    items_.clear();
    MeshRenderer::forEach([&](const MeshRenderer& renderer) {
        if (!renderer.live() || renderer.object().layer != layer)
            return;
        const Mat4 placement = placementOf(renderer, viewpoint);
        if (renderer.mesh && withinRange(renderer, placement, viewpoint))
            addMesh(renderer, placement, viewpoint, view.lighting);
        // Apart from the mesh's own tests, since something out of view or out of range can still
        // throw its shadow into view.
        if (renderer.shadowCaster && sunny)
            addShadow(renderer, placement, viewpoint, view.lighting);
    });
    sort();
    rankFlatLayers();
    batch(view);

    view.draws.clear();
    view.indices.clear();
    for (const Draw& whole : batches_)
        chooseTriangles(whole, view);
    // `batch` only appends, so the list has to be empty before the next view. This also lets go of
    // the meshes it shares.
    batches_.clear();
}

void MeshBatcher::addMesh(const MeshRenderer& renderer, const Mat4& placement, const Viewpoint& viewpoint,
                          const Lighting& lighting) {
    const Ball bounds = boundsOf(*renderer.mesh, placement);
    if (!viewpoint.sees(bounds))
        return;
    const Material& material = renderer.material;
    const float distance = glm::distance(bounds.centre, viewpoint.eye);
    // Judged at the nearest point of the ball: with fog that ends at 460, a ball of radius 50
    // centred 500 away is kept, for its near side is at 450.
    const bool lostInFog = lighting.visibility(std::max(distance - bounds.radius, 0.0f)) == 0;
    // The span is that of the full mesh even when a simpler one is drawn, so the choice does not
    // sway its own measure.
    const SharedMesh& mesh = meshFor(renderer, viewpoint.spanOf(bounds));
    if (!mesh || mesh->indices.empty() || (lostInFog && material.surface != Surface::unlit))
        return;
    // With the eye inside the ball the size in pixels tells nothing, so the mesh is lit in full.
    const bool coarse = distance > bounds.radius &&
                        lightsCoarsely(*mesh, material, 2 * bounds.radius / viewpoint.pixelAt(bounds.centre));
    items_.push_back({passOf(material), &mesh, &material, mirrors(placement), coarse, distance,
                      instanceOf(placement, viewpoint.eye, material.tint)});
}

void MeshBatcher::addShadow(const MeshRenderer& renderer, const Mat4& placement, const Viewpoint& viewpoint,
                            const Lighting& lighting) {
    const Mat4 flatten = flattening(lighting);
    const Ball caster = boundsOf(*renderer.shadowCaster, placement);
    // Slanting light draws the ball out by one over the sine of the sun's height: at a sine of 0.5
    // the radius doubles.
    const Ball shadow{Vec3{flatten * Vec4{caster.centre, 1}}, caster.radius / lighting.toSun.y};
    const bool buried = caster.centre.y + caster.radius < lighting.shadowHeight;
    if (buried || !viewpoint.sees(shadow) || viewpoint.spanOf(shadow) < leastShadowSpan)
        return;
    // A shadow goes when its owner has dwindled to nothing.
    if (!renderer.simpler.empty() && !renderer.simpler.back().mesh) {
        // Measured on the owner's full mesh, as `addMesh` does when it picks a simpler one, so
        // that both vanish at the same span.
        const Ball owner = renderer.mesh ? boundsOf(*renderer.mesh, placement) : caster;
        if (viewpoint.spanOf(owner) < renderer.simpler.back().below)
            return;
    }
    items_.push_back({Pass::shadow, &renderer.shadowCaster,
                      renderer.material.twoSided ? &twoSidedCastShadow : &castShadow, mirrors(placement),
                      false, 0, instanceOf(flatten * placement, viewpoint.eye, colours::white)});
}

void MeshBatcher::sort() {
    sorted_.clear();
    for (Item& item : items_) {
        // The place in `items_`, which follows the order in which renderers were visited. Nothing
        // may be added to `items_` from here on, since `sorted_` points into it.
        item.age = sorted_.size();
        sorted_.push_back(&item);
    }

    // Items that can be drawn together take the place of the first among them. Addresses only group here:
    // the order that comes out never depends on them.
    std::ranges::sort(sorted_, {}, [](const Item* item) { return std::pair{item->batchKey(), item->age}; });
    const Item* first = nullptr;
    for (Item* item : sorted_) {
        // Glass leads only itself, because see-through things must each be sorted by their own
        // distance or they would blend in the wrong order.
        if (!first || first->batchKey() != item->batchKey() || item->pass == Pass::glass)
            first = item;
        const auto layer = static_cast<float>(item->material->flatLayer);
        switch (item->pass) {
        // The whole run takes the distance of its earliest item, not its nearest. With A at 50, B
        // at 20 and another A at 10, both A's count as 50, so B is drawn first and the A's stay
        // together.
        case Pass::standing: item->order = first->distance; break;
        case Pass::flat:
        case Pass::stain: item->order = layer; break;
        case Pass::shadow: break;
        case Pass::glass: item->order = -item->distance; break;
        }
        // Sharing the leader's age keeps a run unbroken where another has the same order.
        item->age = first->age;
    }
    // The address settles what is left. All items lie in one vector, so that is the order in which
    // they were added.
    std::ranges::sort(sorted_, {}, [](const Item* item) {
        return std::tuple{item->pass, item->order, item->age, item};
    });
    // The newest lies on top.
    std::ranges::reverse(std::ranges::equal_range(sorted_, Pass::flat, {}, &Item::pass));
}

// Squeezes the layers in view into small numbers: 10, 40, 40 and 200 leave 10, 40 and 200, which
// rank 1, 2 and 3.
void MeshBatcher::rankFlatLayers() {
    flatLayers_.clear();
    for (const Item& item : items_)
        if (item.material->flatLayer > 0)
            flatLayers_.push_back(item.material->flatLayer);
    std::ranges::sort(flatLayers_);
    flatLayers_.erase(std::unique(flatLayers_.begin(), flatLayers_.end()), flatLayers_.end());
}

void MeshBatcher::batch(View& view) {
    view.instances.clear();
    const Item* previous = nullptr;
    for (const Item* item : sorted_) {
        // Only neighbours are joined, so glass of one kind still shares a draw where nothing sorts
        // between.
        if (!previous || previous->batchKey() != item->batchKey()) {
            const Material& material = *item->material;
            // Counts the layers up to and including this one. A material that is not flat has
            // layer 0 and so rank 0. Layers beyond `highestRank` all share that rank.
            const auto rank = std::ranges::upper_bound(flatLayers_, material.flatLayer) - flatLayers_.begin();
            batches_.push_back({.pass = item->pass,
                                .mesh = *item->mesh,
                                .texture = material.texture,
                                .surface = material.surface,
                                .blend = material.blend,
                                .rank = std::min(static_cast<int>(rank), Draw::highestRank),
                                .twoSided = material.twoSided,
                                .mirrored = item->mirrored,
                                .coarse = item->coarse,
                                .firstInstance = static_cast<std::uint32_t>(view.instances.size())});
        }
        ++batches_.back().instanceCount;
        view.instances.push_back(item->instance);
        previous = item;
    }
}

void MeshBatcher::chooseTriangles(const Draw& whole, View& view) {
    // Several instances share one list of triangles, so none can be left out for one alone; the
    // count of 0 indices draws the whole mesh. Flat batches go on regardless, because their
    // triangles have to be reversed.
    if (whole.instanceCount > 1 && whole.pass != Pass::flat) {
        view.draws.push_back(whole);
        return;
    }
    const std::size_t first = view.indices.size();
    const bool mayCoarsen = whole.pass == Pass::standing && whole.surface == Surface::solid && !whole.coarse;
    coarseIndices_.clear();
    if (whole.instanceCount == 1)
        sieve_.sift(whole, view, mayCoarsen ? longestCoarseEdge : 0, view.indices, coarseIndices_);
    else
        view.indices.insert(view.indices.end(), whole.mesh->indices.begin(), whole.mesh->indices.end());
    // Only the indices added for this batch; those before `first` belong to earlier draws.
    if (whole.pass == Pass::flat)
        reverseTriangles(std::span{view.indices}.subspan(first));

    const auto addDrawFrom = [&](std::size_t start, bool coarse) {
        // A draw without indices would mean the whole mesh, so when no triangle is left there must
        // be no draw at all.
        if (start == view.indices.size())
            return;
        Draw& draw = view.draws.emplace_back(whole);
        draw.coarse = coarse;
        draw.firstIndex = static_cast<std::uint32_t>(start);
        draw.indexCount = static_cast<std::uint32_t>(view.indices.size() - start);
    };
    addDrawFrom(first, whole.coarse);
    const std::size_t firstCoarse = view.indices.size();
    // Placed after the first draw has taken its count, so that the two runs lie end to end and
    // each draw covers its own.
    view.indices.insert(view.indices.end(), coarseIndices_.begin(), coarseIndices_.end());
    addDrawFrom(firstCoarse, true);
}

} // namespace zv
