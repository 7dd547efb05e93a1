/*
 * Registers the builders of the menu and score scenes under the names by which they are opened.
 * Nothing is built at that point: the engine is given a function for each name, which wraps the
 * builder in a `ScenePlan` when called. Scenes that need server addresses carry their own copy, so
 * `servers` need not outlive the call.
 */
#include "scenes/menus/screens.h"

#include "engine/scenes.h"
#include "leaderboards/high_scores.h"

namespace zv::menus {

void addScenes(const Servers& servers) {
    const auto add = [](std::string name, std::function<void(Object&)> build) {
        scenes().add(std::move(name), [build = std::move(build)] { return ScenePlan{{build}}; });
    };
    add("Intro", [servers](Object& root) { buildIntro(root, servers); });
    add("Tutorial", buildTutorial);
    add("Instructions", buildControlsPage);
    add("Instructions2", buildArrivalsPage);
    add("Instructions3", buildDeparturesPage);
    add("Instructions4", buildScoringPage);
    add("ChooseLevel", buildChooseLevel);
    add("ChooseTrafficPattern", buildChooseTrafficPattern);
    add("ChooseGameMode", buildChooseGameMode);
    add("Settings", buildSettings);
    add("LocalHighScores", buildLocalHighScores);
    add("CareerStats", buildCareerStats);
    add("CareerStatsExplained", buildCareerStatsExplained);
    add("SubmitScore", [servers](Object& root) { buildSubmitScore(root, servers.submit); });
    add("HighScores", [servers](Object& root) {
        buildHighScores(root, root.addChild("Tables").add<HighScores>(servers.tables));
    });
}

} // namespace zv::menus
