/*
 * Runs the menu screens that lead to a game: airport, then traffic pattern, then game mode, then
 * the scene named after the airport. The screens are separate scenes and pass the choices on
 * through the static fields of `GameManager`, so each handler stores its choice before it starts
 * the load. `load` brings in the next scene in the background while it moves the loading bar.
 */
#include "frontend/menus/choices.h"

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/shell.h"
#include "state/game_manager.h"

namespace zv {
namespace {

struct RunwayCaptions {
    const char* buttonA;
    const char* buttonB;
};

// Looked up by `indexOf(airport)`, so the rows must keep the order of the airports. Too many rows
// do not compile, but a missing one would leave null captions.
constexpr std::array<RunwayCaptions, allAirports.size()> runwayCaptions{{
    {"RUNWAY 12", "RUNWAY 30"},
    {"RWYS 24,26,33", "RWYS 06,08,15"},
    {"RWYS 03, 30L, 30R", "RWYS 21, 12L, 12R"},
    {"RWYS 04, 13", "RWYS 22, 31"},
    {"RWYS 09, 17", "RWYS 27, 35"},
    {"RUNWAY 15", "RUNWAY 33"},
    {"RWYS 06LR, 07LR", "RWYS 24LR, 25LR"},
    {"RWY 04LR, 09", "RWY 32, 33L, 27"},
}};

/// By rate. No emergencies at all has a label of its own.
constexpr std::array emergencyRateWords{"", "FEW", "SOME", "MAX"};

} // namespace

// `scene` is taken by value because the routine outlives the call that starts it, and with it a
// caller's temporary string.
Routine ChoiceScreen::load(std::string scene) {
    const std::shared_ptr<const SceneLoad> async = scenes().loadInBackground(scene);
    // Looks once a frame and yields in between, so the menu keeps running while the bar fills.
    while (!async->done) {
        LoadingBar->fillAmount = async->progress;
        co_await nextFrame();
    }
}

void UIControl_ChooseLevel::selectLevel(Airport airport) {
    GameManager::airport = airport;
    // The captions are stored here because the next scene's `start` copies them onto its buttons.
    GameManager::chooseRunwayButtonA = runwayCaptions.at(indexOf(airport)).buttonA;
    GameManager::chooseRunwayButtonB = runwayCaptions.at(indexOf(airport)).buttonB;
    loadBehindBar("ChooseTrafficPattern");
}

void UIControl_ChooseLevel::selectIntro() {
    log::debug("Please Wait");
    pleaseWait();
}

void UIControl_ChooseLevel::pleaseWait() {
    loadBehindBar("Intro");
}

void UIControl_ChooseLevel::quitGame() {
    application().quit();
}

void UIControl_ChooseTrafficPattern::start() {
    ButtonA->text = GameManager::chooseRunwayButtonA;
    ButtonB->text = GameManager::chooseRunwayButtonB;
    // Hiding comes first; the other way round, the chosen airport's diagrams would vanish too.
    hideAllDiagrams();
    showCorrectDiagrams();
}

void UIControl_ChooseTrafficPattern::hideAllDiagrams() {
    for (const auto& pair : diagrams)
        for (const Ref<Object>& diagram : pair)
            diagram->setActive(false);
}

void UIControl_ChooseTrafficPattern::showCorrectDiagrams() {
    for (const Ref<Object>& diagram : diagrams.at(indexOf(GameManager::airport)))
        diagram->setActive(true);
}

void UIControl_ChooseTrafficPattern::trafficPatternA() {
    GameManager::trafficPattern = TrafficPattern::PatternB;
    loadBehindBar("ChooseGameMode");
}

void UIControl_ChooseTrafficPattern::trafficPatternB() {
    GameManager::trafficPattern = TrafficPattern::PatternA;
    LoadingScene->setActive(true);
    loadBehindBar("ChooseGameMode");
}

void UIControl_ChooseTrafficPattern::selectChooseLevel() {
    scenes().load("ChooseLevel");
}

void UIControl_ChooseGameMode::start() {
    // The rate is static and survives from an earlier visit, so it is set back to none along with
    // its labels.
    setEmergencyRate(0);
    log::debug("airport is {}", nameOf(GameManager::airport));
    offerEmergencies(GameManager::airport);
    offerModes(GameManager::airport);
}

void UIControl_ChooseGameMode::offerEmergencies(Airport airport) {
    if (airport == Airport::Vancouver) {
        log::debug("vancouver chosen");
        emergenciesOption->setActive(false);
        noEmergenciesText->text = "Emergencies are not available at Vancouver Harbour.";
        // Returns before the notice is hidden, so that the explanation stays on show.
        return;
    }
    if (airport == Airport::KingstonJamaica) {
        log::debug("Jamaica chosen");
        emergenciesOption->setActive(true);
    }
    noEmergenciesNotice->setActive(false);
}

void UIControl_ChooseGameMode::offerModes(Airport airport) {
    const bool fires = airport == Airport::Castlegar;
    for (const Ref<Object>& part : {fireButton, largeFireButton, fireInstructions})
        part->setActive(fires);
    // At Castlegar these two buttons are not touched and stay as the scene has them.
    if (!fires) {
        m100Button->setActive(true);
        ttButton->setActive(true);
    }
}

void UIControl_ChooseGameMode::setEmergencyRate(int rate) {
    GameManager::emergencyRate = rate;
    // The rate is stored even when it is out of range; only the labels then keep their former
    // words. `ssize` is signed, which keeps the comparison with an `int` signed too.
    if (rate < 0 || rate >= std::ssize(emergencyRateWords))
        return;
    // One label is always blank: rate 0 shows "NONE" in the first and nothing in the second, rate
    // 2 nothing in the first and "SOME" in the second.
    emergenciesNoneText->text = rate == 0 ? "NONE" : "";
    emergenciesRateText->text = emergencyRateWords[rate];
}

void UIControl_ChooseGameMode::EmergenciesAdjust() {
    // The cast drops the fraction, so 2.9 counts as 2.
    setEmergencyRate(static_cast<int>(emergenciesSlider->value()));
    log::debug("chooseGameMode sets GameManager.emergencyRate = {}", GameManager::emergencyRate);
}

void UIControl_ChooseGameMode::selectMode(GameMode mode) {
    GameManager::gameMode = mode;
    LoadingScene->setActive(true);
    // The airport's name doubles as the name of its scene, so the two must stay the same.
    loadBehindBar(nameOf(GameManager::airport));
}

void UIControl_ChooseGameMode::selectChooseTrafficPattern() {
    scenes().load("ChooseTrafficPattern");
}

} // namespace zv
