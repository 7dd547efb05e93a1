#include "art/effects/effects.h"

#include "art/effects/fire.h"
#include "art/props.h"
#include "engine/chance.h"
#include "engine/clock.h"
#include "presentation/scenery/lightning.h"

namespace zv {
namespace {

std::vector<Emitter> blast() {
    constexpr Colour soot = Colour::hex(0x2a2624);
    const Vec3 centre{0, 14, 0};
    const Emitter smoke{
        .burst = 22,
        .lifetime = {2.2f, 2.9f},
        .offset = centre,
        .radius = 18,
        .spread = 80,
        .speed = {40, 110},
        .acceleration = {0, 55, 0},
        .drag = 1.6f,
        .size = {36, 54},
        .growth = 2.2f,
        .colours = {soot.withAlpha(0), soot.withAlpha(0.9f), soot.withAlpha(0.75f), soot.withAlpha(0)}};
    const Emitter fireball{.burst = 30,
                           .rate = 24,
                           .duration = 0.7f,
                           .lifetime = {0.9f, 1.7f},
                           .offset = centre,
                           .radius = 12,
                           .spread = 95,
                           .speed = {30, 120},
                           .acceleration = {0, 50, 0},
                           .drag = 2.4f,
                           .size = {26, 42},
                           .growth = 1.9f,
                           .colours = {Colour::hex(0xfffbe0), Colour::hex(0xffcb38), Colour::hex(0xff7d18),
                                       Colour::hex(0xb8330c, 0.8f), soot.withAlpha(0)}};
    const Emitter sparks{.shape = Emitter::Shape::streak,
                         .blend = Blend::additive,
                         .burst = 50,
                         .lifetime = {0.9f, 2},
                         .offset = centre,
                         .spread = 85,
                         .speed = {110, 260},
                         .acceleration = {0, -110, 0},
                         .drag = 0.8f,
                         .size = {2.5f, 4},
                         .colours = {Colour::hex(0xfff2b8), Colour::hex(0xffa030), Colour::hex(0xff4010, 0)}};
    const Emitter flash{.shape = Emitter::Shape::glow,
                        .blend = Blend::additive,
                        .burst = 1,
                        .lifetime = {0.5f, 0.5f},
                        .offset = centre,
                        .size = {260, 260},
                        .growth = 1.5f,
                        .colours = {Colour::hex(0xfff6d8), Colour::hex(0xff9a30, 0)}};
    return {smoke, fireball, sparks, flash};
}

/// A jagged stroke downward from `from`, which now and then forks.
void stroke(MeshBuilder& mesh, Vec3 from, Vec3 drift, float radius, int joints, Random& random) {
    constexpr float drop = 170;
    constexpr float thinnest = 4;
    for (int joint = 0; joint < joints; ++joint) {
        const auto jag = [&] { return random.range(-0.7f, 0.7f) * drop; };
        const Vec3 to = from + drift + Vec3{jag(), -drop, jag()};
        mesh.tube(from, to, radius, radius * 0.94f, 3);
        radius *= 0.94f;
        if (radius > 2 * thinnest && random.range(0, 3) == 0)
            stroke(mesh, to, atHeight(headingVector(random.range(0.0f, 360.0f)) * drop * 0.7f, 0), radius / 2,
                   random.range(3, 6), random);
        from = to;
    }
}

SharedMesh buildBolts() {
    constexpr int bolts = 5;
    constexpr float cloudBase = 2400;
    MeshBuilder mesh;
    mesh.paint(Colour::hex(0xf4f2ff));
    Random random(5);
    for (int i = 0; i < bolts; ++i) {
        const Vec2 foot =
            headingVector(360.0f * static_cast<float>(i) / bolts + 20) * random.range(3600.0f, 4800.0f);
        stroke(mesh, atHeight(foot, cloudBase), Vec3{0}, 15, 15, random);
    }
    return mesh.finish();
}

} // namespace

ParticleEffect& addTyreSmoke(Object& parent) {
    constexpr Colour smoke = Colour::hex(0xe9edf2);
    const Emitter puffs{.burst = 14,
                        .lifetime = {1.4f, 2.6f},
                        .offset = {0, -13, 0},
                        .radius = 6,
                        .spread = 85,
                        .speed = {6, 22},
                        .acceleration = {1, 3, 0},
                        .drag = 1.3f,
                        .size = {7, 11},
                        .growth = 3,
                        .colours = {smoke.withAlpha(0.8f), smoke.withAlpha(0.45f), smoke.withAlpha(0)}};
    return parent.addChild("tireSmoke", outOfSight).add<ParticleEffect>(std::vector{puffs});
}

Prefab explosionPrefab() {
    return {"explosion", [](Object& explosion) { burnWhenShown(explosion, blast()); }};
}

Object& addForestFlame(Object& parent, std::string name, Vec3 foot) {
    constexpr float size = 95;
    Emitter smoke = smokeColumn(size * 1.1f, 0.7f, 11, Colour::hex(0x57504b));
    smoke.offset = axisY * size;
    Emitter fire = flames(size, 7);
    fire.lifetime = {1.1f, 1.7f};
    fire.speed = {20, 45};
    fire.acceleration = {0, 20, 0};
    fire.offset = axisY * (size * 0.3f);

    Object& flame = parent.addChild(std::move(name), foot);
    burnWhenShown(flame, {smoke, fire});
    return flame;
}

Object& addLightning(Object& parent, Vec2 centre) {
    Object& lightning = parent.addChild("Lightning", atHeight(centre, 0));
    lightning.add<MeshRenderer>(madeOnce<buildBolts>(), Material{.surface = Surface::unlit});
    lightning.add<Lightning>(gameClock().step());
    return lightning;
}

} // namespace zv
