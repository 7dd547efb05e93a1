/*
 * Creates a separate object for each of three state components, starting with `GameManager`, and
 * gives none a parent.
 */
#include "scenes/game_objects.h"

#include "state/game_manager.h"
#include "state/stats.h"
#include "state/steam_achievements.h"

namespace zv {

void addGameObjects() {
    createObject("GameManager").add<GameManager>();
    createObject("Stats").add<Stats>();
    createObject("SteamAchievements").add<SteamAchievements>();
}

} // namespace zv
