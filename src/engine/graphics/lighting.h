/// The light and the air that one camera sees.
///
/// Light is summed as energy, and a surface shows its colour times the square root of the sum. Level ground
/// in full sun gets about 1, so it looks as it was painted.
#pragma once

#include "engine/colour.h"
#include "engine/math.h"

namespace zv {

class Camera;

struct Lighting {
    /// As the running scene's `Light` and `Atmosphere` stand now, or their defaults where it has none. Maps,
    /// which is to say orthographic views, are never fogged.
    static Lighting seenBy(const Camera& camera, bool raining);

    /// The share of a thing's own colour that is left at this distance.
    float visibility(float distance) const;
    /// What a colour is multiplied by on level ground, in the sun and out of it.
    Vec3 inSun() const;
    Vec3 inShadow() const;

    Vec3 toSun{0, 1, 0};
    Vec3 sunlight{0};
    /// On a face that looks straight up, and straight down.
    Vec3 skylight{1};
    Vec3 groundlight{1};
    Vec3 zenith{0};
    Vec3 horizon{0};
    float shadowStrength = 0;
    float shadowHeight = 0;
    float cloudCover = 0;
    /// 1 where rain has darkened the ground.
    float wetness = 0;

    /// Visibility is clamp01(fogOffset - fogSlope * distance) * e^-(fogDensity * distance)^2, which serves
    /// both kinds of fog and none.
    float fogOffset = 1;
    float fogSlope = 0;
    float fogDensity = 0;
};

inline Vec3 channelsOf(Colour colour) {
    return {colour.r, colour.g, colour.b};
}

inline Colour colourOf(Vec3 channels, float alpha = 1) {
    return {channels.r, channels.g, channels.b, alpha};
}

} // namespace zv
