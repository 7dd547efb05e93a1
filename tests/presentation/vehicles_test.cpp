/*
 * Sends the ground vehicles through their jobs and checks where they stand after a set time, then
 * does the same for the bridge arm and the road traffic. Tug tests pair a vehicle in its bay with
 * an aircraft placed by standing, and steer it through serve, pushback and sendVehicleAway.
 * Trucks, arm and cars need no aircraft. Distances are compared within small tolerances, since the
 * movements are eased or taken in steps.
 */
#include "art/vehicles/cars.h"
#include "engine/geometry.h"
#include "engine/scenes.h"
#include "presentation/vehicles/door_script.h"
#include "presentation/vehicles/jeep_motion.h"
#include "presentation/vehicles/vehicle_motion.h"
#include "support/aircraft_fixture.h"

namespace zv {
namespace {

class Vehicles : public AircraftFixture {
protected:
    /// Standing at the origin and facing east, with its nose wheel 20 units ahead.
    Aircraft& standing(AircraftType type) {
        Aircraft& ac = addAircraft(type);
        ac.transform().setPosition(Vec3{0});
        ac.transform().setEulerAngles({0, 90, 0});
        ac.heading = 90;
        ac.noseWheelOffset = {0, 0, 20};
        ac.main = dispatcher;
        dispatcher.fieldElevation = 6.8f;
        return ac;
    }

    static void expectAt(const Object& object, Vec3 place, float tolerance = 0.01f) {
        EXPECT_LT(glm::distance(object.transform().position(), place), tolerance);
    }

    // Declared ahead of vehicle, whose initialiser reads it.
    const Vec3 bay{100, 4, 100};
    Object& vehicle = scenes().root().addChild("vehicle", bay);
};

TEST_F(Vehicles, TugHoldsTheNoseWheelThenDrivesOffAndStays) {
    auto& tug = vehicle.add<JeepMotion>();
    auto& spin = vehicle.add<SpinJeepWheels>();
    spin.jeepMotion = tug;
    for (Ref<Object>& wheel : spin.wheels)
        wheel = vehicle.addChild("wheel");
    const auto wheelHasTurned = [&] { return spin.wheels[5]->transform().localRotation() != noRotation; };
    // The tug starts switched off, so the checks below also show that serve gets it going.
    tug.setEnabled(false);
    Aircraft& ac = standing(AircraftType::B737);

    tug.serve(ac);
    rig.wait(1);
    // The nose wheel is at x 20 and the tug stands 8 units beyond it, at 28, keeping its own
    // height of 4.
    expectAt(vehicle, {28, 4, 0});
    EXPECT_FALSE(wheelHasTurned());
    // The flag alone sets the wheels turning: nothing here moves the aircraft, and one second of
    // holding did not turn them.
    ac.pushback = true;
    rig.step(4);
    EXPECT_TRUE(wheelHasTurned());

    tug.sendVehicleAway();
    rig.wait(20);
    expectAt(vehicle, {28 + 224, 4, 0}, 0.5f);
    EXPECT_EQ(tug.state, JeepMotion::State::parked);
    // The tug stays where it parked until it is connected again, which puts it back in its bay at
    // once, without a step.
    tug.connectVehicle();
    expectAt(vehicle, bay);
}

TEST_F(Vehicles, TugIgnoresATurbopropAndIsNotDismissedByAnEarlierDeparture) {
    auto& tug = vehicle.add<JeepMotion>();
    tug.serve(standing(AircraftType::DH8));
    rig.step();
    // No aircraft is connected at this point. The dismissal must not be kept, or the tug would
    // leave the next aircraft, which it still holds ten seconds later.
    tug.sendVehicleAway();
    rig.wait(10);
    expectAt(vehicle, bay);

    tug.serve(standing(AircraftType::A320));
    rig.wait(10);
    EXPECT_EQ(tug.state, JeepMotion::State::connected);
}

TEST_F(Vehicles, TrucksDriveOutBackwardsFromTheirBayAndReturn) {
    using enum VehicleMotion::Type;
    for (const auto& [type, distance] : {std::pair{tanker, 54.4f}, {cargoTruck, 77.8f}}) {
        Object& object = scenes().root().addChild("truck", bay);
        // The wheel hangs two levels down and is there before the truck's script is added, so the
        // script has to search below its direct children.
        const Transform& third = object.addChild("chassis").addChild("wheel3").transform();
        auto& truck = object.add<VehicleMotion>(type);
        rig.step();
        truck.moveOut();
        rig.wait(12);
        // From z 100 the tanker backs to 45.6 and the cargo truck to 22.2.
        expectAt(object, bay - axisZ * distance, 0.5f);
        EXPECT_NEAR(VehicleMotion::travelDistance(type), distance, 0.1f);
        // Only the tanker turns a wheel3. The cargo truck must leave one alone even where it
        // exists.
        EXPECT_EQ(third.localRotation() != noRotation, type == tanker);

        truck.moveBack();
        rig.wait(12);
        expectAt(object, bay, 0.5f);
    }
}

TEST_F(Vehicles, DeepSearchTriesChildrenFirstThenEachBranchInTurn) {
    Object& deep = vehicle.addChild("a").addChild("b").addChild("wheel1");
    vehicle.addChild("c").addChild("wheel1");
    // The search goes to the bottom of a before it looks at c, so it finds the deeper wheel1
    // although the other is nearer.
    EXPECT_EQ(FindDeepChild(vehicle, "wheel1"), &deep);
    Object& direct = vehicle.addChild("wheel1");
    EXPECT_EQ(FindDeepChild(vehicle, "wheel1"), &direct);
    // The object searched from is not itself a match.
    EXPECT_EQ(FindDeepChild(vehicle, "vehicle"), nullptr);
}

TEST_F(Vehicles, BridgeArmEasesRoundWithItsWheelsOnTheGround) {
    // The slope tilts everything below the arm, so wheels 20 units out would leave the ground
    // unless their height is set in world space.
    vehicle.transform().setEulerAngles({-11, 0, 0});
    Object& arm = vehicle.addChild("PivotArm");
    auto& door = arm.add<DoorScript>();
    door.wheel1 = arm.addChild("wheel1", {1, 0, -20});
    door.wheel2 = arm.addChild("wheel2", {-1, 0, -20});
    rig.wait(2);
    // The arm closes on -40 with a time constant of two seconds, so after two it has gone 63
    // percent of the way, to about -25.3. turnBetween gives that negative angle where the raw one
    // may read 334.7.
    EXPECT_NEAR(turnBetween(0, arm.transform().localEulerAngles().y), -40 * (1 - std::exp(-1.0f)), 0.3f);
    EXPECT_EQ(door.wheel1->transform().localPosition().y, 0);

    door.shadow = arm.addChild("shadow", {0, 0, -20});
    door.ChangeDoorState();
    // Fifteen seconds are seven and a half time constants, which leave about 0.01 degrees of the
    // turn.
    rig.wait(15);
    EXPECT_NEAR(turnBetween(0, arm.transform().localEulerAngles().y), 0, 0.1f);
    EXPECT_FLOAT_EQ(door.wheel2->transform().position().y, 4.32f);
    EXPECT_FLOAT_EQ(door.shadow->transform().position().y, 3.95f);
    EXPECT_NEAR(door.shadow->transform().up().y, 1, 1e-4f);
}

TEST_F(Vehicles, CarsLapEveryLoopWithoutLeavingTheRoad) {
    using enum CarLoop;
    const Outline straight{{0, 0}, {100, 0}};
    const Outline bent{{0, 0}, {60, 0}, {60, 40}};
    for (const CarLoop loop : {CarMovement, CarMovement2, CarMovement3, CarMovement4}) {
        // Both kinds of road are driven: loops with four waypoints get the straight one, the
        // others the one with a corner.
        const Outline& road = waypointNames(loop).size() == 4 ? straight : bent;
        Object& traffic = createObject("traffic");
        addRoadTraffic(traffic, loop, road, 7, 1);
        const Transform& car = traffic.child("car").transform();

        float driven = 0;
        for (int tick = 0; tick < 500; ++tick) {
            const Vec3 before = car.position();
            // Three steps carry the car about one unit, so 500 rounds drive 500. That is more than
            // two lengths there and back on the straight road, so the turns at its ends are tested
            // too.
            rig.step(3);
            driven += glm::distance(before, car.position());
            ASSERT_LT(distanceToLine(onMap(car.position()), road), 7);
        }
        EXPECT_NEAR(driven, 500, 4);
        EXPECT_EQ(car.position().y, 7);
    }
    EXPECT_EQ(waypointNames(CarMovement3).front(), "wpt3 (9)");
    EXPECT_EQ(waypointNames(CarMovement4).front(), "wpt4");
    EXPECT_EQ(waypointNames(CarMovement4).back(), "wpt4 (31)");
}

} // namespace
} // namespace zv
