/*
 * Makes explosions, tyre smoke, forest flames and lightning. The first three are particle effects:
 * their Emitter values are either written out here or taken from smokeColumn and flames and then
 * adjusted. Lightning is a mesh instead, in which buildBolts sets a ring of bolts, each under a
 * glowing cloud, and addLightning gives it to a renderer and a Lightning component. The bolts come
 * from a fixed seed and so have the same shapes each time.
 */
#include "art/effects/effects.h"

#include "art/effects/fire.h"
#include "art/props.h"
#include "engine/chance.h"
#include "engine/clock.h"
#include "presentation/scenery/lightning.h"

namespace zv {
namespace {

// Five layers that start together and end at different times. The flash is gone after 0.5, while
// the last smoke, emitted at 0.9, may live 2.05 more and so ends near 2.95. The last colour of
// each layer has no opacity, so that particles fade out and do not vanish at a stroke.
std::vector<Emitter> blast() {
    constexpr Colour soot = Colour::hex(0x2a2624);
    // Off the ground, and multiplied for two of the layers: the heart sits at 28 and the smoke at
    // 42.
    const Vec3 centre{0, 14, 0};
    // It rises out of the fireball, and so does not hide it.
    const Emitter smoke{.rate = 26,
                        .duration = 0.9f,
                        .lifetime = {1.8f, 2.05f},
                        .offset = centre * 3.0f,
                        .radius = 22,
                        .spread = 55,
                        .speed = {50, 110},
                        .acceleration = {0, 60, 0},
                        .drag = 1.2f,
                        .size = {40, 58},
                        .growth = 2.1f,
                        .colours = {soot.withAlpha(0), soot.withAlpha(0.3f), soot.withAlpha(0.9f),
                                    soot.withAlpha(0.7f), soot.withAlpha(0)}};
    // The burst gives 30 particles at once, and a rate of 26 over 0.9 adds about 23 to feed the
    // ball as it rises.
    const Emitter fireball{.burst = 30,
                           .rate = 26,
                           .duration = 0.9f,
                           .lifetime = {1.2f, 2},
                           .offset = centre,
                           .radius = 12,
                           .spread = 88,
                           .speed = {40, 170},
                           .acceleration = {0, 60, 0},
                           .drag = 2.4f,
                           .size = {30, 48},
                           .growth = 1.9f,
                           .colours = {Colour::hex(0xfffbe0), Colour::hex(0xffe45a), Colour::hex(0xffb028),
                                       Colour::hex(0xff7014), Colour::hex(0x9a2c0c, 0.7f),
                                       soot.withAlpha(0)}};
    // Additive glows, few but large, which brighten the fireball from within.
    const Emitter heart{
        .shape = Emitter::Shape::glow,
        .blend = Blend::additive,
        .burst = 5,
        .rate = 8,
        .duration = 0.8f,
        .lifetime = {0.8f, 1.2f},
        .offset = centre * 2.0f,
        .radius = 28,
        .speed = {10, 40},
        .size = {90, 130},
        .colours = {Colour::hex(0xffd070, 0.7f), Colour::hex(0xff8020, 0.45f), Colour::hex(0xff5010, 0)}};
    // Thrown out in a single burst. They are the one layer that is pulled down, so they arc and
    // fall while the rest rises or hangs.
    const Emitter sparks{.shape = Emitter::Shape::streak,
                         .blend = Blend::additive,
                         .burst = 50,
                         .lifetime = {0.9f, 2},
                         .offset = centre,
                         .spread = 85,
                         .speed = {110, 260},
                         .acceleration = {0, -110, 0},
                         .drag = 0.8f,
                         .size = {3.5f, 5.5f},
                         .colours = {Colour::hex(0xfff2b8), Colour::hex(0xffa030), Colour::hex(0xff4010, 0)}};
    // A single glow with a fixed life and no speed, so it swells and fades in place.
    const Emitter flash{.shape = Emitter::Shape::glow,
                        .blend = Blend::additive,
                        .burst = 1,
                        .lifetime = {0.5f, 0.5f},
                        .offset = centre,
                        .size = {260, 260},
                        .growth = 1.5f,
                        .colours = {Colour::hex(0xfff6d8), Colour::hex(0xff9a30, 0)}};
    return {smoke, fireball, heart, sparks, flash};
}

constexpr Colour stormLight = Colour::hex(0xcfcaff);

/// A jagged stroke downward from `from`, which now and then forks.
void stroke(MeshBuilder& mesh, Vec3 from, Vec3 drift, float radius, int joints, Random& random) {
    // The height lost at each joint. It also sets the scale of the sideways jag, up to 119 either
    // way on each axis.
    constexpr float drop = 170;
    constexpr float thinnest = 4;
    // Stops at the ground even if joints remain, which also cuts short a branch that starts low.
    for (int joint = 0; joint < joints && from.y > 0; ++joint) {
        const auto jag = [&] { return random.range(-0.7f, 0.7f) * drop; };
        const Vec3 to = from + drift + Vec3{jag(), -drop, jag()};
        mesh.paint(colours::white).tube(from, to, radius * 0.6f, radius * 0.56f, 3);
        // A wider, faint sleeve round the white core makes the halo.
        mesh.paint(stormLight.withAlpha(0.16f)).tube(from, to, radius * 1.7f, radius * 1.6f, 4);
        radius *= 0.94f;
        // A branch starts at half the radius, so at most 8.46 for a bolt of 18. After its first
        // joint it is down to 7.95, below the limit of 8, and so it does not fork again. This
        // keeps the recursion one level deep.
        if (radius > 2 * thinnest && random.range(0, 3) == 0)
            stroke(mesh, to, atHeight(headingVector(random.range(0.0f, 360.0f)) * drop * 0.7f, 0), radius / 2,
                   random.range(3, 6), random);
        from = to;
    }
}

/// The cloud from which a bolt comes, lit from within. It faces the middle of the storm.
void cloudGlow(MeshBuilder& mesh, Vec3 centre, Random& random) {
    constexpr int lobes = 7;
    // Level, and at right angles to the line from the middle of the storm. The centre must not lie
    // straight above that middle, or the cross product is zero and cannot be normalized.
    const Vec3 across = glm::normalize(glm::cross(axisY, centre));
    const Outline rim = circleOutline(Vec2{0}, 1, 14);
    const auto corners = static_cast<std::uint32_t>(rim.size());
    for (int lobe = 0; lobe < lobes; ++lobe) {
        const Vec3 heart =
            centre + across * random.range(-600.0f, 600.0f) + axisY * random.range(-120.0f, 200.0f);
        const float size = random.range(500.0f, 1300.0f);
        // The middle is faintly lit and the rim fully transparent, so each lobe fades outward. The
        // rim's vertices must directly follow this one, because the triangles count on from its
        // index.
        const std::uint32_t middle = mesh.vertex({.position = heart, .colour = stormLight.withAlpha(0.2f)});
        for (const Vec2 point : rim)
            mesh.vertex({.position = heart + (across * point.x + axisY * point.y * 0.45f) * size,
                         .colour = stormLight.withAlpha(0)});
        // The remainder closes the fan: with 14 corners the last triangle runs from corner 13 back
        // to corner 0.
        for (std::uint32_t i = 0; i < corners; ++i)
            mesh.triangle(middle, middle + 1 + i, middle + 1 + (i + 1) % corners);
    }
}

SharedMesh buildBolts() {
    constexpr int bolts = 5;
    constexpr float cloudBase = 2200;
    MeshBuilder mesh;
    Random random(5);
    for (int i = 0; i < bolts; ++i) {
        // The bolts stand at headings of 20, 92, 164, 236 and 308 degrees, each at a distance of
        // its own.
        const Vec2 foot =
            headingVector(360.0f * static_cast<float>(i) / bolts + 20) * random.range(3600.0f, 4800.0f);
        cloudGlow(mesh, atHeight(foot, cloudBase), random);
        // Thirteen joints of 170 make 2210, just enough to come down from the cloud base at 2200.
        // A higher base needs more joints, or the bolts end in the air.
        stroke(mesh, atHeight(foot, cloudBase), Vec3{0}, 18, 13, random);
    }
    return mesh.finish();
}

} // namespace

ParticleEffect& addTyreSmoke(Object& parent) {
    constexpr Colour smoke = Colour::hex(0xe9edf2);
    // A single burst with no rate: the puffs start low, spread sideways and thin out as they grow.
    const Emitter puffs{.burst = 18,
                        .lifetime = {1.6f, 3},
                        .offset = {0, -13.5f, 0},
                        .radius = 5,
                        .spread = 90,
                        .speed = {6, 24},
                        .acceleration = {3, 0.5f, 0},
                        .drag = 1.3f,
                        .size = {6, 9},
                        .growth = 2.8f,
                        .colours = {smoke.withAlpha(0.75f), smoke.withAlpha(0.35f), smoke.withAlpha(0)}};
    // Starts out of sight, so it has to be moved to where the wheels touch before it can be seen.
    // The object's name is spelt "tireSmoke", unlike the function's, which matters to a search by
    // name.
    return parent.addChild("tireSmoke", outOfSight).add<ParticleEffect>(std::vector{puffs});
}

Prefab explosionPrefab() {
    return {"explosion", [](Object& explosion) { burnWhenShown(explosion, blast()); }};
}

// Starts from the general smoke and flames and overrides their fields for a fire of size 85. The
// overrides must come before burnWhenShown, which is given the finished emitters.
Object& addForestFlame(Object& parent, std::string name, Vec3 foot) {
    constexpr float size = 85;
    Emitter smoke = smokeColumn(size * 1.3f, 0.6f, 9, Colour::hex(0x5c534c));
    // Puts the smoke at 110.5, well above the fire, whose own offset is 51.
    smoke.offset = axisY * (size * 1.3f);
    smoke.speed = {50, 80};
    smoke.acceleration = {16, 20, 6};
    // The water bombers fly through it, and must still be seen.
    for (Colour& colour : smoke.colours)
        colour.a *= 0.6f;
    // Particles of 51 to 110.5 spread over a radius of 59.5, so that they overlap into one broad
    // blaze.
    Emitter fire = flames(size, 9);
    fire.lifetime = {1, 1.5f};
    fire.size = {size * 0.6f, size * 1.3f};
    fire.radius = size * 0.7f;
    fire.speed = {20, 45};
    fire.acceleration = {4, 24, 0};
    fire.offset = axisY * (size * 0.6f);

    Object& flame = parent.addChild(std::move(name), foot);
    burnWhenShown(flame, {smoke, fire});
    return flame;
}

// The mesh is built about its own origin, so `centre` is the middle of the storm and the bolts
// stand 3600 to 4800 away from it.
Object& addLightning(Object& parent, Vec2 centre) {
    Object& lightning = parent.addChild("Lightning", atHeight(centre, 0));
    // Additive and unlit, so the bolts add their own light to the sky behind. The glows are flat
    // fans, and drawing both sides makes them visible from either.
    lightning.add<MeshRenderer>(
        madeOnce<buildBolts>(),
        Material{.surface = Surface::unlit, .blend = Blend::additive, .twoSided = true});
    lightning.add<Lightning>(gameClock().step());
    return lightning;
}

} // namespace zv
