#include "art/landscape/relief.h"

#include "engine/noise.h"

#include <algorithm>

namespace zv {
namespace {

Colour slopeColour(const Climate& climate, const District* cover, Vec3 place, Vec3 normal) {
    const Vec2 point = onMap(place);
    Colour colour = lerp(climate.land, climate.hills, smoothStep(10, 160, place.y));
    colour = lerp(colour, climate.foliage.shaded(0.85f),
                  0.6f * smoothStep(0, 0.6f, noise(point, 900)) * smoothStep(10, 160, place.y));
    if (cover && cover->kind == DistrictKind::forest)
        colour = lerp(colour, climate.foliage.shaded(0.8f), 0.7f);

    const float height = place.y + 260 * noise(point, 1100);
    const float cliff = smoothStep(0.72f, 0.55f, normal.y);
    colour =
        lerp(colour, climate.rock, std::max(0.7f * cliff, smoothStep(-250, 150, height - climate.treeLine)));
    constexpr Colour snow = Colour::hex(0xf8fbff);
    return lerp(colour, snow, smoothStep(-40, 40, height - climate.snowLine - 600 * cliff));
}

} // namespace

Relief::Relief(const Landscape& landscape)
    : landscape_(landscape), web_{landscape.centre, 240, 76, 1200, 48000} {
    points_.reserve(web_.size());
    for (int ring = 0; ring < web_.rings; ++ring)
        for (int spoke = 0; spoke < web_.spokes; ++spoke) {
            const Vec2 point = web_.place(ring, spoke);
            const bool rim = ring == 0 || ring == web_.rings - 1;
            points_.push_back(atHeight(point, rim ? Landscape::landLevel : landscape.groundHeight(point)));
        }
}

Relief::Cell Relief::cell(int ring, int spoke) const {
    const auto at = [&](int out, int round) { return points_[web_.index(ring + out, spoke + round)]; };
    Cell cell{{at(0, 0), at(1, 0), at(1, 1), at(0, 1)}};
    // Folding along the more level diagonal keeps crests and gullies from turning into saw teeth.
    auto& [a, b, c, d] = cell.corners;
    if (std::abs(a.y - c.y) > std::abs(b.y - d.y))
        std::ranges::rotate(cell.corners, cell.corners.begin() + 1);
    return cell;
}

float Relief::heightAt(Vec2 point) const {
    const Int2 place{glm::floor(web_.locate(point))};
    if (place.x < 0 || place.x >= web_.rings - 1)
        return Landscape::landLevel;
    const auto [a, b, c, d] = cell(place.x, place.y).corners;
    const Vec3 third = cross(onMap(c - a), point - onMap(a)) > 0 ? b : d;
    const Vec3 normal = glm::cross(third - a, c - a);
    return a.y - glm::dot(onMap(normal), point - onMap(a)) / normal.y;
}

void Relief::build(const Zoning& zoning, Tiles& tiles) const {
    const auto addFacet = [&](Vec3 a, Vec3 b, Vec3 c) {
        if (std::max({a.y, b.y, c.y}) <= Landscape::landLevel)
            return;
        const Vec3 middle = (a + b + c) / 3.0f;
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        const Colour colour = slopeColour(landscape_.climate, zoning.coverAt(onMap(middle)), middle, normal);
        MeshBuilder& mesh = tiles.at(onMap(middle)).hills;
        const auto corner = [&](Vec3 place) {
            return mesh.vertex({.position = place, .normal = normal, .colour = colour});
        };
        const std::uint32_t first = corner(a);
        const std::uint32_t second = corner(b);
        mesh.triangle(first, second, corner(c));
    };
    for (int ring = 0; ring + 1 < web_.rings; ++ring)
        for (int spoke = 0; spoke < web_.spokes; ++spoke) {
            const auto [a, b, c, d] = cell(ring, spoke).corners;
            addFacet(a, b, c);
            addFacet(a, c, d);
        }
}

} // namespace zv
