/*
 * Recipes for the emitters of a fire, worked out from one `size`: lengths, speeds and
 * accelerations are multiples of it, while lifetimes are not, so a larger fire rises faster
 * instead of burning longer. A burning effect gathers the emitters it wants in a vector and hands
 * it to `burnWhenShown`.
 */
#include "art/effects/fire.h"

#include "engine/object.h"

namespace zv {

Emitter flames(float size, float rate) {
    return {.shape = Emitter::Shape::flame,
            .rate = rate,
            .lifetime = {0.6f, 1},
            .radius = size * 0.45f,
            .spread = 14,
            .speed = {size * 0.7f, size * 1.3f},
            .acceleration = {0, size * 0.8f, 0},
            .size = {size * 0.8f, size * 1.3f},
            .growth = 0.6f,
            .colours = {Colour::hex(0xffe060, 0.15f), Colour::hex(0xffd23c), Colour::hex(0xff8a1c),
                        Colour::hex(0xf0480f, 0.8f), Colour::hex(0x8a2408, 0)}};
}

// Starts and ends at no alpha, so each glow swells and dies away instead of popping; at 3 a
// second, with lives of 0.6 to 0.9, about two overlap.
Emitter fireGlow(float size) {
    constexpr Colour ember = Colour::hex(0xff7a1e);
    return {.shape = Emitter::Shape::glow,
            .blend = Blend::additive,
            .rate = 3,
            .lifetime = {0.6f, 0.9f},
            .size = {size * 2.2f, size * 2.8f},
            .colours = {ember.withAlpha(0), ember.withAlpha(0.45f), ember.withAlpha(0)}};
}

Emitter smokeColumn(float size, float rate, float lifetime, Colour colour) {
    // Half-way to grey. The puffs pass through a quarter tint on the way to it.
    const Colour thin = lerp(colour, Colour::hex(0xb9b7b6), 0.5f);
    return {.rate = rate,
            .lifetime = {lifetime * 0.75f, lifetime},
            .radius = size * 0.3f,
            .spread = 17,
            .speed = {size * 0.7f, size * 1.5f},
            .acceleration = Vec3{0.22f, 0.42f, 0.08f} * size,
            .drag = 0.25f,
            .size = {size * 0.55f, size * 1.1f},
            .growth = 3.8f,
            .colours = {colour.withAlpha(0.3f), colour.withAlpha(0.8f),
                        lerp(colour, thin, 0.5f).withAlpha(0.55f), thin.withAlpha(0.3f), thin.withAlpha(0)}};
}

ParticleEffect& burnWhenShown(Object& object, std::vector<Emitter> emitters) {
    auto& effect = object.add<ParticleEffect>(std::move(emitters));
    effect.playWhenShown = true;
    return effect;
}

} // namespace zv
