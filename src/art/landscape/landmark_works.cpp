/*
 * Builds industrial landmarks and a great rock. Most are assembled from turned profiles, tubes and
 * beams round their own origin, and addChimney is shared by the refinery and the mill. The rock
 * instead writes its own vertices, because its facets need hard edges and a colour chosen by
 * height.
 */
#include "art/landscape/architecture.h"
#include "art/landscape/landmarks.h"

namespace zv::landmarks {
namespace {

void addChimney(MeshBuilder& mesh, Vec2 at, float height) {
    // Only y is scaled, so profile heights are shares of the chimney's while radii stay as
    // written. At a height of 170 the concrete ends at 108.8 and each of the three bands is 20.4
    // tall.
    const MeshBuilder::Placed placed(mesh, atHeight(at, 0), {}, {1, height, 1});
    addTurned(mesh.paint(concrete), {{9, 0}, {7, 0.64f}}, 7);
    for (int band = 0; band < 3; ++band) {
        const float foot = 0.64f + 0.12f * static_cast<float>(band);
        addTurned(mesh.paint(band == 1 ? white : red), {{7, foot}, {7, foot + 0.12f}}, 7);
    }
}

} // namespace

void eggTanks(MeshBuilder& mesh) {
    for (const float x : {-36.0f, 36.0f}) {
        for (const float z : {-140.0f, -70.0f, 0.0f, 70.0f, 140.0f}) {
            const MeshBuilder::Placed egg(mesh, {x, 0, z});
            addTurned(mesh.paint(white, 0.25f),
                      {{17, 0}, {28, 16}, {31, 34}, {26, 56}, {14, 74}, {5, 80}, {5, 85}}, 9);
        }
        // Runs at 82, through the necks that span 80 to 85, and so links the row's five tanks.
        addBeam(mesh.paint(concrete), {x, 82, -140}, {x, 82, 140}, 5);
    }
}

void crane(MeshBuilder& mesh) {
    constexpr float gantry = 84;
    const Vec3 apex{0, 142, 20};
    const Vec3 boomTip{0, 168, 108};
    mesh.paint(Colour::hex(0xe8562c));
    for (const float x : {-20.0f, 20.0f}) {
        for (const float z : {-24.0f, 24.0f})
            addBeam(mesh, {x, 0, z}, {x, gantry, z}, 6);
        addBeam(mesh, {x, 34, -24}, {x, 34, 24}, 5);
        addBeam(mesh, {x, 34, -24}, {x, gantry, 24}, 4);
        addBeam(mesh, {x, gantry, 24}, apex, 4.5f);
    }
    mesh.box({0, gantry, 0}, {46, 6, 54});
    addBeam(mesh, {0, gantry, -70}, {0, gantry, 26}, 10);
    // The boom is raised: it climbs 84 over a run of 82, about 45 degrees. The stays from the apex
    // must end on the same points if it is moved.
    addBeam(mesh, {0, gantry, 26}, boomTip, 8);
    addBeam(mesh.paint(white), apex, {0, gantry, -66}, 3);
    addBeam(mesh, apex, boomTip, 2.5f);
    mesh.box({0, gantry + 12, -40}, {22, 15, 30});
    Random random;
    addContainers(mesh, {0, 0, -75}, {4, 1}, random);
}

void refinery(MeshBuilder& mesh) {
    for (const Vec2 tank : circleOutline({0, 0}, 190, 9)) {
        const MeshBuilder::Placed placed(mesh, atHeight(tank, 0));
        addStoreys(mesh, circleOutline({0, 0}, 46, 10), 0, 36, {white, Glazing::none});
    }
    Random random;
    for (const Vec2 column : circleOutline({0, 0}, 70, 6))
        mesh.paint(Colour::hex(0xb4bec6), 0.4f)
            .tube(atHeight(column, 0), atHeight(column, random.range(60.0f, 125.0f)), 10, 9, 6);
    addChimney(mesh, {0, 0}, 170);
    addChimney(mesh, {110, 20}, 140);
}

void mill(MeshBuilder& mesh) {
    addHouse(mesh, {220, 36, 80}, 14, 0, {Colour::hex(0xa9bcc8), Glazing::bands}, white);
    {
        // Overlaps the main hall by 5 in z, so no gap shows. The scope must end before the
        // chimneys, whose positions are measured from the mill's origin.
        const MeshBuilder::Placed boilerHouse(mesh, {-40, 0, 70});
        addStoreys(mesh, rectangle({100, 70}), 0, 78, {Colour::hex(0xb9694e), Glazing::ribs});
    }
    addChimney(mesh, {40, 75}, 170);
    addChimney(mesh, {80, 75}, 150);
}

void windTurbine(MeshBuilder& mesh) {
    const Vec3 hub{0, 145, 9};
    addTurned(mesh.paint(white), {{6, 0}, {3.5f, hub.y}}, 6);
    mesh.box({0, hub.y, 0}, {9, 9, 22});
    for (const float angle : {20.0f, 140.0f, 260.0f})
        mesh.tube(hub, hub + Vec3{headingVector(angle) * 76.0f, 0}, 4.5f, 1.5f, 4);
}

void sulphurPiles(MeshBuilder& mesh) {
    for (const float z : {-65.0f, 0.0f, 75.0f})
        mesh.paint(Colour::hex(0xf6dc32)).tube({0, 0, z}, {0, 55 - std::abs(z) * 0.15f, z}, 72, 2, 10);
}

void slabRock(MeshBuilder& mesh) {
    const Vec3 peak{30, 430, -300};
    const Vec3 shoulder{-150, 300, -210};
    const Vec3 left{-330, -110, 200};
    const Vec3 toe{-40, -110, 260};
    const Vec3 right{330, -110, 190};
    const Vec3 back{0, -110, -330};
    // The forest climbs its foot.
    const auto facet = [&mesh](Vec3 a, Vec3 b, Vec3 c, std::uint32_t rock) {
        // Each facet gets three vertices of its own, since shared ones could not hold a different
        // normal for each face.
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        std::uint32_t last = 0;
        for (const Vec3 corner : {a, b, c})
            last = mesh.vertex({corner, normal, Colour::hex(corner.y < 0 ? 0x4c6c40 : rock)});
        mesh.triangle(last - 2, last - 1, last);
    };
    facet(left, toe, shoulder, 0xb8927a);
    facet(toe, peak, shoulder, 0xd4ac8c);
    facet(toe, right, peak, 0xc8a084);
    facet(right, back, peak, 0x86695a);
    facet(back, shoulder, peak, 0x86695a);
    facet(back, left, shoulder, 0x86695a);
}

} // namespace zv::landmarks
