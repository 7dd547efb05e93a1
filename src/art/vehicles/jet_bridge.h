/// A telescoping jet bridge. The rules only swing and tilt its arm by fixed angles; the bridge itself reaches
/// out the rest of the way, so that its cab meets the door of whatever aircraft has stopped on the stand.
#pragma once

#include "engine/object.h"
#include "engine/roster.h"

namespace zv {

/// Marks the sill of an aircraft's front left door.
class PassengerDoor : public Component, public Roster<PassengerDoor> {};

/// Where a bridge's pivot belongs, measured from the pavement at the point of the stand abreast of the door.
inline const Vec3 jetBridgePivot{-31, 6.2f, 26};

/// Builds the bridge on `gate`, which stands at the pivot and has the `DoorScript` on its child "PivotArm".
/// Its walkway leads to a wall that is `setback` ahead of the door. The arm's child "cab" has its origin at
/// the front edge of its floor.
void buildJetBridge(Object& gate, float setback);

} // namespace zv
