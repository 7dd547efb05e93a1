// The lessons are moments of real shifts, seen from the tower with the whole interface.
#include "lab/menu_pictures/portfolio.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "engine/ui/rect.h"
#include "lab/menu_pictures/shoot.h"
#include "lab/play/busy_shift.h"
#include "shift/emergency.h"
#include "shift/kingston_jamaica.h"

namespace zv::lab {
namespace {

using enum FlightPhase;

/// Of the `shootingScreen`.
const Vec2 pageCrop{1728, 972};
// Narrower than the widest picture kept, so a tutorial step is saved at its full 1380 pixels,
// while a page of 1728 is scaled down.
const Vec2 stepCrop{1380, 1035};

// Follows a departure from its request to taxi until it holds short of the runway: three steps of
// the tutorial, then the page on departures. The order is fixed, as each picture needs the phase
// that the step before it led to.
void takeDeparture(Portfolio& portfolio) {
    Shoot shoot{portfolio, Airport::KingstonJamaica};
    Aircraft& aircraft =
        shoot.waitFor([](const Aircraft& each) { return each.flightPhase == requestingTaxi; });
    const Vec2 middle{0.42f, 0.6f};
    shoot.watch(aircraft, middle, 400);
    shoot.take("tutorial-pick", cropAround(onScreen(aircraft), stepCrop), {{"target", onScreen(aircraft)}});

    shoot.pick(aircraft);
    shoot.take("tutorial-taxi", cropAround(withTag(aircraft, "Panel_RequestingTaxi/Panel"), stepCrop),
               {{"target", widget("Panel_RequestingTaxi/Panel/runwayA")}});

    // The waits of this lesson run without the controller, so the clearance to taxi is given here;
    // the next wait is for an aircraft that has taxied out.
    aircraft.assignTaxi(1);
    shoot.waitFor([](const Aircraft& each) {
        return each.flightPhase == taxiOut && each.aircraftPath->holdingShort() && each.speed == 0;
    });
    shoot.watch(aircraft, middle, 420);
    // Needed again after each watch, which closes the panel: the areas below are measured from the
    // open one.
    shoot.pick(aircraft);
    const Area subject = withTag(aircraft, "Panel_TaxiOut/Panel");
    shoot.take("tutorial-takeoff", cropAround(subject, stepCrop),
               {{"target", widget("Panel_TaxiOut/Panel/TakeOff")}});

    shoot.watch(aircraft, {0.5f, 0.53f}, 330);
    shoot.pick(aircraft);
    // 2160 by 1215 on the shooting screen. The crop starts at x = 2880 - 2160 = 720 and y = 0,
    // which is the bottom right corner, and is saved 1536 wide.
    const Vec2 size = pageCrop * 1.25f;
    shoot.take("lesson-departures", {{screen().size().x - size.x, 0}, size},
               {{"waiting", widget("HotZoneCue")},
                {"holdShort", widget("Panel_TaxiOut/Panel/HoldShort")},
                {"lineUp", widget("Panel_TaxiOut/Panel/LineUp")},
                {"takeOff", widgets("Panel_TaxiOut/Panel/TakeOff", "Panel_TaxiOut/Panel/iTakeOff")}});
}

// Shows the whole screen, with an aircraft that is taxiing out under the controller's clearances.
// No panel is opened, so that the view, the radars and the toolbar are all in sight.
void takeControls(Portfolio& portfolio) {
    Shoot shoot{portfolio, Airport::KingstonJamaica};
    shoot.shift().play(100);
    const Aircraft& aircraft = shoot.waitFor(
        [](const Aircraft& each) { return each.flightPhase == taxiOut && each.speed > 0; }, true);
    shoot.watch(aircraft, {0.45f, 0.36f}, 620);
    // The sky is kept free for the drawing of a swipe.
    for (const Ref<Aircraft>& other : shoot.shift().controller().aircraftScriptList)
        if (other->airborne)
            other->aircraftLabel->setActive(false);
    const Vec2 size = screen().size();
    // The first spot is no widget but a patch of the view, given in shares of the screen: it
    // starts 38% across and 80% up, and is 24% wide and 13% high.
    shoot.take("lesson-controls", {{0, 0}, size},
               {{"view", {size * Vec2{0.38f, 0.8f}, size * Vec2{0.24f, 0.13f}}},
                {"aircraft", onScreen(aircraft)},
                {"radars", widgets("NewRadarPanelBackground/Face", "NewAsdePanelBackground/Face")},
                {"toolbar", widgets("quitButton", "CameraToggleButton")},
                {"zoom", widget("cameraSlider")}});
}

// The controller works until an airliner on final is below a height of 70. Its panel is then
// opened, and the crop is laid around aircraft, tag and panel together.
void takeArrival(Portfolio& portfolio) {
    Shoot shoot{portfolio, Airport::TorontoIsland};
    Aircraft& aircraft = shoot.waitFor(
        [](const Aircraft& each) { return each.flightPhase == final && each.transform().position().y < 70; },
        true);
    shoot.watch(aircraft, {0.42f, 0.6f}, 330);
    shoot.pick(aircraft);
    // They would be cut in half.
    requireObject("newRadarScreens").setActive(false);
    shoot.take("lesson-arrivals", cropAround(withTag(aircraft, "Panel_FinalApproach/Panel"), pageCrop),
               {{"aircraft", onScreen(aircraft)},
                {"speed", widgets("Panel_FinalApproach/Panel/Slower", "Panel_FinalApproach/Panel/Faster")},
                {"goAround", widget("Panel_FinalApproach/Panel/GoAround")},
                {"changeRunway", widget("Panel_FinalApproach/Panel/Change Runway")}});
}

// Needs a busy shift and an emergency on final, so it picks its aircraft high up, sets the engine
// fire, and lets the same aircraft come down before the picture is taken.
void takeScoring(Portfolio& portfolio) {
    Shoot shoot{portfolio, Airport::Boston};
    shoot.shift().play(secondsUntilBusy);
    // Makes a test for waitFor. The inner lambda copies the two heights, since it outlives the
    // call that they were passed to. Both limits are exclusive.
    const auto onFinal = [](float low, float high) {
        return [=](const Aircraft& each) {
            const float height = each.transform().position().y;
            return each.flightPhase == final && height > low && height < high;
        };
    };
    Aircraft& aircraft = shoot.waitFor(onFinal(200, 300), true);
    requireObject("TowerCam").require<Emergency>().emergencyPreSetup(aircraft, EmergencyType::engine_fire);
    // Compares addresses, because any other airliner low on final would end the wait too, and the
    // picture would then lack the emergency that its spot points to.
    shoot.waitFor([&](const Aircraft& each) { return &each == &aircraft && onFinal(0, 60)(each); }, true);
    shoot.watch(aircraft, {0.38f, 0.64f}, 330);

    std::vector<Area> rows;
    for (const Object& row : requireObject("Scoreboard/Card").children())
        rows.push_back(row.require<Rect>().onScreen());
    // The top left corner: y starts at 1620 - 972 = 648. The score is the first row of the card
    // and the stress the last, so the order of its children matters here.
    shoot.take("lesson-scoring", {{0, screen().size().y - pageCrop.y}, pageCrop},
               {{"score", rows.front()}, {"stress", rows.back()}, {"emergency", onScreen(aircraft)}});
}

} // namespace

void takeLessons(Portfolio& portfolio) {
    takeDeparture(portfolio);
    takeControls(portfolio);
    takeArrival(portfolio);
    takeScoring(portfolio);
    // Comes last, as it writes only the spots of lessons already added.
    portfolio.saveSpots();
}

} // namespace zv::lab
