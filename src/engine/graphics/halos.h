/// The glow round lamps. It is faint in sunshine; in rain it is strong, and is seen beyond all else.
#pragma once

#include "engine/colour.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/roster.h"

#include <vector>

namespace zv {

class BillboardBrush;

struct Halo {
    /// In the object's space.
    Vec3 position{0};
    Colour colour;
    /// In world units. However far away, a halo keeps a few pixels.
    float radius = 1;
    /// The way that a beam points, in the object's space. Without one the lamp shines all round.
    Vec3 beam{0};
    /// The share of its strength that shows in sunshine, from near by.
    float byDay = 0;
};

class Halos : public Component, public Roster<Halos> {
public:
    explicit Halos(std::vector<Halo> halos) : halos_(std::move(halos)) {}

    void paint(BillboardBrush& brush) const;

private:
    std::vector<Halo> halos_;
};

} // namespace zv
