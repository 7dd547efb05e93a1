#include "engine/graphics/clouds.h"

#include "engine/chance.h"
#include "engine/graphics/atlases.h"
#include "engine/graphics/billboard_brush.h"

#include <array>

namespace zv {
namespace {

/// Clouds at one distance. Farther ones stand lower, and look smaller, flatter and paler. Angles are degrees.
struct Tier {
    /// At full cover.
    int count;
    float lowest, highest;
    float width;
    float flatness;
    float clarity;
};

constexpr std::array tiers{
    Tier{130, 0.6f, 2.2f, 7.5f, 0.55f, 0.36f},
    Tier{64, 2.4f, 5.0f, 10, 0.74f, 0.66f},
    Tier{34, 5.5f, 10, 15, 0.86f, 0.86f},
    Tier{20, 11, 19, 21, 0.92f, 0.96f},
    Tier{10, 22, 38, 27, 1, 1},
};

/// Any distance between the clipping planes would do: clouds are drawn first, and have no depth.
constexpr float nominalDistance = 500;
/// Degrees a second, for each degree of a tier's width.
constexpr float drift = 0.0016f;
const Vec3 sunlit{1, 0.995f, 0.98f};
const Vec3 shaded{0.66f, 0.74f, 0.86f};

void addCloud(BillboardBrush& brush, const Tier& tier, float bearing, Random& random) {
    const float elevation = random.range(tier.lowest, tier.highest);
    const float halfWidth = nominalDistance * tier.width * random.range(0.6f, 1.3f) * degToRad / 2;
    const float halfHeight = halfWidth / 2 * tier.flatness * random.range(0.85f, 1.15f);
    const int variant = random.range(0, cloudVariants);

    const Quat facing = fromEuler({-elevation, bearing, 0});
    const Vec3 up = facing * axisY * halfHeight;
    const Vec3 centre = brush.viewpoint.eye + facing * axisZ * nominalDistance + up * (1 - 2 * cloudBase);
    if (!brush.viewpoint.sees({centre, halfWidth * 1.2f}))
        return;
    const Vec3 haze = brush.lighting.horizon;
    const Ink ink{glm::mix(haze, shaded, tier.clarity), glm::mix(haze, sunlit, std::sqrt(tier.clarity)),
                  lerp(0.55f, 1, tier.clarity)};
    // Empty sky costs as much to blend as cloud does, so the quadrilateral stops at the summit.
    const float height = cloudHeight(variant);
    const Vec3 across = facing * axisX * halfWidth;
    brush.strip({centre + up * (2 * height - 1), across, 1 - height, ink}, {centre - up, across, 1, ink},
                cloudCell(variant));
}

} // namespace

void addClouds(Billboards& billboards, const Viewpoint& viewpoint, Lighting lighting, float seconds) {
    // Each tier has its own haze.
    lighting.fogOffset = 1;
    lighting.fogSlope = lighting.fogDensity = 0;

    billboards.atlas = cloudAtlas();
    BillboardBrush brush{billboards, viewpoint, lighting};
    Random random{3};
    for (const Tier& tier : tiers) {
        const float count = std::round(static_cast<float>(tier.count) * clamp01(lighting.cloudCover));
        for (int cloud = 0; cloud < static_cast<int>(count); ++cloud) {
            const float place = (static_cast<float>(cloud) + random.range(-0.45f, 0.45f)) / count;
            addCloud(brush, tier, 360 * place + tier.width * (7 + seconds * drift), random);
        }
    }
}

} // namespace zv
