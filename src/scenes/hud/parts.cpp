/*
 * Works out the measures in which the interface is laid out, and builds screen-filling layers and
 * captioned tiles. The measures are computed at every call from the screen as it is then, whereas
 * a layer takes its size and scale once, when it is built. The phone layout's figures come from a
 * table, whose row for the path must hold the value asked for.
 */
#include "scenes/hud/parts.h"

#include "engine/ui/canvas.h"
#include "frontend/phone_layouts/phone_layouts.h"
#include "state/game_manager.h"

namespace zv::hud {
namespace {

class StayInSight : public Component {
private:
    // The world position, so that a parent that moves away does not take the layer along.
    void update() override { transform().setPosition(Vec3{0}); }
};

const PhoneLayoutRow& phoneRow(std::string_view path) {
    return mobile_scenes_UI.row("Panels/" + std::string{path});
}

} // namespace

float scale() {
    return Canvas::scaleToFit({Screen::leastWidth, Screen::leastHeight});
}

Vec2 screenSize() {
    return screen().size() / scale();
}

float fromRulePixels(float pixels) {
    return pixels * resAdjustmentFor(screen().width()) / scale();
}

float phoneScale(std::string_view path) {
    return phoneRow(path).scale->x;
}

Vec2 phonePosition(std::string_view path) {
    return *phoneRow(path).position;
}

Object& addScreenLayer(Object& parent, std::string name, float unit) {
    Object& layer =
        addRect(parent, std::move(name), {.anchor = anchors::bottomLeft, .size = screenSize() / unit});
    // Divides out the parent's scale, read from x alone: under a parent at 2, with a unit of 1 and
    // a scale() of 1.5, the factor is 0.75 and the layer ends at 1.5.
    const float factor = unit * scale() / parent.transform().scale().x;
    layer.transform().setLocalScale({factor, factor, 1});
    layer.transform().setPosition(Vec3{0});
    return layer;
}

void keepInSight(Object& layer) {
    layer.add<StayInSight>();
}

Button& addTile(Object& parent, std::string name, const Layout& layout, const theme::ButtonFace& face,
                std::function<void()> onClick) {
    Button& button = theme::addButton(parent, std::move(name), layout, {.icon = face.icon, .tone = face.tone},
                                      std::move(onClick));
    Text& icon = button.object().child("Icon").require<Text>();
    icon.style.size = 28;
    icon.rect().setAnchoredPosition({0, 9});
    theme::addLabel(button.object(), "Text",
                    {.anchor = anchors::bottom, .position = {0, 6}, .size = {-8, 16}, .stretch = {1, 0}},
                    face.caption, {.font = Font::bold, .size = 12.5f}, icon.colour);
    return button;
}

} // namespace zv::hud
