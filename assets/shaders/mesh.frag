// Gives colour already multiplied by alpha. A shadow gives what the ground is to be multiplied by.
uniform sampler2D picture;
uniform sampler2D noise;

in vec4 paint;
in vec3 fromEye;
#ifdef SOLID
in vec4 normalAndGloss;
#endif
#if defined(GROUND) || defined(WATER) || defined(SLOPE)
in vec2 inNoise;
#endif
#ifdef SLOPE
// How much more sun it has than level ground, how steep it is, and how far above the snow line.
in vec3 lie;
#endif
#ifdef MARKING
in vec2 inStroke;
#endif
#ifdef TEXTURED
in vec2 texel;
#endif
out vec4 pixel;

#if defined(SOLID)

vec3 shade(vec3 colour, vec3 sight) {
    vec3 normal = normalize(normalAndGloss.xyz) * (gl_FrontFacing ? 1.0 : -1.0);
    Finish finish = finishOf(normal, clamp(normalAndGloss.w, 0.0, 1.0), sight);
    return colour * finish.gain + finish.shine;
}

#elif defined(GROUND)

vec3 shade(vec3 colour, vec3 sight) {
    vec2 grain = texture(noise, inNoise).ra - 0.5;
    // Growing things vary far more than paving does, and dry to yellow in patches.
    float lush = clamp(5.0 * (colour.g - colour.b), 0.0, 1.0);
    vec3 dry = colour * (1.0 + grain.x * (0.12 + 0.13 * lush) + grain.y * lush * vec3(0.34, 0.10, 0.04));
#ifdef WET
    // Rain deepens every colour, and lies on paving in puddles that mirror the sky.
    float puddle = smoothstep(0.0, 0.2, grain.y + 0.4 * grain.x) * (1.0 - lush);
    return mix(dry * (0.42 + 0.62 * dry), horizon, puddle * (0.10 + 0.34 * fourthPower(1.0 + sight.y)));
#else
    return dry;
#endif
}

#elif defined(SLOPE)

vec3 shade(vec3 colour, vec3 sight) {
    vec4 here = texture(noise, inNoise) - 0.5;
    // Ripples make good gullies. They are cut deeper where the ground is steep, and deepest in bare rock.
    float carving = (here.g + 0.45 * here.r) * lie.y * (0.9 + 0.6 * clamp(lie.z + 1.5, 0.0, 1.0));
    float sunward = lie.x + 0.75 * carving;
    float sunny = mix(smoothstep(-0.9, 0.5, sunward), smoothstep(-0.2, -0.1, sunward), 0.35);
    // Snow reaches down the gullies, and rock shows through it well above the line.
    float snow = smoothstep(0.0, 0.05, min(lie.z, 0.25 + 0.3 * lie.z) + 1.0 * here.b + 0.9 * here.r);
    vec3 bare = colour * (1.0 + 0.35 * here.r * lie.y) * mix(vec3(0.60, 0.67, 0.80), vec3(1.14, 1.11, 1.02), sunny);
    vec3 snowy = mix(vec3(0.62, 0.72, 0.87), vec3(1.10, 1.07, 1.02), sunny);
    return mix(bare, snowy, snow) * lightOn(vec3(0.0, 1.0, 0.0));
}

#elif defined(WATER)

vec3 shade(vec3 colour, vec3 sight) {
    vec4 waves = texture(noise, inNoise) - 0.5;
    // Two sets of ripples swell and sink in turn, and the wind roughens some patches more than others. Far
    // off, the mipmaps flatten them, so nothing is left to sparkle.
    float toward = (waves.g * waveCosine + waves.b * waveSine) * (0.42 + 0.45 * waves.a);
    float aside = (waves.b * waveCosine - waves.g * waveSine) * 0.6;

    float facing = clamp(abs(sight.y) + toward + 0.04, 0.0, 1.0);
    float mirroring = 0.05 + (0.62 - 0.3 * waves.a) * fourthPower(1.0 - facing);
    // The backs of the steepest ripples catch the sky with an edge, which keeps near water crisp.
    mirroring += 0.11 * smoothstep(0.055, 0.085, -toward);
    vec3 mirrored = mix(horizon, zenith, min(0.28 + 1.4 * facing, 1.0));

    vec3 bounce = vec3(sight.x + aside * sight.z, facing + toward, sight.z - aside * sight.x);
    float sheen = fourthPower(fourthPower(max(dot(bounce, toSun), 0.0) * inversesqrt(dot(bounce, bounce))));
    float glint = (1.0 - wetness) * (0.11 * sheen + 0.8 * fourthPower(sheen * sheen));
    return mix(colour * (1.0 - 0.4 * toward), mirrored, mirroring) + vec3(0.82, 0.78, 0.70) * glint;
}

#else

vec3 shade(vec3 colour, vec3 sight) {
    return colour;
}

#endif

#ifdef MARKING
// How much of a pixel lies short of an edge that is this many pixels on. Each pixel weighs what is near it like
// a tent, so a hairline passes from one to the next without a step.
vec2 shareBefore(vec2 edge) {
    edge = clamp(edge, -1.0, 1.0);
    return 0.5 + edge - 0.5 * edge * abs(edge);
}

// The share of this pixel that the stroke covers.
float coverage() {
    vec2 across = dFdx(inStroke);
    vec2 up = dFdy(inStroke);
    vec2 perPixel = inversesqrt(across * across + up * up + 1e-10);
    vec2 share = shareBefore((1.0 - inStroke) * perPixel) - shareBefore((-1.0 - inStroke) * perPixel);
    // The faintest get more than their due, so that far lines can still be followed.
    float covered = share.x * share.y;
    return covered * (1.4 - 0.4 * covered);
}
#endif

void main() {
    // Smooth edges shade pixels just outside a triangle, where its colours run out of range.
    vec4 colour = clamp(paint, vec4(0.0), vec4(1.2, 1.2, 1.2, 1.0));
#ifdef TEXTURED
    vec4 printed = texture(picture, texel);
    colour *= vec4(printed.rgb / max(printed.a, 0.004), printed.a);
#endif
#ifdef MARKING
    colour.a *= coverage();
#endif
    float range = length(fromEye);
    vec3 sight = fromEye * (1.0 / range);
#ifdef UNLIT
    // Lamps and lightning pierce the murk.
    range *= 0.3;
#endif
    float visibility = visibilityAt(range);
#ifdef FLAT
    vec3 haze = horizon;
#else
    vec3 haze = skyAt(sight.y);
#endif

#if defined(SHADOW)
    pixel = vec4(mix(vec3(1.0), shadowTint, colour.a * visibility), 1.0);
#elif defined(ADDITIVE)
    pixel = vec4(shade(colour.rgb, sight) * colour.a * visibility, 0.0);
#elif defined(ALPHA)
    pixel = vec4(mix(haze, shade(colour.rgb, sight), visibility), 1.0) * colour.a;
#else
    pixel = vec4(mix(haze, shade(colour.rgb, sight), visibility), 1.0);
#endif
}
