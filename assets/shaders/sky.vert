// A fan of four triangles, pitched like a tent over the eye. Below the horizon there is only haze.
const vec3 corners[6] = vec3[](vec3(0, 1, 0), vec3(1, 0, 0), vec3(0, 0, 1), vec3(-1, 0, 0), vec3(0, 0, -1),
                               vec3(1, 0, 0));

out vec3 ray;

void main() {
    ray = corners[gl_VertexID];
    // Any size will do that clears the near plane, since the sky is drawn first and has no depth.
    gl_Position = viewProjection * vec4(ray * 1000.0, 1.0);
    gl_Position.z = gl_Position.w - 2.0;
}
