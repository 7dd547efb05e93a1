/*
 * Draws two maps of one airfield into a single picture, the ground on the left and the air on the
 * right. Each `Panel` turns places in the scene into pixels, and lines, outlines and letters all
 * end in `paint`, which blends them straight into the picture. What is drawn later therefore
 * covers what came before: the constructor lays down the background, `add` puts tracks over it,
 * and `finish` marks the failures last.
 */
#include "lab/fly/chart.h"

#include <fmt/core.h>
#include <stb_easy_font.h>

namespace zv::lab {
namespace {

// The ground map is a square of this size. The air map has the same height, so the picture
// measures 2200 by 1300 pixels.
constexpr float groundPixels = 1300;
constexpr float airPixels = 900;
// These two are in units of the scene: the border round the airfield, and how far the air map
// reaches to either side of its centre.
constexpr float groundMargin = 220;
constexpr float airRange = 11500;

constexpr Colour paper = Colour::hex(0x182228);
constexpr Colour grid = Colour::hex(0xffffff, 0.1f);
constexpr Colour pavement = Colour::hex(0x464e56);
constexpr Colour runwayGrey = Colour::hex(0x687078);
constexpr Colour centreLine = Colour::hex(0xbeaa3c);
constexpr Colour masonry = Colour::hex(0x968470);
constexpr Colour ink = Colour::hex(0xebebeb);
constexpr Colour alarm = Colour::hex(0xff3232);
/// By configuration: arrivals, then departures.
constexpr Colour trackColours[2][2] = {{Colour::hex(0x46beff), Colour::hex(0x6ef082)},
                                       {Colour::hex(0xdc8cff), Colour::hex(0xffa046)}};

} // namespace

Chart::Chart(const Airfield& airfield) : picture_(Int2{groundPixels + airPixels, groundPixels}) {
    const Airfield::Bounds bounds = airfield.bounds();
    const Vec2 span = bounds.max - bounds.min + 2 * groundMargin;
    const Vec2 centre = (bounds.min + bounds.max) / 2.0f;
    // The longer side sets the scale, so that the whole field fits. Bounds of 2160 by 800 grow to
    // 2600 by 1240 with the margins, which gives 1300 / 2600 = 0.5 pixels for a unit.
    ground_ = {{0, 0}, Vec2{groundPixels}, centre, groundPixels / std::max(span.x, span.y)};
    // Here 450 pixels stand for 11500 units. The panel is taller than wide, so it shows about
    // 16600 units up and down.
    air_ = {{groundPixels, 0}, {airPixels, groundPixels}, centre, airPixels / 2 / airRange};

    for (int y = 0; y < picture_.size.y; ++y)
        for (int x = 0; x < picture_.size.x; ++x)
            picture_.set(x, y, paper);
    drawGrid(ground_, airfield.afloat ? 200 : 500);
    drawGrid(air_, 5000);
    drawAirfield(ground_, airfield);
    drawAirfield(air_, airfield);
    drawNames(airfield);
}

void Chart::drawGrid(const Panel& panel, float spacing) {
    const Vec2 low = panel.centre - panel.size / 2.0f / panel.scale;
    const Vec2 high = panel.centre + panel.size / 2.0f / panel.scale;
    // Starts at the first multiple of the spacing inside the panel: from -1730 with a spacing of
    // 500, at -1500.
    for (float x = std::ceil(low.x / spacing) * spacing; x < high.x; x += spacing) {
        line(panel, {x, low.y}, {x, high.y}, 1, grid);
        write(panel.pixel({x, high.y}) + 3.0f, fmt::format("{}", x), runwayGrey);
    }
    for (float z = std::ceil(low.y / spacing) * spacing; z < high.y; z += spacing) {
        line(panel, {low.x, z}, {high.x, z}, 1, grid);
        write(panel.pixel({low.x, z}) + 3.0f, fmt::format("{}", z), runwayGrey);
    }
}

// The order matters: runways cover the taxiways that meet them, and the yellow lines go over both.
void Chart::drawAirfield(const Panel& panel, const Airfield& airfield) {
    for (const Apron& apron : airfield.aprons)
        fill(panel, apron.outline, pavement);
    for (const Taxiway& taxiway : airfield.taxiways)
        line(panel, taxiway.centreLine, taxiway.width * panel.scale, pavement);
    for (const Runway& runway : airfield.runways) {
        const plan::Frame& frame = runway.ends[0].frame;
        const float half = runway.width / 2;
        fill(panel,
             std::array{frame.at(0, -half), frame.at(0, half), frame.at(runway.length, half),
                        frame.at(runway.length, -half)},
             runwayGrey);
    }
    for (const Taxiway& taxiway : airfield.taxiways)
        line(panel, taxiway.centreLine, 2 * panel.scale, centreLine);
    for (const Stand& stand : airfield.stands)
        line(panel, stand.laneCorner(), stand.frame.origin, 2 * panel.scale, centreLine);
    for (const HoldLine& hold : airfield.holdLines)
        line(panel, hold.frame.at(0, -hold.width / 2), hold.frame.at(0, hold.width / 2), 8 * panel.scale,
             centreLine);
    for (const Building& building : airfield.buildings)
        fill(panel, building.corners(), masonry);
    // A line from a place to itself comes out as a disc, because `line` colours pixels by their
    // distance from the segment.
    line(panel, airfield.tower.at, airfield.tower.at, 2 * Tower::radius * panel.scale, masonry);
}

void Chart::drawNames(const Airfield& airfield) {
    const auto name = [this](Vec2 place, std::string text) {
        // Text is drawn at twice the font's size, so the font's own width and 7 pixels are half of
        // what appears, and the name is centred.
        const Vec2 half{stb_easy_font_width(text.data()), 7};
        write(ground_.pixel(place) - half, std::move(text), ink);
    };
    for (const Runway& runway : airfield.runways)
        for (const Runway::End& end : runway.ends)
            name(end.frame.at(-30 / ground_.scale, 15 / ground_.scale), end.name);
    for (const Stand& stand : airfield.stands)
        name(stand.frame.at(12 / ground_.scale), fmt::format("{}", stand.gate));
    name(airfield.tower.at, "T");
    name(onMap(airfield.thresholdCamera.position), "cam");

    Vec2 key{60, groundPixels - 30};
    for (const TrafficPattern pattern : allTrafficPatterns)
        for (const int departing : {0, 1}) {
            write(key, fmt::format("{} {}", nameOf(pattern), departing ? "out" : "in"),
                  trackColours[indexOf(pattern)][departing]);
            key.x += 170;
        }
}

void Chart::add(const FlightPlan& plan, const FlightRecord& record) {
    // A plan with a spawn is an arrival and takes the first colour of its pattern.
    const Colour colour = trackColours[indexOf(plan.pattern)][plan.spawn ? 0 : 1].withAlpha(0.25f);
    // Instructed flights are drawn faintly, so that the everyday traffic stands out.
    const float width = plan.orders.empty() ? 1.2f : 0.12f;
    for (std::size_t i = 1; i < record.track.size(); ++i) {
        // The height at the end of a piece chooses its map, so the piece in which an aircraft
        // lifts off is drawn in the air. Ground pieces of an instructed flight are left out unless
        // it failed, and are then drawn at full width.
        const bool airborne = record.track[i].y > 0;
        if (airborne || plan.orders.empty() || !record.failure.empty())
            line(airborne ? air_ : ground_, onMap(record.track[i - 1]), onMap(record.track[i]),
                 airborne ? width : 1.2f, colour);
    }
    if (!record.failure.empty())
        failures_.push_back(onMap(record.track.back()));
}

// Every failure is crossed on both maps. Dividing the arms by the scale keeps a cross 12 pixels
// wide on each.
const Picture& Chart::finish() {
    for (const Vec2 place : failures_)
        for (const Panel& panel : {ground_, air_})
            for (const Vec2 arm : {Vec2{6, 6}, Vec2{6, -6}})
                line(panel, place - arm / panel.scale, place + arm / panel.scale, 2, alarm);
    return picture_;
}

// The box is cut to its panel, so a track that runs off the ground map does not spill onto the air
// map. Both corners are included. Coverage is taken at a pixel's centre and multiplied by the
// colour's alpha, while the picture itself stays opaque.
void Chart::paint(const Panel& panel, Vec2 low, Vec2 high, Colour colour, const auto& shape) {
    const Int2 first{glm::max(low, panel.corner)};
    const Int2 last{glm::min(high, panel.corner + panel.size - 1.0f)};
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) {
            const float share = shape(Vec2{x, y} + 0.5f) * colour.a;
            if (share > 0)
                picture_.set(x, y, lerp(picture_.at(x, y).colour(), colour, share).withAlpha(1));
        }
}

void Chart::line(const Panel& panel, Vec2 from, Vec2 to, float pixelsWide, Colour colour) {
    const Vec2 a = panel.pixel(from);
    const Vec2 b = panel.pixel(to);
    const float reach = pixelsWide / 2 + 0.5f;
    paint(panel, glm::min(a, b) - reach, glm::max(a, b) + reach, colour, [&](Vec2 pixel) {
        // The width also caps the coverage, so a line of 0.12 pixels is drawn at 12 percent
        // strength and does not break up into dots.
        return std::min({reach - distanceToSegment(pixel, a, b), pixelsWide, 1.0f});
    });
}

void Chart::line(const Panel& panel, std::span<const Vec2> places, float pixelsWide, Colour colour) {
    for (std::size_t i = 1; i < places.size(); ++i)
        line(panel, places[i - 1], places[i], pixelsWide, colour);
}

// The outline needs at least one place. Its bounding box limits the pixels that are tested, and
// edges are hard.
void Chart::fill(const Panel& panel, std::span<const Vec2> outline, Colour colour) {
    std::vector<Vec2> pixels;
    Vec2 low = panel.pixel(outline.front());
    Vec2 high = low;
    for (const Vec2 place : outline) {
        pixels.push_back(panel.pixel(place));
        low = glm::min(low, pixels.back());
        high = glm::max(high, pixels.back());
    }
    paint(panel, low, high, colour, [&](Vec2 pixel) { return inside(pixel, pixels) ? 1.0f : 0.0f; });
}

void Chart::write(Vec2 pixel, std::string text, Colour colour) {
    // The font library writes vertices of 16 bytes: x, y, z and four bytes of colour. Only the
    // first two are used.
    struct Corner {
        Vec2 at;
        float unused[2];
    };
    constexpr float zoom = 2;
    // Makes room for 16 strokes a character, then shrinks to the number that the library says it
    // wrote.
    std::vector<std::array<Corner, 4>> strokes(text.size() * 16);
    strokes.resize(stb_easy_font_print(0, 0, text.data(), nullptr, strokes.data(),
                                       static_cast<int>(std::span(strokes).size_bytes())));
    const Panel whole{{0, 0}, picture_.size};
    // Corners 0 and 2 are opposite ones. `paint` includes its last pixel, hence the 1 taken off: a
    // stroke from 0 to 1 covers pixels 0 and 1 at this zoom.
    for (const auto& stroke : strokes)
        paint(whole, pixel + stroke[0].at * zoom, pixel + stroke[2].at * zoom - 1.0f, colour,
              [](Vec2) { return 1.0f; });
}

} // namespace zv::lab
