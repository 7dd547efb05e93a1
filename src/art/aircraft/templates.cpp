/*
 * Turns a fixed table of models into prefabs. `aircraftPrefab` finds a row by name and returns a
 * closure that later runs `furnish` on a new object. `furnish` sets the object's scale first,
 * because the symbols and fittings it hangs on afterwards divide by that scale to keep their own
 * sizes. The visible looks come last and are skipped when the engine does not draw; the sound,
 * camera, fittings and `Aircraft` are made either way.
 */
#include "art/aircraft/templates.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "art/aircraft/fittings.h"
#include "art/aircraft/fuselage.h"
#include "art/props.h"
#include "art/vehicles/jet_bridge.h"
#include "engine/audio.h"
#include "engine/graphics/camera.h"
#include "engine/scenes.h"

#include <array>

namespace zv {
namespace {

using enum AircraftType;
using namespace liveries;

// The name is the key for `aircraftPrefab`, which takes the first match, so a second row with the
// same name would never be reached.
constexpr auto templates = std::to_array<AircraftTemplate>({
    {"Original747", B747, futurejet},
    {"Red747", B747, buzzRed},
    {"Arc757", B757, steamer},
    {"Peak757", B757, ironflight},
    {"Revolven757", B757, copper},
    {"blueDH8", DH8, futurejet},
    {"redDH8", DH8, buzzRed},
    {"Original767", B767, futurejet},
    {"BlueStar767", B767, bluestar},
    {"SlamJet767", B767, slamjet},
    {"OriginalA320", A320, futurejet},
    {"redA320", A320, buzzRed},
    {"B787a", B787, nightmare},
    {"B787b", B787, steelflight},
    {"A380a", A380, moonlight},
    {"A380b", A380, steelflight},
    {"A380c", A380, slamjet},
    {"C172F", C172F, hopper},
    {"DHC6F", DHC6F, copper},
    {"DHC2F", DHC2F, ironflight},
    {"CL215F", CL215F, nightmare},
    {"DHC3F", DHC3F, steamer},
    {"DH8C", DH8C, futurejet},
    {"DH8C2", DH8C, buzzBerry},
    {"Concorde", Concorde, moonlight},
    {"B737", B737, futurejet},
    {"B737max", B737, buzzBerry},
    {"GLF4", GLF4, executive},
    {"SW4", SW4, buzzRed},
    {"MD80a", MD80, slamjet},
    {"MD80b", MD80, steelflight},
    {"MD11a", MD11, slamjet},
    {"MD11b", MD11, steelflight},
    {"B777a", B777, nightmare},
    {"DC10", DC10, fireRed},
    {"DC6", DC6, fireYellow},
    {"BER2", BER2, fireRed},
    {"CL215L", CL215L, fireYellow},
});

/// A swept aeroplane seen from above, two units long.
SharedMesh buildSymbol() {
    MeshBuilder mesh;
    mesh.paint(colours::white);
    onBothSides(mesh, [&] {
        // The first and last points lie on x = 0, so that the mirrored half meets this one along
        // the centre line.
        const Outline half{{0, 1},        {0.14, 0.7}, {0.14, 0.3}, {1, -0.3},
                           {0.14, -0.15}, {0.1, -0.7}, {0.4, -1},   {0, -0.9}};
        mesh.floor(half, 0);
    });
    return mesh.finish();
}

/// What the mini-maps show of it.
Object& addSymbol(Object& aircraft, std::string name, Layer layer, float size, Colour colour) {
    Object& symbol = aircraft.addChild(std::move(name));
    symbol.layer = layer;
    // The child inherits the aircraft's scale, so this divides it out: at a scale of 2 the radar
    // symbol gets 400 / 2 = 200, which the parent doubles back to 400.
    symbol.transform().setLocalScale(size / aircraft.transform().localScale());
    symbol.add<MeshRenderer>(madeOnce<buildSymbol>(), Material{.surface = Surface::unlit, .tint = colour});
    return symbol;
}

void addSymbols(Object& aircraft) {
    // The aircraft keeps this one level by turning it to face backwards.
    Transform& radar = addSymbol(aircraft, "radar", Layer::Radar, 400, colours::white).transform();
    // Negating both x and z makes a half turn about y rather than a mirror image.
    radar.setLocalScale(radar.localScale() * Vec3{-1, 1, -1});
    addSymbol(aircraft, "asde", Layer::ASDE, 60, colours::white);
    addSymbol(aircraft, "asdeGreen", Layer::ASDE, 60, colours::green)
        .require<MeshRenderer>()
        .setEnabled(false);
}

/// Over the flight deck, and just so high that the nose is in the picture and yet hides no runway.
void addPilotCamera(Object& aircraft, const Airframe& airframe, const Fuselage& fuselage) {
    constexpr float sightSlope = 0.46f;
    // Picks the section that stands highest against a line rising aft at `sightSlope`, so that no
    // other top breaks the view over it. A top of 5 at station 4 scores 3.16 and beats a top of 6
    // at station 8, which scores 2.32: the line over the first passes station 8 at 6.84.
    const auto brow = std::ranges::max(fuselage.sections(), {}, [](const Fuselage::Section& section) {
        return section.top - section.station * sightSlope;
    });
    const float behindBrow =
        std::max(brow.station, fuselage.glazing().to) - brow.station + 1.6f + airframe.body.height * 0.15f;
    const float station = brow.station + behindBrow;
    const float height = brow.top + behindBrow * sightSlope;
    Object& eye = addFitting(aircraft, "PilotCam", airframe.placed({0, height, -station}));
    eye.transform().setLocalEulerAngles({7, 0, 0});
    auto& camera = eye.add<Camera>();
    camera.nearClip = 1.5f;
    camera.setEnabled(false);
}

void addEngineSound(Object& aircraft, const Airframe& airframe) {
    auto& sound = aircraft.add<AudioSource>();
    sound.clip = audio().clip(airframe.propeller.blades ? "sounds/engine_propeller" : "sounds/engine_jet");
    sound.loop = sound.spatial = sound.playWhenShown = true;
    sound.volume = 0;
}

void furnish(Object& object, const AircraftTemplate& model) {
    const Airframe& airframe = airframeOf(model.type);
    const Fuselage fuselage(airframe);
    const float noseWheel = airframe.placed(axisZ * -airframe.gear.noseStation).z;
    // A point at the nose factor in the object's own units lands on the nose wheel: with the wheel
    // at 30 and a factor of 15 the scale is 2. This must precede all the children, which read the
    // scale once, when they are added.
    object.transform().setLocalScale(Vec3{noseWheel / typeRow(model.type)->noseFactor});

    addSymbols(object);
    addPilotCamera(object, airframe, fuselage);
    addEngineSound(object, airframe);
    const Vec3 sill = fuselage.side(airframe.cabin.door, fuselage.floor());
    const float widest = fuselage.atStation(airframe.cabin.door).halfWidth;
    // The door takes the section's full half width, not the narrower skin at floor level, and lies
    // on the negative x side.
    addFitting(object, "door", airframe.placed({-widest, sill.y, sill.z})).add<PassengerDoor>();
    addFitting(object, "drop", airframe.placed({0, airframe.body.belly, -airframe.gear.mainStation}));
    addFitting(object, "shadow", Vec3{0});

    auto& aircraft = object.add<Aircraft>();
    aircraft.aircraftType = model.type;
    addEffects(aircraft, airframe);
    if (scenes().drawn())
        addLooks(object, airframe, model.livery);
}

} // namespace

// `place` is in unscaled units. Dividing it by the aircraft's scale, and giving the fitting the
// inverse scale, lets whatever hangs on the fitting be measured in those units too. A later change
// of the aircraft's scale would move and resize it.
Object& addFitting(Object& aircraft, std::string name, Vec3 place) {
    const Vec3 scale = aircraft.transform().localScale();
    Object& fitting = aircraft.addChild(std::move(name), place / scale);
    fitting.transform().setLocalScale(1.0f / scale);
    return fitting;
}

std::span<const AircraftTemplate> aircraftTemplates() {
    return templates;
}

Prefab aircraftPrefab(std::string_view name) {
    // The closure keeps a reference to the row, which stays valid after the return because the
    // table has static storage.
    for (const AircraftTemplate& model : templates)
        if (model.name == name)
            return {std::string{name}, [&model](Object& object) { furnish(object, model); }};
    throwMissing(name);
}

} // namespace zv
