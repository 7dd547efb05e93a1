/*
 * Marks the parking stands: the envelope, the line that leads in from the lane, the number, the
 * bridge's sweep and the stains. Everything is placed in the frame of the stand, where 0 is
 * abreast of the door, positive is toward the nose and the lane lies about stand.lead behind.
 * markStands takes the stands one by one, but neighbours and taxiways are looked up in the whole
 * field, so all of these must be in place beforehand.
 */
#include "art/airport/pavement.h"

#include "art/props.h"
#include "engine/chance.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

// Places are measured from the point of the stand abreast of the door.
constexpr float noseRoom = 27;
constexpr float tailRoom = 118;
// To each side of the stand line, so the envelope is twice as wide.
constexpr float wingRoom = 68;
constexpr float lineWidth = 2.4f;
constexpr float turnRadius = 57;

float distanceToStand(const Stand& stand, Vec2 point) {
    // Measured to the line from nose to tail and not to a point, so that neighbours of different
    // headings divide the ground between them fairly.
    return distanceToSegment(point, stand.frame.at(noseRoom), stand.frame.at(-tailRoom));
}

/// Where the stand line, drawn on backward, meets a lane's centre line; failing that, the stand's own corner.
Vec2 junctionOf(const Airfield& field, const Stand& stand) {
    constexpr float stride = 2;
    // Starts 1 on the near side of the lead and searches back to 120 beyond it.
    const std::array behind{stand.frame.at(stride / 2 - stand.lead), stand.frame.at(-stand.lead - 120)};
    for (const plan::Frame& spot : stations(behind, stride))
        if (field.onTaxiway(spot.origin, stride * 0.75f - field.taxiways.front().width / 2))
            return spot.origin;
    return stand.laneCorner();
}

/// The stand line, and a curve into it from each way that the lane runs.
void markLeadIn(Groundwork& ground, const Airfield& field, const Stand& stand) {
    const Vec2 corner = junctionOf(field, stand);
    std::vector<Outline> lines{{corner, stand.frame.at(12)}};
    for (const Taxiway& lane : field.taxiways) {
        // Taxiways without a name get no curves.
        for (std::size_t i = 1; i < lane.centreLine.size() && !lane.name.empty(); ++i) {
            if (distanceToSegment(corner, lane.centreLine[i - 1], lane.centreLine[i]) > 6)
                continue;
            for (const Vec2 onward : {lane.centreLine[i - 1], lane.centreLine[i]}) {
                const Vec2 way = directionOf(onward - corner);
                // An end nearer than the turn radius leaves no room for the curve. A dot product
                // over 0.4 means that the lane runs within about 66 degrees of the stand's own
                // heading, so an aircraft from there would have to double back. A lane square to
                // the stand gives 0 and is kept.
                if (glm::distance(onward, corner) < turnRadius || glm::dot(way, stand.frame.ahead()) > 0.4f)
                    continue;
                const std::array turn{corner + way * (4 * turnRadius), corner, stand.frame.at(0)};
                const Outline curve = roundCorners(turn, turnRadius, false, 11.25f);
                // Dropping both end points leaves the arc alone; the straight parts would repeat
                // the lane's line and the stand line.
                lines.emplace_back(curve.begin() + 1, curve.end() - 1);
            }
        }
    }
    // Yellow is lost on pale concrete without a dark border.
    stroke(ground.apronLines.paint(paving::taxiway), lines.front(), lineWidth * 1.8f);
    for (const Outline& line : lines)
        stroke(ground.markings.paint(paving::yellow), line, lineWidth);
    for (const float along : {12.0f, 4.0f, -4.0f})
        fill(ground.smallPrint.paint(paving::yellow),
             rectangle(stand.frame, along - 0.8f, along + 0.8f, -6, 6));
}

/// The red line that vehicles keep behind. It gives way halfway to a neighbour.
void markEnvelope(Groundwork& ground, const Airfield& field, const Stand& stand) {
    const auto own = [&](Vec2 point) {
        // The stand itself needs no exception, as its distance is never less than itself. On an
        // exact tie both stands keep the point.
        return field.onApron(point) && std::ranges::none_of(field.stands, [&](const Stand& other) {
                   return distanceToStand(other, point) < distanceToStand(stand, point);
               });
    };
    for (const Outline& line : stretches(looped(envelopeOf(stand)), 4, own))
        stroke(ground.markings.paint(paving::red), line, 1.3f);
}

void markNumber(MeshBuilder& layer, const Stand& stand) {
    // The plate lies 140 back, or nearer when the lead is short, to stay 50 clear of the lane: a
    // lead of 160 puts it at 110.
    const plan::Frame plate{stand.frame.at(-std::min(tailRoom + 22, stand.lead - 50)), stand.frame.heading};
    const auto box = [&](float half) {
        return roundCorners(rectangle(plate, -half, half, -half, half), 4, true, 45);
    };
    // The larger box goes first, so that 1.5 of yellow remains as a border round the black.
    fill(layer.paint(paving::yellow), box(13.5f));
    fill(layer.paint(paving::black), box(12));
    write(layer.paint(paving::yellow), std::to_string(stand.gate), plate, 17);
}

/// Hatches the ground that the jet bridge's wheels sweep.
void markBridgeSweep(MeshBuilder& layer, const Stand& stand) {
    const Outline sweep = rectangle(stand.frame, -4, 20, -40, -16);
    // Centred on the square, whose half diagonal is about 17. The outermost stripes are 13.5 from
    // the centre, so all seven cross it.
    const plan::Frame slant{stand.frame.at(8, -28), stand.frame.heading + 45};
    layer.paint(paving::red).strip(sweep, 0.8f, pavementLevel, true);
    for (int stripe = -3; stripe <= 3; ++stripe)
        stroke(layer, chord(sweep, slant, 4.5f * static_cast<float>(stripe)), 1);
}

void stain(MeshBuilder& layer, const Stand& stand) {
    constexpr Colour oil = Colour::hex(0x2a2724);
    constexpr Colour retardant = Colour::hex(0xc8402e);
    // Seeded by the gate number, so a stand keeps its stains from one build to the next.
    Random random(static_cast<std::uint64_t>(stand.gate));
    const auto blot = [&](float along, float right, Vec2 radii, Colour colour) {
        smudge(layer, {stand.frame.at(along, right), stand.frame.heading}, radii, colour, pavementLevel);
    };
    blot(-30, 0, {34, 58}, stand.bridge ? oil.withAlpha(0.2f) : retardant.withAlpha(0.45f));
    for (const float side : {-1.0f, 1.0f}) {
        // Long streaks where the main wheels roll, from 200 behind the door to 20 ahead of it.
        blot(-90, side * 8, {3, 110}, oil.withAlpha(0.18f));
        for (int drip = 0; drip < 2; ++drip)
            blot(random.range(-50.0f, 5.0f), side * random.range(6.0f, 30.0f), Vec2{random.range(3.0f, 7.0f)},
                 oil.withAlpha(0.3f));
    }
}

} // namespace

Outline envelopeOf(const Stand& stand) {
    // Keeps the tail 50 short of the lane: a lead of 150 gives 100. The lead should exceed 72, or
    // the tail corners pass the wing corners at -22 and the outline folds over.
    const float tail = std::min(tailRoom, stand.lead - 50);
    const plan::Frame& frame = stand.frame;
    return {frame.at(-tail, wingRoom), frame.at(-22, wingRoom),  frame.at(noseRoom, 22),
            frame.at(noseRoom, -22),   frame.at(-22, -wingRoom), frame.at(-tail, -wingRoom)};
}

void markStands(Groundwork& ground, const Airfield& field) {
    for (const Stand& stand : field.stands) {
        // A stand that is left by driving on has a taxiway into it.
        if (!stand.bridge)
            fill(ground.taxiways.paint(paving::stand), envelopeOf(stand));
        markEnvelope(ground, field, stand);
        markLeadIn(ground, field, stand);
        // Comes after the lead-in, because the plate sits on the stand line in the same layer and
        // has to cover it.
        markNumber(ground.markings, stand);
        if (stand.bridge)
            markBridgeSweep(ground.smallPrint, stand);
        stain(ground.stains, stand);
    }
}

} // namespace zv
