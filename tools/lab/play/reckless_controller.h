/// Presses any button on offer, for any aircraft, at random.
#pragma once

#include "engine/chance.h"
#include "lab/play/desk.h"

namespace zv {
class AirportScript;
}

namespace zv::lab {

class RecklessController final : public Controller {
public:
    RecklessController(AirportScript& shift, std::uint64_t seed) : shift_(shift), whim_(seed) {}

    void think(Desk& desk) override;

private:
    AirportScript& shift_;
    Random whim_;
};

} // namespace zv::lab
