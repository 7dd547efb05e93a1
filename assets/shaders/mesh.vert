// One of SOLID, GROUND, WATER, UNLIT and SHADOW is defined, and perhaps TEXTURED.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 uv;
layout(location = 4) in float gloss;
layout(location = 5) in mat3x4 placement;
layout(location = 8) in vec4 tint;

out vec4 paint;
out vec3 fromEye;
#ifdef SOLID
out vec4 normalAndGloss;
#endif
#ifdef TEXTURED
out vec2 texel;
#endif

vec3 placedNormal() {
    mat3 axes = mat3(placement);
    vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    return normalize(normal / max(squaredScale, 1e-12) * axes);
}

void main() {
    fromEye = vec4(position, 1.0) * placement;
    gl_Position = viewProjection * vec4(fromEye, 1.0);
    paint = colour * tint;
#if defined(SOLID)
    normalAndGloss = vec4(placedNormal(), gloss);
#elif defined(GROUND)
    paint.rgb *= lightOn(placedNormal()) * (1.0 - 0.14 * wetness);
#elif defined(WATER)
    paint.rgb *= lightOn(vec3(0.0, 1.0, 0.0));
#endif
#ifdef TEXTURED
    texel = uv;
#endif
}
