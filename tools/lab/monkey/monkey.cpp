/*
 * Runs the game by chance, in rounds: look, make one gesture drawn by weight, look again, then let
 * a few steps pass until the clock reaches the end. A look feeds the witness and notices a change
 * of scene, which sets how long to keep off the widgets known to leave it. Taps on widgets go
 * through one routine that counts them and learns those exits, so the scene has to be noted before
 * it runs. Chance comes from a single generator, so adding, dropping or reordering a draw changes
 * what a seed leads to.
 */
#include "lab/monkey/monkey.h"

#include "aircraft/aircraft.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/scenes.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"
#include "shift/picking.h"
#include "state/enums.h"

#include <array>

namespace zv::lab {
namespace {

/// In steps.
constexpr int longestMenuStay = 120;
// At sixty steps to a second this is nearly seventeen minutes, against two seconds for a menu.
constexpr int longestShiftStay = 60'000;
constexpr int longestShiftWatch = 240;

bool inShift() {
    return parseAirport(scenes().current()).has_value();
}

bool onScreen(Vec2 point) {
    return Area{{0, 0}, screen().size()}.contains(point);
}

// An object without a rectangle is aimed at by its own position, taken as a point on the screen.
Vec2 middleOf(const PointerTarget& target) {
    const Rect* rect = target.object().get<Rect>();
    return rect ? rect->onScreen().centre() : Vec2{target.transform().position()};
}

// A target counts only if a tap on its middle would reach it, so one that is covered there by
// another is left out.
std::vector<PointerTarget*> targetsInReach() {
    std::vector<PointerTarget*> targets = scenes().root().getAllBelow<PointerTarget>();
    std::erase_if(targets, [](const PointerTarget* target) {
        const Vec2 middle = middleOf(*target);
        return !onScreen(middle) || widgets().targetAt(middle) != target;
    });
    return targets;
}

/// Where they are in the view, and where their targets are on the radars.
std::vector<Vec2> aircraftInSight() {
    // An aircraft can be listed twice, once in the view and once on a radar. A place with z of
    // zero or less is not in front of the camera and would project to a misleading point.
    std::vector<Vec2> places;
    if (const Camera* camera = Camera::findMain())
        for (const Aircraft* aircraft : scenes().root().getAllBelow<Aircraft>())
            if (const Vec3 place = camera->worldToScreen(aircraft->transform().position()); place.z > 0)
                places.emplace_back(place);
    for (const auto* target : scenes().root().getAllBelow<RadarTargetClickScript>())
        places.emplace_back(target->transform().position());
    std::erase_if(places, [](Vec2 place) { return !onScreen(place); });
    return places;
}

} // namespace

// Gestures may take steps of their own, so progress is read from the clock rather than counted
// here. At least one step follows each gesture, which ends the loop even if no gesture takes any.
void Monkey::run(std::uint64_t steps) {
    const std::uint64_t end = gameClock().step() + steps;
    while (gameClock().step() < end) {
        lookAround();
        makeGesture();
        lookAround();
        rig_.step(random_.range(1, 12));
        // Laying out and painting meet whatever state the gestures have left.
        if (random_.range(0, 20) == 0)
            rig_.paint();
    }
}

void Monkey::lookAround() {
    witness_.look();
    if (scenes().current() == scene_)
        return;
    scene_ = scenes().current();
    // Most stays are short, so that it gets round; a few are long enough for an emergency.
    const float share = std::pow(random_.unit(), 5.0f);
    // The fifth power makes the stays short: a draw of 0.5 gives a share of 0.031, which is 1,875
    // steps in a shift or 4 in a menu, while 0.9 gives 0.59, or about 35,400 steps in a shift.
    stayUntil_ = gameClock().step() + std::lround(share * (inShift() ? longestShiftStay : longestMenuStay));
}

void Monkey::makeGesture() {
    static constexpr std::array<Gesture, 13> gestures{{
        {20, &Monkey::tapWidget},
        {5, &Monkey::tapAircraft},
        {30, &Monkey::tapAndFollowUp},
        {3, &Monkey::tapAnywhere},
        {2, &Monkey::rightClick},
        {6, &Monkey::drag},
        {2, &Monkey::pinch},
        {8, &Monkey::pressKey},
        {3, &Monkey::type},
        {2, &Monkey::turnWheel},
        {3, &Monkey::fumble},
        {1, &Monkey::resizeWindow},
        {15, &Monkey::watch},
    }};
    // The weights add up to 100, the bound of the draw, so a gesture is always found; keep the sum
    // when changing one. A draw of 27 falls to 7, then 2, then -28, and so picks the third.
    int draw = random_.range(0, 100);
    const auto* gesture =
        std::ranges::find_if(gestures, [&](const Gesture& g) { return (draw -= g.weight) < 0; });
    (this->*gesture->make)();
}

Vec2 Monkey::anywhere() {
    // A little beyond the edges too, where the bars of a letterboxed window are.
    return screen().size() * Vec2{random_.range(-0.05f, 1.05f), random_.range(-0.05f, 1.05f)};
}

// Until the stay is over the known exits are struck out, and if nothing else is left there is no
// tap.
void Monkey::tapOneOf(std::vector<PointerTarget*> targets) {
    if (gameClock().step() < stayUntil_)
        std::erase_if(targets, [this](const PointerTarget* target) {
            return exits_.contains(target->object().path());
        });
    if (targets.empty())
        return;

    const auto taps = [this](const PointerTarget* target) -> int& {
        return taps_[scene_ + '/' + target->object().path()];
    };
    // Of two random picks the one tapped less in this scene wins. This leans towards the neglected
    // ones without settling into a fixed round.
    const PointerTarget* chosen = std::ranges::min({random_.pick(targets), random_.pick(targets)}, {}, taps);
    // The path is taken before the tap, since the target may be gone after it.
    const std::string path = chosen->object().path();
    const bool wasLoading = scenes().loading();
    ++taps(chosen);
    rig_.tap(middleOf(*chosen));
    // A load that was already under way is not put down to this tap, or a harmless widget would be
    // shunned as an exit.
    if (!wasLoading && (scenes().loading() || scenes().current() != scene_))
        exits_.insert(path);
}

void Monkey::tapWidget() {
    tapOneOf(targetsInReach());
}

void Monkey::tapAircraft() {
    const std::vector<Vec2> places = aircraftInSight();
    if (!places.empty())
        rig_.tap(random_.pick(places));
}

// Taps, and then taps something that the first tap brought up: this is how an instruction is given.
void Monkey::tapAndFollowUp() {
    const std::vector<PointerTarget*> before = targetsInReach();
    if (inShift())
        tapAircraft();
    else
        tapOneOf(before);
    rig_.step(random_.range(1, 12));
    lookAround();

    // What was there before is only compared by address and not looked into, as the steps since
    // may have removed it.
    std::vector<PointerTarget*> fresh = targetsInReach();
    std::erase_if(fresh, [&](const PointerTarget* target) { return std::ranges::count(before, target) > 0; });
    tapOneOf(std::move(fresh));
}

void Monkey::tapAnywhere() {
    rig_.click(anywhere());
}

void Monkey::rightClick() {
    rig_.click(anywhere(), PointerButton::secondary);
}

void Monkey::drag() {
    const std::vector<PointerTarget*> targets = targetsInReach();
    // The test for an empty list comes first, so that nothing is picked from one. Otherwise half
    // the drags start on a widget.
    const Vec2 from =
        targets.empty() || random_.range(0, 2) == 0 ? anywhere() : middleOf(*random_.pick(targets));
    const Vec2 to = anywhere();
    rig_.drag(from, to, random_.range(1, 12));
}

void Monkey::pinch() {
    const Vec2 centre = anywhere();
    const Vec2 gaps{random_.range(0.0f, 900.0f), random_.range(0.0f, 900.0f)};
    rig_.pinch(centre, gaps.x, gaps.y, random_.range(1, 12));
}

// Shift is held for about one press in four and let go at the end, so that it does not leak into
// later gestures.
void Monkey::pressKey() {
    const auto key = static_cast<Key>(random_.range(0, static_cast<int>(Key::count)));
    const bool shifted = random_.range(0, 4) == 0;
    input().push(KeyChanged{Key::leftShift, shifted});
    rig_.pressKey(key, random_.range(1, 20));
    // The key that hides the interface is pressed again, or half of every shift would be spent without it.
    if (key == Key::h && random_.range(0, 8) > 0)
        rig_.pressKey(key);
    input().push(KeyChanged{Key::leftShift, false});
}

void Monkey::type() {
    // Besides plain text there are backspaces, characters with a meaning in queries, formats and
    // markup, and bytes that are not valid UTF-8.
    static constexpr std::array words{"Ace", "\b\b\b", " ",        "&days=1#", "%00%",
                                      "{}",  "Zoë ✈",  "\xff\xfe", "\n\t",     "<b>"};
    rig_.type(random_.pick(words));
}

void Monkey::turnWheel() {
    input().push(WheelTurned{random_.range(-30.0f, 30.0f)});
}

// Fingers and the mouse all at once, in no sensible order.
void Monkey::fumble() {
    constexpr int fingers = 4;
    for (int i = random_.range(2, 10); i > 0; --i) {
        if (random_.range(0, 4) == 0)
            input().push(PointerButtonChanged{PointerButton::primary, random_.range(0, 2) == 0, anywhere()});
        else
            input().push(FingerChanged{random_.range(0, fingers),
                                       static_cast<FingerChanged::Phase>(random_.range(0, 3)), anywhere()});
    }
    // Everything is lifted and the queue run dry, or a finger left down would turn the next tap
    // into part of another gesture.
    for (int finger = 0; finger < fingers; ++finger)
        input().push(FingerChanged{finger, FingerChanged::Phase::up, anywhere()});
    input().push(PointerButtonChanged{PointerButton::primary, false, anywhere()});
    while (!input().idle())
        rig_.step();
}

void Monkey::resizeWindow() {
    // The shapes run from 4:3 to 20:9, with one window taller than it is wide.
    static constexpr std::array<Int2, 7> sizes{
        {{1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}, {2960, 1440}, {640, 480}, {900, 1400}}};
    screen().setWindowSize(random_.pick(sizes));
}

void Monkey::watch() {
    if (inShift() && gameClock().rate() > 0)
        rig_.step(random_.range(0, longestShiftWatch));
}

} // namespace zv::lab
