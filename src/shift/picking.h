/// The two ways to select an aircraft: a tap near it in the view, or a tap on its radar target.
#pragma once

#include "engine/component.h"
#include "engine/screen.h"

#include <cstdint>

namespace zv {

class Aircraft;
class Main;

/// On "Cameras/TowerCam". A tap picks the aircraft nearest on screen, and a right click toggles its tag.
class clickScript : public Component {
public:
    /// Screen pixels in the lower left, where a thumb reaches for the zoom slider. They pick and turn
    /// nothing.
    static bool inIgnoredCorner(Vec2 point);

    /// While the cab is off, a tap here selects the aircraft that has waited longest for taxi. Screen pixels.
    static Area hotZone();
    /// That aircraft, or null.
    Aircraft* longestWaiting() const;

    /// For a tap on a radar target: opens the panel of the aircraft with this pool index.
    void radarSetsActivePlane(int aircraftNumber);

private:
    struct Candidate {
        Aircraft* aircraft = nullptr;
        float pixelsAway = 0;
        float distanceFromCamera = 0;
    };

    void start() override;
    void update() override;
    void onRelease(Vec2 point);
    void onRightClick(Vec2 point);
    /// A release so soon after a tap on a radar target belongs to that tap, and must not close its panel.
    bool recentlyOpenedRemotely() const;
    Candidate nearestTo(Vec2 point) const;

    Ref<Main> main_;
    Vec2 mouseDownPoint_{0};
    std::uint64_t radarTapOverAtStep_ = 0;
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
