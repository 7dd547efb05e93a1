/*
 * Builds trees out of stacked rings of vertices, or for a palm out of a leaning trunk and bent
 * fronds. addTree chooses by kind and by whether the tree is fine, and addRings turns a table of
 * rings into a skin that closes at a tip. The tables hold shares, so one table serves trees of any
 * height. Draws from the caller's random source vary each tree, so their order decides how it
 * looks.
 */
#include "art/landscape/trees.h"

namespace zv {
namespace {

/// A level ring of a crown or a trunk, in shares of the crown's radius and the tree's height.
struct Ring {
    float radius;
    float height;
    float shade;
    float upward; ///< of its normals
};

// From the foot up. Of the last ring only the height and the shade are read, since it shrinks to a
// single tip.
constexpr Ring farCrown[] = {{0.8f, 0, 0.6f, -0.1f}, {1, 0.62f, 0.98f, 0.5f}, {0, 1, 1.25f, 1}};
constexpr Ring fineCrown[] = {
    {0.5f, 0.18f, 0.55f, -0.5f}, {1, 0.45f, 0.85f, 0.15f}, {0.76f, 0.82f, 1.12f, 0.9f}, {0, 1, 1.28f, 1}};
constexpr Ring farSpire[] = {{1, 0, 0.62f, 0.4f}, {0, 1, 1.25f, 1}};
// Three cones whose heights overlap, 0.12 to 0.7, 0.4 to 0.88 and 0.66 to 1, so that no gap opens
// between them.
constexpr Ring fineSpires[][2] = {{{1, 0.12f, 0.62f, 0.4f}, {0, 0.7f, 1, 1}},
                                  {{0.76f, 0.4f, 0.78f, 0.4f}, {0, 0.88f, 1.15f, 1}},
                                  {{0.48f, 0.66f, 0.92f, 0.4f}, {0, 1, 1.35f, 1}}};
constexpr Ring trunk[] = {{0.17f, 0, 0.8f, 0}, {0, 0.8f, 1, 1}};
constexpr Colour bark = Colour::hex(0x6b5038);

/// The last ring is the tip.
void addRings(MeshBuilder& mesh, const Tree& tree, std::span<const Ring> rings, std::uint32_t sides,
              Colour colour, Random& random) {
    const float step = 360 / static_cast<float>(sides);
    float bearing = random.range(0.0f, 360.0f);
    std::uint32_t ringStart = 0;
    for (const Ring& ring : rings.first(rings.size() - 1)) {
        for (std::uint32_t side = 0; side < sides; ++side, bearing += step) {
            const Vec2 out = headingVector(bearing);
            const float radius = ring.radius * tree.crownRadius() * random.range(0.88f, 1.12f);
            // Taking side off the new index gives the ring's first vertex, whichever side is being
            // added. The ring before it then starts sides earlier.
            ringStart = mesh.vertex({tree.foot + atHeight(out * radius, ring.height * tree.height),
                                     glm::normalize(atHeight(out, ring.upward)), colour.shaded(ring.shade)}) -
                        side;
        }
        // The loop has come full circle, so this sets the next ring half a step round, and each of
        // its corners stands between two of the ring below.
        bearing += step / 2;
        if (&ring != rings.data())
            for (std::uint32_t side = 0; side < sides; ++side) {
                const std::uint32_t next = (side + 1) % sides;
                mesh.triangle(ringStart - sides + side, ringStart - sides + next, ringStart + side);
                mesh.triangle(ringStart + side, ringStart - sides + next, ringStart + next);
            }
    }
    const std::uint32_t tip = mesh.vertex(
        {tree.foot + axisY * rings.back().height * tree.height, axisY, colour.shaded(rings.back().shade)});
    for (std::uint32_t side = 0; side < sides; ++side)
        mesh.triangle(ringStart + side, ringStart + (side + 1) % sides, tip);
}

void addPalm(MeshBuilder& mesh, const Tree& tree, Random& random) {
    const Vec2 lean = headingVector(random.range(0.0f, 360.0f)) * tree.height * 0.1f;
    const Vec3 top = tree.foot + atHeight(lean, tree.height * 0.9f);
    mesh.paint(Colour::hex(0x9a7c58));
    for (const float bearing : {0.0f, 120.0f, 240.0f}) {
        const Vec3 a = atHeight(headingVector(bearing), 0);
        const Vec3 b = atHeight(headingVector(bearing + 120), 0);
        mesh.face({tree.foot + a * 2.2f, tree.foot + b * 2.2f, top + b * 1.2f, top + a * 1.2f});
    }
    const int fronds = tree.fine ? 7 : 5;
    const float length = tree.crownRadius();
    for (int i = 0; i < fronds; ++i) {
        // A frond strays by at most 0.4 of the spacing, so neighbours stay at least 0.6 of it
        // apart.
        const Vec2 out = headingVector(360 * (static_cast<float>(i) + random.range(0.0f, 0.4f)) /
                                       static_cast<float>(fronds));
        const float lift = random.range(-0.15f, 0.2f) * length;
        // For a palm 100 high, length is 40: without any lift the frond bends 22 out and 8 up, and
        // ends 44 out and 14 below the top.
        const Vec3 bend = top + atHeight(out * length * 0.55f, length * 0.2f + lift);
        const Vec3 aside = atHeight(rightOf(out), 0.5f) * length * 0.2f;
        mesh.paint(tree.leaves.shaded(random.range(0.85f, 1.15f)));
        addBlade(mesh, top, bend - aside, bend + aside);
        addBlade(mesh, bend - aside, bend + aside,
                 top + atHeight(out * length * 1.1f, lift - length * 0.35f));
    }
}

} // namespace

// Two triangles of opposite winding share the three vertices, whose upward normals light both
// sides alike.
void addBlade(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c) {
    const std::uint32_t first = mesh.vertex(a, axisY);
    mesh.vertex(b, axisY);
    mesh.vertex(c, axisY);
    mesh.triangle(first, first + 1, first + 2);
    mesh.triangle(first, first + 2, first + 1);
}

float Tree::crownRadius() const {
    return height * (kind == TreeKind::conifer ? 0.29f : kind == TreeKind::palm ? 0.4f : 0.5f);
}

void addTree(MeshBuilder& mesh, const Tree& tree, Random& random) {
    if (tree.kind == TreeKind::palm)
        return addPalm(mesh, tree, random);
    if (!tree.fine)
        return addRings(mesh, tree,
                        tree.kind == TreeKind::conifer ? std::span<const Ring>{farSpire} : farCrown, 5,
                        tree.leaves, random);
    addRings(mesh, tree, trunk, 3, bark, random);
    if (tree.kind != TreeKind::conifer)
        return addRings(mesh, tree, fineCrown, 6, tree.leaves, random);
    for (const auto& spire : fineSpires)
        addRings(mesh, tree, spire, 6, tree.leaves, random);
}

} // namespace zv
