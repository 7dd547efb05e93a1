// Comes before every stage of every program. The block mirrors ViewBlock in platform/gl/view_pass.cpp, and
// engine/graphics/lighting.h says what its terms mean.
//
// The game must play on a software renderer, where a texture look-up costs as much as fifty sums and both
// sides of a branch are run. So no surface looks up more than it must, and variants are macros.
precision highp float;

layout(std140) uniform View {
    mat4 viewProjection;
    vec3 eye;         float seconds;
    vec3 toSun;       float wetness;
    vec3 sunlight;    float fogOffset;
    vec3 skylight;    float fogSlope;
    vec3 groundlight; float fogDensity;
    vec3 zenith;      float waveSine;
    vec3 horizon;     float waveCosine;
    vec3 shadowTint;  float pixelAngle;
};

float fourthPower(float x) {
    x *= x;
    return x * x;
}

// The sky without its sun and clouds, by the sine of the elevation. Haze has this colour too, so that far
// things melt into exactly what is behind them.
vec3 skyAt(float rise) {
    rise = max(rise, 0.0);
    float height = 1.2 * rise / (rise + 0.2);
    // Red gives way first, which keeps the middle of the sky azure rather than mauve.
    return mix(horizon, zenith, height + height * (1.0 - height) * vec3(0.22, -0.08, -0.4));
}

float visibilityAt(float range) {
    float depth = fogDensity * range;
    // Its sixteenth power is as good as the exponential, and cheaper.
    float thinned = max(1.0 - depth * depth / 16.0, 0.0);
    return clamp(fogOffset - fogSlope * range, 0.0, 1.0) * fourthPower(fourthPower(thinned));
}

// What a colour is multiplied by on a face that looks this way.
vec3 lightOn(vec3 normal) {
    vec3 ambient = mix(groundlight, skylight, 0.5 + 0.5 * normal.y);
    // The sky is brighter on the sun's side, so that two shaded walls differ.
    ambient *= 1.0 + 0.22 * dot(normal.xz, toSun.xz);
    return sqrt(ambient + sunlight * max(dot(normal, toSun), 0.0));
}

// A solid of colour c shows c * gain + shine.
struct Finish {
    vec3 gain;
    vec3 shine;
};

Finish finishOf(vec3 normal, float gloss, vec3 sight) {
    float facing = clamp(-dot(normal, sight), 0.0, 1.0);
    vec3 bounce = reflect(sight, normal);
    // A little light from the viewer keeps the shaded side of a fuselage round and bright.
    float fill = mix(0.96 + 0.13 * facing, 1.0, abs(normal.y));
    vec3 mirrored = mix(skyAt(bounce.y), horizon * groundlight * 1.5, clamp(-5.0 * bounce.y, 0.0, 1.0));
    float mirroring = gloss * gloss * (0.30 * gloss + 0.5 * fourthPower(1.0 - facing));
    float sheen = fourthPower(fourthPower(max(dot(bounce, toSun), 0.0)));
    return Finish(lightOn(normal) * fill * (1.0 - mirroring),
                  mirrored * mirroring + sunlight * gloss * (0.16 * sheen + 0.5 * fourthPower(sheen)));
}
