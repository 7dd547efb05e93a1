/// The running shift as the rest of the game sees it: its shared state and the operations of its controller.
/// Every operation does nothing until a controller overrides it.
#pragma once

#include "engine/component.h"
#include "state/announcer.h"
#include "state/enums.h"

#include <array>
#include <functional>
#include <vector>

namespace zv {

class Aircraft;
class AirportRoutes;
class Camera;
class Emergencies;
class ParticleEffect;
class Wildfire;

class AirportScript : public Announcer {
public:
    // Set by the scene.
    Ref<AirportRoutes> routes;
    Ref<Object> fireTruck1; ///< Each carries a `CrashTender`.
    Ref<Object> fireTruck2;
    Ref<Object> passengerGroup1;
    Ref<Object> passengerGroup2;
    Ref<Camera> cam1; ///< The tower view.
    Ref<Camera> cam2; ///< The threshold view.
    Ref<Camera> cam3; ///< The sky view.
    Ref<ParticleEffect> tireSmoke;

    // The pool. Entry i of each list belongs to the aircraft whose `arrayPos` is i. Entries are only ever
    // appended: an aircraft out of play is an inactive one.
    std::vector<Ref<Object>> aircraftList;
    std::vector<Ref<Aircraft>> aircraftScriptList;
    std::vector<Ref<Object>> aircraftLabelList;

    // Gate g's equipment is entry g - 1. A gate that lacks a piece has an empty entry.
    std::vector<Ref<Object>>
        gateList; ///< A `GateHeightScript`, and a `JetBridgeArm` on the child "PivotArm".
    std::vector<Ref<Object>> jeepList;       ///< A `Tug`.
    std::vector<Ref<Object>> tankerList;     ///< A `GateTruck`.
    std::vector<Ref<Object>> cargoTruckList; ///< A `GateTruck`.

    Ref<Emergencies> emergency;
    Ref<Wildfire> forestFire; ///< Only at Castlegar.
    int numArrivalRunways = 1;

    /// A crash has ended the shift: aircraft and routes stand still, and only a replay moves them.
    bool replaying = false;
    /// The recorded frame that every aircraft shows during a replay, 0 to 500.
    int replayFrameCount = 0;

    /// The side that each of the six tag-arrow points gave last, so that neighbours in a queue alternate.
    std::array<ArrowDirection, 6> arrowDirection{};

    /// Told of each landing as it is counted, with the aircraft that made it, for whoever watches a shift.
    std::function<void(const Aircraft&)> landingCounted;

    // Counters.
    virtual void adjustScore(float /*value*/) {}
    virtual void adjustLandings(int /*value*/) {}
    virtual void adjustTakeoffs(int /*value*/) {}
    virtual void adjustMishaps(int /*value*/) {}
    virtual void updateTimeElapsedCounter() {}
    /// Subtracts from the stress meter: a negative value raises the stress.
    virtual void adjustSanitySlider(float /*value*/) {}

    // Effects, crashes and emergencies.
    virtual void showTireSmoke(float /*xPos*/, float /*zPos*/) {}
    virtual void showPassengers(Aircraft& /*ac*/) {}
    virtual void hidePassengers() {}
    virtual void emergencyOver() {}
    /// A single aircraft has hit the ground: wrecks it and takes it out of play.
    virtual void crashLanding(Aircraft& /*ac*/) {}
    virtual void createReplayCrash(Aircraft& /*ac*/) {}
    virtual void endGameDueCrash() {}
    virtual void replay() {}

    // Data tags.
    virtual void suspendTags() {}
    virtual void unsuspendTags() {}
    virtual void setTagsOn() {}
    virtual void setTagsOff() {}
    virtual void hideTags() {}
    virtual void hideTagsFromPilotCam() {}
    virtual void showTagsAfterPilotCam() {}

    // Views.
    /// 1 tower, 2 threshold, 3 sky, 4 tower with the fog left as it is.
    virtual void toggleCameras(int /*cameraChoice*/) {}
    virtual void towerCabOn() {}
    virtual void towerCabOff() {}

    // Controls.
    virtual void playFunction() {}
    virtual void pauseFunction() {}
    virtual void openSettings() {}
    virtual void closeSettings() {}
    virtual void openQuitPopup() {}
    virtual void closeQuitPopup() {}
    virtual void openPausePopup() {}
    virtual void closePausePopup() {}
    virtual void quitSceneFunction() {}
    virtual void quitSceneAndSubmit() {}
    virtual void quitGame() {}
};

} // namespace zv
