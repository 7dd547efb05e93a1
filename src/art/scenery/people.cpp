/*
 * Builds blocky people from boxes and tubes and merges them into shared meshes: one huddle of
 * passengers and four parties of three spectators. `addPassengerGroup` puts the huddle in a child
 * of a group that starts out of sight, while `addCrowd` lays a row of parties across a floor and
 * gives each its own renderer and animation. The generators have fixed seeds, so adding, dropping
 * or moving a draw changes everybody who is built after it.
 */
#include "art/scenery/people.h"

#include "art/props.h"
#include "engine/animation.h"
#include "engine/chance.h"
#include "presentation/scenery/audience.h"

#include <array>

namespace zv {
namespace {

constexpr std::array shirts{0xe23b33u, 0xf6c026u, 0x2d7be0u, 0xf4f4f0u,
                            0x27a567u, 0xf07f2au, 0x9a55c8u, 0xf08aa8u};
constexpr std::array trousers{0x27344fu, 0x2b2b30u, 0x8a7a5cu, 0x46689au};
constexpr std::array skins{0xf2c9a4u, 0xd9a273u, 0xa66f45u, 0x6b4429u};
constexpr std::array hair{0x241b16u, 0x5a3a20u, 0xc9a456u, 0xb9b9b9u};

/// Stands on y = 0 and faces +z. About 3.6 tall, which is a little larger than life.
void person(MeshBuilder& mesh, Vec2 place, float heading, Random& random) {
    // It has to live to the end of the function: all the coordinates below are relative to this
    // person's feet and at scale 1.
    const MeshBuilder::Placed placed(mesh, atHeight(place, 0), {0, heading, 0},
                                     Vec3{random.range(0.85f, 1.1f)});
    const Colour legs = Colour::hex(random.pick(trousers));
    const Colour shirt = Colour::hex(random.pick(shirts));
    onBothSides(mesh, [&] {
        mesh.paint(legs).box({0.27f, 0.8f, 0}, {0.44f, 1.6f, 0.5f});
        const bool waving = random.range(0, 6) == 0;
        // A raised hand ends at 3.9, above the top of the hair at 3.63; a lowered one ends at 1.5.
        mesh.paint(shirt).tube({0.66f, 2.7f, 0}, waving ? Vec3{1.1f, 3.9f, 0.3f} : Vec3{0.85f, 1.5f, 0.1f},
                               0.2f, 0.16f, 3);
    });
    // The torso has no paint of its own, as the arms have just left the shirt colour set.
    mesh.box({0, 2.2f, 0}, {1.1f, 1.3f, 0.62f});
    mesh.paint(Colour::hex(random.pick(skins))).box({0, 3.2f, 0.03f}, Vec3{0.62f});
    mesh.paint(Colour::hex(random.pick(hair))).box({0, 3.45f, -0.07f}, {0.7f, 0.36f, 0.66f});
}

SharedMesh buildHuddle() {
    constexpr int passengers = 30;
    constexpr float goldenAngle = 137.5f;
    MeshBuilder mesh;
    Random random(7);
    for (int i = 0; i < passengers; ++i) {
        const auto n = static_cast<float>(i);
        // Turning by the golden angle while the radius grows with the square root keeps the huddle
        // evenly dense. The last person, n = 29, stands 14 to 15.5 from the centre.
        const Vec2 place = headingVector(n * goldenAngle) * (2.6f * std::sqrt(n) + random.range(0.0f, 1.5f));
        person(mesh, place, random.range(0.0f, 360.0f), random);
    }
    return mesh.finish();
}

/// Friends who move together, and cost one draw between them.
std::array<SharedMesh, 4> buildParties() {
    std::array<SharedMesh, 4> parties;
    Random random(29);
    for (SharedMesh& party : parties) {
        MeshBuilder mesh;
        for (const float x : {-2.0f, 0.0f, 2.0f})
            person(mesh, {x, random.range(-0.8f, 0.8f)}, random.range(-25.0f, 25.0f), random);
        party = mesh.finish();
    }
    return parties;
}

std::vector<AnimationClip> crowdClips() {
    // Both clips begin and end in the rest pose, so they can repeat without a jump.
    return {{"idle", 3, {{}, {.eulerAngles = {2, 9, 0}}, {}, {.eulerAngles = {-1, -9, 0}}, {}}},
            {"celebration", 0.6f, {{}, {.offset = {0, 0.9f, 0}}, {}}}};
}

} // namespace

Object& addPassengerGroup(Object& parent, std::string name) {
    // The shift stands a group this far above the pavement.
    constexpr float lift = 0.3f;
    Object& group = parent.addChild(std::move(name), outOfSight);
    // Lowering the model by the same amount puts the feet back on the pavement. The offset is in
    // the group's space, so the scale of 1.3 does not alter it.
    Object& model = group.addChild("model", axisY * -lift);
    model.transform().setLocalScale(Vec3{1.3f});
    showProp(model, madeOnce<buildHuddle>(), 0.006f);
    return group;
}

Object& addCrowd(Object& parent, Vec3 centre, float heading, Vec2 size) {
    constexpr float elbowRoom = 8;
    Object& crowd = parent.addChild("Audience", centre, {0, heading, 0});
    Random random(3);
    // A floor 40 wide gets parties at -16, -8, 0 and 8, as the upper bound is excluded. One no
    // wider than the elbow room gets none.
    for (float x = (elbowRoom - size.x) / 2; x < (size.x - elbowRoom) / 2; x += elbowRoom) {
        // Most of them are at the rail.
        const float back = std::pow(random.unit(), 3.0f);
        // A draw of 0.5 cubes to 0.125, which places the party at 0.75 of the way from the centre
        // to the front limit. That limit is 1.5 short of the edge, since members stand up to 0.8
        // off the party's line.
        Object& party = crowd.addChild("spectators", {x, 0, lerp(1, -1, back) * (size.y / 2 - 1.5f)});
        party.add<MeshRenderer>(random.pick(madeOnce<buildParties>())).simpler = {{0.003f, nullptr}};
        party.add<Animation>(crowdClips());
    }
    crowd.add<Audience>();
    return crowd;
}

} // namespace zv
