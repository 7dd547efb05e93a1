/*
 * Turns pointer events into a selected aircraft and hands it to `Main`, which decides whether its
 * panel may open. In the view, a release is tried first against the hot zone, then as a drag, then
 * as a tap that closes a panel, and only then as a pick of the nearest aircraft. A radar target
 * goes straight to its aircraft by pool index and marks the panel as opened by radar. While that
 * mark is set, `update` handles clicks by a shorter path that can only close the panel.
 */
#include "shift/picking.h"

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "shift/main.h"
#include "state/game_manager.h"

namespace zv {
namespace {

// Screen pixels.
constexpr float edgeWidth = 40;
constexpr float cornerHeight = 300;
// Measured on each axis separately; a move of exactly 5 still counts as a tap.
constexpr float tapSlack = 5;
const Vec2 radarPanelPoint{400, 600};

// Multiplied before dividing, because 3 / 10 alone is 0 in whole numbers. The result is 0.3 s, or
// 18 steps at 60 a second.
constexpr std::uint64_t radarTapSteps = Clock::stepsPerSecond * 3 / 10;
constexpr float zoomedInBelow = 20;

// With nothing pressed the target is null, both casts give null, and the answer is false.
bool pointerIsOnAControl() {
    const PointerTarget* target = widgets().pressed();
    return dynamic_cast<const Button*>(target) || dynamic_cast<const Slider*>(target);
}

/// In pixels: the nearer the aircraft, the larger it looks.
float pickRadius(float distance, bool zoomedIn) {
    // At distance 360 the radius is 110 / 2.2 + 70 = 120, or 192 zoomed in. At 140 it is 330 / 1.1
    // + 70 = 370, or 740 zoomed in. It isn't continuous: on reaching 235 it jumps from about 177
    // to 284.
    constexpr float far = 470, near = 235, least = 70;
    if (distance > far)
        return zoomedIn ? 91 : least;
    if (distance > near)
        return ((far - distance) / 2.2f + least) * (zoomedIn ? 1.6f : 1);
    return ((far - distance) / 1.1f + least) * (zoomedIn ? 2.0f : 1);
}

/// Its edges are outside it.
bool insideHotZone(Vec2 point) {
    const Area zone = clickScript::hotZone();
    return point.x > zone.origin.x && point.x < zone.end().x && point.y > zone.origin.y &&
           point.y < zone.end().y;
}

Main& dispatcher() {
    return *Main::instance;
}

} // namespace

bool clickScript::inIgnoredCorner(Vec2 point) {
    return point.x < edgeWidth && point.y < cornerHeight;
}

Area clickScript::hotZone() {
    // The lower right corner: on a screen of 1000 by 800, x from 750 to 1000 and y from 0 to 56.
    const Vec2 size = screen().size();
    return {size * Vec2{0.75f, 0}, size * Vec2{0.25f, 0.07f}};
}

// The earliest start of waiting wins, and a tie goes to the aircraft that comes first in the pool.
Aircraft* clickScript::longestWaiting() const {
    if (!main_ || !main_->activeAirport)
        return nullptr;
    Aircraft* longest = nullptr;
    for (const Ref<Aircraft>& ac : main_->activeAirport->aircraftScriptList)
        if (ac->object().active() && ac->flightPhase == FlightPhase::requestingTaxi &&
            (!longest || ac->timeStartedWaitingAtGate < longest->timeStartedWaitingAtGate))
            longest = ac.get();
    return longest;
}

void clickScript::start() {
    main_ = requireObject("main").require<Main>();
}

void clickScript::update() {
    using enum PointerButton;
    const Input& in = input();
    const Vec2 point = in.pointer();
    if (!(in.pressed(primary) || in.released(primary) || in.released(secondary)) || pointerIsOnAControl())
        return;

    if (main_->openedPanelByRadar) {
        // The release that ends the opening tap can arrive here too, so the panel is spared until
        // `radarTapOverAtStep_`.
        if (in.released(primary) && !recentlyOpenedRemotely())
            main_->closeAircraftPanel();
        return;
    }
    if (main_->settingsWindowActive || main_->cameraDrawerActive || inIgnoredCorner(point))
        return;

    // A press in the lowest 40 pixels isn't recorded. Its release is measured from the last
    // recorded press, and so counts as a drag unless the two points are close. The hot zone still
    // works there, as it is tested before the movement.
    if (in.pressed(primary) && point.y >= edgeWidth)
        mouseDownPoint_ = point;
    if (in.released(primary))
        onRelease(point);
    else if (in.released(secondary))
        onRightClick(point);
}

void clickScript::onRelease(Vec2 point) {
    // A press on a radar or a window meant neither what lies behind it nor where its drag ends.
    const bool onTheView = !widgets().pressed();
    if (onTheView && Main::controlRoom == ControlRoom::off && insideHotZone(point)) {
        if (Aircraft* waiting = longestWaiting()) {
            // This tap names its aircraft, so it takes over from an open panel instead of only closing it.
            main_->closeAircraftPanel();
            // The close leaves this set for its delay, and `openAircraftPanel` would refuse the
            // new aircraft.
            main_->panelIsOpen = false;
            main_->openAircraftPanel(*waiting, point);
            return;
        }
    }
    const Vec2 moved = glm::abs(point - mouseDownPoint_);
    if (std::max(moved.x, moved.y) > tapSlack)
        return;
    // Also true while a panel is still closing; the tap is then used up without opening another.
    if (main_->panelIsOpen) {
        main_->closeAircraftPanel();
        return;
    }

    if (!onTheView)
        return;

    // For a base radius of 120, mobile gives 180 before the screen's own adjustment.
    const Candidate nearest = nearestTo(point);
    const float radius = pickRadius(nearest.distanceFromCamera, Camera::main().fieldOfView < zoomedInBelow) *
                         (GameManager::forMobile ? 1.5f : 1) * GameManager::screenResAdjustment;
    if (nearest.aircraft && nearest.pixelsAway < radius)
        main_->openAircraftPanel(*nearest.aircraft, point);
}

void clickScript::onRightClick(Vec2 point) {
    const Candidate nearest = nearestTo(point);
    // The zoom, mobile and screen factors of a tap aren't applied here.
    if (nearest.aircraft && nearest.pixelsAway < pickRadius(nearest.distanceFromCamera, false))
        nearest.aircraft->toggleTag();
}

clickScript::Candidate clickScript::nearestTo(Vec2 point) const {
    const Camera& camera = Camera::main();
    Candidate nearest;
    for (const Ref<Aircraft>& ac : main_->activeAirport->aircraftScriptList) {
        if (!ac->object().active())
            continue;
        const Vec3 position = ac->transform().position();
        const Vec3 onScreen = camera.worldToScreen(position);
        const float pixelsAway = glm::distance(Vec2{onScreen}, point);
        // A negative depth means behind the camera, where a projected point would be misleading.
        // Of two aircraft equally near the point, the later in the list wins.
        if (onScreen.z >= 0 && (!nearest.aircraft || pixelsAway <= nearest.pixelsAway))
            nearest = {ac.get(), pixelsAway, glm::distance(position, camera.transform().position())};
    }
    return nearest;
}

void clickScript::radarSetsActivePlane(int aircraftNumber) {
    // `at` throws for an index outside the pool; a negative one becomes a huge unsigned number and
    // throws as well.
    Aircraft& ac = *main_->activeAirport->aircraftScriptList.at(static_cast<std::size_t>(aircraftNumber));
    log::debug("aircraftNumber {} speed {}", aircraftNumber, ac.speed);
    main_->openAircraftPanel(ac, radarPanelPoint);
    // Opening can be refused without notice, so the mark is set only if this aircraft really holds
    // the panel.
    main_->openedPanelByRadar = main_->aircraftWithOpenPanel == &ac;
    radarTapOverAtStep_ = gameClock().step() + radarTapSteps;
}

bool clickScript::recentlyOpenedRemotely() const {
    return gameClock().step() < radarTapOverAtStep_;
}

void RadarTargetClickScript::targetClicked() {
    // `panelIsOpen` outlasts a close, so a target clicked during the closing delay opens nothing.
    if (dispatcher().panelIsOpen)
        dispatcher().closeAircraftPanel();
    else
        requireObject("Cameras/TowerCam").require<clickScript>().radarSetsActivePlane(aircraftNumber);
}

void RadarTargetClickScript::down_target() {
    dispatcher().suspendPanForRadarDrag = true;
}

void RadarTargetClickScript::up_target() {
    dispatcher().suspendPanForRadarDrag = false;
}

} // namespace zv
