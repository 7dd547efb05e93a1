#include "art/aircraft/fuselage_painter.h"

#include "art/aircraft/fuselage.h"
#include "art/aircraft/layout.h"
#include "art/aircraft/lettering.h"
#include "art/aircraft/tail_marks.h"
#include "art/props.h"

namespace zv {
namespace {

/// A place on the skin, in metres.
struct Spot {
    float station;
    float height;
    float x;
};

class Painter {
public:
    Painter(const Airframe& airframe, const Livery& livery, Int2 size)
        : airframe_(airframe), livery_(livery), fuselage_(airframe), size_(size.x, size.y / 2),
          doorHeight_(std::min(2.0f, airframe.body.height * 0.68f)),
          windowLine_(fuselage_.floor() + doorHeight_ * (airframe.body.height < 2.1f ? 0.74f : 0.6f)),
          windowHeight_(std::clamp(airframe.cabin.windowWidth * 1.45f, 0.3f, 0.52f)) {
        for (int row = 0; row < size_.y; ++row)
            outline_.push_back(
                fuselage_.outline((static_cast<float>(row) + 0.5f) / static_cast<float>(size.y)));
        for (int column = 0; column < size_.x; ++column)
            columns_.push_back(
                fuselage_.atU((static_cast<float>(column) + 0.5f) / static_cast<float>(size_.x)));
        side_.assign(outline_.size() * columns_.size(), livery.body);

        paintScheme();
        paintDoors();
        paintWindows();
        paintFlightDeck();
    }

    /// Both sides are alike, but for the title, which must read from left to right on each.
    void copyTo(Picture& picture, Int2 origin) const {
        const Lettering title(livery_.title);
        const float base =
            windowLine_ + windowHeight_ * (livery_.scheme == Livery::Scheme::cheatLine ? 1.25f : 0.85f);
        const float start = airframe_.cabin.door + std::min(2.2f, airframe_.body.height * 0.5f);
        const float ceiling =
            airframe_.cabin.upperDeckEnd > 0 ? upperWindowLine() - 0.55f : airframe_.heightOf(0.87f);
        const float height =
            std::min(ceiling - base, airframe_.body.length * 0.3f / std::max(title.width(), 1.0f));
        const bool roomForTitle = airframe_.wing.level < 0 && height > 0.35f;
        // Under a high wing it goes on the flank instead.
        const float capital = roomForTitle ? height : airframe_.body.height * 0.17f;
        const float baseline = roomForTitle ? base : windowLine_ - windowHeight_ * 0.9f - capital;
        const bool legible =
            roomForTitle || livery_.scheme == Livery::Scheme::sash || livery_.scheme == Livery::Scheme::hoops;

        for (int row = 0; row < size_.y; ++row)
            for (int column = 0; column < size_.x; ++column) {
                const Spot spot = spotAt(column, row);
                const Vec2 p = Vec2{spot.station - start, spot.height - baseline} / capital;
                const Colour colour = side_[index(column, row)];
                const auto lettered = [&](float x) {
                    return legible ? lerp(colour, livery_.lettering, title.coverage({x, p.y})) : colour;
                };
                picture.set(origin.x + column, origin.y + row, lettered(title.width() - p.x));
                picture.set(origin.x + column, origin.y + 2 * size_.y - 1 - row, lettered(p.x));
            }
    }

private:
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row * size_.x + column); }

    Spot spotAt(int column, int row) const {
        const Fuselage::Section& section = columns_[static_cast<std::size_t>(column)];
        const Vec2 point = section.at(outline_[static_cast<std::size_t>(row)]);
        return {section.station, point.y, point.x};
    }

    float upperWindowLine() const {
        return windowLine_ + (airframe_.body.nose == Airframe::Nose::jumbo ? 2.9f : 2.8f);
    }

    /// Paints, between two stations, wherever `distanceAt` a spot is negative.
    template <class Shape>
    void paint(float from, float to, Colour colour, Shape distanceAt) {
        const auto columnOf = [this](float station) {
            return static_cast<int>(fuselage_.atStation(station).u * static_cast<float>(size_.x));
        };
        const float texel = airframe_.body.length / static_cast<float>(size_.x) *
                            (to < airframe_.body.noseLength ? 0.7f : 1.1f);
        const int first = std::max(columnOf(from) - 1, 0);
        const int last = std::min(columnOf(to) + 1, size_.x - 1);
        for (int row = 0; row < size_.y; ++row)
            for (int column = first; column <= last; ++column)
                if (const float cover = 0.5f - distanceAt(spotAt(column, row)) / texel; cover > 0)
                    side_[index(column, row)] = lerp(side_[index(column, row)], colour, cover);
    }

    template <class Shape>
    void paint(Colour colour, Shape distanceAt) {
        paint(0, airframe_.body.length, colour, distanceAt);
    }

    void paintScheme() {
        const Airframe::Body& body = airframe_.body;
        const float girth = body.height;
        const float finStart = -finOf(airframe_)[1].leadingEdge.z;
        const float crown = airframe_.heightOf(1);
        // Metres aft of a line that runs down and forward from the fin's leading edge.
        const auto aftOfSash = [=](Spot p) {
            const float down = (crown - p.height) / girth;
            return (p.station - finStart + girth * down * (1.1f + 0.5f * down)) * 0.6f;
        };
        const auto belowLevel = [this](float level) {
            return [y = airframe_.heightOf(level)](Spot p) { return p.height - y; };
        };

        switch (livery_.scheme) {
        case Livery::Scheme::sash:
            paint(livery_.belly, belowLevel(-0.55f));
            paint(livery_.accent, [&](Spot p) { return band(aftOfSash(p), -0.2f * girth, -0.06f * girth); });
            paint(livery_.fin, [&](Spot p) { return -aftOfSash(p); });
            break;
        case Livery::Scheme::hoops:
            paint(livery_.belly, belowLevel(-0.55f));
            for (const float hoop : {0.0f, 1.0f, 2.0f, 3.0f})
                paint(static_cast<int>(hoop) % 2 ? livery_.fin : livery_.accent, [&](Spot p) {
                    return band(aftOfSash(p) / girth + hoop * 0.24f, -0.24f, -0.05f * hoop) * girth;
                });
            paint(livery_.fin, [&](Spot p) { return -aftOfSash(p); });
            break;
        case Livery::Scheme::cheatLine: {
            const float half = windowHeight_ * 0.95f;
            // It dips and narrows to a point at the nose.
            const auto offLine = [&](Spot p) {
                const float ahead = 1 - clamp01(p.station / (body.noseLength * 1.1f));
                const float line = lerp(windowLine_, fuselage_.sections().front().top, ahead * ahead);
                return (p.height - line) / std::max(1 - ahead * ahead, 0.05f);
            };
            paint(livery_.belly, belowLevel(-0.5f));
            paint(livery_.accent, [&](Spot p) { return band(offLine(p), -half * 1.9f, -half * 1.25f); });
            paint(livery_.fin, [&](Spot p) { return band(offLine(p), -half, half); });
            break;
        }
        case Livery::Scheme::wave: {
            const auto aboveWave = [&](Spot p) {
                const float along = p.station / finStart;
                const float rise = std::max(along - 0.45f, 0.0f) / 0.55f;
                const float level = lerp(-0.8f, -0.42f, along * 4) +
                                    (livery_.belly == livery_.fin ? 1.45f : 0.2f) * rise * rise * rise;
                return (p.height - airframe_.heightOf(level)) / (1 + rise * rise);
            };
            paint(livery_.accent, [&](Spot p) { return band(aboveWave(p), 0.025f * girth, 0.075f * girth); });
            paint(livery_.belly, aboveWave);
            break;
        }
        }
        paint(body.length * 0.985f, body.length, finish::steel,
              [&](Spot p) { return body.length * 0.988f - p.station; });
    }

    void paintDoors() {
        const Vec2 half{doorHeight_ * 0.25f, doorHeight_ / 2};
        const Colour seam = livery_.body.luminance() > 0.5f ? Colour::hex(0x77818d) : Colour::hex(0xd5d8e6);
        for (const float door : doorsOf(airframe_)) {
            const Vec2 centre{door, fuselage_.floor() + half.y};
            paint(door - 1, door + 1, seam, [&](Spot p) {
                return std::abs(roundedBox(Vec2{p.station, p.height} - centre, half, 0.18f)) -
                       doorHeight_ * 0.013f;
            });
            paintWindow(door, windowLine_, airframe_.body.height < 2.1f ? half.x * 1.5f : 0.2f);
        }
    }

    void paintWindow(float station, float height, float width) {
        const Vec2 half{width / 2, std::min(windowHeight_, width * 1.45f) / 2};
        const float corner = std::min(half.x, half.y) * (airframe_.body.boxiness > 0 ? 0.4f : 0.85f);
        paint(station - half.x, station + half.x, finish::glass, [&](Spot p) {
            return roundedBox({p.station - station, p.height - height}, half, corner);
        });
    }

    void paintWindows() {
        const Airframe::Cabin& cabin = airframe_.cabin;
        if (cabin.pitch == 0)
            return;
        const std::vector<float> doors = doorsOf(airframe_);
        const auto row = [&](float from, float to, float height) {
            for (float station = from; station < to; station += cabin.pitch)
                if (std::ranges::none_of(doors, [&](float door) {
                        return std::abs(door - station) < doorHeight_ * 0.3f + cabin.windowWidth * 0.6f;
                    }))
                    paintWindow(station, height, cabin.windowWidth);
        };
        const Airframe::Body& body = airframe_.body;
        const Airframe::Engine& engine = airframe_.engines.front();
        const float end = engine.mount == Airframe::Mount::rearFuselage ? engine.station
                          : cabin.doors > 1                             ? doors.back()
                                            : body.length - body.tailLength * 0.82f;
        row(body.nose == Airframe::Nose::jumbo ? 3.4f
                                               : std::min(cabin.door + cabin.pitch, body.noseLength * 1.5f),
            end, windowLine_);
        row(body.noseLength * 0.8f, cabin.upperDeckEnd, upperWindowLine());
    }

    void paintFlightDeck() {
        const auto [sill, brow, from, to] = fuselage_.glazing();
        const float depth = brow - sill;
        const auto surround = [=](Spot p) {
            const float aft = clamp01((p.station - from) / (to - from));
            const float top = brow - depth * 0.3f * smoothStep(0.65f, 1.1f, aft);
            const float bottom = sill - depth * 0.12f * aft;
            return std::max(band(p.height, bottom, top), p.station - to + (p.height - sill) * 0.4f);
        };
        const float pillar = depth * 0.045f;
        paint(0, to + 0.2f, finish::glass, [&](Spot p) {
            const float lean = p.station - (p.height - sill) * 0.55f;
            const float toPillar = std::min(
                {p.x, std::abs(lean - lerp(from, to, 0.36f)), std::abs(lean - lerp(from, to, 0.66f))});
            return std::max(surround(p), pillar - toPillar);
        });
    }

    const Airframe& airframe_;
    const Livery& livery_;
    Fuselage fuselage_;
    /// Of one side.
    Int2 size_;
    float doorHeight_;
    float windowLine_;
    float windowHeight_;
    std::vector<Vec2> outline_;
    std::vector<Fuselage::Section> columns_;
    std::vector<Colour> side_;
};

} // namespace

void paintFuselage(Picture& picture, Int2 origin, Int2 size, const Airframe& airframe, const Livery& livery) {
    Painter(airframe, livery, size).copyTo(picture, origin);
}

} // namespace zv
