/*
 * Builds the main hall of an airport in one of eight styles. buildHall picks the style, and most
 * of the styles then divide the length into an odd number of bays with inBays, so that there is a
 * middle one to make taller or grander and the rest mirror each other around it. addWing supplies
 * the glazed storey with a roof that several of them share. Within a bay, nested Placed frames
 * lift each tier onto the one below, so heights are counted from the tier and not from the ground.
 */
#include "art/airport/buildings.h"

#include "art/airport/groundwork.h"
#include "art/props.h"

namespace zv {
namespace {

/// Calls `build(width, rank)` in the middle of each of an odd number of bays along x, about `bay` wide.
/// The rank is 0 for the middle one and counts outward.
template <class Build>
void inBays(Fabric& fabric, float length, float bay, Build build) {
    // Rounding down and then doubling keeps the count odd. A length of 400 at a bay of 125 gives 3
    // bays of 133; one of 240 gives a single bay of 240, so a bay can come out almost twice as
    // wide as asked.
    const int aside = static_cast<int>(length / bay / 2);
    const float width = length / static_cast<float>(2 * aside + 1);
    for (int i = -aside; i <= aside; ++i) {
        const Fabric::Placed placed(fabric, axisX * width * static_cast<float>(i));
        build(width, std::abs(i));
    }
}

/// A glazed storey under a roof whose ridge runs along x, or from front to back if `crosswise`.
void addWing(Fabric& fabric, Vec3 size, float eaves, RoofSection section, bool crosswise,
             const AirportStyle& style) {
    // `size.y` is the height to the ridge and the roof gets what remains above `eaves`, so it must
    // be the larger of the two.
    raiseWalls(fabric, rectangle(onMap(size)), 0, {style.windows(eaves)});
    const Fabric::Placed placed(fabric, axisY * eaves, crosswise ? 90 : 0);
    // The roof is turned by 90 degrees, so its length and width are swapped first to cover the
    // same ground: a wing 48 wide and 60 deep needs a roof 60 long and 48 across.
    const Vec2 span = crosswise ? Vec2{size.z, size.x} : onMap(size);
    addRoof(fabric, section, atHeight(span, size.y - eaves), style.glazedRoof());
}

/// Tiled roofs in two tiers, with a louvred lantern between to let the heat out.
void pavilions(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    inBays(fabric, size.x, 125, [&](float width, int rank) {
        constexpr float share = 0.55f;
        const Vec2 span = Vec2{width - 20, size.z - 6} * (rank % 2 == 0 ? 1 : 0.82f);
        const float eaves = raiseWalls(fabric, rectangle(span), 0, {style.windows(rank == 0 ? 11 : 5.5f)});
        const float rise = size.y * 0.5f;
        const Fabric::Placed lower(fabric, axisY * eaves);
        addHippedRoof(fabric, atHeight(span, rise), style.glazedRoof(), share);
        // The lantern fills the opening where the lower roof is cut off at `share`. Both sides
        // lose the same amount, as the hips close in equally: a span of 114 by 94 becomes 120 by
        // 100, less 55, so 65 by 45.
        const Vec2 lantern = span + 6.0f - (std::min(span.x, span.y) + 6) * share;
        // The lantern's walls are raised in the `lower` frame before `upper` takes effect, so the
        // height they return is counted from the eaves, as `upper` needs.
        const Fabric::Placed upper(fabric, axisY * raiseWalls(fabric, rectangle(lantern), rise,
                                                              {{5, style.frame, 7, 2, style.accent}}));
        addHippedRoof(fabric, atHeight(lantern, rise), style.glazedRoof());
    });
}

/// Like the boats that serve the island: round-ended decks and raked funnels.
void ferryDecks(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    float level = 0;
    for (const Vec2 share : {Vec2{0.86f, 0.9f}, Vec2{0.56f, 0.6f}}) {
        const Outline outline = roundCorners(rectangle(onMap(size) * share), size.z, true, 22.5f);
        level = raiseWalls(fabric, outline, level, {{1.5f, style.wall}, style.windows(size.y * 0.3f)});
        layDeck(fabric, grown(outline, 3), level, share.x > 0.8f ? Colour::hex(0xd9b98a) : style.roof,
                style.frame);
        // Steps from the top of the walls to the surface of the deck that was just laid, where the
        // next storey or the funnels stand.
        level += 1.6f;
    }
    inBays(fabric, size.x * 0.42f, 100, [&](float, int) {
        // Leans the funnels by 8 degrees and stretches them lengthwise into ovals. They start 2
        // below the deck so that the tilted foot shows no gap. Only `solid` is moved, so anything
        // added here must go there too.
        const MeshBuilder::Placed raked(fabric.solid, axisY * (level - 2), {0, 0, 8}, {1.7f, 1, 1});
        float bottom = 0;
        for (const auto& [top, colour] :
             {std::pair{14.0f, style.accent}, {17.0f, style.frame}, {21.0f, style.plinth}})
            fabric.solid.paint(colour, finish::paintGloss)
                .tube(axisY * std::exchange(bottom, top), axisY * top, 7, 7, 12);
    });
}

/// A range of snowy peaks.
void tents(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    const Fabric::Placed eaves(
        fabric, axisY * raiseWalls(fabric, rectangle(onMap(size) - 8.0f), 0, {style.curtainWall(7)}));
    inBays(fabric, size.x, 62, [&](float width, int rank) {
        for (const float side : {-1.0f, 1.0f}) {
            const Fabric::Placed placed(fabric, axisZ * side * size.z / 4.0f);
            // Makes a chequered pattern: even ranks are tall at the back and odd ones at the
            // front, so a tall peak has a low one beside it and across from it.
            const bool tall = (rank % 2 == 0) == (side < 0);
            addTent(fabric, {width, size.y * (tall ? 1.75f : 1.15f), size.z / 2}, Colour::hex(0xeeece6));
        }
    });
}

/// Stepped limestone wings either side of a drum with a copper dome.
void rotunda(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    const Outline wings = rectangle(onMap(size) * Vec2{0.92f, 0.8f});
    const float deck = raiseWalls(fabric, wings, 0, {style.windows(8), {2, style.wall}});
    layDeck(fabric, wings, deck, style.deck, style.frame);
    inBays(fabric, size.x * 0.92f, 150, [&](float width, int rank) {
        if (rank > 0) {
            const Fabric::Placed placed(fabric, axisY * (deck + 1.6f));
            addHippedRoof(fabric, {width * 0.75f, 10, size.z * 0.55f}, style.glazedRoof());
            return;
        }
        // The drum starts from the ground and rises through the wings' deck, unlike the side
        // roofs, which stand on it.
        float level = 0;
        float radius = size.z * 0.56f;
        for (const float height : {size.y * 0.85f, size.y * 0.3f}) {
            const Outline drum = circleOutline(Vec2{0}, radius, 16);
            level = raiseWalls(fabric, drum, level, {style.windows(height), {2, style.accent}});
            layDeck(fabric, drum, level, style.deck, style.frame);
            // Runs after the last drum as well, so the dome is sized from a radius that no drum
            // has. For a depth of 100 the drums are 56 and 41.4, `radius` ends at 30.7, and the
            // dome of 38.3 fits inside the upper drum.
            radius *= 0.74f;
        }
        const Fabric::Placed placed(fabric, axisY * level);
        addDome(fabric, radius * 1.25f, radius * 0.95f, style.roof);
    });
}

/// Cedar and glass under one swell of planted roof.
void boathouse(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    addWing(fabric, size + axisY * 3.0f, 5, RoofSection::wave, false, style);
}

/// One long steep roof, glazed gables toward the apron and stone chimneys.
void lodge(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    addWing(fabric, {size.x, size.y * 1.35f, size.z * 0.85f}, 3, RoofSection::gable, false, style);
    inBays(fabric, size.x, 130, [&](float width, int rank) {
        // The middle gable is 6 deeper than the others, so its face stands 3 proud of theirs at
        // front and back.
        const Vec3 gable = rank == 0 ? Vec3{84, size.y * 1.8f, size.z + 6} : Vec3{52, size.y * 1.15f, size.z};
        addWing(fabric, gable, 4, RoofSection::gable, true, style);
        fabric.trim.paint(style.wall);
        // Three bars fan out from the middle of the eaves line, 0.6 in front of the glass. One
        // reaches the ridge and the others the midpoints of the slopes: for a gable 44 high they
        // end at 44 and 24. The 4 here must match the eaves passed to addWing.
        for (const float z : {-gable.z / 2 - 0.6f, gable.z / 2 + 0.6f})
            for (const float x : {-0.25f, 0.0f, 0.25f})
                strut(fabric.trim, {0, 4, z}, {x * gable.x, 4 + (gable.y - 4) * (1 - 2 * std::abs(x)), z},
                      1.5f);
        // One chimney on each side of the middle; a hall shorter than 260 has a single bay and so
        // has none.
        if (rank == 1)
            fabric.solid.paint(style.plinth).box({width * 0.36f, size.y * 0.85f, 8}, {9, size.y * 1.7f, 7});
    });
}

/// Breakers rolling in, tallest in the middle.
void waves(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    inBays(fabric, size.x, 95, [&](float width, int rank) {
        // Ranks 0 to 3 stand at 1.7, 1.42, 1.14 and 0.86 times the height, and from rank 4 on the
        // floor of 0.8 holds.
        const float height = size.y * std::max(1.7f - 0.28f * static_cast<float>(rank), 0.8f);
        addWing(fabric, {width - 6.5f, height, size.z}, height * 0.3f, RoofSection::wave, true, style);
    });
}

/// A slate vault between brick cross-wings, with a white steeple and a gilded cap.
void brickVault(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    addWing(fabric, {size.x - 8, size.y, size.z * 0.8f}, 7, RoofSection::vault, false, style);
    inBays(fabric, size.x, 170, [&](float, int rank) {
        addWing(fabric, {48, size.y + 13, size.z}, size.y * 0.85f, RoofSection::gable, true, style);
        if (rank > 0)
            return;
        // The steeple's shaft starts inside the middle cross-wing, whose ridge is at `size.y +
        // 13`, so 9 of its 22 units show above the ridge.
        float level = raiseWalls(fabric, rectangle({19, 19}), size.y, {{22, style.wall}});
        layDeck(fabric, rectangle({19, 19}), level, style.frame, style.frame);
        // The belfry's eight sides are about 5.7 long, just over two piers of 2.4, so each still
        // gets one pane. A wider pier or a smaller radius would turn them into plain wall.
        level =
            raiseWalls(fabric, circleOutline(Vec2{0}, 7.5f, 8), level,
                       {{3, style.frame}, glazed(8, style.frame, style.glass, 8, 2.4f), {2, style.frame}});
        const Fabric::Placed placed(fabric, axisY * level);
        addDome(fabric, 8, 9, finish::safetyYellow);
    });
}

} // namespace

// `size.y` sets the proportions and is no upper limit: several styles rise well above it, such as
// the middle wave at 1.7 times.
void buildHall(Fabric& fabric, Vec3 size, const AirportStyle& style) {
    switch (style.architecture) {
    case Architecture::pavilions: return pavilions(fabric, size, style);
    case Architecture::ferryDecks: return ferryDecks(fabric, size, style);
    case Architecture::tents: return tents(fabric, size, style);
    case Architecture::rotunda: return rotunda(fabric, size, style);
    case Architecture::boathouse: return boathouse(fabric, size, style);
    case Architecture::lodge: return lodge(fabric, size, style);
    case Architecture::waves: return waves(fabric, size, style);
    case Architecture::brickVault: return brickVault(fabric, size, style);
    }
}

} // namespace zv
