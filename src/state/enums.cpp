/*
 * Turns the game's enumerations into text and some of that text back into members. Each nameOf()
 * uses the member's index to pick from a table, so a table must keep the order of its enumeration.
 * The parse functions instead search a list of members for a name and return an optional, which
 * callers must test before use.
 */
#include "state/enums.h"

namespace zv {
namespace {

// Most tables take their size from the list of members. A name too many does not compile, but one
// too few does, and leaves an empty name at the end.
template <std::size_t count>
using Names = std::array<std::string_view, count>;

constexpr Names<allAirports.size()> airportNames{"KingstonJamaica", "TorontoIsland", "RavodEdivider",
                                                 "LaGuardia",       "Vancouver",     "Castlegar",
                                                 "LosAngeles",      "Boston"};
constexpr Names<allGameModes.size()> gameModeNames{
    "continuousPlay", "buildingTraffic", "timeTrial", "move100", "fire", "largeFire"};
constexpr Names<allTrafficPatterns.size()> patternNames{"PatternA", "PatternB"};
// A phase added in the middle of the enumeration needs its name at the same place here, or the
// later phases take their neighbours' names.
constexpr Names<allFlightPhases.size()> phaseNames{
    "disabled",     "downWind",     "baseLeg", "final",          "flare",
    "landingRoll",  "taxiIn",       "loading", "requestingTaxi", "taxiOut",
    "pastHoldLine", "takeoff",      "rotate",  "climbout",       "taxiShort",
    "goAround",     "runwayChange", "doomed",  "runwayExcursion"};
constexpr Names<allAircraftTypes.size()> aircraftTypeNames{
    "A340",  "B777",  "B767",  "B757",  "B747",   "A320", "DH8",      "B787", "A380",
    "C172F", "DHC2F", "DHC3F", "DHC6F", "CL215F", "DH8C", "Concorde", "DC10", "DC6",
    "B737",  "GLF4",  "SW4",   "BER2",  "CL215L", "MD80", "MD11"};
// The absence of an emergency is a member too, so it needs a name like the others.
constexpr Names<allEmergencyTypes.size()> emergencyNames{
    "birdstrike",    "engine_fire",    "engine_failure",   "crash",
    "fire_on_board", "blown_tire",     "runway_excursion", "medical_issue",
    "cheetah",       "pressurization", "hydraulic",        "fuel",
    "none"};
// The size is written by hand here, so a new instruction needs both a name and a higher count.
constexpr Names<4> instructionNames{"holdShort", "lineUp", "takeoff", "cross"};
// A second, lower-case word for each airport, in the same order as `airportNames`: "RavodEdivider"
// goes with "rockymt".
constexpr Names<allAirports.size()> airportWords{"jamaica",   "ontario",   "rockymt",    "newyork",
                                                 "vancouver", "castlegar", "losangeles", "boston"};

} // namespace

std::string_view nameOf(Airport airport) {
    // at() checks the index, so a value beyond the table throws std::out_of_range instead of
    // reading past its end.
    return airportNames.at(indexOf(airport));
}

std::string_view nameOf(GameMode mode) {
    return gameModeNames.at(indexOf(mode));
}

std::string_view nameOf(TrafficPattern pattern) {
    return patternNames.at(indexOf(pattern));
}

std::string_view nameOf(FlightPhase phase) {
    return phaseNames.at(indexOf(phase));
}

std::string_view nameOf(AircraftType type) {
    return aircraftTypeNames.at(indexOf(type));
}

std::string_view nameOf(EmergencyType type) {
    return emergencyNames.at(indexOf(type));
}

std::string_view nameOf(Instruction instruction) {
    return instructionNames.at(indexOf(instruction));
}

std::optional<Airport> parseAirport(std::string_view name) {
    return memberNamed(allAirports, name);
}

std::optional<GameMode> parseGameMode(std::string_view name) {
    return memberNamed(allGameModes, name);
}

std::optional<AircraftType> parseAircraftType(std::string_view name) {
    return memberNamed(allAircraftTypes, name);
}

std::string_view airportWord(Airport airport) {
    return airportWords.at(indexOf(airport));
}

} // namespace zv
