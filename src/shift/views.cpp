// The three views, the tower cab and the data tags.
#include "shift/kingston_jamaica.h"

#include "aircraft/aircraft.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rain.h"
#include "engine/ui/controls.h"
#include "shift/main.h"
#include "shift/view_weather.h"
#include "state/game_manager.h"

namespace zv {
namespace {

enum ViewChoice { towerView = 1, thresholdView, skyView, backFromPilotView };

float yawOf(const Camera& view) {
    return view.transform().localEulerAngles().y;
}

void setYaw(Camera& view, float yaw) {
    const Vec3 angles = view.transform().localEulerAngles();
    view.transform().setLocalEulerAngles({angles.x, yaw, angles.z});
}

bool tagsAlwaysOn() {
    return GameManager::aircraftLabelSetting == AicraftLabelSetting::alwaysOn;
}

} // namespace

void KingstonJamaica::toggleCameras(int cameraChoice) {
    if (Main::controlRoom == ControlRoom::off)
        radarOverlayDisplays->setActive(true);
    if (cameraChoice == backFromPilotView) {
        enableOnly(*cam1);
        setYaw(*cam1, main_->rememberCam1RadarY);
    }
    if (cameraChoice < towerView || cameraChoice > skyView)
        return;

    Camera& view = cameraChoice == towerView ? *cam1 : cameraChoice == thresholdView ? *cam2 : *cam3;
    if (view.enabled())
        return;
    if (cameraChoice != skyView) {
        const bool tower = cameraChoice == towerView;
        // A pilot's view has remembered both already.
        if (!main_->aircraftWithActiveCamera)
            (tower ? main_->rememberCam2RadarY : main_->rememberCam1RadarY) = yawOf(Camera::main());
        setYaw(view, tower ? main_->rememberCam1RadarY : main_->rememberCam2RadarY);
    }
    enableOnly(view);
    main_->rain->follow = view;
    applyWeather(view);
}

void KingstonJamaica::enableOnly(Camera& view) {
    for (const Ref<Camera>& each : {cam1, cam2, cam3})
        each->setEnabled(each == &view);
    if (const Ref<Object> flown = std::exchange(main_->aircraftWithActiveCamera, nullptr))
        flown->child("PilotCam").require<Camera>().setEnabled(false);
}

void KingstonJamaica::leavePilotView() {
    if (main_->aircraftWithActiveCamera)
        toggleCameras(towerView);
}

void KingstonJamaica::cameraZoom() {
    Camera::main().fieldOfView = requireObject("cameraSlider").require<Slider>().value();
}

void KingstonJamaica::turnRadarsToView() {
    float turn = 0;
    if (cam1->enabled())
        turn = 93 - yawOf(*cam1);
    else if (cam2->enabled())
        turn = 93 - yawOf(*cam2);
    else if (cam3->enabled())
        turn = 68 - yawOf(*cam3);

    for (const Ref<Object>& panel : radarPanels_)
        panel->transform().setEulerAngles({0, 0, 90 - turn});
    for (const Ref<Object>& camera : radarCameras_) {
        const float pitch = camera->transform().localEulerAngles().x;
        camera->transform().setEulerAngles({pitch, pitch, turn});
    }
}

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

// The tag of an aircraft out of play is never shown: nothing would move it or take it away.

void KingstonJamaica::setTagsOn() {
    for (const Ref<Aircraft>& ac : aircraftScriptList)
        ac->aircraftLabel->setActive(ac->object().active());
}

void KingstonJamaica::setTagsOff() {
    for (const Ref<Aircraft>& ac : aircraftScriptList)
        ac->aircraftLabel->setActive(ac->object().active() && ac->flightPhase == FlightPhase::requestingTaxi);
}

void KingstonJamaica::hideTags() {
    for (const Ref<Object>& tag : aircraftLabelList)
        tag->setActive(false);
}

void KingstonJamaica::restoreTags() {
    tagsAlwaysOn() ? setTagsOn() : setTagsOff();
}

void KingstonJamaica::suspendTags() {
    if (tagsAlwaysOn())
        setTagsOff();
}

void KingstonJamaica::unsuspendTags() {
    if (tagsAlwaysOn())
        setTagsOn();
}

void KingstonJamaica::hideTagsFromPilotCam() {
    main_->rememberIfTagsWereOnBeforePilotCam = tagsAlwaysOn();
    GameManager::aircraftLabelSetting = AicraftLabelSetting::clickOn;
}

void KingstonJamaica::showTagsAfterPilotCam() {
    if (main_->rememberIfTagsWereOnBeforePilotCam)
        GameManager::aircraftLabelSetting = AicraftLabelSetting::alwaysOn;
    restoreTags();
}

} // namespace zv
