/// Hands out the shift's gates. An arrival that finds its apron full stops and waits its turn.
#pragma once

#include "aircraft/route_point.h"

namespace zv {

class Aircraft;

struct Gate {
    bool taken = false; ///< Occupied, promised to an aircraft, or not used at this airport.
    int gateNumber = 0;
};

/// Gates 1 to 5 are apron 1, and 6 to 9 apron 2.
constexpr int apronOf(int gateNumber) {
    return gateNumber <= 5 ? 1 : 2;
}

namespace GateManager {

/// Frees every gate and forgets who was waiting.
void initialize();

/// `gateNumber` is 1 to 9.
Gate& gate(int gateNumber);

/// Gives the aircraft a free gate of its apron, at random, and extends its route to it; or stops it to wait.
void assignAvailableGate(Aircraft& ac);

/// Takes back the aircraft's gate, if it has one, and gives it to whoever has waited longest on that apron.
void makeGateAvailable(Aircraft& ac);

bool isWaiting(const Aircraft& ac);
void stopWaiting(const Aircraft& ac);

} // namespace GateManager
} // namespace zv
