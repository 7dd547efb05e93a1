/*
 * Builds the airport's lesser buildings out of stacked wall bands, boxes, lathed bands and decks,
 * each about the origin with x across, y up and the front toward +z. Wall heights are fractions of
 * the size asked for, and raiseWalls hands back the height it reached, on which the fire station
 * and the office set what comes next. A Fabric::Placed moves whatever is drawn while it is in
 * scope, so braces and loop bodies decide which parts share a position.
 */
#include "art/airport/buildings.h"

#include "art/airport/groundwork.h"
#include "art/airport/lettering.h"
#include "art/props.h"

#include <array>

namespace zv {
namespace {

constexpr Colour cladding = Colour::hex(0xe9ebe8);
constexpr Colour fireRed = Colour::hex(0xd6362b);
constexpr Colour gloom = Colour::hex(0x2b323c);

} // namespace

void buildHangar(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    // The four bands below take 0.14, 0.52, 0.16 and 0.18 of the eaves height, which add up to 1,
    // so the walls end where the roof begins. A hangar 50 high has eaves at 33 and a roof that
    // rises 17.
    const float eaves = size.y * 0.66f;
    raiseWalls(fabric, rectangle(onMap(size)), 0,
               {{eaves * 0.14f, style.plinth},
                {eaves * 0.52f, cladding.shaded(0.86f), 20, 1, cladding},
                glazed(eaves * 0.16f, cladding, style.glass, 20, 1.5f),
                {eaves * 0.18f, cladding}});
    {
        // addRoof runs its ridge along x. The quarter turn brings the ridge along z, so that a
        // shaped end faces the front, and is why x and z change places in the size below. The
        // braces end the placement before the doors are set out from the ground.
        const Fabric::Placed roof(fabric, axisY * eaves, 90);
        const bool pitched =
            style.architecture == Architecture::lodge || style.architecture == Architecture::boathouse;
        addRoof(fabric, pitched ? RoofSection::gable : RoofSection::vault, {size.z, size.y - eaves, size.x},
                {lerp(style.roof, cladding, 0.2f), style.frame, cladding});
    }

    // The sliding doors stand a third open.
    const float doorHeight = eaves * 0.86f;
    const float front = size.z / 2;
    // The dark opening reaches 0.2 of the width to each side, while the leaves begin at 0.17, so
    // its edges stay hidden behind them.
    fabric.trim.paint(gloom).box({0, doorHeight / 2, front}, {size.x * 0.4f, doorHeight, 1.4f});
    fabric.trim.paint(style.accent).box({0, doorHeight + 1.2f, front}, {size.x * 0.96f, 2.4f, 6});
    for (const float side : {-1.0f, 1.0f}) {
        // A leaf is 0.3 of the width and centred at 0.32, so it spans 0.17 to 0.47. That leaves
        // 0.34 clear between the two, and the rail above, 0.48 to each side, still covers their
        // outer ends.
        const Fabric::Placed leaf(fabric, {side * size.x * 0.32f, 0, front + 1});
        raiseWalls(fabric, rectangle({size.x * 0.3f, 2}), 0,
                   {{doorHeight * 0.55f, style.accent.shaded(0.75f), 13, 0.8f, style.accent},
                    glazed(doorHeight * 0.15f, style.accent, cladding, 13, 1.8f),
                    {doorHeight * 0.3f, style.accent.shaded(0.75f), 13, 0.8f, style.accent}});
    }
    // The name is sized by height until it would pass half the width of the hangar. With a hangar
    // 50 high and 60 wide, and a name 6 wide at size 1, the choice is between 6.5 and 30 / 6 = 5,
    // so 5 is used.
    letterUpright(fabric.fine.paint(style.accent), style.name,
                  {0, eaves + (size.y - eaves) * 0.26f, front + 0.5f},
                  std::min(size.y * 0.13f, size.x * 0.5f / letteringWidth(style.name, 1)));
}

void buildTank(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    constexpr int sides = 14;
    // The margin of 2 leaves room for the stair, which climbs at radius + 1. Both sides of the
    // footprint must be more than 4, or no radius is left.
    const float radius = std::min(size.x, size.z) / 2 - 2;
    const float shoulder = size.y * 0.88f;
    // Lathes one band between two (radius, height) points. Each call starts at the point where the
    // one before ended, so the shell has no gaps; the last runs in to radius 0 and closes the top
    // as a cone.
    const auto band = [&](Colour colour, Vec2 from, Vec2 to) {
        fabric.trim.paint(colour, finish::paintGloss).lathe(Vec3{0}, std::array{from, to}, sides);
    };
    // The lodge's tanks hold retardant for the water bombers.
    const bool retardant = style.architecture == Architecture::lodge;
    const Colour shell = retardant ? fireRed : finish::white;
    band(shell, {radius, 0}, {radius, shoulder * 0.62f});
    band(retardant ? finish::white : style.accent, {radius, shoulder * 0.62f}, {radius, shoulder * 0.8f});
    band(shell, {radius, shoulder * 0.8f}, {radius, shoulder});
    band(cladding, {radius, shoulder}, {0, size.y});
    fabric.bulk.prism(circleOutline(Vec2{0}, radius, sides), 0, shoulder);
    fabric.fine.paint(finish::steel).tube(axisY * shoulder, axisY * (size.y + 1.5f), 2.2f, 2.2f, 6);

    constexpr int flights = 5;
    // Foot or head of a flight, for 0 to 5. The stair turns from -40 to 70 degrees as it climbs to
    // the shoulder: landing 2 has a share of 0.4, so it lies at 4 degrees and 0.4 of the shoulder
    // height.
    const auto landing = [&](int flight) {
        const float share = static_cast<float>(flight) / flights;
        return atHeight(headingVector(110 * share - 40) * (radius + 1), shoulder * share);
    };
    for (int flight = 0; flight < flights; ++flight)
        strut(fabric.fine.paint(finish::safetyYellow), landing(flight), landing(flight + 1), 1.4f);
}

void buildFireStation(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    const Outline outline = rectangle(onMap(size));
    const float doors = size.y * 0.6f;
    // The bands come to 0.18 + 0.3 + 0.35 + 0.1 = 0.93 of the height, so the deck and the name
    // board must follow the returned top and not size.y.
    const float top = raiseWalls(fabric, outline, 0,
                                 {{doors * 0.3f, style.plinth},
                                  glazed(doors * 0.5f, cladding, style.glass, 16, 8),
                                  {size.y * 0.35f, cladding},
                                  {size.y * 0.1f, fireRed}});
    layDeck(fabric, outline, top, style.deck, finish::white);
    for (const float bay : {-1.0f, 0.0f, 1.0f}) {
        // Bays are 0.31 of the width apart and doors 0.27 wide, which leaves a pier of 0.04
        // between neighbours.
        const Fabric::Placed door(fabric, {bay * size.x * 0.31f, 0, size.z / 2});
        raiseWalls(fabric, rectangle({size.x * 0.27f, 1.6f}), 0,
                   {{doors * 0.55f, fireRed},
                    glazed(doors * 0.25f, fireRed, gloom, 6, 1.4f),
                    {doors * 0.2f, fireRed}});
    }
    addNameBoard(fabric, "FIRE RESCUE", {0, top + 2, size.z / 2 + 1.6f}, 5, size.x * 0.8f, fireRed);

    // Stays in force to the end of the function, so anything added after it would move up to the
    // watch room as well.
    const Fabric::Placed watch(fabric, {size.x * 0.36f, top, -size.z * 0.2f});
    const Outline room = rectangle({15, 15});
    layDeck(fabric, room, raiseWalls(fabric, room, 0, {{11, fireRed}, style.curtainWall(5)}), cladding,
            finish::white);
}

void buildOffice(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    const Outline outline = rectangle(onMap(size));
    // Storeys are about 9 high and share the height evenly: 40 gives 4 storeys of 10. The minimum
    // of 1 keeps a building under 4.5 from dividing by zero below.
    const float storeys = std::max(std::round(size.y / 9), 1.0f);
    const float storey = size.y / storeys;
    float level = 0;
    for (int floor = 0; floor < static_cast<int>(storeys); ++floor)
        level = raiseWalls(fabric, outline, level,
                           {{storey * 0.25f, floor == 0 ? style.plinth : style.wall},
                            style.windows(storey * 0.55f),
                            {storey * 0.2f, style.wall}});
    // The canopy starts 1 inside the front wall and reaches 7 beyond it, so no gap shows where
    // they meet.
    fabric.trim.paint(style.accent).box({0, 7, size.z / 2 + 3}, {size.x * 0.3f, 1.2f, 8});
    // The hipped roof adds its 13 on top of size.y and replaces both the deck and the roof plant,
    // hence the early return.
    if (style.architecture == Architecture::pavilions || style.architecture == Architecture::lodge) {
        const Fabric::Placed roof(fabric, axisY * level);
        addHippedRoof(fabric, {size.x, 13, size.z}, style.glazedRoof());
        return;
    }
    layDeck(fabric, outline, level, style.deck, style.frame);
    const Fabric::Placed roof(fabric, axisY * (level + 1.6f));
    addRoofPlant(fabric, size.x * 0.9f, style);
}

void buildTerrace(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    constexpr std::array parasols{Colour::hex(0xf2503c), Colour::hex(0xffc93a), Colour::hex(0x2fa7d8)};
    const Outline outline = rectangle(onMap(size));
    // Leaves 1.6 for the deck, so that the floor comes out at size.y, where the railing and the
    // tables stand.
    const float walls = size.y - 1.6f;
    raiseWalls(fabric, grown(outline, -2), 0,
               {{walls * 0.2f, style.plinth}, style.windows(walls * 0.6f), {walls * 0.2f, style.wall}});
    layDeck(fabric, outline, walls, Colour::hex(0xd2a873), style.frame);
    addRailing(fabric.fine.paint(style.frame), outline, size.y);

    std::size_t count = 0;
    const float z = -size.z * 0.22f;
    for (const plan::Frame& table : stations(std::array{Vec2{-size.x / 2, z}, Vec2{size.x / 2, z}}, 17)) {
        const Vec3 foot = atHeight(table.origin, size.y);
        strut(fabric.trim.paint(finish::white), foot, foot + axisY * 6.0f, 0.4f);
        fabric.trim.floor(circleOutline(table.origin, 2, 6), size.y + 1.8f);
        // The colours repeat from the fourth table on. The pole ends at 6, inside the cone that
        // spans 5.4 to 7.6, so its tip does not show.
        fabric.trim.paint(parasols[count++ % parasols.size()])
            .tube(foot + axisY * 5.4f, foot + axisY * 7.6f, 5.5f, 0, 8);
    }
}

} // namespace zv
