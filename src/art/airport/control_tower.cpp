/*
 * Builds what is seen of a control tower from outside: a lobby, one of three kinds of shaft, an
 * eight-sided cab shell and a radar antenna. buildControlTower works upward from the pavement,
 * tells the shaft how high to reach, then builds the cab in a nested frame whose origin is the
 * controller's eye. Shaft and cab meet in a ring of radius 18 at `cabFloor`; each shaft and
 * buildCabShell repeat that number, so it has to change in all of them together. The antenna is a
 * separate mesh under the "radar" child, whose position must be set beforehand.
 */
#include "art/airport/control_tower.h"

#include "art/airport/groundwork.h"
#include "art/airport/style.h"
#include "art/props.h"

#include <array>

namespace zv {
namespace {

// The eye range of shell and antenna starts here, 4 units beyond the tower's radius, which keeps
// them out of the view from the cab.
constexpr float outside = Tower::radius + 4;
constexpr int cabSides = 8;
// Heights from the controller's eye.
constexpr float cabFloor = -11;
constexpr float sill = -5;
constexpr float ceiling = 7;
// The antenna's pedestal ends at this height. The roof's point lies 2 higher, so the pedestal's
// foot is sunk in the roof.
constexpr float roofTop = 12;

/// Flat-sided, between two rings given as (radius, height).
void facets(MeshBuilder& mesh, Vec2 low, Vec2 high, int sides) {
    // The loop repeats the first spoke so that the last side closes. A radius of 0 in either ring
    // draws its corners together and turns the sides into triangles, which is how the cab roof
    // comes to a point.
    const Outline spokes = looped(circleOutline(Vec2{0}, 1, sides));
    for (std::size_t i = 1; i < spokes.size(); ++i)
        mesh.face({atHeight(spokes[i - 1] * low.x, low.y), atHeight(spokes[i - 1] * high.x, high.y),
                   atHeight(spokes[i] * high.x, high.y), atHeight(spokes[i] * low.x, low.y)});
}

void raiseRoundShaft(Fabric& fabric, float top, const AirportStyle& style) {
    // Each is the top of a band: (radius, share of the height).
    const std::array<std::pair<Vec2, Colour>, 7> bands{{{{10.5f, 0.35f}, style.wall},
                                                        {{9, 0.62f}, style.wall},
                                                        {{9, 0.68f}, style.accent},
                                                        {{9, 0.73f}, style.frame},
                                                        {{9.3f, 0.79f}, style.accent},
                                                        {{11, 0.9f}, style.wall},
                                                        {{18, 1}, style.wall}}};
    // The foot of the lowest band. The exchange below hands each band the ring where the last one
    // ended, so no gap can open: with a top of 100 the first runs from radius 14 at 0 to 10.5 at
    // 35, the next on to 9 at 62.
    Vec2 low{14, 0};
    for (const auto& [ring, colour] : bands) {
        const Vec2 high{ring.x, ring.y * top};
        fabric.solid.paint(colour).lathe(Vec3{0}, std::array{std::exchange(low, high), high}, 14);
    }
}

void raiseSquareShaft(Fabric& fabric, float top, const AirportStyle& style) {
    constexpr int flights = 6;
    // The flights fill 93% of the height and leave the rest to the flare under the cab. With a top
    // of 200 a flight is 31 high, 28 of wall and 3 of frame; the walls end at 186 and the flare
    // runs from 183 to 200, overlapping the last frame band.
    const float flight = top * 0.93f / flights;
    float level = 0;
    for (int i = 0; i < flights; ++i)
        level = raiseWalls(
            fabric, rectangle({19, 19}), level,
            {glazed(flight - 3, i == 0 ? style.plinth : style.wall, style.glass, 19, 14), {3, style.frame}});
    facets(fabric.solid.paint(style.wall), {11, level - 3}, {18, top}, cabSides);
}

void raiseTwinLegs(Fabric& fabric, float top, const AirportStyle& style) {
    // The legs stand 24 apart, centre to centre, which is also the length of the floors hung
    // between them.
    for (const float x : {-12.0f, 12.0f})
        fabric.solid.paint(style.frame).tube(axisX * x, {x, top, 0}, 6, 6, 10);
    for (const float share : {0.55f, 0.68f, 0.81f}) {
        const float level = top * share;
        const Outline floor = rectangle({24, 15});
        layDeck(fabric, floor,
                raiseWalls(fabric, floor, level, {{5, style.wall}, style.curtainWall(6), {5, style.wall}}),
                style.deck, style.frame);
    }
    // Starting from radius 0, this is a shallow upturned cone that closes the cab's underside,
    // since there is no shaft between the legs to meet it.
    facets(fabric.solid.paint(style.frame), {0, top - 4}, {18, top}, cabSides);
}

/// About the controller's eye.
void buildCabShell(Fabric& fabric, const AirportStyle& style) {
    constexpr float sillRadius = 17;
    constexpr float headRadius = 21;
    MeshBuilder& mesh = fabric.solid;
    facets(mesh.paint(style.frame), {18, cabFloor}, {Tower::radius, cabFloor + 2}, cabSides);
    mesh.floor(circleOutline(Vec2{0}, Tower::radius, cabSides), cabFloor + 2);
    addRailing(fabric.trim.paint(style.frame), circleOutline(Vec2{0}, Tower::radius - 0.5f, cabSides),
               cabFloor + 2);
    facets(mesh.paint(style.accent), {sillRadius, cabFloor + 2}, {sillRadius, sill}, cabSides);
    facets(mesh.paint(style.glass, finish::glassGloss), {sillRadius, sill}, {headRadius, ceiling}, cabSides);
    // The spokes have the same count and directions as the corners of the glass, so each bar
    // covers a joint between two panes. They take the frame colour that the railing left set on
    // `trim`.
    for (const Vec2 spoke : circleOutline(Vec2{0}, 1, cabSides))
        strut(fabric.trim, atHeight(spoke * sillRadius, sill), atHeight(spoke * headRadius, ceiling), 0.9f);
    facets(mesh.paint(style.frame), {headRadius, ceiling}, {headRadius + 2, ceiling + 2}, cabSides);
    facets(mesh.paint(style.roof), {headRadius + 2, ceiling + 2}, {0, roofTop + 2}, cabSides);

    // The mast starts at the height of the roof's rim. At 12 from the middle the sloping roof is
    // already over 2 units higher, so the foot is hidden inside it.
    strut(fabric.trim.paint(finish::white), {12, ceiling + 2, 0}, {12, roofTop + 7, 0}, 0.5f);
    fabric.lamps.paint(Colour::hex(0xff3d32)).ellipsoid({12, roofTop + 7, 0}, Vec3{1}, 6);
}

/// A curved reflector and its feed, on a pedestal that reaches `drop` down to the roof.
void buildAntenna(Object& radar, float drop) {
    Fabric fabric;
    MeshBuilder& mesh = fabric.solid;
    mesh.paint(finish::white).tube(axisY * -drop, Vec3{0}, 2.4f, 1.2f, 8);
    strut(mesh, Vec3{0}, {0, 1, 7}, 0.7f);
    mesh.box({0, 1.8f, 7}, Vec3{1.6f});
    for (int panel = -2; panel <= 2; ++panel) {
        const auto out = static_cast<float>(panel);
        // The offset grows with the square of the distance from the middle, giving z of -1, -0.45
        // and 1.2 for panels 0, 1 and 2, while each step turns a panel 14 degrees further to
        // follow the curve.
        const MeshBuilder::Placed placed(mesh, {out * 4.2f, 2.6f, out * out * 0.55f - 1},
                                         {-10, out * -14, 0});
        mesh.paint(panel % 2 == 0 ? finish::safetyOrange : finish::white).box(Vec3{0}, {4.5f, 6, 0.6f});
    }
    fabric.addTo(radar, "antenna", {.nearest = outside});
}

} // namespace

void buildControlTower(Object& tower, const Airfield& field) {
    const AirportStyle& style = styleOf(field.airport);
    const float eye = field.tower.height;
    Fabric fabric;
    {
        // The tower is turned to match the first stand, so the field must have at least one.
        const Fabric::Placed ground(fabric, axisY * pavementLevel, field.stands.front().frame.heading);
        const Outline lobby = circleOutline(Vec2{0}, Tower::radius, cabSides);
        layDeck(fabric, lobby,
                raiseWalls(fabric, lobby, 0, {{3, style.plinth}, style.windows(7), {2, style.wall}}),
                style.deck, style.frame);
        // Measured from the pavement, because `ground` has already lifted the origin there. The
        // cab's frame below subtracts the same level, and must be made while `ground` is still in
        // force.
        const float top = eye + cabFloor - pavementLevel;
        switch (style.shaft) {
        case TowerShaft::round: raiseRoundShaft(fabric, top, style); break;
        case TowerShaft::square: raiseSquareShaft(fabric, top, style); break;
        case TowerShaft::twinLegs: raiseTwinLegs(fabric, top, style); break;
        }
        const Fabric::Placed cab(fabric, axisY * (eye - pavementLevel));
        buildCabShell(fabric, style);
    }
    fabric.addTo(tower, "shell", {.nearest = outside});

    Object& radar = tower.child("radar");
    // The pedestal's length is whatever lies between the radar's position and `roofTop`: a radar
    // 20 above the eye gets one of 8.
    buildAntenna(radar, radar.transform().position().y - eye - roofTop);
}

} // namespace zv
