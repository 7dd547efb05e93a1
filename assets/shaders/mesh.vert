// One of SOLID, MATT (a solid that is a flat layer), GROUND, WATER, UNLIT, SHADOW, MARKING and SLOPE is defined;
// ALPHA or ADDITIVE unless it is opaque; TEXTURED; FLAT for a flat layer, or COARSE for a solid that is lit and
// hazed here rather than pixel by pixel. WET is for GROUND in rain.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 uv;
layout(location = 4) in float gloss;
layout(location = 5) in mat3x4 placement;
layout(location = 8) in vec4 tint;

out vec4 paint;
#ifndef COARSE
out vec3 fromEye;
#endif
#if defined(SOLID) && !defined(COARSE)
out vec4 normalAndGloss;
#endif
#if defined(GROUND) || defined(WATER) || defined(SLOPE)
out vec2 inNoise;
#endif
#ifdef SLOPE
out vec3 lie;
#endif
#ifdef MARKING
out vec2 inStroke;
#endif
#ifdef TEXTURED
out vec2 texel;
#endif
#if defined(COARSE) && defined(TEXTURED)
out vec3 veil;
#endif

vec3 placedNormal() {
    mat3 axes = mat3(placement);
    vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    return normalize(normal / max(squaredScale, 1e-12) * axes);
}

// The noise lies askew on the map, so that its grid does not follow the compass.
vec2 placeInNoise(vec3 placed, float period) {
    return mat2(0.8, 0.6, -0.6, 0.8) * (placed.xz + eye.xz) / period;
}

#ifdef MARKING
// How far to move an edge on the ground for it to move by most of a pixel. `outward` is a unit long.
float marginAt(vec3 placed, vec2 outward) {
    float slant = dot(placed.xz, outward) / max(abs(placed.y), 0.1);
    return min(0.9 * pixelAngle * length(placed) * sqrt(1.0 + slant * slant), 60.0);
}

// Moves a stroke's edges and ends out, so that it reaches the middle of every pixel that it touches.
vec3 widened(vec3 placed) {
    vec2 right = (vec4(normal.x, 0.0, normal.z, 0.0) * placement).xz;
    vec2 halfSize = max(vec2(length(right), normal.y), 1e-4);
    right /= halfSize.x;
    vec2 ahead = vec2(-right.y, right.x);
    vec2 margin = trunc(uv) * vec2(marginAt(placed, right), marginAt(placed, ahead));
    inStroke = uv + margin / halfSize;
    placed.xz += right * margin.x + ahead * margin.y;
    return placed;
}
#endif

void main() {
    vec3 placed = vec4(position, 1.0) * placement;
#ifdef MARKING
    placed = widened(placed);
#endif
    gl_Position = viewProjection * vec4(placed, 1.0);
    paint = colour * tint;
#ifdef TEXTURED
    texel = uv;
#endif

#ifdef COARSE
    float range = length(placed);
    vec3 sight = placed * (1.0 / range);
    float visibility = visibilityAt(range);
    Finish finish = finishOf(placedNormal(), gloss, sight);
    vec3 added = mix(skyAt(sight.y), finish.shine, visibility);
    paint.rgb *= finish.gain * visibility;
#ifdef TEXTURED
    veil = added;
#else
    paint.rgb += added;
#endif
#else
    fromEye = placed;
#if defined(SOLID)
    normalAndGloss = vec4(placedNormal(), gloss);
#elif defined(GROUND)
    paint.rgb *= lightOn(placedNormal());
    inNoise = placeInNoise(placed, 2600.0);
#elif defined(MATT)
    paint.rgb *= lightOn(placedNormal());
#elif defined(SLOPE)
    vec3 facing = placedNormal();
    // Into the sun or away from it, only a light from the viewer's side would show the spurs.
    vec2 aside = normalize(vec2(placed.z, -placed.x));
    float sunward = 0.55 * (dot(facing, toSun) - toSun.y) + 0.8 * dot(facing.xz, aside);
    lie = vec3(sunward, length(facing.xz), gloss);
    inNoise = uv;
#elif defined(MARKING)
    paint.rgb *= lightOn(vec3(0.0, 1.0, 0.0));
#elif defined(WATER)
    paint.rgb *= lightOn(vec3(0.0, 1.0, 0.0)) * (1.0 - 0.2 * wetness);
    // Ripples are longer along their crests than across them.
    inNoise = placeInNoise(placed, 1050.0) * vec2(0.8, 1.9) + seconds * vec2(0.0015, 0.0026);
#endif
#endif
}
