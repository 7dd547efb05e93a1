/*
 * Puts the airport's interface together and ties it to the components on "TowerCam". `buildHud`
 * makes a scaled canvas with one panel that fills it, and hands that panel and the shift
 * controller to the parts. `dressHud` looks up "UI" by name and so must come after it, while
 * `addViewControls` needs only the three camera objects.
 */
#include "scenes/hud/hud.h"

#include "engine/ui/canvas.h"
#include "frontend/phone_layouts/phone_layouts.h"
#include "presentation/cameras/camera_script.h"
#include "presentation/cameras/camera_script_sky.h"
#include "presentation/cameras/pinch_zoom.h"
#include "scenes/hud/feed_window.h"
#include "scenes/hud/parts.h"
#include "scenes/hud/tag_dresser.h"

namespace zv {

void buildHud(Object& root) {
    Object& ui = root.addChild("UI");
    ui.add<Canvas>(hud::scale());
    ui.add<PhoneLayoutAdjuster>(mobile_scenes_UI);
    Object& panels = addRect(ui, "Panels", Layout::fill());

    // The controller and its object are passed on from here, so this lookup must precede every
    // part that binds to them.
    auto& shift = requireObject("TowerCam").require<KingstonJamaica>();
    shift.acLabel = hud::dataTagTemplate();

    // From the back to the front.
    Object& toolbar = hud::addToolbar(panels, shift);
    hud::addCounters(panels, toolbar, shift);
    hud::addHotZoneCue(toolbar, shift);
    hud::addRadarScreens(toolbar);
    addFeedWindow(panels, shift.object());
    hud::addCameraDrawer(panels, toolbar, shift);
    hud::addViewBanners(panels, shift);
    hud::addNotificationWindow(panels, shift);
    hud::addInstructionPanels(panels, shift.object().require<AircraftPanel>());
    hud::addSettingsPanel(panels, shift);
    hud::addPopups(panels, shift);
}

void dressHud(const Airfield& airfield) {
    hud::drawRadarCharts(airfield);
    requireObject("UI").add<TagDresser>();
}

void addViewControls() {
    requireObject("TowerCam").add<CameraScript>();
    requireObject("ThresholdCam").add<CameraScript>();
    requireObject("GodCam").add<CameraScriptSky>();
    // All three views get the pinch control, whereas the sky view has a camera script of its own.
    for (const char* view : {"TowerCam", "ThresholdCam", "GodCam"})
        requireObject(view).add<PinchZoom>();
}

} // namespace zv
