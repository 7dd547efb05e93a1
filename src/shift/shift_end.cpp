// The two ends of a shift, and the replay of the crash.
#include "shift/kingston_jamaica.h"

#include "aircraft/aircraft.h"
#include "aircraft/emergency_services.h"
#include "aircraft/sound_player.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shift/full_screen.h"
#include "shift/main.h"
#include "state/game_manager.h"
#include "state/stats.h"

namespace zv {
namespace {

constexpr std::string_view hiddenByTheFade[] = {"UI/Panels/Counter", "UI/Panels/TrafficRate",
                                                "UI/Panels/achievementNotification",
                                                "UI/Panels/Panel_Toolbar", "UI/Panels/zorTweets"};

constexpr double secondsPerShade = 0.02;

std::string resultText() {
    if (GameManager::gameMode == GameMode::move100)
        return "YOU SCORED " + numberText(Stats::sessionScore) + " POINTS.";
    return "YOU MOVED " + numberText(Stats::sessionMovements()) + " PLANES.";
}

} // namespace

void KingstonJamaica::endGameDueSuccess() {
    if (outcome_ != Outcome::running)
        return;
    outcome_ = Outcome::success;
    requireObject("UI/Panels/PopupGameOver/Panel/ReplayButton").setActive(false);
    emergency->stopRoutines();
    if (isFireMode(GameManager::gameMode))
        showGameOver("THE FIRE HAS BEEN EXTINGUISHED!", fireCompletionTempString_);
    else if (GameManager::gameMode == GameMode::move100)
        showGameOver("EXCELLENT JOB!", resultText());
    else
        showGameOver("YOU COMPLETED YOUR SHIFT!", resultText());
    sounds_->playSuccess();
}

/// Called again after each replay, to bring the window back.
void KingstonJamaica::endGameDueCrash() {
    if (popupGameOver->active())
        return;
    outcome_ = Outcome::crash;
    replaying = true;
    for (const Wreck& remains : wrecks_)
        if (remains.debris)
            remains.debris->destroy();
    showGameOver("A CRASH HAS ENDED YOUR SHIFT", resultText());
    sounds_->playFailure();
}

void KingstonJamaica::showGameOver(std::string gameOverTitle, std::string gameOverFeedback) {
    main_->closeAircraftPanel();
    main_->settingsWindowActive = true;
    // The window is one of the panels that the full-screen view puts away.
    setFullScreen(*this, false);
    gameOverTitleText->text = std::move(gameOverTitle);
    gameOverFeedbackText->text = std::move(gameOverFeedback);
    popupGameOver->setActive(true);
    hideTags();
    run(Fade());
    GameManager::saveScore();
}

Routine KingstonJamaica::Fade() {
    for (const std::string_view path : hiddenByTheFade)
        if (Object* panel = findObject(path))
            panel->setActive(false);

    gameOverInternalCanvas->alpha = 0;
    // Counted from the start, since each wait on its own would be rounded up to two whole steps.
    double due = gameClock().preciseTime();
    for (gameOverCanvas->alpha = 0; gameOverCanvas->alpha < 0.95f; gameOverCanvas->alpha += 0.01f) {
        due += secondsPerShade;
        co_await seconds(static_cast<float>(due - gameClock().preciseTime()));
    }
    gameOverCanvas->alpha = gameOverInternalCanvas->alpha = 1;

    pauseFunction();
    for (const Ref<Aircraft>& ac : aircraftScriptList)
        ac->killSounds();
}

void KingstonJamaica::replay() {
    // The button is there, unseen, while the window fades in; the fade would stop the clock on the replay.
    if (outcome_ != Outcome::crash || !popupGameOver->active() || gameOverInternalCanvas->alpha < 1)
        return;
    playFunction();
    popupGameOver->setActive(false);
    main_->settingsWindowActive = false;
    replayFrameCount = 0;
    // The crash turned only the tower's view, and neither up nor down.
    Camera::main().transform().lookAt(wrecks_[0].explosion->transform().position());
    for (const Ref<Aircraft>& ac : aircraftScriptList) {
        if (ac->object().active() || ac->enabledForReplay) {
            ac->object().setActive(true);
            run(ac->replayRoutine());
        }
    }
    run(countReplayFrames());
}

Routine KingstonJamaica::countReplayFrames() {
    while (replayFrameCount < ReplayRecording::capacity) {
        ++replayFrameCount;
        co_await nextFrame();
    }
}

} // namespace zv
