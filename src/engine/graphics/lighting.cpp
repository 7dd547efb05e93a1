/*
 * Boils the scene's light and air, and the weather, down to the numbers that one view is lit by.
 * `seenBy` starts from the live `Light` and `Atmosphere` or their defaults, then lets the camera's
 * background replace the colours and its projection rule out fog. The other methods work from that
 * result alone.
 */
#include "engine/graphics/lighting.h"

#include "engine/graphics/atmosphere.h"
#include "engine/graphics/camera.h"

#include <glm/exponential.hpp>

#include <optional>

namespace zv {
namespace {

struct Daylight {
    /// Of the sun's colour times its intensity.
    float sunShare;
    Vec3 skylight;
    Vec3 groundlight;
};

// With a white sun of intensity 1 at `afternoonSun`, level ground sums 0.74 * 0.76 + 0.43 in
// green, about 0.99, whose root is about 1.
const Daylight fair{0.74f, {0.38f, 0.43f, 0.54f}, {0.31f, 0.30f, 0.27f}};
const Daylight overcast{0.34f, {0.62f, 0.66f, 0.73f}, {0.30f, 0.32f, 0.36f}};

const Vec3 afternoonSun = glm::normalize(Vec3{-0.45f, 0.76f, -0.47f});
/// Of the horizon's colour.
const Vec3 overcastZenith{0.60f, 0.565f, 0.53f};

/// The live one, or else one with the defaults, which is made in `standIn`.
template <class T>
const T& liveOr(std::optional<T>& standIn) {
    // If several are live, the last one visited wins.
    const T* found = nullptr;
    T::forEach([&](const T& each) {
        if (each.live())
            found = &each;
    });
    return found ? *found : standIn.emplace();
}

void setFog(Lighting& lighting, const Atmosphere& air) {
    // Start 100 and end 300 give slope 0.005 and offset 1.5: visibility is 1 at 100, 0.5 at 200
    // and 0 at 300. The gap counts as at least 1, which rules out dividing by 0.
    if (air.fogMode == FogMode::linear) {
        lighting.fogSlope = 1 / std::max(air.fogEnd - air.fogStart, 1.0f);
        lighting.fogOffset = air.fogEnd * lighting.fogSlope;
    } else {
        lighting.fogDensity = air.fogDensity;
    }
}

} // namespace

Lighting Lighting::seenBy(const Camera& camera, bool raining) {
    std::optional<Light> defaultSun;
    std::optional<Atmosphere> defaultAir;
    const Light& sun = liveOr(defaultSun);
    const Atmosphere& air = liveOr(defaultAir);
    const Daylight& daylight = raining ? overcast : fair;

    Lighting lighting{
        .toSun = defaultSun ? afternoonSun : -sun.transform().forward(),
        .sunlight = channelsOf(sun.colour) * sun.intensity * daylight.sunShare,
        .skylight = daylight.skylight,
        .groundlight = daylight.groundlight,
        .zenith = channelsOf(air.zenith),
        .horizon = channelsOf(air.horizon),
        .shadowStrength = sun.shadowStrength,
        .shadowHeight = air.shadowHeight,
        .cloudCover = air.cloudCover,
        .wetness = raining ? 1.0f : 0.0f,
    };
    if (camera.background == Camera::Background::solidColour) {
        lighting.horizon = channelsOf(camera.backgroundColour);
        lighting.zenith = lighting.horizon * (raining ? overcastZenith : Vec3{1});
    }
    if (air.fog && !camera.orthographic)
        setFog(lighting, air);
    return lighting;
}

float Lighting::visibility(float distance) const {
    const float depth = fogDensity * distance;
    return clamp01(fogOffset - fogSlope * distance) * std::exp(-depth * depth);
}

Vec3 Lighting::inSun() const {
    return glm::sqrt(skylight + sunlight * std::max(toSun.y, 0.0f));
}

// Mixes the values after the root, so a strength of 0.5 shows midway between full sun and skylight
// alone.
Vec3 Lighting::inShadow() const {
    return glm::mix(inSun(), glm::sqrt(skylight), shadowStrength);
}

} // namespace zv
