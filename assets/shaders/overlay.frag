uniform sampler2D picture;

in vec2 texel;
in vec4 paint;
out vec4 pixel;

void main() {
#ifdef TEXTURED
    pixel = paint * texture(picture, texel);
#else
    pixel = paint;
#endif
}
