// What is shown over a pilot's view, and over a replay.
#include "scenes/hud/parts.h"

#include "engine/graphics/camera.h"

namespace zv::hud {
namespace {

/// The pilot's view can end in many ways, so this watches for it rather than being told.
class ViewBanners : public Component {
public:
    ViewBanners(KingstonJamaica& shift, Object& pilot, Object& replay)
        : shift_(shift), pilot_(pilot), replay_(replay) {}

private:
    void update() override {
        KingstonJamaica& shift = *shift_;
        const bool running = shift.outcome() == KingstonJamaica::Outcome::running;
        const bool inCockpit = !shift.cam1->enabled() && !shift.cam2->enabled() && !shift.cam3->enabled();
        if (inCockpit != inCockpit_) {
            inCockpit_ = inCockpit;
            if (inCockpit) {
                shift.hideTagsFromPilotCam();
                shift.setTagsOff();
            } else {
                shift.showTagsAfterPilotCam();
            }
            if (!running)
                shift.hideTags();
        }
        pilot_->setActive(inCockpit && running);
        replay_->setActive(shift.replaying && !shift.popupGameOver->active());
    }

    Ref<KingstonJamaica> shift_;
    Ref<Object> pilot_;
    Ref<Object> replay_;
    bool inCockpit_ = false;
};

} // namespace

void addViewBanners(Object& panels, KingstonJamaica& shift) {
    // The pilot's view has no key to end a full-screen view, so its way out must never go with the panels.
    Object& layer = addScreenLayer(panels, "ViewBanners");
    keepInSight(layer);

    // Where the hot zone's cue is in the other views.
    Object& pilot = theme::addButton(layer, "LeavePilotView",
                                     {anchors::bottomRight, {-margin, 6}, {250, theme::touchSize}},
                                     {"BACK TO THE TOWER", Icon::cellTower, theme::Tone::primary, 17},
                                     [&shift] { shift.toggleCameras(KingstonJamaica::towerView); })
                        .object();

    Object& replay = theme::addPanel(layer, "ReplayBanner", {anchors::top, {0, -2 * margin}, {170, 48}}, 24);
    theme::addIcon(replay, "Icon", {anchors::left, {18, 0}, Vec2{26}}, Icon::replay, theme::accent);
    theme::addLabel(replay, "Text", {anchors::right, {-18, 0}, {104, 30}}, "REPLAY",
                    {.font = Font::bold, .size = 20, .tracking = 0.12f});

    pilot.setActive(false);
    replay.setActive(false);
    layer.add<ViewBanners>(shift, pilot, replay);
}

} // namespace zv::hud
