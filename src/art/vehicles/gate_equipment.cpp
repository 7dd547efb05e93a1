#include "art/vehicles/gate_equipment.h"

#include "aircraft/gate_height_script.h"
#include "art/props.h"
#include "art/vehicles/gangway.h"
#include "art/vehicles/jet_bridge.h"
#include "art/vehicles/truck_meshes.h"
#include "presentation/vehicles/door_script.h"
#include "presentation/vehicles/jeep_motion.h"
#include "presentation/vehicles/vehicle_motion.h"
#include "routes/airfield/airfield.h"

#include <algorithm>
#include <array>
#include <string>

namespace zv {
namespace {

// Places are measured from the pavement at the point of the stand abreast of the door: x to the aircraft's
// right, z toward the terminal.

/// The rules hold a working tug this far above the pavement.
constexpr float tugLift = 0.2f;
const Vec3 tugBay{-14, tugLift, 52};

// The trucks come in side by side from ahead and to the right, and stop short of any wing or propeller.
// Where the usual heading would have them wait in a wall or under the next bridge, they take another.
constexpr std::array truckHeadings{222.0f, 238.0f, 254.0f, 206.0f};
const Vec2 tankerStop{33, -5};
const Vec2 cargoTruckStop{17, 1};

constexpr float smallestVehicle = 0.003f;
constexpr float smallestWheel = 0.0035f;

Object& addWheel(Object& vehicle, std::string name, Vec3 hub, float radius) {
    Object& wheel = vehicle.addChild(std::move(name), hub);
    wheel.transform().setLocalScale(Vec3{radius});
    wheel.add<MeshRenderer>(wheelMesh()).simpler = {{smallestWheel, nullptr}};
    return wheel;
}

/// Turns as one: a wheel at each end.
void addAxle(Object& vehicle, int number, float z) {
    constexpr float radius = 0.95f;
    constexpr float halfTrack = 1.8f;
    Object& axle = vehicle.addChild("wheel" + std::to_string(number), {0, radius, z});
    addWheel(axle, "left", axisX * -halfTrack, radius);
    addWheel(axle, "right", axisX * halfTrack, radius);
}

Object& addTug(Object& stand, const std::string& number) {
    Object& tug = stand.addChild("jeep" + number, tugBay, {0, 180, 0});
    auto& spin = tug.add<SpinJeepWheels>();
    spin.jeepMotion = tug.add<JeepMotion>();

    Object& model = tug.addChild("model", axisY * -tugLift);
    showProp(model, tugMesh(), smallestVehicle);
    constexpr float radius = 0.9f;
    auto wheel = spin.wheels.begin();
    for (const float z : {3.0f, -0.5f, -2.5f})
        for (const float x : {-1.9f, 1.9f})
            *wheel++ = addWheel(model, "wheel", {x, radius, z}, radius);
    return tug;
}

Vec2 bayOf(VehicleMotion::Type type, float heading) {
    const Vec2 stop = type == VehicleMotion::Type::tanker ? tankerStop : cargoTruckStop;
    return stop - headingVector(heading) * VehicleMotion::travelDistance(type);
}

/// From a point to the nearest wall, or to another stand's bridge or fuselage.
float roomAt(const Airfield& field, const Stand& own, Vec2 point) {
    constexpr float enough = 11;
    constexpr float halfBridge = 9;
    float room = enough;
    for (const Building& building : field.buildings)
        room = std::min(room, signedDistance(point, building.corners()));
    for (const Stand& other : field.stands) {
        if (&other == &own)
            continue;
        const plan::Frame& frame = other.frame;
        const Vec2 cab = frame.at(0, jetBridgePivot.x);
        room = std::min(
            {room, distanceToSegment(point, frame.at(other.setback, jetBridgePivot.x), cab) - halfBridge,
             distanceToSegment(point, cab, frame.origin) - halfBridge,
             distanceToSegment(point, frame.origin, frame.at(-other.lead)) - halfBridge});
    }
    return room;
}

float truckHeadingAt(const Airfield& field, const Stand& stand) {
    return std::ranges::max(truckHeadings, {}, [&](float heading) {
        const auto roomFor = [&](VehicleMotion::Type type) {
            const Vec2 bay = bayOf(type, heading);
            return roomAt(field, stand, stand.frame.at(bay.y, bay.x));
        };
        return std::min(roomFor(VehicleMotion::Type::tanker), roomFor(VehicleMotion::Type::cargoTruck));
    });
}

Object& addTruck(Object& stand, std::string name, VehicleMotion::Type type, float heading,
                 const SharedMesh& mesh, std::initializer_list<float> axles) {
    Object& truck = stand.addChild(std::move(name), atHeight(bayOf(type, heading), 0), {0, heading - 180, 0});
    truck.add<VehicleMotion>(type);

    Object& model = truck.addChild("model");
    showProp(model, mesh, smallestVehicle);
    int number = 0;
    for (const float z : axles)
        addAxle(model, ++number, z);
    return truck;
}

Object& addGate(Object& stand, const std::string& number) {
    Object& gate = stand.addChild("gate" + number, jetBridgePivot);
    // Clear of the stand, until an aircraft calls for it.
    gate.add<GateHeightScript>().open = true;
    gate.addChild("PivotArm").add<DoorScript>().open = true;
    return gate;
}

} // namespace

GateEquipment addGateEquipment(Object& parent, const Airfield& airfield, int gate) {
    const std::string number = std::to_string(gate);
    const Stand* place = airfield.stand(gate);
    Object& stand = place ? parent.addChild("stand" + number, atHeight(place->frame.origin, pavementLevel),
                                            {0, place->frame.heading, 0})
                          : parent.addChild("stand" + number, outOfSight);

    using enum VehicleMotion::Type;
    const float heading = place ? truckHeadingAt(airfield, *place) : 0;
    const GateEquipment equipment{
        addGate(stand, number), addTug(stand, number),
        addTruck(stand, "tanker" + number, tanker, heading, tankerMesh(), {5.6f, 2.9f, -3.6f, -5.7f}),
        addTruck(stand, "cargoTruck" + number, cargoTruck, heading, cargoTruckMesh(), {4.1f, -3.6f})};

    if (!place || airfield.afloat) {
        for (Object* vehicle : {&equipment.jeep, &equipment.tanker, &equipment.cargoTruck})
            vehicle->child("model").setActive(false);
        if (place)
            buildGangway(equipment.gate, place->setback);
    } else if (place->bridge) {
        buildJetBridge(equipment.gate, place->setback);
    } else {
        // Water bombers need no tug, and leave straight across its bay.
        equipment.jeep.child("model").setActive(false);
    }
    return equipment;
}

} // namespace zv
