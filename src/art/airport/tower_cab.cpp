#include "art/airport/control_tower.h"

#include "art/airport/fabric.h"
#include "art/airport/groundwork.h"
#include "art/props.h"
#include "engine/chance.h"
#include "shift/tower_height.h"

#include <array>

namespace zv {
namespace {

// All is measured from the eye. The sill is 26 degrees below the horizon and no screen rises above 21, so the
// first view loses only its bottom tenth.
constexpr int bays = 6;
constexpr float halfBayTangent = 0.57735f;
constexpr Vec2 deskEdge{3.4f, -3.25f};
constexpr Vec2 sill{6.2f, -3.05f};
constexpr Vec2 head{7.4f, 2.02f};

constexpr Colour frame = Colour::hex(0x39444f);
constexpr Colour desk = Colour::hex(0x55626f);
constexpr Colour bezel = Colour::hex(0x1d232b);
constexpr Colour screenGlow = Colour::hex(0x0c2a33);
constexpr Colour trace = Colour::hex(0x3fe0a0);
constexpr std::array stripColours{Colour::hex(0xffd45c), Colour::hex(0x8fd0ff), Colour::hex(0xf4f4ee)};

/// The band of one bay between two (distance, height) edges, facing the eye if `near` is the lower in view.
void band(MeshBuilder& mesh, Vec2 near, Vec2 far) {
    const auto corner = [](Vec2 edge, float side) {
        return Vec3{side * edge.x * halfBayTangent, edge.y, edge.x};
    };
    mesh.face({corner(near, -1), corner(far, -1), corner(far, 1), corner(near, 1)});
}

void buildBay(Fabric& fabric) {
    MeshBuilder& mesh = fabric.trim;
    band(mesh.paint(bezel), {0, -6}, {deskEdge.x, -6});
    band(mesh.paint(frame), {deskEdge.x, -6}, deskEdge);
    band(mesh.paint(Colour::hex(0xc79a62)), deskEdge, deskEdge + Vec2{0.14f, 0});
    band(mesh.paint(desk), deskEdge + Vec2{0.14f, 0}, {sill.x - 0.2f, deskEdge.y});
    band(mesh.paint(frame), {sill.x - 0.2f, deskEdge.y}, {sill.x - 0.2f, sill.y});
    band(mesh.paint(finish::steel), {sill.x - 0.2f, sill.y}, sill);
    band(mesh.paint(frame), head, head + Vec2{0, 0.3f});
    band(mesh.paint(finish::chrome), head + Vec2{0, 0.3f}, {0, head.y + 1});
    strut(mesh.paint(frame), {sill.x * halfBayTangent, sill.y - 0.2f, sill.x},
          {head.x * halfBayTangent, head.y + 0.2f, head.x}, 0.075f);
}

// A screen's picture lies on y = 0 with its top toward +z, 1.2 by 0.7.
constexpr float ink = 0.006f;

void showRadar(MeshBuilder& mesh, Random& random) {
    for (const float radius : {0.1f, 0.2f, 0.3f})
        mesh.paint(trace.shaded(0.55f)).strip(circleOutline(Vec2{0}, radius, 20), 0.008f, ink, true);
    mesh.paint(trace).strip(std::array{Vec2{0}, headingVector(random.range(0.0f, 360.0f)) * 0.3f}, 0.012f,
                            2 * ink);
    for (int blip = 0; blip < 7; ++blip)
        mesh.paint(random.pick(stripColours))
            .floor(circleOutline({random.range(-0.5f, 0.5f), random.range(-0.28f, 0.28f)}, 0.016f, 4),
                   3 * ink);
}

void showFlights(MeshBuilder& mesh, Random& random) {
    for (int row = 0; row < 6; ++row) {
        const float z = 0.26f - 0.1f * static_cast<float>(row);
        mesh.paint(random.pick(stripColours))
            .floor(rectangle({}, z - 0.025f, z + 0.025f, -0.53f, -0.33f), ink);
        mesh.paint(trace.shaded(0.7f))
            .floor(rectangle({}, z - 0.012f, z + 0.012f, -0.27f, random.range(0.0f, 0.52f)), ink);
    }
}

void addScreen(Fabric& fabric, float x, void (*show)(MeshBuilder&, Random&), Random& random) {
    const Vec3 centre{x, deskEdge.y + 0.55f, 5.5f};
    const Vec3 lean{-52, x * 7, 0};
    const MeshBuilder::Placed casing(fabric.trim, centre, lean);
    const MeshBuilder::Placed picture(fabric.lamps, centre, lean);
    fabric.trim.paint(bezel, finish::paintGloss).box(axisY * -0.06f, {1.3f, 0.1f, 0.8f});
    fabric.trim.box({0, -0.2f, -0.35f}, {0.2f, 0.16f, 0.8f});
    fabric.lamps.paint(screenGlow).floor(rectangle({1.2f, 0.7f}), 0);
    show(fabric.lamps, random);
}

/// A keyboard, a rack of flight strips and a mug.
void layDesk(MeshBuilder& mesh, Random& random) {
    const MeshBuilder::Placed top(mesh, {0, deskEdge.y, 4.4f});
    mesh.paint(bezel).box({-0.6f, 0.03f, 0}, {1.1f, 0.06f, 0.4f});
    for (const float z : {-0.11f, 0.0f, 0.11f})
        for (const plan::Frame& key : stations(std::array{Vec2{-1.1f, z}, Vec2{-0.1f, z}}, 0.1f))
            mesh.paint(finish::steel).floor(rectangle(key, -0.038f, 0.038f, -0.04f, 0.04f), 0.07f);
    mesh.paint(bezel).box({0.9f, 0.02f, 0.1f}, {0.9f, 0.04f, 0.8f});
    for (int strip = 0; strip < 5; ++strip)
        mesh.paint(random.pick(stripColours))
            .box({0.9f, 0.05f, 0.4f - 0.15f * static_cast<float>(strip)}, {0.8f, 0.03f, 0.1f});
    const Vec3 mug{random.range(-2.0f, -1.6f), 0, 0.3f};
    mesh.paint(finish::safetyOrange, finish::paintGloss).tube(mug, mug + axisY * 0.24f, 0.1f, 0.11f);
    mesh.paint(Colour::hex(0x3a2415)).floor(circleOutline(onMap(mug), 0.09f, 10), 0.245f);
}

} // namespace

void furnishCab(Object& cab, Airport airport) {
    Fabric fabric;
    Random random;
    for (int bay = 0; bay < bays; ++bay) {
        const Fabric::Placed placed(fabric, Vec3{0}, 360.0f * static_cast<float>(bay) / bays);
        buildBay(fabric);
        if (bay % 2 != 0) {
            addScreen(fabric, 0, showFlights, random);
            continue;
        }
        addScreen(fabric, -1.45f, showFlights, random);
        addScreen(fabric, 0, showRadar, random);
        addScreen(fabric, 1.45f, showRadar, random);
        layDesk(fabric.trim, random);
    }
    Object& eye = cab.addChild("eye", axisY * cabBelowEye(airport));
    fabric.addTo(eye, "interior", {.farthest = 1});
}

} // namespace zv
