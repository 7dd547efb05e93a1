/*
 * Keeps one table of gates and one queue of stopped arrivals for both aprons. An arrival either
 * draws a free gate and has its route extended, or joins the queue. A gate that is given up goes
 * through the same draw again, on behalf of the first in the queue for that apron. initialize()
 * has to run before the rest, since until then each gate carries number 0, which apronOf() counts
 * as apron 1.
 */
#include "aircraft/gate_manager.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "engine/chance.h"
#include "engine/log.h"
#include "engine/object.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zv::GateManager {
namespace {

std::array<Gate, gateCount> gates;

/// Of both aprons, in order of arrival.
std::vector<Ref<Aircraft>> waiting;

// Any value but 1 means apron 2, so no aircraft in the queue is left without an apron.
int apronWantedBy(const Aircraft& ac) {
    return ac.apron == 1 ? 1 : 2;
}

/// The gaps between the gates widen from `firstWideGap` on.
void logGates(std::string line, int firstWideGap) {
    for (const Gate& gate : gates) {
        if (gate.gateNumber > 1)
            line += gate.gateNumber < firstWideGap ? "   " : "    ";
        line += std::to_string(gate.gateNumber) + (gate.taken ? "-True" : "-False");
    }
    log::debug("{}", line);
}

Gate* drawFreeGate(int apron) {
    std::array<Gate*, gateCount> free{};
    std::size_t count = 0;
    for (Gate& gate : gates)
        if (!gate.taken && apronOf(gate.gateNumber) == apron)
            free[count++] = &gate;
    if (count == 0)
        return nullptr;
    // The draw is over the filled part of `free`: with only gates 2 and 4 free on apron 1, `count`
    // is 2 and the index is 0 or 1.
    Gate* drawn = free[static_cast<std::size_t>(chance().range(0, static_cast<int>(count)))];
    log::debug("Line{} numAvailableGates {} random {}", apron == 1 ? 53 : 76, count, drawn->gateNumber);
    return drawn;
}

void joinQueue(Aircraft& ac) {
    log::debug("{}",
               ac.apron == 1 ? "Line39 all gates taken " + ac.aircraftPath->path : "Line63 all gates taken ");
    ac.setSpeed(0);
    ac.gate = 0;
    waiting.emplace_back(&ac);
}

void give(Gate& gate, Aircraft& ac) {
    gate.taken = true;
    ac.gate = gate.gateNumber;
    log::debug("{} is given gate {}",
               ac.apron == 1 ? "Line57 plane " + std::to_string(ac.arrayPos) : "Line80 plane", ac.gate);
    ac.aircraftPath->addGateWaypoints();
}

void serveNextOn(int apron) {
    const auto next = std::ranges::find_if(
        waiting, [apron](const Ref<Aircraft>& ac) { return ac && apronWantedBy(*ac) == apron; });
    if (next == waiting.end())
        return;
    Aircraft& ac = **next;
    // Taken out before the assignment, which may add to `waiting` and so invalidate `next`. `ac`
    // refers to the aircraft itself, not to the queue's entry.
    waiting.erase(next);
    if (apron == 1)
        log::debug("waitingAircraftApron1 {}", ac.object().name());
    assignAvailableGate(ac);
    ac.speedAssigned = ac.taxiSpeed;
    log::debug("Line{} waiting aircraft apron {} dealt with, given gate {}", apron == 1 ? 127 : 135, apron,
               ac.gate);
}

} // namespace

void initialize() {
    for (int number = 1; number <= gateCount; ++number)
        gate(number) = {.taken = false, .gateNumber = number};
    waiting.clear();
}

Gate& gate(int gateNumber) {
    // Gate 0, meaning none, becomes a huge index, and at() throws rather than touch another gate.
    return gates.at(static_cast<std::size_t>(gateNumber - 1));
}

void assignAvailableGate(Aircraft& ac) {
    log::debug("Line34 assignAvailableGate()");
    log::debug("{}", ac.apron == 1 ? "Line37 apron 1" : "Line61 apron 2");
    if (Gate* drawn = drawFreeGate(apronWantedBy(ac)))
        give(*drawn, ac);
    else
        joinQueue(ac);
    logGates("Line85 Gates Taken:  ", 3);
}

void makeGateAvailable(Aircraft& ac) {
    // Cleared at once, so a second call finds 0 and cannot free a gate that another aircraft has
    // been given since.
    const int freed = std::exchange(ac.gate, 0);
    if (freed < 1 || freed > gateCount)
        return;
    log::debug("Line91 makeGateAvailable() : gate {}", freed);
    gate(freed).taken = false;
    logGates("Line120 Gates Taken:   ", 8);
    serveNextOn(apronOf(freed));
}

bool isWaiting(const Aircraft& ac) {
    return std::ranges::any_of(waiting, [&ac](const Ref<Aircraft>& other) { return other.get() == &ac; });
}

void stopWaiting(const Aircraft& ac) {
    std::erase_if(waiting, [&ac](const Ref<Aircraft>& other) { return other.get() == &ac; });
}

} // namespace zv::GateManager
