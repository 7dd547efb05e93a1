/*
 * Holds fixed tables of which models fly at which airport and which wreckage suits which type,
 * with a lookup for each. Likelihood is expressed by rows alone: the more rows a type has, the
 * more often it is drawn. The spans point at constant arrays that last as long as the program.
 */
#include "shift/fleet.h"

#include "aircraft/aircraft_types.h"

namespace zv {
namespace {

using enum AircraftType;

// A row that appears twice is twice as likely.
// clang-format off
constexpr FleetEntry regionalFleet[] = {
    {"B737", B737, "FTJ"},         {"B737max", B737, "BZZ"},
    {"OriginalA320", A320, "FTJ"}, {"redA320", A320, "BZZ"},
    {"blueDH8", DH8, "FTJ"},       {"redDH8", DH8, "BZZ"},
    {"DH8C", DH8C, "FTJ"},         {"DH8C2", DH8C, "BZZ"},
    {"GLF4", GLF4, "FTJ"},         {"GLF4", GLF4, "FTJ"},
    {"SW4", SW4, "BZZ"},           {"DH8C2", DH8C, "BZZ"},
};

// No row repeats here, so each model has one chance in five.
constexpr FleetEntry harbourFleet[] = {
    {"C172F", C172F, "STB"}, {"DHC2F", DHC2F, "INF"}, {"DHC3F", DHC3F, "STM"},
    {"DHC6F", DHC6F, "CPR"}, {"CL215F", CL215F, "NTM"},
};

// Of the 31 rows, three are A380s in different liveries, so a slot gets that type 3 times in 31.
// Concorde has one livery, entered twice, for 2 in 31.
constexpr FleetEntry internationalFleet[] = {
    {"Original747", B747, "FTJ"},  {"Red747", B747, "BZZ"},
    {"Arc757", B757, "STM"},       {"Peak757", B757, "INF"},     {"Revolven757", B757, "CPR"},
    {"blueDH8", DH8, "FTJ"},       {"redDH8", DH8, "BZZ"},
    {"Original767", B767, "FTJ"},  {"BlueStar767", B767, "BLS"}, {"SlamJet767", B767, "SLJ"},
    {"OriginalA320", A320, "FTJ"}, {"redA320", A320, "BZZ"},
    {"A380a", A380, "NTM"},        {"A380b", A380, "STL"},       {"A380c", A380, "SLJ"},
    {"B787a", B787, "NTM"},        {"B787b", B787, "STL"},
    {"DH8C", DH8C, "BZZ"},         {"DH8C2", DH8C, "BZZ"},
    {"Concorde", Concorde, "NTM"}, {"Concorde", Concorde, "NTM"},
    {"B737", B737, "FTJ"},         {"B737max", B737, "BZZ"},
    {"SW4", SW4, "BZZ"},           {"DH8C2", DH8C, "BZZ"},
    {"MD11a", MD11, "SLJ"},        {"MD11b", MD11, "STL"},
    {"MD80a", MD80, "SLJ"},        {"MD80b", MD80, "STL"},
    {"B777a", B777, "NTM"},        {"B777a", B777, "NTM"},
};
// clang-format on

struct DebrisRow {
    // Several types share one set of debris, so that not every model needs its own.
    DebrisSize debris;
    TypeSet types;
};

constexpr DebrisRow debrisRows[] = {
    {DebrisSize::debris747, {B777, B747, A380, MD11}},
    {DebrisSize::debris767, {B767, B787, DC10}},
    {DebrisSize::debris757, {B757, Concorde}},
    {DebrisSize::debris320, {A320, B737, MD80}},
    {DebrisSize::debris_floater, types::floatplanes | TypeSet{CL215L}},
};

} // namespace

std::span<const FleetEntry> fleetOf(Airport airport) {
    switch (airport) {
    case Airport::Castlegar: return regionalFleet;
    case Airport::Vancouver: return harbourFleet;
    // Any airport without a case of its own gets the international fleet.
    default: return internationalFleet;
    }
}

DebrisSize debrisOf(AircraftType type) {
    // The first row that holds the type wins, so a type belongs in one row only. Types in no row,
    // such as SW4 and GLF4, fall through to the DH8 debris.
    for (const DebrisRow& row : debrisRows)
        if (row.types.contains(type))
            return row.debris;
    return DebrisSize::debrisDH8;
}

} // namespace zv
