// The five pictures that the README shows, each a moment of the game as a player finds it: the tower view at
// Kingston, the choice of airport, an instruction being given, the floatplanes at Vancouver and a water
// bomber over the fire at Castlegar. Every shift has the same seed, so the pictures come out the same each
// time.
#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/aircraft_types.h"
#include "engine/screen.h"
#include "lab/commands.h"
#include "lab/menu_pictures/shoot.h"
#include "lab/play/busy_shift.h"
#include "lab/shots/menu_tour.h"
#include "routes/airfield/plan.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"

#include <fmt/core.h>

#include <filesystem>

namespace zv::lab {
namespace {

using enum FlightPhase;

constexpr int width = 1280;
constexpr float heavyTraffic = 9;

Area wholeScreen() {
    return {Vec2{0}, screen().size()};
}

/// The middle of the screen's top, without its bottom edge.
Area upperMiddle(Vec2 size) {
    const Vec2 left = screen().size() - size;
    return {{left.x / 2, left.y}, size};
}

/// So long after the departure starts to rotate that the tower view, turned to follow it, looks out over the
/// bay.
constexpr float secondsAfterRotating = 5.5f;

void takeTower(Portfolio& portfolio) {
    Shoot shoot{portfolio, {.airport = Airport::KingstonJamaica, .trafficRate = heavyTraffic}};
    shoot.shift().play(secondsUntilBusy);
    const Aircraft& departure =
        shoot.waitFor([](const Aircraft& each) { return each.flightPhase == rotate; }, true);
    shoot.shift().play(secondsAfterRotating);
    shoot.watch(departure, {0.45f, 0.25f}, 1100);
    portfolio.add("tower", shoot.capture(), wholeScreen(), width);
}

void takeAirports(Portfolio& portfolio) {
    Studio studio{shootingScreen};
    resetGameState();
    addGameScenes();
    for (const MenuView& view : menuViews())
        if (view.scene == "ChooseLevel" && view.what.empty())
            view.show(studio);
    portfolio.add("airports", studio.capture(), width);
}

/// Close enough for the panel's words to be read in a small copy.
const Vec2 instructionCrop{1600, 900};

void takeInstruction(Portfolio& portfolio) {
    Shoot shoot{portfolio, {.airport = Airport::KingstonJamaica, .trafficRate = heavyTraffic}};
    shoot.shift().play(secondsUntilBusy);
    Aircraft& aircraft = shoot.waitFor(
        [](const Aircraft& each) {
            return each.flightPhase == taxiOut && each.aircraftPath->holdingShort() && each.speed == 0;
        },
        true);
    shoot.watch(aircraft, {0.45f, 0.62f}, 220);
    shoot.pick(aircraft);
    // The crop would cut them in half.
    requireObject("newRadarScreens").setActive(false);
    portfolio.add("instruction", shoot.capture(),
                  cropAround(withTag(aircraft, "Panel_TaxiOut/Panel"), instructionCrop), width);
}

/// Low over the water, so far behind the floatplane and to its left, as the camera looks along the bearing
/// that has the tower and the skyline behind it.
constexpr float harbourBearing = 225;
constexpr float harbourBack = 150;
constexpr float harbourRight = -40;
constexpr float harbourHeight = 12;
/// For its wake to show.
constexpr float secondsAfterTouchdown = 2;
/// Without the empty water nearest the camera.
const Vec2 harbourCrop{2400, 1350};

void takeHarbour(Portfolio& portfolio) {
    Shoot shoot{portfolio, {.airport = Airport::Vancouver, .trafficRate = heavyTraffic}};
    shoot.subjects = types::floatplanes;
    shoot.shift().play(secondsUntilBusy);
    const Aircraft& landing =
        shoot.waitFor([](const Aircraft& each) { return each.flightPhase == landingRoll; }, true);
    shoot.shift().play(secondsAfterTouchdown);

    requireObject("UI").setActive(false);
    // From so close, its tag stands among the others' on the skyline.
    landing.aircraftLabel->setActive(false);
    const plan::Frame sight{onMap(landing.transform().position()), harbourBearing};
    shoot.watchFrom(atHeight(sight.at(-harbourBack, harbourRight), harbourHeight), landing, {0.45f, 0.38f},
                    75);
    portfolio.add("vancouver", shoot.capture(), upperMiddle(harbourCrop), width);
}

/// Past the bomber as the tower sees it, to the left of that line, and above it. From there the camera looks
/// down past the bomber at the fire, with the town beyond.
constexpr float bomberBeyond = 150;
constexpr float bomberRight = -100;
constexpr float bomberAbove = 200;
/// For the water to be on its way down, but not yet a cloud that hides the fire.
constexpr float secondsIntoTheDrop = 0.8f;

void takeFire(Portfolio& portfolio) {
    Shoot shoot{portfolio,
                {.airport = Airport::Castlegar, .mode = GameMode::fire, .trafficRate = heavyTraffic}};
    shoot.subjects = {AircraftType::CL215L};
    const Aircraft& bomber =
        shoot.waitFor([](const Aircraft& each) { return each.object().findChild("water") != nullptr; }, true);
    shoot.shift().play(secondsIntoTheDrop);

    const Vec3 at = bomber.transform().position();
    const Vec2 fromTheTower = onMap(at - Camera::main().transform().position());
    const plan::Frame sight{onMap(at), headingOf(fromTheTower)};
    requireObject("UI").setActive(false);
    shoot.watchFrom(atHeight(sight.at(bomberBeyond, bomberRight), at.y + bomberAbove), bomber, {0.42f, 0.68f},
                    250);
    portfolio.add("fire", shoot.capture(), wholeScreen(), width);
}

bool readmePictures(const Arguments& arguments) {
    std::filesystem::create_directories(arguments.text("out"));
    Portfolio portfolio{arguments.text("out")};
    for (const auto take : {takeTower, takeAirports, takeInstruction, takeHarbour, takeFire})
        take(portfolio);
    fmt::print("{{\"pictures\": {}}}\n", portfolio.count());
    return true;
}

} // namespace

const Command readmePicturesCommand{"readme-pictures",
                                    "Takes the pictures that the README shows of the game",
                                    {{"out", "The folder for them"}},
                                    readmePictures};

} // namespace zv::lab
