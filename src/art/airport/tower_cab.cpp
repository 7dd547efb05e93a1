/*
 * Furnishes the inside of a control tower's cab, modelled around the eye at its centre. furnishCab
 * turns one bay six times about the vertical axis to close the ring, and adds a desk with two
 * screens on four of those turns. All parts gather in one Fabric, which is attached last to a
 * child object raised to the height of the eye. A single Random runs through the whole loop, so
 * the order of the calls decides what each desk and screen shows.
 */
#include "art/airport/control_tower.h"

#include "art/airport/fabric.h"
#include "art/airport/groundwork.h"
#include "art/props.h"
#include "engine/chance.h"
#include "shift/tower_height.h"

#include <array>

namespace zv {
namespace {

// All is measured from the eye. The glass runs down to the floor and the consoles stand in the corners, so
// that the middle of the view is clear at any pitch that the camera allows.
constexpr int bays = 6;
// The tangent of 30 degrees, half the angle of one of six bays. It must change with the number of
// bays, or neighbours no longer meet at the mullions.
constexpr float halfBayTangent = 0.57735f;
/// As (distance, height).
constexpr Vec2 sill{4.6f, -6.5f};
constexpr Vec2 rail{5.9f, -2.9f};
constexpr Vec2 head{7.6f, 2.05f};
constexpr float deskHeight = -3;

constexpr Colour frame = Colour::hex(0x5b6875);
constexpr Colour desk = Colour::hex(0xd9dee2);
constexpr Colour beech = Colour::hex(0xe0ac6a);
constexpr Colour bezel = Colour::hex(0x1d232b);
constexpr Colour screenGlow = Colour::hex(0x0c2a33);
constexpr Colour trace = Colour::hex(0x3fe0a0);
constexpr std::array stripColours{Colour::hex(0xffd45c), Colour::hex(0x8fd0ff), Colour::hex(0xf4f4ee)};

/// Where an edge of a bay meets the mullion on one side.
Vec3 cornerOf(Vec2 edge, float side) {
    // At the sill, 4.6 out, the corners lie about 2.66 to either side.
    return {side * edge.x * halfBayTangent, edge.y, edge.x};
}

/// The band of one bay between two edges, the first being the lower in view.
void band(MeshBuilder& mesh, Vec2 low, Vec2 high) {
    mesh.face({cornerOf(low, -1), cornerOf(high, -1), cornerOf(high, 1), cornerOf(low, 1)});
}

void buildBay(MeshBuilder& mesh) {
    const Vec2 skirting = sill - Vec2{0.25f, 0};
    // At distance 0 both corners fall on one point, so this band is a triangle, and the six of
    // them together close the floor.
    band(mesh.paint(Colour::hex(0x2f4560)), {0, sill.y}, skirting);
    band(mesh.paint(finish::steel), skirting, sill);
    band(mesh.paint(frame), head, head + Vec2{0, 0.3f});
    // The ceiling closes in the same way, at a point 3.05 above the eye.
    band(mesh.paint(finish::chrome), head + Vec2{0, 0.3f}, {0, head.y + 1});
    // One mullion for each bay is enough, since the neighbour supplies the one on the other side.
    strut(mesh.paint(frame), cornerOf(sill, 1), cornerOf(head + Vec2{0, 0.2f}, 1), 0.08f);
    mesh.paint(beech, finish::paintGloss).tube(cornerOf(rail, -1), cornerOf(rail, 1), 0.05f, 0.05f, 6);
}

// A screen's picture lies on y = 0 with its top toward +z, 1.2 by 0.7.
constexpr float ink = 0.006f;

void showRadar(MeshBuilder& mesh, Random& random) {
    // Rings, sweep and blips lie one, two and three times `ink` above the screen, so that no two
    // kinds of mark share a plane.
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
        // The rows run from 0.26 down to -0.24, within the picture's half height of 0.35.
        const float z = 0.26f - 0.1f * static_cast<float>(row);
        mesh.paint(random.pick(stripColours))
            .floor(rectangle({}, z - 0.025f, z + 0.025f, -0.53f, -0.33f), ink);
        mesh.paint(trace.shaded(0.7f))
            .floor(rectangle({}, z - 0.012f, z + 0.012f, -0.27f, random.range(0.0f, 0.52f)), ink);
    }
}

void addScreen(Fabric& fabric, float x, void (*show)(MeshBuilder&, Random&), Random& random) {
    const Vec3 centre{x, deskHeight + 0.55f, 5.8f};
    const Vec3 lean{-52, x * 12, 0};
    // The casing and the picture go to different builders, so the same frame is set on both to
    // keep them together. The screens at -0.7 and 0.7 turn 8.4 degrees in opposite directions.
    const MeshBuilder::Placed casing(fabric.trim, centre, lean);
    const MeshBuilder::Placed picture(fabric.lamps, centre, lean);
    // Its upper face is at -0.01, just behind the picture at 0.
    fabric.trim.paint(bezel, finish::paintGloss).box(axisY * -0.06f, {1.3f, 0.1f, 0.8f});
    fabric.trim.box({0, -0.2f, -0.35f}, {0.2f, 0.16f, 0.8f});
    fabric.lamps.paint(screenGlow).floor(rectangle({1.2f, 0.7f}), 0);
    show(fabric.lamps, random);
}

/// With a keyboard, a rack of flight strips and a mug.
void buildDesk(MeshBuilder& mesh, Random& random) {
    const MeshBuilder::Placed top(mesh, {0, deskHeight, 5.3f});
    const Outline outline = roundCorners(rectangle({2.9f, 1.4f}), 0.3f, true, 30);
    mesh.paint(beech).prism(grown(outline, 0.05f), -0.12f, -0.01f);
    mesh.paint(desk).floor(outline, 0);
    // A leg from the floor, 3.5 below the desk top, to just under the top.
    mesh.paint(frame).walls(rectangle({0.4f, 0.3f}), sill.y - deskHeight, -0.1f);

    mesh.paint(bezel).box({-0.4f, 0.03f, -0.3f}, {1.1f, 0.06f, 0.4f});
    for (const float z : {-0.41f, -0.3f, -0.19f})
        for (const plan::Frame& key : stations(std::array{Vec2{-0.9f, z}, Vec2{0.1f, z}}, 0.1f))
            mesh.paint(finish::steel).floor(rectangle(key, -0.038f, 0.038f, -0.04f, 0.04f), 0.07f);
    mesh.paint(bezel).box({0.8f, 0.02f, -0.25f}, {0.8f, 0.04f, 0.64f});
    for (const float z : {-0.47f, -0.32f, -0.17f, -0.02f})
        mesh.paint(random.pick(stripColours)).box({0.8f, 0.05f, z}, {0.7f, 0.03f, 0.1f});
    const Vec3 mug{-1.2f, 0, -0.15f};
    mesh.paint(finish::safetyOrange, finish::paintGloss).tube(mug, mug + axisY * 0.24f, 0.1f, 0.11f);
    // A hair above the mug's upper end at 0.24, so that the drink is not hidden by it.
    mesh.paint(Colour::hex(0x3a2415)).floor(circleOutline(onMap(mug), 0.09f, 10), 0.245f);
}

} // namespace

void furnishCab(Object& cab, Airport airport) {
    Fabric fabric;
    Random random;
    for (int bay = 0; bay < bays; ++bay) {
        const Fabric::Placed placed(fabric, Vec3{0}, 360.0f * static_cast<float>(bay) / bays);
        buildBay(fabric.trim);
        // Two corners ahead and two behind.
        if (bay % 3 == 1)
            continue;
        // Added to the turn of the bay, this puts the desks at 22, 158, 202 and 338 degrees: 22 to
        // either side of straight ahead and of straight behind.
        const Fabric::Placed corner(fabric, Vec3{0}, bay % 3 == 0 ? 22 : 38);
        buildDesk(fabric.trim, random);
        addScreen(fabric, -0.7f, showRadar, random);
        addScreen(fabric, 0.7f, showFlights, random);
    }
    Object& eye = cab.addChild("eye", axisY * cabBelowEye(airport));
    fabric.addTo(eye, "interior", {.farthest = 1});
}

} // namespace zv
