/*
 * Paints two atlases, one of effects and one of clouds, each on first use and then kept for the
 * life of the program. Painters work out one `Texel` at a time in a cell whose y runs upwards, and
 * `paint` turns it over into the picture, whose rows run downwards. Puffs and clouds first gather
 * their balls in a `Billow` and then sample it; the other motifs are plain formulas. Seeds come
 * from the variant, so a given variant is built from the same random numbers in each run.
 */
#include "engine/graphics/atlases.h"

#include "engine/chance.h"
#include "engine/graphics/noise_tile.h"
#include "engine/graphics/viewpoint.h"

#include <array>

namespace zv {
namespace {

constexpr int motifSide = 128;
// A column for each variant and a row for each motif, in the order of the enum.
constexpr Int2 motifGrid{motifVariants, static_cast<int>(Motif::count)};
constexpr Int2 cloudSize{512, 256};
constexpr Int2 cloudGrid{2, cloudVariants / 2};

// Goes into the red and alpha channels; green and blue stay 0.
struct Texel {
    float highlight = 0;
    float opacity = 0;
};

/// `texelAt` is given pixels from the cell's bottom-left corner.
template <class TexelAt>
void paint(Picture& atlas, Int2 cell, Int2 size, TexelAt texelAt) {
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Texel texel = texelAt(Int2{x, y});
            // Turns the cell over: in the top cell of height 128, y = 0 lands in row 127.
            atlas.set(cell.x * size.x + x, (cell.y + 1) * size.y - 1 - y,
                      Colour{texel.highlight, 0, 0, texel.opacity});
        }
}

/// About -1 to 1, for fraying outlines. Each `strand` gives another pattern.
float fray(Int2 pixel, int strand) {
    // Shared by all strands, which read it at different offsets, and built once because this runs
    // for each pixel.
    static const NoiseTile noise{{256, 8, 128, 0.66f, 5}};
    return noise.at(pixel.x + strand * 71, pixel.y + strand * 113);
}

/// A heap of balls that melt into one another, seen from the side and lit from above. Units are pixels.
class Billow {
public:
    // While balls are added, `light` is a sum scaled by `weight`; `frayedAt` divides the two.
    struct Sample {
        /// How far inside the outline.
        float depth = 0;
        float light = 0;
        // Not zero, so that a pixel which no ball reached divides to a light of 0 instead of to no
        // number.
        float weight = 1e-20f;
    };

    explicit Billow(Int2 size) : size_(size), samples_(static_cast<std::size_t>(size.x * size.y)) {}

    /// Adds a ball, with smaller ones budding from it for so many generations.
    void grow(const Ball& ball, int generations, float lowestBud, Random& random) {
        // Two generations make 1 + 6 + 36 = 43 balls. The order in which `random` is drawn from
        // shapes the heap, so changing it changes the pictures.
        add(ball);
        for (int bud = 0; generations > 0 && bud < budsPerBall; ++bud) {
            // Buds lean sideways or towards the viewer, never away, where they would be hidden. A
            // `lowestBud` near 0 keeps them off the underside.
            const Vec3 outward = glm::normalize(
                Vec3{random.range(-1.0f, 1.0f), random.range(lowestBud, 1.0f), random.range(0.0f, 0.8f)});
            // Even the smallest bud reaches 0.78 + 0.34 = 1.12 radii out, so it breaks the
            // parent's outline.
            grow({ball.centre + outward * ball.radius * 0.78f, ball.radius * random.range(0.34f, 0.54f)},
                 generations - 1, lowestBud, random);
        }
    }

    Sample frayedAt(Int2 pixel, float reach, int strand) const {
        // Reads from a spot up to about `reach` pixels away, with separate patterns for x and y,
        // which roughens the smooth discs.
        const Vec2 shift = Vec2{fray(pixel, strand), fray(pixel, strand + 9)} * reach;
        // A copy, so the stored sums stay whole and a pixel can be read again. The clamp keeps the
        // shifted spot within the samples.
        Sample sample = samples_[indexOf(glm::clamp(pixel + Int2{glm::round(shift)}, Int2{0}, size_ - 1))];
        sample.light /= sample.weight;
        return sample;
    }

private:
    static constexpr int budsPerBall = 6;
    /// A ball that stands this much nearer than another counts e times as much.
    static constexpr float meltingDepth = 7;

    std::size_t indexOf(Int2 pixel) const {
        return static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(size_.x) +
               static_cast<std::size_t>(pixel.x);
    }

    void add(const Ball& ball) {
        const Vec3 toLight = glm::normalize(Vec3{-0.42f, 0.80f, 0.42f});
        const Vec2 centre{ball.centre};
        // Limits the work to the ball's bounding box, cut to the canvas, so balls may hang over
        // its edge.
        const Int2 low = glm::max(Int2{centre - ball.radius}, Int2{0});
        const Int2 high = glm::min(Int2{centre + ball.radius}, size_ - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 across = (Vec2{x, y} - centre) / ball.radius;
                const float squared = glm::dot(across, across);
                // Outside the disc, where the root for the normal below would be of a negative
                // number.
                if (squared >= 1)
                    continue;
                const Vec3 normal{across, std::sqrt(1 - squared)};
                // Nearer surfaces win smoothly: one 14 pixels nearer counts about 7.4 times as
                // much. The squared factors bring the weight to 0 at the rim, so that no seam
                // shows where balls meet.
                const float weight = std::exp((ball.centre.z + normal.z * ball.radius) / meltingDepth) *
                                     (1 - squared) * (1 - squared);
                Sample& sample = samples_[indexOf({x, y})];
                // The distance to the ball's rim. Taking the largest joins the discs into one
                // shape.
                sample.depth = std::max(sample.depth, ball.radius * (1 - std::sqrt(squared)));
                // Brings the cosine from -1 to 1 into 0 to 1, so the side turned from the light
                // keeps some shading.
                sample.light += weight * (0.5f + 0.5f * glm::dot(normal, toLight));
                sample.weight += weight;
            }
    }

    Int2 size_;
    std::vector<Sample> samples_;
};

void paintCloud(Picture& atlas, int variant) {
    Random random{static_cast<std::uint64_t>(variant) + 40};
    const Vec2 size{cloudSize};
    const float base = size.y * cloudBase;
    const float tallest = random.range(46.0f, 76.0f);
    const float peak = random.range(0.38f, 0.62f);

    Billow billow{cloudSize};
    // Sets balls side by side along the base, leaving room at both ends. They swell towards `peak`
    // and shrink beyond it.
    for (float along = 0.15f; along < 0.86f;) {
        const float swell = smoothStep(0, 1, along < peak ? along / peak : (1 - along) / (1 - peak));
        const float radius = lerp(13, tallest, swell * random.range(0.55f, 1.0f));
        const float lift = radius * random.range(0.25f, 0.4f + 0.7f * swell);
        billow.grow({{along * size.x, base + lift, random.range(-14.0f, 14.0f)}, radius}, 2, -0.3f, random);
        // The step follows the ball's own radius, so neighbours overlap: a radius of 40 moves on
        // by 28 to 42 of the 512 pixels. The radius is at least 13, so the loop always advances.
        along += radius * random.range(0.7f, 1.05f) / size.x;
    }

    paint(atlas, {variant % cloudGrid.x, variant / cloudGrid.x}, cloudSize, [&](Int2 pixel) {
        const Billow::Sample sample = billow.frayedAt(pixel, 7, variant);
        // Height above the base, with a ragged edge. Halving x and doubling y draws the noise out
        // sideways.
        const float height =
            static_cast<float>(pixel.y) - base + 7 * fray({pixel.x / 2, pixel.y * 2}, variant);
        const float underside = smoothStep(-6, tallest * 1.1f, height);
        const float light = smoothStep(0.25f, 0.92f, sample.light) * 0.62f + 0.38f;
        // The outline fades over 20 pixels low down but 7 at the top, for wispy undersides and
        // crisp summits.
        const float softness = lerp(20, 7, underside);
        // The last factor fades out whatever hangs below the base, which is what makes it flat.
        return Texel{light * lerp(0.22f, 1.05f, underside),
                     smoothStep(0, softness, sample.depth) * smoothStep(-14, 14, height)};
    });
}

/// From a motif's middle, -1 to 1 each way.
Vec2 centred(Int2 pixel) {
    // Half a pixel is added to measure from pixel centres, which keeps the picture symmetrical: 0
    // gives -0.992 and 127 gives 0.992.
    return (Vec2{pixel} + 0.5f) / (motifSide / 2.0f) - 1.0f;
}

void paintPuff(Picture& atlas, int variant) {
    Random random{static_cast<std::uint64_t>(variant) + 7};
    Billow billow{Int2{motifSide}};
    billow.grow({{motifSide / 2, motifSide / 2, 0}, motifSide * 0.33f}, 2, -1, random);
    paint(atlas, {variant, static_cast<int>(Motif::puff)}, Int2{motifSide}, [&](Int2 pixel) {
        const Billow::Sample sample = billow.frayedAt(pixel, 6, variant);
        const Vec2 p = centred(pixel);
        // Reaches nothing at the circle that touches the cell's sides, so stray buds do not run
        // into the next cell.
        const float thinning = smoothStep(1, 0.35f, glm::length(p));
        return Texel{smoothStep(0.25f, 1, sample.light + 0.18f * p.y),
                     smoothStep(0, 10, sample.depth) * thinning * (0.9f + 0.2f * fray(pixel, variant + 3))};
    });
}

/// A teardrop whose top is torn into tongues.
Texel flameAt(Int2 pixel, int variant) {
    Vec2 p = centred(pixel);
    const float rise = smoothStep(-0.8f, 0.9f, p.y);
    p.x += 0.30f * rise * fray({pixel.x / 2, pixel.y / 2}, variant);
    // 1 at the heart, 0 on the outline and negative beyond. The two half-heights, 0.6 below and
    // 1.3 above y = -0.35, put the tips at -0.95 and 0.95; the width narrows with height.
    const float body =
        1 - glm::length(Vec2{p.x / lerp(0.85f, 0.42f, rise), (p.y + 0.35f) / (p.y < -0.35f ? 0.6f : 1.3f)});
    // Dividing y by 3 stretches the noise upwards into tongues. The last factor stops it from
    // lighting specks well outside the body.
    const float heat =
        body + 0.55f * rise * fray({pixel.x, pixel.y / 3}, variant + 4) * smoothStep(-0.2f, 0.2f, body);
    // Highlight begins at a heat of 0.25, opacity at 0, so the rim is visible but not bright.
    return {smoothStep(0.25f, 0.85f, heat), smoothStep(0, 0.36f, heat) * smoothStep(1, 0.85f, p.y)};
}

Texel glowAt(Int2 pixel, int /*variant*/) {
    const float nearness = clamp01(1 - glm::length(centred(pixel)));
    return {smoothStep(0.55f, 1, nearness), smoothStep(0, 1, nearness) * (0.4f + 0.6f * nearness)};
}

Texel streakAt(Int2 pixel, int /*variant*/) {
    // Folds the four quarters into one, so a single falloff serves each way.
    const Vec2 p = glm::abs(centred(pixel));
    const float opacity = smoothStep(0.95f, 0.2f, p.x) * smoothStep(0.95f, 0.1f, p.y);
    return {opacity * opacity, opacity};
}

/// Across a wake: two bright crests with churned water between.
Texel foamAt(Int2 pixel, int variant) {
    const float churn = fray(pixel * 2, variant);
    const float out = std::abs(centred(pixel).x) + 0.10f * churn;
    // Opacity climbs from 0.55 in the middle to full at 0.65, and the next line lets it fall away
    // from 0.68 to 0.92.
    const float crests = lerp(0.55f, 1, smoothStep(0.25f, 0.65f, out));
    return {1, crests * smoothStep(0.92f, 0.68f, out) * (0.85f + 0.5f * churn)};
}

Texel barAt(Int2 pixel, int /*variant*/) {
    return {1, smoothStep(1, 0.9f, std::abs(centred(pixel).x))};
}

Sprite paintEffects() {
    using Painter = Texel (*)(Int2, int);
    // Puffs are not listed: they need a whole `Billow` before their first pixel, which a function
    // of one pixel cannot keep.
    constexpr std::array<std::pair<Motif, Painter>, 5> painters{{{Motif::flame, flameAt},
                                                                 {Motif::glow, glowAt},
                                                                 {Motif::streak, streakAt},
                                                                 {Motif::foam, foamAt},
                                                                 {Motif::bar, barAt}}};
    auto atlas = std::make_shared<Picture>(motifGrid * motifSide);
    for (int variant = 0; variant < motifVariants; ++variant) {
        paintPuff(*atlas, variant);
        for (const auto& painter : painters)
            paint(*atlas, {variant, static_cast<int>(painter.first)}, Int2{motifSide},
                  [&](Int2 pixel) { return painter.second(pixel, variant); });
    }
    return atlas;
}

Sprite paintClouds() {
    auto atlas = std::make_shared<Picture>(cloudGrid * cloudSize);
    for (int variant = 0; variant < cloudVariants; ++variant)
        paintCloud(*atlas, variant);
    return atlas;
}

float filledHeight(const Picture& atlas, const Area& cell) {
    // Spare rows, for the smaller mipmaps to fade out in.
    constexpr int headroom = 6;
    const Int2 corner{cell.origin * Vec2{atlas.size}};
    const Int2 size{cell.size * Vec2{atlas.size}};
    // Searches from the top row down and stops at the first trace of opacity: row 100 of 256 gives
    // (256 - 100 + 6) / 256, about 0.63. An empty cell gives 0.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (atlas.at(corner.x + x, corner.y + y).a > 0)
                return clamp01(static_cast<float>(size.y - y + headroom) / static_cast<float>(size.y));
    return 0;
}

Area cellIn(Int2 grid, Int2 cell) {
    // Cell (1, 2) of a 2 by 4 grid starts at (0.5, 0.5) and measures (0.5, 0.25).
    return {Vec2{cell} / Vec2{grid}, 1.0f / Vec2{grid}};
}

} // namespace

Sprite effectAtlas() {
    static const Sprite atlas = paintEffects();
    return atlas;
}

Area cellOf(Motif motif, int variant) {
    return cellIn(motifGrid, {variant, static_cast<int>(motif)});
}

Sprite cloudAtlas() {
    static const Sprite atlas = paintClouds();
    return atlas;
}

float cloudHeight(int variant) {
    // Scanned once for all variants, as it reads whole pictures; the first call also paints the
    // atlas if need be. `variant` is used as an index unchecked, so it must be from 0 to
    // `cloudVariants` - 1.
    static const auto heights = [] {
        std::array<float, cloudVariants> all{};
        for (int each = 0; each < cloudVariants; ++each)
            all[static_cast<std::size_t>(each)] = filledHeight(*cloudAtlas(), cloudCell(each));
        return all;
    }();
    return heights[static_cast<std::size_t>(variant)];
}

Area cloudCell(int variant) {
    // Must split the variant as `paintCloud` does: 5 is column 1, row 2.
    return cellIn(cloudGrid, {variant % cloudGrid.x, variant / cloudGrid.x});
}

} // namespace zv
