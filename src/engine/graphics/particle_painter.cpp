#include "engine/graphics/particle_painter.h"

#include "engine/graphics/atlases.h"

#include <array>

namespace zv {
namespace {

struct Look {
    Motif motif;
    /// The sprite's side over the particle's size, since a motif fades out short of its cell.
    float margin;
    /// The most that it leans at birth, and turns over its life, in degrees. Puffs are lit from above, so
    /// none turns far.
    float lean, spin;
    /// How much it hides when additive. Pure added light would bleach to white against a day sky.
    float additiveCover;
};

/// In the order of `Emitter::Shape`.
constexpr std::array looks{
    Look{Motif::puff, 1.3f, 30, -55, 0.35f},
    Look{Motif::glow, 1.3f, 0, 0, 0.15f},
    Look{Motif::flame, 1.4f, 14, -20, 0.72f},
    Look{Motif::streak, 1, 0, 0, 0.5f},
};

/// A streak is as long as the way that it goes in this time.
constexpr float streakSeconds = 0.07f;
/// Shares of the view's height between which a particle that comes at the camera fades away.
constexpr Span engulfing{0.9f, 1.8f};

Colour colourAt(const std::vector<Colour>& colours, float life) {
    if (colours.size() < 2)
        return colours.empty() ? Colour{} : colours.front();
    const float place = life * static_cast<float>(colours.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), colours.size() - 2);
    return lerp(colours[index], colours[index + 1], place - static_cast<float>(index));
}

Ink inkOf(const Emitter& emitter, const Look& look, float life, const Lighting& lighting) {
    const Colour colour = colourAt(emitter.colours, life);
    const Vec3 own = channelsOf(colour);
    const bool additive = emitter.blend == Blend::additive;
    Ink ink{own, own, colour.a * smoothStep(1, 0.85f, life), additive ? look.additiveCover : 1};
    if (additive || emitter.shape == Emitter::Shape::flame) {
        // The heart of a fire is yellower than its rim.
        ink.shade *= Vec3{1, 0.72f, 0.6f};
        ink.highlight += own.r * Vec3{0.2f, 0.36f, 0.26f};
    } else if (emitter.shape == Emitter::Shape::puff) {
        // Even soot catches some light, and that gives it body.
        ink.shade *= lighting.inSun() * Vec3{0.70f, 0.73f, 0.79f};
        ink.highlight = (own + 0.11f) * lighting.inSun();
    }
    return ink;
}

void paintOne(BillboardBrush& brush, const Particle& particle, const Emitter& emitter, float size) {
    const Viewpoint& viewpoint = brush.viewpoint;
    const Look& look = looks[static_cast<std::size_t>(emitter.shape)];
    const float life = clamp01(particle.age / particle.lifetime);
    const float half = size * look.margin / 2;
    const Area cell = cellOf(look.motif, static_cast<int>(std::abs(particle.quirk) * 1000) % motifVariants);
    Ink ink = inkOf(emitter, look, life, brush.lighting);
    ink.opacity *= smoothStep(engulfing.high, engulfing.low, size / viewpoint.heightAt(particle.position));
    if (ink.opacity <= 0)
        return;

    const float speed = glm::length(particle.velocity);
    if (emitter.shape == Emitter::Shape::streak && speed > 0) {
        const Vec3 along = particle.velocity * (streakSeconds / 2 + half / speed);
        brush.sprite(particle.position, brush.acrossLine(particle.position, along) * half, along, cell, ink);
        return;
    }
    const Vec2 turn = headingVector(particle.quirk * (look.lean + look.spin * life)) * half;
    brush.sprite(particle.position, viewpoint.right * turn.y - viewpoint.up * turn.x,
                 viewpoint.up * turn.y + viewpoint.right * turn.x, cell, ink);
}

} // namespace

void ParticlePainter::paint(BillboardBrush& brush, Layer layer) {
    const Viewpoint& viewpoint = brush.viewpoint;
    seen_.clear();
    ParticleEffect::forEach([&](const ParticleEffect& effect) {
        if (!effect.live() || effect.object().layer != layer)
            return;
        for (const Particle& particle : effect.particles()) {
            const Emitter& emitter = effect.emitters.at(particle.emitter);
            // Smoke swells fast at first, then more slowly.
            const float left = 1 - particle.age / particle.lifetime;
            const float size =
                particle.size * lerp(emitter.growth, 1, left * std::sqrt(std::max(left, 0.0f)));
            if (viewpoint.sees({particle.position, size}))
                seen_.push_back({glm::distance(particle.position, viewpoint.eye), size, &particle, &emitter});
        }
    });
    std::ranges::sort(seen_, std::greater{}, &Seen::depth);
    for (const Seen& each : seen_)
        paintOne(brush, *each.particle, *each.emitter, each.size);
}

} // namespace zv
