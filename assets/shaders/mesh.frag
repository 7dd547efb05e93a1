// Gives colour already multiplied by alpha. A shadow gives what the ground is to be multiplied by.
uniform sampler2D picture;
uniform sampler2D noise;

in vec4 paint;
in vec3 fromEye;
#ifdef SOLID
in vec4 normalAndGloss;
#endif
#ifdef TEXTURED
in vec2 texel;
#endif
out vec4 pixel;

// Turns and shrinks the map, so that two layers of the same noise never line up.
const mat2 askew = mat2(0.8, 0.6, -0.6, 0.8);

float fourthPower(float x) {
    x *= x;
    return x * x;
}

#if defined(SOLID)

vec3 shade(vec3 colour, vec3 sight) {
    vec3 normal = normalize(normalAndGloss.xyz) * (gl_FrontFacing ? 1.0 : -1.0);
    float gloss = clamp(normalAndGloss.w, 0.0, 1.0);
    float facing = clamp(-dot(normal, sight), 0.0, 1.0);
    vec3 bounce = reflect(sight, normal);

    // A little light from the viewer keeps the shaded side of a fuselage round and bright.
    vec3 lit = colour * lightOn(normal) * (0.94 + 0.12 * facing * (1.0 - abs(normal.y)) + 0.05 * abs(normal.y));
    vec3 mirrored = mix(skyAt(bounce.y), horizon * groundlight * 1.5, clamp(-5.0 * bounce.y, 0.0, 1.0));
    float mirroring = gloss * (0.30 * gloss * gloss + 0.5 * fourthPower(1.0 - facing));
    float sheen = fourthPower(fourthPower(max(dot(bounce, toSun), 0.0)));
    return mix(lit, mirrored, mirroring) + sunlight * gloss * (0.16 * sheen + 0.6 * fourthPower(sheen));
}

#elif defined(GROUND)

vec3 shade(vec3 colour, vec3 sight) {
    vec2 place = fromEye.xz + eye.xz;
    vec2 near = texture(noise, place / 310.0).ra - 0.5;
    vec2 far = texture(noise, askew * place / 5300.0).ra - 0.5;

    // Growing things vary far more than paving does, and dry to yellow in patches.
    float lush = clamp(5.0 * (colour.g - colour.b), 0.0, 1.0);
    float dry = (far.y + 0.35 * near.y) * lush;
    float mottle = (0.8 * near.x + far.x) * (0.13 + 0.12 * lush);
    vec3 mottled = colour * (1.0 + mottle + dry * vec3(0.36, 0.10, 0.04));
    // Wet paving mirrors the low sky.
    float puddle = wetness * (1.0 - lush) * clamp(0.5 + 2.0 * near.y, 0.0, 1.0);
    return mix(mottled, horizon, 0.3 * puddle * fourthPower(1.0 - abs(sight.y)));
}

#elif defined(WATER)

vec3 shade(vec3 colour, vec3 sight) {
    vec2 place = fromEye.xz + eye.xz;
    vec4 ripples = texture(noise, place / 230.0 + seconds * vec2(0.009, 0.016)) - 0.5;
    vec4 swell = texture(noise, askew * place / 1900.0 - seconds * vec2(0.0011, 0.0026)) - 0.5;

    // The wind roughens some patches and leaves others calm. Far off, the mipmaps flatten the slopes, so
    // nothing is left to sparkle.
    vec2 slope = ripples.gb * (0.50 + 0.6 * swell.a) + swell.gb * askew * 0.24;
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
    float facing = clamp(-dot(normal, sight), 0.0, 1.0);
    vec3 bounce = sight + 2.0 * facing * normal;

    // Waves turn their steeper sides to the viewer, so even far water mirrors sky from well above the horizon.
    float mirroring = 0.06 + (0.56 - 0.25 * swell.a) * fourthPower(1.0 - facing);
    vec3 body = colour * (1.0 + 0.7 * dot(slope, toSun.xz));
    float sheen = fourthPower(fourthPower(max(dot(bounce, toSun), 0.0)));
    vec3 glint = sunlight * (1.0 - wetness) * (0.14 * sheen + 0.9 * fourthPower(sheen * sheen));
    return mix(body, skyAt(abs(bounce.y) + 0.05), mirroring) + glint;
}

#else

vec3 shade(vec3 colour, vec3 sight) {
    return colour;
}

#endif

void main() {
    // Smooth edges shade pixels just outside a triangle, where its colours run out of range.
    vec4 colour = clamp(paint, 0.0, 1.2);
#ifdef TEXTURED
    vec4 printed = texture(picture, texel);
    colour *= vec4(printed.rgb / max(printed.a, 0.004), printed.a);
#endif
    float range = length(fromEye);
    float visibility = visibilityAt(range);

#if defined(SHADOW)
    pixel = vec4(mix(vec3(1.0), shadowTint, colour.a * visibility), 1.0);
#else
    vec3 sight = fromEye * (1.0 / range);
    vec3 shaded = shade(colour.rgb, sight);
#if defined(ADDITIVE)
    pixel = vec4(shaded * colour.a * sqrt(visibility), 0.0);
#elif defined(ALPHA)
    pixel = vec4(mix(skyAt(sight.y), shaded, visibility), 1.0) * min(colour.a, 1.0);
#else
    pixel = vec4(mix(skyAt(sight.y), shaded, visibility), 1.0);
#endif
#endif
}
