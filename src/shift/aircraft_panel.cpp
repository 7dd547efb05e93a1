/*
 * Passes presses of the panel buttons on as orders to the aircraft whose panel is open. Most
 * handlers give instruct a member function or a lambda; it fetches the aircraft from Main, closes
 * the panel and then carries out the order. changeRunway goes round it, because its panel has to
 * come back. start must have run before any handler, as they all go through main_.
 */
#include "shift/aircraft_panel.h"

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"
#include "engine/graphics/camera.h"
#include "shift/airport_rules.h"
#include "shift/main.h"
#include "shift/view_weather.h"

namespace zv {
namespace {

constexpr float secondsToRunwayChoice = 0.25f;

} // namespace

void AircraftPanel::start() {
    main_ = requireObject("main").require<Main>();
}

template <class Order>
void AircraftPanel::instruct(Order order) {
    // Copied before the panel closes, so that the order does not depend on what closing does to
    // aircraftWithOpenPanel.
    const Ref<Aircraft> aircraft = main_->aircraftWithOpenPanel;
    closePanel();
    if (aircraft)
        std::invoke(order, *aircraft);
}

void AircraftPanel::closePanel() {
    main_->closeAircraftPanel();
}

void AircraftPanel::assignFaster() {
    instruct(&Aircraft::assignedFaster);
}

void AircraftPanel::assignSlower() {
    instruct(&Aircraft::assignedSlower);
}

void AircraftPanel::extendApproach() {
    instruct(&Aircraft::extendApproach);
}

void AircraftPanel::assignGoAround() {
    instruct(&Aircraft::assignedGoAround);
}

void AircraftPanel::expediteOff() {
    instruct(&Aircraft::expediteOff);
}

void AircraftPanel::trafficJam() {
    instruct(&Aircraft::trafficJam);
}

void AircraftPanel::holdForOtherRunway() {
    instruct(&Aircraft::holdForOtherRunway);
}

void AircraftPanel::crossRunway() {
    instruct(&Aircraft::crossRunway);
}

void AircraftPanel::holdShortRunway() {
    instruct(&Aircraft::holdShortRunway);
}

void AircraftPanel::lineUp() {
    instruct(&Aircraft::lineUp);
}

void AircraftPanel::takeoff() {
    instruct(&Aircraft::takeoff);
}

void AircraftPanel::immediateTakeoff() {
    instruct(&Aircraft::immediateTakeoff);
}

void AircraftPanel::abortTakeoff() {
    instruct(&Aircraft::abortTakeoff);
}

void AircraftPanel::changeRunway() {
    if (!main_->aircraftWithOpenPanel)
        return;
    // Just the phase changes here; the runway itself follows when assignRunway is called from the
    // reopened panel.
    main_->aircraftWithOpenPanel->flightPhase = FlightPhase::runwayChange;
    main_->reopenPanel(secondsToRunwayChoice);
}

void AircraftPanel::assignRunway(int button) {
    instruct([button](Aircraft& ac) { ac.assignArrivalRunway(button); });
}

void AircraftPanel::assignTaxi(int button) {
    instruct([button](Aircraft& ac) {
        const int pair = ownRunwayPair(ac.gate);
        // With pair 3, buttons 2 and 3 mean runways 3 and 4; with pair 1 they mean 1 and 2.
        // Buttons 1 and 4, and any button when pair is 0, pass through unchanged.
        ac.assignTaxi(pair != 0 && (button == 2 || button == 3) ? pair + button - 2 : button);
    });
}

void AircraftPanel::pilotCam() {
    instruct([this](Aircraft& ac) {
        // Both headings are stored before the view changes. Without an open aircraft none of this
        // runs, and the cameras stay as they are.
        const AirportScript& shift = *main_->activeAirport;
        main_->rememberCam1RadarY = shift.cam1->transform().localEulerAngles().y;
        main_->rememberCam2RadarY = shift.cam2->transform().localEulerAngles().y;
        for (const Ref<Camera>& view : {shift.cam1, shift.cam2, shift.cam3})
            view->setEnabled(false);
        main_->setPilotView(&ac.object());
        applyWeather(Camera::main());
        radarOverlayDisplays->setActive(false);
    });
}

} // namespace zv
