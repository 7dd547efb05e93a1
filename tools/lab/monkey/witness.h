/// Counts what has really happened in the game, so that a run without a fault is known to have tried for one.
#pragma once

#include "engine/ref.h"
#include "state/enums.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace zv {
class Aircraft;
class AircraftPath;
} // namespace zv

namespace zv::lab {

class Witness {
public:
    /// Sees only what differs from its last look.
    void look();

    const std::set<std::string>& scenes() const { return scenes_; }
    /// How often each kind of thing has happened, such as "crashes".
    const std::map<std::string_view, int>& deeds() const { return deeds_; }

private:
    using Orders = std::tuple<Instruction, SpeedAdjustment, Ref<AircraftPath>>;

    static Orders ordersOf(const Aircraft& aircraft);
    void lookAtShift();
    void countRise(std::string_view deed, float reading);
    void countChange(std::string_view deed, float reading);

    std::set<std::string> scenes_;
    std::map<std::string_view, int> deeds_;
    std::map<std::string_view, float> readings_;
    Ref<Aircraft> selected_;
    Orders orders_{};
};

} // namespace zv::lab
