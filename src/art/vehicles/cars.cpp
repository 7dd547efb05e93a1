/*
 * Lays a closed circuit of waypoints along both lanes of a road and spreads cars over it.
 * `circuit` makes as many points as the loop has waypoint names, and the index of a point is also
 * the index of its name and the target that a car is given. A car's place is a distance along the
 * circuit, which `addCar` turns into a leg, a position and a heading. The leg numbered 0 runs from
 * the last point to the first and closes the loop.
 */
#include "art/vehicles/cars.h"

#include "art/props.h"
#include "engine/chance.h"

#include <array>
#include <ranges>

namespace zv {
namespace {

constexpr float laneOffset = 4.5f;
constexpr float smallest = 0.002f;

void runningGear(MeshBuilder& mesh, float halfWheelbase) {
    // The axles are as high as the wheels' radius, so the tyres touch y = 0.
    for (const float z : {-halfWheelbase, halfWheelbase})
        mesh.paint(finish::rubber).tube({-1.8f, 0.7f, z}, {1.8f, 0.7f, z}, 0.7f, 0.7f, 6);
}

SharedMesh buildSaloon(Colour colour) {
    MeshBuilder mesh;
    mesh.paint(colour, finish::metalGloss);
    // The outline is a side view in (z, y), with the nose toward +z, and is extruded to the given
    // width.
    slab(mesh, {{-4, 0.5f}, {-3.9f, 1.8f}, {2, 1.8f}, {3.9f, 1.45f}, {4, 0.5f}}, 3.4f);
    mesh.box({0, 2.8f, -0.7f}, {2.9f, 0.14f, 2.9f});
    mesh.paint(finish::glass, finish::glassGloss);
    slab(mesh, {{-3.1f, 1.8f}, {-2.1f, 2.75f}, {0.7f, 2.75f}, {1.9f, 1.8f}}, 3);
    runningGear(mesh, 2.5f);
    return mesh.finish();
}

SharedMesh buildBus(Colour colour) {
    MeshBuilder mesh;
    mesh.paint(colour, finish::paintGloss).box({0, 1.6f, 0}, {3.5f, 2, 15});
    mesh.paint(finish::glass, finish::glassGloss).box({0, 3.3f, 0}, {3.4f, 1.4f, 14.8f});
    mesh.paint(finish::white, finish::paintGloss).box({0, 4.25f, 0}, {3.5f, 0.5f, 15});
    runningGear(mesh, 4.8f);
    return mesh.finish();
}

std::array<SharedMesh, 5> buildCars() {
    return {buildSaloon(Colour::hex(0xd8382e)), buildSaloon(finish::white), buildSaloon(finish::safetyYellow),
            buildSaloon(Colour::hex(0x2a62b8)), buildBus(Colour::hex(0x1d9a8a))};
}

/// At most `most` of a line's points, evenly chosen, both ends among them.
Outline thinned(std::span<const Vec2> line, std::size_t most) {
    // With 10 points and room for 4, the indices are 0, 3, 6 and 9. A road needs at least two
    // points, as the spacing divides by `count - 1`.
    const std::size_t count = std::min(line.size(), most);
    Outline points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(line[i * (line.size() - 1) / (count - 1)]);
    return points;
}

float legLength(const Outline& loop, std::size_t to) {
    // Adding the size before taking one off keeps the unsigned index from wrapping: for `to` = 0
    // it gives the last point.
    return glm::distance(loop[to], loop[(to + loop.size() - 1) % loop.size()]);
}

/// Out along one lane and back along the other, in exactly `count` points.
Outline circuit(std::span<const Vec2> centreLine, std::size_t count) {
    // Each kept point is used twice, once per lane, so only half of the count is available.
    const Outline road = thinned(centreLine, count / 2);
    const Outline rights = mitres(road, false);
    Outline loop;
    for (std::size_t i = 0; i < road.size(); ++i)
        loop.push_back(road[i] + rights[i] * laneOffset);
    // The way back runs from the far end, so that the two lanes join into one loop.
    for (std::size_t i = road.size(); i-- > 0;)
        loop.push_back(road[i] - rights[i] * laneOffset);

    // Each pass halves the longest leg and adds one point, so the loop ends at exactly `count`. A
    // road of two points starts with four, and needs four passes to reach eight. The closing leg
    // is never split, as the search starts at 1.
    while (loop.size() < count) {
        const std::size_t longest = std::ranges::max(std::views::iota(std::size_t{1}, loop.size()), {},
                                                     [&](std::size_t to) { return legLength(loop, to); });
        loop.insert(loop.begin() + static_cast<std::ptrdiff_t>(longest),
                    (loop[longest - 1] + loop[longest]) / 2.0f);
    }
    return loop;
}

void addCar(Object& parent, CarLoop name, const Outline& loop, float along, float height,
            const SharedMesh& mesh) {
    std::size_t target = 0;
    // Uses up whole legs until the rest falls within one. With legs of 10 and 100, a distance of
    // 30 becomes 20 along leg 1. The bound keeps the last leg as the target if rounding leaves a
    // little over.
    for (; target + 1 < loop.size() && along > legLength(loop, target); ++target)
        along -= legLength(loop, target);
    const Vec2 from = loop[(target + loop.size() - 1) % loop.size()];
    const Vec2 direction = directionOf(loop[target] - from);

    Object& car =
        parent.addChild("car", atHeight(from + direction * along, height), {0, headingOf(direction), 0});
    car.add<MeshRenderer>(mesh).simpler = {{smallest, nullptr}};
    car.add<CarMovement>(name).currentTargetWaypoint = target;
}

} // namespace

void addRoadTraffic(Object& parent, CarLoop loop, std::span<const Vec2> centreLine, float height, int cars) {
    const std::vector<std::string> names = waypointNames(loop);
    const Outline points = circuit(centreLine, names.size());
    float length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        parent.addChild(names[i], atHeight(points[i], height));
        length += legLength(points, i);
    }

    // Seeding with the loop gives the same traffic on each run.
    Random random(static_cast<std::uint64_t>(loop));
    for (int i = 0; i < cars; ++i) {
        // Each car has its own equal slot and starts within the first 0.7 of it, so starting
        // places cannot coincide. Of four cars, the second lies between 0.25 and 0.425 of the way
        // round, and the third from 0.5 on.
        const float place = (static_cast<float>(i) + random.range(0.0f, 0.7f)) / static_cast<float>(cars);
        addCar(parent, loop, points, place * length, height, random.pick(madeOnce<buildCars>()));
    }
}

} // namespace zv
