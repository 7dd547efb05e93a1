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
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
        if (glm::distance(kept.back(), line[i]) > shortLeg || glm::distance(line[i], line[i + 1]) > shortLeg)
            kept.push_back(line[i]);
    kept.push_back(line.back());
    return kept;
}

void pave(Groundwork& ground, const Airfield& field, const Taxiway& taxiway) {
    const Outline line = coarser(taxiway.centreLine);
    const auto lay = [&](MeshBuilder& layer, float margin) {
        stroke(layer, line, taxiway.width + 2 * margin);
        // Round ends close the gap where two meet at an angle.
        for (const Vec2 end : {line.front(), line.back()})
            if (!taxiway.name.empty() && !onRunway(field, end, -taxiway.width / 2))
                fill(layer, circleOutline(end, taxiway.width / 2 + margin, 12));
    };
    lay(ground.shoulders.paint(paving::shoulder), shoulderWidth);
    lay(ground.edgeLines.paint(paving::edgeLine), edgeLineWidth);
    lay(ground.taxiways.paint(paving::taxiway), 0);
    if (!taxiway.name.empty())
        for (const float track : {-7.0f, 7.0f})
            stroke(ground.stains.paint(paving::black.withAlpha(0.13f)), shifted(line, track), 5);
}

/// On a runway only the curves that lead on and off are painted, and the lines that go right across.
std::vector<Outline> paintedCentreLine(const Airfield& field, const Taxiway& taxiway) {
    if (taxiway.name.empty())
        return {taxiway.centreLine};
    std::vector<Vec2> deadEnds;
    for (const Vec2 end : {taxiway.centreLine.front(), taxiway.centreLine.back()}) {
        const auto goesOn = [&](const Taxiway& other) {
            return &other != &taxiway && !other.name.empty() &&
                   plan::distanceToLine(end, other.centreLine) < 2;
        };
        if (onRunway(field, end, 1) && std::ranges::none_of(field.taxiways, goesOn))
            deadEnds.push_back(end);
    }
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
    stroke(layer.paint(paving::black), across(5.4f), 15);
    layer.paint(paving::yellow);
    for (const float along : {0.0f, 3.6f}) {
        stroke(layer, across(along), bar);
        dash(layer, across(along + 7.2f), bar, 5.3f);
    }

    const plan::Frame plate{hold.frame.at(-13), hold.frame.heading};
    const float reach = letteringWidth(hold.runway, nameHeight) / 2 + 2.5f;
    fill(layer.paint(paving::red), rectangle(plate, -7.5f, 7.5f, -reach, reach));
    write(ground.smallPrint.paint(paving::white), hold.runway, plate, nameHeight, 1.5f);
}

} // namespace

bool onTaxiway(const Airfield& field, Vec2 point, float margin) {
    return std::ranges::any_of(field.taxiways, [&](const Taxiway& taxiway) {
        return plan::distanceToLine(point, taxiway.centreLine) < taxiway.width / 2 + margin;
    });
}

void layTaxiways(Groundwork& ground, const Airfield& field) {
    for (const Taxiway& taxiway : field.taxiways) {
        pave(ground, field, taxiway);
        for (const Outline& line : paintedCentreLine(field, taxiway))
            rule(ground.lines.paint(paving::yellow), line, centreLineWidth);
    }
    for (const HoldLine& hold : field.holdLines)
        markHoldLine(ground, hold);
}

} // namespace zv
