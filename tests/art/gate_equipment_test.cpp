/*
 * Checks that the jet bridge, the trucks and the gangway fit every aircraft that uses them. The
 * fixture builds one stand with its equipment; a test parks models there, slightly out of place,
 * lets the equipment move for some seconds, and then compares positions or looks for airframe
 * corners inside a part's box.
 */
#include "art/vehicles/gate_equipment.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "aircraft/gate_equipment.h"
#include "aircraft/gate_height_script.h"
#include "art/aircraft/airframe_mesh.h"
#include "art/aircraft/templates.h"
#include "art/props.h"
#include "engine/scenes.h"
#include "lab/rig.h"
#include "routes/airfield/airfield.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

constexpr float standHeading = 73;

class GateEquipmentTest : public testing::Test {
protected:
    // Runs after each test, while the rig still exists, so a step that broke fails the test even
    // if its own checks passed.
    ~GateEquipmentTest() override { EXPECT_EQ(rig.brokenSteps(), 0); }

    /// As an arrival does, a little long and a little off the line.
    Object& park(const AircraftTemplate& model) {
        // Stopping 0.9 of the door distance short puts the door past the mark: with a door at 20
        // the aircraft stops 18 before it and the door is about 2 beyond. The bridge therefore has
        // to find the door, not the mark.
        const Vec2 stop = field.stands[0].frame.at(-0.9f * doorDistance(model.type), 1.5f);
        Object& aircraft =
            instantiate(aircraftPrefab(model.name), atHeight(stop, 0), aboutAxis(axisY, standHeading + 3));
        aircraft.require<Aircraft>().setEnabled(false);
        return aircraft;
    }

    // Open means drawn clear, and closed means at the door. The arm and the height script each
    // keep a flag of their own, and both must be set alike.
    void setBridge(bool open, float gateAngle = 0) {
        equipment.gate.child("PivotArm").require<JetBridgeArm>().open = open;
        equipment.gate.require<GateHeightScript>().open = open;
        equipment.gate.require<GateHeightScript>().gateAngle = gateAngle;
    }

    /// Whether any corner of the aircraft lies in the box round the part's mesh.
    static bool touches(const Object& part, const Object& aircraft, const Mesh& airframe) {
        Vec3 low{1e9f}, high{-1e9f};
        for (const Vertex& vertex : part.require<MeshRenderer>().mesh->vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        const Transform& pose = aircraft.transform();
        return std::ranges::any_of(airframe.vertices, [&](const Vertex& vertex) {
            // The corner is brought into the part's own space, so the box turns with the part. The
            // pavement level is added because the aircraft's object stands at height 0 while the
            // pavement does not.
            const Vec3 point = part.transform().toLocal(pose.position() + pose.rotation() * vertex.position +
                                                        axisY * pavementLevel);
            // Clamping leaves a point unchanged only if it is already inside the box or on its
            // edge.
            return glm::clamp(point, low, high) == point;
        });
    }

    // The order matters: members are built from top to bottom, and the equipment needs both the
    // running rig and the finished field.
    lab::Rig rig;
    Airfield field{.stands = {{.gate = 1, .frame = {{500, -300}, standHeading}, .setback = 70}}};
    GateEquipment equipment = addGateEquipment(scenes().root(), field, 1);
};

TEST_F(GateEquipmentTest, BridgeMeetsEveryDoorAndDrawsClearAgain) {
    const Transform& cab = equipment.gate.child("PivotArm/cab").transform();
    rig.step();
    for (const AircraftTemplate& model : aircraftTemplates()) {
        if (types::floatplanes.contains(model.type) || types::straightOut.contains(model.type))
            continue;
        SCOPED_TRACE(model.name);
        Object& aircraft = park(model);
        setBridge(false, typeRow(model.type)->gateAngle);
        rig.wait(6);
        EXPECT_LT(glm::distance(cab.position(), aircraft.child("door").transform().position()), 0.05f);
        EXPECT_FALSE(touches(equipment.gate.child("PivotArm/tunnel"), aircraft,
                             *airframeMesh(airframeOf(model.type), model.livery, Detail::near)));

        setBridge(true);
        rig.wait(8);
        // Measured from the line of the stand, the cab must end more than 20 to the side, out of
        // the way of the next aircraft.
        EXPECT_LT(field.stands[0].frame.measure(onMap(cab.position())).y, -20);
        aircraft.destroy();
    }
}

TEST_F(GateEquipmentTest, TrucksComeCloseButNeverTouchAnAircraft) {
    rig.step();
    for (Object* truck : {&equipment.tanker, &equipment.cargoTruck})
        truck->require<GateTruck>().moveOut();
    // The trucks are in place after this and no further step runs, so each model is set down
    // beside trucks that stand still.
    rig.wait(11);

    for (const AircraftTemplate& model : aircraftTemplates()) {
        if (types::floatplanes.contains(model.type))
            continue;
        const Object& aircraft = park(model);
        const SharedMesh airframe = airframeMesh(airframeOf(model.type), model.livery, Detail::near);
        for (const Object* truck : {&equipment.tanker, &equipment.cargoTruck}) {
            EXPECT_FALSE(touches(truck->child("model"), aircraft, *airframe))
                << model.name << ' ' << truck->name();
            EXPECT_LT(
                glm::distance(truck->transform().position(), aircraft.child("door").transform().position()),
                45);
        }
    }
}

TEST_F(GateEquipmentTest, ADockShowsOnlyItsGangwayAndAnUnusedGateNothing) {
    field.afloat = true;
    for (const int gate : {1, 5}) {
        // A parent of its own keeps the fixture's equipment, built for a stand on land, out of the
        // count.
        Object& parent = createObject("apron");
        addGateEquipment(parent, field, gate).tanker.require<GateTruck>().moveOut();
        rig.step(3);
        const auto seen = parent.getAllBelow<MeshRenderer>();
        // Gate 5 has no stand in this field, so nothing may show there, even with the tanker
        // called out.
        ASSERT_EQ(seen.size(), field.stand(gate) ? 1 : 0);
        for (const MeshRenderer* each : seen)
            EXPECT_EQ(each->object().name(), "gangway");
    }
}

} // namespace
} // namespace zv
