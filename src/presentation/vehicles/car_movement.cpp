/*
 * Builds the waypoint names of a loop from a table, finds their objects once at the start, and
 * then drives on a repeating timer. Each tick moves the car towards the current waypoint, turns
 * it, and picks the next waypoint once it is close.
 */
#include "presentation/vehicles/car_movement.h"

#include "engine/clock.h"
#include "engine/object.h"

#include <array>
#include <cmath>

namespace zv {
namespace {

struct LoopRow {
    const char* stem;
    int first;
    int last;
};

// The value of a `CarLoop` is the index here, so the rows must keep the order of that enum.
constexpr std::array<LoopRow, 4> loopRows{{{"wpt1", 0, 3}, {"wpt2", 0, 3}, {"wpt3", 9, 45}, {"wpt4", 0, 31}}};

constexpr float firstDelay = 0.1f;
constexpr float period = 0.05f;
constexpr float stride = 1;
constexpr float turnRate = 15;
constexpr float reach = 2;

} // namespace

std::vector<std::string> waypointNames(CarLoop loop) {
    const auto& [stem, first, last] = loopRows[static_cast<std::size_t>(loop)];
    std::vector<std::string> names;
    // Number 0 is the bare stem: the first row gives "wpt1", "wpt1 (1)", "wpt1 (2)", "wpt1 (3)",
    // while the third begins at "wpt3 (9)".
    for (int k = first; k <= last; ++k)
        names.push_back(k == 0 ? stem : stem + (" (" + std::to_string(k) + ")"));
    return names;
}

void CarMovement::start() {
    for (const std::string& name : waypointNames(loop_))
        wptList_.emplace_back(findObject(name));
    every(firstDelay, period, &CarMovement::UpdateTest);
}

void CarMovement::UpdateTest() {
    Transform& car = transform();
    const Vec3 target =
        atHeight(onMap(wptList_[currentTargetWaypoint]->transform().position()), car.position().y);
    car.setPosition(moveTowards(car.position(), target, stride));

    const Vec3 rest = target - car.position();
    // On the waypoint itself there is no direction left to look along.
    if (rest != Vec3{0})
        car.setRotation(slerp(car.rotation(), lookRotation(rest), turnRate * gameClock().deltaTime()));
    if (std::abs(rest.x) < reach && std::abs(rest.z) < reach)
        currentTargetWaypoint = (currentTargetWaypoint + 1) % wptList_.size();
}

} // namespace zv
