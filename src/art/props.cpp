/*
 * Draws slabs and wheels into a caller's mesh builder, and sets up a renderer that casts its
 * shadow with the mesh it shows and gives way to a null mesh when small.
 */
#include "art/props.h"

#include <algorithm>

namespace zv {

MeshRenderer& showProp(Object& object, const SharedMesh& mesh, float smallest) {
    auto& renderer = object.add<MeshRenderer>(mesh);
    renderer.shadowCaster = mesh;
    renderer.simpler = {{smallest, nullptr}};
    return renderer;
}

void slab(MeshBuilder& mesh, std::initializer_list<Vec2> sideView, float width) {
    std::vector<Vec3> right, left;
    for (const Vec2 corner : sideView) {
        right.emplace_back(width / 2, corner.y, corner.x);
        left.emplace_back(-width / 2, corner.y, corner.x);
    }
    for (std::size_t i = 0; i < right.size(); ++i) {
        const std::size_t next = (i + 1) % right.size();
        mesh.face({right[i], left[i], left[next], right[next]});
    }
    mesh.face(right);
    // Reversed so that this side faces outward, and only now, because the edge faces above pair
    // right[i] with left[i].
    std::ranges::reverse(left);
    mesh.face(left);
}

void wheel(MeshBuilder& mesh, Vec3 hub, float radius, float width, int sides) {
    const Vec3 half = axisX * (width / 2);
    mesh.paint(finish::rubber).tube(hub - half, hub + half, radius, radius, sides);
    mesh.paint(finish::chrome);
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> cap;
        for (const Vec2 rim : circleOutline(Vec2{0}, radius * 0.52f, 7))
            cap.push_back(hub + half * (side * 1.1f) + Vec3{0, rim.x * side, rim.y});
        mesh.face(cap);
    }
}

} // namespace zv
