/*
 * Runs a shift until a wanted aircraft turns up, poses the camera and the panel, and files a crop
 * of the screen as a lesson. The usual order is waitFor, watch, pick, take. The area helpers
 * measure the screen as it is at the call, so they belong after the camera has been aimed and the
 * panel opened.
 */
#include "lab/menu_pictures/shoot.h"

#include "aircraft/aircraft.h"
#include "engine/ui/rect.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"

namespace zv::lab {
namespace {

// Wider crops are scaled down to this; narrower ones keep their own width.
constexpr float widestKept = 1536;
constexpr float longestWait = 900;
/// The tags follow a step behind the camera, and their stems a step behind them.
constexpr int stepsToFollow = 3;

} // namespace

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
    // Measured straight up from the middle, so the width does not depend on which way the aircraft
    // is heading.
    const float reach = glm::distance(centre, Vec2{view.worldToScreen(middle + axisY * halfLength)});
    // A reach of 200 gives an area of 400 by 180. However far off the aircraft is, it is at least
    // 100 by 60.
    const Vec2 half = glm::max(Vec2{reach, reach * 0.45f}, Vec2{50, 30});
    return {centre - half, 2.0f * half};
}

Area withTag(const Aircraft& aircraft, std::string_view panel) {
    const Area tag = aircraft.aircraftLabel->child("DataTagPanel").require<Rect>().onScreen();
    return around(around(onScreen(aircraft), tag), widget(panel));
}

Area cropAround(Area subject, Vec2 size) {
    // With a width of 1380 on a screen of 2880, x stays between 0 and 1500. The size must not
    // exceed the screen, or the limits would cross.
    return {glm::round(glm::clamp(subject.centre() - size / 2.0f, Vec2{0}, screen().size() - size)), size};
}

Shoot::Shoot(Portfolio& portfolio, const ShiftChoices& choices)
    : portfolio_(portfolio), studio_(shootingScreen), shift_(studio_, choices) {}

Aircraft& Shoot::waitFor(const Wanted& wanted, bool controlled) {
    Aircraft* found = nullptr;
    const auto look = [&] {
        // The first match in the list's order is kept.
        for (const Ref<Aircraft>& aircraft : shift_.controller().aircraftScriptList)
            if (!found && aircraft->live() && subjects.contains(aircraft->aircraftType) && wanted(*aircraft))
                found = aircraft.get();
        return found != nullptr;
    };
    if (!(controlled ? shift_.play(longestWait, look) : studio_.waitUntil(look, longestWait)))
        throw std::runtime_error("the shift never came to the moment of a picture");
    return *found;
}

void Shoot::watch(const Aircraft& aircraft, Vec2 share, float span) {
    Main::instance->closeAircraftPanel();
    studio_.wait(0.4f);
    aim(aircraft, share, span);
    studio_.wait(0.2f);
}

void Shoot::watchFrom(Vec3 eye, const Aircraft& aircraft, Vec2 share, float span) {
    shift_.controller().toggleCameras(KingstonJamaica::skyView);
    // After the change of camera, so that the sky view is the one moved, and before aim, which
    // reads its position.
    Camera::main().transform().setPosition(eye);
    aim(aircraft, share, span);
    studio_.step(stepsToFollow);
}

void Shoot::aim(const Aircraft& aircraft, Vec2 share, float span) {
    Camera& view = Camera::main();
    const Vec3 sight = aircraft.transform().position() - view.transform().position();
    // The angle is roughly span over distance: 330 units seen from 660 are 0.5 radians, or 28.6
    // degrees. At the limits of 15 and 50 the span is no longer met.
    view.fieldOfView = std::clamp(span / glm::length(sight) * radToDeg, 15.0f, 50.0f);
    // Turns the camera away from the aircraft by its offset from the middle. For a share of {0.42,
    // 0.6} and a field of 30 degrees, it turns about 4.3 to the right and 3 down, which puts the
    // aircraft left of the middle and above it.
    const Vec2 turn = (share - 0.5f) * Vec2{view.aspect(), 1} * view.fieldOfView;
    const Vec3 straight = toEuler(lookRotation(sight));
    view.transform().setEulerAngles({straight.x + turn.y, straight.y - turn.x, 0});
}

void Shoot::pick(Aircraft& aircraft) {
    Main::instance->openAircraftPanel(aircraft, onScreen(aircraft).centre());
    studio_.step(3);
}

Picture Shoot::capture() {
    for (const char* passing : {"achievementNotification", "zorTweets"})
        requireObject(passing).setActive(false);
    return studio_.capture();
}

void Shoot::take(const std::string& name, Area crop, const Spots& spots) {
    portfolio_.addLesson(name, capture(), crop, static_cast<int>(std::min(crop.size.x, widestKept)), spots);
}

} // namespace zv::lab
