/*
 * Builds an airport scene's sky, cameras and shift controller, and wires them together.
 * `buildTower` gathers the components that run the shift on the "TowerCam" object, and stores the
 * other views, the tower's parts and the effect templates in the controller. Heights and headings
 * come from the `Airfield` and from `airportRules()`. `buildSky` and `buildStorm` use neither the
 * controller nor anything else that `buildTower` makes.
 */
#include "scenes/airport/tower.h"

#include "art/aircraft/templates.h"
#include "art/effects/debris.h"
#include "art/effects/effects.h"
#include "art/landscape/scenery.h"
#include "frontend/settings/settings.h"
#include "presentation/sound/rain_sound.h"
#include "routes/airfield/landscape_file.h"
#include "routes/common/route_choices.h"
#include "scenes/airport/ground_services.h"
#include "scenes/airport/sound_desk.h"
#include "shift/aircraft_panel.h"
#include "shift/airport_rules.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"
#include "shift/picking.h"
#include "shift/tower_height.h"

namespace zv {
namespace {

constexpr float fieldOfView = 45;
constexpr float towerPitch = 6;
constexpr float antennaAboveEye = 22;
constexpr float radarCameraHeight = 5000;

Camera& addView(Object& cameras, std::string name, const Viewpoint& from) {
    Camera& view = cameras.addChild(std::move(name), from.position, {from.pitch, from.yaw, 0}).add<Camera>();
    view.fieldOfView = fieldOfView;
    return view;
}

/// The radar panels draw for themselves, so these never come on.
void addRadarCameras(Object& root, Vec2 centre) {
    // Both cameras hang over the tower and look straight down, hence the pitch of 90. They differ
    // only in the layer that they show.
    Object& cameras = root.addChild("radarCams");
    for (const auto& [name, layer] :
         {std::pair{"radarCam", Layer::Radar}, std::pair{"ASDECam", Layer::ASDE}}) {
        Camera& camera =
            cameras.addChild(name, atHeight(centre, radarCameraHeight), {90, 0, 0}).add<Camera>();
        camera.orthographic = true;
        camera.layer = layer;
        camera.setEnabled(false);
    }
}

} // namespace

void buildSky(Object& root, const Airfield& field) {
    Object& sun = root.addChild("Sun");
    auto& air = sun.add<Atmosphere>();
    applyClimate(landscapeOf(field.airport).climate, sun.add<Light>(), air);
    // Shadows are set to the height of the pavement or the water, so it has to come from this
    // airfield.
    air.shadowHeight = surfaceHeight(field);
    Object& rain = root.addChild("Rain");
    rain.add<Rain>();
    rain.add<RainSound>();
}

void buildTower(Object& root, const Airfield& field) {
    root.addChild("main").add<Main>();
    root.addChild("aircraftParent");
    addRadarCameras(root, field.tower.at);

    const Vec3 eye = atHeight(field.tower.at, field.tower.height);
    Viewpoint threshold = field.thresholdCamera;
    // `threshold` is a copy, so the heading from the rules replaces the airfield's own for this
    // view alone.
    threshold.yaw = airportRules().thresholdYaw;
    Object& cameras = root.addChild("Cameras");
    Camera& towerView = addView(cameras, "TowerCam", {eye, airportRules().towerYaw, towerPitch});
    Object& towerCam = towerView.object();
    addSoundDesk(towerCam);

    auto& settings = towerCam.add<Settings>();
    auto& shift = towerCam.add<KingstonJamaica>();
    towerCam.add<clickScript>();
    towerCam.add<AircraftPanel>();
    shift.routes = towerCam.add<RouteChoices>(factsOf(field.airport));
    shift.cam1 = towerView;
    shift.cam2 = addView(cameras, "ThresholdCam", threshold);
    shift.cam3 = addView(cameras, "GodCam", field.skyCamera);
    // Only the tower's view starts enabled; the other two wait until something switches to them.
    shift.cam2->setEnabled(false);
    shift.cam3->setEnabled(false);

    // The tower stands at height 0, so its children's offsets can be worked out from the eye's
    // height. With the eye at 60, "radar" goes to 60 + 22 = 82, and "towerCab" to 60 less the
    // airport's `cabBelowEye`.
    Object& tower = root.addChild("Airport").addChild("Tower", atHeight(field.tower.at, 0));
    shift.radar = tower.addChild("radar", axisY * (eye.y + antennaAboveEye));
    shift.towerCab = tower.addChild("towerCab", axisY * (eye.y - cabBelowEye(field.airport)),
                                    axisY * airportRules().towerYaw);
    // The settings and the shift controller must refer to the same cab, so this has to follow its
    // creation.
    settings.towerCab = shift.towerCab;

    shift.aircraftTemplate = aircraftPrefab;
    shift.debrisTemplate = debrisPrefab;
    shift.explosion = explosionPrefab();
    shift.tireSmoke = addTyreSmoke(root);
}

void buildStorm(Object& root, const Airfield& field) {
    addLightning(root, field.tower.at);
}

} // namespace zv
