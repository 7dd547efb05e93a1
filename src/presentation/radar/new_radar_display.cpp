/*
 * Adds route legs to the shared radar scope and picks the aircraft that fly high enough to show.
 * init makes a fixed set of lines for each aircraft, and plot then reuses them whenever the scope
 * moves that aircraft's target, so legs are refreshed in the same turn as the target.
 */
#include "presentation/radar/new_radar_display.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "state/game_manager.h"

#include <cmath>

namespace zv {
namespace {

constexpr RadarWindow::Keys keys{
    .previouslySaved = "radarSettingsPreviouslySaved_G",
    .x = "savedRadarX",
    .y = "savedRadarY",
    .width = "savedRadarSizeDeltaX",
    .height = "savedRadarSizeDeltaY",
    .resolution = "savedRadarResolution",
};

constexpr float lowestShown = 10;
constexpr float lineThickness = 0.02f;
// The template is 100 units long, so a leg of 40 panel units needs a scale of 0.4.
constexpr float lineStretchPerUnit = 0.01f;
/// Degrees to a radian, as the radar rounds them when it turns a leg.
constexpr float legDegreesPerRadian = 57.3f;

// An empty route makes plot hide all the legs. Height and distance play no part here, so legs can
// show while the target itself is hidden.
std::span<Waypoint* const> routeShown(const Aircraft& aircraft) {
    if (aircraft.object().active() && aircraft.updatePathDisplay && aircraft.aircraftPath)
        return aircraft.aircraftPath->waypointList;
    return {};
}

} // namespace

NewRadarDisplay::NewRadarDisplay()
    : RadarScope(keys, {.init = 0.1f, .firstTick = 0.515f}, radarCalibration(GameManager::airport)) {}

// updateRadar does nothing until RadarScope::init has filled the target list, so plot finds the
// lines already made.
void NewRadarDisplay::init() {
    pathLineList_.resize(GameManager::activeAirport->aircraftList.size());
    for (auto& legs : pathLineList_) {
        for (Ref<Object>& line : legs) {
            line = instantiate(pathLineTemplate, *pathLines);
            line->setActive(false);
        }
    }
    RadarScope::init();
}

void NewRadarDisplay::plot(std::size_t index, const Aircraft& aircraft) {
    RadarScope::plot(index, aircraft);

    const auto route = routeShown(aircraft);
    Vec2 from = onMap(aircraft.transform().position());
    for (std::size_t leg = 0; leg < legsShown; ++leg) {
        Object& line = *pathLineList_[index][leg];
        // With three waypoints left, legs 0 to 2 show and 3 and 4 are hidden. Lines left over from
        // a longer route are cleared in this way.
        line.setActive(leg < route.size());
        if (line.active()) {
            const Vec2 to{route[leg]->x, route[leg]->z};
            setPathLine(line, from, to);
            // Each leg begins where the last one ended; the first begins at the aircraft.
            from = to;
        }
    }
}

bool NewRadarDisplay::showsHeight(float height) const {
    return height >= lowestShown;
}

RadarScope::Symbol NewRadarDisplay::ordinarySymbol(const Aircraft& aircraft) const {
    switch (aircraft.speedAdjustment) {
    case SpeedAdjustment::faster: return Symbol::red;
    case SpeedAdjustment::slower: return Symbol::blue;
    case SpeedAdjustment::normal: break;
    }
    return Symbol::white;
}

void NewRadarDisplay::setPathLine(Object& line, Vec2 startPos, Vec2 endPos) const {
    const Vec2 a = adjustLinePositionForAirport(startPos);
    const Vec2 b = adjustLinePositionForAirport(endPos);
    // The line is stretched about its middle, so it is placed halfway between its ends.
    line.transform().setLocalPosition({(a + b) / 2.0f, 0});
    line.transform().setLocalScale({lineThickness, glm::distance(a, b) * lineStretchPerUnit, lineThickness});
    const Vec2 along = b - a;
    // With x before y, atan2 measures clockwise from north, while a positive turn about z is
    // anticlockwise, hence the minus. A leg due east gives about -90.
    line.transform().setLocalEulerAngles({0, 0, -std::atan2(along.x, along.y) * legDegreesPerRadian});
}

} // namespace zv
