// The five fire fighters: three that wait at their gates, and two that are already taxiing out.
#include "presentation/fire/forest_fire.h"

#include "aircraft/adjust_position_by_angle.h"
#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/set_aircraft_properties.h"
#include "routes/airfield/airfield_file.h"
#include "shift/kingston_jamaica.h"
#include "state/game_manager.h"

namespace zv {
namespace {

using AdjustPositionByAngle::parkingPlace;

// All five aircraft are added under this one airline code.
constexpr std::string_view fireService = "FIF";
constexpr int fireApron = 2;
constexpr float standHeading = 90;

struct Parked {
    AircraftType type;
    int gate;
};

constexpr Parked parkedFighters[] = {
    {AircraftType::CL215L, 6}, {AircraftType::BER2, 7}, {AircraftType::DC6, 8}};
constexpr AircraftType taxiingFighters[] = {AircraftType::DC6, AircraftType::DC10};

struct HeadStart {
    // One place for each entry of taxiingFighters, matched by index.
    std::array<Vec2, std::size(taxiingFighters)> places;
    float heading;
    /// How much of the departure route is behind them.
    std::size_t pointsPassed;
};

/// By traffic pattern.
const HeadStart headStarts[] = {
    {{Vec2{1155, -2858}, Vec2{1155, -2750}}, 180, 1},
    {{Vec2{1142, -923}, Vec2{1142, -1050}}, 360, 4},
};

// The part of the setup that parked and taxiing fighters share. The aircraft comes back active but
// without a position, so park or sendTaxiing must follow.
Aircraft& addFighter(KingstonJamaica& shift, AircraftType type) {
    Aircraft& ac = shift.addAircraft({nameOf(type), type, fireService});
    ac.fireFighter = true;
    ac.apron = fireApron;
    ac.object().setActive(true);
    return ac;
}

// The stand's frame gives both the door's position and the heading, and parkingPlace works out
// from them where an aircraft of this type stands.
void park(Aircraft& ac, int gate) {
    const plan::Frame& door = airfieldOf(Airport::Castlegar).stand(gate)->frame;
    ac.startAtGate(gate, fireApron, parkingPlace(door.origin, ac.aircraftType, door.heading), door.heading,
                   door.heading);
    ac.aircraftLabel->setActive(true);
}

void sendTaxiing(Aircraft& ac, const HeadStart& start, Vec2 place) {
    // The place is worked out with the fixed stand heading of 90, while the aircraft itself faces
    // along its route, at 180 or 360.
    ac.startOnGround(parkingPlace(place, ac.aircraftType, standHeading), start.heading, start.heading);
    ac.departureRunway = 1;
    SetAircraftProperties::setDeparturePath(ac);
    // The path must have been set before its points can be dropped. In the second pattern four go,
    // so the aircraft makes first for the fifth point instead of turning back to the start.
    ac.aircraftPath->dropLeadingPoints(start.pointsPassed);
    ac.flightPhase = FlightPhase::taxiOut;
    ac.setSpeed(ac.taxiSpeed);
    ac.showReadyMark(false);
    ac.aircraftLabel->setActive(GameManager::aircraftLabelSetting == AicraftLabelSetting::alwaysOn);
}

} // namespace

void ForestFire::generateCastlegarTraffic(AirportScript& airportScript) {
    if (!isFireMode(GameManager::gameMode))
        return;
    auto& shift = airportScript.object().require<KingstonJamaica>();
    for (const Parked& fighter : parkedFighters)
        park(addFighter(shift, fighter.type), fighter.gate);
    // The table has two rows, so the traffic pattern's index must be 0 or 1.
    const HeadStart& start = headStarts[indexOf(GameManager::trafficPattern)];
    // Both aircraft share a heading and a count of passed points and differ only in place. The DC6
    // is ahead in either pattern: at -2858 against -2750 when heading 180, and at -923 against
    // -1050 when heading 360.
    for (std::size_t i = 0; i < std::size(taxiingFighters); ++i)
        sendTaxiing(addFighter(shift, taxiingFighters[i]), start, start.places[i]);
}

} // namespace zv
