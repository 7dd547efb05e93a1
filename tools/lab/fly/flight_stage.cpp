/*
 * Sets up a small scene in which the game's own aircraft code can run, and puts one aircraft at a
 * time into it. Services that would show, play or start something are replaced by ones that do
 * nothing. A stage serves one airport; each launch removes the previous aircraft, initializes the
 * gates and places a new aircraft as the plan says. Airport, traffic pattern and gates are global
 * state, which is why two stages cannot exist side by side.
 */
#include "lab/fly/flight_stage.h"

#include "aircraft/airport_script.h"
#include "aircraft/dispatcher.h"
#include "aircraft/emergency_services.h"
#include "aircraft/gate_manager.h"
#include "aircraft/set_aircraft_properties.h"
#include "aircraft/sound_player.h"
#include "engine/audio.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "routes/common/route_choices.h"
#include "state/game_manager.h"

namespace zv::lab {
namespace {

struct NoShift final : AirportScript {
    void displayAchievementNotification(const std::string&, bool) override {}
};

struct NoPanels final : Dispatcher {
    void refreshPanel(Aircraft&) override {}
    void closeAircraftPanel() override {}
};

struct Silence final : SoundPlayer {
    void transmissionQueue(int, std::string_view, std::string_view, std::string_view) override {}
    void playTouchdown() override {}
    void playReverser() override {}
    void playExplosion() override {}
    void playSuccess() override {}
    void playFailure() override {}
    void playNotification() override {}
    void playAchievement() override {}
};

// Drops leave the intensity as `launch` set it: 1 for a plan with a fire, otherwise 0.
struct EndlessFire final : Wildfire {
    void decreaseFire(AircraftType) override {}
    void generateCastlegarTraffic(AirportScript&) override {}
};

Object& addBareTag(Object& parent) {
    Object& tag = parent.addChild("tag");
    tag.add<Canvas>();
    Object& panel = tag.addChild("DataTagPanel");
    addRect(panel, "Image", {}).add<Image>();
    for (const char* text : {"SuperText", "EmrText"})
        addRect(panel, text, {}).add<Text>();
    for (const char* line : {"line_down", "line_left", "line_right"})
        panel.addChild(line);
    return tag;
}

// The `Aircraft` component goes on last, when its child objects and its audio source are in place.
Aircraft& addBareAircraft(Object& parent) {
    Object& object = parent.addChild("aircraft");
    object.addChild("radar");
    for (const char* mark : {"asde", "asdeGreen"})
        object.addChild(mark).add<MeshRenderer>();
    object.add<AudioSource>();
    return object.add<Aircraft>();
}

} // namespace

FlightStage::FlightStage(Rig& rig, const Airfield& airfield) : rig_(rig), airfield_(airfield) {
    GameManager::airport = airfield.airport;
    placeMarkers(airfield);
    createObject("main").add<NoPanels>();
    Object& tower = createObject("TowerCam");
    tower.add<Silence>();
    shift_ = tower.add<NoShift>();
    shift_->routes = tower.add<RouteChoices>(factsOf(airfield.airport));
    shift_->forestFire = tower.add<EndlessFire>();
}

FlightStage::~FlightStage() {
    // Clears everything under the scene's root, whoever put it there, and then runs one step, so
    // that the next airport's stage can be furnished in the same rig.
    for (Object& object : scenes().root().children())
        object.destroy();
    rig_.step();
}

Aircraft& FlightStage::replaceAircraft(AircraftType type) {
    if (flight_) {
        flight_->setActive(false);
        flight_->destroy();
    }
    // The gates are initialized anew for each aircraft, so `launch` has to mark them after this
    // call and not before.
    GateManager::initialize();
    // Aircraft and tag share this parent, so destroying it removes both. A reference to the
    // earlier aircraft must not be used from here on.
    flight_ = createObject("flight");
    Aircraft& aircraft = addBareAircraft(*flight_);
    aircraft.aircraftLabel = addBareTag(*flight_);
    aircraft.airportScript = shift_;
    aircraft.aircraftType = type;
    // Is handed nothing but the aircraft, so the type has to be set by now.
    SetAircraftProperties::setAircraftProperties(aircraft);
    return aircraft;
}

Aircraft& FlightStage::place(AircraftType type, Vec2 position, float heading) {
    Aircraft& aircraft = replaceAircraft(type);
    aircraft.startOnGround(atHeight(position, 0), heading, heading);
    return aircraft;
}

Aircraft& FlightStage::launch(const FlightPlan& plan) {
    GameManager::trafficPattern = plan.pattern;
    shift_->forestFire->fireIntensity = plan.fireBurns ? 1 : 0;
    Aircraft& aircraft = replaceAircraft(plan.type);
    aircraft.fireFighter = plan.fireFighter;
    // Gates count from 1, so a `toGate` of 0 matches none of them and all are taken.
    for (int gate = 1; gate <= gateCount; ++gate)
        GateManager::gate(gate).taken = gate != plan.toGate;

    if (plan.spawn) {
        // The row is the spawn's place in the pattern's list: a pointer to the third element gives
        // 2. The plan must therefore point into this very list, not at a copy of a spawn.
        const auto row = plan.spawn - factsOf(airfield_.airport).in(plan.pattern).spawns.data();
        SetAircraftProperties::setArrivalPath(aircraft, shift_->routes->spawnRow(static_cast<int>(row)));
        aircraft.resetAircraft();
    } else {
        // Without a spawn, the plan must name a gate at which the airfield has a stand.
        const Stand& stand = *airfield_.stand(plan.fromGate);
        const Vec3 position = atHeight(stand.frame.at(-doorDistance(plan.type)), 0);
        aircraft.startAtGate(stand.gate, stand.apron(), position, stand.frame.heading, stand.frame.heading);
    }
    return aircraft;
}

} // namespace zv::lab
