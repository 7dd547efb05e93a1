#include "art/landscape/relief.h"

#include "engine/noise.h"

#include <algorithm>

namespace zv {
namespace {

/// Mountains are lit as if this much steeper, or haze would flatten them.
constexpr float steepening = 1.9f;

Colour slopeColour(const Climate& climate, const District* cover, Vec3 place, Vec3 normal) {
    const Vec2 point = onMap(place);
    const float upland = smoothStep(10, 160, place.y);
    const bool forest = cover && cover->kind == DistrictKind::forest;
    const float wooded = forest ? 0.8f : 0.5f * upland * smoothStep(-0.1f, 0.6f, noise(point, 1300));
    const Colour green =
        lerp(lerp(climate.land, climate.hills, upland), climate.foliage.shaded(0.85f), wooded);
    const float aboveTrees = place.y + 300 * noise(point, 1100) - climate.treeLine;
    return lerp(green, climate.rock,
                std::max(0.3f * smoothStep(0.6f, 0.45f, normal.y), smoothStep(-450, 150, aboveTrees)));
}

/// Distant ranges turn blue before they turn pale.
Colour seenFrom(float range, Colour colour, const Climate& climate) {
    constexpr Colour farBlue = Colour::hex(0x4f7fb8);
    return lerp(colour, farBlue, 0.55f * smoothStep(0.12f, 0.8f, range / climate.visibility));
}

std::optional<float> heightOn(const std::array<Vec3, 3>& facet, Vec2 point) {
    const auto& [a, b, c] = facet;
    const auto beyond = [point](Vec3 from, Vec3 to) {
        return cross(onMap(to - from), point - onMap(from)) > 0;
    };
    if (beyond(a, b) || beyond(b, c) || beyond(c, a))
        return std::nullopt;
    const Vec3 normal = glm::cross(b - a, c - a);
    return a.y - glm::dot(onMap(normal), point - onMap(a)) / normal.y;
}

/// The part of a facet where `depths`, one for each corner, are above 0.
void addPart(MeshBuilder& mesh, const std::array<Vec3, 3>& corners, Vec3 depths, Vec3 normal) {
    std::uint32_t first = 0;
    int count = 0;
    const auto add = [&](Vec3 place) {
        const std::uint32_t last = mesh.vertex(place, normal);
        if (count++ == 0)
            first = last;
        if (count >= 3)
            mesh.triangle(first, last - 1, last);
    };
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        if (depths[i] > 0)
            add(corners[i]);
        if ((depths[i] > 0) != (depths[next] > 0))
            add(glm::mix(corners[i], corners[next], depths[i] / (depths[i] - depths[next])));
    }
}

} // namespace

Relief::Relief(const Landscape& landscape)
    : landscape_(landscape), web_{landscape.centre, 200, 100, 1300, 46000} {
    points_.reserve(web_.size());
    for (int ring = 0; ring < web_.rings; ++ring)
        for (int spoke = 0; spoke < web_.spokes; ++spoke) {
            // Straying from the web keeps the facets from lining up like tiles.
            const Vec2 regular = web_.place(ring, spoke);
            const Vec2 stray = Vec2{cellNoise(ring, spoke), cellNoise(-spoke, ring + 7)} - 0.5f;
            const Vec2 point = regular + stray * 0.52f * glm::distance(regular, web_.place(ring, spoke + 1));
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
    if (place.x < 1 || place.x >= web_.rings - 2)
        return Landscape::landLevel;
    for (const int out : {0, -1, 1})
        for (const int round : {0, web_.spokes - 1, 1}) {
            const auto [a, b, c, d] = cell(place.x + out, place.y + round).corners;
            if (const auto height = heightOn({a, b, c}, point))
                return *height;
            if (const auto height = heightOn({a, c, d}, point))
                return *height;
        }
    return landscape_.groundHeight(point);
}

void Relief::build(const Zoning& zoning, Tiles& tiles) const {
    const auto addFacet = [&](Vec3 a, Vec3 b, Vec3 c) {
        if (std::max({a.y, b.y, c.y}) <= Landscape::landLevel)
            return;
        const Vec3 middle = (a + b + c) / 3.0f;
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        const Climate& climate = landscape_.climate;
        const Colour colour =
            seenFrom(glm::distance(onMap(middle), web_.centre),
                     slopeColour(climate, zoning.coverAt(onMap(middle)), middle, normal), climate);
        const auto snowAt = [&](Vec3 place) {
            return place.y + 380 * noise(onMap(place), 800) - climate.snowLine;
        };
        const Vec3 snowDepths{snowAt(a), snowAt(b), snowAt(c)};
        const Vec3 lit = glm::normalize(normal / Vec3{1, steepening, 1});
        MeshBuilder& mesh = tiles.at(onMap(middle)).hills;
        // With the sun behind the viewer, only a light from the side shows the spurs.
        const float sideLight = 1 + 0.2f * glm::dot(onMap(lit), headingVector(climate.sunBearing + 90));
        addPart(mesh.paint(colour.shaded(sideLight)), {a, b, c}, -snowDepths, lit);
        addPart(mesh.paint(Colour::hex(0xf8fbff)), {a, b, c}, snowDepths, lit);
    };
    for (int ring = 0; ring + 1 < web_.rings; ++ring)
        for (int spoke = 0; spoke < web_.spokes; ++spoke) {
            const auto [a, b, c, d] = cell(ring, spoke).corners;
            addFacet(a, b, c);
            addFacet(a, c, d);
        }
}

} // namespace zv
