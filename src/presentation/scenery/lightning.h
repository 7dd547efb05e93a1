/// Flashes its object twice every 20 to 39 seconds, until a flash falls due in dry weather.
#pragma once

#include "engine/chance.h"
#include "engine/component.h"

#include <cstdint>

namespace zv {

class Lightning : public Component {
public:
    explicit Lightning(std::uint64_t seed) : storm_(seed) {}

private:
    void start() override;
    void LightningOn();
    void SecondFlash() { flash(); }
    void flash();
    void LightningOff();
    float drawLull();

    Random storm_;
};

} // namespace zv
