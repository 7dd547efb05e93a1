/// Turns an aircraft's fans or propellers, a tick every 0.03 s. A tick turns by a rate times the length of
/// one step, not of the tick.
#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <vector>

namespace zv {

class Aircraft;

struct SpinnerKind {
    enum class Axis { y, z };
    /// A fan never changes its rate. A propeller eases towards its aircraft's `targetPropSpeed`.
    enum class Drive { fan, propeller };

    Axis axis;
    Drive drive;
};

inline constexpr SpinnerKind SpinEngines{SpinnerKind::Axis::z, SpinnerKind::Drive::fan};
inline constexpr SpinnerKind SpinEnginesY{SpinnerKind::Axis::y, SpinnerKind::Drive::fan};
inline constexpr SpinnerKind SpinPropeller{SpinnerKind::Axis::z, SpinnerKind::Drive::propeller};
inline constexpr SpinnerKind SpinPropeller_C172F{SpinnerKind::Axis::y, SpinnerKind::Drive::propeller};
inline constexpr SpinnerKind SpinPropellers = SpinPropeller;
inline constexpr SpinnerKind SpinPropellersDH8C = SpinPropeller_C172F;
inline constexpr SpinnerKind SpinPropellers_CL21 = SpinPropeller;
inline constexpr SpinnerKind SpinPropellers_DHC6 = SpinPropeller;

class Spinner : public Component {
public:
    /// Turns each of `rotors` about that object's own axis; with none, its own object. One spinner for all of
    /// an aircraft's rotors is cheapest. A propeller's aircraft is the nearest on or above the spinner's
    /// object.
    explicit Spinner(SpinnerKind kind, std::vector<Ref<Object>> rotors = {})
        : kind_(kind), rotors_(std::move(rotors)) {}

    /// Degrees a second.
    float speed() const { return speed_; }

private:
    void start() override;
    void UpdateTest();

    SpinnerKind kind_;
    std::vector<Ref<Object>> rotors_;
    Ref<Aircraft> aircraft_;
    float speed_ = 0;
};

} // namespace zv
