#include "engine/graphics/mesh.h"

namespace zv {

SharedMesh share(Mesh mesh) {
    if (!mesh.vertices.empty()) {
        Vec3 least = mesh.vertices.front().position;
        Vec3 most = least;
        for (const Vertex& vertex : mesh.vertices) {
            least = glm::min(least, vertex.position);
            most = glm::max(most, vertex.position);
        }
        mesh.centre = (least + most) / 2.0f;
        mesh.radius = 0;
        for (const Vertex& vertex : mesh.vertices)
            mesh.radius = std::max(mesh.radius, glm::distance(mesh.centre, vertex.position));
    }
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace zv
