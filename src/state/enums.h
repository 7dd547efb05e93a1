/// The game's vocabulary. Every enumeration counts from 0 in the order written: tables are indexed
/// by them and some are saved as numbers, so members are only ever added at the end.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zv {

/// A member's name is also the name of its airport's scene and file.
enum class Airport {
    KingstonJamaica,
    TorontoIsland,
    RavodEdivider,
    LaGuardia,
    Vancouver,
    Castlegar,
    LosAngeles,
    Boston
};

enum class GameMode { continuousPlay, buildingTraffic, timeTrial, move100, fire, largeFire };

/// Which of an airport's two runway configurations is in use.
enum class TrafficPattern { PatternA, PatternB };

enum class FlightPhase {
    disabled, ///< Not yet flown, or stopped on the runway for the crash tenders.
    downWind,
    baseLeg,
    final,
    flare,
    landingRoll,
    taxiIn,
    loading,
    requestingTaxi,
    taxiOut,
    pastHoldLine,
    takeoff,
    rotate,
    climbout,
    taxiShort, ///< Taxiing, in or out, with a runway still to cross.
    goAround,
    runwayChange, ///< Airborne and waiting to be given a runway.
    doomed,
    runwayExcursion,
};

enum class AircraftType {
    A340,
    B777,
    B767,
    B757,
    B747,
    A320,
    DH8,
    B787,
    A380,
    C172F,
    DHC2F,
    DHC3F,
    DHC6F,
    CL215F,
    DH8C,
    Concorde,
    DC10,
    DC6,
    B737,
    GLF4,
    SW4,
    BER2,
    CL215L,
    MD80,
    MD11
};

enum class EmergencyType {
    birdstrike,
    engine_fire,
    engine_failure,
    crash,
    fire_on_board,
    blown_tire,
    runway_excursion,
    medical_issue,
    cheetah,
    pressurization,
    hydraulic,
    fuel,
    none
};

enum class ArrivalOrDeparture { arrival, departure };

/// The last ground clearance an aircraft was given.
enum class Instruction { holdShort, lineUp, takeoff, cross };

enum class SpeedAdjustment { faster, normal, slower };
enum class MovementType { landing, takeoff };

/// Where a data tag sits: `down` above its aircraft with the leader line pointing down, or to one side.
enum class ArrowDirection { down, left, right };

enum class Weather { sun, rain };

/// Whether the tower cab is shown around the view.
enum class ControlRoom { on, off };

/// Data tags on every aircraft, or only on the selected one.
enum class AicraftLabelSetting { alwaysOn, clickOn };

enum class SwipeDirection { normal, reverse };
enum class RadarSize { Large, Small };
enum class ASDESize { Large, Small };

/// A member's row in a table indexed by its enumeration.
template <class Enum>
constexpr std::size_t indexOf(Enum member) {
    return static_cast<std::size_t>(member);
}

/// Every member of an enumeration, in order, up to and including `last`.
template <auto last>
constexpr auto membersUpTo() {
    std::array<decltype(last), indexOf(last) + 1> members{};
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i] = static_cast<decltype(last)>(i);
    return members;
}

inline constexpr auto allAirports = membersUpTo<Airport::Boston>();
inline constexpr auto allGameModes = membersUpTo<GameMode::largeFire>();
inline constexpr auto allTrafficPatterns = membersUpTo<TrafficPattern::PatternB>();
inline constexpr auto allFlightPhases = membersUpTo<FlightPhase::runwayExcursion>();
inline constexpr auto allAircraftTypes = membersUpTo<AircraftType::MD11>();
inline constexpr auto allEmergencyTypes = membersUpTo<EmergencyType::none>();

constexpr bool isFireMode(GameMode mode) {
    return mode == GameMode::fire || mode == GameMode::largeFire;
}

/// A member's name as it is written in the code.
std::string_view nameOf(Airport airport);
std::string_view nameOf(GameMode mode);
std::string_view nameOf(TrafficPattern pattern);
std::string_view nameOf(FlightPhase phase);
std::string_view nameOf(AircraftType type);
std::string_view nameOf(EmergencyType type);
std::string_view nameOf(Instruction instruction);

/// The member with exactly this name, if there is one.
template <class Enum, std::size_t count>
std::optional<Enum> memberNamed(const std::array<Enum, count>& members, std::string_view name) {
    for (const Enum member : members)
        if (nameOf(member) == name)
            return member;
    return std::nullopt;
}

std::optional<Airport> parseAirport(std::string_view name);
std::optional<GameMode> parseGameMode(std::string_view name);
std::optional<AircraftType> parseAircraftType(std::string_view name);

/// The word that stands for an airport in saved keys: "jamaica" in "jamaica_cp" and "CPjamaica".
std::string_view airportWord(Airport airport);

} // namespace zv
