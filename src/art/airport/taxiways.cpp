/*
 * Paves the taxiways of an airfield and paints their lines. layTaxiways first turns all of them
 * into Pavement values, because the edge lines of one depend on where the others lie. Each is then
 * laid as shoulder and surface and given its edge lines, and after that come the dark tracks, the
 * centre lines and the hold lines. Shoulders, surfaces, markings and small print go to separate
 * builders of the Groundwork.
 */
#include "art/airport/lettering.h"
#include "art/airport/pavement.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

constexpr float shoulderWidth = 9;
constexpr float edgeLineWidth = 1.3f;
constexpr float centreLineWidth = 2.6f;

/// A line with about half the corners: pavement needs less smooth a curve than paint.
Outline coarser(const Outline& line) {
    constexpr float shortLeg = 12;
    Outline kept{line.front()};
    // A corner stays if it is more than 12 from the last one kept, or if a leg longer than 12
    // follows it, which keeps the bend where a long straight begins. With corners 5 apart, those
    // at 5 and 10 go and the one at 15 stays.
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
        if (glm::distance(kept.back(), line[i]) > shortLeg || glm::distance(line[i], line[i + 1]) > shortLeg)
            kept.push_back(line[i]);
    kept.push_back(line.back());
    return kept;
}

/// A taxiway as it is paved.
struct Pavement {
    Outline line;
    float halfWidth;
    /// Round ends close the gap where two meet at an angle.
    std::vector<Vec2> roundEnds{};
    /// The corners of an upright box that holds it and its shoulders.
    Vec2 least{INFINITY};
    Vec2 most{-INFINITY};

    Pavement(const Airfield& field, const Taxiway& taxiway)
        : line(coarser(taxiway.centreLine)), halfWidth(taxiway.width / 2) {
        for (const Vec2 end : {line.front(), line.back()})
            if (!taxiway.name.empty() && !field.onRunway(end, -halfWidth))
                roundEnds.push_back(end);
        for (const Vec2 corner : line) {
            // The box allows for the shoulder, so `covers` can be trusted with margins up to
            // shoulderWidth and no larger.
            least = glm::min(least, corner - (halfWidth + shoulderWidth));
            most = glm::max(most, corner + (halfWidth + shoulderWidth));
        }
    }

    Outline disc(Vec2 end, float margin) const { return circleOutline(end, halfWidth + margin, 16); }

    bool covers(Vec2 point, float margin) const {
        // The box is tested first and spares most of the work of measuring to the line.
        return glm::clamp(point, least, most) == point && distanceToLine(point, line) < halfWidth + margin;
    }

    void lay(MeshBuilder& layer, float margin) const {
        stroke(layer, line, 2 * (halfWidth + margin));
        for (const Vec2 end : roundEnds)
            fill(layer, disc(end, margin));
    }
};

/// They give way wherever other pavement joins. Where two run together, the earlier is painted.
void paintEdgeLines(MeshBuilder& layer, const Airfield& field, const Pavement& own,
                    const std::vector<Pavement>& all) {
    // The paint lies just outside the pavement with its inner side on the edge: for a half width
    // of 15 the middle of the line is at 15.65.
    constexpr float out = edgeLineWidth / 2;
    std::vector<Outline> edges{shifted(own.line, own.halfWidth + out),
                               shifted(own.line, -own.halfWidth - out)};
    for (const Vec2 end : own.roundEnds)
        edges.push_back(looped(own.disc(end, out)));
    const auto bare = [&](Vec2 point) {
        const auto drivenThrough = [point](const Stand& stand) {
            return !stand.bridge && inside(point, envelopeOf(stand));
        };
        return !field.onRunway(point) && std::ranges::none_of(field.stands, drivenThrough) &&
               std::ranges::none_of(all, [&](const Pavement& other) {
                   // Beside a straight leg the line is 0.65 out from its own pavement, so a margin
                   // of 0 does not cover it. Earlier pavements get 0.78, enough to cover a line
                   // that coincides with theirs. Addresses give the order only because `own` is
                   // itself an element of `all`.
                   return other.covers(point, &other < &own ? 1.2f * out : 0);
               });
    };
    for (const Outline& edge : edges)
        for (const Outline& line : stretches(edge, 3, bare))
            stroke(layer.paint(paving::edgeLine), line, edgeLineWidth);
}

/// On a runway only the curves that lead on and off are painted, and the lines that go right across.
std::vector<Outline> paintedCentreLine(const Airfield& field, const Taxiway& taxiway) {
    if (taxiway.name.empty())
        return {taxiway.centreLine};
    std::vector<Vec2> deadEnds;
    for (const Vec2 end : {taxiway.centreLine.front(), taxiway.centreLine.back()}) {
        // The taxiway must be the element of field.taxiways and not a copy. A copy would find the
        // original at distance 0 and take it for a taxiway that goes on.
        const auto goesOn = [&](const Taxiway& other) {
            return &other != &taxiway && !other.name.empty() && distanceToLine(end, other.centreLine) < 2;
        };
        if (field.onRunway(end, 1) && std::ranges::none_of(field.taxiways, goesOn))
            deadEnds.push_back(end);
    }
    // Leaves out what is within 50 of a dead end, measured straight and not along the curve.
    return stretches(taxiway.centreLine, 6, [&](Vec2 point) {
        return std::ranges::none_of(deadEnds, [&](Vec2 end) { return glm::distance(point, end) < 50; });
    });
}

/// Two solid bars to stop at and two broken ones beyond, and the runway's name in red before them.
void markHoldLine(Groundwork& ground, const HoldLine& hold) {
    MeshBuilder& layer = ground.markings;
    constexpr float bar = 1.9f;
    constexpr float nameHeight = 7;
    const float half = hold.width / 2;
    const auto across = [&](float along) {
        return std::array{hold.frame.at(along, -half), hold.frame.at(along, half)};
    };
    // The black reaches from -2.1 to 12.9 and the bars from -0.95 to 11.75, which leaves a rim of
    // 1.15 before and behind. It shares a layer with the bars and is laid before them.
    stroke(layer.paint(paving::black), across(5.4f), 15);
    layer.paint(paving::yellow);
    // Solid bars at 0 and 3.6, broken ones at 7.2 and 10.8.
    for (const float along : {0.0f, 3.6f}) {
        stroke(layer, across(along), bar);
        dash(layer, across(along + 7.2f), bar, 5.3f);
    }

    // The plate spans -20.5 to -5.5, clear of the black, and widens with the name.
    const plan::Frame plate{hold.frame.at(-13), hold.frame.heading};
    const float reach = letteringWidth(hold.runway, nameHeight) / 2 + 2.5f;
    fill(layer.paint(paving::red), rectangle(plate, -7.5f, 7.5f, -reach, reach));
    write(ground.smallPrint.paint(paving::white), hold.runway, plate, nameHeight, 1.5f);
}

} // namespace

void layTaxiways(Groundwork& ground, const Airfield& field) {
    std::vector<Pavement> pavements;
    pavements.reserve(field.taxiways.size());
    for (const Taxiway& taxiway : field.taxiways)
        pavements.emplace_back(field, taxiway);
    for (const Pavement& pavement : pavements) {
        pavement.lay(ground.shoulders.paint(paving::shoulder), shoulderWidth);
        pavement.lay(ground.taxiways.paint(paving::taxiway), 0);
        paintEdgeLines(ground.markings, field, pavement, pavements);
    }
    for (const Taxiway& taxiway : field.taxiways) {
        // Two faint bands, from 4.5 to 9.5 on either side of the centre line, laid before the
        // yellow of the same taxiway.
        if (!taxiway.name.empty())
            for (const float track : {-7.0f, 7.0f})
                stroke(ground.markings.paint(paving::black.withAlpha(0.13f)),
                       shifted(coarser(taxiway.centreLine), track), 5);
        for (const Outline& line : paintedCentreLine(field, taxiway))
            stroke(ground.markings.paint(paving::yellow), line, centreLineWidth);
    }
    for (const HoldLine& hold : field.holdLines)
        markHoldLine(ground, hold);
}

} // namespace zv
