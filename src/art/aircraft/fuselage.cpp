/*
 * Turns an airframe's measures into a list of cross-sections from nose to tail, and finds points
 * of the skin between them. The constructor places the ribs of the chosen nose, then those of the
 * one tail that all types share, and gives each section its station and its share `u` of the
 * paintwork. Both must grow along the list, because lookups search it by either and blend two
 * neighbours. Sections supply the size, and a single outline, stretched by `Section::at`, the
 * shape.
 */
#include "art/aircraft/fuselage.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

/// A section at a share of the nose's or the tail's length. Heights are levels, and the width a share of the
/// whole.
struct Rib {
    float along;
    float top;
    float bottom;
    float width;
};

struct NoseShape {
    std::vector<Rib> ribs;
    Fuselage::Glazing glazing; ///< In the ribs' measures.
    // A level, which the constructor may still shift to suit the body.
    float floor;
};

// clang-format off
const NoseShape& shapeOf(Airframe::Nose nose) {
    // Indexed by the enumerator's value, so the order must be that of `Airframe::Nose`. Every
    // shape has a rib at 1, where the scale of `u` changes: a section on that bend keeps blending
    // between neighbours exact.
    static const std::array<NoseShape, 8> shapes{{
        // airliner
        {{{0, -0.28, -0.28, 0}, {0.012, -0.15, -0.42, 0.15}, {0.05, -0.01, -0.57, 0.31}, {0.13, 0.14, -0.72, 0.49},
          {0.25, 0.27, -0.84, 0.66}, {0.39, 0.6, -0.92, 0.79}, {0.53, 0.81, -0.97, 0.89}, {0.74, 0.95, -0.99, 0.97},
          {1, 1, -1, 1}}, {0.3, 0.56, 0.25, 0.58}, -0.22},
        // smooth
        {{{0, -0.38, -0.38, 0}, {0.015, -0.27, -0.48, 0.11}, {0.06, -0.13, -0.59, 0.24}, {0.15, 0.07, -0.72, 0.42},
          {0.27, 0.3, -0.83, 0.59}, {0.42, 0.55, -0.91, 0.75}, {0.58, 0.76, -0.96, 0.87}, {0.78, 0.93, -0.99, 0.96},
          {1, 1, -1, 1}}, {0.24, 0.48, 0.24, 0.55}, -0.22},
        // jumbo: the ribs go on past the nose, over the hump
        {{{0, -0.12, -0.12, 0}, {0.01, 0.03, -0.27, 0.15}, {0.045, 0.22, -0.45, 0.32}, {0.12, 0.46, -0.64, 0.52},
          {0.24, 0.72, -0.8, 0.71}, {0.36, 0.91, -0.89, 0.83}, {0.44, 1.19, -0.93, 0.89}, {0.56, 1.37, -0.97, 0.95},
          {0.75, 1.46, -0.99, 0.99}, {1, 1.48, -1, 1}, {1.9, 1.48, -1, 1}, {2.2, 1.39, -1, 1}, {2.6, 1.1, -1, 1},
          {2.9, 1, -1, 1}}, {0.96, 1.14, 0.37, 0.54}, -0.2},
        // doubleDeck
        {{{0, -0.4, -0.4, 0}, {0.009, -0.29, -0.52, 0.15}, {0.04, -0.17, -0.65, 0.32}, {0.11, -0.04, -0.78, 0.5},
          {0.19, 0.2, -0.86, 0.64}, {0.31, 0.49, -0.93, 0.78}, {0.48, 0.75, -0.97, 0.9}, {0.72, 0.92, -0.99, 0.97},
          {1, 1, -1, 1}}, {-0.01, 0.15, 0.12, 0.32}, -0.36},
        // pointed
        {{{0, -0.36, -0.36, 0}, {0.015, -0.28, -0.44, 0.09}, {0.07, -0.16, -0.55, 0.22}, {0.2, 0.03, -0.71, 0.44},
          {0.36, 0.22, -0.84, 0.65}, {0.5, 0.61, -0.92, 0.79}, {0.63, 0.83, -0.96, 0.89}, {0.8, 0.96, -0.99, 0.97},
          {1, 1, -1, 1}}, {0.26, 0.57, 0.37, 0.7}, -0.26},
        // needle, drooped for the runway
        {{{0, -1.05, -1.05, 0}, {0.06, -0.82, -1.04, 0.11}, {0.18, -0.46, -1.02, 0.31}, {0.32, -0.08, -1, 0.53},
          {0.46, 0.26, -1, 0.72}, {0.57, 0.66, -1, 0.84}, {0.68, 0.86, -1, 0.92}, {0.84, 0.97, -1, 0.98},
          {1, 1, -1, 1}}, {0.28, 0.58, 0.46, 0.68}, -0.3},
        // cowled
        {{{0, -0.1, -0.1, 0}, {0.02, 0.16, -0.4, 0.45}, {0.12, 0.26, -0.6, 0.7}, {0.32, 0.32, -0.8, 0.86},
          {0.55, 0.35, -0.93, 0.95}, {0.85, 0.94, -1, 1}, {1, 1, -1, 1}}, {0.3, 0.86, 0.56, 0.97}, -0.66},
        // boat
        {{{0, -0.1, -0.1, 0}, {0.02, 0.04, -0.26, 0.2}, {0.1, 0.16, -0.5, 0.45}, {0.25, 0.26, -0.75, 0.7},
          {0.45, 0.34, -0.92, 0.88}, {0.62, 0.78, -0.98, 0.96}, {0.78, 0.95, -1, 1}, {1, 1, -1, 1}},
          {0.39, 0.72, 0.46, 0.88}, -0.35},
    }};
    return shapes[static_cast<std::size_t>(nose)];
}

// The first rib repeats the last one of every nose, so the body between them is a plain tube. The
// last has neither height nor width and closes the end.
constexpr std::array<Rib, 8> tailRibs{{
    {0, 1, -1, 1}, {0.15, 1, -0.94, 0.98}, {0.33, 0.99, -0.72, 0.88}, {0.55, 0.94, -0.38, 0.69},
    {0.76, 0.85, -0.02, 0.45}, {0.92, 0.74, 0.27, 0.22}, {0.995, 0.65, 0.42, 0.1}, {1, 0.53, 0.53, 0}}};
// clang-format on

/// How much more of the paintwork a metre of the nose gets than any other.
constexpr float noseDetail = 1.8f;

} // namespace

Vec2 Fuselage::Section::at(Vec2 unit) const {
    if (unit.y <= 0)
        return {unit.x * halfWidth, waist + unit.y * (waist - bottom)};
    // An upper deck is narrower than the cabin below it.
    const float hump = top > bottom ? (top + bottom - 2 * waist) / (waist - bottom) : 0;
    // With levels 1.48, 0 and -1 for top, waist and bottom, `hump` is 0.48, and the factor falls
    // to 1 - 0.55 * 0.48 = 0.74 at the crown. Where the waist is midway it stays 1.
    return {unit.x * halfWidth * (1 - 0.55f * hump * unit.y), waist + unit.y * (top - waist)};
}

// An exponent of 1 makes the outline an ellipse; a lower one squares its corners.
Fuselage::Fuselage(const Airframe& airframe) : exponent_(1 - airframe.body.boxiness * 0.8f) {
    const Airframe::Body& body = airframe.body;
    const NoseShape& nose = shapeOf(body.nose);
    const auto add = [&](float station, const Rib& rib, float rise) {
        // A nose of 5 m in a length of 40 ends at 9 / 44 = 0.20 of the paintwork, instead of 5 /
        // 40 = 0.13.
        const float painted = station + (noseDetail - 1) * std::min(station, body.noseLength);
        // The waist ignores whatever rises above level 1, or a hump would lift the widest part of
        // the cabin with it.
        sections_.push_back({station, airframe.heightOf(rib.top) + rise,
                             airframe.heightOf((std::min(rib.top, 1.0f) + rib.bottom) / 2) + rise,
                             airframe.heightOf(rib.bottom) + rise, rib.width * body.width / 2,
                             painted / (body.length + (noseDetail - 1) * body.noseLength)});
    };
    for (const Rib& rib : nose.ribs)
        add(rib.along * body.noseLength, rib, 0);
    // The upsweep grows with the square, so that the tail leaves the tube without a bend: half-way
    // along it has risen by a quarter.
    for (const Rib& rib : tailRibs)
        add(body.length - (1 - rib.along) * body.tailLength, rib, body.upsweep * rib.along * rib.along);

    glazing_ = {airframe.heightOf(nose.glazing.sill), airframe.heightOf(nose.glazing.brow),
                nose.glazing.from * body.noseLength, nose.glazing.to * body.noseLength};
    constexpr float headroom = 2.15f;
    // A low cabin pushes the floor down to gain headroom, but the outer limit wins, even if
    // headroom is then lost.
    floor_ = std::max(std::min(airframe.heightOf(nose.floor), airframe.heightOf(0.9f) - headroom),
                      airframe.heightOf(-0.7f));
}

Vec2 Fuselage::outline(float turn) const {
    // The power is taken of the magnitude and the sign put back, since a negative base with a
    // fractional exponent gives NaN.
    const auto squared = [this](float v) { return std::copysign(std::pow(std::abs(v), exponent_), v); };
    return {squared(std::sin(turn * 2 * pi)), squared(-std::cos(turn * 2 * pi))};
}

Vec3 Fuselage::side(float station, float height) const {
    const Section section = atStation(station);
    // Zero at the very tip and tail end, so the station has to lie between them.
    const float reach = height > section.waist ? section.top - section.waist : section.waist - section.bottom;
    const float y = std::clamp((height - section.waist) / reach, -1.0f, 1.0f);
    // Solves the outline's own curve, |x|^(2/e) + |y|^(2/e) = 1, for x. With e = 1, y = 0.6 gives
    // 0.8.
    const float x = std::pow(1 - std::pow(std::abs(y), 2 / exponent_), exponent_ / 2);
    return {section.at({x, y}), -station};
}

Fuselage::Section Fuselage::interpolate(float Section::*key, float value) const {
    // Leaving out the first and last sections ensures that both neighbours exist. A value beyond
    // either end is extrapolated from the nearest pair.
    const auto after = std::ranges::lower_bound(sections_.begin() + 1, sections_.end() - 1, value, {}, key);
    const Section& a = *(after - 1);
    const Section& b = *after;
    const float t = (value - a.*key) / (b.*key - a.*key);
    return {lerp(a.station, b.station, t),     lerp(a.top, b.top, t),
            lerp(a.waist, b.waist, t),         lerp(a.bottom, b.bottom, t),
            lerp(a.halfWidth, b.halfWidth, t), lerp(a.u, b.u, t)};
}

} // namespace zv
