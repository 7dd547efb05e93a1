/// Colours as the screen shows them: sRGB channels and straight (not premultiplied) alpha, each 0 to 1.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zv {

// Holds colours as floats for arithmetic and as bytes for storage. `shaded` and the product of two
// colours do not clamp, so channels may pass 1 until the conversion to `Rgba8` limits them. The
// default is opaque white, which as a tint changes nothing.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xfff4cf the shifts pick out 255, 244 and 207, giving about 1, 0.957 and 0.812.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Darker below 1, lighter above.
    constexpr Colour shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    // The weights add up to 1, so white gives 1. Alpha is not counted.
    constexpr float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }

    constexpr Colour operator*(Colour tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour lerp(Colour from, Colour to, float t) {
    // Outside 0 to 1 the result stays at the nearer end.
    t = std::clamp(t, 0.0f, 1.0f);
    const auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// A colour as pictures and vertices hold it.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba8() = default;
    // Not explicit, so a `Colour` can be passed wherever an `Rgba8` is wanted.
    constexpr Rgba8(Colour c) : r(pack(c.r)), g(pack(c.g)), b(pack(c.b)), a(pack(c.a)) {}

    constexpr Colour colour() const { return {unpack(r), unpack(g), unpack(b), unpack(a)}; }
    constexpr bool operator==(const Rgba8&) const = default;

private:
    static constexpr std::uint8_t pack(float v) {
        // The cast cuts off the fraction, and a factor just under 256 gives each byte an almost
        // equal share of the range while 1 still yields 255. A byte that is unpacked and packed
        // again comes back unchanged.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.999f);
    }
    static constexpr float unpack(std::uint8_t v) { return static_cast<float>(v) / 255; }
};

namespace colours {
inline constexpr Colour white{1, 1, 1, 1};
inline constexpr Colour black{0, 0, 0, 1};
// Its channels are black, so fading white halfway to it gives a half-transparent grey;
// `withAlpha(0)` keeps the hue.
inline constexpr Colour clear{0, 0, 0, 0};
inline constexpr Colour red{1, 0, 0, 1};
inline constexpr Colour green{0, 1, 0, 1};
} // namespace colours

} // namespace zv
