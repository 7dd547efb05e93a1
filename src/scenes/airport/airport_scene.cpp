/*
 * Turns an airport into an ordered list of build stages that run later, each on the scene's root
 * object. Eight common stages come first, then the landscape and airfield stages, and last the HUD
 * dressing and the storm. The stages share one Airfield by reference, so it must outlive the plan.
 */
#include "scenes/airport/airport_scene.h"

#include "art/airport/airfield_art.h"
#include "art/landscape/scenery.h"
#include "routes/airfield/airfield_file.h"
#include "routes/common/route_choices.h"
#include "scenes/airport/ground_services.h"
#include "scenes/airport/tower.h"
#include "scenes/game_objects.h"
#include "scenes/hud/hud.h"
#include "state/game_manager.h"

namespace zv {
namespace {

void buildGameState(Object& /*root*/, const Airfield& field) {
    GameManager::airport = field.airport;
    addGameObjects();
}

void buildMarkers(Object& /*root*/, const Airfield& field) {
    placeMarkers(field);
}

void buildInterface(Object& root, const Airfield& /*field*/) {
    addViewControls();
    buildHud(root);
}

} // namespace

ScenePlan airportScene(Airport airport) {
    const Airfield& field = airfieldOf(airport);
    // The builders need identical signatures to share this list, hence the unused parameters
    // above. Gates and emergency services look up TowerCam, so it must exist before they run.
    ScenePlan plan;
    // Components start in the order of these stages.
    for (const auto build : {buildGameState, buildSky, buildTower, buildMarkers, buildGates,
                             buildEmergencyServices, buildWindSocks, buildInterface})
        plan.push_back({[build, &field](Object& root) { build(root, field); }});

    std::ranges::move(landscapeStages(airport), std::back_inserter(plan));
    std::ranges::move(airfieldStages(airport), std::back_inserter(plan));
    plan.push_back({[&field](Object&) { dressHud(field); }, true});
    plan.push_back({[&field](Object& root) { buildStorm(root, field); }, true});
    return plan;
}

} // namespace zv
