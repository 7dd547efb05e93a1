/// An airframe's fuselage as a run of cross-sections, which its mesh and its paint both follow. Metres, in
/// the airframe's own space.
#pragma once

#include "art/aircraft/airframe.h"

#include <vector>

namespace zv {

class Fuselage {
public:
    struct Section {
        float station;
        float top;
        float waist; ///< Where it is widest.
        float bottom;
        float halfWidth;
        /// How far along the fuselage's part of the paintwork it lies, from 0 to 1. The nose gets more than
        /// its share.
        float u = 0;

        /// Where a point of `outline` falls on it.
        Vec2 at(Vec2 unit) const;
    };

    /// The flight deck's windows.
    struct Glazing {
        float sill;
        float brow;
        float from;
        float to;
    };

    explicit Fuselage(const Airframe& airframe);

    /// From nose to tail.
    const std::vector<Section>& sections() const { return sections_; }
    Section atStation(float station) const { return interpolate(&Section::station, station); }
    Section atU(float u) const { return interpolate(&Section::u, u); }

    /// The shape that all sections share, within ±1. `turn` runs from 0 at the belly, up the right side,
    /// to 1.
    Vec2 outline(float turn) const;
    /// The point of the right side at this station and height.
    Vec3 side(float station, float height) const;

    const Glazing& glazing() const { return glazing_; }
    /// The height of the cabin's floor, and so of its door sills.
    float floor() const { return floor_; }

private:
    Section interpolate(float Section::*key, float value) const;

    std::vector<Section> sections_;
    Glazing glazing_{};
    float exponent_;
    float floor_;
};

} // namespace zv
