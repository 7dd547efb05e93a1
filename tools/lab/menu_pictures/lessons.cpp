// The lessons are moments of real shifts, seen from the tower with the whole interface.
#include "lab/menu_pictures/portfolio.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "engine/ui/rect.h"
#include "lab/play/busy_shift.h"
#include "lab/studio.h"
#include "shift/emergency.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"
#include "state/enum_set.h"

namespace zv::lab {
namespace {

using enum FlightPhase;
using Wanted = std::function<bool(const Aircraft&)>;

/// At this width the interface has nearly the proportions that it has on the smallest screen.
const Int2 screenSize{2880, 1620};
const Vec2 pageCrop{1728, 972};
const Vec2 stepCrop{1380, 1035};
constexpr float widestKept = 1536;

/// Large enough to be seen well.
constexpr TypeSet airliners{AircraftType::B747, AircraftType::B777, AircraftType::B787,
                            AircraftType::B767, AircraftType::B757, AircraftType::A340,
                            AircraftType::A320, AircraftType::B737, AircraftType::MD11};
constexpr float longestWait = 900;

Area around(Area a, Area b) {
    const Vec2 least = glm::min(a.origin, b.origin);
    return {least, glm::max(a.end(), b.end()) - least};
}

Area widget(std::string_view path) {
    return requireObject(path).require<Rect>().onScreen();
}

Area widgets(std::string_view first, std::string_view last) {
    return around(widget(first), widget(last));
}

Area onScreen(const Aircraft& aircraft) {
    constexpr float halfLength = 48;
    const Camera& view = Camera::main();
    const Vec3 middle = aircraft.transform().position() + Vec3{0, 12, 0};
    const Vec2 centre = view.worldToScreen(middle);
    const float reach = glm::distance(centre, Vec2{view.worldToScreen(middle + axisY * halfLength)});
    const Vec2 half = glm::max(Vec2{reach, reach * 0.45f}, Vec2{50, 30});
    return {centre - half, 2.0f * half};
}

/// The aircraft, its tag and its open panel.
Area withTag(const Aircraft& aircraft, std::string_view panel) {
    const Area tag = aircraft.aircraftLabel->child("DataTagPanel").require<Rect>().onScreen();
    return around(around(onScreen(aircraft), tag), widget(panel));
}

/// So that `subject` is in the middle of it, as far as the screen allows.
Area cropAround(Area subject, Vec2 size) {
    return {glm::round(glm::clamp(subject.centre() - size / 2.0f, Vec2{0}, screen().size() - size)), size};
}

class Shoot {
public:
    Shoot(Portfolio& portfolio, Airport airport)
        : portfolio_(portfolio), studio_(screenSize),
          shift_(studio_, {.airport = airport, .pattern = TrafficPattern::PatternB}) {}

    PlayedShift& shift() { return shift_; }

    /// Lets the shift run, with the controller at work or not, until there is such an airliner.
    Aircraft& waitFor(const Wanted& wanted, bool controlled = false) {
        Aircraft* found = nullptr;
        const auto look = [&] {
            for (const Ref<Aircraft>& aircraft : shift_.controller().aircraftScriptList)
                if (!found && aircraft->live() && airliners.contains(aircraft->aircraftType) &&
                    wanted(*aircraft))
                    found = aircraft.get();
            return found != nullptr;
        };
        if (!(controlled ? shift_.play(longestWait, look) : studio_.waitUntil(look, longestWait)))
            throw std::runtime_error("the shift never came to the moment of a lesson");
        return *found;
    }

    /// Turns the tower view so that the aircraft is at that share of the screen, and so many units fill its
    /// height.
    void watch(const Aircraft& aircraft, Vec2 share, float span) {
        Main::instance->closeAircraftPanel();
        studio_.wait(0.4f);
        Camera& view = Camera::main();
        const Vec3 sight = aircraft.transform().position() - view.transform().position();
        view.fieldOfView = std::clamp(span / glm::length(sight) * radToDeg, 15.0f, 50.0f);
        const Vec2 turn = (share - 0.5f) * Vec2{view.aspect(), 1} * view.fieldOfView;
        const Vec3 straight = toEuler(lookRotation(sight));
        view.transform().setEulerAngles({straight.x + turn.y, straight.y - turn.x, 0});
        studio_.wait(0.2f);
    }

    void pick(Aircraft& aircraft) {
        Main::instance->openAircraftPanel(aircraft, onScreen(aircraft).centre());
        studio_.step(3);
    }

    void take(const std::string& name, Area crop, const Spots& spots) {
        for (const char* passing : {"achievementNotification", "zorTweets"})
            requireObject(passing).setActive(false);
        portfolio_.addLesson(name, studio_.capture(), crop,
                             static_cast<int>(std::min(crop.size.x, widestKept)), spots);
    }

private:
    Portfolio& portfolio_;
    Studio studio_;
    PlayedShift shift_;
};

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

    aircraft.assignTaxi(1);
    shoot.waitFor([](const Aircraft& each) {
        return each.flightPhase == taxiOut && each.aircraftPath->holdingShort() && each.speed == 0;
    });
    shoot.watch(aircraft, middle, 420);
    shoot.pick(aircraft);
    const Area subject = withTag(aircraft, "Panel_TaxiOut/Panel");
    shoot.take("tutorial-takeoff", cropAround(subject, stepCrop),
               {{"target", widget("Panel_TaxiOut/Panel/TakeOff")}});

    shoot.watch(aircraft, {0.5f, 0.53f}, 330);
    shoot.pick(aircraft);
    const Vec2 size = pageCrop * 1.25f;
    shoot.take("lesson-departures", {{screen().size().x - size.x, 0}, size},
               {{"waiting", widget("HotZoneCue")},
                {"holdShort", widget("Panel_TaxiOut/Panel/HoldShort")},
                {"lineUp", widget("Panel_TaxiOut/Panel/LineUp")},
                {"takeOff", widgets("Panel_TaxiOut/Panel/TakeOff", "Panel_TaxiOut/Panel/iTakeOff")}});
}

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
    shoot.take("lesson-controls", {{0, 0}, size},
               {{"view", {size * Vec2{0.38f, 0.8f}, size * Vec2{0.24f, 0.13f}}},
                {"aircraft", onScreen(aircraft)},
                {"radars", widgets("NewRadarPanelBackground/Face", "NewAsdePanelBackground/Face")},
                {"toolbar", widgets("quitButton", "CameraToggleButton")},
                {"zoom", widget("cameraSlider")}});
}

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

void takeScoring(Portfolio& portfolio) {
    Shoot shoot{portfolio, Airport::Boston};
    shoot.shift().play(secondsUntilBusy);
    const auto onFinal = [](float low, float high) {
        return [=](const Aircraft& each) {
            const float height = each.transform().position().y;
            return each.flightPhase == final && height > low && height < high;
        };
    };
    Aircraft& aircraft = shoot.waitFor(onFinal(200, 300), true);
    requireObject("TowerCam").require<Emergency>().emergencyPreSetup(aircraft, EmergencyType::engine_fire);
    shoot.waitFor([&](const Aircraft& each) { return &each == &aircraft && onFinal(0, 60)(each); }, true);
    shoot.watch(aircraft, {0.38f, 0.64f}, 330);

    std::vector<Area> rows;
    for (const Object& row : requireObject("Scoreboard/Card").children())
        rows.push_back(row.require<Rect>().onScreen());
    shoot.take("lesson-scoring", {{0, screen().size().y - pageCrop.y}, pageCrop},
               {{"score", rows.front()}, {"stress", rows.back()}, {"emergency", onScreen(aircraft)}});
}

} // namespace

void takeLessons(Portfolio& portfolio) {
    takeDeparture(portfolio);
    takeControls(portfolio);
    takeArrival(portfolio);
    takeScoring(portfolio);
    portfolio.saveSpots();
}

} // namespace zv::lab
