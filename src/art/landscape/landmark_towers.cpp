/*
 * Builds towers by stacking sections from the ground up, square tiers through addSetbacks and
 * round parts as turned profiles of radius and height. Heights are absolute, not relative to the
 * section below, so changing one section's top means changing the foot of whatever stands on it.
 * Where neighbouring sections differ in their number of sides, some are made to overlap.
 */
#include "art/landscape/architecture.h"
#include "art/landscape/landmarks.h"

namespace zv::landmarks {
namespace {

constexpr Colour limestone = Colour::hex(0xf0e2c6);
constexpr Colour steel = Colour::hex(0xe4eaf0);

/// Each tier is (width, height of its top).
void addSetbacks(MeshBuilder& mesh, std::initializer_list<Vec2> tiers, float depthShare,
                 const Facade& facade) {
    // Each tier starts where the last one ended, so tops must be listed in rising order. In
    // steppedSpire the first tier is 150 by 112.5 from 0 to 60, and the second 120 by 90 from 60
    // to 150.
    float bottom = 0;
    for (const Vec2 tier : tiers)
        addStoreys(mesh, rectangle({tier.x, tier.x * depthShare}), std::exchange(bottom, tier.y), tier.y,
                   facade);
}

} // namespace

void needleTower(MeshBuilder& mesh) {
    addTurned(mesh.paint(concrete), {{52, 0}, {33, 130}, {22, 340}, {16, 545}}, 6);
    // Starts at 535, 10 below the top of the shaft, because a ring of 16 sides would not meet one
    // of 6 edge to edge. The parts that start at 612 and 758 are sunk in the same way.
    addTurned(mesh.paint(white), {{16, 535}, {44, 548}, {48, 558}, {44, 567}}, 16);
    addTurned(mesh.paint(darkGlass, 0.5f), {{44, 567}, {54, 574}, {54, 588}}, 16);
    addTurned(mesh.paint(white), {{55, 588}, {53, 597}, {36, 606}}, 16);
    addTurned(mesh.paint(red), {{36, 606}, {34, 613}, {12, 616}}, 16);
    addTurned(mesh.paint(concrete), {{13, 612}, {11, 728}, {19, 736}, {19, 750}, {8, 760}}, 10);
    addTurned(mesh.paint(white), {{8, 758}, {7, 830}, {5, 834}, {4.5f, 885}}, 6);
    addTurned(mesh.paint(red), {{4.5f, 885}, {3, 920}}, 6);
}

void steppedSpire(MeshBuilder& mesh) {
    addSetbacks(mesh, {{150, 60}, {120, 150}, {92, 480}, {74, 545}, {54, 590}}, 0.75f,
                {limestone, Glazing::ribs});
    // A radius of 20 just fits the last tier, which is 54 * 0.75 = 40.5 deep.
    addTurned(mesh.paint(steel, 0.4f), {{20, 590}, {11, 610}, {10, 660}, {4, 676}, {2, 740}}, 8);
}

void crownSpire(MeshBuilder& mesh) {
    addSetbacks(mesh, {{100, 130}, {66, 400}, {56, 430}}, 1, {white, Glazing::ribs});
    addTurned(mesh.paint(steel, 0.6f), {{32, 430}, {28, 462}, {21, 488}, {12, 514}, {4, 540}, {1.5f, 600}},
              8);
}

void taperedTower(MeshBuilder& mesh) {
    constexpr float podium = 70;
    constexpr float roof = 690;
    const Colour glass = Colour::hex(0x8fbfe6);
    const Outline base = rectangle({104, 104});
    addStoreys(mesh, base, 0, podium, {glass, Glazing::ribs, 0.5f});
    Outline top;
    // The top's corners are the midpoints of the base's sides, giving a square turned by 45
    // degrees. The sides from (52, -52) to (52, 52) give (52, 0), for example. The remainder by 4
    // relies on a base of four corners.
    for (std::size_t i = 0; i < base.size(); ++i)
        top.push_back((base[i] + base[(i + 1) % 4]) / 2.0f);
    for (std::size_t i = 0; i < base.size(); ++i) {
        const Vec3 corner = atHeight(base[(i + 1) % 4], podium);
        // Each side gives two triangles. This one stands on the side and rises upright to a point
        // at the roof; the next hangs from a roof edge and leans in from the base's corner.
        // Together the eight close the shaft.
        mesh.paint(glass.shaded(0.8f), 0.5f)
            .face({atHeight(base[i], podium), atHeight(top[i], roof), corner});
        mesh.paint(glass, 0.5f).face({corner, atHeight(top[i], roof), atHeight(top[(i + 1) % 4], roof)});
    }
    mesh.paint(steel).floor(top, roof);
    addTurned(mesh, {{22, roof}, {22, roof + 12}, {5, roof + 14}, {2, 880}}, 8);
}

void glassSlab(MeshBuilder& mesh) {
    const Vec2 plan[] = {{-85, -24}, {55, -24}, {85, 24}, {-55, 24}};
    addStoreys(mesh, plan, 0, 480, {Colour::hex(0x5fa2e0), Glazing::ribs, 0.7f});
}

void clockTower(MeshBuilder& mesh) {
    addSetbacks(mesh, {{76, 40}, {42, 200}}, 1, {limestone});
    const Facade stone{limestone, Glazing::none};
    addStoreys(mesh, rectangle({50, 50}), 200, 240, stone);
    addStoreys(mesh, rectangle({36, 36}), 240, 256, {limestone, Glazing::ribs});
    addStoreys(mesh, rectangle({38, 38}), 256, 300, stone, 0);
    // The tube is 52 long and the clock stage 50 wide, so a dial stands out by 1 at either end.
    // Two crossed tubes make all four dials.
    mesh.paint(darkGlass).tube({-26, 220, 0}, {26, 220, 0}, 14, 14);
    mesh.tube({0, 220, -26}, {0, 220, 26}, 14, 14);
}

void roundTower(MeshBuilder& mesh) {
    float bottom = 0;
    for (const Vec2 tier : {Vec2{58, 360}, Vec2{49, 450}, Vec2{39, 520}})
        addStoreys(mesh, circleOutline({0, 0}, tier.x, 10), std::exchange(bottom, tier.y), tier.y, {white});
    // After the loop, bottom holds the last tier's top, 520.
    addStoreys(mesh, circleOutline({0, 0}, 29, 10), bottom, 560,
               {Colour::hex(0x8fd8d0), Glazing::ribs, 0.5f});
}

void lookoutTower(MeshBuilder& mesh) {
    addSetbacks(mesh, {{66, 225}}, 1, {limestone});
    addTurned(mesh.paint(concrete), {{14, 225}, {14, 240}, {44, 252}}, 14);
    addTurned(mesh.paint(darkGlass, 0.5f), {{44, 252}, {47, 264}}, 14);
    addTurned(mesh.paint(white), {{49, 264}, {30, 276}, {4, 282}, {1.5f, 330}}, 14);
}

} // namespace zv::landmarks
