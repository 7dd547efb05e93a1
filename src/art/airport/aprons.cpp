/*
 * Lays the concrete on which aircraft park, as flat shapes in the layers of a `Groundwork`.
 * `layAprons` draws each apron's shoulder, base and weathered slabs, then the stands, the joints
 * and the roads round the buildings that serve stands. Slabs and joints are counted in rows on one
 * grid frame; turning that frame by a quarter with `across` lets the same helpers count columns.
 */
#include "art/airport/pavement.h"

#include "art/props.h"
#include "engine/noise.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

constexpr Colour warmConcrete = Colour::hex(0xc7c3b6);
constexpr Colour coolConcrete = Colour::hex(0xb5b5af);
constexpr float slabSize = 36;
constexpr float jointWidth = 0.6f;
constexpr float shoulderWidth = 9;
/// From a terminal's wall to the middle of the road that runs round it, below the jet bridges' walkways.
constexpr float roadOffset = 31;
constexpr float roadWidth = 15;

/// The first and the last row of slabs that an outline reaches, counted ahead of `grid`.
std::pair<int, int> rowsOf(const Outline& outline, const plan::Frame& grid) {
    const auto rowAt = [&](Vec2 point) {
        // Rounding down, not towards zero, keeps rows behind the origin apart: an outline from -10
        // to 80 spans rows -1 to 2.
        return static_cast<int>(std::floor(grid.measure(point).x / slabSize));
    };
    const auto [first, last] = std::ranges::minmax(outline, {}, rowAt);
    return {rowAt(first), rowAt(last)};
}

Outline slice(const Outline& shape, const plan::Frame& grid, int row) {
    return plan::sliced(shape, grid, static_cast<float>(row) * slabSize, slabSize);
}

plan::Frame across(const plan::Frame& grid) {
    return {grid.origin, grid.heading + 90};
}

/// Whole stretches have been relaid in warmer or cooler concrete, and single slabs here and there.
void weatherSlabs(MeshBuilder& layer, const Outline& outline, const plan::Frame& grid) {
    constexpr float oddShare = 0.14f;
    constexpr float relaidBeyond = 0.42f;
    const auto [firstRow, lastRow] = rowsOf(outline, grid);
    const auto [firstColumn, lastColumn] = rowsOf(outline, across(grid));
    for (int row = firstRow; row <= lastRow; ++row) {
        const Outline course = slice(outline, grid, row);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const float age = cellNoise(row, column);
            const float pour = noise(Vec2{row, column}, 3.5f);
            // Slabs that are neither odd nor in a relaid stretch keep the base concrete. Both
            // noises depend on row and column alone, so overlapping aprons shade a shared slab
            // alike.
            if (age > oddShare && std::abs(pour) < relaidBeyond)
                continue;
            const Colour mix = age <= oddShare ? paving::concrete.shaded(0.95f)
                               : pour > 0      ? warmConcrete
                                               : coolConcrete;
            // Each slab is its row's slice cut again by column, which trims those at the edge to
            // the outline. An age of 0.5 leaves the colour as it is.
            fill(layer.paint(mix.shaded(0.985f + 0.03f * age)), slice(course, across(grid), column));
        }
    }
}

void cutJoints(MeshBuilder& layer, const Outline& outline, const plan::Frame& grid) {
    const auto [first, last] = rowsOf(outline, grid);
    // A joint lies at the near edge of its row. For an outline from -10 to 80 that means -36,
    // which misses it, then 0, 36 and 72.
    for (int row = first; row <= last; ++row)
        stroke(layer.paint(paving::black.withAlpha(0.17f)),
               chord(outline, grid, static_cast<float>(row) * slabSize), jointWidth);
}

void layServiceRoad(Groundwork& ground, const Airfield& field, const Building& building) {
    // The road breaks off where it would come nearer than 30 to another building that serves
    // stands, so that neighbours' rings do not run through each other. It may reach up to 10 into
    // a taxiway.
    const auto open = [&](Vec2 point) {
        return field.onApron(point) && !field.onTaxiway(point, -10) &&
               std::ranges::none_of(field.buildings, [&](const Building& other) {
                   return &other != &building && other.servesStands() && other.covers(point, roadOffset - 1);
               });
    };
    // The corner radius equals the offset, so the road keeps its distance from the building as it
    // rounds a corner.
    const Outline ring = looped(roundCorners(grown(building.corners(), roadOffset), roadOffset, true, 22.5f));
    for (const Outline& road : stretches(ring, 6, open)) {
        stroke(ground.apronLines.paint(lerp(paving::road, paving::concrete, 0.25f)), road, roadWidth);
        dash(ground.smallPrint.paint(paving::white), road, 0.8f, 8);
        for (const float side : {-0.5f, 0.5f})
            stroke(ground.markings.paint(paving::white), shifted(road, side * roadWidth), 0.9f);
    }
}

} // namespace

void layAprons(Groundwork& ground, const Airfield& field) {
    // All aprons share one grid, so that those which overlap agree.
    const plan::Frame& grid = field.stands.back().frame;
    for (const Apron& apron : field.aprons) {
        // The strip is centred on the edge, so half of its 18 lies outside the apron and the other
        // half under the concrete.
        ground.shoulders.paint(paving::shoulder)
            .strip(roundCorners(apron.outline, shoulderWidth, true, 30), 2 * shoulderWidth, pavementLevel,
                   true);
        fill(ground.aprons.paint(paving::concrete), apron.outline);
        weatherSlabs(ground.aprons, apron.outline, grid);
    }
    // A loop of its own, so that the stands come after the concrete of all aprons, even where
    // those overlap.
    for (const Stand& stand : field.stands)
        fill(ground.aprons.paint(paving::stand), envelopeOf(stand));
    for (const Apron& apron : field.aprons)
        for (const plan::Frame& way : {grid, across(grid)})
            cutJoints(ground.apronLines, apron.outline, way);
    for (const Building& building : field.buildings)
        if (building.servesStands())
            layServiceRoad(ground, field, building);
}

} // namespace zv
