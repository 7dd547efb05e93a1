/*
 * Builds the landscape of an airport stage by stage in a test rig, lets it run for a second and
 * then examines the meshes under "Landscape". Their vertices must be finite and keep below the
 * approach paths of that airport's runways, and their triangles are added up and held between two
 * bounds. The suite is instantiated over `allAirports`, so a new entry there is tested without
 * further code.
 */
#include "art/landscape/scenery.h"
#include "engine/graphics/mesh_renderer.h"
#include "lab/rig.h"
#include "routes/airfield/airfield_file.h"
#include "routes/airfield/landscape_file.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

class EveryScenery : public testing::TestWithParam<Airport> {};

/// Measured from the rules of flight, and not by `Airspace`, which the builders themselves obey.
bool inTheWayOfAnApproach(const Airfield& field, Vec3 place) {
    const float circuitHeight = field.afloat ? 480 : 800;
    const float halfSpan = field.afloat ? 20 : 80;
    const float longestFinal = field.afloat ? 3000 : 6000;
    for (const Runway& runway : field.runways)
        for (const Runway::End& end : runway.ends) {
            const Vec2 from = end.frame.measure(onMap(place));
            // x is negative short of the runway's end, so the path rises with distance: 1000 out
            // it is 11 + 145 = 156 high, and scenery may reach 0.8 of that, about 125. The minimum
            // levels it off at the circuit height.
            const float glidePath = std::min(11 - 0.145f * from.x, circuitHeight);
            if (from.x < 0 && from.x > -longestFinal && std::abs(from.y) < halfSpan &&
                place.y > glidePath * 0.8f)
                return true;
        }
    return false;
}

TEST_P(EveryScenery, IsSoundAffordableAndClearOfTheApproaches) {
    lab::Rig rig;
    for (const SceneStage& stage : landscapeStages(GetParam()))
        stage.build(scenes().root());
    rig.wait(1);
    EXPECT_EQ(rig.brokenSteps(), 0);

    const Airfield& field = airfieldOf(GetParam());
    std::size_t triangles = 0;
    for (Object& part : requireObject("Landscape").children())
        if (const MeshRenderer* shown = part.get<MeshRenderer>()) {
            triangles += shown->mesh->indices.size() / 3;
            for (const Vertex& vertex : shown->mesh->vertices) {
                // A NaN or an infinity in any component of either vector spoils the dot product,
                // so one test covers all six numbers.
                ASSERT_TRUE(std::isfinite(glm::dot(vertex.position, vertex.normal))) << part.name();
                ASSERT_FALSE(inTheWayOfAnApproach(field, vertex.position))
                    << part.name() << " at " << vertex.position.x << ", " << vertex.position.z;
            }
        }
    EXPECT_GT(triangles, 50000u);
    EXPECT_LT(triangles, 160000u) << "a view holds over half of them";
}

INSTANTIATE_TEST_SUITE_P(Airports, EveryScenery, testing::ValuesIn(allAirports),
                         [](const auto& test) { return std::string(nameOf(test.param)); });

} // namespace
} // namespace zv
