/*
 * Models the high ground as a web of rings and spokes round the landscape's centre. The
 * constructor fixes the height of every web point once, and heights, normals and triangles are all
 * taken from these points, so whatever is set on heightAt meets the drawn facets. Both heightAt
 * and build get their corners from `cell`, which alone decides how a quad folds. Ground at land
 * level is not drawn here.
 */
#include "art/landscape/relief.h"

#include "engine/noise.h"

#include <algorithm>

namespace zv {
namespace {

/// Mountains are lit as if this much steeper, or haze would flatten them.
constexpr float steepening = 1.9f;
/// How often the pattern of gullies repeats round the horizon.
constexpr float carvingsRound = 2;

Colour slopeColour(const Climate& climate, const District* cover, Vec3 place, Vec3 normal) {
    const Vec2 point = onMap(place);
    const float upland = smoothStep(10, 160, place.y);
    const bool forest = cover && cover->kind == DistrictKind::forest;
    // Outside forests, woods need both height and a favourable patch of noise, and reach at most
    // 0.5.
    const float wooded = forest ? 0.8f : 0.5f * upland * smoothStep(-0.1f, 0.6f, noise(point, 1300));
    const Colour green =
        lerp(lerp(climate.land, climate.hills, upland), climate.foliage.shaded(0.85f), wooded);
    const float aboveTrees = place.y + 300 * noise(point, 1100) - climate.treeLine;
    // Steepness alone shows at most 0.3 of rock, starting where normal.y falls below 0.6. Height
    // takes over from 450 below the tree line and leaves bare rock 150 above it, with noise moving
    // that line up or down.
    return lerp(green, climate.rock,
                std::max(0.3f * smoothStep(0.6f, 0.45f, normal.y), smoothStep(-450, 150, aboveTrees)));
}

/// Distant ranges turn blue before they turn pale.
Colour seenFrom(float range, Colour colour, const Climate& climate) {
    constexpr Colour farBlue = Colour::hex(0x4f7fb8);
    return lerp(colour, farBlue, 0.55f * smoothStep(0.12f, 0.8f, range / climate.visibility));
}

// Gives the height of the facet's plane at the point, or nothing if the point lies outside. The
// corners must run clockwise on the map. A point exactly on an edge counts as inside, so
// neighbouring facets leave no gap between them.
std::optional<float> heightOn(const std::array<Vec3, 3>& facet, Vec2 point) {
    const auto& [a, b, c] = facet;
    const auto beyond = [point](Vec3 from, Vec3 to) {
        return cross(onMap(to - from), point - onMap(from)) > 0;
    };
    if (beyond(a, b) || beyond(b, c) || beyond(c, a))
        return std::nullopt;
    const Vec3 normal = glm::cross(b - a, c - a);
    // Solves the plane for its height; the normal's length cancels out. If a lies at 10 and the
    // facet rises 1 in 2 towards the east, the normal goes as (-0.5, 1, 0), and a point 4 to the
    // east lies at 10 + 2 = 12.
    return a.y - glm::dot(onMap(normal), point - onMap(a)) / normal.y;
}

} // namespace

Relief::Relief(const Landscape& landscape)
    : landscape_(landscape), web_{landscape.centre, 200, 100, 1300, 46000} {
    points_.reserve(web_.size());
    for (int ring = 0; ring < web_.rings; ++ring)
        for (int spoke = 0; spoke < web_.spokes; ++spoke) {
            // Straying from the web keeps the facets from lining up like tiles.
            const Vec2 regular = web_.place(ring, spoke);
            // The two noises take different arguments so that the axes stray independently. A
            // noise of 1 moves the point by 0.26 of the gap to the next spoke.
            const Vec2 stray = Vec2{cellNoise(ring, spoke), cellNoise(-spoke, ring + 7)} - 0.5f;
            const Vec2 point = regular + stray * 0.52f * glm::distance(regular, web_.place(ring, spoke + 1));
            // The innermost and outermost rings are held at land level, so that the relief meets
            // the flat land without a step.
            const bool rim = ring == 0 || ring == web_.rings - 1;
            points_.push_back(atHeight(point, rim ? Landscape::landLevel : landscape.groundHeight(point)));
        }
}

Relief::Cell Relief::cell(int ring, int spoke) const {
    Cell cell{{{ring, spoke}, {ring + 1, spoke}, {ring + 1, spoke + 1}, {ring, spoke + 1}}};
    // Folding along the more level diagonal keeps crests and gullies from turning into saw teeth.
    const auto fall = [&](int from) { return std::abs(pointAt(cell[from]).y - pointAt(cell[from + 2]).y); };
    // If the corners lie at 100, 120, 160 and 130, the diagonals fall 60 and 10. Rotating by one
    // makes the second diagonal run from first to third, and keeps the order clockwise.
    if (fall(0) > fall(1))
        std::ranges::rotate(cell, cell.begin() + 1);
    return cell;
}

float Relief::heightAt(Vec2 point) const {
    const Int2 place{glm::floor(web_.locate(point))};
    // The search below reaches one ring inwards and two outwards, which must all exist.
    if (place.x < 1 || place.x >= web_.rings - 2)
        return Landscape::landLevel;
    // Points stray from the regular web, so the facet over a point may belong to a neighbouring
    // cell. The point's own cell is tried first. Going back one spoke is written as spokes - 1 to
    // keep the index from turning negative.
    for (const int out : {0, -1, 1})
        for (const int round : {0, web_.spokes - 1, 1}) {
            const auto [a, b, c, d] = cell(place.x + out, place.y + round);
            if (const auto height = heightOn({pointAt(a), pointAt(b), pointAt(c)}, point))
                return *height;
            if (const auto height = heightOn({pointAt(a), pointAt(c), pointAt(d)}, point))
                return *height;
        }
    return landscape_.groundHeight(point);
}

Vec3 Relief::normalAt(int ring, int spoke) const {
    const auto at = [&](int out, int round) {
        return points_[web_.index(std::clamp(ring + out, 0, web_.rings - 1), spoke + web_.spokes + round)];
    };
    // Swapping the factors would turn all the normals over.
    return glm::normalize(glm::cross(at(1, 0) - at(-1, 0), at(0, 1) - at(0, -1)));
}

Vertex Relief::vertexAt(const Zoning& zoning, int ring, int spoke) const {
    constexpr float snowBand = 900;
    const Climate& climate = landscape_.climate;
    const Vec3 place = points_[web_.index(ring, spoke)];
    const Vec2 point = onMap(place);
    const Vec3 normal = normalAt(ring, spoke);
    const float range = glm::distance(point, web_.centre);
    // The cells that close the circle ask for a spoke equal to web_.spokes. It shares its point
    // with spoke 0 but gets a bearing of 360, so the picture runs on instead of racing back across
    // the last cell.
    const float bearing = 360 * static_cast<float>(spoke) / static_cast<float>(web_.spokes);
    // Starts from the spoke's bearing and adds the small turn to the strayed point. A point at 359
    // on spoke 0 thus counts as -1, next to its neighbours.
    const float turns = (bearing + turnBetween(bearing, headingOf(point - web_.centre))) / 360;
    // The carving is laid on as the airfield sees it, so that its gullies run downhill and never blur. They
    // lean with the slope.
    const float lean = glm::dot(onMap(normal), headingVector(bearing + 90));
    // Only the lighting sees the steepened normal; the colour goes by the true slope. The gloss
    // carries the snow: 0 at the snow line, 1 at 900 above it, and negative below.
    return {.position = place,
            .normal = glm::normalize(normal / Vec3{1, steepening, 1}),
            .colour = seenFrom(range, slopeColour(climate, zoning.coverAt(point), place, normal), climate),
            .uv = {turns * carvingsRound + 0.006f * lean, 0.2f * place.y / range + 0.012f * std::log(range)},
            .gloss = (place.y + 250 * noise(point, 1800) - climate.snowLine) / snowBand};
}

void Relief::build(const Zoning& zoning, Tiles& tiles) const {
    for (int ring = 0; ring + 1 < web_.rings; ++ring)
        for (int spoke = 0; spoke < web_.spokes; ++spoke) {
            const Cell corners = cell(ring, spoke);
            if (std::ranges::all_of(corners, [&](Int2 at) { return pointAt(at).y <= Landscape::landLevel; }))
                continue;
            MeshBuilder& mesh = tiles.at(onMap(pointAt(corners[0]))).hills;
            std::uint32_t last = 0;
            for (const Int2 corner : corners)
                last = mesh.vertex(vertexAt(zoning, corner.x, corner.y));
            // The four vertices follow one another, ending at last. The halves are corners 0, 1, 2
            // and 0, 2, 3, and a half that lies wholly at land level is left out.
            for (const std::uint32_t half : {0u, 1u})
                if (std::max({pointAt(corners[0]).y, pointAt(corners[1 + half]).y,
                              pointAt(corners[2 + half]).y}) > Landscape::landLevel)
                    mesh.triangle(last - 3, last - 2 + half, last - 1 + half);
        }
}

} // namespace zv
