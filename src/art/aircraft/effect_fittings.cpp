/*
 * Fits an aircraft with the effects it may need later: fires, smoke, escape chutes, wakes and a
 * load of water. Places are worked out in the airframe's own space and turned into scene units,
 * then each fitting is added and kept hidden or disabled until other code shows it. The sets in
 * `types` decide which groups a type gets. The water drop is not built here at all; only its name
 * and the function that furnishes it are stored on the aircraft.
 */
#include "art/aircraft/fittings.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "art/aircraft/fuselage.h"
#include "art/aircraft/layout.h"
#include "art/effects/fire.h"
#include "art/props.h"
#include "engine/graphics/ribbons.h"

namespace zv {
namespace {

constexpr Colour soot = Colour::hex(0x26242a);

Object& addHidden(Object& aircraft, std::string name, Vec3 place) {
    Object& effect = addFitting(aircraft, std::move(name), place);
    effect.setActive(false);
    return effect;
}

/// Keeps most of the aircraft's speed, so that it streams back a little way in flight and rises at rest.
std::vector<Emitter> blaze(float size) {
    // Flames start with 82% of the aircraft's speed, so at 100 units a second they first fall back
    // by 18 a second. The glow takes all of it and so keeps up with the source.
    Emitter fire = flames(size, 60);
    fire.inheritVelocity = 0.82f;
    Emitter glow = fireGlow(size);
    glow.inheritVelocity = 1;
    return {glow, fire};
}

void addFires(Aircraft& aircraft, const Airframe& airframe) {
    Object& object = aircraft.object();
    // The first engine in the row carries the fire, so the order of engines in the table matters.
    // For a pair this is the right-hand one.
    const Airframe::Engine& engine = airframe.engines.front();
    const Vec3 exhaust = airframe.placed(frontOf(airframe, engine) - axisZ * (engine.length * 0.8f));
    const Vec3 roof = airframe.placed({0, airframe.heightOf(1), -airframe.body.length * 0.52f});
    // Metres are used here as a plain measure of bulk: a B737, 4.2 high, gets 10.7, which makes
    // its engine fire 12.84 and its cabin fire about 12.3.
    const float size = 6.5f + airframe.body.height;

    aircraft.engine_fire = addHidden(object, "engine_fire", exhaust);
    burnWhenShown(*aircraft.engine_fire, blaze(size * 1.2f));
    aircraft.cabin_fire = addHidden(object, "cabin_fire", roof);
    burnWhenShown(*aircraft.cabin_fire, blaze(size * 1.15f));
    // Two fifths of the way from exhaust to roof and a little above, so one column serves both
    // fires.
    aircraft.smoke = addHidden(object, "smoke", glm::mix(exhaust, roof, 0.4f) + axisY * (size * 0.6f));
    aircraft.smoke->add<ParticleEffect>(std::vector{smokeColumn(14, 36, 6, soot)});
}

/// From a sill at the origin down to the ground at (1, -1), and one unit wide.
SharedMesh buildChute() {
    MeshBuilder mesh;
    mesh.paint(finish::chrome);
    mesh.face({{0, 0, -0.5f}, {0, 0, 0.5f}, {1, -0.96f, 0.5f}, {1, -0.96f, -0.5f}});
    mesh.paint(finish::safetyYellow, finish::paintGloss);
    for (const float z : {-0.5f, 0.5f}) {
        // The rail's centre line lies at z = 0 here, so the scale of 3.5 only thickens it
        // sideways. `addChutes` later stretches the whole chute by unequal amounts.
        const MeshBuilder::Placed rail(mesh, axisZ * z, Vec3{0}, {1, 1, 3.5f});
        mesh.tube({-0.03f, 0.03f, 0}, {0.85f, -0.9f, 0}, 0.055f, 0.055f, 6);
        mesh.tube({0.83f, -0.9f, 0}, {1.12f, -0.95f, 0}, 0.055f, 0.055f, 6);
    }
    return mesh.finish();
}

void addChutes(Aircraft& aircraft, const Airframe& airframe) {
    const Fuselage fuselage(airframe);
    const std::vector<float> doors = doorsOf(airframe);
    // With a single door, the rear exit goes 2 m ahead of the first engine's intake: 30.6 for the
    // MD80, whose engine is at 32.6. This needs a row whose first engine gives its station.
    const float rearExit = doors.size() > 1 ? doors.back() : airframe.engines.front().station - 2;
    // Two stations with two sides each fill four slots, in the order front left, front right, rear
    // left, rear right. `chutes` must have room for them.
    auto chute = aircraft.chutes.begin();
    for (const float station : {doors.front(), rearExit})
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 sill =
                airframe.placed(fuselage.side(station, fuselage.floor() + 0.1f) * Vec3{side, 1, 1});
            const float drop = sill.y - airframe.groundLevel();
            Object& slide = addHidden(aircraft.object(), "chute", sill);
            // The chute is built running toward +x. Side 1 gives a turn of 0 and side -1 a turn of
            // 180, so both lead away from the body.
            slide.transform().setLocalEulerAngles({0, 90 - 90 * side, 0});
            // The mesh is one unit high, so scaling by `drop` brings its foot to the ground. A
            // sill 6 units up gives a reach of 6 * 1.7 + 3 = 13.2.
            slide.transform().setLocalScale(slide.transform().localScale() *
                                            Vec3{drop * 1.7f + 3, drop, 3.2f});
            slide.add<MeshRenderer>(madeOnce<buildChute>());
            *chute++ = slide;
        }
}

void addWakes(Aircraft& aircraft, const Airframe& airframe) {
    constexpr Colour foam = Colour::hex(0xf4fbff);
    constexpr float aboveWater = 0.2f;
    float side = -1;
    // The side flips on each pass, starting on the left, so the trails sit half a track either
    // side of the centre line.
    for (Ref<Trail>& wake : aircraft.trailRenderers) {
        const Vec3 step{side * airframe.gear.track / 2, 0, -airframe.gear.mainStation * 0.9f};
        wake = addFitting(aircraft.object(), "wake", airframe.placed(step) + axisY * aboveWater).add<Trail>();
        wake->startWidth = 4;
        wake->endWidth = 15;
        wake->startColour = foam;
        wake->endColour = foam.withAlpha(0);
        wake->setEnabled(false);
        side = -side;
    }
}

void furnishWaterDrop(Object& drop) {
    constexpr Colour water = Colour::hex(0xe4f3ff);
    drop.add<ParticleEffect>(
        std::vector<Emitter>{{.rate = 60,
                              .duration = 2.2f,
                              .lifetime = {2.6f, 3.2f},
                              .radius = 2,
                              .direction = -axisY,
                              .spread = 38,
                              .speed = {40, 120},
                              .inheritVelocity = 0.6f,
                              .acceleration = {0, -110, 0},
                              .drag = 0.7f,
                              .size = {14, 22},
                              .growth = 6,
                              .colours = {Colour::hex(0x8fc8f5), Colour::hex(0xcdeaff, 0.95f),
                                          water.withAlpha(0.7f), water.withAlpha(0)}}});
}

} // namespace

void addEffects(Aircraft& aircraft, const Airframe& airframe) {
    if (!types::noTug.contains(airframe.type)) {
        addFires(aircraft, airframe);
        addChutes(aircraft, airframe);
    }
    if (types::floatplanes.contains(airframe.type))
        addWakes(aircraft, airframe);
    if (types::straightOut.contains(airframe.type))
        aircraft.instantiatedDrop = {"water", furnishWaterDrop};
}

} // namespace zv
