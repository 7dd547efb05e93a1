// What happens in a real shift, as the player sees it who turns the tower view and zooms in.
#include "lab/shots/album.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "art/effects/debris.h"
#include "art/props.h"
#include "engine/scenes.h"
#include "lab/play/busy_shift.h"
#include "presentation/cameras/view_control.h"
#include "presentation/fire/forest_fire.h"
#include "routes/airfield/airfield_file.h"
#include "shift/emergency.h"
#include "shift/fire_truck.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zv::lab {
namespace {

// The longest that one wait for a sight may last, in the seconds that `play` counts. Each wait
// starts afresh with the full amount.
constexpr float patience = 900;

/// A shift, and someone in its tower with a camera.
class Spotter {
public:
    Spotter(Album& album, Studio& studio, const ShiftChoices& choices)
        : album_(album), studio_(studio), shift_(studio, choices) {}

    KingstonJamaica& controller() const { return shift_.controller(); }
    void wait(float seconds) { shift_.play(seconds); }

    // Plays the shift until the condition holds. Running out of patience throws, which ends the
    // session there, so the code after a wait can rely on what it waited for.
    void waitUntil(const std::function<bool()>& seen) {
        if (!shift_.play(patience, seen))
            throw std::runtime_error("a sight never came");
    }

    // Searches the list again at each check until a live aircraft fits. The result is a reference
    // into the running shift, so callers go on reading its phase and speed as they change.
    Aircraft& waitFor(const std::function<bool(const Aircraft&)>& wanted) {
        Aircraft* found = nullptr;
        waitUntil([&] {
            // Testing `found` first keeps the earliest match in list order when several aircraft
            // fit at once.
            for (const Ref<Aircraft>& aircraft : controller().aircraftScriptList)
                if (!found && aircraft->live() && wanted(*aircraft))
                    found = aircraft.get();
            return found != nullptr;
        });
        // Never null here, because `waitUntil` returns only once something was found and throws
        // otherwise.
        return *found;
    }

    // Passes over the types in `noTug`. The turn-round depends on this kind of choice, since it
    // later waits for the aircraft to roll backwards.
    Aircraft& waitForAirliner(FlightPhase phase) {
        return waitFor([phase](const Aircraft& aircraft) {
            return aircraft.flightPhase == phase && !types::noTug.contains(aircraft.aircraftType);
        });
    }

    /// Zooms until the view is `span` high at the subject, if it can.
    void aim(Vec3 subject, float span) {
        const Vec3 eye = Camera::main().transform().position();
        // Span over distance is the angle in radians, a close fit for small angles: 150 high at
        // 3000 away gives 0.05, or about 2.9 degrees. The subject must not be at the eye itself,
        // or the distance is zero. The clamp means that a far subject can come out smaller than
        // asked, and a near one cropped.
        const float view = glm::degrees(span / glm::distance(eye, subject));
        studio_.aim(eye, subject, std::clamp(view, narrowestView, widestView));
        // The tags follow a step behind the camera, and their stems a step behind them.
        for (int step = 0; step < 3; ++step)
            shift_.step();
    }

    void shoot(std::string_view what) { album_.shoot(what); }

    void shoot(std::string_view what, Vec3 subject, float span) {
        aim(subject, span);
        album_.shoot(what);
    }

    // Aims 12 above the aircraft's origin rather than at the origin itself.
    void shoot(std::string_view what, const Aircraft& subject, float span) {
        shoot(what, subject.transform().position() + axisY * 12.0f, span);
    }

    /// Numbered frames, so many seconds apart.
    void film(std::string_view what, const Aircraft& subject, float span, int frames, float interval) {
        // Aims anew for each frame, so the camera follows a moving aircraft. Aiming also plays
        // three steps, which come on top of the interval, and the last frame is followed by a wait
        // too.
        for (int frame = 1; frame <= frames; ++frame) {
            shoot(fmt::format("{}-{}", what, frame), subject, span);
            wait(interval);
        }
    }

private:
    Album& album_;
    Studio& studio_;
    PlayedShift shift_;
};

void watch(Album& album, const ShiftChoices& choices, const std::function<void(Spotter&)>& session,
           const SettingChanges& settings = {}) {
    album.sitting(nameOf(choices.airport), [&](Studio& studio) {
        // Saved before the spotter is built, because building it sets up the shift that is to run
        // with these settings.
        saveBusySettings(settings);
        Spotter spotter{album, studio, choices};
        session(spotter);
    });
}

// Follows a single aircraft from landing to the next take-off. The waits must stay in the order in
// which the flight goes through these states, as a state that has already passed would use up the
// patience and throw.
void watchTurnRound(Spotter& spotter) {
    Aircraft& flight = spotter.waitForAirliner(FlightPhase::flare);
    spotter.shoot("landing-flare", flight, 150);
    spotter.waitUntil([&] { return !flight.airborne; });
    spotter.film("landing", flight, 200, 3, 0.5f);
    spotter.waitUntil([&] { return flight.flightPhase == FlightPhase::loading; });
    spotter.film("docking", flight, 110, 3, 6);
    // A negative speed means it is rolling backwards, so this is the start of the pushback.
    spotter.waitUntil([&] { return flight.speed < 0; });
    spotter.film("pushback", flight, 130, 3, 8);
    spotter.waitUntil([&] { return flight.flightPhase == FlightPhase::rotate; });
    spotter.film("take-off", flight, 150, 3, 1.5f);
}

void watchFire(Spotter& spotter, EmergencyType type, std::string_view what) {
    Aircraft& flight = spotter.waitForAirliner(FlightPhase::final);
    // Set up while the flight is still on final, so that the emergency is already under way in the
    // flare picture. `what` names that picture and starts the names of the other two, as in
    // engine-fire-evacuation.
    spotter.controller().object().require<Emergency>().emergencyPreSetup(flight, type);
    spotter.waitUntil([&] { return flight.flightPhase == FlightPhase::flare; });
    spotter.shoot(what, flight, 400);
    const auto& tender = spotter.controller().fireTruck1->require<FireTruck>();
    using enum FireTruck::FireTruckState;
    spotter.waitUntil([&] { return tender.fireTruckState == respond; });
    spotter.wait(6);
    spotter.shoot(fmt::format("{}-evacuation", what), flight, 180);
    spotter.waitUntil([&] { return tender.fireTruckState == attend; });
    spotter.wait(6);
    spotter.shoot(fmt::format("{}-tenders", what), flight, 330);
}

// Shows one size of debris and removes it again, so that the next size can lie in the same place
// alone. The number in the name is the enum value plus one, so value 0 becomes debris-1.
void strewDebris(Spotter& spotter, DebrisSize size, Vec3 place) {
    Object& debris = instantiate(debrisPrefab(size), place, noRotation);
    spotter.wait(4);
    spotter.shoot(fmt::format("debris-{}", static_cast<int>(size) + 1), place + axisY * 20.0f, 220);
    debris.destroy();
}

void watchCrash(Spotter& spotter) {
    Aircraft& flight = spotter.waitForAirliner(FlightPhase::landingRoll);
    spotter.waitUntil([&] { return flight.speed < 60; });
    // Position and rotation are copied before the crash, so the later pictures do not depend on
    // what becomes of the aircraft.
    const Vec3 place = flight.transform().position();
    const Quat facing = flight.transform().rotation();
    spotter.controller().crashLanding(flight);
    spotter.wait(0.8f);
    spotter.shoot("explosion", place + axisY * 40.0f, 450);
    spotter.wait(4);
    // Turning the z axis by the old rotation gives the direction the aircraft faced, so this aims
    // 70 ahead of where it crashed.
    spotter.shoot("wreck", place + facing * axisZ * 70.0f, 300);
    spotter.wait(11);

    using enum DebrisSize;
    for (const DebrisSize size : {debris747, debris767, debris757, debris320, debrisDH8})
        strewDebris(spotter, size, place);
}

void watchForestFire(Spotter& spotter) {
    spotter.wait(20);
    // `front` needs at least one fire in the list by now, hence the wait before it.
    const Object& flame = *spotter.controller().object().require<ForestFire>().fireList.front();
    spotter.shoot("forest-fire", flame.transform().position(), 4000);
    const Aircraft& bomber =
        spotter.waitFor([](const Aircraft& aircraft) { return aircraft.object().findChild("water"); });
    // The child called "water" marks the start of the drop, and the picture is taken a little
    // later, when the drop is under way.
    spotter.wait(2.4f);
    spotter.shoot("water-drop", bomber, 1800);
}

void watchHarbour(Spotter& spotter) {
    // Uses `waitFor` directly, so that types in `noTug` count here as well.
    Aircraft& flight = spotter.waitFor(
        [](const Aircraft& aircraft) { return aircraft.flightPhase == FlightPhase::landingRoll; });
    spotter.wait(3);
    spotter.shoot("wake", flight, 150);
    // It is loading from the moment it turns in for its dock, and berthed once it stops.
    spotter.waitUntil([&] { return flight.flightPhase == FlightPhase::loading && flight.speed == 0; });
    spotter.shoot("berth", flight, 90);
    // Both conditions are needed: the phase can change while the aircraft still lies at its berth,
    // and the film should start with it moving.
    spotter.waitUntil([&] { return flight.flightPhase != FlightPhase::loading && flight.speed != 0; });
    spotter.film("casting-off", flight, 90, 4, 3);
    strewDebris(spotter, DebrisSize::debris_floater, flight.transform().position());
}

void watchStorm(Spotter& spotter) {
    const Object& lightning = scenes().root().child("Lightning");
    spotter.wait(5);
    spotter.waitUntil([&] { return lightning.active(); });
    const Transform& view = Camera::main().transform();
    // Aims one unit ahead and slightly up. With a level view the distance is about 1.02, so a span
    // of 1 asks for some 56 degrees, before the clamp.
    spotter.shoot("lightning", view.position() + view.forward() + axisY * 0.2f, 1);
}

/// From just above each stand, as no player can, and from the cockpit of whatever is parked there.
void inspectStands(Spotter& spotter, const Airfield& field) {
    spotter.wait(1);
    for (const Stand& stand : field.stands) {
        // Must come before the shot, because `aim` keeps the main camera where it is and only
        // turns and zooms it.
        Camera::main().transform().setPosition(atHeight(stand.frame.at(-110, -150), 130));
        spotter.shoot(fmt::format("stand-{}", stand.gate), atHeight(stand.frame.at(20, 10), 0), 150);
    }
    spotter.controller().cam1->setEnabled(false);
    for (const Ref<Aircraft>& aircraft : spotter.controller().aircraftScriptList)
        if (aircraft->live() && aircraft->gate > 0) {
            // The shot after this uses the overload that does not aim, so the pilot's view is kept
            // as it was set.
            Main::instance->setPilotView(&aircraft->object());
            spotter.shoot(fmt::format("stand-{}-pilot", aircraft->gate));
        }
}

} // namespace

// Each session plays a shift of its own, so a fire or a crash in one leaves the next untouched.
void shootSights(Album& album) {
    using enum Airport;
    watch(album, {.airport = KingstonJamaica}, watchTurnRound);
    watch(album, {.airport = KingstonJamaica},
          [](Spotter& spotter) { watchFire(spotter, EmergencyType::engine_fire, "engine-fire"); });
    watch(album, {.airport = LaGuardia},
          [](Spotter& spotter) { watchFire(spotter, EmergencyType::fire_on_board, "cabin-fire"); });
    watch(album, {.airport = KingstonJamaica}, watchCrash);
    watch(album, {.airport = Castlegar, .mode = GameMode::fire}, watchForestFire);
    watch(album, {.airport = Vancouver}, watchHarbour);
    watch(album, {.airport = LosAngeles}, watchStorm, {{Setting::weather, 1}});
}

void shootSurroundings(Album& album) {
    constexpr int views = 6;
    for (const Airport airport : allAirports)
        watch(album, {.airport = airport, .pattern = TrafficPattern::PatternB}, [&](Spotter& spotter) {
            spotter.wait(12);
            const Transform& view = Camera::main().transform();
            // Copied before the loop, because `view` refers to the camera that each shot turns.
            // Reading the angles inside the loop would add every turn to the last.
            const Vec3 first = view.eulerAngles();
            for (int turn = 0; turn < views; ++turn) {
                // Six views give 0, 60, 120 and so on up to 300, named turned-000, turned-060 and
                // onwards.
                const int degrees = turn * 360 / views;
                const Vec3 ahead = fromEuler(first + axisY * static_cast<float>(degrees)) * axisZ;
                // A span of 785 at a distance of 1000 is 0.785 radians, a view about 45 degrees
                // high.
                spotter.shoot(fmt::format("turned-{:03}", degrees), view.position() + ahead * 1000.0f, 785);
            }
        });
}

void shootStands(Album& album) {
    for (const Airport airport : allAirports)
        watch(album, {.airport = airport},
              [&](Spotter& spotter) { inspectStands(spotter, airfieldOf(airport)); });
}

} // namespace zv::lab
