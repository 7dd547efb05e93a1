/// Smoke, fire, spray and sparks: soft sprites that face the camera and live in world space.
///
/// Particles move on the game clock, and only in an engine that draws. They use chance of their own.
#pragma once

#include "engine/colour.h"
#include "engine/component.h"
#include "engine/graphics/mesh.h"
#include "engine/roster.h"

#include <vector>

namespace zv {

/// Each particle draws its own value from the span.
struct Span {
    float low = 0;
    float high = 0;
};

/// One kind of particle. An effect is a few of these: a fire is flames, embers and smoke.
struct Emitter {
    enum class Shape { puff, glow, flame, streak };

    Shape shape = Shape::puff;
    Blend blend = Blend::alpha;
    /// Particles at the moment of `play`.
    int burst = 0;
    /// Particles a second afterwards, spread along the path of a moving object.
    float rate = 0;
    /// Seconds of emitting; 0 goes on until `stop`.
    float duration = 0;
    Span lifetime{1, 1};
    /// Where they appear: in a ball about a point in the object's space.
    Vec3 offset{0};
    float radius = 0;
    /// Which way they leave, in the object's space, give or take `spread` degrees.
    Vec3 direction{0, 1, 0};
    float spread = 0;
    Span speed{};
    /// The share of the object's own velocity that they start with.
    float inheritVelocity = 0;
    /// In world space: gravity, buoyancy, wind.
    Vec3 acceleration{0};
    /// The share of their speed lost in a second.
    float drag = 0;
    /// Across, in world units, at birth; by death it has grown by the factor.
    Span size{1, 1};
    float growth = 1;
    /// Evenly spaced over a particle's life.
    std::vector<Colour> colours{colours::white};
};

/// Hiding its object clears it.
class ParticleEffect : public Component, public Roster<ParticleEffect> {
public:
    explicit ParticleEffect(std::vector<Emitter> kinds) : emitters(std::move(kinds)) {}

    std::vector<Emitter> emitters;
    /// Plays whenever its object becomes shown.
    bool playWhenShown = false;

    void play();
    /// Emits no more; the particles in the air live out their lives.
    void stop();
    bool playing() const;
};

} // namespace zv
