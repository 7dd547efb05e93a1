/// The sun, the sky and the air of a scene.
#pragma once

#include "engine/colour.h"
#include "engine/component.h"
#include "engine/roster.h"

namespace zv {

/// The sun. It shines along its object's +z axis.
class Light : public Component, public Roster<Light> {
public:
    Colour colour{1, 0.96f, 0.88f, 1};
    float intensity = 1.1f;
    float shadowStrength = 1;
};

enum class FogMode { linear, exponentialSquared };

/// One to a scene. In front of the sky, fog is the haze of the horizon; in front of a solid colour, that
/// colour.
class Atmosphere : public Component, public Roster<Atmosphere> {
public:
    bool fog = true;
    FogMode fogMode = FogMode::exponentialSquared;
    /// Of linear fog.
    float fogStart = 0;
    float fogEnd = 3000;
    /// Of exponential-squared fog, per unit of distance.
    float fogDensity = 0.00004f;

    Colour zenith = Colour::hex(0x3f83d6);
    Colour horizon = Colour::hex(0xcfe3f2);
    /// 0 is a clear sky.
    float cloudCover = 0.4f;
    /// The height of the plane on which projected shadows lie.
    float shadowHeight = 0;
};

/// Of the running scene. Throws `MissingObject` if it has none.
Atmosphere& atmosphere();

} // namespace zv
