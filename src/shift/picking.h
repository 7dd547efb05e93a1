/// The two ways to select an aircraft: a tap near it in the view, or a tap on its radar target.
#pragma once

#include "engine/component.h"
#include "engine/screen.h"

namespace zv {

class Aircraft;
class Main;

/// On "Cameras/TowerCam". A tap picks the aircraft nearest on screen, and a right click toggles its tag.
class clickScript : public Component {
public:
    /// The last pick.
    Ref<Object> activePlane;
    /// A radar target has just opened a panel, which the release of that same tap must not close.
    bool recentlyOpenedRemotely = false;

    /// While the cab is off, a tap here selects the aircraft that has waited longest for taxi. Screen pixels.
    static Area hotZone();
    /// That aircraft, or null.
    Aircraft* longestWaiting() const;

    /// `aircraftNumber` is a pool index.
    void radarSetsActivePlane(int aircraftNumber);
    void openAircraftPanel();

private:
    void start() override;
    void update() override;

    Ref<Main> main_;
};

/// On each target of the radar and ground-radar panels, which binds its click, press and release to these.
class RadarTargetClickScript : public Component {
public:
    /// The pool index of its aircraft.
    int aircraftNumber = 0;

    void targetClicked();
    void down_target();
    void up_target();
};

} // namespace zv
