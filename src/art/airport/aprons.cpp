#include "art/airport/pavement.h"

#include "engine/noise.h"

#include <algorithm>

namespace zv {
namespace {

constexpr float slabSize = 36;
constexpr float jointWidth = 0.5f;
constexpr float shoulderWidth = 9;
/// From a terminal's wall to the middle of the road that runs round it, below the jet bridges' walkways.
constexpr float roadOffset = 31;
constexpr float roadWidth = 15;

/// The first and the last row of slabs that an outline reaches, counted ahead of `grid`.
std::pair<int, int> rowsOf(const Outline& outline, const plan::Frame& grid) {
    const auto rowAt = [&](Vec2 point) {
        return static_cast<int>(std::floor(grid.measure(point).x / slabSize));
    };
    const auto [first, last] = std::ranges::minmax(outline, {}, rowAt);
    return {rowAt(first), rowAt(last)};
}

/// All aprons share one grid, so that those which overlap agree.
void castSlabs(MeshBuilder& layer, const Outline& outline, const plan::Frame& grid) {
    const plan::Frame crossGrid{grid.origin, grid.heading + 90};
    const auto [firstRow, lastRow] = rowsOf(outline, grid);
    const auto [firstColumn, lastColumn] = rowsOf(outline, crossGrid);
    const auto slice = [](const Outline& shape, const plan::Frame& frame, int row, float thickness) {
        return plan::sliced(shape, frame, static_cast<float>(row) * slabSize, thickness);
    };

    for (int row = firstRow; row <= lastRow; ++row) {
        const Outline course = slice(outline, grid, row, slabSize);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const float age = cellNoise(row, column);
            const float weathering = noise(Vec2{row, column}, 5);
            layer.paint(
                paving::concrete.shaded(age < 0.04f ? 0.93f : 0.98f + 0.04f * age + 0.02f * weathering));
            fill(layer, slice(course, crossGrid, column, slabSize));
        }
    }
    layer.paint(paving::concrete.shaded(0.86f));
    for (int row = firstRow; row <= lastRow; ++row)
        fill(layer, slice(outline, grid, row, jointWidth));
    for (int column = firstColumn; column <= lastColumn; ++column)
        fill(layer, slice(outline, crossGrid, column, jointWidth));
}

void layServiceRoad(Groundwork& ground, const Airfield& field, const Building& building) {
    const auto open = [&](Vec2 point) {
        return onApron(field, point) && !onTaxiway(field, point, -10) &&
               std::ranges::none_of(field.buildings, [&](const Building& other) {
                   return &other != &building && other.servesStands() && other.covers(point, roadOffset - 1);
               });
    };
    const Outline ring = looped(roundCorners(grown(building.corners(), roadOffset), roadOffset, true));
    for (const Outline& road : stretches(ring, 6, open)) {
        stroke(ground.aprons.paint(lerp(paving::road, paving::concrete, 0.25f)), road, roadWidth);
        ground.markings.paint(paving::white);
        dash(ground.markings, road, 0.7f, 7);
        for (const float side : {-0.5f, 0.5f})
            stroke(ground.markings, shifted(road, side * roadWidth), 0.8f);
    }
}

} // namespace

bool onApron(const Airfield& field, Vec2 point, float margin) {
    return std::ranges::any_of(
        field.aprons, [&](const Apron& apron) { return signedDistance(point, apron.outline) < margin; });
}

void layAprons(Groundwork& ground, const Airfield& field) {
    for (const Apron& apron : field.aprons) {
        fill(ground.shoulders.paint(paving::shoulder),
             roundCorners(grown(apron.outline, shoulderWidth), shoulderWidth, true, 30));
        fill(ground.edgeLines.paint(paving::yellow.shaded(0.92f)), grown(apron.outline, 1.3f));
        castSlabs(ground.aprons, apron.outline, field.stands.back().frame);
    }
    for (const Building& building : field.buildings)
        if (building.servesStands())
            layServiceRoad(ground, field, building);
}

} // namespace zv
