// For opaque solids that mesh.vert has lit and hazed already.
uniform sampler2D picture;

in vec4 paint;
#ifdef TEXTURED
in vec2 texel;
in vec3 veil;
#endif
out vec4 pixel;

void main() {
#ifdef TEXTURED
    pixel = vec4(paint.rgb * texture(picture, texel).rgb + veil, 1.0);
#else
    pixel = vec4(paint.rgb, 1.0);
#endif
}
