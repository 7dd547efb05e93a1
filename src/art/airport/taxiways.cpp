#include "art/airport/lettering.h"
#include "art/airport/pavement.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

constexpr float shoulderWidth = 9;
constexpr float edgeLineWidth = 1.3f;
constexpr float centreLineWidth = 2.2f;

void pave(MeshBuilder& layer, const Taxiway& taxiway, float margin) {
    stroke(layer, taxiway.centreLine, taxiway.width + 2 * margin);
    // Round ends close the gap where two meet at an angle.
    if (!taxiway.name.empty())
        for (const Vec2 end : {taxiway.centreLine.front(), taxiway.centreLine.back()})
            fill(layer, circleOutline(end, taxiway.width / 2 + margin, 16));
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
void markHoldLine(MeshBuilder& layer, const HoldLine& hold) {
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
        dash(layer, across(along + 7.2f), bar, 4);
    }

    const plan::Frame plate{hold.frame.at(-13), hold.frame.heading};
    const float reach = letteringWidth(hold.runway, nameHeight) / 2 + 2.5f;
    fill(layer.paint(paving::red), rectangle(plate, -7.5f, 7.5f, -reach, reach));
    write(layer.paint(paving::white), hold.runway, plate, nameHeight, 1.5f);
}

} // namespace

bool onTaxiway(const Airfield& field, Vec2 point, float margin) {
    return std::ranges::any_of(field.taxiways, [&](const Taxiway& taxiway) {
        return plan::distanceToLine(point, taxiway.centreLine) < taxiway.width / 2 + margin;
    });
}

void layTaxiways(Groundwork& ground, const Airfield& field) {
    for (const Taxiway& taxiway : field.taxiways) {
        pave(ground.shoulders.paint(paving::shoulder), taxiway, shoulderWidth);
        pave(ground.edgeLines.paint(paving::yellow.shaded(0.92f)), taxiway, edgeLineWidth);
        pave(ground.taxiways.paint(paving::taxiway), taxiway, 0);
        // Yellow is lost on pale concrete without a dark border.
        for (const Outline& line :
             stretches(taxiway.centreLine, 8, [&](Vec2 point) { return onApron(field, point); }))
            stroke(ground.aprons.paint(paving::taxiway), line, centreLineWidth * 2);
        for (const Outline& line : paintedCentreLine(field, taxiway))
            stroke(ground.markings.paint(paving::yellow), line, centreLineWidth);
    }
    for (const HoldLine& hold : field.holdLines)
        markHoldLine(ground.markings, hold);
}

} // namespace zv
