/*
 * Runs the life of an effect's particles: each step first ages and moves those in the air, then
 * adds bursts and a steady stream. Playing only notes the time and marks a burst as due; the
 * particles themselves appear in the next step that takes any time. The object's last position
 * gives its velocity, and its absence marks the first step after being hidden.
 */
#include "engine/graphics/particles.h"

#include "engine/clock.h"
#include "engine/transform.h"

namespace zv {
namespace {

/// An object that moves faster than this, in units a second, was put somewhere else and leaves no smoke on
/// the way.
constexpr float fastestTravel = 3000;

float drawFrom(Span span, Random& random) {
    return random.range(span.low, span.high);
}

/// Evenly within so many degrees of +z.
Vec3 withinCone(float degrees, Random& random) {
    // Equal steps along the axis cover equal areas of a sphere, so an even draw here does not
    // crowd the middle of the cone.
    const float along = random.range(std::cos(std::min(degrees, 180.0f) * degToRad), 1.0f);
    return {headingVector(random.range(0.0f, 360.0f)) * std::sqrt(std::max(1 - along * along, 0.0f)), along};
}

Vec3 withinBall(float radius, Random& random) {
    const Vec3 direction = withinCone(180, random);
    // Volume grows with the cube of the radius, so without the root particles would bunch at the
    // centre.
    return direction * radius * std::cbrt(random.unit());
}

Quat aimOf(Vec3 direction) {
    // A look rotation needs an up that is not parallel to the direction, and straight up is the
    // default direction.
    const bool upright = direction.x == 0 && direction.z == 0;
    return lookRotation(direction, upright ? axisZ : axisY);
}

void fly(Particle& particle, const Emitter& emitter, float seconds) {
    particle.velocity += emitter.acceleration * seconds;
    // Exponential, so that two half steps slow a particle just as much as one whole step.
    if (emitter.drag > 0)
        particle.velocity *= std::exp(-emitter.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

} // namespace

void ParticleEffect::play() {
    playedAt_ = gameClock().preciseTime();
    burstDue_ = true;
}

// A burst that is already due still comes out in the next step.
void ParticleEffect::stop() {
    playedAt_.reset();
}

bool ParticleEffect::playing() const {
    if (!playedAt_ || !live())
        return false;
    // An emitter that runs for 2 seconds with lifetimes of up to 3 counts for 5 seconds after the
    // start.
    return std::ranges::any_of(emitters, [&](const Emitter& emitter) {
        const bool endless = emitter.rate > 0 && emitter.duration == 0;
        return endless || !gameClock().reached(*playedAt_ + emitter.duration + emitter.lifetime.high);
    });
}

void ParticleEffect::advance(float seconds, Random& random) {
    if (!live()) {
        particles_.clear();
        lastPosition_.reset();
        burstDue_ = false;
        stop();
        return;
    }
    if (playWhenShown && !lastPosition_)
        play();
    // Before emitting, because new particles are already brought up to the end of the step.
    move(seconds);
    if (seconds > 0 && (playedAt_ || burstDue_))
        emit(seconds, random);
    lastPosition_ = transform().position();
}

void ParticleEffect::move(float seconds) {
    // `emitters` is public and may have shrunk, so particles whose index no longer fits go too.
    std::erase_if(particles_, [&](const Particle& particle) {
        return particle.age + seconds >= particle.lifetime || particle.emitter >= emitters.size();
    });
    for (Particle& particle : particles_)
        fly(particle, emitters[particle.emitter], seconds);
}

void ParticleEffect::emit(float seconds, Random& random) {
    const Vec3 here = transform().position();
    // On the first step shown there is no last position, and the velocity is 0.
    Vec3 ownVelocity = (here - lastPosition_.value_or(here)) / seconds;
    if (glm::length(ownVelocity) > fastestTravel)
        ownVelocity = Vec3{0};

    owed_.resize(emitters.size());
    for (std::size_t index = 0; index < emitters.size(); ++index) {
        const Emitter& emitter = emitters[index];
        for (int count = 0; burstDue_ && count < emitter.burst; ++count)
            particles_.push_back(born(index, ownVelocity, random));

        if (!playedAt_ || (emitter.duration > 0 && gameClock().reached(*playedAt_ + emitter.duration)))
            continue;
        // Each is born at its own moment within the step, where the object then was.
        for (owed_[index] += emitter.rate * seconds; owed_[index] >= 1; --owed_[index]) {
            // At a rate of 100 with 2.5 owed, two are born, 0.015 and 0.005 seconds ago, and 0.5
            // is carried over.
            const float ago = (owed_[index] - 1) / emitter.rate;
            Particle& particle = particles_.emplace_back(born(index, ownVelocity, random));
            particle.position -= ownVelocity * ago;
            fly(particle, emitter, ago);
        }
    }
    burstDue_ = false;
}

Particle ParticleEffect::born(std::size_t index, Vec3 ownVelocity, Random& random) const {
    const Emitter& emitter = emitters[index];
    // Read from the right: a direction about +z, turned to the emitter's aim, then by the object's
    // rotation.
    const Vec3 direction =
        transform().rotation() * aimOf(emitter.direction) * withinCone(emitter.spread, random);
    return {.position = transform().toWorld(emitter.offset) + withinBall(emitter.radius, random),
            .velocity = direction * drawFrom(emitter.speed, random) + ownVelocity * emitter.inheritVelocity,
            .lifetime = std::max(drawFrom(emitter.lifetime, random), Clock::stepSeconds),
            .size = drawFrom(emitter.size, random),
            .quirk = random.range(-1.0f, 1.0f),
            .emitter = index};
}

} // namespace zv
