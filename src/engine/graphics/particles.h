/// Smoke, fire, spray and sparks: soft sprites that face the camera and live in world space.
///
/// Particles move on the game clock, and only in an engine that draws. They use chance of their own.
#pragma once

#include "engine/chance.h"
#include "engine/colour.h"
#include "engine/component.h"
#include "engine/graphics/mesh.h"
#include "engine/roster.h"

#include <optional>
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

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    /// From -1 to 1: sets it apart from its fellows in shape, lean and spin.
    float quirk = 0;
    /// Its index in the effect's `emitters`.
    std::size_t emitter = 0;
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
    /// Whether it is emitting, or has run its course and may still have particles in the air.
    bool playing() const;

    /// Moves on by one step. `Graphics` calls it.
    void advance(float seconds, Random& random);
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void move(float seconds);
    void emit(float seconds, Random& random);
    Particle born(std::size_t index, Vec3 ownVelocity, Random& random) const;

    std::vector<Particle> particles_;
    /// On the game clock; nothing while it is stopped.
    std::optional<double> playedAt_;
    bool burstDue_ = false;
    /// Where the object was a step ago, if it was shown then.
    std::optional<Vec3> lastPosition_;
    /// The part of a particle that each emitter has left over.
    std::vector<float> owed_;
};

} // namespace zv
