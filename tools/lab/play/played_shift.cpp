/*
 * Plays a shift of the game with an automatic controller at the desk. Starting a shift puts the
 * choices into the game's global state, loads the scene and hands back its controller object.
 * After that each step lets the player think when it is due, lets the desk carry out its work,
 * checks now and then for stuck aircraft, and only then advances the engine. The digest boils the
 * resulting state down to one number, so that two runs can be compared.
 */
#include "lab/play/played_shift.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/store.h"
#include "lab/play/careful_controller.h"
#include "lab/play/reckless_controller.h"
#include "scenes/scenes.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"
#include "state/game_manager.h"
#include "state/setting.h"
#include "state/stats.h"

namespace zv::lab {
namespace {

constexpr int stepsBetweenThoughts = Clock::stepsPerSecond;

/// FNV-1a.
class Hash {
public:
    // Hashes the raw bytes of each value, so a type with padding or pointers would give different
    // results for equal states.
    template <class... Values>
    void add(const Values&... values) {
        (addBytes(std::as_bytes(std::span{&values, 1})), ...);
    }
    void addText(std::string_view text) { addBytes(std::as_bytes(std::span{text})); }
    std::uint64_t value() const { return value_; }

private:
    void addBytes(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes)
            value_ = (value_ ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3;
    }

    std::uint64_t value_ = 0xcbf29ce484222325;
};

void saveSettings(float trafficRate) {
    // Every setting is written, not just the traffic rate; the others keep the value they have
    // now.
    for (const Setting setting : allSettings)
        store().setFloat(keyOf(setting), setting == Setting::trafficRate ? trafficRate : valueOf(setting));
    markSettingsSaved();
}

std::unique_ptr<Controller> hire(Style style, AirportScript& shift) {
    if (style == Style::careful)
        return std::make_unique<CarefulController>(shift);
    // One draw from chance() seeds the controller's own generator, so its later picks take no
    // further draws from chance().
    return std::make_unique<RecklessController>(shift, chance().range(0, 1 << 30));
}

} // namespace

KingstonJamaica& startShift(Rig& rig, const ShiftChoices& choices) {
    // Scenes stay registered between shifts, so a second shift skips both the reset and the
    // registration.
    if (scenes().names().empty()) {
        resetGameState();
        addGameScenes();
    }
    if (choices.trafficRate)
        saveSettings(*choices.trafficRate);
    // These must be set before the load, because Rig::load also runs the scene's first step.
    GameManager::trafficPattern = choices.pattern;
    GameManager::gameMode = choices.mode;
    GameManager::emergencyRate = choices.emergencyRate;
    rig.load(nameOf(choices.airport));
    return requireObject("TowerCam").require<KingstonJamaica>();
}

// Members are initialised in the order the header declares them: startShift has to load the scene
// before Main::instance is dereferenced and before a controller is hired for the shift.
PlayedShift::PlayedShift(Rig& rig, const ShiftChoices& choices, Style style)
    : rig_(rig), shift_(startShift(rig, choices)), desk_(*Main::instance), player_(hire(style, shift_)) {}

void PlayedShift::step() {
    const std::uint64_t now = gameClock().step();
    // A thought that falls due while the desk is busy waits for the first idle step, and the next
    // is counted from there.
    if (desk_.idle() && now >= nextThought_) {
        player_->think(desk_);
        nextThought_ = now + stepsBetweenThoughts;
    }
    desk_.work();
    if (now % Clock::stepsPerSecond == 0)
        watch_.look(shift_);
    rig_.step();
}

bool PlayedShift::play(float seconds, const std::function<bool()>& done) {
    // The outcome is checked before each step and `done` after it, so zero seconds returns false
    // without calling `done`.
    for (long steps = std::lround(seconds * Clock::stepsPerSecond);
         steps > 0 && shift_.outcome() == KingstonJamaica::Outcome::running; --steps) {
        step();
        if (done && done())
            return true;
    }
    return false;
}

std::uint64_t PlayedShift::digest() const {
    Hash hash;
    hash.add(Stats::sessionScore, Stats::sessionLandings, Stats::sessionTakeoffs, Stats::sessionMishaps,
             Stats::sessionTimeElapsed, Stats::sessionSanity, Stats::numPlanesWaiting, GameManager::busyness,
             GameManager::emergencyInEffect);
    for (const Ref<Aircraft>& each : shift_.aircraftScriptList) {
        const Aircraft& ac = *each;
        hash.add(ac.object().active(), ac.transform().position(), ac.transform().rotation(), ac.aircraftType,
                 ac.flightPhase, ac.instruction, ac.arrivalOrDeparture, ac.speed, ac.speedAssigned,
                 ac.heading, ac.headingAssigned, ac.verticalSpeed, ac.altitudeAssigned, ac.gate, ac.apron,
                 ac.pushback, ac.stopForTraffic, ac.taxiAnyway, ac.currentEmergency, ac.aircraftScore,
                 ac.voice);
        // Text goes in by its characters, since the bytes of a string object would include an
        // address.
        hash.addText(ac.callsign);
        if (ac.aircraftPath) {
            hash.addText(ac.aircraftPath->path);
            for (const Waypoint* point : ac.aircraftPath->waypointList)
                hash.add(point->x, point->z);
        }
    }
    return hash.value();
}

} // namespace zv::lab
