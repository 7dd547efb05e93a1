/*
 * Sets the model of each landmark into the building mesh of the tile that holds it, turned, scaled
 * and put on ground or water, and gives the models helpers for beams and lathed shapes.
 */
#include "art/landscape/landmarks.h"

namespace zv {
namespace landmarks {

void addBeam(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness) {
    const Vec3 along = glm::normalize(to - from);
    // A nearly vertical beam has no usable cross product with axisY, so it takes axisX. The two
    // ends must differ, or there is no direction to normalise.
    Vec3 a = glm::normalize(glm::cross(along, std::abs(along.y) > 0.95f ? axisX : axisY)) * (thickness / 2);
    Vec3 b = glm::cross(along, a);
    for (int side = 0; side < 4; ++side) {
        mesh.face({from + a - b, from + a + b, to + a + b, to + a - b});
        // A quarter turn about the beam: (a, b) becomes (b, -a), so four rounds close the square.
        a = std::exchange(b, -a);
    }
}

void addTurned(MeshBuilder& mesh, std::initializer_list<Vec2> profile, int sides) {
    mesh.lathe({}, std::span{profile}, sides);
}

} // namespace landmarks

void raiseLandmarks(Site& site) {
    using namespace landmarks;
    // In the order of LandmarkKind.
    constexpr void (*models[])(MeshBuilder&) = {
        needleTower, steppedSpire, crownSpire, taperedTower, glassSlab, clockTower, roundTower,  lookoutTower,
        dome,        stadium,      sails,      arches,       pylon,     globe,      church,      lighthouse,
        waterTower,  fort,         eggTanks,   crane,        refinery,  mill,       windTurbine, sulphurPiles,
        slabRock,    liner,        freighter,  ferry,        tallShip,  yacht,      marina};
    // Catches a missing or surplus model, but not two in the wrong order.
    static_assert(std::size(models) == static_cast<std::size_t>(LandmarkKind::marina) + 1);

    for (const Landmark& landmark : site.landscape.landmarks) {
        const Vec2 at = landmark.frame.origin;
        const Vec3 foot = landmark.afloat() ? atHeight(at, Landscape::seaLevel) : site.onGround(at);
        // What floats on a lake takes the height of the relief there instead of sea level.
        const bool onLake = landmark.afloat() &&
                            std::ranges::any_of(site.landscape.lakes,
                                                [at](const Shore& lake) { return inside(at, lake.outline); });
        MeshBuilder& mesh = site.tiles.at(at).buildings;
        const MeshBuilder::Placed placed(mesh, onLake ? site.onGround(at) : foot,
                                         {0, landmark.frame.heading, 0}, Vec3{landmark.scale});
        models[static_cast<int>(landmark.kind)](mesh);
    }
}

} // namespace zv
