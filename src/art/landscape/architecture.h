/// Ordinary buildings, each standing on the origin of the builder's placement. Their meshes take the picture
/// of `windowPattern`.
#pragma once

#include "art/mesh_builder.h"
#include "engine/chance.h"

namespace zv {

enum class Glazing { none, windows, bands, ribs };

struct Facade {
    Colour colour;
    Glazing glazing = Glazing::windows;
    float gloss = 0;
    /// The size of its windows, against those that read from across a harbour.
    float grain = 1;
};

/// Walls and a flat roof over a convex plan, which shrinks to `taper` of its size at the top.
void addStoreys(MeshBuilder& mesh, std::span<const Vec2> plan, float bottom, float top, const Facade& facade,
                float taper = 1);

/// `size.y` is the height of the eaves. The ridge runs along x; `hip` draws its ends in, from 0 to 1.
void addHouse(MeshBuilder& mesh, Vec3 size, float roofHeight, float hip, const Facade& walls, Colour roof);

/// One of several styles of office tower, no larger than `size`.
void addHighRise(MeshBuilder& mesh, Vec3 size, float grain, Random& random);

/// A block of flats or shops. With a fine `grain` it is for seeing close by, and has more on its roof.
void addLowRise(MeshBuilder& mesh, Vec3 size, const Facade& walls, Colour roof, Random& random);

/// A stack of shipping containers.
void addContainers(MeshBuilder& mesh, Vec3 foot, Int2 count, Random& random);

} // namespace zv
