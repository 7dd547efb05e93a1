/// Stand-ins for all that an aircraft calls upon. Each only notes what it was asked.
#pragma once

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"
#include "aircraft/dispatcher.h"
#include "aircraft/emergency_services.h"
#include "aircraft/gate_equipment.h"
#include "aircraft/sound_player.h"

#include <string>
#include <vector>

namespace zv {

// Tests read these fields directly. Calls add up across the whole test and whichever aircraft was
// passed is not kept, so with several aircraft in play a count is their total.
struct FakeShift : AirportScript {
    float score = 0;
    float stress = 0;
    int landings = 0;
    int takeoffs = 0;
    int tyreSmokes = 0;
    int evacuations = 0;
    int emergenciesOver = 0;
    int crashLandings = 0;
    int replayCrashes = 0;
    int crashEnds = 0;
    int cameraChosen = 0;
    std::vector<std::string> notices;

    void adjustScore(float value) override { score += value; }
    // The sign is turned round: an adjustment of -5 raises `stress` by 5, and one of +5 lowers it
    // again.
    void adjustSanitySlider(float value) override { stress -= value; }
    void adjustLandings(int value) override { landings += value; }
    void adjustTakeoffs(int value) override { takeoffs += value; }
    void showTireSmoke(float, float) override { ++tyreSmokes; }
    void showPassengers(Aircraft&) override { ++evacuations; }
    void emergencyOver() override { ++emergenciesOver; }
    void createReplayCrash(Aircraft&) override { ++replayCrashes; }
    void endGameDueCrash() override { ++crashEnds; }
    // Keeps just the latest choice. A 0 may mean that nothing was chosen or that 0 was.
    void toggleCameras(int choice) override { cameraChosen = choice; }
    void displayAchievementNotification(const std::string& value, bool) override { notices.push_back(value); }

    // Unlike the other overrides here, this one acts on the aircraft as well as counting, so after
    // it a test must expect an aircraft that has been removed.
    void crashLanding(Aircraft& ac) override {
        ++crashLandings;
        ac.removeExpiredAircraft();
    }
};

struct FakeDispatcher : Dispatcher {
    int refreshes = 0;
    int closes = 0;

    void refreshPanel(Aircraft&) override { ++refreshes; }
    void closeAircraftPanel() override { ++closes; }
};

// Both lists keep the order of the calls and any repeats, so a test can check sequence as well as
// number.
struct FakeSounds : SoundPlayer {
    /// "roger", "hold_short 09".
    std::vector<std::string> readBacks;
    std::vector<std::string> effects;

    // The views are copied into a string of the list's own, as they need not outlive the call. The
    // space is added only when there is a runway: "hold_short" with "09" gives "hold_short 09",
    // and "roger" with none gives "roger".
    void transmissionQueue(int, std::string_view, std::string_view rep, std::string_view rwy) override {
        readBacks.push_back(std::string(rep).append(rwy.empty() ? "" : " ").append(rwy));
    }
    void playTouchdown() override { effects.emplace_back("touchdown"); }
    void playReverser() override { effects.emplace_back("reverser"); }
    void playExplosion() override { effects.emplace_back("explosion"); }
    void playSuccess() override { effects.emplace_back("success"); }
    void playFailure() override { effects.emplace_back("failure"); }
    void playNotification() override { effects.emplace_back("notification"); }
    void playAchievement() override { effects.emplace_back("achievement"); }
};

struct FakeEmergencies : Emergencies {
    int flightsBegun = 0;
    int flightsEnded = 0;
    int setUps = 0;

    void newFlight(Aircraft&) override { ++flightsBegun; }
    void flightEnded(Aircraft&) override { ++flightsEnded; }
    void setUpEmergency() override { ++setUps; }
};

struct FakeTender : CrashTender {
    int callOuts = 0;

    void respondToFire() override { ++callOuts; }
};

// Each call takes off exactly 1, whatever the aircraft type, and no lower limit is applied here.
struct FakeWildfire : Wildfire {
    void decreaseFire(AircraftType) override { fireIntensity -= 1; }
    void generateCastlegarTraffic(AirportScript&) override {}
};

// `serving` is null until `serve`, and again after `sendVehicleAway`. Connecting leaves no trace.
struct FakeTug : Tug {
    Ref<Aircraft> serving;

    void connectVehicle() override {}
    void serve(Aircraft& aircraft) override { serving = aircraft; }
    void sendVehicleAway() override { serving = nullptr; }
};

// Holds a position and not a count: a second `moveOut` in a row changes nothing.
struct FakeTruck : GateTruck {
    bool atAircraft = false;

    void moveOut() override { atAircraft = true; }
    void moveBack() override { atAircraft = false; }
};

} // namespace zv
