#include "scenes/hud/tag_dresser.h"

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"
#include "engine/graphics/camera.h"
#include "scenes/theme.h"
#include "state/game_manager.h"

namespace zv {
namespace {

const Vec2 platePadding{16, 8};
/// The share of the way to the aircraft's middle that a leader covers.
constexpr float leaderShare = 0.75f;

/// Letters darker than this, as a slowed aircraft's are, get a pale plate.
constexpr float darkInk = 0.25f;
constexpr Colour palePlate = Colour::hex(0xf2f7ff);
constexpr Colour arrivalStripe = Colour::hex(0x4fc3f7);

Colour stripeColour(const Aircraft& aircraft) {
    switch (aircraft.flightPhase) {
    case FlightPhase::loading: return theme::faintInk;
    case FlightPhase::requestingTaxi: return theme::accent;
    default: return aircraft.isDeparture() ? theme::good : arrivalStripe;
    }
}

} // namespace

void TagDresser::update() {
    const auto& pool = GameManager::activeAirport->aircraftScriptList;
    while (tags_.size() < pool.size())
        adopt(*pool[tags_.size()]);

    if (const Camera* camera = Camera::findMain())
        for (const Tag& tag : tags_)
            if (tag.canvas->live() && tag.aircraft->aircraftLabelText)
                dress(tag, *camera);
}

void TagDresser::adopt(Aircraft& aircraft) {
    const Object& panel = aircraft.aircraftLabel->child("DataTagPanel");
    tags_.push_back({
        .aircraft = aircraft,
        .canvas = aircraft.aircraftLabel->require<Canvas>(),
        .panel = panel.require<Rect>(),
        .plate = panel.child("Image").require<Image>(),
        .stripe = panel.child("box").require<Image>(),
        .lineDown = panel.child("line_down").require<Rect>(),
        .lineLeft = panel.child("line_left").require<Rect>(),
        .lineRight = panel.child("line_right").require<Rect>(),
    });
}

void TagDresser::dress(const Tag& tag, const Camera& camera) {
    const Aircraft& aircraft = *tag.aircraft;
    Text& words = *aircraft.aircraftLabelText;
    const Vec2 size = words.layout().extent + platePadding;
    tag.panel->setSize(size);

    // A right click takes the plate away, and then the letters need their own rim.
    const float plateAlpha = tag.plate->colour.a;
    tag.plate->colour = (words.colour.luminance() < darkInk ? palePlate : theme::night).withAlpha(plateAlpha);
    tag.stripe->colour = stripeColour(aircraft).withAlpha(plateAlpha);
    words.style.halo = plateAlpha == 0;

    const Vec3 spot = camera.worldToScreen(aircraft.transform().position());
    tag.canvas->order = aircraft.planeIsSelected ? -1 : -2 - static_cast<int>(spot.z);

    const Vec2 reach = glm::abs(Vec2{tag.panel->transform().toLocal(spot)}) * leaderShare;
    const float width = tag.lineDown->size().x;
    const Vec2 sideways{std::max(reach.x - size.x / 2, 0.0f), width};
    tag.lineDown->setSize({width, reach.y});
    tag.lineLeft->setSize(sideways);
    tag.lineRight->setSize(sideways);
}

} // namespace zv
