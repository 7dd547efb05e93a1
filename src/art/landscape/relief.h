/// The hills and mountains.
#pragma once

#include "art/landscape/tiles.h"
#include "art/landscape/web.h"
#include "art/landscape/zoning.h"

#include <vector>

namespace zv {

class Relief {
public:
    explicit Relief(const Landscape& landscape);

    /// Of the facets, which only approximate `Landscape::groundHeight`.
    float heightAt(Vec2 point) const;
    bool levelAt(Vec2 point) const { return heightAt(point) < Landscape::landLevel + 0.5f; }
    void build(const Zoning& zoning, Tiles& tiles) const;

private:
    /// The (ring, spoke) of its corners, clockwise on the map, and so that it folds from the first to the
    /// third.
    using Cell = std::array<Int2, 4>;

    Cell cell(int ring, int spoke) const;
    Vec3 pointAt(Int2 corner) const { return points_[web_.index(corner.x, corner.y)]; }
    Vec3 normalAt(int ring, int spoke) const;
    Vertex vertexAt(const Zoning& zoning, int ring, int spoke) const;

    const Landscape& landscape_;
    Web web_;
    std::vector<Vec3> points_;
};

} // namespace zv
