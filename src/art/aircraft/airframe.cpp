/*
 * Holds one table of aircraft dimensions and the few calculations that turn them into places in
 * the scene. A caller looks up a row by type, then works in that row's own space, in metres from
 * the nose, and passes points through `placed` to reach scene units. The table is built through
 * `madeOnce`, and callers get a const reference to a row in it rather than a copy of their own.
 * What the aircraft rests on is decided by its undercarriage, so the same conversion serves
 * wheels, floats and hulls.
 */
#include "art/aircraft/airframe.h"

#include "aircraft/aircraft_types.h"
#include "art/props.h"

namespace zv {
namespace {

using enum AircraftType;
using enum Airframe::Nose;
using enum Airframe::Planform;
using enum Airframe::Tip;
using enum Airframe::Mount;
using enum Airframe::Undercarriage;

// Each row reads:
//   body {nose, length, width, height, belly, nose length, tail length, upsweep, boxiness}, cabin {door,
//   doors, ...} wing {planform, span, station, root chord, tip chord, sweep, dihedral, level, tip} fin
//   {height, root chord, tip chord, sweep, dorsal}, tailplane {span, root chord, sweep, up the fin} engines
//   {mount, x, diameter, length, station, level}, gear {kind, nose, main, track, axles}, propeller
// clang-format off
std::vector<Airframe> listAirframes() {
    // Rows are filled by position, so two swapped floats still compile and simply give a different
    // shape. Trailing values may be left out and then take the defaults in the struct, but an
    // `enlargement` needs a propeller written before it, as in SW4's `{4, 2.5}, 1.15`. Levels go
    // through `heightOf`: the B737's wing, at -0.5 on a body 4.2 high with its belly at 1.3, sits
    // at 1.3 + 0.5 * 2.1 = 2.35 m. An engine with x of 0 is drawn once, others as a pair, so the
    // DC10's two entries make three engines.
    return {
        {B747, {jumbo, 70.6, 6.9, 7, 2.2, 12, 23}, {9.5, 5, 0.8, 0.36, 24},
            {swept, 63, 19.5, 17, 3.8, 40, 6.5, -0.55, winglet}, {10.6, 13, 4, 48}, {22.2, 9, 41},
            {{underWing, 11.9, 3, 6}, {underWing, 21, 3, 6}}, {wheels, 7.8, 33, 11, 2}},
        {A380, {doubleDeck, 72.7, 7.5, 8.8, 2.3, 12, 25}, {6.5, 5, 0.8, 0.36, 57},
            {swept, 78, 19.5, 20, 4, 36, 6.5, -0.62, fence}, {13.4, 14.5, 4.8, 43}, {30.4, 10, 38},
            {{underWing, 14.8, 3.7, 6.8}, {underWing, 25.6, 3.7, 6.8}}, {wheels, 5.4, 35, 12.4, 3}},
        {B777, {airliner, 70, 6.5, 6.5, 2.6, 9.4, 21}, {6.7, 5, 0.8, 0.36},
            {swept, 63, 24, 15.5, 2.6, 34.5, 7, -0.5, raked}, {9.8, 9.6, 2.9, 44, 3}, {21.5, 7.2, 38},
            {{underWing, 9.8, 4.2, 7.4}}, {wheels, 5.9, 35.5, 11, 3}},
        {B787, {smooth, 58, 6, 6.2, 2.1, 9, 18}, {6.2, 4, 0.85, 0.4},
            {swept, 59, 18.5, 13.5, 2, 35, 9, -0.5, raked}, {8.9, 8.4, 2.4, 44, 2.5}, {19.6, 6, 40},
            {{underWing, 9.7, 3.6, 6.2}}, {wheels, 5.4, 28.5, 9.8, 2}},
        {B767, {airliner, 54.9, 5.3, 5.6, 2, 7.6, 17}, {5.7, 3, 0.75, 0.33},
            {swept, 47.6, 19, 11.8, 2.3, 34, 6, -0.55}, {8.6, 8.4, 2.7, 44, 2}, {18.6, 5.8, 37},
            {{underWing, 7.9, 2.9, 5.4}}, {wheels, 4.6, 27.4, 9.3, 2}},
        {B757, {smooth, 51, 4, 4.2, 2.3, 6.4, 13.5}, {5, 4, 0.7, 0.3},
            {swept, 38, 19.6, 9.2, 1.8, 28, 5, -0.55, blended}, {7.3, 7.2, 2.5, 43, 1.5}, {15.2, 4.7, 34},
            {{underWing, 6.5, 2.6, 5.2}}, {wheels, 5.9, 26.4, 7.3, 2}},
        {A320, {airliner, 37.6, 4.2, 4.3, 1.8, 5.7, 12.5}, {5, 2, 0.66, 0.29},
            {swept, 34.1, 11.8, 7.2, 1.5, 27, 5, -0.55, fence}, {6, 5.8, 1.9, 40, 1.5}, {12.5, 3.9, 33},
            {{underWing, 5.8, 2.4, 4.3}}, {wheels, 5.1, 17.7, 7.6}},
        {B737, {pointed, 39.5, 4, 4.2, 1.3, 5.8, 12}, {4.8, 2, 0.66, 0.29},
            {swept, 34.3, 13.6, 7.6, 1.3, 28, 6, -0.5, split}, {7, 6, 1.7, 39, 5.5}, {14.3, 4, 35},
            {{underWing, 5, 2.2, 4}}, {wheels, 4.1, 19.7, 5.7}},
        {MD80, {airliner, 45, 3.5, 3.7, 1.2, 5.2, 10.5}, {4.1, 1, 0.62, 0.27},
            {swept, 32.9, 20, 7, 1.2, 27, 3, -0.62}, {4.5, 5.4, 3.7, 45, 1.5}, {12.2, 3.5, 35, 1},
            {{rearFuselage, 2.75, 1.8, 6, 32.6, 0.35}}, {wheels, 2.4, 24.5, 5.1}},
        {MD11, {airliner, 61.2, 6.2, 6.2, 2.3, 8.6, 17}, {5, 4, 0.78, 0.34},
            {swept, 51, 22.5, 13.2, 2.7, 38, 6, -0.55, split}, {9.6, 9, 3.3, 40}, {18, 6.6, 38},
            {{underWing, 8.3, 3, 5.8}, {fin, 0, 3, 15, 45.5, 1.62}}, {wheels, 8.4, 33, 10.6, 2}},
        {DC10, {airliner, 55.5, 6.2, 6.2, 2.3, 8.6, 16}, {5, 4, 0},
            {swept, 49, 19.5, 13.2, 3, 38, 5.5, -0.55}, {9.6, 9, 3.3, 40}, {21.6, 7.2, 38},
            {{underWing, 8.2, 2.9, 5.6}, {fin, 0, 2.9, 14.5, 40.2, 1.6}}, {wheels, 8, 30, 10.6, 2}},
        {Concorde, {needle, 61.7, 3.1, 3.4, 2.7, 12.5, 17, 0.2}, {12.8, 2, 0.7, 0.2},
            {delta, 25.6, 16, 34, 2, 0, -1.5, -0.6}, {6, 11, 2.6, 54, 7}, {0, 0, 0},
            {{boxed, 4.7, 1.55, 12, 39.5}, {boxed, 6.3, 1.55, 12, 39.5}}, {wheels, 17.5, 36, 7.7, 2}},
        {GLF4, {pointed, 28, 2.6, 2.6, 1, 5.2, 9}, {4.6, 1, 1.25, 0.66},
            {swept, 25, 10, 6.2, 1.5, 31, 3, -0.72, blended}, {4, 4.3, 2.7, 44, 2}, {10, 2.7, 33, 1},
            {{rearFuselage, 2.15, 1.65, 4.8, 17.4, 0.55}}, {wheels, 2.4, 14.6, 4.2}},
        {DH8, {airliner, 24.6, 2.8, 2.9, 0.8, 4, 9.5, 0.3}, {3.5, 1, 1, 0.5},
            {straight, 28, 8.7, 3.4, 1.4, 4, 2.5, 0.9}, {4.9, 4.4, 1.7, 22, 4.5}, {9.8, 2.3, 10},
            {{wingPropeller, 3.8, 1.3, 6.8}}, {wheels, 1.8, 10.8, 7.6}, {4, 3.5}},
        {DH8C, {pointed, 26.5, 2.8, 2.8, 0.8, 4.4, 9, 0.55}, {4, 1, 0.8, 0.33},
            {straight, 27.4, 10.4, 2.7, 1.3, 3, 2.5, 0.95}, {4.3, 4, 2.9, 28, 5.5}, {8.2, 2, 8, 1},
            {{wingPropeller, 4, 1.3, 7}}, {wheels, 1.9, 12.1, 8}, {6, 3.9}},
        {SW4, {pointed, 16, 1.85, 1.9, 0.95, 4.2, 5.5}, {3.7, 1, 0.8, 0.4},
            {straight, 16.6, 7.1, 2.6, 1, 3, 6, -0.7}, {2.5, 2.7, 1.2, 42, 2.4}, {5.4, 1.6, 32, 0.3},
            {{wingPropeller, 2.5, 0.95, 4.2}}, {wheels, 1.5, 8.2, 5}, {4, 2.5}, 1.15},
        {DC6, {airliner, 32.2, 3.3, 3.5, 1.8, 4.4, 11.5}, {4, 1, 1.5, 0.45},
            {straight, 35.8, 10.6, 5.8, 1.8, 6, 6.5, -0.6}, {4.3, 5, 2, 18, 3.5}, {14.2, 3.4, 12},
            {{wingPropeller, 4, 1.6, 6.6}, {wingPropeller, 8.3, 1.6, 5.6}}, {wheels, 2.6, 13.2, 8}, {3, 3.9}},
        {BER2, {boat, 32, 3, 3.4, 0.8, 6, 12, 0.6, 0.25}, {6, 1, 1.8, 0.4},
            {swept, 32, 10.8, 5.8, 1.7, 24, -1.5, 0.85, pontoon}, {4.6, 5, 3.2, 38, 2}, {10.2, 2.8, 26, 1},
            {{rearFuselage, 2.2, 1.9, 4.6, 15.4, 1.75}}, {wheels, 3.8, 15.4, 4.3}},
        {CL215L, {boat, 19.8, 2.6, 3, 0.7, 4.2, 9, 1.1, 0.5}, {9.6, 1, 2.4, 0.5},
            {straight, 28.6, 6.3, 3.5, 3.3, 0, 1, 1, pontoon}, {5.2, 4.4, 2.5, 22, 2}, {11, 2.5, 3, 0.36},
            {{wingPropeller, 3.6, 1.5, 5.2}}, {wheels, 1.7, 8.6, 5.2}, {3, 3.9}, 1.1},
        {CL215F, {boat, 19.8, 2.6, 3.2, -0.5, 4.2, 9, 1.1, 0.5}, {4.6, 1, 1.5, 0.5},
            {straight, 28.6, 6.3, 3.5, 3.3, 0, 1, 1, pontoon}, {5.2, 4.4, 2.5, 22, 2}, {11, 2.5, 3, 0.36},
            {{wingPropeller, 3.6, 1.5, 5.2}}, {hull, 1.7, 8.6, 2.6}, {3, 3.9}},
        {DHC6F, {pointed, 15.4, 1.8, 2, 1.5, 3.6, 7, 0.2, 0.5}, {3.9, 1, 0.75, 0.42},
            {straight, 19.8, 5.2, 2, 2, 0, 3, 1}, {2.9, 2.8, 1.5, 24, 1.2}, {6.3, 1.5, 0, 0.3},
            {{wingPropeller, 2.7, 0.85, 3.3}}, {floats, 1, 10.6, 3.9}, {3, 2.6}, 1.2},
        {DHC3F, {cowled, 13, 1.65, 2, 1.5, 3.7, 6.6, 0, 0.45}, {4, 1, 0.75, 0.42},
            {straight, 17.7, 3.3, 2, 2, 0, 2, 1}, {2.3, 2.3, 1.1, 18, 2.6}, {6.4, 1.5, 4, 0.3},
            {{nosePropeller, 0, 0.8, 1.2}}, {floats, 0.3, 8.4, 3.3}, {4, 2.7}, 1.2},
        {DHC2F, {cowled, 9.4, 1.35, 1.7, 1.3, 2.1, 5.4, 0, 0.45}, {2.4, 1, 0.8, 0.55},
            {straight, 14.6, 1.9, 1.65, 1.6, 0, 2, 1}, {1.6, 1.7, 0.9, 14, 1.7}, {4.8, 1.2, 5},
            {{nosePropeller, 0, 1.35, 1.1}}, {floats, -0.3, 6.4, 2.9}, {3, 2.6}, 1.35},
        {C172F, {cowled, 8.2, 1.2, 1.45, 1.15, 2.2, 4.9, -0.1, 0.45}, {2.3, 1, 0.8, 0.6},
            {straight, 11, 1.9, 1.65, 1.15, 2, 2, 1}, {1.5, 1.6, 0.7, 40, 1.5}, {3.5, 1.2, 8},
            {{nosePropeller, 0, 0.6, 0.8}}, {floats, -0.2, 5.2, 2.4}, {2, 2}, 1.45},
    };
}
// clang-format on

} // namespace

// The undercarriage decides, not the shape of the body: BER2 and CL215L have boat hulls but
// wheels, so they stand on the pavement, while CL215F, of kind `hull`, sits at harbour level.
// Floats take the harbour level too.
float Airframe::groundLevel() const {
    return gear.kind == wheels ? pavementLevel : harbourLevel;
}

// The shift by `cabin.door` comes first and brings the front door to z = 0, so the scaling that
// follows leaves the door where it is. Ground level and door distance are added last because they
// are already in scene units. For a B737, with its door at 4.8 and 1 / 0.6 units to the metre, the
// nose lands 8 units ahead of the door. An enlarged type grows about its door and the ground, and
// so still stands on the ground with its door at the same distance.
Vec3 Airframe::placed(Vec3 point) const {
    return (point + axisZ * cabin.door) * unitsPerMetre() + Vec3{0, groundLevel(), doorDistance(type)};
}

// A plain search from the top, so if a type had two rows the first would win. The reference points
// into the list that `madeOnce` hands back and relies on that list staying alive and unchanged. A
// new type that flies needs a row here before anything asks for its shape.
const Airframe& airframeOf(AircraftType type) {
    for (const Airframe& airframe : madeOnce<listAirframes>())
        if (airframe.type == type)
            return airframe;
    // Reached only when no row matched. There is no row left to return, so control must not come
    // back from this call.
    throwMissing("the airframe of a type that never flies");
}

} // namespace zv
