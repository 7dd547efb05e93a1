/*
 * Checks that the aircraft models agree with the numbers that the rules use for their types. Each
 * test sets a model up as a still display, brings its mesh vertices into world space and compares
 * them with the pavement, the water, the door distance and the nose wheel offset.
 */
#include "art/aircraft/templates.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "aircraft/set_aircraft_properties.h"
#include "art/aircraft/airframe_mesh.h"
#include "art/props.h"
#include "lab/studio.h"
#include "shift/fleet.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

/// Of the object's first renderer, or of its second, the landing gear.
std::vector<Vec3> worldVertices(const Object& model, std::size_t renderer) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : model.getAll<MeshRenderer>().at(renderer)->mesh->vertices)
        points.push_back(model.transform().toWorld(vertex.position));
    return points;
}

// Needs at least one point, as the minimum of an empty range is undefined.
float lowest(const std::vector<Vec3>& points) {
    return std::ranges::min(points, {}, &Vec3::y).y;
}

Aircraft& display(std::string_view name) {
    auto& aircraft = instantiate(aircraftPrefab(name)).require<Aircraft>();
    // With the component switched off the aircraft does not act by itself, so the type's
    // properties are set by a direct call.
    aircraft.setEnabled(false);
    SetAircraftProperties::setAircraftProperties(aircraft);
    return aircraft;
}

TEST(AircraftTemplates, EveryFleetIsServedByModelsOfTheRightType) {
    lab::Rig rig;
    for (const Airport airport : allAirports)
        for (const FleetEntry& entry : fleetOf(airport))
            EXPECT_EQ(display(entry.templateName).aircraftType, entry.type) << entry.templateName;
}

TEST(AircraftTemplates, StandOnTheirWheelsWithNoseWheelAndDoorWhereTheRulesExpect) {
    lab::Studio studio{{64, 64}};
    for (const AircraftTemplate& each : aircraftTemplates()) {
        SCOPED_TRACE(each.name);
        const Aircraft& aircraft = display(each.name);
        const Object& model = aircraft.object().child("model");
        EXPECT_NEAR(aircraft.object().child("door").transform().position().z, doorDistance(each.type), 0.01f);
        // Floats must reach between 0.2 and 1.2 below the water. The wheel checks do not apply to
        // them.
        if (types::floatplanes.contains(each.type)) {
            EXPECT_NEAR(lowest(worldVertices(model, 0)), harbourLevel - 0.7f, 0.5f);
            continue;
        }

        std::vector<Vec3> treads = worldVertices(model, 1);
        EXPECT_NEAR(lowest(treads), pavementLevel, 0.05f);
        // Leaves only the points that touch the ground, so the foremost one belongs to the nose
        // wheel and not to a leg or strut reaching further ahead.
        std::erase_if(treads, [](Vec3 point) { return point.y > pavementLevel + 0.05f; });
        EXPECT_NEAR(std::ranges::max(treads, {}, &Vec3::z).z, aircraft.noseWheelOffset.z, 0.3f);
        EXPECT_GT(lowest(worldVertices(model, 0)), pavementLevel + 0.5f);
    }
}

TEST(AircraftTemplates, KeepWheelsAndTailOutOfTheRunwayInTheFlare) {
    lab::Studio studio{{64, 64}};
    for (const char* name : {"B777a", "MD80a", "GLF4"}) {
        const Aircraft& aircraft = display(name);
        // Eight degrees nose up: a point 30 behind the pivot sinks by 30 * sin 8, about 4.2.
        aircraft.transform().setEulerAngles({-8, 0, 0});
        studio.step();
        for (const std::size_t part : {0u, 1u})
            EXPECT_GT(lowest(worldVertices(aircraft.object().child("model"), part)), pavementLevel - 0.5f)
                << name;
    }
}

} // namespace
} // namespace zv
