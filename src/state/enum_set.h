/// A constant set of an enumeration's members (at most 64), for rules that apply to a group of them.
#pragma once

#include "state/enums.h"

#include <cstdint>
#include <initializer_list>

namespace zv {

template <class Enum>
class EnumSet {
public:
    constexpr EnumSet(std::initializer_list<Enum> members) {
        for (const Enum member : members)
            bits_ |= bit(member);
    }

    constexpr bool contains(Enum member) const { return (bits_ & bit(member)) != 0; }

    constexpr EnumSet operator|(EnumSet other) const {
        other.bits_ |= bits_;
        return other;
    }

private:
    static constexpr std::uint64_t bit(Enum member) { return std::uint64_t{1} << indexOf(member); }

    std::uint64_t bits_ = 0;
};

using PhaseSet = EnumSet<FlightPhase>;
using TypeSet = EnumSet<AircraftType>;

} // namespace zv
