/*
 * Draws the aircraft pool as targets on a radar panel. start loads the sprites and sets two
 * timers: init makes one target for each aircraft, and updateRadar then moves one target a tick
 * and recolours those that are live. Target, aircraft and click number share one index, so the
 * pool's order and size must not change after init. Subclasses decide which heights show and how
 * ordinary aircraft are coloured.
 */
#include "presentation/radar/radar_scope.h"

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "shift/picking.h"
#include "state/game_manager.h"

namespace zv {
namespace {

constexpr float tickSeconds = 0.02f;
constexpr float targetsAcross = 3.5f;

/// In the order of `RadarScope::Symbol`.
constexpr std::array spriteNames{"radarAircraftRed",   "radarAircraftBlue",  "radarAircraftOrange",
                                 "radarAircraftWhite", "radarAircraftGreen", "radarAircraftYellow"};

const std::vector<Ref<Aircraft>>& pool() {
    return GameManager::activeAirport->aircraftScriptList;
}

} // namespace

// At a scale of 0.01611, a point 1000 units east of the origin lands 16.11 units from the centre
// on a panel 350 wide, and 32.22 on one 700 wide.
Vec2 RadarScope::adjustLinePositionForAirport(Vec2 mapPoint) const {
    const float scaler = width() / standardRadarWidth * calibration_.scale;
    return (mapPoint - calibration_.origin) * scaler;
}

Image& RadarScope::target(std::size_t index) const {
    return *targetList_.at(index);
}

void RadarScope::start() {
    RadarWindow::start();
    std::ranges::transform(spriteNames, sprites_.begin(), [](auto name) { return resources().sprite(name); });
    after(delays_.init, &RadarScope::init);
    every(delays_.firstTick, tickSeconds, &RadarScope::updateRadar);
}

void RadarScope::init() {
    for (std::size_t index = 0; index < pool().size(); ++index) {
        Object& clone = instantiate(targetTemplate, object());
        clone.require<RadarTargetClickScript>().aircraftNumber = static_cast<int>(index);
        clone.setActive(false);
        targetList_.emplace_back(clone.require<Image>());
    }
    sizeTargets();
}

void RadarScope::updateRadar() {
    // Ticks that come before init find no targets, and the remainder below would divide by zero.
    if (targetList_.empty())
        return;
    const auto& aircraft = pool();
    plot(next_, *aircraft[next_]);
    // At 50 ticks a second, a pool of 25 has each target moved every half second.
    next_ = (next_ + 1) % targetList_.size();

    // Colours do not wait for the sweep, so a selection or an emergency shows at the next tick.
    for (std::size_t index = 0; index < targetList_.size(); ++index)
        if (Image& symbol = *targetList_[index]; symbol.live())
            setTargetColor(symbol, *aircraft[index]);
}

void RadarScope::plot(std::size_t index, const Aircraft& aircraft) {
    const Vec3 position = aircraft.transform().position();
    const Vec2 spot = adjustLinePositionForAirport(onMap(position));
    // The reach grows with the panel, so resizing does not change which aircraft are in range: 166
    // at a width of 350, 332 at 700.
    const float limit = width() / standardRadarWidth * standardReach;
    const bool shown = aircraft.object().active() && showsHeight(position.y) && std::abs(spot.x) <= limit &&
                       std::abs(spot.y) <= limit;

    Object& symbol = target(index).object();
    symbol.setActive(shown);
    if (shown) {
        // The corners of the square reach past the round face. A target there waits on the rim.
        const float rim = width() / standardRadarWidth * faceRadius;
        // With a rim of 150, a spot at (160, 120) is 200 out and is scaled by 0.75 to (120, 90).
        // Inside the rim the factor is 1, and the maximum also keeps a spot at the centre from
        // dividing by zero.
        symbol.transform().setLocalPosition({spot * (rim / std::max(glm::length(spot), rim)), 0});
        // Yaw runs clockwise and a turn about z anticlockwise, hence the minus.
        symbol.transform().setLocalEulerAngles({0, 0, -aircraft.transform().localEulerAngles().y});
    }
}

void RadarScope::setTargetColor(Image& target, const Aircraft& aircraft) const {
    // An emergency outranks selection, so a selected aircraft in trouble is yellow, not green.
    const Symbol symbol = aircraft.emergencyInEffect ? Symbol::yellow
                          : aircraft.planeIsSelected ? Symbol::green
                                                     : ordinarySymbol(aircraft);
    target.sprite = sprites_[indexOf(symbol)];
}

/// The chart behind the targets grows with the panel at once, so they cannot wait for their turns.
void RadarScope::resized() {
    sizeTargets();
    for (std::size_t index = 0; index < targetList_.size(); ++index) {
        plot(index, *pool()[index]);
        setTargetColor(target(index), *pool()[index]);
    }
}

void RadarScope::sizeTargets() {
    // Targets shrink with a narrow panel but stop growing at standard width: about 57 units at
    // 200, and 100 from 350 up.
    const Vec2 size{std::min(width(), standardRadarWidth) / targetsAcross};
    for (const Ref<Image>& symbol : targetList_)
        symbol->rect().setSize(size);
}

} // namespace zv
