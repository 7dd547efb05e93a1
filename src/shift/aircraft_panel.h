/// What the buttons of the instruction panels do. Each acts on the aircraft whose panel is open, if there is
/// one, and closes the panel. It lives on "TowerCam".
#pragma once

#include "engine/component.h"

namespace zv {

class Aircraft;
class Main;

class AircraftPanel : public Component {
public:
    /// Set by the scene; hidden for the pilot's view.
    Ref<Object> radarOverlayDisplays;

    void assignFaster();
    void assignSlower();
    void extendApproach();
    void assignGoAround();
    /// Opens the panel again, with the arrival runways on it.
    void changeRunway();
    /// `button` is 1 to 4, for "runwayA" to "runwayD" of that panel.
    void assignRunway(int button);
    void expediteOff();
    void trafficJam();

    /// `button` is 1 to 4, for "runwayA" to "runwayD" of the requesting-taxi panel.
    void assignTaxi(int button);
    void holdForOtherRunway();
    void crossRunway();
    void holdShortRunway();
    void lineUp();
    void takeoff();
    void immediateTakeoff();
    void abortTakeoff();

    void pilotCam();
    void closePanel();

private:
    void start() override;
    template <class Order>
    void instruct(Order order);

    Ref<Main> main_;
};

} // namespace zv
