// The set-up of a shift.
#include "shift/kingston_jamaica.h"

#include "aircraft/emergency_services.h"
#include "aircraft/sound_player.h"
#include "engine/clock.h"
#include "engine/graphics/rain.h"
#include "engine/store.h"
#include "engine/strings.h"
#include "engine/ui/controls.h"
#include "shift/airport_rules.h"
#include "shift/emergency.h"
#include "shift/main.h"
#include "shift/saved_settings.h"
#include "shift/tower_height.h"
#include "shift/wind_sock.h"
#include "state/game_manager.h"
#include "state/stats.h"

namespace zv {
namespace {

constexpr float pavementElevation = 6.8f;
constexpr float fixedStartingRate = 5;
constexpr float windSockSwing = 20;
// Where the explosions are put when they are made, before any crash has given them a place.
const Vec3 outOfSight{10000, 10000, 10000};

template <class T>
T& componentOf(std::string_view path) {
    return requireObject(path).require<T>();
}

} // namespace

// The order matters. The statistics are reset and the traffic rate is limited before the display
// is written from them, and the scene's objects are found before the steps that use them.
void KingstonJamaica::start() {
    GameManager::activeAirport = this;
    GameManager::emergencyInEffect = false;
    GameManager::newEmergencyTweet = false;
    GameManager::fullScreenOn = false;
    GameManager::stopIntroMusic();
    Stats::reset();
    gameClock().setRate(1);

    // The second number is the interval in seconds: 0.1 for UpdateTest, 60 for oncePerMinute.
    every(0.01f, 0.1f, &KingstonJamaica::UpdateTest);
    every(0.01f, 1, &KingstonJamaica::checkNumPlanesWaiting);
    every(0.01f, 60, &KingstonJamaica::oncePerMinute);
    every(1, 1, &KingstonJamaica::instantiateAnAircraft);

    // Fills `main_` and the text and slider references, which the rest of the set-up uses without
    // checking.
    findSceneObjects();
    main_->activeAirport = this;
    main_->fieldElevation = pavementElevation;
    numArrivalRunways = airportRules().numArrivalRunways;
    emergency = object().add<Emergency>(*this);

    // Must come before layOutDisplay(), which prints `GameManager::busyness`.
    limitTrafficRate();
    layOutDisplay();
    // Also clears any pilot's view through `main_`, so it cannot come before findSceneObjects().
    enableOnly(*cam1);
    main_->rain->follow = cam1;
    applyTowerCab();
    setTowerHeight();
    setWindSocks();
    applyVolumes(object());

    buildPool();
    setUpGates();
    // Each wreck gets its explosion now, so a crash has one ready. The replay turns the camera
    // towards that of the first wreck.
    for (Wreck& remains : wrecks_)
        remains.explosion = instantiate(explosion, outOfSight);
    deactivateExplosions();

    // These modes need a `Wildfire` on the shift's own object, since `forestFire` is used here
    // without a test.
    if (isFireMode(GameManager::gameMode)) {
        forestFire->generateCastlegarTraffic(*this);
        displayAchievementNotification(GameManager::gameMode == GameMode::fire
                                           ? "Can you extinguish the forest fire in less than 30 minutes?"
                                           : "Can you extinguish the forest fire in less than 60 minutes?",
                                       false);
    }
}

void KingstonJamaica::findSceneObjects() {
    main_ = componentOf<Main>("main");
    sounds_ = object().require<SoundPlayer>();
    // Fetched with get() where the components around it use require(); the set-up uses it only in
    // the fire modes.
    forestFire = object().get<Wildfire>();
    aircraftParent_ = requireObject("aircraftParent");
    newRadar_ = requireObject("UI/Panels/Panel_Toolbar/newRadarScreens/NewRadarPanel");
    newAsde_ = requireObject("UI/Panels/Panel_Toolbar/newRadarScreens/NewAsdePanel");
    radarCam_ = requireObject("radarCams/radarCam");
    ASDECam_ = requireObject("radarCams/ASDECam");
    sanitySlider_ = componentOf<Slider>("sanitySlider");
    trafficRateValueText_ = componentOf<Text>("trafficRateValueText");
    trafficRateHeaderText = componentOf<Text>("UI/Panels/TrafficRate/Panel/labelText");
    scoreText_ = componentOf<Text>("ScoreText");
    landingsText_ = componentOf<Text>("LandingsText");
    takeoffsText_ = componentOf<Text>("TakeoffsText");
    mishapsText_ = componentOf<Text>("MishapsText");
    timeElapsedText_ = componentOf<Text>("TimeElapsedText");
}

void KingstonJamaica::layOutDisplay() {
    const float margin = 20 * GameManager::screenResAdjustment;
    // The margin is scaled to the screen. At 1920 by 1080 with an adjustment of 1, the corner is
    // at 1900, 1060. The traffic rate display takes only its height from this and keeps a fixed 20
    // from the left.
    const Vec2 corner = screen().size() - margin;
    trafficRateDisplay->transform().setPosition({20, corner.y, 0});
    counterCanvas->transform().setPosition({corner, 0});

    // `popupGameOver` has to start inactive, because endGameDueCrash() returns at once while it is
    // active.
    for (const Ref<Object>& hidden :
         {settings, popupQuit, popupPause, popupGameOver, playButton, GameOver_CannotSubmit_CastlegarText})
        hidden->setActive(false);
    pauseButton->setActive(true);

    const GameMode mode = GameManager::gameMode;
    counterCanvas->setActive(mode == GameMode::move100 || mode == GameMode::timeTrial);
    if (mode == GameMode::move100) {
        counterLabelText->text = "PLANES LEFT";
        counterValueText->text = "100";
    } else if (mode == GameMode::timeTrial) {
        // The value is not written here; runTimeTrial() fills it in when the clock first moves.
        counterLabelText->text = "TIME LEFT";
    }

    // Starting texts only. The first change to a counter rewrites its whole label, caption
    // included.
    scoreText_->text = "SCORE  " + numberText(Stats::sessionScore);
    landingsText_->text = "LANDINGS  " + numberText(Stats::sessionLandings);
    takeoffsText_->text = "TAKEOFFS  " + numberText(Stats::sessionTakeoffs);
    mishapsText_->text = "MISHAPS  " + numberText(Stats::sessionMishaps);
    timeElapsedText_->text = "TIME ELAPSED  " + numberText(Stats::sessionTimeElapsed);
    trafficRateValueText_->text = numberText(GameManager::busyness);
    sanitySlider_->setValue(Stats::sessionSanity);
}

// Brings a rate above the limit down to it, in the store as well, so that the saved setting
// agrees. The two modes with a fixed start then override the rate in memory only, which leaves the
// player's stored choice alone for other modes.
void KingstonJamaica::limitTrafficRate() {
    if (GameManager::busyness > highestChosenRate) {
        GameManager::busyness = highestChosenRate;
        store().setFloat(keyOf(Setting::trafficRate), highestChosenRate);
    }
    if (GameManager::gameMode == GameMode::buildingTraffic || GameManager::gameMode == GameMode::move100)
        GameManager::busyness = fixedStartingRate;
}

void KingstonJamaica::setWindSocks() {
    const float wind = airportRules().wind[indexOf(GameManager::trafficPattern)];
    const auto set = [wind](std::string_view sock) {
        // With the wind at 350, the highest direction is 370 wrapped to 10, the start is 350 and
        // the lowest is 330.
        componentOf<WindSock>(sock).setParams(wrapDegrees(wind + windSockSwing), wind, wind - windSockSwing);
    };
    set("windsock1");
    if (GameManager::airport != Airport::Vancouver)
        set("windsock2");
}

void KingstonJamaica::setTowerHeight() {
    if (GameManager::airport != Airport::LosAngeles)
        return;
    const std::string_view key = keyOf(Setting::towerHeight);
    // A stored zero counts as not set: the default is written over it before the height is used.
    if (store().getFloat(key) == 0)
        store().setFloat(key, defaultOf(Setting::towerHeight));
    // The shift's own object serves as the tower camera here. A share of 0.5 puts it at 200 and
    // the cab, at this airport, at 198.
    raiseTower(object(), *towerCab, store().getFloat(key));
}

} // namespace zv
