/// Triangles and how they are shaded. Meshes are immutable once shared, and the renderer keeps its copy of
/// one for as long as anybody holds it.
#pragma once

#include "engine/colour.h"
#include "engine/math.h"
#include "engine/picture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

struct Ball {
    Vec3 centre{0};
    float radius = 0;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Rgba8 colour;
    /// (0, 0) is the top-left corner of the material's texture, which repeats.
    Vec2 uv{0};
    /// 0 is matt; toward 1 the surface takes the sun's glint and mirrors the sky, like paint and then glass.
    float gloss = 0;
};

/// A triangle's front is the side toward which cross(b - a, c - a) points.
struct Mesh {
    static constexpr std::size_t patchSize = 32;

    /// A run of that many triangles.
    struct Patch {
        Ball bounds;
        /// An edge counts for less where the light changes little along it.
        float longestEdge = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// A sphere around all the triangles.
    Vec3 centre{0};
    float radius = 0;
    std::vector<Patch> patches{};
    /// Of each triangle: a point is in front where its dot product with this is positive.
    std::vector<Vec4> planes{};
};

using SharedMesh = std::shared_ptr<const Mesh>;

/// Works out the bounds and the planes, and freezes the mesh.
SharedMesh share(Mesh mesh);

enum class Surface {
    /// Lit by the sun and the sky. As a flat layer it has no gloss.
    solid,
    /// The same, mottled by world position at several scales, for grass, rock, concrete and asphalt.
    ground,
    /// Ripples and mirrors the sky; the vertex colour is that of the water itself.
    water,
    /// Its own colour whatever the light, for lamps and lightning.
    unlit,
    /// Darkens the ground beneath it by the sun's shadow strength, once however many shadows overlap.
    shadow,
    /// Paint on level ground, whose edges are smooth and which fades rather than break up when it is thinner
    /// than a pixel. A vertex's `uv` runs from -1 to 1 across a stroke and along it; its `normal` has half
    /// the
    /// stroke's length as y, and as x and z the way from its middle to its right edge. A `uv` of 0 makes a
    /// plain shape. It must be blended.
    marking,
    /// Hills and mountains, carved into spurs and gullies that are finer than the mesh. A vertex's `uv` is
    /// its
    /// place in that carving, and its `gloss` how far it is above the snow line: snow lies from about 0 to 1.
    slope,
};

enum class Blend { opaque, alpha, additive };

/// The colour drawn is the vertex's times the tint times the texture.
struct Material {
    Surface surface = Surface::solid;
    Blend blend = Blend::opaque;
    Colour tint{};
    Sprite texture{};
    /// Above 0, the mesh is one of the flat layers of the ground (water, grass, pavement, markings). Those
    /// cover one another in rising order, and later triangles earlier ones, so nothing flickers however close
    /// they lie. Shadows fall on them all, and whatever stands in front still hides them.
    int flatLayer = 0;
    bool twoSided = false;
};

} // namespace zv
