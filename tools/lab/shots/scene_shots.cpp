#include "aircraft/aircraft.h"
#include "frontend/settings/settings_screen.h"
#include "lab/play/busy_shift.h"
#include "lab/shots/album.h"
#include "shift/aircraft_panel.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"

namespace zv::lab {
namespace {

/// For fades to end and for whatever follows a camera to catch up with it.
constexpr float settlingSeconds = 1;
/// As the camera buttons number them.

void shootFromACockpit(Album& album, Studio& studio, PlayedShift& shift) {
    const auto onFinal = [&]() -> Aircraft* {
        for (const Ref<Aircraft>& aircraft : shift.controller().aircraftScriptList)
            if (aircraft && aircraft->live() && aircraft->flightPhase == FlightPhase::final &&
                aircraft->object().findChild("PilotCam"))
                return aircraft.get();
        return nullptr;
    };
    if (!shift.play(secondsUntilBusy, [&] { return onFinal() && !Main::instance->panelIsOpen; }))
        return;
    Main::instance->openAircraftPanel(*onFinal());
    shift.controller().object().require<AircraftPanel>().pilotCam();
    studio.wait(settlingSeconds);
    album.shoot("pilot");
}

} // namespace

void shootAirports(Album& album) {
    for (const Airport airport : allAirports)
        album.sitting(nameOf(airport), [&](Studio& studio) {
            saveBusySettings();
            PlayedShift shift{studio, {.airport = airport}};
            shift.play(secondsUntilBusy);
            album.shoot();
            for (const auto& [view, what] : {std::pair{KingstonJamaica::thresholdView, "threshold"},
                                             {KingstonJamaica::skyView, "sky"}}) {
                shift.controller().toggleCameras(view);
                studio.wait(settlingSeconds);
                album.shoot(what);
            }
            shootFromACockpit(album, studio, shift);
        });
}

void shootSettings(Album& album) {
    const Slider::Range heights = rangeOf(Setting::towerHeight);
    const float otherCab = 1 - defaultOf(Setting::controlRoom);
    const std::vector<std::pair<std::string_view, SettingChanges>> variations{
        {"rain", {{Setting::weather, 1}}},
        {otherCab == 1 ? "cab" : "no-cab", {{Setting::controlRoom, otherCab}}},
        {"lowest", {{Setting::towerHeight, heights.least}}},
        {"highest", {{Setting::towerHeight, heights.most}}},
    };
    for (const Airport airport : allAirports)
        for (const auto& variation : variations)
            album.sitting(nameOf(airport), [&](Studio& studio) {
                saveBusySettings(variation.second);
                PlayedShift{studio, {.airport = airport}}.play(secondsUntilBusy);
                album.shoot(variation.first);
            });
}

} // namespace zv::lab
