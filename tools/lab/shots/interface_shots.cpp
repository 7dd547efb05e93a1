// Pictures of the shift's interface: each instruction panel as a flight comes to it, and each window.
#include "lab/shots/album.h"

#include "aircraft/aircraft.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"
#include "shift/picking.h"
#include "state/game_manager.h"

#include <set>

namespace zv::lab {

namespace {

using enum FlightPhase;

constexpr float panelClosingSeconds = 0.4f;

class Tour {
public:
    Tour(Rig& rig, Album& album) : rig_(rig), album_(album) {}

    void begin(GameMode mode) {
        GameManager::gameMode = mode;
        GameManager::trafficPattern = TrafficPattern::PatternB;
        rig_.load(nameOf(Airport::KingstonJamaica));
        rig_.wait(3);
    }

    void showWindows() {
        shift().displayAchievementNotification("Great job! Adding a little more traffic...", false);
        rig_.tap("CameraToggleButton");
        rig_.wait(4);
        album_.shoot("drawer");
        rig_.tap("CameraToggleButton");
        showPilotView();
        showPopup("pauseButton", "pause", "PopupPause/Panel/Resume");
        showPopup("quitButton", "quit", "PopupQuit/Panel/Resume");
        showPopup("settingsButton", "settings-panel", "Settings/Panel/Close");
    }

    /// Keeps the traffic moving, with no care for its safety, until every panel has been seen.
    void showPanels() {
        constexpr std::size_t panelCount = 13;
        for (int second = 0; second < 1800 && seen_.size() < panelCount; ++second) {
            for (const Ref<Aircraft>& aircraft : shift().aircraftScriptList) {
                if (aircraft->object().active() && phases_.insert(aircraft->flightPhase).second)
                    showPanel(*aircraft);
                if (aircraft->object().active())
                    moveOn(*aircraft);
            }
            rig_.wait(1);
        }
    }

    void showCrash() {
        const auto blockTheRunway = [] {
            for (const Ref<Aircraft>& aircraft : shift().aircraftScriptList) {
                if (aircraft->object().active() && aircraft->flightPhase == requestingTaxi)
                    aircraft->assignTaxi(1);
                if (aircraft->flightPhase == taxiOut && aircraft->instruction != Instruction::lineUp)
                    aircraft->lineUp();
            }
            return gameClock().rate() == 0;
        };
        rig_.waitUntil(blockTheRunway, 1000);
        album_.shoot("game-over");
        rig_.tap("ReplayButton");
        rig_.wait(7);
        album_.shoot("replay");
    }

private:
    static KingstonJamaica& shift() { return requireObject("TowerCam").require<KingstonJamaica>(); }

    void showPopup(std::string_view opener, const std::string& name, std::string_view closer) {
        rig_.tap(opener);
        rig_.step();
        album_.shoot(name);
        rig_.tap(closer);
    }

    void showPilotView() {
        rig_.tap(clickScript::hotZone().centre());
        rig_.step();
        rig_.tap("Panel_RequestingTaxi/Panel/pilotCam");
        rig_.step();
        album_.shoot("leave-pilot-view");
        rig_.tap("LeavePilotView");
    }

    void showPanel(Aircraft& aircraft) {
        Camera& view = Camera::main();
        const float bearing = headingOf(onMap(aircraft.transform().position() - view.transform().position()));
        view.transform().setEulerAngles({view.transform().eulerAngles().x, bearing + 8, 0});
        rig_.wait(panelClosingSeconds);
        Main::instance->openAircraftPanel(aircraft,
                                          Vec2{view.worldToScreen(aircraft.transform().position())});
        rig_.step(2);

        for (const Object& panel : requireObject("UI/Panels").children())
            if (panel.active() && panel.findChild("Panel/pilotCam") && seen_.insert(panel.name()).second)
                album_.shoot(panel.name());
        Main::instance->closeAircraftPanel();
    }

    void moveOn(Aircraft& aircraft) {
        if (!phases_.contains(aircraft.flightPhase))
            return;
        const bool cleared = aircraft.instruction == Instruction::takeoff;
        if (aircraft.flightPhase == requestingTaxi)
            aircraft.assignTaxi(1);
        else if (aircraft.flightPhase == taxiOut && !cleared)
            aircraft.takeoff();
        else if (aircraft.flightPhase == taxiShort && aircraft.instruction != Instruction::cross)
            aircraft.crossRunway();
        else if (aircraft.flightPhase == final && !phases_.contains(goAround))
            aircraft.assignedGoAround();
        else if (aircraft.flightPhase == goAround)
            aircraft.enterPhase(runwayChange);
        else if (aircraft.flightPhase == runwayChange)
            aircraft.assignArrivalRunway(1);
    }

    Rig& rig_;
    Album& album_;
    std::set<FlightPhase> phases_;
    std::set<std::string> seen_;
};

} // namespace

void shootInterface(Album& album) {
    album.sitting(nameOf(Airport::KingstonJamaica), [&album](Studio& studio) {
        Tour tour{studio, album};
        tour.begin(GameMode::continuousPlay);
        tour.showWindows();
        tour.showPanels();
        tour.begin(GameMode::timeTrial);
        tour.showCrash();
    });
}

} // namespace zv::lab
