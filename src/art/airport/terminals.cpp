/*
 * Builds an airport's terminals, piers and gate houses in its style and puts up the name board. A
 * terminal or a pier starts as a concourse from raiseConcourse, which returns the height of its
 * roof, and whatever stands on top is placed at that height. In a terminal's own frame +z faces
 * the apron and -z the kerb. A Placed object sets the frame for what is built while it is in
 * scope, so the blocks around them matter. The name board and the gate houses both rely on
 * gateHouseOf and so agree on where the houses stand.
 */
#include "art/airport/buildings.h"

#include "art/airport/groundwork.h"
#include "art/airport/lettering.h"
#include "art/props.h"
#include "art/vehicles/jet_bridge.h"
#include "engine/chance.h"

#include <array>

namespace zv {
namespace {

/// Up to the floor that the jet bridges leave from.
constexpr float groundFloor = 6;
constexpr float deckThickness = 1.6f;
constexpr Colour shutter = Colour::hex(0x59626c);

// Half the terminal's height, within limits: 40 gives 20, 20 gives 15 and 60 gives 24.
// buildTerminal and nameTerminal both use it, which keeps the name board level with the roof it
// stands over.
float concourseHeight(float terminalHeight) {
    return std::clamp(terminalHeight * 0.5f, 15.0f, 24.0f);
}

/// Where a jet bridge's walkway ends.
Vec2 gateHouseOf(const Stand& stand) {
    return stand.frame.at(stand.setback - 2, jetBridgePivot.x);
}

/// Baggage doors below, and a tall glazed lounge above. Gives the height of the roof deck.
float raiseConcourse(Fabric& fabric, const Outline& outline, float height, const AirportStyle& style) {
    constexpr float band = 1.4f;
    // What remains once the fixed parts are taken off, so that the top of the deck comes out at
    // `height`. For 20 the lounge is 9.6: the courses add up to 5 + 1 + 1.4 + 9.6 + 1.4 = 18.4,
    // and the deck adds 1.6. The height must exceed 10.4 for a lounge to remain.
    const float lounge = height - groundFloor - 2 * band - deckThickness;
    const float top = raiseWalls(fabric, outline, 0,
                                 {{groundFloor - 1, style.plinth, 48, 32, shutter},
                                  {1, style.plinth},
                                  {band, style.frame},
                                  style.windows(lounge),
                                  {band, style.accent}});
    layDeck(fabric, outline, top, style.deck, style.frame);
    return top + deckThickness;
}

/// Over the kerb where passengers are set down.
void addCanopy(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    constexpr float reach = 16;
    constexpr float height = 11;
    // The canopy starts at the kerb wall and reaches 16 out. Its posts stand 2 inside the outer
    // edge.
    const float z = -size.z / 2 - reach / 2;
    const float half = size.x * 0.3f;
    fabric.solid.paint(style.frame).box({0, height, z}, {2 * half, 1, reach});
    for (const plan::Frame& post : stations(std::array{Vec2{-half, z - 6}, Vec2{half, z - 6}}, 36))
        strut(fabric.fine.paint(style.accent), atHeight(post.origin, 0), atHeight(post.origin, height), 1);
}

void buildLink(Fabric& fabric, Vec2 from, Vec2 to, const AirportStyle& style) {
    constexpr float half = 5;
    const float length = glm::distance(from, to);
    const Fabric::Placed placed(fabric, atHeight(from, pavementLevel), headingOf(to - from));
    // Runs 5 past the far point, so that the end is buried in the building. The two points must
    // differ, or there is no heading to build along.
    const Outline outline = rectangle({}, 3, length + half, -half, half);
    const float top = raiseWalls(fabric, outline, 0, {{groundFloor + 1, style.plinth}, style.curtainWall(4)});
    layDeck(fabric, outline, top, style.deck, style.frame);
}

} // namespace

void addRoofPlant(Fabric& fabric, float length, const AirportStyle& style) {
    // Seeded by the length, so that roofs of one length get the same plant. The length must not be
    // negative, as the seed is unsigned.
    Random random(static_cast<std::uint64_t>(length));
    bool skylight = false;
    for (const plan::Frame& spot : stations(std::array{Vec2{-length / 2, 0}, Vec2{length / 2, 0}}, 42)) {
        const Fabric::Placed placed(fabric, atHeight(spot.origin, 0));
        // Flipped before the test, so the first station gets a skylight, the second a metal unit,
        // and so on in turn.
        skylight = !skylight;
        if (skylight) {
            fabric.fine.paint(style.frame).prism(rectangle({24, 10}), 0, 0.9f);
            fabric.fine.paint(style.glass.shaded(1.2f), finish::glassGloss);
            slab(fabric.fine, {{-4, 0.9f}, {0, 3.2f}, {4, 0.9f}}, 22);
            continue;
        }
        const float width = random.range(8.0f, 14.0f);
        fabric.fine.paint(style.deck.shaded(0.8f)).floor(rectangle({width + 3, 9}), 0.4f);
        fabric.fine.paint(finish::chrome).prism(rectangle({width, 6}), 0, 3.2f);
        for (const float x : {-width / 4, width / 4})
            fabric.fine.paint(shutter).floor(circleOutline({x, 0}, 1.8f, 6), 3.6f);
    }
}

void buildTerminal(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    const float concourse = concourseHeight(size.y);
    const float rounding = style.architecture == Architecture::ferryDecks ? size.z * 0.3f : 0;
    const Outline footprint = rectangle(onMap(size));
    const float deck = raiseConcourse(
        fabric, rounding > 0 ? roundCorners(footprint, rounding, true, 30) : footprint, concourse, style);
    addCanopy(fabric, size, style);

    // The hall stands back from the apron, behind a strip of flat roof.
    const float strip = size.z > 80 ? 28 : 5;
    const float hallDepth = size.z - strip - 6;
    if (size.z > 80) {
        const Fabric::Placed placed(fabric, {0, deck, size.z / 2 - strip / 2 - 1});
        addRoofPlant(fabric, size.x - 2 * rounding - 20, style);
    }
    {
        const Fabric::Placed placed(fabric, {0, deck, size.z / 2 - strip - hallDepth / 2});
        buildHall(fabric, {size.x - 16, std::max(size.y - deck, 12.0f), hallDepth}, style);
    }
}

void nameTerminal(Fabric& fabric, const Building& terminal, const Airfield& field,
                  const AirportStyle& style) {
    // Midway between the two gate houses nearest to the middle of the front.
    float left = -terminal.width / 2;
    float right = terminal.width / 2;
    // With houses at -60, -20 and 40 across the front, left becomes -20 and right 40, so the board
    // is centred on 10 and may fill 48. On a side without houses the corner of the building is the
    // limit.
    for (const Stand& stand : field.stands) {
        const Vec2 house = terminal.frame.measure(gateHouseOf(stand));
        // Measured in the terminal's frame, x runs along the depth and y along the width. Only
        // houses within 30 of the front wall count.
        if (!stand.bridge || std::abs(house.x - terminal.depth / 2) > 30)
            continue;
        if (house.y < 0)
            left = std::max(left, house.y);
        else
            right = std::min(right, house.y);
    }
    const float letters = std::min(11.0f, terminal.height * 0.25f);
    const Fabric::Placed placed(fabric, atHeight(terminal.frame.origin, pavementLevel),
                                terminal.frame.heading);
    addNameBoard(
        fabric, style.name,
        {(left + right) / 2, concourseHeight(terminal.height) + letters * 0.55f, terminal.depth / 2 + 1.5f},
        letters, (right - left) * 0.8f, style.accent);
}

void buildPier(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    // Lower than a terminal's concourse, so that the two roofs never share a plane where they overlap.
    const float concourse = std::clamp(size.y * 0.6f, 14.0f, 19.3f);
    const float across = std::min(size.x, size.z);
    const float deck = raiseConcourse(fabric, roundCorners(rectangle(onMap(size)), across * 0.3f, true, 30),
                                      concourse, style);
    // Turned if need be, so that x runs along the longer side.
    const Fabric::Placed placed(fabric, axisY * deck, size.x >= size.z ? 0 : 90);
    // A pier of 120 by 40 has corners of radius 12 and a lantern of 96 by 16.8.
    const Vec2 lantern{std::max(size.x, size.z) - across * 0.6f, across * 0.42f};
    // The walls are raised while the argument is worked out, before `above` exists, and so they
    // stand on the deck. Only the roof is lifted to their top.
    const Fabric::Placed above(fabric,
                               axisY * raiseWalls(fabric, rectangle(lantern), 0, {style.curtainWall(3.5f)}));
    const bool pitched =
        style.architecture == Architecture::pavilions || style.architecture == Architecture::lodge;
    addRoof(fabric, pitched ? RoofSection::gable : RoofSection::vault, atHeight(lantern, 5),
            style.glazedRoof());
}

void buildGateHouses(Fabric& fabric, const Airfield& field, const AirportStyle& style) {
    const Vec3 size{12, 25, 20};
    for (const Stand& stand : field.stands) {
        if (!stand.bridge)
            continue;
        const Vec2 place = gateHouseOf(stand);
        std::optional<Vec2> door;
        for (const Building& building : field.buildings) {
            if (!building.servesStands())
                continue;
            // Held 6 inside the walls, so that a link ends within the building and not at its
            // face. This needs buildings at least 12 in depth and width.
            const Vec2 reach = Vec2{building.depth, building.width} / 2.0f - 6.0f;
            const Vec2 within = glm::clamp(building.frame.measure(place), -reach, reach);
            const Vec2 nearest = building.frame.at(within.x, within.y);
            if (!door || glm::distance(nearest, place) < glm::distance(*door, place))
                door = nearest;
        }
        // A gate house reaches 10 from its middle along its length, so a nearer door needs no
        // link. Where no building serves stands, `door` stays empty and nothing is linked.
        if (door && glm::distance(*door, place) > size.z / 2)
            buildLink(fabric, place, *door, style);

        const Fabric::Placed placed(fabric, atHeight(place, pavementLevel), stand.frame.heading);
        fabric.solid.paint(style.accent).prism(rectangle(onMap(size)), 0, size.y);
        fabric.trim.paint(style.frame).prism(rectangle(onMap(size) + 1.6f), size.y, size.y + 1);
        // On the three faces of the end that stands out from the wall.
        for (const float turn : {90.0f, 180.0f, 270.0f}) {
            // Moves 4 toward the outer end, to the middle of a square of 12 by 12. From there all
            // three faces are 6 away, and one offset suits each roundel.
            const Fabric::Placed face(fabric, axisZ * (size.x - size.z) / 2.0f, turn);
            addRoundel(fabric, stand.gate, {0, size.y - 6.5f, size.x / 2}, 4.9f, style.accent);
        }
    }
}

} // namespace zv
