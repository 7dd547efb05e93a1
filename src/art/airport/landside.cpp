/*
 * Dresses the ground about an airfield's buildings with paving, drives, car parks, trees and a
 * fence. The steps share the site plan: paving claims its ground with `take`, and later work asks
 * `vacant` before using a spot. Yards are laid without asking, so layYards belongs before
 * layCarParks, and plantGardens after both, or trees would stand where paving is still to come.
 * The fence depends only on the outline of the grounds.
 */
#include "art/airport/landside.h"

#include "art/landscape/trees.h"
#include "art/props.h"
#include "engine/noise.h"

#include <array>

namespace zv {
namespace {

constexpr float yardMargin = 11;
// The depth of paving before a door when no pavement is found ahead of it.
constexpr float forecourt = 45;
constexpr float roadWidth = 17;
constexpr float bayWidth = 6;
constexpr float bayDepth = 10;
constexpr int baysInBlock = 9;
/// Two rows of bays and the aisle between them.
constexpr float blockDepth = 2 * bayDepth + 11;
// Nine bays of 6 make a block 54 wide, and its depth comes to 31.
constexpr float blockWidth = baysInBlock * bayWidth;
constexpr int carsBeforeThinning = 330;

// White is listed twice so that it is picked more often than the other colours.
constexpr std::array carColours{Colour::hex(0xf4f4f0), Colour::hex(0xf4f4f0), Colour::hex(0xb9c0c7),
                                Colour::hex(0x30353d), Colour::hex(0xd8382e), Colour::hex(0x2a62b8),
                                Colour::hex(0xf7bd1b), Colour::hex(0x2c9a86)};

void parkCar(MeshBuilder& mesh, const plan::Frame& bay, Colour colour) {
    // The cabin sits toward the tail, which makes the front of the bay's frame the car's nose. The
    // body is 7.8 by 3.5 and so fits a bay of 10 by 6.
    const Outline cabin = rectangle(bay, -2.7f, 1.3f, -1.5f, 1.5f);
    mesh.paint(colour, finish::paintGloss)
        .prism(rectangle(bay, -3.9f, 3.9f, -1.75f, 1.75f), pavementLevel, pavementLevel + 1.8f);
    // The roof takes the body colour still set on the mesh, so it has to come before the change to
    // glass.
    mesh.floor(cabin, pavementLevel + 2.9f);
    mesh.paint(finish::glass, finish::glassGloss).walls(cabin, pavementLevel + 1.8f, pavementLevel + 2.9f);
}

/// Gives how many cars it parked.
int layParkingBlock(Groundwork& ground, Fabric& cars, const plan::Frame& block, float fullness,
                    Random& random) {
    int parked = 0;
    // The asphalt reaches 4 past the bays at either end. Blocks are spaced at 54 + 14 = 68, so
    // neighbouring surfaces, each 62 wide, still leave a gap of 6.
    fill(ground.yards.paint(paving::road),
         rectangle(block, -blockDepth / 2, blockDepth / 2, -blockWidth / 2 - 4, blockWidth / 2 + 4));
    for (const float turn : {0.0f, 180.0f}) {
        // Both rows share the block's origin and differ by a half turn. The middle of a row is (31
        // - 10) / 2 = 10.5 out, so its bays run from 5.5 to 15.5 and leave an aisle of 11. Cars
        // park nose outward, away from the aisle.
        const plan::Frame row{block.origin, block.heading + turn};
        const float middle = (blockDepth - bayDepth) / 2;
        // Nine bays need ten lines, so the last pass draws a line and parks nothing.
        for (int bay = 0; bay <= baysInBlock; ++bay) {
            const float left = static_cast<float>(bay) * bayWidth - blockWidth / 2;
            stroke(ground.smallPrint.paint(lerp(paving::white, paving::road, 0.45f)),
                   std::array{row.at(middle - bayDepth / 2, left), row.at(middle + bayDepth / 2, left)},
                   0.8f);
            if (bay < baysInBlock && random.unit() < fullness) {
                parkCar(cars.fine, {row.at(middle, left + bayWidth / 2), row.heading},
                        random.pick(carColours));
                ++parked;
            }
        }
    }
    return parked;
}

/// A straight drive from a place to the nearest stretch of the perimeter track, if nothing is in the way.
void layDrive(Groundwork& ground, SitePlan& site, Vec2 from, float width) {
    constexpr float longest = 420;
    // An empty outline gives no track, and taking the minimum of an empty range is undefined.
    if (site.landscape.grounds.empty())
        return;
    // The track is taken as the outline of the grounds drawn in by 20, and the nearest of its
    // sampled points is the goal.
    const std::vector<plan::Frame> track = stations(looped(grown(site.landscape.grounds, -20)), 10);
    const Vec2 to = std::ranges::min(track, {}, [&](const plan::Frame& spot) {
                        return glm::distance(spot.origin, from);
                    }).origin;
    const float length = glm::distance(from, to);
    // Pavement and buildings block a drive, but ground that was merely taken does not, so it may
    // cross a yard. The way is sampled every 15.
    const auto blocked = [&](const plan::Frame& spot) {
        return site.field.paved(spot.origin, width) ||
               std::ranges::any_of(site.field.buildings,
                                   [&](const Building& each) { return each.covers(spot.origin, 2); });
    };
    if (length > longest || std::ranges::any_of(stations(std::array{from, to}, 15), blocked))
        return;
    const Outline drive = rectangle(plan::facing(from, to), 0, length, -width / 2, width / 2);
    fill(ground.yards.paint(paving::road), drive);
    site.take(drive);
}

/// Gives its two ends, if there was room for any of it.
Outline layKerbRoad(Groundwork& ground, SitePlan& site, const Building& building, float along) {
    // The road reaches past the yard on both sides by its own width, 28 beyond the building in
    // all.
    const float half = building.width / 2 + yardMargin + roadWidth;
    const std::array line{building.frame.at(along, -half), building.frame.at(along, half)};
    Outline ends;
    // Obstacles may split the line into several stretches. The result keeps the front of the first
    // and the back of the last, so stretches A-B and C-D give A and D. It stays empty if nothing
    // was vacant.
    for (const Outline& road : stretches(line, 10, [&](Vec2 point) { return site.vacant(point, 0); })) {
        stroke(ground.yards.paint(paving::road), road, roadWidth);
        dash(ground.smallPrint.paint(paving::white), road, 0.7f, 7);
        site.take(rectangle(plan::facing(road.front(), road.back()), 0,
                            glm::distance(road.front(), road.back()), -roadWidth / 2, roadWidth / 2));
        ends = {ends.empty() ? road.front() : ends.front(), road.back()};
    }
    return ends;
}

/// How far ahead of a building's front the pavement begins, if it does within reach.
std::optional<float> reachToPavement(const SitePlan& site, const Building& building) {
    constexpr float farthest = 420;
    // Samples straight ahead from the door. A building met first ends the search, since paving
    // must not run through it.
    const Vec2 door = building.frame.at(building.depth / 2);
    for (const auto& [point, heading] :
         stations(std::array{door, door + building.frame.ahead() * farthest}, 10)) {
        if (site.builtOn(point, 0))
            break;
        if (site.field.paved(point))
            return glm::distance(door, point) + 20;
    }
    return std::nullopt;
}

} // namespace

void layYards(Groundwork& ground, SitePlan& site) {
    // Filling and claiming go together, so that car parks and trees keep off what is paved here.
    const auto pave = [&](const Outline& yard, Colour colour) {
        fill(ground.yards.paint(colour), yard);
        site.take(yard);
    };
    const Colour flagstones = paving::concrete.shaded(1.06f);
    layDrive(ground, site, site.field.tower.at, roadWidth * 0.6f);
    pave(circleOutline(site.field.tower.at, Tower::radius + yardMargin, 16), flagstones);
    for (const Building& building : site.field.buildings) {
        // Docks and buildings standing in water have no ground to pave.
        if (building.kind == BuildingKind::dock || site.landscape.isWater(building.frame.origin))
            continue;
        const bool hasDoors =
            building.kind == BuildingKind::hangar || building.kind == BuildingKind::fireStation;
        if (hasDoors && !site.field.afloat) {
            const float front = building.depth / 2;
            const float half = building.width * 0.46f;
            // A hangar's way is as wide as its apron, 92% of the building, and is concrete all
            // along. A fire station gets a road 17 wide, unless its own front is no wider than
            // that.
            const float reach = reachToPavement(site, building).value_or(forecourt);
            const float way = building.kind == BuildingKind::hangar ? half : roadWidth / 2;
            pave(rectangle(building.frame, 0, front + reach, -way, way),
                 way < half ? paving::road : paving::concrete);
            // The full-width apron goes no further than `forecourt`, however far off the pavement
            // is.
            pave(rectangle(building.frame, 0, front + std::min(reach, forecourt), -half, half),
                 paving::concrete);
        }
        pave(roundCorners(grown(building.corners(), yardMargin), yardMargin, true, 30), flagstones);
    }
}

void layCarParks(Groundwork& ground, Fabric& cars, SitePlan& site) {
    constexpr int rows = 2;
    Random random;
    int parked = 0;
    for (const Building& building : site.field.buildings) {
        if (building.kind != BuildingKind::terminal && building.kind != BuildingKind::office)
            continue;
        // Distances along the building's frame are negative behind it, and the kerb lies where the
        // yard ends.
        const float kerb = -building.depth / 2 - yardMargin;
        // Without room for a kerb road the list of ends is empty, and no drives are laid.
        if (building.kind == BuildingKind::terminal)
            for (const Vec2 end : layKerbRoad(ground, site, building, kerb - roadWidth / 2))
                layDrive(ground, site, end, roadWidth * 0.8f);
        std::vector<Outline> plots;
        for (int row = 0; row < rows; ++row) {
            // The first row starts 3 beyond the kerb, or beyond the road at a terminal. For a
            // terminal 60 deep the kerb is at -41 and the rows centre on -76.5 and -107.5.
            const float along = kerb - (building.kind == BuildingKind::terminal ? roadWidth : 0) - 3 -
                                blockDepth * (static_cast<float>(row) + 0.5f);
            const std::array line{building.frame.at(along, -building.width / 2),
                                  building.frame.at(along, building.width / 2)};
            for (const plan::Frame& spot : stations(line, blockWidth + 14)) {
                // A station's heading follows the line, so the block takes the building's heading
                // instead to set its rows parallel to the building.
                const plan::Frame block{spot.origin, building.frame.heading};
                const Outline plot =
                    rectangle(block, -blockDepth / 2, blockDepth / 2, -blockWidth / 2, blockWidth / 2);
                // Only the four corners are tested, each with a margin of 1.
                if (!std::ranges::all_of(plot, [&](Vec2 corner) { return site.vacant(corner, 1); }))
                    continue;
                // The count runs on across all the buildings, and blocks begun after it passes 330
                // are filled more thinly.
                const float fullness = parked > carsBeforeThinning ? 0.3f : 0.5f;
                parked += layParkingBlock(ground, cars, block, fullness, random);
                plots.push_back(plot);
            }
        }
        // Plots are claimed only once both rows are laid. The rows touch, so claiming the first at
        // once would make the second fail its vacancy test.
        for (Outline& plot : plots)
            site.take(std::move(plot));
    }
}

void plantGardens(Fabric& fabric, const SitePlan& site) {
    const Climate& climate = site.landscape.climate;
    Random random;
    // Behind and beside a building, where they hide neither it nor any aircraft.
    const auto plantRound = [&](const Building& building, float distance, float spacing) {
        for (const plan::Frame& spot : stations(grown(building.corners(), distance), spacing)) {
            // The random shift breaks up the even spacing of the stations.
            const Vec2 place = spot.at(random.range(-6.0f, 6.0f), random.range(-5.0f, 5.0f));
            // Low noise leaves bare patches, so trees gather in groups. `measure` gives the
            // distance along the building's frame, and anything beyond half the depth is in front
            // of it.
            if (noise(place, 70) < -0.25f || building.frame.measure(place).x > building.depth / 2 ||
                !site.vacant(place, 5))
                continue;
            const Tree tree{random.pick(climate.trees), atHeight(place, pavementLevel),
                            random.range(20.0f, 30.0f), climate.foliage.shaded(random.range(0.95f, 1.25f)),
                            true};
            addTree(fabric.trim, tree, random);
            fabric.bulk.floor(circleOutline(place, tree.crownRadius() * 0.75f, 6),
                              pavementLevel + tree.height * 0.5f);
        }
    };
    for (const Building& building : site.field.buildings) {
        // Two rows of parking end 93 behind a terminal, so this outer ring at 108 falls beyond
        // them. Terminals also get the inner ring below.
        if (building.kind == BuildingKind::terminal)
            plantRound(building, 108, 64);
        if (building.kind != BuildingKind::tank && building.kind != BuildingKind::pier)
            plantRound(building, 28, building.kind == BuildingKind::hangar ? 110 : 40);
    }
}

void buildFence(Object& parent, const SitePlan& site) {
    constexpr float top = pavementLevel + 6;
    // The fence stands 4 inside the edge of the grounds.
    const Outline line = grown(site.landscape.grounds, -4);
    MeshBuilder mesh;
    mesh.paint(finish::chrome.withAlpha(0.22f)).walls(line, pavementLevel, top - 0.4f);
    mesh.paint(finish::chrome).walls(line, top - 0.4f, top);
    // The posts are flat faces 0.8 wide, drawn in the solid chrome still set on the mesh, and rise
    // 1 above the rail.
    for (const plan::Frame& post : stations(looped(line), 50))
        mesh.face({atHeight(post.at(-0.4f), pavementLevel), atHeight(post.at(-0.4f), top + 1),
                   atHeight(post.at(0.4f), top + 1), atHeight(post.at(0.4f), pavementLevel)});
    // Blending is needed for the faint mesh panels, and two-sided drawing for walls and posts that
    // have no thickness.
    parent.addChild("Fence").add<MeshRenderer>(mesh.finish(),
                                               Material{.blend = Blend::alpha, .twoSided = true});
}

} // namespace zv
