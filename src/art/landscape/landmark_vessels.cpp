/*
 * Builds ships and a marina, with the waterline at height 0 and bows toward +z. deckPlan gives the
 * pointed outline that hulls and many of the upper decks share; addHull raises it to the
 * freeboard, and the superstructure starts from that height. Freeboard and deck heights are
 * separate numbers at each call and must be changed together.
 */
#include "art/landscape/architecture.h"
#include "art/landscape/landmarks.h"
#include "art/landscape/trees.h"

namespace zv::landmarks {
namespace {

constexpr Colour navy = Colour::hex(0x23406e);

/// Pointed toward +z.
Outline deckPlan(float beam, float length) {
    const float x = beam / 2;
    const float z = length / 2;
    // Widest halfway to the bow and 0.8 of that at the stern. The corners keep the outline convex.
    return {{-x * 0.8f, -z}, {x * 0.8f, -z},        {x, z * 0.5f}, {x * 0.6f, z * 0.8f},
            {0, z},          {-x * 0.6f, z * 0.8f}, {-x, z * 0.5f}};
}

void addHull(MeshBuilder& mesh, float beam, float length, float freeboard, Colour colour) {
    // The foot is drawn in to 0.94 and the top widened by 1.06, which brings the deck back to
    // nearly full size: a beam of 62 is about 58 at the water and 62 at the deck.
    addStoreys(mesh, deckPlan(beam * 0.94f, length * 0.94f), 0, freeboard, {colour, Glazing::none, 0.2f},
               1.06f);
}

} // namespace

void liner(MeshBuilder& mesh) {
    addHull(mesh, 62, 440, 24, navy);
    // Moves the upper decks aft. The longest then ends at -195 - 18 = -213, still within the
    // hull's 220.
    const MeshBuilder::Placed decks(mesh, {0, 0, -18});
    addStoreys(mesh, deckPlan(58, 390), 24, 39, {white});
    addStoreys(mesh, deckPlan(54, 350), 39, 66, {white, Glazing::bands}, 0.93f);
    addStoreys(mesh, deckPlan(36, 220), 66, 76, {white, Glazing::bands}, 0.9f);
    mesh.paint(red).tube({0, 70, -60}, {0, 94, -68}, 16, 11, 8);
    mesh.paint(white).ellipsoid({0, 81, 55}, Vec3{7}, 6);
}

void freighter(MeshBuilder& mesh) {
    addHull(mesh, 56, 380, 20, Colour::hex(0x9c3428));
    Random random(3);
    addContainers(mesh, {0, 20, 15}, {3, 8}, random);
    const MeshBuilder::Placed bridge(mesh, {0, 0, -135});
    addStoreys(mesh, rectangle({46, 30}), 20, 66, {white, Glazing::bands});
    // Stands at z = -161, since the bridge's placement still holds, and so just clears the back of
    // the bridge at -150.
    mesh.paint(navy).tube({0, 20, -26}, {0, 74, -26}, 9, 7, 6);
}

void ferry(MeshBuilder& mesh) {
    addHull(mesh, 28, 100, 7, navy);
    addStoreys(mesh, deckPlan(24, 78), 7, 17, {white});
    addStoreys(mesh, deckPlan(18, 48), 17, 25, {white, Glazing::bands});
    mesh.paint(red).tube({0, 25, -6}, {0, 32, -7}, 4, 3.5f, 6);
}

void tallShip(MeshBuilder& mesh) {
    addHull(mesh, 28, 140, 14, Colour::hex(0x2c2c32));
    // Slightly larger than the hull, which is about 27 across at this height, so the stripe does
    // not sink into it.
    mesh.paint(white).walls(deckPlan(29, 143), 7, 10);
    for (const Vec2 mast : {Vec2{-44, 100}, Vec2{-2, 125}, Vec2{38, 112}}) {
        addBeam(mesh.paint(Colour::hex(0x6b5038)), {0, 14, mast.x}, {0, mast.y, mast.x}, 2.5f);
        // The yards are braced round, so that the sails show from abeam too.
        const MeshBuilder::Placed yards(mesh, {0, 0, mast.x + 2}, {0, 50, 0}, Vec3{mast.y});
        mesh.paint(Colour::hex(0xfff6e0));
        for (const float foot : {0.2f, 0.46f, 0.72f}) {
            const float half = 0.24f - 0.17f * foot;
            const Vec3 clew{-half, foot, 0.03f};
            const Vec3 head{half * 0.82f, foot + 0.23f, 0};
            addBlade(mesh, clew, {-head.x, head.y, 0}, head);
            addBlade(mesh, clew, head, {half, foot, clew.z});
        }
    }
    addBlade(mesh, {0, 22, 90}, {0, 88, 46}, {3, 24, 58});
}

void yacht(MeshBuilder& mesh) {
    addHull(mesh, 8, 28, 3.5f, white);
    addBlade(mesh.paint(white), {0, 5, 2}, {0, 36, 2}, {4, 6, -13});
    addBlade(mesh.paint(Colour::hex(0xf6c9a0)), {0, 4, 14}, {0, 31, 2.5f}, {4, 5, 3});
}

void marina(MeshBuilder& mesh) {
    constexpr Colour planks = Colour::hex(0xb9a27c);
    mesh.paint(planks).box({0, 1, -103}, {96, 2, 6});
    mesh.box({0, 1, -166}, {6, 2, 120});
    Random random;
    for (const float x : {-45.0f, 45.0f}) {
        mesh.paint(planks).box({x, 1, 0}, {6, 2, 200});
        for (float z = -90; z <= 90; z += 22)
            for (const float side : {-1.0f, 1.0f}) {
                // An empty berth takes one draw and a filled one three, so changing any draw
                // alters the berths after it.
                if (random.unit() < 0.3f)
                    continue;
                // A boat of 28 turned across the pier lies from 4 to 32 out, clear of the pier's
                // edge at 3.
                const MeshBuilder::Placed berth(mesh, {x + side * 18, 0, z}, {0, side * 90, 0});
                addHull(mesh, 9, 28, 4, random.unit() < 0.25f ? navy : white);
                if (random.unit() < 0.5f)
                    addBeam(mesh.paint(white), {0, 4, 2}, {0, 34, 2}, 1.2f);
                else
                    addStoreys(mesh, rectangle({6, 13}), 4, 9, {white, Glazing::bands}, 0.8f);
            }
    }
}

} // namespace zv::landmarks
