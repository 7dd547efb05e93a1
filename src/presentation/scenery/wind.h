/// Lets a wind sock wander within a range of directions and nod a little. It moves once a step, even in a
/// pause.
#pragma once

#include "engine/chance.h"
#include "shift/wind_sock.h"

#include <cstdint>

namespace zv {

class Wind : public WindSock {
public:
    /// Socks with different seeds do not move in step.
    explicit Wind(std::uint64_t seed) : gusts_(seed) {}

    /// A range that passes north may come with `mx` wrapped below `mn`; the sock still wanders all of it.
    void setParams(float mx, float dir, float mn) override;

private:
    void update() override;

    Random gusts_;
    float direction_ = 113;
    float directionChange_ = 0;
    float max_ = 0;
    float min_ = 0;
    float bend_ = 2;
};

} // namespace zv
