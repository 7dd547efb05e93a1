/*
 * Builds whole airfields and checks them in two ways: by measuring where the vertices of the
 * scenery stand, and by comparing pictures taken with and without the tower. Both start from
 * buildAirfield, which runs the airport's stages on a small scene.
 */
#include "art/airport/airfield_art.h"

#include "art/airport/pavement.h"
#include "art/props.h"
#include "lab/studio.h"
#include "routes/airfield/airfield_file.h"
#include "shift/tower_height.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

/// Gives the tower, which is as bare as the scene leaves it until the stages run.
Object& buildAirfield(Airport airport) {
    const Tower& plan = airfieldOf(airport).tower;
    Object& root = createObject("scene");
    // The stages add to these objects, so they must be there, under these names, before the first
    // stage runs.
    Object& tower = root.addChild("Airport").addChild("Tower", atHeight(plan.at, 0));
    tower.addChild("radar", axisY * (plan.height + 22));
    tower.addChild("towerCab").setActive(false);
    for (const SceneStage& stage : airfieldStages(airport))
        stage.build(root);
    return tower;
}

/// The share of a picture's rows `from` to `to` in which two pictures differ.
float changedShare(const Picture& a, const Picture& b, int from, int to) {
    // The range must hold at least one row, or the division is by zero. In a picture of 1280 by
    // 720 a single changed pixel already gives about 0.000001, so a share of exactly 0 means
    // identical pictures.
    int changed = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < a.size.x; ++x)
            changed += a.at(x, y) != b.at(x, y);
    return static_cast<float>(changed) / static_cast<float>(a.size.x * (to - from));
}

TEST(AirfieldArt, NothingTallStandsWhereWingsPass) {
    constexpr float wingHeight = 8;
    for (const Airport airport : allAirports) {
        // A new rig for each airport, so that the scenery of the last one is not measured against
        // this one's taxiways.
        const lab::Rig rig;
        const Airfield& field = airfieldOf(airport);
        // Wings reach 25 beyond the edge of the pavement; an airfield afloat gets no such margin,
        // nor a check of its stands.
        const float overhang = field.afloat ? 0 : 25;
        buildAirfield(airport);
        std::optional<Vec2> struck;
        MeshRenderer::forEach([&](const MeshRenderer& renderer) {
            if (!renderer.live() || renderer.material.flatLayer > 0)
                return;
            for (const Vertex& vertex : renderer.mesh->vertices) {
                const Vec3 place = renderer.transform().toWorld(vertex.position);
                const Vec2 spot = onMap(place);
                const auto underWing = [&](const Stand& stand) {
                    return !field.afloat && inside(spot, envelopeOf(stand));
                };
                if (place.y > pavementLevel + wingHeight && place.y < 80 &&
                    (field.onRunway(spot, overhang) || field.onTaxiway(spot, overhang) ||
                     std::ranges::any_of(field.stands, underWing)))
                    struck = spot;
            }
        });
        // The message is put together only on failure, when struck holds a place.
        EXPECT_FALSE(struck) << nameOf(airport) << " at " << struck->x << ", " << struck->y;
    }
}

TEST(AirfieldArt, TheTowerNeverBlocksItsOwnView) {
    constexpr Airport airport = Airport::KingstonJamaica;
    lab::Studio studio{{1280, 720}};
    studio.addDaylight(pavementLevel);
    Object& tower = buildAirfield(airport);
    // A shadow on the ground would change the picture without blocking the view, so these two
    // parts cast none here.
    tower.child("shell").require<MeshRenderer>().shadowCaster = nullptr;
    tower.child("radar/antenna").require<MeshRenderer>().shadowCaster = nullptr;
    const Vec2 place = airfieldOf(airport).tower.at;
    const auto hiddenShare = [&](Vec3 from, Vec3 sight, int rows) {
        studio.aim(from, from + sight, 45);
        tower.setActive(false);
        const Picture without = studio.capture();
        tower.setActive(true);
        return changedShare(without, studio.capture(), 0, rows);
    };

    for (const float height : {195.0f, 230.0f})
        EXPECT_EQ(hiddenShare(atHeight(place, height), {1, -0.9f, 0}, 720), 0) << height;
    // From 200 to the side, looking at the tower, it must show. Without this the zeros above would
    // also pass if the comparison saw nothing.
    EXPECT_GT(hiddenShare(atHeight(place - Vec2{200, 0}, 180), axisX, 720), 0.03f);

    Object& cab = tower.child("towerCab");
    cab.setActive(true);
    // Sets the cab as far below the eye at 400 as the airport asks. It may then cover between 1
    // and 8 percent of the rows compared: present, but not in the way.
    cab.transform().setHeight(400 - cabBelowEye(airport));
    const float behindCab = hiddenShare(atHeight(place, 400), {0, -0.1f, 1}, 600);
    EXPECT_GT(behindCab, 0.01f);
    EXPECT_LT(behindCab, 0.08f);
}

} // namespace
} // namespace zv
