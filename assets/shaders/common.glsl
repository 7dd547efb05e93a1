// Comes before every stage of every program. The block mirrors ViewBlock in platform/gl/view_pass.cpp, and
// engine/graphics/lighting.h says what its terms mean.
precision highp float;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 clipToRay;
    vec3 eye;         float seconds;
    vec3 toSun;       float wetness;
    vec3 sunlight;    float fogOffset;
    vec3 skylight;    float fogSlope;
    vec3 groundlight; float fogDensity;
    vec3 zenith;
    vec3 horizon;
    vec3 shadowTint;
};

// The sky without its sun and clouds, by the sine of the elevation. Haze has this colour too, so that far
// things melt into exactly what is behind them.
vec3 skyAt(float rise) {
    rise = max(rise, 0.0);
    float height = 1.2 * rise / (rise + 0.2);
    // Red gives way first, which keeps the middle of the sky azure rather than mauve.
    return mix(horizon, zenith, height + height * (1.0 - height) * vec3(0.22, -0.08, -0.5));
}

float visibilityAt(float range) {
    float depth = fogDensity * range;
    return clamp(fogOffset - fogSlope * range, 0.0, 1.0) * exp2(-depth * depth);
}

// What a colour is multiplied by on a face that looks this way.
vec3 lightOn(vec3 normal) {
    float sunward = dot(normal, toSun);
    vec3 ambient = mix(groundlight, skylight, 0.5 + 0.5 * normal.y);
    // The sky is brighter on the sun's side, so that two shaded walls differ.
    ambient *= 1.0 + 0.22 * dot(normal.xz, toSun.xz);
    return sqrt(ambient + sunlight * max(sunward, 0.0));
}
