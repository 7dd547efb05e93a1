/*
 * Draws the landscape once into a square grid of bytes, then answers questions about a place from
 * its cell. The constructor's order matters: districts, land, lakes and grounds, then roads,
 * bridges and landmarks. Cover needs both a district's number and the open flag, and building also
 * needs the taken flag to be clear. The landscape is held by reference and must outlive the map.
 */
#include "art/landscape/zoning.h"

#include <algorithm>

namespace zv {
namespace {

constexpr int side = 1600;
constexpr float cellSize = 25;

// A cell holds its district's number, from 1, and two flags.
constexpr std::uint8_t districtBits = 0x3f;
constexpr std::uint8_t open = 0x40;
constexpr std::uint8_t taken = 0x80;
constexpr std::uint8_t everything = 0xff;

Vec2 inCells(Vec2 offset) {
    return offset / cellSize + side / 2.0f;
}

int firstCellFrom(float place) {
    return static_cast<int>(std::clamp(std::ceil(place - 0.5f), 0.0f, static_cast<float>(side)));
}

} // namespace

Zoning::Zoning(const Landscape& landscape) : landscape_(landscape), cells_(side * side) {
    for (std::size_t i = 0; i < landscape.districts.size(); ++i)
        fill(landscape.districts[i].outline, 0, static_cast<std::uint8_t>(i + 1));
    for (const Shore& piece : landscape.land)
        fill(piece.outline, everything, open);
    // Keeping no bits wipes both the district and the open flag, so lakes must come after the
    // land.
    for (const Shore& lake : landscape.lakes)
        fill(lake.outline, 0, 0);
    fill(landscape.grounds, 0, 0);

    const auto takeBand = [this](Vec2 from, Vec2 to, float width) {
        // Half a cell more on each side, so that a narrow road cannot slip between cell centres: a
        // width of 10 marks a band of 35.
        const Vec2 aside = rightOf(directionOf(to - from)) * (width + cellSize) / 2.0f;
        fill(Outline{from - aside, from + aside, to + aside, to - aside}, everything, taken);
    };
    for (const Road& road : landscape.roads)
        for (std::size_t i = 1; i < road.line.size(); ++i)
            takeBand(road.line[i - 1], road.line[i], road.width);
    for (const Bridge& bridge : landscape.bridges)
        takeBand(bridge.from, bridge.to, Bridge::width);
    for (const Landmark& landmark : landscape.landmarks)
        fill(circleOutline(landmark.frame.origin, landmark.radius + cellSize, 12), everything, taken);
}

void Zoning::fill(std::span<const Vec2> polygon, std::uint8_t keep, std::uint8_t set) {
    std::vector<std::pair<int, int>> crossings; // row, column
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = inCells(polygon[i] - landscape_.centre);
        const Vec2 b = inCells(polygon[(i + 1) % polygon.size()] - landscape_.centre);
        // The upper end is left out, so a corner shared by two edges is not counted twice in
        // passing, and a level edge, which would divide by zero, adds nothing.
        for (int row = firstCellFrom(std::min(a.y, b.y)); row < firstCellFrom(std::max(a.y, b.y)); ++row)
            crossings.emplace_back(
                row, firstCellFrom(lerp(a.x, b.x, (static_cast<float>(row) + 0.5f - a.y) / (b.y - a.y))));
    }
    std::ranges::sort(crossings);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const auto row = cells_.begin() + crossings[i].first * side;
        std::for_each(row + crossings[i].second, row + crossings[i + 1].second,
                      [keep, set](std::uint8_t& cell) { cell = (cell & keep) | set; });
    }
}

std::uint8_t Zoning::cellAt(Vec2 point) const {
    // Floor rather than truncation, so that -0.3 falls in cell -1, off the map, and not in cell 0.
    const Int2 cell{glm::floor(inCells(point - landscape_.centre))};
    const bool onTheMap = cell.x >= 0 && cell.y >= 0 && cell.x < side && cell.y < side;
    return onTheMap ? cells_[cell.y * side + cell.x] : 0;
}

const District* Zoning::coverAt(Vec2 point) const {
    const std::uint8_t cell = cellAt(point);
    return (cell & open) && (cell & districtBits) ? &landscape_.districts[(cell & districtBits) - 1]
                                                  : nullptr;
}

const District* Zoning::districtAt(Vec2 point) const {
    return cellAt(point) & taken ? nullptr : coverAt(point);
}

// Tests nine points: the middle, the corners and the middles of the sides. Addresses are compared,
// so the district must be the landscape's own and not a copy.
bool Zoning::roomFor(const District& district, Vec2 middle, float halfSide) const {
    for (const float east : {0.0f, -halfSide, halfSide})
        for (const float north : {0.0f, -halfSide, halfSide})
            if (districtAt(middle + Vec2{east, north}) != &district)
                return false;
    return true;
}

} // namespace zv
