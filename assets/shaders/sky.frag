// A clear sky with its sun or, if OVERCAST is defined, a low ceiling of rain cloud.
uniform sampler2D noise;

in vec3 ray;
out vec4 pixel;

void main() {
    vec3 sight = normalize(ray);
    vec3 colour = skyAt(sight.y);
    // Whatever is added fades out at the horizon, where the sky must match the haze.
    float aloft = clamp(sight.y * 7.0, 0.0, 1.0);
#ifdef OVERCAST
    vec2 ceiling = sight.xz / (abs(sight.y) + 0.12) * 0.075 + seconds * vec2(0.0022, 0.0009);
    colour *= 1.0 + (texture(noise, ceiling).a - 0.5) * 0.42 * aloft;
#else
    float offSun = 1.0 - dot(sight, toSun);
    float halo = 0.022 / (offSun + 0.05) + 0.0004 / (offSun + 0.0005);
    colour = mix(colour, vec3(1.0, 0.98, 0.92), min(halo * aloft, 1.0));
#endif
    pixel = vec4(colour, 1.0);
}
