/// One picture of the scene as a `Renderer` gets it: culled, sorted, batched and lit, with nothing left to
/// decide.
#pragma once

#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh.h"
#include "engine/screen.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zv {

/// The passes over a view's meshes, in the order in which they are drawn.
enum class Pass {
    /// Opaque things, nearest first. Only these hide by depth.
    standing,
    /// Opaque flat layers, from the top down, and each mesh from its last triangle to its first. The first to
    /// reach a pixel keeps it, so a pixel of ground is shaded once.
    flat,
    /// See-through flat layers, lowest first.
    stain,
    shadow,
    /// See-through things, farthest first.
    glass,
};

struct Instance {
    /// The rows of the placement, from the mesh's space to the world less the view's eye.
    std::array<Vec4, 3> rows;
    Colour tint;
};

/// A run of instances of one mesh.
struct Draw {
    static constexpr int highestRank = 127;

    Pass pass = Pass::standing;
    SharedMesh mesh;
    Sprite texture;
    Surface surface = Surface::solid;
    Blend blend = Blend::opaque;
    /// A flat layer's place among those in view, from 1 up.
    int rank = 0;
    bool twoSided = false;
    bool mirrored = false;
    /// An opaque solid whose triangles are so small on the screen that lighting their corners will do.
    bool coarse = false;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    /// The triangles to draw, among the view's `indices`. With a count of 0, all of the mesh's own.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Soft quadrilaterals, blended in order. The atlas's alpha is a sprite's outline, and its red leads from the
/// sprite's shade to its highlight.
struct Billboards {
    struct Vertex {
        /// From the view's eye.
        Vec3 position;
        Vec2 uv;
        /// Its alpha is the opacity.
        Rgba8 shade;
        /// Its alpha is how much the sprite hides: at 0 it only adds light.
        Rgba8 highlight;
    };

    Sprite atlas;
    /// Four to a sprite, in order around it.
    std::vector<Vertex> vertices;
};

enum class Backdrop { plain, sky, overcast };

struct View {
    /// In whole window pixels.
    Area area;
    Vec3 eye{0};
    /// From the world less the eye, which keeps far-flung scenes precise.
    Mat4 viewProjection{1};
    /// About how many radians a pixel spans; 0 on a map.
    float pixelAngle = 0;
    /// A plain one has the colour of the lighting's horizon.
    Backdrop backdrop = Backdrop::plain;
    Lighting lighting;

    /// In the order of their passes.
    std::vector<Draw> draws;
    std::vector<Instance> instances;
    std::vector<std::uint32_t> indices;
    /// Behind everything.
    Billboards clouds;
    /// Over everything that does not stand in front of them.
    Billboards effects;
};

struct Frame {
    Int2 windowSize{0};
    /// Where the screen is in the window. The rest is black.
    Area screenArea;
    /// Of the game clock; it moves the water and the overcast.
    float seconds = 0;
    /// Tiles. Red and alpha are two unrelated mottlings about one half; green and blue are ripples.
    Sprite noise;
    /// From the bottom one up.
    std::vector<View> views;
};

} // namespace zv
