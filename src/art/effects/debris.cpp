/*
 * Builds the wreck of an aircraft as separate pieces that fly apart, tumble and come to rest.
 * debrisPrefab picks the row for a size, and furnish turns it into nose, tail, barrels, wings,
 * engines and shards. Each piece is an object with a RigidBody, and its mesh hangs on a child that
 * carries the scale. Places in the wreck are given in fuselage radii as well, with the nose toward
 * +z.
 */
#include "art/effects/debris.h"

#include "art/effects/fire.h"
#include "art/props.h"
#include "engine/chance.h"
#include "engine/rigid_body.h"

#include <array>

namespace zv {
namespace {

// The pieces are modelled for a fuselage of radius 1.

constexpr Colour scorched = Colour::hex(0x2b2826);
constexpr Colour sooty = Colour::hex(0xb9b6b0);

struct DebrisRow {
    const char* name;
    float radius; ///< Of the fuselage.
    int barrels;
    int engines;
    float floor;
};

// Indexed by DebrisSize, so the rows must keep the order of its values.
constexpr std::array<DebrisRow, 6> debrisRows{{
    {"debris747", 5.6f, 3, 4, pavementLevel},
    {"debris767", 4.6f, 3, 2, pavementLevel},
    {"debris757", 3.6f, 4, 2, pavementLevel},
    {"debris320", 3.4f, 2, 2, pavementLevel},
    {"debrisDH8", 2.4f, 2, 2, pavementLevel},
    {"debris_floater", 1.4f, 1, 1, harbourLevel},
}};

/// A length of fuselage along z, ragged and burnt where it tore.
void barrel(MeshBuilder& mesh, float from, float to) {
    mesh.paint(finish::white, finish::paintGloss).tube(axisZ * from, axisZ * to, 1, 1);
    // The burnt lining is narrower than the skin and 0.15 longer at each end, so that it shows
    // where the skin stops.
    mesh.paint(scorched).tube(axisZ * (from - 0.15f), axisZ * (to + 0.15f), 0.9f, 0.9f, 7);
    constexpr float windowPitch = 0.4f;
    // From -1.2 to 0 this gives two windows, at -0.8 and -0.4, clear of both ends. Each box passes
    // right through the hull and stands out slightly on either side, which makes a pair of
    // windows.
    for (int i = 1; i <= static_cast<int>((to - from) / windowPitch - 0.5f); ++i)
        mesh.paint(finish::glass)
            .box({0, 0.25f, from + windowPitch * static_cast<float>(i)}, {1.98f, 0.2f, 0.16f});
    Random random(2);
    // Six torn strips round the `from` end, each reaching 0.3 to 0.9 beyond it.
    for (int angle = 0; angle < 360; angle += 60) {
        const MeshBuilder::Placed round(mesh, Vec3{0}, {0, 0, angle});
        mesh.paint(random.range(0, 2) ? sooty : scorched);
        slab(mesh, {{from - random.range(0.3f, 0.9f), 1.15f}, {from + 0.2f, 1.03f}, {from + 0.2f, 0.9f}},
             0.6f);
    }
}

SharedMesh buildBarrel() {
    MeshBuilder mesh;
    barrel(mesh, -1.5f, 1.5f);
    return mesh.finish();
}

SharedMesh buildNose() {
    MeshBuilder mesh;
    barrel(mesh, -1.2f, 0);
    mesh.paint(finish::white, finish::paintGloss).ellipsoid(Vec3{0}, {1, 1, 2.2f});
    mesh.paint(finish::glass, finish::glassGloss).box({0, 0.45f, 1.3f}, {1.2f, 0.25f, 1});
    return mesh.finish();
}

SharedMesh buildTail() {
    MeshBuilder mesh;
    mesh.paint(sooty).tube(axisZ * 1.6f, {0, 0.4f, -2.4f}, 1, 0.2f);
    mesh.paint(scorched).tube(axisZ * 1.5f, axisZ * 1.8f, 0.9f, 0.8f, 7);
    mesh.paint(finish::white, finish::paintGloss);
    slab(mesh, {{-1.8f, 0.5f}, {-2.8f, 3.2f}, {-2, 3.2f}, {0.6f, 0.7f}}, 0.16f);
    return mesh.finish();
}

SharedMesh buildWing() {
    MeshBuilder mesh;
    // The outline is drawn standing up, like the fin of the tail, and this quarter turn lays it
    // flat.
    const MeshBuilder::Placed flat(mesh, Vec3{0}, {0, 0, 90});
    mesh.paint(sooty, finish::paintGloss);
    slab(mesh, {{-1, -2}, {-2, 3.6f}, {-1.3f, 3.6f}, {1.3f, -1.6f}}, 0.2f);
    mesh.paint(scorched);
    // Shares two corners with the sooty part, so the burnt root joins it without a gap.
    slab(mesh, {{-0.7f, -2.8f}, {-1, -2}, {1.3f, -1.6f}, {0.9f, -2.3f}}, 0.24f);
    return mesh.finish();
}

SharedMesh buildEngine() {
    MeshBuilder mesh;
    mesh.paint(finish::steel, finish::metalGloss).tube(axisZ * -0.6f, axisZ * 0.7f, 0.42f, 0.5f);
    mesh.paint(scorched).tube(axisZ * -1.1f, axisZ * 0.74f, 0.15f, 0.42f, 7);
    return mesh.finish();
}

SharedMesh buildShard() {
    MeshBuilder mesh;
    mesh.paint(scorched);
    slab(mesh, {{-0.5f, -0.06f}, {-0.1f, 0.15f}, {0.6f, -0.06f}}, 0.6f);
    return mesh.finish();
}

/// Holds a fire upright on a piece that tumbles.
class Upright : public Component {
    void update() override { transform().setRotation(noRotation); }
};

// The fire gets an object of its own, so that Upright can hold it level while the piece goes on
// tumbling. The offsets then keep pointing up.
void setAlight(Object& piece, float size) {
    Emitter smoke = smokeColumn(size * 0.8f, 6, 4.5f, scorched);
    smoke.offset = axisY * size;
    Emitter fire = flames(size, 18);
    fire.offset = axisY * (size * 0.35f);
    Object& blaze = piece.addChild("fire");
    blaze.add<Upright>();
    burnWhenShown(blaze, {smoke, fire});
}

void furnish(Object& wreck, const DebrisRow& row) {
    // The seed depends on the row alone, so a given size breaks up in the same way each time.
    Random random(static_cast<std::uint64_t>(row.barrels));
    const auto any = [&](float most) { return random.range(-most, most); };
    const auto addPiece = [&](const SharedMesh& mesh, Vec2 place, float halfHeight) -> Object& {
        Object& piece = wreck.addChild("piece", atHeight(place * row.radius, row.floor + 2 * row.radius));
        Object& model = piece.addChild("model");
        // Scales the model and not the piece, or the fire that hangs on the piece would be scaled
        // too.
        model.transform().setLocalScale(Vec3{row.radius});
        showProp(model, mesh, 0.002f);
        auto& body = piece.add<RigidBody>();
        // Pieces are thrown outward in proportion to their distance from the middle, with some
        // scatter, and always upward.
        body.kick = {place.x * 5 + any(20), random.range(25.0f, 60.0f), place.y * 4 + any(20)};
        body.spin = {any(140), any(200), any(140)};
        body.restHeight = row.floor + halfHeight * row.radius;
        return piece;
    };

    constexpr float pitch = 3.4f;
    // Three barrels give 5.1, with their middles at 3.4, 0 and -3.4. As each is 3 long, gaps of
    // 0.4 remain between them.
    const float front = static_cast<float>(row.barrels) * pitch / 2;
    addPiece(madeOnce<buildNose>(), {0, front + 1.5f}, 0.8f);
    addPiece(madeOnce<buildTail>(), {0, -front - 2}, 0.6f);
    for (int i = 0; i < row.barrels; ++i) {
        Object& piece =
            addPiece(madeOnce<buildBarrel>(), {0, front - (static_cast<float>(i) + 0.5f) * pitch}, 0.8f);
        if (i % 2 == 0)
            setAlight(piece, 4 + row.radius * 2.5f);
    }
    for (const float side : {-1.0f, 1.0f})
        addPiece(madeOnce<buildWing>(), {side * 4, -1}, 0.3f);
    // Alternates sides and steps back: four engines lie at (-3, 1), (3, 0), (-3, -1) and (3, -2).
    for (int i = 0; i < row.engines; ++i)
        addPiece(madeOnce<buildEngine>(), {i % 2 ? 3 : -3, 1 - i}, 0.45f);
    for (int i = 0; i < 4 * row.barrels; ++i)
        addPiece(madeOnce<buildShard>(), {any(5), any(front)}, 0.1f);
}

} // namespace

Prefab debrisPrefab(DebrisSize size) {
    const DebrisRow& row = debrisRows[static_cast<std::size_t>(size)];
    // Capturing the row by reference is sound because the table outlives the prefab's function.
    return {row.name, [&row](Object& wreck) { furnish(wreck, row); }};
}

} // namespace zv
