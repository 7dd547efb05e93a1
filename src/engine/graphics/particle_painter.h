/// Turns the particles in a view into sprites, farthest first.
#pragma once

#include "engine/graphics/billboard_brush.h"
#include "engine/graphics/particles.h"
#include "engine/object.h"

#include <vector>

namespace zv {

class ParticlePainter {
public:
    void paint(BillboardBrush& brush, Layer layer);

private:
    struct Seen {
        float depth;
        float size;
        const Particle* particle;
        const Emitter* emitter;
    };

    std::vector<Seen> seen_;
};

} // namespace zv
