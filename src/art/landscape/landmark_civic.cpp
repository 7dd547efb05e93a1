/*
 * Builds civic landmarks from turned profiles, storeys, boxes and beams, each round its own origin
 * with y as height. A turned profile is a list of radius and height pairs. Two things are kept in
 * the builder between calls: paint holds until the next paint, and a Placed shifts, turns or
 * scales what is added until its scope ends. The order of calls and the extent of each scope
 * therefore shape the result.
 */
#include "art/landscape/architecture.h"
#include "art/landscape/landmarks.h"

namespace zv::landmarks {

void dome(MeshBuilder& mesh) {
    addStoreys(mesh, circleOutline({0, 0}, 195, 14), 0, 60, {concrete, Glazing::bands});
    addTurned(mesh.paint(white, 0.2f), {{188, 60}, {165, 95}, {120, 122}, {60, 136}, {0, 140}}, 14);
}

void stadium(MeshBuilder& mesh) {
    // Squeezes everything below to 0.8 in x, so the rim of radius 196 comes out about 157 by 196,
    // and the lamp boxes narrow with it.
    const MeshBuilder::Placed oval(mesh, {}, {}, {0.8f, 1, 1});
    addTurned(mesh.paint(Colour::hex(0xb9694e)), {{180, 0}, {184, 42}}, 16);
    addTurned(mesh.paint(white), {{184, 42}, {196, 60}, {170, 64}}, 16);
    addTurned(mesh.paint(Colour::hex(0x2f62a8)), {{170, 62}, {105, 4}}, 16);
    // At height 5 the stands have come in to a radius of about 106, so a pitch of 110 tucks its
    // edge beneath them and leaves no gap.
    mesh.paint(Colour::hex(0x58a844)).floor(circleOutline({0, 0}, 110, 16), 5);
    mesh.paint(white);
    for (const Vec2 mast : circleOutline({0, 0}, 186, 6)) {
        addBeam(mesh, atHeight(mast, 55), atHeight(mast, 82), 3);
        mesh.box(atHeight(mast, 85), {16, 10, 16});
    }
}

void sails(MeshBuilder& mesh) {
    mesh.paint(concrete).box({0, -1, 0}, {140, 10, 450});
    addStoreys(mesh, rectangle({112, 420}), 4, 36, {white, Glazing::bands});
    for (int sail = 0; sail < 5; ++sail) {
        // The sails stand at -80, -18, 44, 106 and 168. Each reaches 31 either way, half the step
        // of 62, so neighbours touch.
        const float z = 62 * static_cast<float>(sail) - 80;
        for (const float side : {-1.0f, 1.0f}) {
            // The half is modelled for positive x only and mirrored for the other side. Its outer
            // edge at 56 is half the hall's width of 112, and its origin at 36 is the hall's roof.
            const MeshBuilder::Placed half(mesh, {0, 36, z}, {}, {side, 1, 1});
            const Vec3 peak{38, 66, 22};
            mesh.paint(white).face({{56, 0, -31}, peak, {56, 0, 31}});
            mesh.paint(Colour::hex(0xc8d2dc)).face({{56, 0, 31}, peak, {0, 12, 31}});
            mesh.face({{0, 12, 31}, peak, {0, 12, -31}});
            mesh.face({{0, 12, -31}, peak, {56, 0, -31}});
            addBeam(mesh, peak - axisY * 10.0f, peak + axisY * 13.0f, 2);
        }
    }
    const MeshBuilder::Placed hotel(mesh, {0, 0, -165});
    addStoreys(mesh, circleOutline({0, 0}, 48, 8), 36, 112, {Colour::hex(0xcfe6ee), Glazing::bands, 0.4f});
}

void arches(MeshBuilder& mesh) {
    mesh.paint(concrete).floor(circleOutline({0, 0}, 100, 20), 0.8f);
    addTurned(mesh.paint(Colour::hex(0x4a86c8)), {{11, 0}, {11, 30}});
    addTurned(mesh.paint(white), {{11, 27}, {40, 33}, {42, 36}}, 20);
    addTurned(mesh.paint(darkGlass, 0.6f), {{40, 36}, {44, 45}}, 20);
    addTurned(mesh.paint(white), {{48, 45}, {46, 48}, {0, 52}}, 20);
    constexpr int pieces = 8;
    const auto onArch = [](int piece) {
        const float out = static_cast<float>(piece) / pieces;
        // A parabola from 77 high at the centre down to the ground 92 out. Piece 5 gives a height
        // of about 47 at 57.5 out, where the strut from the saucer's rim meets the leg.
        return Vec3{0, 77 * (1 - out * out), 92 * out};
    };
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const MeshBuilder::Placed leg(mesh, {}, {0, heading, 0});
        // Each tube runs 6% past its end to fill the wedge that would open at the bend. The last
        // one dips about 1 below the ground.
        for (int piece = 0; piece < pieces; ++piece)
            mesh.tube(onArch(piece), glm::mix(onArch(piece), onArch(piece + 1), 1.06f), 3.2f, 3.2f, 6);
        addBeam(mesh, {0, 46, 44}, onArch(5), 3.5f);
    }
}

void pylon(MeshBuilder& mesh) {
    addTurned(mesh.paint(Colour::hex(0xa98fe8), 0.4f), {{6, 0}, {6, 24}}, 8);
    addTurned(mesh.paint(Colour::hex(0x9fc4f4), 0.4f), {{6, 24}, {6, 48}}, 8);
    addTurned(mesh.paint(Colour::hex(0xd8f4f8), 0.4f), {{6, 48}, {6, 70}, {0, 70}}, 8);
}

void globe(MeshBuilder& mesh) {
    mesh.paint(Colour::hex(0x6fc0dc), 0.6f).floor(circleOutline({0, 0}, 78, 14), 1.5f);
    addTurned(mesh.paint(concrete), {{20, 0}, {6, 18}}, 6);
    // The ball's underside is at 56 - 42 = 14, so the stand, 18 high, ends inside it.
    mesh.paint(Colour::hex(0xc9d6e0), 0.7f).ellipsoid({0, 56, 0}, Vec3{42}, 12);
    const MeshBuilder::Placed tilted(mesh, {0, 56, 0}, {0, 0, 28});
    // The last point repeats the first to close the ring's inner face.
    addTurned(mesh.paint(white), {{52, -1.5f}, {56, 0}, {52, 1.5f}, {52, -1.5f}}, 16);
}

void church(MeshBuilder& mesh) {
    {
        // The turn lays the house's length of 66 along z. The braces end it before the steeple is
        // placed, which would otherwise be turned and shifted too.
        const MeshBuilder::Placed nave(mesh, {0, 0, -10}, {0, 90, 0});
        addHouse(mesh, {66, 26, 34}, 16, 0, {white, Glazing::ribs}, Colour::hex(0x565c66));
    }
    const MeshBuilder::Placed steeple(mesh, {0, 0, 30});
    addStoreys(mesh, rectangle({18, 18}), 0, 50, {white, Glazing::none});
    addStoreys(mesh, rectangle({13, 13}), 50, 64, {white});
    // A last argument of 0 draws the top in to a point, making the spire.
    addStoreys(mesh, rectangle({13, 13}), 64, 100, {white, Glazing::none}, 0);
}

void lighthouse(MeshBuilder& mesh) {
    addTurned(mesh.paint(white), {{13, 0}, {11.5f, 24}});
    addTurned(mesh.paint(red), {{11.5f, 24}, {10, 44}});
    addTurned(mesh.paint(white), {{10, 44}, {8.5f, 66}, {12, 68}, {0, 69}});
    addTurned(mesh.paint(darkGlass, 0.6f), {{6.5f, 68}, {6.5f, 79}});
    addTurned(mesh.paint(red), {{9, 79}, {0, 90}});
    const MeshBuilder::Placed cottage(mesh, {24, 0, 0});
    addHouse(mesh, {24, 12, 18}, 8, 0, {white}, red);
}

void waterTower(MeshBuilder& mesh) {
    addTurned(mesh.paint(white), {{10, 0}, {6, 14}, {6, 56}, {21, 68}});
    addTurned(mesh.paint(Colour::hex(0x2f62b4)), {{21, 68}, {24, 76}});
    addTurned(mesh.paint(white), {{24, 76}, {24, 83}});
    addTurned(mesh.paint(red), {{24, 83}, {17, 95}, {0, 100}});
}

void fort(MeshBuilder& mesh) {
    const Facade stone{Colour::hex(0xb89a80), Glazing::none};
    const Outline walls = circleOutline({0, 0}, 80, 5);
    addStoreys(mesh, walls, 0, 22, stone, 0.94f);
    // Bastions centre on the corners of the wall's foot and rise to 29, 7 above the wall.
    for (const Vec2 corner : walls) {
        const MeshBuilder::Placed bastion(mesh, atHeight(corner, 0));
        addStoreys(mesh, circleOutline({0, 0}, 26, 5), 0, 29, stone, 0.85f);
    }
}

} // namespace zv::landmarks
