/*
 * Paints the right half of the skin into a grid of texels, then writes it to the picture twice,
 * the second time mirrored. Each texel knows its place in metres, so shapes are given as functions
 * that are negative inside and are blended at their edges by the distance. The `Painter`'s
 * constructor does all of this but the title, layer upon layer, so later calls cover earlier ones.
 * `copyTo` adds the title on the way out, as it is the one thing that cannot be mirrored.
 */
#include "art/aircraft/fuselage_painter.h"

#include "art/aircraft/fuselage.h"
#include "art/aircraft/layout.h"
#include "art/aircraft/lettering.h"
#include "art/aircraft/tail_marks.h"
#include "art/props.h"

namespace zv {
namespace {

/// Lost on white paint, it keeps glass from being lost on dark.
constexpr Colour windowFrame = Colour::hex(0xe6ebf0);

/// A place on the skin, in metres.
struct Spot {
    float station;
    float height;
    // How far out from the middle plane; the windscreen's centre pillar is measured by it.
    float x;
};

/// Paints one side, and mirrors it for the other.
class Painter {
public:
    // The height should be even: half of it is painted and then written twice, so an odd last row
    // would stay untouched.
    Painter(const Airframe& airframe, const Livery& livery, Int2 size)
        : airframe_(airframe), body_(airframe.body), livery_(livery), fuselage_(airframe),
          doors_(doorsOf(airframe)), size_(size.x, size.y / 2), tiny_(body_.height < 2.1f),
          doorHeight_(std::min(1.9f, body_.height * 0.66f)),
          windowLine_(fuselage_.floor() + doorHeight_ * (tiny_ ? 0.76f : 0.62f)),
          windowHeight_(std::min(airframe.cabin.windowWidth * 1.45f, tiny_ ? 0.42f : 0.52f)) {
        std::vector<Vec2> outline;
        outline.reserve(static_cast<std::size_t>(size_.y));
        // Divided by the full height, the rows cover turns from 0 to 0.5: from the belly up the
        // right side to the crown.
        for (int row = 0; row < size_.y; ++row)
            outline.push_back(
                fuselage_.outline((static_cast<float>(row) + 0.5f) / static_cast<float>(size.y)));
        texels_.reserve(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y));
        for (int column = 0; column < size_.x; ++column) {
            const auto section =
                fuselage_.atU((static_cast<float>(column) + 0.5f) / static_cast<float>(size_.x));
            for (const Vec2 unit : outline) {
                const Vec2 point = section.at(unit);
                texels_.push_back({{section.station, point.y, point.x}, livery.body});
            }
        }

        // The order matters: windows must lie over the stripes, and the flight deck's glass over
        // everything.
        paintScheme();
        paintDoors();
        paintWindows();
        paintFlightDeck();
    }

    /// The sides differ only in the title, which must read from left to right on each.
    void copyTo(Picture& picture, Int2 origin) const {
        const Lettering title(livery_.title);
        const auto [start, capital] = titlePlace(title);
        auto texel = texels_.begin();
        for (int column = 0; column < size_.x; ++column)
            for (int row = 0; row < size_.y; ++row, ++texel) {
                Rgba8 right = texel->colour;
                Rgba8 left = right;
                // In units of the capitals' height, from the title's start at its baseline.
                const Vec2 p = (Vec2{texel->spot.station, texel->spot.height} - start) / capital;
                if (p.x > -1 && p.x < title.width() + 1) {
                    // Seen from the right, the nose is at the right-hand end, so the title is
                    // sampled backwards over the same stretch of skin.
                    right =
                        lerp(right.colour(), livery_.lettering, title.coverage({title.width() - p.x, p.y}));
                    left = lerp(left.colour(), livery_.lettering, title.coverage(p));
                }
                // With 256 rows to a side, row 0 goes to 0 and 511, both at the belly, and row 255
                // to 255 and 256, which meet at the crown.
                picture.set(origin.x + column, origin.y + row, right);
                picture.set(origin.x + column, origin.y + 2 * size_.y - 1 - row, left);
            }
    }

private:
    struct Texel {
        Spot spot;
        Rgba8 colour;
    };

    struct TitlePlace {
        Vec2 start;
        float capital;
    };

    /// Above the windows and clear of a high wing; off the tail where it would be too small to read.
    TitlePlace titlePlace(const Lettering& title) const {
        const bool banded = livery_.scheme == Livery::Scheme::cheatLine;
        // A cheat line reaches at most 0.95 window heights above the window line, so 1.25 clears
        // it.
        const float baseline = windowLine_ + windowHeight_ * (banded ? 1.25f : 0.9f);
        const float ceiling =
            airframe_.cabin.upperDeckEnd > 0 ? upperWindowLine() - 0.55f : airframe_.heightOf(0.88f);
        const float start = doors_.front() + std::min(2.2f, body_.height * 0.4f);
        const float longest = airframe_.wing.level < 0 ? body_.length * 0.3f : airframe_.wing.station - start;
        // Limited by height and by length: with 1.2 m of height, and 12 m for a title 15 capitals
        // wide, it is 0.8 m. The floor of 1 prevents a division by zero for an empty title.
        const float capital = std::min(ceiling - baseline, longest / std::max(title.width(), 1.0f));
        constexpr float smallest = 0.3f;
        // Two body lengths aft, `copyTo` finds no texel within the title and skips it. A negative
        // size, from a ceiling below the baseline, ends up here too.
        return capital < smallest ? TitlePlace{{body_.length * 2, 0}, 1}
                                  : TitlePlace{{start, baseline}, capital};
    }

    float upperWindowLine() const { return windowLine_ + 2.85f; }

    /// Paints, between two stations, wherever `distanceAt` a spot is negative.
    template <class Shape>
    void paint(float from, float to, Colour colour, Shape distanceAt) {
        // Texels are stored column by column, so a range of stations is one unbroken span. The
        // offsets take in the columns that an edge partly covers, and the clamp allows stations
        // beyond either end.
        const auto columnStart = [this](float station, int offset) {
            const int column = static_cast<int>(fuselage_.atStation(station).u * static_cast<float>(size_.x));
            return texels_.begin() + std::clamp(column + offset, 0, size_.x) * size_.y;
        };
        // Texels to a metre, roughly: the nose has more of them than the average and the rest
        // fewer.
        const float sharpness =
            static_cast<float>(size_.x) / body_.length * (to < body_.noseLength ? 1.3f : 0.85f);
        const Rgba8 solid = colour;
        for (Texel& texel : std::span{columnStart(from, -1), columnStart(to, 2)})
            if (const float cover = 0.5f - distanceAt(texel.spot) * sharpness; cover > 0)
                texel.colour = cover >= 1 ? solid : Rgba8{lerp(texel.colour.colour(), colour, cover)};
    }

    template <class Shape>
    void paint(Colour colour, Shape distanceAt) {
        paint(0, body_.length, colour, distanceAt);
    }

    void paintScheme() {
        const Aerofoil fin = finOf(airframe_);
        // Relies on `finOf`'s order: chord 1 is the root with its fillet, chord 2 lies above the
        // fillet. The sign turns z into a station.
        const float finStart = -lerp(fin[1].leadingEdge.z, fin[2].leadingEdge.z, 0.35f);
        if (livery_.scheme == Livery::Scheme::wave) {
            paintWave(finStart);
        } else {
            paint(livery_.belly, [line = airframe_.heightOf(-0.55f)](Spot p) { return p.height - line; });
            if (livery_.scheme == Livery::Scheme::cheatLine)
                paintCheatLine();
            else
                paintSash(finStart, livery_.scheme == Livery::Scheme::hoops ? 3 : 1);
        }
        // Painted after the scheme, so that the bare metal at the tail's end covers it.
        const float exhaust = body_.length * 0.988f;
        paint(exhaust, body_.length, finish::steel, [=](Spot p) { return exhaust - p.station; });
    }

    /// All aft of a line that runs down and forward from the fin, with stripes ahead of it.
    void paintSash(float finStart, int stripes) {
        const float girth = body_.height;
        const auto ahead = [=, crown = airframe_.heightOf(1)](Spot p) {
            const float down = (crown - p.height) / girth;
            // Positive ahead of the line. At the crown it passes through `finStart`, and at the
            // belly 1.4 girths ahead of that. Measured along the body, the distance to a slanting
            // line is too long, and 0.6 roughly corrects this.
            return (finStart - p.station - girth * down * (0.9f + 0.5f * down)) * 0.6f;
        };
        // The third stripe ends 0.6 / 0.6 = 1 girth ahead of the line, or 2.4 ahead of the fin at
        // the belly, so 3.2 takes in all.
        const float from = finStart - girth * 3.2f;
        for (int i = 0; i < stripes; ++i) {
            const auto n = static_cast<float>(i);
            paint(from, finStart, livery_.accent, [&](Spot p) {
                // In girths the stripes run from 0.06 to 0.2, 0.3 to 0.4 and 0.54 to 0.6, so they
                // thin out forward.
                return band(ahead(p), (0.06f + 0.24f * n) * girth, (0.2f + 0.2f * n) * girth);
            });
        }
        paint(from, body_.length, livery_.fin, ahead);
    }

    void paintCheatLine() {
        const float half = std::min(windowHeight_ * 0.95f, body_.height * 0.1f);
        // On a tiny body the band passes under the windows, with a gap of 0.4 `half`; otherwise it
        // runs through them.
        const float level = tiny_ ? windowLine_ - windowHeight_ / 2 - half * 1.4f : windowLine_;
        // It dips and narrows to a point at the nose.
        const auto offLine = [&, tip = fuselage_.sections().front().top](Spot p) {
            const float ahead = 1 - clamp01(p.station / (body_.noseLength * 1.1f));
            // Dividing stretches the distance and so thins the band. The limit of 0.3 avoids a
            // division by zero at the tip, where `ahead` is 1.
            return (p.height - lerp(level, tip, ahead * ahead)) / std::max(1 - ahead * ahead, 0.3f);
        };
        paint(livery_.accent, [&](Spot p) { return band(offLine(p), -half * 1.9f, -half * 1.25f); });
        paint(livery_.fin, [&](Spot p) { return band(offLine(p), -half, half); });
    }

    void paintWave(float finStart) {
        // Where belly and fin share a colour, the wave has to join them: at `finStart` its level
        // is -0.44 + 1.45 = 1.01, just over the crown. Otherwise it ends low, at -0.24.
        const float crest = livery_.belly == livery_.fin ? 1.45f : 0.2f;
        const auto above = [&](Spot p) {
            const float along = p.station / finStart;
            const float bow = 1 - clamp01(along * 2.5f);
            const float rise = std::max(along - 0.45f, 0.0f) / 0.55f;
            // The bow's term lowers the line to -0.86 at the nose and fades out at 0.4 of the way
            // to the fin; the climb begins at 0.45.
            const float level = -0.44f - 0.42f * bow * bow + crest * rise * rise * rise;
            // The steeper the climb, the more a vertical distance overstates the true one, so it
            // is scaled down.
            return (p.height - airframe_.heightOf(level)) / (1 + rise * rise);
        };
        paint(livery_.accent,
              [&](Spot p) { return band(above(p), 0.025f * body_.height, 0.075f * body_.height); });
        paint(livery_.belly, above);
    }

    void paintDoors() {
        const Vec2 half{doorHeight_ * 0.26f, doorHeight_ / 2};
        for (const float door : doors_) {
            const Vec2 centre{door, fuselage_.floor() + half.y};
            paint(door - 1, door + 1, Colour::hex(0xa3adb9), [&](Spot p) {
                // The absolute value turns the filled box into a line along its edge, 0.016 door
                // heights to either side.
                return std::abs(roundedBox(Vec2{p.station, p.height} - centre, half, 0.18f)) -
                       doorHeight_ * 0.016f;
            });
            paintWindow(door, windowLine_, tiny_ ? half.x * 1.4f : 0.2f);
        }
    }

    void paintWindow(float station, float height, float width) {
        const Vec2 half{width / 2, std::min(windowHeight_, width * 1.45f) / 2};
        const float corner = std::min(half.x, half.y) * (body_.boxiness > 0 ? 0.4f : 0.85f);
        // A share of the length, not a fixed width, so that it spans about as many texels on a
        // long aircraft as on a short one: some two columns of 2,048.
        const float frame = body_.length * 0.0011f;
        const auto pane = [&](Spot p) {
            return roundedBox({p.station - station, p.height - height}, half, corner);
        };
        // The larger shape goes first, and the glass over it leaves a rim.
        paint(station - half.x - frame, station + half.x + frame, windowFrame,
              [&](Spot p) { return pane(p) - frame; });
        paint(station - half.x, station + half.x, finish::glass, pane);
    }

    void paintWindows() {
        const Airframe::Cabin& cabin = airframe_.cabin;
        // Means no windows, and would also keep the loop below from ending.
        if (cabin.pitch == 0)
            return;
        const float clearance = doorHeight_ * 0.3f + cabin.windowWidth * 0.6f;
        const auto row = [&](float from, float to, float height) {
            // Multiplying, not adding up, keeps rounding errors from building. Nothing is painted
            // when `to` is not beyond `from`, as for an upper deck that ends at 0.
            for (int i = 0; static_cast<float>(i) * cabin.pitch < to - from; ++i) {
                const float station = from + static_cast<float>(i) * cabin.pitch;
                if (std::ranges::none_of(doors_,
                                         [&](float door) { return std::abs(door - station) < clearance; }))
                    paintWindow(station, height, cabin.windowWidth);
            }
        };

        constexpr float inJumboNose = 3.4f;
        const float first = body_.nose == Airframe::Nose::jumbo
                                ? inJumboNose
                                : std::min(cabin.door + cabin.pitch, body_.noseLength * 1.5f);
        // With several doors the row runs to the last one, whose own window takes that place; with
        // one it goes on a little into the tail.
        float last = cabin.doors > 1 ? doors_.back() : body_.length - body_.tailLength * 0.82f;
        // The first engine speaks for all, so there must be one. Mounted at the rear, it cuts the
        // row short at its front.
        if (const Airframe::Engine& engine = airframe_.engines.front();
            engine.mount == Airframe::Mount::rearFuselage)
            last = engine.station;
        row(first, last, windowLine_);
        row(body_.noseLength * 0.8f, cabin.upperDeckEnd, upperWindowLine());
    }

    void paintFlightDeck() {
        const Fuselage::Glazing& glazing = fuselage_.glazing();
        const float depth = glazing.brow - glazing.sill;
        const auto surround = [&](Spot p) {
            const float aft = clamp01((p.station - glazing.from) / (glazing.to - glazing.from));
            const float top = glazing.brow - depth * 0.3f * smoothStep(0.65f, 1.1f, aft);
            // The greatest of the two distances keeps what lies inside both: the strip between
            // sill and brow, and all ahead of a rear edge that leans forward as it rises. There is
            // no front limit, so the glass wraps round the nose.
            return std::max(band(p.height, glazing.sill - depth * 0.12f * aft, top),
                            p.station - glazing.to + (p.height - glazing.sill) * 0.4f);
        };
        const auto toPillar = [&](Spot p) {
            const float upright = p.station - (p.height - glazing.sill) * 0.55f;
            // The nearest of three pillars: one on the middle plane, half of it on each side, and
            // two that lean aft as they rise.
            return std::min({p.x, std::abs(upright - lerp(glazing.from, glazing.to, 0.36f)),
                             std::abs(upright - lerp(glazing.from, glazing.to, 0.66f))});
        };
        const float pillar = depth * 0.04f;
        // Leaves room for the frame, and for the rear edge, which lies further aft below the sill.
        const float end = glazing.to + 0.3f;
        paint(0, end, windowFrame, [&](Spot p) { return surround(p) - pillar * 2; });
        // Pillars are not painted: the glass stays clear of them and the frame's colour beneath
        // shows through.
        paint(0, end, finish::glass, [&](Spot p) { return std::max(surround(p), pillar - toPillar(p)); });
    }

    // These are references, so the airframe and livery must outlive the painter.
    const Airframe& airframe_;
    const Airframe::Body& body_;
    const Livery& livery_;
    Fuselage fuselage_;
    std::vector<float> doors_;
    /// Of one side.
    Int2 size_;
    // Members are initialised in this order, and the window line needs the fuselage, `tiny_` and
    // the door's height before it.
    bool tiny_;
    float doorHeight_;
    float windowLine_;
    float windowHeight_;
    /// Column by column.
    std::vector<Texel> texels_;
};

} // namespace

void paintFuselage(Picture& picture, Int2 origin, Int2 size, const Airframe& airframe, const Livery& livery) {
    Painter(airframe, livery, size).copyTo(picture, origin);
}

} // namespace zv
