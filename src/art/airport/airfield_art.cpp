/*
 * Splits the building of an airport into three stages: the grounds, the buildings and the tower.
 * The first two gather their shapes in shared `Groundwork` and `Fabric` objects and hand them to
 * the scene once all has been drawn; the tower is furnished on objects that exist already.
 * `airfieldStages` wraps each builder in a closure that looks up its objects and the `Airfield`
 * when the stage is run.
 */
#include "art/airport/airfield_art.h"

#include "art/airport/apron_equipment.h"
#include "art/airport/buildings.h"
#include "art/airport/control_tower.h"
#include "art/airport/harbour.h"
#include "art/airport/landside.h"
#include "art/airport/lights.h"
#include "art/airport/pavement.h"
#include "art/props.h"
#include "art/scenery/people.h"
#include "routes/airfield/airfield_file.h"
#include "routes/airfield/landscape_file.h"

namespace zv {
namespace {

void buildGrounds(Object& airport, const Airfield& field) {
    SitePlan site(field, landscapeOf(field.airport));
    Groundwork ground;
    Fabric fittings;

    // A field afloat has buoyed lanes and docks in place of all pavement, lights, apron equipment
    // and fence. Yards, car parks and gardens are common to both.
    if (field.afloat) {
        buoyLanes(ground, fittings, field);
        buildDocks(fittings, site);
    } else {
        layAprons(ground, field);
        layTaxiways(ground, field);
        layRunways(ground, field);
        markStands(ground, field);
        lightAirfield(fittings, field);
        equipAprons(ground, fittings, site);
        buildFence(airport, site);
    }
    layYards(ground, site);
    layCarParks(ground, fittings, site);
    plantGardens(fittings, site);

    ground.addTo(airport);
    fittings.addTo(airport, "Fittings");
}

void raise(Fabric& fabric, const Building& building, const AirportStyle& style) {
    // While `placed` lives, the builders below can draw about the origin in the building's own
    // frame. It needs its name: an unnamed temporary would end with this statement.
    const Fabric::Placed placed(fabric, atHeight(building.frame.origin, pavementLevel),
                                building.frame.heading);
    const Vec3 size{building.width, building.height, building.depth};
    switch (building.kind) {
    case BuildingKind::terminal: return buildTerminal(fabric, size, style);
    case BuildingKind::pier: return buildPier(fabric, size, style);
    case BuildingKind::hangar: return buildHangar(fabric, size, style);
    case BuildingKind::tank: return buildTank(fabric, size, style);
    case BuildingKind::fireStation: return buildFireStation(fabric, size, style);
    case BuildingKind::terrace: return buildTerrace(fabric, size, style);
    case BuildingKind::office: return buildOffice(fabric, size, style);
    // Nothing is raised for a dock here; `buildGrounds` has `buildDocks` for them.
    case BuildingKind::dock: return;
    }
}

void buildBuildings(Object& airport, const Airfield& field) {
    const AirportStyle& style = styleOf(field.airport);
    const Landscape& landscape = landscapeOf(field.airport);
    Fabric fabric;
    for (const Building& building : field.buildings) {
        raise(fabric, building, style);
        if (building.kind == BuildingKind::terminal)
            nameTerminal(fabric, building, field, style);
        // The corners alone are tested, so water that touches just the middle of a wall brings no
        // wharf.
        if (building.kind != BuildingKind::dock &&
            std::ranges::any_of(building.corners(), [&](Vec2 corner) { return landscape.isWater(corner); }))
            buildWharf(fabric, building);
        // The crowd stands on the roof, towards the front: on a terrace 40 deep its centre is 9
        // ahead of the frame's origin and its area 20 deep.
        if (building.kind == BuildingKind::terrace)
            addCrowd(airport,
                     atHeight(building.frame.at(building.depth / 4 - 1), pavementLevel + building.height),
                     building.frame.heading, {building.width - 4, building.depth / 2});
    }
    buildGateHouses(fabric, field, style);
    fabric.addTo(airport, "Buildings");
}

void buildTower(Object& airport, const Airfield& field) {
    Object& tower = airport.child("Tower");
    buildControlTower(tower, field);
    furnishCab(tower.child("towerCab"), field.airport);
}

} // namespace

ScenePlan airfieldStages(Airport airport) {
    ScenePlan plan;
    // The builders must share one signature to fit in this list. The pointer and the airport are
    // captured by value, as the stages run after this function has returned.
    for (const auto build : {buildGrounds, buildBuildings, buildTower})
        plan.push_back(
            {[build, airport](Object& root) { build(root.child("Airport"), airfieldOf(airport)); }, true});
    return plan;
}

} // namespace zv
