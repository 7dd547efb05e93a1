/// The hills and mountains, as facets.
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
    /// Clockwise on the map, and so that the cell folds from the first to the third.
    struct Cell {
        std::array<Vec3, 4> corners;
    };

    Cell cell(int ring, int spoke) const;

    const Landscape& landscape_;
    Web web_;
    std::vector<Vec3> points_;
};

} // namespace zv
