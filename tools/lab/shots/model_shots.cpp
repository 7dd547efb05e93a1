// Every aircraft and every effect by itself, on a bare apron, on grass or on open water.
#include "lab/shots/album.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "aircraft/dispatcher.h"
#include "aircraft/gate_equipment.h"
#include "aircraft/set_aircraft_properties.h"
#include "art/aircraft/airframe.h"
#include "art/aircraft/templates.h"
#include "art/effects/debris.h"
#include "art/effects/effects.h"
#include "art/props.h"
#include "art/scenery/people.h"
#include "art/scenery/wind_sock.h"
#include "art/vehicles/cars.h"
#include "art/vehicles/crash_tender.h"
#include "art/vehicles/gate_equipment.h"
#include "engine/clock.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/ribbons.h"
#include "engine/rigid_body.h"
#include "engine/scenes.h"
#include "presentation/scenery/wind.h"
#include "routes/airfield/airfield.h"
#include "state/game_manager.h"

namespace zv::lab {
namespace {

/// Turns an aircraft's nose and left side to the sun and the camera.
constexpr float showHeading = 250;

enum class Floor { apron, grass, water };

void emptyStage(Studio& studio, Floor floor) {
    const bool afloat = floor == Floor::water;
    const float level = afloat ? harbourLevel : pavementLevel;
    GameManager::airport = afloat ? Airport::Vancouver : Airport::KingstonJamaica;
    gameClock().setRate(1);
    scenes().add("Showroom", [] { return ScenePlan{}; });
    studio.load("Showroom");
    studio.addDaylight(level);

    MeshBuilder mesh;
    mesh.paint(Colour::hex(afloat ? 0x24688a : floor == Floor::grass ? 0x6f9a4a : 0xa9aaa6));
    mesh.floor(circleOutline(Vec2{0}, 40000, 16), level);
    createObject("floor").add<MeshRenderer>(
        mesh.finish(), Material{.surface = afloat ? Surface::water : Surface::ground, .flatLayer = 1});
}

/// There is no shift here for it to fly in, so it is only a model.
Aircraft& display(std::string_view name, Vec3 position = Vec3{0}, float heading = showHeading) {
    auto& aircraft =
        instantiate(aircraftPrefab(name), position, aboutAxis(axisY, heading)).require<Aircraft>();
    aircraft.setEnabled(false);
    return aircraft;
}

void fly(Studio& studio, Aircraft& aircraft, float speed, float seconds) {
    for (int step = 0; step < static_cast<int>(seconds * Clock::stepsPerSecond); ++step) {
        aircraft.transform().translateLocal(axisZ * speed * Clock::stepSeconds);
        studio.step();
    }
}

/// From the south, a little above.
void lookAt(Studio& studio, Vec3 subject, float distance, float elevation = 14) {
    studio.aim(subject + fromEuler({-elevation, 195, 0}) * axisZ * distance, subject, 24);
}

/// Only there to tell a tug the height of the field.
struct IdleDispatcher : Dispatcher {
    IdleDispatcher() { fieldElevation = 6.8f; }
    void refreshPanel(Aircraft&) override {}
    void closeAircraftPanel() override {}
};

void showGate(Studio& studio, Album& album, const std::string& name) {
    emptyStage(studio, Floor::apron);
    const Airfield field{.stands = {{.gate = 1, .frame = {Vec2{0}, showHeading}, .setback = 70}}};
    const GateEquipment gate = addGateEquipment(scenes().root(), field, 1);
    Aircraft& aircraft = display(name);
    aircraft.transform().translateLocal(axisZ * -doorDistance(aircraft.aircraftType));
    SetAircraftProperties::setAircraftProperties(aircraft);
    aircraft.heading = showHeading;
    aircraft.main = createObject("main").add<IdleDispatcher>();
    gate.jeep.require<Tug>().serve(aircraft);
    studio.step();
    gate.gate.child("PivotArm").require<JetBridgeArm>().open = types::noTug.contains(aircraft.aircraftType);
    gate.tanker.require<GateTruck>().moveOut();
    gate.cargoTruck.require<GateTruck>().moveOut();
    studio.wait(11);
    studio.aim(atHeight(headingVector(showHeading + 14) * 150.0f, 52), {0, 8, 0}, 24);
    album.shoot("gate-" + name);
}

void showEvacuation(Studio& studio, Album& album) {
    emptyStage(studio, Floor::apron);
    Aircraft& aircraft = display("Original767");
    aircraft.startCabinFire();
    aircraft.startSmoke();
    aircraft.startChutes();
    const Transform& wreck = aircraft.transform();
    for (const float side : {-1.0f, 1.0f}) {
        addPassengerGroup(scenes().root(), "passengers")
            .transform()
            .setPosition(wreck.right() * (80 * side) + axisY * 4.1f);
        const CrashTenderModel tender = addCrashTender(scenes().root(), "tender");
        tender.vehicle.transform().setPosition(wreck.forward() * (200 * side) + axisY * pavementLevel);
        tender.vehicle.transform().lookAt(axisY * pavementLevel);
        tender.spray.play();
    }
    studio.wait(6);
    lookAt(studio, {-10, 35, 0}, 620);
    album.shoot("evacuation");
    lookAt(studio, wreck.forward() * 190.0f + axisY * 10.0f, 90);
    album.shoot("crash-tender");
    lookAt(studio, {5, 12, -35}, 230);
    album.shoot("chutes");
}

void showInFlight(Studio& studio, Album& album) {
    emptyStage(studio, Floor::grass);
    Aircraft& stricken = display("OriginalA320", axisY * 400.0f, 270);
    stricken.startEngineFire();
    stricken.startSmoke();
    fly(studio, stricken, 160, 5);
    lookAt(studio, stricken.transform().position() + axisX * 90.0f, 450, -6);
    album.shoot("engine-fire");

    emptyStage(studio, Floor::grass);
    for (const Vec2 place : {Vec2{0, 0}, {140, 40}, {-130, 60}, {60, 170}, {-70, 190}, {250, 150}})
        addForestFlame(scenes().root(), "fire", atHeight(place, 0));
    studio.wait(10);
    lookAt(studio, axisY * 300.0f, 3000, 0);
    album.shoot("forest-fire");
    Aircraft& bomber = display("CL215L", {460, 230, -200}, 270);
    bomber.fireFighter = true;
    fly(studio, bomber, 130, 1);
    bomber.drop();
    fly(studio, bomber, 130, 2.2f);
    lookAt(studio, {100, 150, -200}, 800, 2);
    album.shoot("water-drop");

    emptyStage(studio, Floor::water);
    Aircraft& floatplane = display("DHC2F");
    floatplane.wakeOn();
    fly(studio, floatplane, 45, 3);
    lookAt(studio, floatplane.transform().toWorld(Vec3{0}) + axisX * 25.0f, 170);
    album.shoot("wake");
}

void showCrash(Studio& studio, Album& album) {
    emptyStage(studio, Floor::apron);
    Aircraft& landing = display("Red747", Vec3{0}, 270);
    ParticleEffect& tyres = addTyreSmoke(scenes().root());
    tyres.transform().setPosition(axisY * 20.0f);
    tyres.play();
    fly(studio, landing, 150, 0.6f);
    lookAt(studio, {-50, 15, 0}, 420, 8);
    album.shoot("tyre-smoke");

    emptyStage(studio, Floor::grass);
    instantiate(explosionPrefab());
    for (Object& piece : instantiate(debrisPrefab(DebrisSize::debris747)).children())
        piece.require<RigidBody>().velocity = axisX * 20.0f;
    studio.wait(0.9f);
    lookAt(studio, axisY * 55.0f, 650);
    album.shoot("explosion");
    studio.wait(8);
    lookAt(studio, {40, 20, 0}, 450);
    album.shoot("debris");
}

void showScenery(Studio& studio, Album& album) {
    emptyStage(studio, Floor::grass);
    Object& root = scenes().root();
    addWindSock(root, "windsock1", {30, pavementLevel, 30}).require<Wind>().setParams(290, 270, 250);
    addCrowd(root, {-5, pavementLevel, 0}, 180, {70, 14});
    const Outline road{{-70, -25}, {70, -25}};
    addRoadTraffic(root, CarLoop::CarMovement, road, pavementLevel, 9);
    studio.wait(1);
    lookAt(studio, {0, 12, 0}, 150);
    album.shoot("crowd-cars-wind-sock");

    atmosphere().cloudCover = 1;
    atmosphere().zenith = atmosphere().horizon = Colour::hex(0x66707c);
    addLightning(root, Vec2{0});
    studio.aim(axisY * 200.0f, {1500, 900, 4000}, 60);
    album.shoot("lightning");
}

void showAircraft(Studio& studio, Album& album) {
    for (const AircraftTemplate& model : aircraftTemplates()) {
        const Airframe& airframe = airframeOf(model.type);
        emptyStage(studio, types::floatplanes.contains(model.type) ? Floor::water : Floor::apron);
        const Transform& aircraft = display(model.name).transform();
        const Vec3 middle = airframe.placed({0, airframe.heightOf(0.5f), -airframe.body.length * 0.55f});
        const float size = std::max(airframe.body.length, airframe.wing.span) * airframe.unitsPerMetre();
        lookAt(studio, aircraft.rotation() * middle, size * 1.55f);
        studio.step();
        album.shoot(std::string{model.name});
    }
}

void showEffects(Studio& studio, Album& album) {
    // The first of each type that comes to a gate on wheels.
    TypeSet shown{};
    for (const AircraftTemplate& model : aircraftTemplates())
        if (!types::floatplanes.contains(model.type) && !shown.contains(model.type)) {
            shown = shown | TypeSet{model.type};
            showGate(studio, album, std::string{model.name});
        }
    showEvacuation(studio, album);
    showInFlight(studio, album);
    showCrash(studio, album);
    showScenery(studio, album);
}

} // namespace

void shootModels(Album& album) {
    album.sitting("Aircraft", [&](Studio& studio) { showAircraft(studio, album); });
    album.sitting("Effects", [&](Studio& studio) { showEffects(studio, album); });
}

} // namespace zv::lab
