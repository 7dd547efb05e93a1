/// Tilts a jet bridge about its own x axis, to the door of the aircraft at its gate or back to rest.
#pragma once

#include "engine/component.h"

namespace zv {

class GateHeightScript : public Component {
public:
    /// At rest, rather than at a door.
    bool open = false;
    float neutralAngle = 0;
    float gateAngle = 0;
    /// Each tick closes this share, times the step's length, of the angle that is left.
    float smooth = 0.5f;

    void ChangeDoorState() { open = !open; }

private:
    void start() override;
    void UpdateTest();
};

} // namespace zv
