/*
 * Lays a flat five-cornered shadow on level ground, pointing away from the sun.
 */
#include "art/landscape/site.h"

namespace zv {

void Site::castShadow(Vec3 foot, float radius, float low, float high) {
    constexpr float rangePerRadius = 170;
    constexpr float furthest = 5900;
    const Vec2 at = onMap(foot);
    // Small things lose their shadows sooner: a radius of 10 reaches 1700, and from about 35 the
    // common limit holds.
    if (foot.y > Landscape::landLevel + 0.5f || rangeOf(at) > std::min(furthest, radius * rangePerRadius))
        return;
    const plan::Frame away{at, climate.sunBearing + 180};
    // Shadow length for each unit of height, 1 with the sun at 45 degrees. The sun must stand
    // above the horizon.
    const float stretch = 1 / std::tan(climate.sunElevation * degToRad);
    const float near = low * stretch;
    const float far = high * stretch;
    const auto corner = [&](float along, float right) { return atHeight(away.at(along, right), foot.y); };
    tiles.at(at).shadows.face({corner(near - radius / 2, -radius * 0.8f), corner(far, -radius),
                               corner(far + radius * 0.8f, 0), corner(far, radius),
                               corner(near - radius / 2, radius * 0.8f)});
}

} // namespace zv
