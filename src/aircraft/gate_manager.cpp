#include "aircraft/gate_manager.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "engine/chance.h"
#include "engine/log.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zv::GateManager {
namespace {

std::array<Gate, gateCount> gates;

/// Of both aprons, in order of arrival.
std::vector<Ref<Aircraft>> waiting;

int apronWantedBy(const Aircraft& ac) {
    return ac.apron == 1 ? 1 : 2;
}

Gate* drawFreeGate(int apron) {
    std::array<Gate*, gateCount> free{};
    std::size_t count = 0;
    for (Gate& gate : gates) {
        if (!gate.taken && apronOf(gate.gateNumber) == apron) {
            free[count++] = &gate;
        }
    }
    return count > 0 ? free[static_cast<std::size_t>(chance().range(0, static_cast<int>(count)))] : nullptr;
}

void serveNextOn(int apron) {
    const auto next = std::ranges::find_if(
        waiting, [apron](const Ref<Aircraft>& ac) { return ac && apronWantedBy(*ac) == apron; });
    if (next == waiting.end()) {
        return;
    }
    Aircraft& ac = **next;
    waiting.erase(next);
    assignAvailableGate(ac);
    ac.speedAssigned = ac.taxiSpeed;
    log::debug("waiting aircraft apron {} dealt with, given gate {}", apron, ac.gate);
}

} // namespace

void initialize() {
    for (int number = 1; number <= gateCount; ++number) {
        gate(number) = {.taken = false, .gateNumber = number};
    }
    waiting.clear();
}

Gate& gate(int gateNumber) {
    return gates.at(static_cast<std::size_t>(gateNumber - 1));
}

void assignAvailableGate(Aircraft& ac) {
    Gate* drawn = drawFreeGate(apronWantedBy(ac));
    if (!drawn) {
        log::debug("all gates taken {}", ac.aircraftPath->path);
        ac.setSpeed(0);
        ac.gate = 0;
        waiting.emplace_back(&ac);
        return;
    }
    drawn->taken = true;
    ac.gate = drawn->gateNumber;
    log::debug("plane {} is given gate {}", ac.arrayPos, ac.gate);
    ac.aircraftPath->addGateWaypoints();
}

void makeGateAvailable(Aircraft& ac) {
    const int freed = std::exchange(ac.gate, 0);
    if (freed < 1 || freed > gateCount) {
        return;
    }
    log::debug("makeGateAvailable() : gate {}", freed);
    gate(freed).taken = false;
    serveNextOn(apronOf(freed));
}

bool isWaiting(const Aircraft& ac) {
    return std::ranges::any_of(waiting, [&ac](const Ref<Aircraft>& other) { return other.get() == &ac; });
}

void stopWaiting(const Aircraft& ac) {
    std::erase_if(waiting, [&ac](const Ref<Aircraft>& other) { return other.get() == &ac; });
}

} // namespace zv::GateManager
