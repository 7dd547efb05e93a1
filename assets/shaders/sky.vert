// One triangle over the whole view, as far off as can be.
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    ray = (clipToRay * vec4(corner, -1.0, 1.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
