/*
 * Places an airfield's lamps and the signs at its hold lines. The lights all go through `lamp`,
 * which adds both a small solid and a halo. Positions are worked out in the frame of a runway end,
 * taxiway or hold line, then tested against the field's pavement, so that lamps are left out where
 * another surface crosses. It only reads the airfield and adds to the fabric.
 */
#include "art/airport/lights.h"

#include "art/airport/groundwork.h"
#include "art/airport/lettering.h"
#include "art/airport/pavement.h"
#include "art/props.h"

#include <array>

namespace zv {
namespace {

constexpr Colour whiteLamp = Colour::hex(0xfff8d8);
constexpr Colour amberLamp = Colour::hex(0xffc23c);
constexpr Colour greenLamp = Colour::hex(0x35f58a);
constexpr Colour redLamp = Colour::hex(0xff3d32);
constexpr Colour blueLamp = Colour::hex(0x3c7dff);

void lamp(Fabric& fabric, Vec2 place, Colour colour, float size, float level = pavementLevel) {
    const Vec3 foot = atHeight(place, level);
    // A five-sided cone: size 1.5 gives a base radius of 1.425, a height of 1.35 and a halo of
    // radius 4.8.
    fabric.lamps.paint(colour).lathe(foot, std::array{Vec2{size * 0.95f, 0}, Vec2{0, size * 0.9f}}, 5);
    fabric.halos.push_back(
        {.position = foot + axisY * size / 2.0f, .colour = colour, .radius = size * 3.2f, .byDay = 0.55f});
}

void lightEdges(Fabric& fabric, const Airfield& field, const Runway& runway) {
    constexpr float cautionZone = 400;
    const plan::Frame& frame = runway.ends[0].frame;
    for (const float side : {-1.0f, 1.0f}) {
        // Lamps stand 5 outside the edge, beyond the margin of 2 tested below, so the runway does
        // not refuse its own.
        const float right = side * (runway.width / 2 + 5);
        for (const plan::Frame& place :
             stations(std::array{frame.at(0, right), frame.at(runway.length, right)}, 120)) {
            // The distance to the nearer end picks the colour. On a runway of 2000 a lamp at 360
            // is amber, one at 480 white and one at 1680 amber again. Anything shorter than 800 is
            // amber throughout.
            const float along = frame.measure(place.origin).x;
            if (!field.paved(place.origin, 2))
                lamp(fabric, place.origin,
                     std::min(along, runway.length - along) < cautionZone ? amberLamp : whiteLamp, 1.5f);
        }
    }
}

void lightThreshold(Fabric& fabric, const Airfield& field, const plan::Frame& end, float width) {
    // The row lies 3 before the threshold and is 1.3 times as wide as the runway, so it shows past
    // both edges.
    for (const plan::Frame& place :
         stations(std::array{end.at(-3, -width * 0.65f), end.at(-3, width * 0.65f)}, 11))
        if (!field.onTaxiway(place.origin))
            lamp(fabric, place.origin, greenLamp, 1.5f);
}

/// Bars of lamps on posts that are long enough to stand in the sea.
void lightApproach(Fabric& fabric, const Airfield& field, const plan::Frame& end) {
    constexpr int bars = 5;
    constexpr int crossbar = 2;
    constexpr float level = pavementLevel + 3;
    for (int bar = 0; bar < bars; ++bar) {
        // Bars stand 30, 85, 140, 195 and 250 beyond the blast pad. The third is the crossbar, 56
        // wide against 16, and the nearest one is red.
        const plan::Frame place{end.at(-blastPadLength - 30 - 55 * static_cast<float>(bar)), end.heading};
        // Bars are judged one by one, so pavement under one does not remove those further out.
        if (field.paved(place.origin, 30))
            continue;
        const float half = bar == crossbar ? 28 : 8;
        for (const plan::Frame& spot : stations(std::array{place.at(0, -half), place.at(0, half)}, 6))
            lamp(fabric, spot.origin, bar == 0 ? redLamp : whiteLamp, 1.4f, level);
        // The beam's top is at the level of the lamps' feet, so they rest on it.
        fabric.fine.paint(finish::safetyOrange)
            .prism(rectangle(place, -0.6f, 0.6f, -half, half), level - 0.8f, level);
        fabric.fine.walls(rectangle(place, -0.5f, 0.5f, -0.5f, 0.5f), pavementLevel, level);
    }
}

/// Two white and two red: on the glide slope.
void addGlideSlopeLights(Fabric& fabric, const Airfield& field, const plan::Frame& end, float width) {
    for (int unit = 0; unit < 4; ++unit) {
        // The units stand in a row to the left, 24 to 54 from the runway's edge and 430 past its
        // threshold. The two nearest the runway are red.
        const plan::Frame place{end.at(430, -width / 2 - 24 - 10 * static_cast<float>(unit)), end.heading};
        if (field.paved(place.origin, 10))
            continue;
        fabric.fine.paint(finish::safetyOrange)
            .prism(rectangle(place, 0, 4, -2.4f, 2.4f), pavementLevel, pavementLevel + 2.6f);
        // The box starts at 0, so -1.6 puts the lamp before its face on the approach side.
        lamp(fabric, place.at(-1.6f), unit < 2 ? redLamp : whiteLamp, 1.9f);
    }
}

// The offset of 5 exceeds the margin of 3.5, so only lamps that fall on or close to other
// pavement, as at a junction, are dropped.
void lightTaxiway(Fabric& fabric, const Airfield& field, const Taxiway& taxiway) {
    for (const float side : {-1.0f, 1.0f})
        for (const plan::Frame& place :
             stations(shifted(taxiway.centreLine, side * (taxiway.width / 2 + 5)), 140))
            if (!field.paved(place.origin, 3.5f))
                lamp(fabric, place.origin, blueLamp, 1.2f);
}

/// On the pilot's left if there is room.
void addHoldSign(Fabric& fabric, const Airfield& field, const HoldLine& hold) {
    constexpr float height = 5.4f;
    constexpr float letterHeight = 3.4f;
    for (const float side : {-1.0f, 1.0f}) {
        // The board is 3 wider than its text, 1.5 at either end. Half its width goes into the
        // offset, so the gap of 11 to the hold line stays the same for any text.
        const float width = letteringWidth(hold.runway, letterHeight) + 3;
        const Vec2 place = hold.frame.at(0, side * (hold.width / 2 + 11 + width / 2));
        if (field.paved(place, width / 2))
            continue;
        // Turned to face back along the hold line's heading.
        const Fabric::Placed placed(fabric, atHeight(place, pavementLevel), hold.frame.heading + 180);
        fabric.fine.paint(paving::red).prism(rectangle({width, 1.2f}), 0, height);
        for (const float turn : {0.0f, 180.0f}) {
            const Fabric::Placed face(fabric, Vec3{0}, turn);
            // The board is 1.2 thick, so 0.9 sets the letters 0.3 clear of its face. Both sides
            // carry the text.
            letterUpright(fabric.fine.paint(colours::white), hold.runway, {0, height / 2, 0.9f},
                          letterHeight);
        }
        // One sign is enough. The right side is tried only if the left is paved, and if both are
        // there is none.
        return;
    }
}

} // namespace

void lightAirfield(Fabric& fabric, const Airfield& field) {
    for (const Runway& runway : field.runways) {
        lightEdges(fabric, field, runway);
        // Both ends are lit alike, since either may be the one landed on.
        for (const Runway::End& end : runway.ends) {
            lightThreshold(fabric, field, end.frame, runway.width);
            lightApproach(fabric, field, end.frame);
            addGlideSlopeLights(fabric, field, end.frame, runway.width);
        }
    }
    // Unnamed taxiways get no edge lamps.
    for (const Taxiway& taxiway : field.taxiways)
        if (!taxiway.name.empty())
            lightTaxiway(fabric, field, taxiway);
    for (const HoldLine& hold : field.holdLines)
        addHoldSign(fabric, field, hold);
}

} // namespace zv
