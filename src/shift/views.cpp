// The three views, and the tower cab.
#include "shift/kingston_jamaica.h"

#include "aircraft/compass.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rain.h"
#include "engine/ui/controls.h"
#include "shift/main.h"
#include "shift/view_weather.h"

namespace zv {
namespace {

/// A crash within this many degrees of the middle of the view needs no turning to.
constexpr float inPlainView = 25;

float yawOf(const Camera& view) {
    return view.transform().localEulerAngles().y;
}

// Pitch and roll are read back and kept, so only the heading changes.
void setYaw(Camera& view, float yaw) {
    const Vec3 angles = view.transform().localEulerAngles();
    view.transform().setLocalEulerAngles({angles.x, yaw, angles.z});
}

} // namespace

void KingstonJamaica::toggleCameras(int cameraChoice) {
    if (Main::controlRoom == ControlRoom::off)
        radarOverlayDisplays->setActive(true);
    if (cameraChoice == backFromPilotView) {
        enableOnly(*cam1);
        // The yaw the tower view had before the pilot's view is put back.
        setYaw(*cam1, main_->rememberCam1RadarY);
    }
    if (cameraChoice < towerView || cameraChoice > skyView)
        return;

    Camera& view = cameraChoice == towerView ? *cam1 : cameraChoice == thresholdView ? *cam2 : *cam3;
    // Choosing the view already shown changes nothing, so the way the player has turned it is
    // kept.
    if (view.enabled())
        return;
    if (cameraChoice != skyView) {
        const bool tower = cameraChoice == towerView;
        // Coming from the sky view, the other view takes over its yaw. A pilot's view has remembered both.
        if (!main_->aircraftWithActiveCamera)
            (tower ? main_->rememberCam2RadarY : main_->rememberCam1RadarY) = yawOf(Camera::main());
        // Leaving the tower view at 120 for the threshold view stores 120 in `rememberCam1RadarY`,
        // and coming back sets `cam1` to 120 again. The old yaw is read before enableOnly()
        // changes which camera is in use.
        setYaw(view, tower ? main_->rememberCam1RadarY : main_->rememberCam2RadarY);
    }
    enableOnly(view);
    main_->rain->follow = view;
    applyWeather(view);
}

// Ends a pilot's view as well, which is why toggleCameras() looks at `aircraftWithActiveCamera`
// before it calls this.
void KingstonJamaica::enableOnly(Camera& view) {
    for (const Ref<Camera>& each : {cam1, cam2, cam3})
        each->setEnabled(each == &view);
    main_->setPilotView(nullptr);
}

void KingstonJamaica::leavePilotView() {
    if (main_->aircraftWithActiveCamera)
        toggleCameras(towerView);
}

void KingstonJamaica::lookTowards(Vec3 place) {
    // Measured from the shift's own object, and only across the ground: height plays no part. With
    // the view at 90, a place at bearing 100 needs no turn, but one at 130 does.
    const Vec3 offset = place - transform().position();
    const float bearing = compass::fixDegrees(compass::bearing(offset.x, offset.z));
    if (compass::apartByMoreThan(std::abs(yawOf(*cam1) - bearing), inPlainView))
        run(aimTowerCamera(bearing));
}

/// Gives way to a later aim: two that pulled against each other would hold the view between them for good.
Routine KingstonJamaica::aimTowerCamera(float newRot) {
    constexpr float nearEnough = 3;
    constexpr float briskness = 8;
    // Each aim takes a new number, and an older routine that finds the count has moved on ends
    // itself.
    const int aim = ++aimsBegun_;
    while (aim == aimsBegun_ && std::abs(yawOf(*cam1) - newRot) > nearEnough) {
        // Each frame covers a share of what is left: at 0.02 seconds a frame that is 0.16, so a
        // turn from 0 to 100 goes to 16, then to about 29. The steps keep shrinking, so the loop
        // stops within 3 degrees instead of waiting for an exact match.
        setYaw(*cam1, lerp(yawOf(*cam1), newRot, briskness * gameClock().deltaTime()));
        co_await nextFrame();
    }
}

void KingstonJamaica::cameraZoom() {
    // The slider's value is used unchanged, so its range sets the limits of the zoom.
    Camera::main().fieldOfView = requireObject("cameraSlider").require<Slider>().value();
}

void KingstonJamaica::turnRadarsToView() {
    // Stays zero when none of the three cameras is enabled, which leaves the panels at 90.
    float turn = 0;
    if (cam1->enabled())
        turn = 93 - yawOf(*cam1);
    else if (cam2->enabled())
        turn = 93 - yawOf(*cam2);
    else if (cam3->enabled())
        turn = 68 - yawOf(*cam3);

    // Panels and radar cameras turn opposite ways. In the tower view at a yaw of 33, the turn is
    // 60: the panels go to 30 and the cameras to 60.
    for (const Ref<Object>& panel : {newRadar_, newAsde_})
        panel->transform().setEulerAngles({0, 0, 90 - turn});
    for (const Ref<Object>& camera : {radarCam_, ASDECam_}) {
        const float pitch = camera->transform().localEulerAngles().x;
        camera->transform().setEulerAngles({pitch, pitch, turn});
    }
}

// The cab and the radar overlays stand in for each other: when one is shown, the other is put
// away.
void KingstonJamaica::towerCabOn() {
    radarOverlayDisplays->setActive(false);
    towerCab->setActive(true);
}

void KingstonJamaica::towerCabOff() {
    radarOverlayDisplays->setActive(true);
    towerCab->setActive(false);
}

void KingstonJamaica::applyTowerCab() {
    Main::controlRoom == ControlRoom::on ? towerCabOn() : towerCabOff();
}

} // namespace zv
