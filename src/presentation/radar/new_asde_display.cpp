/*
 * Supplies what sets the ground radar apart from the shared RadarScope: its store keys, timing and
 * calibration, a ceiling on height, and the colours of ordinary aircraft.
 */
#include "presentation/radar/new_asde_display.h"

#include "aircraft/aircraft.h"
#include "state/game_manager.h"

namespace zv {
namespace {

constexpr RadarWindow::Keys keys{
    .previouslySaved = "asdeSettingsPreviouslySaved_G",
    .x = "savedAsdeX",
    .y = "savedAsdeY",
    .width = "savedAsdeSizeDeltaX",
    .height = "savedAsdeSizeDeltaY",
    .resolution = "savedAsdeResolution",
};

// The air radar starts at 10, so an aircraft between 10 and 50 shows on both.
constexpr float highestShown = 50;

} // namespace

NewAsdeDisplay::NewAsdeDisplay()
    : RadarScope(keys, {.init = 0.2f, .firstTick = 0.53f}, asdeCalibration(GameManager::airport)) {}

bool NewAsdeDisplay::showsHeight(float height) const {
    return height <= highestShown;
}

RadarScope::Symbol NewAsdeDisplay::ordinarySymbol(const Aircraft& aircraft) const {
    if (aircraft.flightPhase == FlightPhase::requestingTaxi)
        return Symbol::red;
    // An aircraft held up by another one, still turning after pushback or still loading stands for
    // a known reason, and stays white.
    const bool waiting = aircraft.speed == 0 && aircraft.stopForTraffic == Aircraft::nobody &&
                         aircraft.finishedPushbackTurns && aircraft.flightPhase != FlightPhase::loading;
    return waiting ? Symbol::orange : Symbol::white;
}

} // namespace zv
