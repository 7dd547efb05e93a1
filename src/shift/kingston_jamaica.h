/// The controller of a shift, at every airport: it sets the shift up, brings in the traffic, keeps it apart
/// or crashes it, keeps the score, ends the shift, and serves the scene's controls.
///
/// It lives on "TowerCam". The scene fills in the references below before the first step, and adds `Main`
/// before it, because the set-up needs the settings that `Main` loads.
#pragma once

#include "aircraft/airport_script.h"
#include "engine/object.h"
#include "shift/fleet.h"
#include "shift/traffic_check.h"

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

    // Templates.
    /// By the names in `fleet.h`. A clone has an `Aircraft`.
    std::function<Prefab(std::string_view)> aircraftTemplate;
    Prefab acLabel;
    Prefab explosion;
    /// Each child of a clone has a `RigidBody`.
    std::function<Prefab(DebrisSize)> debrisTemplate;

    // The tower and the views.
    Ref<Object> towerCab;
    Ref<Object> radar; ///< The tower's antenna, if it has one.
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

    /// The first end stands. After a crash end, so do the counters.
    Outcome outcome() const { return outcome_; }

    // pool.cpp
    /// Appends an aircraft and its tag, both inactive, to the shift's lists.
    Aircraft& addAircraft(const FleetEntry& entry);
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

    // runway_sights.cpp
    void showTireSmoke(float xPos, float zPos) override;
    void showPassengers(Aircraft& ac) override;
    void hidePassengers() override;

    // periodic_checks.cpp
    void emergencyOver() override;

    // crashes.cpp
    void crashLanding(Aircraft& ac) override;
    void createReplayCrash(Aircraft& ac) override;

    // shift_end.cpp
    void endGameDueSuccess();
    void endGameDueCrash() override;
    void replay() override;

    // views.cpp
    enum ViewChoice { towerView = 1, thresholdView, skyView, backFromPilotView };
    void toggleCameras(int cameraChoice) override;
    /// For the zoom slider.
    void cameraZoom();
    void towerCabOn() override;
    void towerCabOff() override;

    // tags.cpp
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
    /// What is left of one crashed aircraft.
    struct Wreck {
        Ref<Object> explosion;
        Ref<Object> debris;
    };

    // set_up.cpp
    void start() override;
    void findSceneObjects();
    void layOutDisplay();
    void limitTrafficRate();
    void setWindSocks();
    void setTowerHeight();

    // pool.cpp
    void buildPool();
    Aircraft* freeSlot() const;
    void instantiateAnAircraft();
    float nextSpawnInterval() const;

    // parked_departures.cpp
    void setUpGates();
    void createGatedPlanes(int gate);

    // periodic_checks.cpp
    void UpdateTest();
    void showTrafficRate();
    void checkNumPlanesWaiting();
    void oncePerMinute();

    // fire_watch.cpp
    void checkFire();
    void fireIsOut();

    // scoring.cpp
    void countMovement(MovementType type, int value);
    void takeActionForGameMode();
    void runTimeTrial();

    // crashes.cpp
    void createCrash(const Collision& collision);
    void wreck(Aircraft& ac, Wreck& remains);
    void explode(const Aircraft& ac, Wreck& remains);
    void deactivateExplosions();

    // shift_end.cpp
    void showGameOver(std::string gameOverTitle, std::string gameOverFeedback);
    Routine Fade();
    Routine countReplayFrames();

    // views.cpp
    void enableOnly(Camera& view);
    void leavePilotView();
    void lookTowards(Vec3 place);
    Routine aimTowerCamera(float newRot);
    void turnRadarsToView();
    void applyTowerCab();

    // tags.cpp
    void restoreTags();

    // controls.cpp
    void openWindow(Object& window);
    void closeWindow(Object& window);
    bool maySubmit() const;

    Ref<Main> main_;
    Ref<SoundPlayer> sounds_;
    Ref<Object> aircraftParent_;
    Ref<Object> newRadar_;
    Ref<Object> newAsde_;
    Ref<Object> radarCam_;
    Ref<Object> ASDECam_;
    Ref<Slider> sanitySlider_;
    Ref<Text> trafficRateValueText_;
    Ref<Text> scoreText_;
    Ref<Text> landingsText_;
    Ref<Text> takeoffsText_;
    Ref<Text> mishapsText_;
    Ref<Text> timeElapsedText_;

    TrafficCheck trafficCheck_;
    float aircraftInstantiateCounter_ = 0;
    float currentRandomInstantiateNumber_ = 1;
    std::size_t remindersGiven_ = 0;
    std::string fireCompletionTempString_;

    std::array<Wreck, 2> wrecks_;
    bool toggleReplayExplosionAndDebrisObjects_ = false;
    int aimsBegun_ = 0;
    /// A collision that ends the shift has happened, though the end may be some seconds off.
    bool fatalCrash_ = false;
    Outcome outcome_ = Outcome::running;
};

} // namespace zv
