/// The dispatcher of instructions, on the scene's object "main". It loads the saved settings, shows the
/// instruction panel that fits the selected aircraft's phase, turns keys into instructions, and holds the
/// flags that the interface's components share.
///
/// Its short delays are counted in steps, not on the game clock, so that panels work during a pause.
#pragma once

#include "aircraft/dispatcher.h"
#include "engine/math.h"
#include "engine/object.h"
#include "shift/instruction_panels.h"
#include "state/enums.h"

#include <cstdint>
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
    /// Closes the open panel, and opens that aircraft's again in the same place after `delay` seconds.
    void reopenPanel(float delay);

    /// Switches this aircraft's "PilotCam" on, and any other off. Null only does the latter.
    void setPilotView(Object* aircraft);

    const InstructionPanels& panels() const { return panels_; }

private:
    void awake() override;
    void start() override;
    void update() override;
    void followOpenAircraft();
    void handleKeys();
    void finishClosing();
    void setPanelIsOpenFalse() { panelIsOpen = false; }
    void refreshPanelAfterDelay();

    InstructionPanels panels_;
    FlightPhase phaseOfOpenPanel_ = FlightPhase::disabled;
    /// The step from which another panel may open.
    std::uint64_t closedFromStep_ = 0;
    Ref<Aircraft> aircraftWithPanelToBeRefreshed_;
};

} // namespace zv
