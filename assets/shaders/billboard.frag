uniform sampler2D picture;

in vec2 texel;
in vec4 body;
in vec3 lift;
out vec4 pixel;

void main() {
    vec2 motif = texture(picture, texel).ra;
    pixel = body * motif.y + vec4(lift * motif.x, 0.0);
}
