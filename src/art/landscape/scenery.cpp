/*
 * Splits the building of a landscape into stages that share one Site. The first stage makes the
 * Site and its relief, the next lays the flat ground and starts the traffic, and the others fill
 * the tiles with buildings, landmarks, bridges and trees. The stages must run in order, since each
 * relies on the Site and the last one hands over the tiles and destroys it. Sun and sky are set
 * separately by applyClimate.
 */
#include "art/landscape/scenery.h"

#include "art/landscape/districts.h"
#include "art/landscape/ground.h"
#include "art/landscape/landmarks.h"
#include "art/vehicles/cars.h"
#include "routes/airfield/airfield_file.h"
#include "routes/airfield/landscape_file.h"

#include <memory>
#include <optional>

namespace zv {
namespace {

/// The stretch of a road that is near enough for its cars to be seen.
Outline nearStretch(const Road& road, Vec2 centre) {
    constexpr float reach = 3400;
    Outline stretch;
    for (std::size_t i = 1; i < road.line.size(); ++i) {
        const plan::Frame leg = plan::facing(road.line[i - 1], road.line[i]);
        const Vec2 abeam = leg.measure(centre);
        // Half the length that the circle cuts from the leg's line. A centre 1600 to the side
        // gives 3000 each way. A line that misses the circle gives 0, so from is not below to and
        // the leg is dropped.
        const float halfChord = std::sqrt(std::max(0.0f, reach * reach - abeam.y * abeam.y));
        const float from = std::max(0.0f, abeam.x - halfChord);
        const float to = std::min(glm::distance(road.line[i - 1], road.line[i]), abeam.x + halfChord);
        if (from >= to)
            continue;
        // Only the first leg adds its start, because the next one begins where it ended.
        if (stretch.empty())
            stretch.push_back(leg.at(from));
        stretch.push_back(leg.at(to));
    }
    return stretch;
}

void addTraffic(Object& parent, const Landscape& landscape) {
    std::vector<CarLoop> straightLoops{CarLoop::CarMovement2, CarLoop::CarMovement};
    std::vector<CarLoop> windingLoops{CarLoop::CarMovement4, CarLoop::CarMovement3};
    for (const Road& road : landscape.roads) {
        const Outline stretch = nearStretch(road, landscape.centre);
        // Each loop serves one road at most and is taken from the back, so the first two fitting
        // roads of either sort get the cars. Two points mean a single straight leg.
        std::vector<CarLoop>& loops = stretch.size() == 2 ? straightLoops : windingLoops;
        if (road.cars <= 0 || stretch.empty() || loops.empty())
            continue;
        addRoadTraffic(parent, loops.back(), stretch, Landscape::landLevel, road.cars);
        loops.pop_back();
    }
}

} // namespace

void applyClimate(const Climate& climate, Light& sun, Atmosphere& air) {
    // The light shines away from the sun, hence the half turn; castShadow lays its shadows in the
    // same direction.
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
        // The Site and the builder are captured by value because the stages run after this
        // function has returned.
        plan.push_back({[site, build](Object& root) { build(*site, root); }, true});
    };
    stage([airport](std::optional<Site>& made, Object& root) {
        // The Site and its Relief keep references to the landscape, which therefore has to outlive
        // the last stage.
        made.emplace(landscapeOf(airport));
        made->relief.build(made->zoning, made->tiles);
        root.addChild("Landscape");
    });
    stage([airport](std::optional<Site>& made, Object& root) {
        Object& parent = root.child("Landscape");
        addWaters(parent, made->landscape);
        addLand(parent, made->landscape);
        addGroundCover(parent, *made, airfieldOf(airport));
        addStreets(parent, *made);
        addRoads(parent, *made);
        addTraffic(parent.addChild("Traffic"), made->landscape);
    });
    stage([](std::optional<Site>& made, Object&) {
        raiseBuildings(*made);
        raiseLandmarks(*made);
        raiseBridges(*made);
    });
    stage([](std::optional<Site>& made, Object& root) {
        plantTrees(*made);
        // Comes after every builder, since this hands over what the tiles have gathered.
        made->tiles.addTo(root.child("Landscape"));
        made.reset();
    });
    return plan;
}

} // namespace zv
