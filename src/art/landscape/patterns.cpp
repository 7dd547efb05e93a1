/*
 * Paints square pictures cell by cell, for walls and for blocks seen from afar. The template
 * `pattern` makes the picture and hands each cell to a painter as a Square, which turns shares of
 * the cell into pixels. Later fills cover earlier ones, so each painter works from the background
 * up. The suburb takes its lots from the same function that places the modelled houses and trees,
 * so the two agree.
 */
#include "art/landscape/patterns.h"

#include "art/landscape/street_grid.h"

namespace zv {
namespace {

constexpr Colour pavement = Colour::hex(0xcac6ba);

/// One square of a picture, painted in shares of its side.
struct Square {
    Picture& picture;
    Int2 cell;
    int side;

    void fill(Vec2 middle, Vec2 half, Colour colour, bool round = false) const {
        const auto scale = static_cast<float>(side);
        // Both edges are rounded, and the high one is left out. A window pane, 0.31 by 0.25 about
        // the middle of a 16 pixel cell, covers x from 3 to 12 and y from 4 to 11.
        const Int2 low{glm::round((middle - half) * scale)};
        const Int2 high{glm::round((middle + half) * scale)};
        const Rgba8 packed = colour;
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x)
                if (!round || glm::length(((Vec2{x, y} + 0.5f) / scale - middle) / half) < 1)
                    picture.set(cell.x * side + x, cell.y * side + y, packed);
    }

    void fillWithin(float margin, Colour colour) const { fill(Vec2{0.5f}, Vec2{0.5f - margin}, colour); }
};

template <class Paint>
Sprite pattern(int cells, int side, Paint paint) {
    Picture picture(Int2{cells * side});
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            paint(Square{picture, {x, y}, side});
    return std::make_shared<const Picture>(std::move(picture));
}

} // namespace

Sprite windowPattern() {
    return pattern(windowsPerPicture, 16, [](const Square& square) {
        square.fillWithin(0, colours::white);
        const float light = cellNoise(square.cell.x + 3, square.cell.y);
        square.fill(Vec2{0.5f}, {0.31f, 0.25f},
                    lerp(Colour::hex(0x7690ac), Colour::hex(0xb4d0e8), light * light));
    });
}

Sprite suburbPattern(const Climate& climate) {
    return pattern(streets::blocksPerPicture, 96, [&](const Square& square) {
        square.fillWithin(0, Colour::hex(0x9a9a9a));
        // Each fill leaves a rim of the one before. At 96 pixels a cell keeps 3 pixels of street
        // on each side, then 2 of pavement.
        square.fillWithin(0.035f, pavement);
        square.fillWithin(0.05f, climate.land);
        const auto lots = streets::suburbLots(square.cell, climate);
        // The patches of all lots come before the first house or tree, because strayed lots can
        // overlap and a later patch would cover an earlier roof.
        for (const streets::Lot& lot : lots)
            square.fill(
                lot.share, Vec2{0.12f},
                lerp(climate.land, climate.foliage,
                     lot.tree ? 0.5f : 0.6f * cellNoise(square.cell.x, static_cast<int>(lot.share.x * 999))));
        // Not every lot gets its house or its tree, so what lies under them must pass for a yard or a lawn.
        for (const streets::Lot& lot : lots)
            square.fill(lot.share, lot.tree ? Vec2{0.09f} : Vec2{0.08f, 0.055f},
                        lerp(lot.colour, lot.tree ? climate.land : lerp(climate.land, pavement, 0.6f),
                             lot.tree ? 0.5f : 0.8f),
                        lot.tree);
    });
}

Sprite cityPattern(const Climate& climate) {
    return pattern(streets::blocksPerPicture, 64, [&](const Square& square) {
        square.fillWithin(0, Colour::hex(0x7d8086));
        square.fillWithin(0.05f, pavement);
        Random random = randomFor(square.cell);
        // Shares of 0.29 and 0.71, each 0.17 to either side, leave a paved gap of 0.08 between
        // neighbours. About half of the four squares stay unbuilt.
        for (const float y : {0.29f, 0.71f})
            for (const float x : {0.29f, 0.71f})
                square.fill({x, y}, Vec2{0.17f},
                            random.unit() < 0.5f ? climate.land
                                                 : lerp(random.pick(climate.walls), pavement, 0.6f));
    });
}

} // namespace zv
