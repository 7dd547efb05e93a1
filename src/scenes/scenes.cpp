/*
 * Registers the menu scenes and one scene for each airport, named by `nameOf`, and saves the score
 * at exit if an airport is active.
 */
#include "scenes/scenes.h"

#include "scenes/airport/airport_scene.h"
#include "scenes/menus/screens.h"
#include "state/game_manager.h"

namespace zv {

void addGameScenes(const Servers& servers) {
    menus::addScenes(servers);
    for (const Airport airport : allAirports)
        scenes().add(std::string{nameOf(airport)}, [airport] { return airportScene(airport); });
}

void saveShiftInProgress() {
    if (GameManager::activeAirport)
        GameManager::saveScore();
}

} // namespace zv
