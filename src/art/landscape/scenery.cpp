#include "art/landscape/scenery.h"

#include "art/landscape/districts.h"
#include "art/landscape/ground.h"
#include "art/landscape/landmarks.h"
#include "routes/airfield/airfield_file.h"
#include "routes/airfield/landscape_file.h"

#include <memory>
#include <optional>

namespace zv {

void applyClimate(const Climate& climate, Light& sun, Atmosphere& air) {
    sun.transform().setEulerAngles({climate.sunElevation, climate.sunBearing + 180, 0});
    sun.colour = climate.sunlight;
    air.zenith = climate.zenith;
    air.horizon = climate.horizon;
    air.fogDensity = 1 / climate.visibility;
    air.cloudCover = climate.cloudCover;
}

ScenePlan landscapeStages(Airport airport) {
    const auto site = std::make_shared<std::optional<Site>>();
    ScenePlan plan;
    const auto stage = [&](auto build) {
        plan.push_back({[site, build](Object& root) { build(*site, root); }, true});
    };
    stage([airport](std::optional<Site>& made, Object& root) {
        made.emplace(landscapeOf(airport));
        made->relief.build(made->zoning, made->tiles);
        root.addChild("Landscape");
    });
    stage([airport](std::optional<Site>& made, Object& root) {
        Object& parent = root.child("Landscape");
        addWaters(parent, made->landscape);
        addLand(parent, *made, airfieldOf(airport).runways.front().ends[0].frame.heading);
        addStreets(parent, *made);
        addRoads(parent, made->landscape);
    });
    stage([](std::optional<Site>& made, Object&) {
        raiseBuildings(*made);
        raiseLandmarks(*made);
        raiseBridges(*made);
    });
    stage([](std::optional<Site>& made, Object& root) {
        plantTrees(*made);
        made->tiles.addTo(root.child("Landscape"));
        made.reset();
    });
    return plan;
}

} // namespace zv
