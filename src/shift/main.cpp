/*
 * Each step compares the open panel with its aircraft, then looks for a released key, and a key
 * that fits the phase becomes one call on the aircraft. Opening, closing and reopening share three
 * pieces of state: the selected aircraft, `panelIsOpen`, and the aircraft whose panel is to come
 * back. A close clears the selection at once but leaves `panelIsOpen` set, and `update` finishes
 * the job when `closedFromStep_` is reached. A reopening is such a close with an aircraft
 * remembered for its end.
 */
#include "shift/main.h"

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"
#include "aircraft/flight_phases.h"
#include "engine/clock.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rain.h"
#include "engine/input.h"
#include "engine/ui/text.h"
#include "shift/airport_rules.h"
#include "shift/saved_settings.h"
#include "state/game_manager.h"

namespace zv {
namespace {

using enum FlightPhase;

constexpr float closingSeconds = 0.125f;

struct Shortcut {
    Key key;
    PhaseSet phases;
    void (Aircraft::*order)();
};

// A key may have several rows if their phases don't overlap, as `h` and `e` do. When two keys are
// released in the same step, the one listed first wins.
constexpr Shortcut shortcuts[] = {
    {Key::t, {taxiOut, pastHoldLine}, &Aircraft::takeoff},
    {Key::l, {taxiOut, pastHoldLine}, &Aircraft::lineUp},
    {Key::h, {taxiOut}, &Aircraft::holdShortRunway},
    {Key::h, {taxiShort}, &Aircraft::holdForOtherRunway},
    {Key::c, {taxiShort}, &Aircraft::crossRunway},
    {Key::f, phases::manoeuvring, &Aircraft::assignedFaster},
    {Key::s, phases::manoeuvring, &Aircraft::assignedSlower},
    {Key::g, {final}, &Aircraft::assignedGoAround},
    {Key::e, {landingRoll}, &Aircraft::expediteOff},
    {Key::e, {downWind, baseLeg}, &Aircraft::extendApproach},
};

// Rounds up, so a delay is never shorter than asked: at 60 steps a second, 0.125 s is 7.5 steps
// and becomes 8.
std::uint64_t stepAfter(float seconds) {
    return gameClock().step() + static_cast<std::uint64_t>(std::ceil(seconds * Clock::stepsPerSecond));
}

void markSelected(Aircraft& ac, bool selected) {
    ac.planeIsSelected = selected;
    ac.aircraftLabel->child("DataTagPanel/SuperText").require<Text>().colour =
        selected ? colours::green : colours::white;
    if (GameManager::aircraftLabelSetting == AicraftLabelSetting::clickOn)
        ac.aircraftLabel->setActive(selected);
}

} // namespace

void Main::awake() {
    instance = this;
    rememberCam1RadarY = airportRules().towerYaw;
    rememberCam2RadarY = airportRules().thresholdYaw;
}

void Main::start() {
    loadSavedSettings();
    panels_.find();
    sun = requireObject("Sun").require<Light>();
    rain = requireObject("Rain").require<Rain>();
    rain->intensity = 0;
    rain->follow = Camera::findMain();
}

void Main::update() {
    if (aircraftWithOpenPanel)
        followOpenAircraft();
    // Tested again because `followOpenAircraft` may just have closed the panel.
    if (aircraftWithOpenPanel)
        handleKeys();
    else if (panelIsOpen && gameClock().step() >= closedFromStep_)
        finishClosing();
}

/// Not every change of phase is announced, and a panel left over from the last phase has the wrong buttons.
void Main::followOpenAircraft() {
    if (!aircraftWithOpenPanel->object().active())
        closeAircraftPanel();
    else if (aircraftWithOpenPanel->flightPhase != phaseOfOpenPanel_)
        reopenPanel(closingSeconds);
}

/// The first key released closes the panel, whether or not it means anything in this phase.
void Main::handleKeys() {
    const auto first =
        std::ranges::find_if(shortcuts, [](const Shortcut& s) { return input().released(s.key); });
    if (first == std::end(shortcuts))
        return;
    // Taken before the close, which clears `aircraftWithOpenPanel`. With the panel closed first, a
    // `refreshPanel` during the order finds nothing selected and brings no panel back.
    Aircraft& ac = *aircraftWithOpenPanel;
    closeAircraftPanel();
    for (const Shortcut& shortcut : shortcuts) {
        if (shortcut.key == first->key && shortcut.phases.contains(ac.flightPhase)) {
            (ac.*shortcut.order)();
            return;
        }
    }
}

void Main::openAircraftPanel(Aircraft& aircraft, std::optional<Vec2> point) {
    if (panelIsOpen || activeAirport->replaying || !aircraft.object().active())
        return;
    panelIsOpen = true;
    aircraftWithOpenPanel = aircraft;
    // Drops a reopening that is still pending, or closing this panel would bring up the earlier
    // aircraft's.
    aircraftWithPanelToBeRefreshed_ = nullptr;
    phaseOfOpenPanel_ = aircraft.flightPhase;
    markSelected(aircraft, true);
    if (point)
        panels_.placeBeside(*point);
    panels_.show(aircraft);
}

void Main::closeAircraftPanel() {
    openedPanelByRadar = false;
    const Ref<Aircraft> selected = std::exchange(aircraftWithOpenPanel, nullptr);
    // A second close stops here, so it doesn't push `closedFromStep_` further back.
    if (!selected)
        return;
    closedFromStep_ = stepAfter(closingSeconds);
    panels_.hide();
    markSelected(*selected, false);
}

void Main::refreshPanel(Aircraft& aircraftToRefresh) {
    if (aircraftWithOpenPanel == &aircraftToRefresh)
        reopenPanel(closingSeconds);
}

void Main::reopenPanel(float delay) {
    // Must come before the close, which forgets the aircraft. The close also sets its own delay,
    // so `delay` is applied after it.
    aircraftWithPanelToBeRefreshed_ = aircraftWithOpenPanel;
    closeAircraftPanel();
    closedFromStep_ = stepAfter(delay);
}

void Main::finishClosing() {
    // The flag goes first, since `openAircraftPanel` refuses while it is set.
    setPanelIsOpenFalse();
    refreshPanelAfterDelay();
}

void Main::refreshPanelAfterDelay() {
    if (const Ref<Aircraft> ac = std::exchange(aircraftWithPanelToBeRefreshed_, nullptr))
        openAircraftPanel(*ac);
}

void Main::setPilotView(Object* aircraft) {
    const auto enable = [this](bool on) {
        if (aircraftWithActiveCamera)
            aircraftWithActiveCamera->child("PilotCam").require<Camera>().setEnabled(on);
    };
    // The lambda reads `aircraftWithActiveCamera` at each call, so this one reaches the old
    // aircraft and the last one the new.
    enable(false);
    aircraftWithActiveCamera = aircraft;
    enable(true);
}

} // namespace zv
