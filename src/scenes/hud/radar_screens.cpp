// The two round radars at the right edge. Each is a frame that stands still, and over it the panel that turns
// with the view and carries the chart and the targets.
#include "scenes/hud/radar_screens.h"

#include "engine/ui/canvas.h"
#include "presentation/radar/new_asde_display.h"
#include "presentation/radar/new_radar_display.h"
#include "scenes/hud/furniture.h"
#include "scenes/hud/parts.h"
#include "shift/picking.h"

namespace zv::hud {
namespace {

/// Layout units to one of a panel's own, which all the sizes below are in.
constexpr float radarUnit = 0.6f;
constexpr float bezelWidth = 7;
constexpr float outerRadius = radarFaceRadius + bezelWidth;
constexpr float round = 1e4f;
constexpr float fingerRadius = theme::touchSize / 2 / radarUnit;

/// Grows with the panel.
Layout faceLayout(float rim = 0) {
    return {.size = Vec2{2 * rim}, .stretch = Vec2{2 * radarFaceRadius / standardRadarWidth}};
}

void furnishTarget(Object& target) {
    target.add<Rect>(Layout{.size = Vec2{100}});
    target.add<Image>();
    auto& script = target.add<RadarTargetClickScript>();
    auto& pointer = target.add<PointerTarget>();
    pointer.reach = fingerRadius;
    pointer.onPress = [&script] { script.down_target(); };
    pointer.onRelease = [&script] { script.up_target(); };
    pointer.onClick = [&script] { script.targetClicked(); };
}

void furnishPathLine(Object& line) {
    line.add<Rect>(Layout{.size = Vec2{100}});
    line.add<Image>(Colour::hex(0xd9a8ff, 0.8f));
}

void addFrame(Object& bg, RadarScope& scope) {
    Object& face = addRect(bg, "Face", faceLayout(bezelWidth));
    face.add<Image>(radarWater, ImageStyle{.cornerRadius = round,
                                           .borderWidth = bezelWidth,
                                           .borderColour = theme::raised,
                                           .shadowSize = 16});
    face.add<Furniture>();
    Object& glass = addRect(face, "Glass", Layout::fill());
    glass.add<Mask>(round);
    auto& body = glass.add<PointerTarget>();
    body.onPress = [&scope] { scope.down_radar(); };
    body.onDrag = [&scope] { scope.drag_radar(); };
    body.onRelease = [&scope] { scope.up_radar(); };

    // The handle's rectangle only finds the rim, at any size; its knob is what the finger meets.
    Object& dragger = addRect(bg, "dragger", {.anchor = anchors::topLeft, .stretch = Vec2{0.1f}});
    Object& knob = addRect(dragger, "Knob", {.size = Vec2{2 * fingerRadius}});
    Object& disc = theme::addPanel(knob, "Disc", {.size = Vec2{46}}, 23);
    theme::addIcon(disc, "Icon", {.size = Vec2{28}}, Icon::zoomOutMap, theme::faintInk);
    auto& handle = knob.add<PointerTarget>();
    handle.onPress = [&scope] { scope.down_tl(); };
    handle.onDrag = [&scope] { scope.drag_tl(); };
    handle.onRelease = [&scope] { scope.up_tl(); };
}

/// `place` counts from the bottom of the column, which stands clear of the hot zone.
template <class Display>
Display& addRadar(Object& screens, const std::string& name, float place) {
    const float foot = (clickScript::hotZone().end().y / scale() + 6) / radarUnit;
    const Vec2 centre{-margin / radarUnit - outerRadius, foot + outerRadius + place * (2 * outerRadius + 12)};
    const Layout layout{anchors::bottomRight, centre, Vec2{standardRadarWidth}, anchors::centre};

    Object& bg = addRect(screens, name + "Background", layout);
    Object& panel = addRect(screens, name, layout);
    addRect(panel, "Chart", faceLayout()).add<Mask>(round);

    auto& display = panel.add<Display>();
    display.bg = bg.require<Rect>();
    display.faceRadius = radarFaceRadius;
    display.targetTemplate = {"NewRadarTarget", furnishTarget};
    addFrame(bg, display);
    return display;
}

} // namespace

void addRadarScreens(Object& toolbar) {
    Object& screens = addScreenLayer(toolbar, "newRadarScreens", radarUnit);
    addRadar<NewAsdeDisplay>(screens, "NewAsdePanel", 0);

    auto& radar = addRadar<NewRadarDisplay>(screens, "NewRadarPanel", 1);
    Object& routes = addRect(radar.object(), "Routes", faceLayout());
    routes.add<Mask>(round);
    radar.pathLines = routes;
    radar.pathLineTemplate = {"pathLine", furnishPathLine};
}

} // namespace zv::hud
