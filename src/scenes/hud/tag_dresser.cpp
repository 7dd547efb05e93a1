#include "scenes/hud/tag_dresser.h"

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"
#include "engine/graphics/camera.h"
#include "scenes/hud/clearing.h"
#include "scenes/hud/furniture.h"
#include "scenes/hud/parts.h"
#include "state/game_manager.h"

namespace zv {
namespace {

// In layout units.
const Vec2 platePadding{17, 10};
constexpr float plateGap = 2;
/// The least of an aircraft that is kept in sight, above its wheels.
const Vec2 aircraftSize{30, 14};
constexpr float farthestShift = 230;

/// The share of the way to its goal that a plate covers in a step.
constexpr float glide = 0.18f;
/// A leader stops short of its aircraft by this share of the way from the pivot.
constexpr float leaderShortfall = 0.25f;

/// Letters darker than this, as a slowed aircraft's are, get a pale plate.
constexpr float darkInk = 0.25f;
constexpr Colour palePlate = Colour::hex(0xf2f7ff);
constexpr Colour arrivalStripe = Colour::hex(0x4fc3f7);

/// Nothing more will come of this flight until it is given an instruction.
bool awaitsInstruction(const Aircraft& aircraft) {
    using enum FlightPhase;
    const bool standing = aircraft.speed == 0 && aircraft.stopForTraffic == Aircraft::nobody;
    switch (aircraft.flightPhase) {
    case requestingTaxi:
    case goAround:
    case runwayChange: return true;
    case taxiOut:
    case taxiShort:
        return standing && aircraft.instruction == Instruction::holdShort &&
               (aircraft.finishedPushbackTurns || !aircraft.isDeparture());
    case pastHoldLine: return standing && aircraft.instruction == Instruction::lineUp;
    default: return false;
    }
}

Colour stripeColour(const Aircraft& aircraft) {
    switch (aircraft.flightPhase) {
    case FlightPhase::loading: return theme::faintInk;
    case FlightPhase::requestingTaxi: return theme::accent;
    default: return aircraft.isDeparture() ? theme::good : arrivalStripe;
    }
}

} // namespace

bool TagDresser::Tag::shown() const {
    return canvas->live() && aircraft->aircraftLabelText;
}

void TagDresser::update() {
    const auto& pool = GameManager::activeAirport->aircraftScriptList;
    while (tags_.size() < pool.size())
        adopt(*pool[tags_.size()]);
    const Camera* camera = Camera::findMain();
    if (!camera)
        return;

    hud::Furniture::list(taken_);
    const Vec2 size = aircraftSize * hud::scale();
    for (Tag& tag : tags_) {
        if (tag.shown()) {
            tag.spot = camera->worldToScreen(tag.aircraft->transform().position());
            taken_.push_back({tag.spot - anchors::bottom * size, size});
        }
    }
    // Always in the same order, so that of two plates it is always the same one that gives way.
    for (Tag& tag : tags_) {
        if (tag.shown()) {
            dress(tag);
            makeRoomFor(tag);
            drawLeader(tag);
        }
        tag.seen = tag.shown();
    }
}

void TagDresser::adopt(Aircraft& aircraft) {
    const Object& panel = aircraft.aircraftLabel->child("DataTagPanel");
    const auto leader = [&](std::string_view name) -> Rect& { return panel.child(name).require<Rect>(); };
    tags_.push_back({
        .aircraft = aircraft,
        .canvas = aircraft.aircraftLabel->require<Canvas>(),
        .panel = panel.require<Rect>(),
        .plate = panel.child("Image").require<Image>(),
        .stripe = panel.child("box").require<Image>(),
        .leaders = {leader("line_down"), leader("line_left"), leader("line_right")},
    });
}

void TagDresser::dress(const Tag& tag) {
    const Aircraft& aircraft = *tag.aircraft;
    Text& words = *aircraft.aircraftLabelText;
    tag.panel->setSize(words.layout().extent + platePadding);

    // A right click takes the plate away, and then the letters need their own rim.
    const float plateAlpha = tag.plate->colour.a;
    tag.plate->colour = (words.colour.luminance() < darkInk ? palePlate : theme::night).withAlpha(plateAlpha);
    tag.plate->style.borderWidth = awaitsInstruction(aircraft) ? 2 : 0;
    tag.stripe->colour = stripeColour(aircraft).withAlpha(plateAlpha);
    words.style.halo = plateAlpha == 0;
}

void TagDresser::makeRoomFor(Tag& tag) {
    const float scale = hud::scale();
    const Vec2 size = tag.panel->size() * scale;
    Area home = Area{Vec2{tag.panel->transform().position()} - anchors::bottom * size, size}.widened(
        plateGap * scale);
    if (const Text& mark = *tag.aircraft->aircraftLabelEmrText; !mark.text.empty())
        home.size.y += mark.rect().size().y * scale;

    // The tag of an aircraft that has left the screen goes after it.
    const Area whole{.size = screen().size()};
    const hud::RoomWanted wanted{home, whole, farthestShift * scale, tag.goal};
    tag.goal = whole.contains(tag.spot) ? hud::findClearing(wanted, taken_).value_or(Vec2{0}) : Vec2{0};
    taken_.push_back({home.origin + tag.goal, home.size});

    tag.shift = tag.seen ? glm::mix(tag.shift, tag.goal, glide) : tag.goal;
    tag.panel->setPivot(anchors::bottom - tag.shift / size);

    // A leader passes behind the plates below its own.
    const int height = std::max(static_cast<int>(home.origin.y + tag.shift.y), 0);
    tag.canvas->order = tag.aircraft->planeIsSelected ? -1 : -2 - height;
}

/// From the nearest point of the plate, in the panel's own space.
void TagDresser::drawLeader(const Tag& tag) {
    const Vec2 aircraft{tag.panel->transform().toLocal({tag.spot, 0})};
    const Area plate = tag.panel->local().widened(-platePadding.y / 2);
    const Vec2 from = glm::clamp(aircraft, plate.origin, plate.end());
    const float length = glm::distance(from, aircraft) - leaderShortfall * glm::length(aircraft);
    for (const Ref<Rect>& leader : tag.leaders) {
        if (leader->live()) {
            leader->setSize({leader->size().x, std::max(length, 0.0f)});
            leader->transform().setLocalPosition({from, 0});
            leader->transform().setLocalEulerAngles({0, 0, -headingOf(aircraft - from)});
        }
    }
}

} // namespace zv
