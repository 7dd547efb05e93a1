// The sign on the hot zone.
#include "scenes/hud/parts.h"

#include "aircraft/aircraft.h"
#include "scenes/hud/furniture.h"
#include "shift/main.h"
#include "shift/picking.h"

#include <fmt/format.h>

namespace zv::hud {
namespace {

/// Lights the hot zone while a tap on it would select somebody, and says who.
class HotZoneCue : public Component {
public:
    HotZoneCue(const clickScript& picker, Object& sign, Text& who)
        : picker_(picker), sign_(sign), who_(who) {}

private:
    static constexpr float period = 0.1f;

    // Looks for a waiting aircraft ten times a second rather than at every frame.
    void start() override { every(0, period, &HotZoneCue::refresh); }

    void refresh() {
        // Outside `ControlRoom::off` nobody is looked up, and the null result hides the sign.
        const Aircraft* waiting = Main::controlRoom == ControlRoom::off ? picker_->longestWaiting() : nullptr;
        sign_->setActive(waiting != nullptr);
        // The text is formatted only when it does not already start with the waiting aircraft's
        // callsign. While nobody waits the old text stays, unseen because the sign is inactive.
        if (waiting && !who_->text.starts_with(waiting->callsign))
            who_->text = fmt::format("{}  {}", waiting->callsign, waiting->typeOfPlane);
    }

    Ref<const clickScript> picker_;
    Ref<Object> sign_;
    Ref<Text> who_;
};

} // namespace

void addHotZoneCue(Object& toolbar, KingstonJamaica& shift) {
    constexpr float inset = 4;
    const Area zone = clickScript::hotZone();
    // The zone is in screen pixels and the layout in interface units, hence the division. A zone
    // 800 pixels wide at a scale of 2 gives 400 less both margins, capped at 296.
    const Vec2 size{std::min(zone.size.x / scale() - 2 * margin, 296.0f), zone.size.y / scale() - inset};

    Object& overlay = addScreenLayer(toolbar, "radarOverlayDisplays");
    shift.radarOverlayDisplays = overlay;
    // The aircraft panel and the shift controller both hold this layer, so they must be given the
    // same one.
    shift.object().require<AircraftPanel>().radarOverlayDisplays = overlay;

    // A tab that rises from the screen's edge. It takes no presses: the zone itself does.
    const float hidden = theme::panelRadius;
    Object& sign = addRect(overlay, "HotZoneCue", {anchors::bottomRight, {-margin, 0}, size});
    // The tab is taller than the sign by its corner radius and hangs from the sign's top. The
    // surplus lies below the screen's edge, so the lower round corners are out of sight.
    addRect(sign, "Tab", {.anchor = anchors::top, .size = size + Vec2{0, hidden}})
        .add<Image>(
            theme::accent,
            ImageStyle{.cornerRadius = hidden, .shade = colours::white.shaded(0.9f), .shadowSize = 10});
    theme::addIcon(sign, "Icon", {anchors::left, {10, 0}, Vec2{26}}, Icon::touchApp, theme::inkOnAccent);
    theme::addLabel(sign, "Call", {anchors::left, {42, 0}, {136, 24}}, "READY TO TAXI",
                    {.font = Font::bold, .size = 16, .align = anchors::left}, theme::inkOnAccent);
    Text& who = theme::addLabel(sign, "Who", {anchors::right, {-14, 0}, {108, 24}}, "",
                                {.font = Font::cockpitBold, .size = 13, .align = anchors::right},
                                theme::inkOnAccent.withAlpha(0.8f));
    // Counts as furniture only while the sign is shown, since `Furniture::list` passes over pieces
    // that are not live.
    sign.add<Furniture>();
    sign.setActive(false);
    // The cue sits on the toolbar and not on the sign, which it switches off itself: there it
    // could not count on running to switch the sign on again.
    toolbar.add<HotZoneCue>(shift.object().require<clickScript>(), sign, who);
}

} // namespace zv::hud
