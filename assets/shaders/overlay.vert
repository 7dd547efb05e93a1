layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;

uniform vec2 screenSize;

out vec2 texel;
out vec4 paint;

void main() {
    texel = uv;
    paint = vec4(colour.rgb, 1.0) * colour.a;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
