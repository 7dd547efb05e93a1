#include "aircraft/aircraft.h"
#include "frontend/settings/settings_screen.h"
#include "lab/play/busy_shift.h"
#include "lab/shots/album.h"
#include "shift/aircraft_panel.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"

#include <fmt/core.h>

namespace zv::lab {
namespace {

/// For fades to end and for whatever follows a camera to catch up with it.
constexpr float settlingSeconds = 1;

void shootFromACockpit(Album& album, Studio& studio, PlayedShift& shift, std::string_view what) {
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
    album.shoot(what);
}

/// "pilot" in sun, "pilot-rain" in rain; the tower view is the scene's own picture, or "rain".
std::string shotName(std::string_view what, std::string_view weather) {
    if (what.empty() || weather.empty())
        return std::string{what.empty() ? weather : what};
    return fmt::format("{}-{}", what, weather);
}

/// The tower view, then the other three cameras.
void tourTheCameras(Album& album, Studio& studio, PlayedShift& shift, std::string_view weather) {
    const auto named = [weather](std::string_view what) { return shotName(what, weather); };
    album.shoot(named(""));
    for (const auto& [view, what] :
         {std::pair{KingstonJamaica::thresholdView, "threshold"}, {KingstonJamaica::skyView, "sky"}}) {
        shift.controller().toggleCameras(view);
        studio.wait(settlingSeconds);
        album.shoot(named(what));
    }
    shootFromACockpit(album, studio, shift, named("pilot"));
}

} // namespace

void shootAirports(Album& album) {
    for (const Airport airport : allAirports)
        for (const auto& [weather, settings] :
             {std::pair{std::string_view{}, SettingChanges{}}, {"rain", {{Setting::weather, 1}}}})
            album.sitting(nameOf(airport), [&](Studio& studio) {
                saveBusySettings(settings);
                PlayedShift shift{studio, {.airport = airport}};
                shift.play(secondsUntilBusy);
                tourTheCameras(album, studio, shift, weather);
            });
}

void shootSettings(Album& album) {
    const Slider::Range heights = rangeOf(Setting::towerHeight);
    const float otherCab = 1 - defaultOf(Setting::controlRoom);
    const std::vector<std::pair<std::string_view, SettingChanges>> variations{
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
