/*
 * Keeps the menus' texts, icons and colours in two constant tables and finds an entry by the index
 * of its enum value. No row names the airport or mode it belongs to, so the rows must stand in the
 * order that `indexOf` gives.
 */
#include "scenes/menus/catalogue.h"

namespace zv::menus {
namespace {

// A missing row would still compile: the last entry would then hold null pointers instead of
// texts.
constexpr std::array<AirportEntry, allAirports.size()> airports{{
    {"Kingston", "KIN", "Jamaica", "One runway: the place to learn."},
    {"Toronto Island", "YTZ", "Ontario", "Three runways under the skyline."},
    {"Rocky Mountain", "BJC", "Colorado", "Three runways, a mile above the sea."},
    {"LaGuardia", "LGA", "New York", "Two runways that cross. Time it well."},
    {"Vancouver Harbour", "CXH", "British Columbia", "Floatplanes, right downtown."},
    {"Castlegar", "YCG", "British Columbia", "A deep valley, with forest fires."},
    {"Los Angeles", "LAX", "California", "Four runways, full of heavy jets."},
    {"Boston", "BOS", "Massachusetts", "A tangle of runways in the harbour."},
}};

constexpr std::array<ModeEntry, allGameModes.size()> modes{{
    {Icon::allInclusive, Colour::hex(0x4fc3f7),
     "Play for as long as you like. A crash does not end the shift."},
    {Icon::trendingUp, Colour::hex(0x55d68b),
     "It gets busier and busier. Score all you can before one crash ends it."},
    {Icon::timer, Colour::hex(0xb69cff),
     "Move as many planes as you can in 15 minutes, or until a crash ends it."},
    {Icon::sportsScore, Colour::hex(0xff8fa8),
     "Move 100 planes without a crash. Less waiting earns more points."},
    {Icon::localFireDepartment, Colour::hex(0xffa23b), "Put out a forest fire against the clock."},
    {Icon::whatshot, Colour::hex(0xff6a4d), "The same race, against a far bigger blaze."},
}};

} // namespace

// The reference points into a constant table and stays valid throughout. An index past the end
// makes `at` throw `std::out_of_range`.
const AirportEntry& entryOf(Airport airport) {
    return airports.at(indexOf(airport));
}

const ModeEntry& entryOf(GameMode mode) {
    return modes.at(indexOf(mode));
}

} // namespace zv::menus
