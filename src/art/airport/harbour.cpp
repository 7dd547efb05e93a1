/*
 * Builds the water side of an airfield: lanes tinted and buoyed, decks on piles, gangways to the
 * land and gate kiosks. Heights tie the parts together: marks and rafts sit at harbourLevel, docks
 * and kiosks at dockLevel, and a gangway climbs from there to pavementLevel. A Placed object
 * shifts the mesh's origin until its scope ends, so shapes after it are given in local
 * coordinates. The airfield and site plan are only read here, to leave out marks in crossings and
 * to find where a gangway meets land.
 */
#include "art/airport/harbour.h"

#include "art/airport/lettering.h"
#include "art/airport/pavement.h"
#include "art/airport/style.h"
#include "art/props.h"
#include "art/vehicles/gangway.h"

#include <array>

namespace zv {
namespace {

constexpr Colour timber = Colour::hex(0x5d4633);
constexpr Colour portHand = Colour::hex(0xee4034);
constexpr Colour starboardHand = Colour::hex(0x21c06b);
/// Low enough for a wing to pass over.

void moorBuoy(Fabric& fabric, Vec2 place, Colour colour, float size) {
    // The profile is drawn for a base radius of 1 and scaled by `size`, so a buoy of 2.8 has a
    // base radius of 2.8 and stands 6.44 high.
    const MeshBuilder::Placed placed(fabric.solid, atHeight(place, harbourLevel), Vec3{0}, Vec3{size});
    fabric.solid.paint(finish::white).lathe(Vec3{0}, std::array{Vec2{1, 0}, Vec2{0.85f, 0.5f}}, 6);
    fabric.solid.paint(colour, finish::paintGloss)
        .lathe(Vec3{0}, std::array{Vec2{0.85f, 0.5f}, Vec2{0, 2.3f}}, 6);
}

/// A raft beside the threshold, with the lane's number on its deck.
void moorNumber(Fabric& fabric, const Runway::End& end, float right) {
    // The layers rise in small steps, raft top at 1, red panel at 1.4 and number at 1.8, so that
    // none is hidden by the one beneath. `deck` is set within `placed`, so its lift adds to the
    // raft's own place and heading.
    const Fabric::Placed placed(fabric, atHeight(end.frame.at(0, right), harbourLevel), end.frame.heading);
    fabric.solid.paint(finish::white).prism(rectangle({27, 21}), 0, 1);
    fabric.trim.paint(portHand).floor(rectangle({24, 18}), 1.4f);
    const Fabric::Placed deck(fabric, axisY * 1.8f);
    letterFlat(fabric.lamps.paint(finish::white), end.name, 11.5f);
}

// The foot is placed at height 0, so `top` is an absolute level like harbourLevel, not a length
// above the water. The white cap adds 1.4 above it.
void drivePile(Fabric& fabric, Vec2 place, float top) {
    fabric.solid.paint(timber).lathe(atHeight(place, 0),
                                     std::array{Vec2{0.8f, harbourLevel}, Vec2{0.8f, top}}, 5);
    fabric.trim.paint(finish::white).lathe(atHeight(place, top), std::array{Vec2{1, 0}, Vec2{0, 1.4f}}, 5);
}

/// Planks laid across a line, from `low` at its start to `high` at its end.
void layPlanks(Fabric& fabric, Vec2 from, Vec2 to, float width, float low, float high) {
    const float length = glm::distance(from, to);
    // The pitch comes from the rise over the horizontal length, and its minus sign lifts the far
    // end when `high` is above `low`. Equal levels give a flat deck.
    const MeshBuilder::Placed placed(fabric.trim, atHeight(from, low),
                                     {-std::atan2(high - low, length) * radToDeg, headingOf(to - from), 0});
    // Rounding up keeps a plank from being longer than 3 and lets a whole number fill the length:
    // 20 gives 7 planks of about 2.86.
    const float planks = std::ceil(length / 3);
    for (int plank = 0; plank < static_cast<int>(planks); ++plank) {
        const float near = length * static_cast<float>(plank) / planks;
        fabric.trim.paint(finish::planking.shaded(plank % 2 == 0 ? 1 : 0.91f))
            .floor(rectangle({}, near, near + length / planks, -width / 2, width / 2), 0);
    }
    fabric.trim.paint(finish::white).walls(rectangle({}, 0, length, -width / 2, width / 2), -0.6f, 0);
    fabric.trim.paint(timber).walls(rectangle({}, 0, length, -width / 2, width / 2), -1.5f, -0.6f);
}

void buildDock(Fabric& fabric, const SitePlan& site, const Building& dock) {
    constexpr float longestGangway = 160;
    const float half = dock.width / 2;
    const float back = -dock.depth / 2;
    // The planking line runs across the dock's width, so the dock's depth is passed as the width
    // of the deck.
    layPlanks(fabric, dock.frame.at(0, -half), dock.frame.at(0, half), dock.depth, dockLevel, dockLevel);
    const std::array rear{dock.frame.at(back - 1, -half), dock.frame.at(back - 1, half)};
    for (const plan::Frame& pile : stations(rear, 24))
        drivePile(fabric, pile.origin, dockLevel + 6);

    // A gangway leaves from the dock's back, hence the heading turned by 180. It grows by 4 until
    // the point 4 short of its end is off the water, or its end meets something built. With water
    // as far as 30 it stops at 36, so its end rests well onto land.
    for (const plan::Frame& foot : stations(rear, 110)) {
        const plan::Frame gangway{foot.at(0), dock.frame.heading + 180};
        float length = 8;
        while (length < longestGangway && site.landscape.isWater(gangway.at(length - 4)) &&
               !site.builtOn(gangway.at(length), 0))
            length += 4;
        // No landing was found within 160, so this gangway is left out, while the other feet are
        // still tried.
        if (length >= longestGangway)
            continue;
        // The foot stands 1 behind the deck, so starting at -2 overlaps the deck by 1 and leaves
        // no gap. The extra 0.2 keeps these planks above the dock's own.
        layPlanks(fabric, gangway.at(-2), gangway.at(length), 6, dockLevel + 0.2f, pavementLevel + 0.3f);
        for (const float side : {-3.0f, 3.0f})
            strut(fabric.trim.paint(finish::white), atHeight(gangway.at(0, side), dockLevel + 2.4f),
                  atHeight(gangway.at(length, side), pavementLevel + 2.6f), 0.45f);
    }
}

/// With the gate's number, at the root of its gangway.
void buildKiosk(Fabric& fabric, const Stand& stand, const AirportStyle& style) {
    const Fabric::Placed placed(fabric, atHeight(stand.frame.at(stand.setback + 9, gangwayRight), dockLevel),
                                stand.frame.heading);
    fabric.solid.paint(style.accent).prism(rectangle({7, 7}), 0, 7.5f);
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // `face` ends with each turn, so the quarter turns do not add up. The roundel's 3.5 is
        // half the kiosk's width of 7, which puts it on the wall.
        const Fabric::Placed face(fabric, Vec3{0}, turn);
        addRoundel(fabric, stand.gate, {0, 4, 3.5f}, 2.8f, Colour::hex(0x14507a));
    }
    const Fabric::Placed roof(fabric, axisY * 7.5f);
    // A radius of 6 overhangs the kiosk's corners, which are about 4.95 from its middle.
    fabric.solid.paint(portHand).tube(Vec3{0}, axisY * 3.4f, 6, 0, 8);
}

} // namespace

void buoyLanes(Groundwork& ground, Fabric& fabric, const Airfield& field) {
    for (const Runway& lane : field.runways) {
        const plan::Frame& frame = lane.ends[0].frame;
        const float half = lane.width / 2;
        ground.stains.paint(Colour::hex(0x9ff0f0, 0.24f))
            .floor(rectangle(frame, 0, lane.length, -half, half), harbourLevel);
        // Left and right are taken from the first end of the lane. Buoys stand 3 outside the edge,
        // more than the margin of 2 in the runway test, or a lane would refuse its own buoys. The
        // -12 lets them stand a little inside a channel's edge but not in its middle.
        for (const auto& [right, colour] : {std::pair{-half - 3, portHand}, {half + 3, starboardHand}})
            for (const plan::Frame& spot :
                 stations(std::array{frame.at(0, right), frame.at(lane.length, right)}, 55))
                if (!field.onRunway(spot.origin, 2) && !field.onTaxiway(spot.origin, -12))
                    moorBuoy(fabric, spot.origin, colour, 2.8f);
        // Both ends get a raft on either side, unless a channel passes there.
        for (const Runway::End& end : lane.ends)
            for (const float right : {-half - 24, half + 24})
                if (!field.onTaxiway(end.frame.at(0, right), 8))
                    moorNumber(fabric, end, right);
    }
    // The shift comes to half the width plus 2, again more than the margin of 1 tested below.
    // Unnamed channels get neither buoys nor centre dashes.
    for (const Taxiway& channel : field.taxiways)
        for (const float side : {-0.5f, 0.5f})
            for (const plan::Frame& spot :
                 stations(shifted(channel.centreLine, side * (channel.width + 4)), 100))
                if (!channel.name.empty() && !field.paved(spot.origin, 1))
                    moorBuoy(fabric, spot.origin, finish::safetyYellow, 1.4f);
    // Dashes 10 long at a spacing of 22 leave gaps of 12, and they stop where the channel enters a
    // lane.
    for (const Taxiway& channel : field.taxiways)
        for (const plan::Frame& spot : stations(channel.centreLine, 22))
            if (!channel.name.empty() && !field.onRunway(spot.origin))
                ground.stains.paint(Colour::hex(0xd8f8f8, 0.3f))
                    .floor(rectangle(spot, -5, 5, -1.1f, 1.1f), harbourLevel);
    for (const HoldLine& hold : field.holdLines)
        for (const float side : {-0.5f, 0.5f})
            if (!field.onTaxiway(hold.frame.at(0, side * hold.width), -8))
                moorBuoy(fabric, hold.frame.at(0, side * hold.width), finish::safetyOrange, 2.8f);
}

void buildDocks(Fabric& fabric, const SitePlan& site) {
    for (const Building& building : site.field.buildings)
        if (building.kind == BuildingKind::dock)
            buildDock(fabric, site, building);
    for (const Stand& stand : site.field.stands)
        buildKiosk(fabric, stand, styleOf(site.field.airport));
}

void buildWharf(Fabric& fabric, const Building& building) {
    // The deck reaches 7 beyond the building. `looped` closes its outline, so that the last side
    // gets piles too.
    const Outline deck = grown(building.corners(), 7);
    fabric.solid.paint(finish::planking).prism(deck, pavementLevel - 1.4f, pavementLevel);
    for (const plan::Frame& pile : stations(looped(deck), 16))
        drivePile(fabric, pile.origin, pavementLevel + 1.5f);
}

} // namespace zv
