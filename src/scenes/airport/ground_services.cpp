/*
 * Adds the gates, emergency vehicles, passenger groups and wind socks, and registers all but the
 * wind socks with the shift controller. The controller is found on TowerCam, so that object and
 * its component must exist first. A forest fire is added only where the landscape defines one.
 */
#include "scenes/airport/ground_services.h"

#include "aircraft/route_point.h"
#include "art/effects/effects.h"
#include "art/props.h"
#include "art/scenery/people.h"
#include "art/scenery/wind_sock.h"
#include "art/vehicles/crash_tender.h"
#include "art/vehicles/gate_equipment.h"
#include "presentation/fire/forest_fire.h"
#include "routes/airfield/landscape_file.h"
#include "shift/fire_truck.h"
#include "shift/kingston_jamaica.h"

#include <fmt/core.h>

namespace zv {
namespace {

KingstonJamaica& controller() {
    return requireObject("TowerCam").require<KingstonJamaica>();
}

// The model's spray and lights are handed to the FireTruck component, which is added here and not
// by the model.
Object& addFireTruck(Object& parent, std::string name, int directionOfAttack) {
    const CrashTenderModel model = addCrashTender(parent, std::move(name));
    auto& truck = model.vehicle.add<FireTruck>();
    truck.spray = model.spray;
    truck.light_left = model.light_left;
    truck.light_right = model.light_right;
    truck.directionOfAttack = directionOfAttack;
    return model.vehicle;
}

// The ForestFire component goes on the controller's object, while the flames hang under their own
// parent. Names count from fire1, because the list size is read before each flame is appended, and
// each flame starts inactive.
void addForestFire(Object& root, std::span<const Vec3> flames) {
    Object& forest = root.addChild("ForestFire");
    auto& fire = controller().object().add<ForestFire>();
    for (const Vec3 foot : flames) {
        Object& flame = addForestFlame(forest, fmt::format("fire{}", fire.fireList.size() + 1), foot);
        flame.setActive(false);
        fire.fireList.emplace_back(flame);
    }
}

} // namespace

float surfaceHeight(const Airfield& field) {
    return field.afloat ? harbourLevel : pavementLevel;
}

// Gates count from 1 but the lists from 0, so gate 3 is at index 2 in all four, provided they
// start empty.
void buildGates(Object& root, const Airfield& field) {
    KingstonJamaica& shift = controller();
    Object& gates = root.addChild("Gates");
    for (int gate = 1; gate <= gateCount; ++gate) {
        const GateEquipment equipment = addGateEquipment(gates, field, gate);
        shift.gateList.emplace_back(equipment.gate);
        shift.jeepList.emplace_back(equipment.jeep);
        shift.tankerList.emplace_back(equipment.tanker);
        shift.cargoTruckList.emplace_back(equipment.cargoTruck);
    }
}

// The trucks attack from opposite directions, 1 and -1.
void buildEmergencyServices(Object& root, const Airfield& field) {
    KingstonJamaica& shift = controller();
    shift.fireTruck1 = addFireTruck(root, "fireTruck1", 1);
    shift.fireTruck2 = addFireTruck(root, "fireTruck2", -1);
    for (const Ref<Object>& tender : {shift.fireTruck1, shift.fireTruck2})
        keepAshore(*tender, landscapeOf(field.airport));
    shift.passengerGroup1 = addPassengerGroup(root, "passengerGroup1");
    shift.passengerGroup2 = addPassengerGroup(root, "passengerGroup2");
    if (const auto& fire = landscapeOf(field.airport).fire)
        addForestFire(root, fire->flames);
}

// Wind socks use pavementLevel even at an airfield afloat, unlike surfaceHeight.
void buildWindSocks(Object& root, const Airfield& field) {
    addWindSock(root, "windsock1", atHeight(field.windSocks[0], pavementLevel));
    addWindSock(root, "windsock2", atHeight(field.windSocks[1], pavementLevel));
}

} // namespace zv
