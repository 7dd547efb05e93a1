/*
 * Paints each runway into the layers of the ground: shoulders and surface first, then wear and
 * lines along the whole length, then what belongs to each end. Places are given as (along, right)
 * in the frame of an end, with the threshold at 0, the runway ahead and the blast pad at negative
 * distances. Most white shapes go through mark, which leaves out those that touch a greater
 * runway, while the edge lines are cut where they cross another one.
 */
#include "art/airport/pavement.h"

#include "art/props.h"
#include "engine/chance.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

// Used at the sides of the runway and again beyond both blast pads.
constexpr float shoulderWidth = 13;
constexpr float lineWidth = 3;
constexpr Colour soot = Colour::hex(0x14161a);
/// From each threshold to the first stripe of the centre line.
constexpr float centreLineStart = 215;

/// Bars either side of the centre line, in the touchdown zone.
struct ZoneMark {
    // Distance from the threshold to the near end of the bars.
    float from;
    float length;
    // Counted on one side; the other side mirrors them.
    int bars;
    float barWidth;
};

constexpr ZoneMark zoneMarks[] = {
    {250, 44, 3, 3.6f}, {400, 90, 1, 15}, {600, 44, 2, 3.6f}, {750, 44, 2, 3.6f}, {900, 44, 1, 3.6f}};

// Paints one runway and is then thrown away. It holds references, so the ground, the field and the
// runway must outlive it, and the runway must be an element of field.runways itself, because
// onOther recognises it by address.
class RunwayPainter {
public:
    RunwayPainter(Groundwork& ground, const Airfield& field, const Runway& runway)
        : ground_(ground), field_(field), runway_(runway), half_(runway.width / 2) {}

    void paint() {
        // The wear and the rubber draw from the same random sequence, so changing their order, or
        // the number of draws in one, changes how the stains fall.
        surface();
        wear();
        lines();
        for (const Runway::End& end : runway_.ends) {
            blastPad(end.frame);
            threshold(end);
            touchdownZone(end.frame);
            rubber(end.frame);
        }
    }

private:
    bool onOther(Vec2 point, float longerThan) const {
        // A runway outranks this one if it is longer than the limit; at exactly the limit the
        // lower address wins, so of two equal runways just one keeps its marks. A limit of 0 lets
        // any other runway count. The negative margin ignores a strip 3 wide along the other's
        // edge.
        return std::ranges::any_of(field_.runways, [&](const Runway& other) {
            const bool outranks =
                other.length > longerThan || (other.length == longerThan && &other < &runway_);
            return &other != &runway_ && outranks && other.covers(point, -lineWidth);
        });
    }

    /// Unless a greater runway has the spot.
    void mark(const Outline& shape) {
        // Only the corners are tested, and one hit drops the whole shape, so a mark is never cut.
        // It takes whatever colour was last set on the layer, which callers must do first.
        if (std::ranges::none_of(shape, [&](Vec2 corner) { return onOther(corner, runway_.length); }))
            fill(ground_.markings, shape);
    }

    void markPair(const plan::Frame& end, float from, float length, float inner, float width) {
        // The two sides are tested separately, so one bar can remain where its twin is dropped.
        for (const float side : {-1.0f, 1.0f})
            mark(rectangle(end, from, from + length, side * inner, side * (inner + width)));
    }

    void surface() {
        const plan::Frame& frame = runway_.ends[0].frame;
        // For a runway of 2000 by 60 the shoulder runs from -123 to 2123 along and 43 to each
        // side.
        const float verge = half_ + shoulderWidth;
        fill(ground_.shoulders.paint(paving::shoulder),
             rectangle(frame, -blastPadLength - shoulderWidth,
                       runway_.length + blastPadLength + shoulderWidth, -verge, verge));
        fill(ground_.runways.paint(paving::runway), rectangle(frame, 0, runway_.length, -half_, half_));
    }

    void lines() {
        constexpr float stripe = 50;
        constexpr float stripePitch = 85;
        const plan::Frame& frame = runway_.ends[0].frame;
        ground_.markings.paint(paving::white);
        for (const float side : {-1.0f, 1.0f}) {
            // The middle of the line lies 3 in from the edge. At 3.6 wide, it leaves 1.2 of
            // pavement outside it.
            const float right = side * (half_ - lineWidth);
            const std::array edge{frame.at(0, right), frame.at(runway_.length, right)};
            // A line the length of the runway cannot go through mark, which would drop all of it
            // at one crossing. The limit of 0 breaks the edge lines of both runways, so neither
            // draws a line across the other.
            for (const Outline& line : stretches(edge, 3, [&](Vec2 point) { return !onOther(point, 0); }))
                stroke(ground_.markings.paint(paving::white), line, lineWidth * 1.2f);
        }
        const std::array centre{frame.at(centreLineStart), frame.at(runway_.length - centreLineStart)};
        for (const plan::Frame& middle : stations(centre, stripePitch))
            mark(rectangle(middle, -stripe / 2, stripe / 2, -lineWidth * 0.6f, lineWidth * 0.6f));
    }

    /// It lies below the taxiways, which may swing across it.
    void blastPad(const plan::Frame& end) {
        const Outline pad = rectangle(end, -blastPadLength, 0, -half_, half_);
        fill(ground_.yards.paint(paving::taxiway), pad);
        ground_.apronLines.paint(paving::yellow);
        for (const float tip : {-6.0f, -40.0f, -74.0f}) {
            // The arms run back at 45 degrees, so their length is also how far they reach behind
            // the tip. The limit stops them 3 short of the end of the pad: from a tip at -74 they
            // may be 33 long and end at -107. On a runway 60 wide the first term, 26, is the
            // smaller.
            const float arm = std::min(half_ - 4, blastPadLength + tip - 3);
            stroke(ground_.apronLines,
                   std::array{end.at(tip - arm, -arm), end.at(tip), end.at(tip - arm, arm)}, 3.4f);
        }
    }

    void threshold(const Runway::End& end) {
        constexpr int keys = 4;
        constexpr float figureHeight = 27;
        constexpr float figureStretch = 1.8f;
        ground_.markings.paint(paving::white);
        mark(rectangle(end.frame, 0, 5, -half_, half_));
        // Shares out one side between 4 bars, after 4 at the centre and 5 at the edge. With a half
        // width of 30 the pitch is 5.25, the bars are about 3 wide and the last ends near 22.8.
        const float pitch = (half_ - 9) / keys;
        for (int key = 0; key < keys; ++key)
            markPair(end.frame, 14, 56, 4 + pitch * static_cast<float>(key), pitch * 0.58f);

        // A letter comes before its number.
        const std::string_view name = end.name;
        float along = 110;
        // The name needs at least two characters, since substr(2) throws on a shorter one. "09L"
        // gives "L" at 110 and "09" at 172.6; "27" has an empty first row, which is skipped
        // without moving along.
        for (const std::string_view row : {name.substr(2), name.substr(0, 2)}) {
            if (row.empty())
                continue;
            write(ground_.markings, row, {end.frame.at(along), end.frame.heading}, figureHeight,
                  figureStretch);
            along += figureHeight * figureStretch + 14;
        }
    }

    void touchdownZone(const plan::Frame& end) {
        constexpr float inner = 15;
        ground_.markings.paint(paving::white);
        for (const ZoneMark& row : zoneMarks)
            for (int bar = 0; bar < row.bars && row.from + row.length < runway_.length * 0.4f; ++bar)
                markPair(end, row.from, row.length, inner + static_cast<float>(bar) * row.barWidth * 1.8f,
                         row.barWidth);
    }

    /// Wheel tracks from end to end, and the bleached lanes beside them.
    void wear() {
        constexpr Colour bleached = Colour::hex(0xaab0ba, 0.13f);
        const plan::Frame& frame = runway_.ends[0].frame;
        // Each smudge reaches at least 90 both ways from its spot and spots are about 130 apart,
        // so neighbours overlap into unbroken streaks.
        for (const plan::Frame& spot :
             stations(std::array{frame.at(200), frame.at(runway_.length - 200)}, 130))
            for (const float side : {-1.0f, 1.0f}) {
                smudge(ground_.stains, {spot.at(0, side * random_.range(5.0f, 12.0f)), spot.heading},
                       {random_.range(1.5f, 3.5f), random_.range(90.0f, 200.0f)}, soot.withAlpha(0.3f),
                       pavementLevel);
                // Tied to the width, unlike the dark tracks: with a half width of 30 the pale
                // lanes lie 15 to 22.5 from the centre.
                smudge(ground_.stains, {spot.at(0, side * half_ * random_.range(0.5f, 0.75f)), spot.heading},
                       {half_ * 0.22f, random_.range(90.0f, 200.0f)}, bleached, pavementLevel);
            }
    }

    void rubber(const plan::Frame& end) {
        constexpr int skids = 12;
        // One broad stain from 80 to 1040 lies under the single skids, which alternate right and
        // left, six to a side.
        smudge(ground_.stains, {end.at(560), end.heading}, {26, 480}, soot.withAlpha(0.4f), pavementLevel);
        for (int skid = 0; skid < skids; ++skid) {
            const float right = (skid % 2 == 0 ? 1.0f : -1.0f) * random_.range(3.0f, 14.0f);
            smudge(ground_.stains, {end.at(random_.range(260.0f, 820.0f), right), end.heading},
                   {random_.range(1.8f, 3.2f), random_.range(70.0f, 170.0f)}, soot.withAlpha(0.55f),
                   pavementLevel);
        }
    }

    Groundwork& ground_;
    const Airfield& field_;
    const Runway& runway_;
    float half_;
    // Seeded by the length, so a runway looks the same each time it is built, and two whose
    // lengths share a whole part get the same draws. Members are initialised in order of
    // declaration, so it must stay below runway_.
    Random random_{static_cast<std::uint64_t>(runway_.length)};
};

} // namespace

void layRunways(Groundwork& ground, const Airfield& field) {
    for (const Runway& runway : field.runways)
        RunwayPainter(ground, field, runway).paint();
}

} // namespace zv
