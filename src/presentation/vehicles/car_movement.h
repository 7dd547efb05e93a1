/// Drives a car round an endless loop of named waypoint objects, at its own height and 20 units a second.
#pragma once

#include "engine/component.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zv {

enum class CarLoop { CarMovement, CarMovement2, CarMovement3, CarMovement4 };

/// In driving order.
std::vector<std::string> waypointNames(CarLoop loop);

class CarMovement : public Component {
public:
    explicit CarMovement(CarLoop loop) : loop_(loop) {}

    std::size_t currentTargetWaypoint = 0;

private:
    void start() override;
    void UpdateTest();

    CarLoop loop_;
    std::vector<Ref<Object>> wptList_;
};

} // namespace zv
