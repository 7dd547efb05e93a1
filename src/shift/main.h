/// The dispatcher of instructions, on the scene's object "main". It loads the saved settings, shows the
/// instruction panel that fits the selected aircraft's phase, turns keys into instructions, and holds the
/// flags that the interface's components share.
///
/// It finds the thirteen panels by name before its first step, so they must exist by then.
#pragma once

#include "aircraft/dispatcher.h"
#include "engine/math.h"
#include "engine/object.h"
#include "state/enums.h"

#include <array>
#include <optional>

namespace zv {

class AirportScript;
class Light;
class Rain;

class Main : public Dispatcher {
public:
    static inline Ref<Main> instance;
    /// `on` shows the tower cab; `off` the radar overlays and the hot zone.
    static inline ControlRoom controlRoom = ControlRoom::off;

    /// Set by the shift's set-up.
    Ref<AirportScript> activeAirport;

    /// The only aircraft that a button or a key can instruct.
    Ref<Aircraft> aircraftWithOpenPanel;
    /// Stays set for a moment after a close, so that the tap that closed a panel opens no other.
    bool panelIsOpen = false;
    bool openedPanelByRadar = false;

    bool settingsWindowActive = false; ///< The settings, the pause popup or the quit popup.
    bool cameraDrawerActive = false;
    bool suspendPanForRadarDrag = false;
    bool rememberIfTagsWereOnBeforePilotCam = true;

    /// The yaw that the tower view and the threshold view come back to.
    float rememberCam1RadarY = 90;
    float rememberCam2RadarY = 325;

    RadarSize radarSize = RadarSize::Large;
    ASDESize aSDESize = ASDESize::Large;

    Ref<Light> sun; ///< Of the object "Sun".
    Ref<Rain> rain; ///< Of the object "Rain".

    /// Selects the aircraft and shows its panel: beside `point` (screen pixels), or else where the last one
    /// was. Refused while `panelIsOpen`, during a replay, and for an aircraft out of play.
    void openAircraftPanel(Aircraft& aircraft, std::optional<Vec2> point = {});
    void closeAircraftPanel() override;
    void refreshPanel(Aircraft& aircraftToRefresh) override;

private:
    void awake() override;
    void start() override;
    void update() override;
};

} // namespace zv
