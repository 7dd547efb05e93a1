/// The controller of a shift, at every airport: it sets the shift up, brings in the traffic, keeps it apart
/// or crashes it, keeps the score, ends the shift, and serves the scene's controls.
///
/// It lives on "TowerCam". The scene fills in the references below before the first step, and adds `Main`
/// before it, because the set-up needs the settings that `Main` loads.
#pragma once

#include "aircraft/airport_script.h"
#include "aircraft/route_point.h"
#include "engine/object.h"
#include "shift/fleet.h"

#include <array>
#include <functional>
#include <string>

namespace zv {

class AchievementNotification;
class CanvasGroup;
class Image;
class Main;
class Slider;
class SoundPlayer;
class Text;

class KingstonJamaica : public AirportScript {
public:
    /// The size of the pool. Fire fighters come after it, and are never spawned.
    static constexpr int numPlanes = 30;

    /// Aircraft that meet at this speed or less give way; faster ones collide.
    float conflictSpeed = 40;
    float verticalConflictDistance = 25;

    // Templates.
    /// By the names in `fleet.h`. A clone has an `Aircraft`.
    std::function<Prefab(const FleetEntry&)> aircraftTemplate;
    Prefab acLabel;
    Prefab explosion;
    /// Each child of a clone has a `RigidBody`.
    std::function<Prefab(DebrisClass)> debrisTemplate;

    // The tower and the views.
    Ref<Object> towerCab;
    Ref<Object> radarOverlayDisplays;

    // The head-up display.
    Ref<Object> trafficRateDisplay;
    Ref<Object> counterCanvas;
    Ref<Text> counterLabelText;
    Ref<Text> counterValueText;
    Ref<Image> sanityImage;
    Ref<Object> pauseButton;
    Ref<Object> playButton;
    Ref<AchievementNotification> achievementNotification;

    // The windows.
    Ref<Object> settings;
    Ref<Object> popupPause;
    Ref<Object> popupQuit;
    Ref<Object> popupGameOver;
    Ref<CanvasGroup> gameOverCanvas;
    Ref<CanvasGroup> gameOverInternalCanvas;
    Ref<Text> gameOverTitleText;
    Ref<Text> gameOverFeedbackText;
    Ref<Object> GameOver_SubmitButton; ///< This and the next are in the quit popup.
    Ref<Object> GameOver_CannotSubmit_CastlegarText;

    enum class Outcome { running, success, crash };

    /// Once it is not `running`, the shift's result is fixed.
    Outcome outcome() const { return outcome_; }

    // pool.cpp
    /// Appends an aircraft and its tag, both inactive, to the shift's lists.
    Aircraft& addAircraft(const FleetEntry& entry);

    // parked_departures.cpp
    void createGatedPlanes(int gate, int apron);

    // spawning.cpp
    /// Brings in an arrival now. Null if the whole pool is in play.
    Aircraft* spawnArrival();

    // scoring.cpp
    void adjustScore(float value) override;
    void adjustLandings(int value) override;
    void adjustTakeoffs(int value) override;
    void adjustMishaps(int value) override;
    void updateTimeElapsedCounter() override;
    void adjustSanitySlider(float value) override;
    void displayAchievementNotification(const std::string& value, bool img) override;

    // crashes.cpp
    void showTireSmoke(float xPos, float zPos) override;
    void showPassengers(Aircraft& ac) override;
    void hidePassengers() override;
    void emergencyOver() override;
    void crashLanding(Aircraft& ac) override;
    void createReplayCrash(Aircraft& ac) override;

    // shift_end.cpp
    void endGameDueSuccess();
    void endGameDueCrash() override;
    void replay() override;

    // views.cpp
    void toggleCameras(int cameraChoice) override;
    /// For the zoom slider.
    void cameraZoom();
    void towerCabOn() override;
    void towerCabOff() override;
    void suspendTags() override;
    void unsuspendTags() override;
    void setTagsOn() override;
    void setTagsOff() override;
    void hideTags() override;
    void hideTagsFromPilotCam() override;
    void showTagsAfterPilotCam() override;

    // controls.cpp
    void playFunction() override;
    void pauseFunction() override;
    void openSettings() override;
    void closeSettings() override;
    void openQuitPopup() override;
    void closeQuitPopup() override;
    void openPausePopup() override;
    void closePausePopup() override;
    void quitSceneFunction() override;
    void quitSceneAndSubmit() override;
    void quitGame() override;

    /// Set by the set-up.
    Ref<Text> trafficRateHeaderText;

private:
    void start() override;
};

} // namespace zv
