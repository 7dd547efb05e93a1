layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 shade;
layout(location = 3) in vec4 highlight;

out vec2 texel;
out vec4 body;
out vec3 lift;

void main() {
    texel = uv;
    body = vec4(shade.rgb, highlight.a) * shade.a;
    lift = (highlight.rgb - shade.rgb) * shade.a;
    gl_Position = viewProjection * vec4(position, 1.0);
}
