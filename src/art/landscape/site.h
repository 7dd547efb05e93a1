/// A landscape while it is being built: what its builders need to know, and where they put their work.
#pragma once

#include "art/landscape/relief.h"
#include "art/landscape/tiles.h"
#include "art/landscape/zoning.h"

namespace zv {

/// The flat layers of the ground, from the bottom up. The airfield's pavement lies on them all.
/// What a higher layer hides still costs a third as much to draw, so the largest such parts are left out.
enum class GroundLayer { sea = 1, land, cover, streets, banks, lakes, grass, roads };

inline Material flat(GroundLayer layer, Surface surface = Surface::ground, Sprite texture = {}) {
    return {.surface = surface, .texture = std::move(texture), .flatLayer = static_cast<int>(layer)};
}

struct Site {
    explicit Site(const Landscape& plan)
        : landscape(plan), climate(plan.climate), zoning(plan), relief(plan), tiles(plan.centre) {}

    float rangeOf(Vec2 point) const { return glm::distance(point, landscape.centre); }
    /// Houses and trees thin out with distance, and make up for it in size.
    float enlargement(Vec2 point) const { return lerp(1, 1.9f, (rangeOf(point) - 3000) / 7000); }
    Vec3 onGround(Vec2 point) const { return atHeight(point, relief.heightAt(point)); }
    /// On a slope, that much lower, so that the downhill side of what stands there is not in the air.
    Vec3 bedded(Vec3 foot, float depth) const {
        return atHeight(onMap(foot), std::max(foot.y - depth, Landscape::landLevel));
    }
    /// Lays the shadow of something upright, if it is on level ground and near enough to matter. The shadow
    /// covers that of its bulk between two heights.
    void castShadow(Vec3 foot, float radius, float low, float high);

    const Landscape& landscape;
    const Climate& climate;
    Zoning zoning;
    Relief relief;
    Tiles tiles;
};

} // namespace zv
