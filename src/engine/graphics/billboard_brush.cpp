/*
 * Turns each strip into four vertices, two for each end, and appends them to the view's
 * billboards; a sprite is a strip from its top to its bottom. Positions are stored relative to the
 * eye, and haze is mixed into the colours here.
 */
#include "engine/graphics/billboard_brush.h"

namespace zv {

void BillboardBrush::strip(const Rung& from, const Rung& to, const Area& cell) {
    // Opposite first sides make the corners run round the quadrilateral: left, right, right, left.
    addEnd(from, cell, -1);
    addEnd(to, cell, 1);
}

void BillboardBrush::sprite(Vec3 centre, Vec3 across, Vec3 up, const Area& cell, const Ink& ink) {
    strip({centre + up, across, 0, ink}, {centre - up, across, 1, ink}, cell);
}

Vec3 BillboardBrush::acrossLine(Vec3 point, Vec3 direction) const {
    const Vec3 sight = viewpoint.orthographic() ? viewpoint.forward : point - viewpoint.eye;
    const Vec3 across = glm::cross(direction, sight);
    const float length = glm::length(across);
    // A line seen end on has no sideways direction, so the view's own is used.
    return length > 0 ? across / length : viewpoint.right;
}

void BillboardBrush::addEnd(const Rung& rung, const Area& cell, float firstSide) {
    const Vec3 middle = rung.middle - viewpoint.eye;
    // Half of the haze pales the sprite and half thins it, which suits smoke and glows alike.
    const float clarity = std::sqrt(lighting.visibility(glm::length(middle) * rung.ink.hazeShare));
    const Ink& ink = rung.ink;
    // Scaled by cover, so a sprite that only adds light gains no haze colour.
    const Vec3 haze = lighting.horizon * ink.cover;
    const Rgba8 shade = colourOf(glm::mix(haze, ink.shade, clarity), ink.opacity * clarity);
    const Rgba8 highlight = colourOf(glm::mix(haze, ink.highlight, clarity), ink.cover);
    for (const float side : {firstSide, -firstSide})
        billboards_.vertices.push_back({middle + rung.across * side,
                                        cell.origin + cell.size * Vec2{(side + 1) / 2, rung.row}, shade,
                                        highlight});
}

} // namespace zv
