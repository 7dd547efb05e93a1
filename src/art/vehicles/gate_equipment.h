/// All that serves an aircraft at one gate, in its place on the stand.
#pragma once

#include "engine/object.h"

namespace zv {

struct Airfield;

struct GateEquipment {
    Object& gate;       ///< `GateHeightScript`, and a `DoorScript` on its child "PivotArm".
    Object& jeep;       ///< `JeepMotion`.
    Object& tanker;     ///< `VehicleMotion`.
    Object& cargoTruck; ///< `VehicleMotion`.
};

/// For any gate from 1 to 9. All four objects always exist and work, but there is nothing to see of a bridge
/// on a stand that has none, or of anything at a dock or at a gate that the airport does not use.
GateEquipment addGateEquipment(Object& parent, const Airfield& airfield, int gate);

} // namespace zv
