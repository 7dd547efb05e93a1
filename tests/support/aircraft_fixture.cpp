/*
 * Builds a small airport out of fakes and puts aircraft into it. The constructor wires the
 * services and gates into the fake shift, and `addAircraft` then makes an inactive slot and enters
 * it in the shift's lists. `spawn` and `parkedAt` bring such a slot into play, while `placedAt`
 * starts from an ordinary arrival and overrides its path and phase. The waiting helpers all go
 * through `runUntil`, which steps the rig until a condition holds or patience runs out.
 */
#include "support/aircraft_fixture.h"

#include "aircraft/gate_height_script.h"
#include "aircraft/gate_manager.h"
#include "aircraft/set_aircraft_properties.h"
#include "engine/audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/ribbons.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/game_manager.h"

namespace zv {
namespace {

// In seconds of the rig's time.
constexpr float patience = 600;

// Returns the object and not the new component, so that it can be given further children or put in
// a list.
template <class T>
Object& objectWith(std::string name) {
    return createObject(std::move(name)).add<T>().object();
}

Object& makeTag() {
    Object& tag = objectWith<Canvas>("acLabel");
    Object& panel = addRect(tag, "DataTagPanel", {});
    for (const char* name : {"Image", "line_down", "line_left", "line_right"})
        addRect(panel, name, {}).add<Image>();
    for (const char* name : {"SuperText", "EmrText"})
        addRect(panel, name, {}).add<Text>();
    return tag;
}

// The effect exists but has no emitters. It serves both for a direct call and as the function
// stored with the water drop.
void furnishParticles(Object& effect) {
    effect.add<ParticleEffect>(std::vector<Emitter>{});
}

// The body is inactive before the `Aircraft` is added, and stays so until `spawn` or `parkedAt`
// activates it.
Aircraft& makeAirframe() {
    Object& body = objectWith<AudioSource>("aircraft");
    body.setActive(false);
    body.addChild("radar");
    body.addChild("drop");
    body.addChild("asde").add<MeshRenderer>();
    body.addChild("asdeGreen").add<MeshRenderer>();
    body.addChild("PilotCam").add<Camera>().setEnabled(false);

    Aircraft& ac = body.add<Aircraft>();
    ac.engine_fire = body.addChild("engine_fire");
    ac.cabin_fire = body.addChild("cabin_fire");
    ac.smoke = body.addChild("smoke");
    furnishParticles(*ac.smoke);
    ac.instantiatedDrop = {"water", furnishParticles};
    // Taken by reference, so that each new child lands in the aircraft's own array and not in a
    // copy.
    for (Ref<Object>& chute : ac.chutes)
        chute = body.addChild("chute");
    for (Ref<Trail>& trail : ac.trailRenderers) {
        trail = body.addChild("wake").add<Trail>();
        trail->setEnabled(false);
    }
    return ac;
}

} // namespace

// The header's initialisers have already made the tower and its fakes when this body runs; what
// remains is to connect them and to furnish the gates.
AircraftFixture::AircraftFixture() {
    resetGameState();
    GameManager::screenResAdjustment = 1;
    GateManager::initialize();

    shift.routes = tower.add<ToyRoutes>();
    shift.emergency = emergencies;
    shift.cam1 = tower.add<Camera>();
    shift.fireTruck1 = objectWith<FakeTender>("fireTruck1");
    shift.fireTruck2 = objectWith<FakeTender>("fireTruck2");
    // Gates count from 1 but the lists from 0, so gate 1 is at index 0. The four lists must grow
    // together, as one index stands for the same gate in each.
    for (int gate = 1; gate <= gateCount; ++gate) {
        shift.gateList.emplace_back(objectWith<GateHeightScript>("gate"));
        shift.gateList.back()->addChild("PivotArm").add<JetBridgeArm>().open = true;
        shift.jeepList.emplace_back(objectWith<FakeTug>("jeep"));
        shift.tankerList.emplace_back(objectWith<FakeTruck>("tanker"));
        shift.cargoTruckList.emplace_back(objectWith<FakeTruck>("cargoTruck"));
    }
}

AircraftFixture::~AircraftFixture() {
    // Runs after the test's body, so a step that broke at any time fails the test even if the test
    // never looked. The rig is a member and still exists here.
    EXPECT_EQ(rig.brokenSteps(), 0);
}

Aircraft& AircraftFixture::addAircraft(AircraftType type) {
    Aircraft& ac = makeAirframe();
    // Read before the lists grow, so it is the index that this aircraft is about to take: 0 for
    // the first, 1 for the second.
    ac.arrayPos = static_cast<int>(shift.aircraftList.size());
    ac.airportScript = shift;
    // Must come before `setAircraftProperties`, which is handed nothing but the aircraft.
    ac.aircraftType = type;
    ac.airline = "FTJ";
    ac.aircraftLabel = makeTag();
    SetAircraftProperties::setAircraftProperties(ac);

    // These three lists grow together, which keeps `arrayPos` valid in all of them.
    shift.aircraftList.emplace_back(ac.object());
    shift.aircraftScriptList.emplace_back(ac);
    shift.aircraftLabelList.push_back(ac.aircraftLabel);
    return ac;
}

// The row is looked up in `shift.routes` at this moment, so a test that wants other routes must
// set them first.
void AircraftFixture::spawn(Aircraft& ac, int row) {
    ac.object().setActive(true);
    SetAircraftProperties::setArrivalPath(ac, shift.routes->spawnRow(row));
    ac.resetAircraft();
    ac.startPathLineDisplay();
    ac.clearEffects();
}

Aircraft& AircraftFixture::arrival(AircraftType type, int row) {
    Aircraft& ac = addAircraft(type);
    spawn(ac, row);
    return ac;
}

// The stand and heading come from `ToyRoutes` itself, so replacing `shift.routes` does not move
// the gate.
Aircraft& AircraftFixture::parkedAt(int gate, AircraftType type) {
    Aircraft& ac = addAircraft(type);
    ac.object().setActive(true);
    ac.startAtGate(gate, apronOf(gate), ToyRoutes::stand(gate), ToyRoutes::gateHeading,
                   ToyRoutes::gateHeading);
    ac.attachGateEquipment();
    return ac;
}

Aircraft& AircraftFixture::placedAt(Vec3 position, FlightPhase phase, std::vector<Leg> legs,
                                    AircraftType type) {
    // The arrival has to come first, because it sets a path of its own that would replace the one
    // given here.
    Aircraft& ac = arrival(type);
    SetAircraftProperties::setArrivalPath(ac, {position, 0, routeThrough(std::move(legs))});
    ac.flightPhase = phase;
    // A height of 0 means on the ground, where taxi speed is set; at a height of 5 the aircraft is
    // airborne and its speed is left alone.
    ac.airborne = position.y > 0;
    if (!ac.airborne)
        ac.setSpeed(ac.taxiSpeed);
    return ac;
}

bool AircraftFixture::runUntil(const std::function<bool()>& condition) {
    return rig.waitUntil(condition, patience);
}

bool AircraftFixture::reaches(const Aircraft& ac, FlightPhase phase) {
    return runUntil([&] { return ac.flightPhase == phase; });
}

// The first wait keeps an aircraft that has yet to move off from counting as stopped. Each wait
// has the full patience to itself.
bool AircraftFixture::stops(const Aircraft& ac) {
    return runUntil([&] { return ac.speed > 1; }) && runUntil([&] { return ac.speed == 0; });
}

bool AircraftFixture::leavesPlay(const Aircraft& ac) {
    return runUntil([&] { return !ac.object().active(); });
}

// The result holds views and not copies, so use it while the waypoints still exist.
std::vector<std::string_view> AircraftFixture::pointsAhead(const Aircraft& ac) {
    std::vector<std::string_view> names;
    for (const Waypoint* point : ac.aircraftPath->waypointList)
        names.push_back(point->name);
    return names;
}

// Gate 1 is index 0. Gate 0 or one past the last is out of range, and `at` throws.
FakeTug& AircraftFixture::tugOf(int gate) const {
    return shift.jeepList.at(static_cast<std::size_t>(gate - 1))->require<FakeTug>();
}

JetBridgeArm& AircraftFixture::armOf(int gate) const {
    return shift.gateList.at(static_cast<std::size_t>(gate - 1))->child("PivotArm").require<JetBridgeArm>();
}

} // namespace zv
