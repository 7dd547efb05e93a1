/*
 * Builds the single texture an aircraft wears and gives the coordinates to look it up with.
 * `paintwork` starts from a white picture and has fuselage, fin and wing painted into their own
 * patches; the functions that return texture coordinates use the same patches. Shapes arrive as
 * signed distances, negative inside, which `over` turns into soft-edged paint. `FinSheet` serves
 * both painting and lookup, so a mark lands where it was laid out.
 */
#include "art/aircraft/paintwork.h"

#include "art/aircraft/fuselage_painter.h"
#include "art/aircraft/layout.h"
#include "art/aircraft/tail_marks.h"

namespace zv {
namespace {

/// A part of the picture, in texels.
struct Patch {
    Int2 origin;
    Int2 size;
};

const Int2 pictureSize{1024, 256};
// Begins two texels in, clear of the white corner at (0, 0) where skins without a mapping take
// their colour.
const Patch fuselagePatch{{2, 0}, {798, 256}};
const Patch finPatch{{816, 8}, {192, 152}};
// With margins, the fin's paint ends before row 168 and the wing's starts at 176, so neither
// overwrites the other.
const Patch wingPatch{{816, 184}, {192, 56}};
/// Painted round the fin and the wing, so that their neighbours do not bleed into them from afar.
constexpr int margin = 8;

Vec2 uvIn(const Patch& patch, Vec2 share) {
    return (Vec2{patch.origin} + share * Vec2{patch.size}) / Vec2{pictureSize};
}

/// `colourAt` takes shares of the patch.
template <class Shader>
void fill(Picture& picture, const Patch& patch, Shader colourAt) {
    for (int y = -margin; y < patch.size.y + margin; ++y)
        for (int x = -margin; x < patch.size.x + margin; ++x)
            picture.set(patch.origin.x + x, patch.origin.y + y,
                        colourAt((Vec2{x, y} + 0.5f) / Vec2{patch.size}));
}

// On the edge the two mix half and half; half a texel inside, the paint is full.
Colour over(Colour under, Colour paint, float distance, float texel) {
    return lerp(under, paint, 0.5f - distance / texel);
}

void paintFin(Picture& picture, const Airframe& airframe, const Livery& livery) {
    const FinSheet sheet(airframe);
    // The mark sits between the third and fourth chords, so there have to be at least four.
    const Aerofoil fin = finOf(airframe);
    const bool overEngine = airframe.engines.back().mount == Airframe::Mount::fin;
    const bool overTailplane = airframe.tailplane.upFin > 0 && airframe.tailplane.upFin < 1;
    const float up = overEngine ? 0.55f : overTailplane ? 0.64f : 0.32f;
    const Vec3 centre = glm::mix(fin[2].at(0.52f), fin[3].at(0.52f), up);
    const float radius = std::min(lerp(fin[2].length, fin[3].length, up) * 0.41f,
                                  airframe.fin.height * (up > 0.5f ? 0.27f : 0.34f));
    const Vec2 extent = sheet.high - sheet.low;
    // The width of a texel in mark radii, widened by a fifth: 8 m over 192 texels with a 2 m
    // radius gives 0.025.
    const float texel = extent.x / static_cast<float>(finPatch.size.x) / radius * 1.2f;

    fill(picture, finPatch, [&](Vec2 share) {
        const Vec2 place = sheet.low + share * extent;
        // Stations grow aft, so the mark's x points to the tail.
        const auto [accent, emblem] = markAt(livery.mark, (place - Vec2{-centre.z, centre.y}) / radius);
        return over(over(livery.fin, livery.accent, accent, texel), livery.emblem, emblem, texel);
    });
}

void paintWing(Picture& picture, const Airframe& airframe, const Livery& livery) {
    const Colour skin = wingColour(airframe, livery);
    const bool jet = airframe.propeller.blades == 0;
    const Colour leadingEdge = jet ? Colour::hex(0xf0f3f6) : skin.shaded(0.4f);
    const Vec2 texel = 1.0f / Vec2{wingPatch.size};

    fill(picture, wingPatch, [&](Vec2 share) {
        const float span = share.x;
        const float chord = share.y;
        Colour colour = jet ? over(skin, skin.shaded(0.9f), band(chord, 0.2f, 0.58f), texel.y) : skin;
        if (!jet)
            colour = over(over(colour, livery.fin, 0.88f - span, texel.x), livery.accent,
                          band(span, 0.83f, 0.86f), texel.x);
        colour = over(colour, leadingEdge, chord - (jet ? 0.11f : 0.035f), texel.y);

        constexpr float hinge = 0.74f;
        constexpr float panels = 5.4f;
        // Joints fall where the fraction is a half, at about 0.09, 0.28, 0.46, 0.65 and 0.83 of
        // the span. The distance to them is in texels.
        const float toJoint = std::abs(glm::fract(span * panels) - 0.5f) / panels / texel.x;
        // Joints run aft of the hinge alone; ahead of it, 9 texels is too far off to paint.
        const float toSeam = std::min(std::abs(chord - hinge) / texel.y, chord > hinge ? toJoint : 9);
        return over(colour, colour.shaded(0.68f), toSeam - 0.45f, 1);
    });
}

} // namespace

// The bounds start inside out and open to take in the chords' edges. `uvOf` divides by their
// difference, so the fin needs both length and height.
FinSheet::FinSheet(const Airframe& airframe) : low(airframe.body.length), high(0) {
    for (const Chord& chord : finOf(airframe))
        for (const Vec3 edge : {chord.at(0), chord.at(1)}) {
            low = glm::min(low, Vec2{-edge.z, edge.y});
            high = glm::max(high, Vec2{-edge.z, edge.y});
        }
}

Vec2 FinSheet::uvOf(Vec3 point) const {
    return uvIn(finPatch, (Vec2{-point.z, point.y} - low) / (high - low));
}

Vec2 fuselageUv(float u, float turn) {
    return uvIn(fuselagePatch, {u, turn});
}

Vec2 wingUv(float span, float chord) {
    return uvIn(wingPatch, {span, chord});
}

Colour wingColour(const Airframe& airframe, const Livery& livery) {
    const bool bareMetal = airframe.wing.planform == Airframe::Planform::swept;
    if (bareMetal)
        return Colour::hex(0xcfd5dc);
    return livery.body.luminance() > 0.6f ? livery.body : Colour::hex(0xf4f5f6);
}

Sprite paintwork(const Airframe& airframe, const Livery& livery) {
    auto picture = std::make_shared<Picture>(pictureSize);
    std::ranges::fill(picture->bytes, 255);
    paintFuselage(*picture, fuselagePatch.origin, fuselagePatch.size, airframe, livery);
    paintFin(*picture, airframe, livery);
    paintWing(*picture, airframe, livery);
    return picture;
}

} // namespace zv
