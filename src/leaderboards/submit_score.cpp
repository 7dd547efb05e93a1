/*
 * Sends the result of the last shift to the score server under the name the player types. `start`
 * fixes the time, shows the result and picks the board; `submit` then starts `PostData`, which
 * sends it all in the query of a GET request and opens the tables once that has ended. Leaving for
 * the intro stops the routine first.
 */
#include "leaderboards/submit_score.h"

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/shell.h"
#include "engine/store.h"
#include "engine/strings.h"
#include "engine/web.h"
#include "leaderboards/boards.h"
#include "state/game_manager.h"
#include "state/records.h"
#include "state/stats.h"

#include <utility>

namespace zv {
namespace {

const WebHeaders headers{
    {"Accept", "*/*"}, {"Accept-Encoding", "gzip, deflate"}, {"User-Agent", "runscope/0.1"}};

float resultOf(GameMode mode) {
    // A fire mode's result is read from the store under that mode's own key; the other modes take
    // theirs from the session's statistics.
    if (isFireMode(mode))
        return store().getFloat(lastFireResultKey(mode));
    return countsMovements(mode) ? Stats::sessionMovements() : Stats::sessionScore;
}

} // namespace

void SubmitScore::start() {
    const double timeInMilliseconds = application().utcSeconds() * 1000;
    timeString_ = numberText(timeInMilliseconds);
    showResult();
    setLevelMode();
    GameManager::startIntroMusic();
    inputField->activate();
    log::debug("input field should be selected and activated");
}

void SubmitScore::showResult() {
    const GameMode mode = GameManager::gameMode;
    pointsTextField->text = numberText(resultOf(mode)) + (countsMovements(mode) ? " PLANES" : " POINTS");
    // All three labels are hidden in a fire mode, so the text just written to `pointsTextField` is
    // not seen there.
    for (const Ref<Text>& label : {youScoredWordsTextField, pointsTextField, pointsWordTextField})
        label->setEnabled(!isFireMode(mode));
}

void SubmitScore::setLevelMode() {
    // Without a board for this airport and mode, the number stays at 99999.
    levelMode_ = boardOf(GameManager::airport, GameManager::gameMode).value_or(levelMode_);
}

void SubmitScore::submit() {
    // `exchange` returns the old flag while setting it, so the first press finds false and sends,
    // and later ones find true and do nothing.
    if (!std::exchange(submitButtonHasBeenPushed_, true))
        run(PostData());
}

void SubmitScore::selectIntro() {
    // An answer that came in this very step must not open the tables instead.
    stopRoutines();
    scenes().load("Intro");
}

Routine SubmitScore::PostData() {
    std::string name = inputField->text;
    // Spaces are dropped, not escaped: "TOWER 1" is sent as "TOWER1".
    std::erase(name, ' ');

    const GameMode mode = GameManager::gameMode;
    const std::string score = numberText(resultOf(mode));
    if (mode == GameMode::fire)
        log::debug("this code got fired");
    else if (mode != GameMode::largeFire)
        log::debug("submitting {}", score);

    // Escaping keeps a name such as "A&B" from being read as the start of another parameter.
    const std::string path =
        fmt::format("/assets/zvtk_scores/receiveData.php?levelmode={}&username={}&score={}&date={}",
                    levelMode_, escapeForQuery(name), escapeForQuery(score), escapeForQuery(timeString_));
    const WebRequest data_post = web().get(addressOn(server_, path), headers);
    co_await data_post.finished();

    if (!data_post.response().error.empty())
        log::debug("There was an error saving data: {}", data_post.response().error);
    // Loaded only after the request has ended, so the tables are not asked for while the score is
    // still on its way.
    scenes().load("HighScores");
}

} // namespace zv
