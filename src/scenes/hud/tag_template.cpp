// The data tag as it is cloned. `TagDresser` fits it to its words and its aircraft.
#include "scenes/hud/parts.h"

#include "engine/ui/canvas.h"

namespace zv::hud {
namespace {

const Vec2 plateSize{84, 48};
constexpr float lineWidth = 1.8f;

/// White with a shadow, to be seen against sky and concrete alike.
void addLeader(Object& panel, std::string name) {
    addRect(panel, std::move(name), {.anchor = anchors::bottom, .size = {lineWidth, 0}})
        .add<Image>(colours::white, ImageStyle{.shadowSize = 2.5f});
}

void furnishTag(Object& tag) {
    tag.add<Canvas>(scale(), -1);
    // The plate stands on its pivot, and so never covers a far aircraft, whose leader is short.
    Object& panel = addRect(tag, "DataTagPanel", {.size = plateSize, .pivot = anchors::bottom});

    for (const char* name : {"line_down", "line_left", "line_right"})
        addLeader(panel, name);

    Object& plate = addRect(panel, "Image", Layout::fill());
    plate.add<Image>(theme::night, ImageStyle{.cornerRadius = 5, .borderColour = theme::accent});
    plate.add<CanvasGroup>().alpha = 0.92f;
    addRect(panel, "box",
            {.anchor = anchors::left, .position = {4, 0}, .size = {2.5f, -10}, .stretch = {0, 1}})
        .add<Image>(theme::faintInk, ImageStyle{.cornerRadius = 1.5f});

    theme::addLabel(panel, "SuperText", {anchors::left, {10, 0}, {120, 60}}, "",
                    {.font = Font::cockpitBold, .size = 11.5f, .align = anchors::left, .lineSpacing = 1.14f},
                    colours::white);
    theme::addLabel(panel, "EmrText", {anchors::top, {0, 0}, {60, 20}, anchors::bottom}, "",
                    {.font = Font::cockpitBold, .size = 15, .tracking = 0.1f, .halo = true}, theme::alarm);
}

} // namespace

Prefab dataTagTemplate() {
    return {"acLabel", furnishTag};
}

} // namespace zv::hud
