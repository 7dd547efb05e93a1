#include "lab/shots/menu_tour.h"

#include "engine/scenes.h"
#include "engine/store.h"
#include "frontend/menus/intro.h"
#include "leaderboards/high_scores.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"
#include "state/records.h"
#include "state/stats.h"

#include <fmt/core.h>

namespace zv::lab {
namespace {

using Action = std::function<void(Rig&)>;

/// With figures as long as years of play could make them.
void fillRecords(Rig&) {
    for (const Airport airport : allAirports) {
        const auto place = static_cast<float>(indexOf(airport));
        for (const GameMode mode : trafficModes) {
            store().setFloat(bestResultKey(airport, mode),
                             (countsMovements(mode) ? 163 : 140370) * (place + 1));
            store().setInt(modeAwardKey(airport, mode), 1);
        }
        store().setInt(airportAwardKey(airport), 1);

        const std::string word{airportWord(airport)};
        store().setFloat(word + "_movements", airport == Airport::Boston ? 128450 : 40 + 95 * place);
        store().setFloat(word + "_crashes", place * place);
        store().setFloat(word + "_time", 3540 + 99960 * place * place);
    }
    for (const char* award :
         {"landing", "takeoff", "fire", "crash1", "crash10", "crash25", "crash50", "crash100"})
        store().setInt(award, 1);
    store().setString(bestFireTimeKey(GameMode::fire), "7:05");
    store().setString(bestFireTimeKey(GameMode::largeFire), "124:48");
}

void fillTables(Rig&) {
    constexpr std::array names{"Maverick",         "ZoëÅngström", "tower_of_power", "Kai",
                               "HoldShortHarriet", "Дмитрий",     "J.Okafor"};
    std::size_t drawn = 0;
    for (const HighScores::Table& table : requireObject("Tables").require<HighScores>().tables) {
        for (std::size_t row = 0; row < table.size(); ++row) {
            table[row].rank->text = std::to_string(row + 1);
            table[row].name->text = names[drawn++ % names.size()];
            table[row].score->text = fmt::format("{} planes", 1200 / (row + 1));
        }
    }
}

void showNotices(Rig&) {
    auto& intro = requireObject("Sheet").require<UIControl_Intro>();
    GameManager::newVersionAvailable = true;
    GameManager::hideDirectDownloadUpdates = false;
    intro.setNewVersionNotification();
    intro.newGameNotification->setActive(true);
}

Action tapping(std::string path) {
    return [path = std::move(path)](Rig& rig) {
        if (!rig.tap(path))
            throwMissing(path);
    };
}

Action choosing(Airport airport) {
    return [airport](Rig& rig) {
        rig.load("ChooseLevel");
        tapping(std::string{nameOf(airport)})(rig);
        rig.waitUntil([] { return !scenes().loading(); }, 1);
    };
}

Action afterShift(Airport airport, GameMode mode) {
    return [=](Rig&) {
        GameManager::airport = airport;
        GameManager::gameMode = mode;
        Stats::sessionLandings = Stats::sessionTakeoffs = 21;
        Stats::sessionScore = 1234560;
    };
}

/// The rig has no network, so nothing is ever sent.
Action online(Action then) {
    return [then = std::move(then)](Rig& rig) {
        addGameScenes({.submit = "http://scores.invalid", .tables = "http://scores.invalid"});
        then(rig);
    };
}

MenuView view(const std::string& scene, std::string what = {}, const Action& before = {},
              const Action& after = {}) {
    return {scene, std::move(what), [=](Rig& rig) {
                if (before)
                    before(rig);
                rig.load(scene);
                if (after)
                    after(rig);
                rig.step(2);
            }};
}

} // namespace

std::vector<MenuView> menuViews() {
    std::vector<MenuView> views{
        view("Intro", "notices", {}, showNotices),
        view("ChooseGameMode", "loading", choosing(Airport::LaGuardia), tapping("TimeTrial")),
        view("LocalHighScores", "full", fillRecords),
        view("CareerStats", "full", fillRecords),
        view("CareerStatsExplained", "erase", {}, tapping("Erase")),
        view("SubmitScore", "points", online(afterShift(Airport::Boston, GameMode::move100)),
             [](Rig& rig) { rig.type("Hold Short Harriet"); }),
        view("SubmitScore", "fire", afterShift(Airport::Castlegar, GameMode::largeFire)),
        view("HighScores", "full", online(afterShift(Airport::RavodEdivider, GameMode::continuousPlay)),
             fillTables),
    };
    for (const char* scene : {"Intro", "Tutorial", "Instructions", "Instructions2", "Instructions3",
                              "Instructions4", "ChooseLevel", "Settings", "LocalHighScores", "CareerStats",
                              "CareerStatsExplained", "SubmitScore", "HighScores"})
        views.push_back(view(scene));
    for (const Airport airport : allAirports) {
        const std::string what{airport == allAirports.front() ? "" : nameOf(airport)};
        views.push_back(view("ChooseTrafficPattern", what, choosing(airport)));
        views.push_back(view("ChooseGameMode", what, choosing(airport)));
    }
    return views;
}

} // namespace zv::lab
