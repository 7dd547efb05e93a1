/*
 * Builds the flat world round the airfield: sea, lakes with their banks, land with its shores, and
 * roads, each a mesh on its own `GroundLayer`. Shores, banks, lake margins and promenades come
 * from `addBorder`, which sweeps a cross-section of `Contour` lines round an outline. The land
 * within is triangulated and then cut up by `addOpenCountry`. `addRoads` also writes to the site,
 * as stretches on hills go into the plant meshes of its tiles.
 */
#include "art/landscape/ground.h"

#include "engine/noise.h"

#include <array>
#include <limits>

namespace zv {
namespace {

constexpr float landLevel = Landscape::landLevel;
constexpr float seaLevel = Landscape::seaLevel;
// The sand of a beach whose breadth is 1. The drawn shore and the sea's distances both use it, so
// that they move together.
constexpr float usualBeach = 58;
constexpr Colour foam = Colour::hex(0xf4fbfb);
constexpr Colour asphalt = Colour::hex(0x70737a);
constexpr Colour concrete = Colour::hex(0xc4c1b8);

/// One line of a shore's cross-section.
struct Contour {
    // Negative within the outline.
    float out; ///< from the outline
    float height;
    Colour colour;
};

/// Skins a cross-section, given from the inside outward, round an outline. It is `ragged` by that share.
void addBorder(MeshBuilder& mesh, const Outline& outline, std::span<const Contour> section, float ragged) {
    const Outline outward = mitres(outline, true);
    const auto count = static_cast<std::uint32_t>(section.size());
    // Goes one step past the last corner, back to the first, to close the ring. The same corner
    // gets the same noise and so the same place, which leaves no gap.
    for (std::size_t step = 0; step <= outline.size(); ++step) {
        const std::size_t i = step % outline.size();
        // The noise stretches the section as a whole, so a line at 0 stays on the outline, and the
        // lines keep their order while the factor is positive.
        const Vec2 out = outward[i] * (1 + ragged * noise(outline[i], 330));
        for (std::uint32_t line = 0; line < count; ++line) {
            const Contour& contour = section[line];
            const std::uint32_t last =
                mesh.vertex({.position = atHeight(outline[i] + out * contour.out, contour.height),
                             .colour = contour.colour});
            if (step > 0 && line > 0) {
                // Vertices are made one section at a time, so `last - count` is the same line one
                // corner back and `last - 1` is the next line inward. The first step and the
                // innermost line have nothing to join yet.
                mesh.triangle(last, last - count, last - count - 1);
                mesh.triangle(last, last - count - 1, last - 1);
            }
        }
    }
}

/// From the land's edge down to the water.
std::vector<Contour> sectionOf(const Shore& shore, const Climate& climate) {
    const float sands = usualBeach * shore.breadth;
    const Colour wetSand = lerp(climate.sand.shaded(0.9f), climate.shallows, 0.2f);
    switch (shore.kind) {
    case ShoreKind::beach:
        // At a breadth of 1 the sand runs to 58, meets the water at 76, whitens to foam at 82 and
        // fades by 94; at 2 these all lie 58 further out. The first line is 1 inside the outline,
        // to overlap the land. The sand must reach past the line at 12, so the breadth has to stay
        // above about 0.21.
        return {{-1, landLevel, climate.land}, {12, landLevel, climate.sand},
                {sands, 0, climate.sand},      {sands + 18, seaLevel, wetSand},
                {sands + 24, seaLevel, foam},  {sands + 36, seaLevel, lerp(foam, climate.shallows, 0.7f)}};
    case ShoreKind::rocks:
        return {{-1, landLevel, concrete},
                {6, landLevel, concrete.shaded(0.9f)},
                {24, seaLevel, concrete.shaded(0.6f)}};
    case ShoreKind::quay:
        return {{-1, landLevel, concrete},
                {0, landLevel, concrete.shaded(0.7f)},
                {0.5f, seaLevel, concrete.shaded(0.35f)}};
    case ShoreKind::bank: break;
    }
    return {{-1, landLevel, climate.land}, {24, seaLevel, wetSand}};
}

/// To the nearest shore; negative on land.
float distanceOffshore(const Landscape& landscape, Vec2 point) {
    float distance = std::numeric_limits<float>::max();
    // A broader beach moves the shore out by its extra sand, 58 at a breadth of 2. Without land
    // the distance stays at the greatest float, which counts as open sea.
    for (const Shore& piece : landscape.land)
        distance =
            std::min(distance, signedDistance(point, piece.outline) - usualBeach * (piece.breadth - 1));
    return distance;
}

void addSea(Object& parent, const Landscape& landscape) {
    constexpr float shelf = 520;
    constexpr float beyondSight = 300000;
    const Climate& climate = landscape.climate;
    const Web web{landscape.centre, 72, 44, 350, 24000};

    MeshBuilder mesh;
    std::vector<bool> deepInland;
    const auto addPoint = [&](Vec2 point) {
        const float offshore = distanceOffshore(landscape, point);
        // The water deepens over the width of the shelf. Noise stretches the distance unevenly, so
        // the colours do not run in lines parallel to the shore.
        const float depth = smoothStep(0, shelf, offshore * (1 + 0.45f * noise(point, 700)));
        const Colour colour =
            lerp(climate.shallows, climate.water, landscape.grounds.empty() ? 0.5f + depth : depth);
        mesh.vertex(
            {.position = atHeight(point, seaLevel), .colour = colour.shaded(1 + 0.07f * noise(point, 1500))});
        // Kept in step with the mesh's vertices, so that one index serves both. The margin grows
        // with the distance from the centre, as the spokes draw apart: 1000 out, a point must be
        // more than 120 + 30 = 150 inland.
        deepInland.push_back(-offshore > 0.12f * glm::distance(point, web.centre) + 30);
    };
    // Vertices must come in the order that `web.index` expects, ring by ring. One ring more is
    // thrown out to the horizon along the same spokes, and the centre comes last, at `web.size() +
    // web.spokes`.
    for (int ring = 0; ring <= web.rings; ++ring)
        for (int spoke = 0; spoke < web.spokes; ++spoke)
            addPoint(ring < web.rings
                         ? web.place(ring, spoke)
                         : web.centre + directionOf(web.place(0, spoke) - web.centre) * beyondSight);
    addPoint(web.centre);

    const auto addTriangle = [&](int a, int b, int c) {
        // A single corner near the shore or off it keeps the triangle, so the water still reaches
        // in under the land's edge.
        if (!deepInland[a] || !deepInland[b] || !deepInland[c])
            mesh.triangle(a, b, c);
    };
    for (int spoke = 0; spoke < web.spokes; ++spoke) {
        addTriangle(web.size() + web.spokes, web.index(0, spoke), web.index(0, spoke + 1));
        for (int ring = 0; ring < web.rings; ++ring) {
            addTriangle(web.index(ring, spoke), web.index(ring + 1, spoke), web.index(ring + 1, spoke + 1));
            addTriangle(web.index(ring, spoke), web.index(ring + 1, spoke + 1), web.index(ring, spoke + 1));
        }
    }
    addMesh(parent, "Sea", mesh, flat(GroundLayer::sea, Surface::water));
}

/// Leaves out what the airfield's grass hides, halving a clockwise triangle until its pieces are small enough
/// for that. Whether an edge is halved depends on nothing else, so neighbours agree and no crack opens.
void addOpenCountry(MeshBuilder& mesh, std::array<Vec2, 3> corners, const Landscape& landscape, float reach) {
    constexpr float smallEnough = 1100;
    if (encloses(landscape.grounds, corners))
        return;
    std::array<float, 3> excess{};
    for (std::size_t i = 0; i < 3 && reach > 0; ++i) {
        const Vec2 next = corners[(i + 1) % 3];
        const float length = glm::distance(corners[i], next);
        // An edge may be as long as its distance beyond the grounds' reach, and 1100 will do
        // anywhere. With a reach of 2000, an edge that passes 5000 from the centre may be 3000
        // long. Edges within the limit are left alone, so the halving comes to an end.
        if (length > std::max(smallEnough, distanceToSegment(landscape.centre, corners[i], next) - reach))
            excess[i] = length;
    }
    const auto longest = std::ranges::max_element(excess);
    if (*longest == 0) {
        const auto corner = [&](Vec2 point) { return mesh.vertex(atHeight(point, landLevel), axisY); };
        const std::array made{corner(corners[0]), corner(corners[1]), corner(corners[2])};
        mesh.triangle(made[0], made[1], made[2]);
        return;
    }
    // Brings the longest edge to the front and keeps the winding, so that both halves share the
    // last corner and stay clockwise.
    std::ranges::rotate(corners, corners.begin() + (longest - excess.begin()));
    const Vec2 middle = (corners[0] + corners[1]) / 2.0f;
    addOpenCountry(mesh, {corners[0], middle, corners[2]}, landscape, reach);
    addOpenCountry(mesh, {middle, corners[1], corners[2]}, landscape, reach);
}

/// The level road is buried where the ground rises, so there it is laid again over the slope.
void climbHills(Site& site, const Road& road) {
    constexpr float stride = 70;
    constexpr float reach = 12000;
    const Outline outward = mitres(road.line, false);
    for (std::size_t leg = 1; leg < road.line.size(); ++leg) {
        // Pieces are 70 long at most: a leg of 200 gets 3 of 66.7. A leg of no length gets no
        // steps, so `kerb` is not called to divide by 0.
        const float steps = std::ceil(glm::distance(road.line[leg - 1], road.line[leg]) / stride);
        // `side` is -1 or 1 for the edges and 0 for the middle line. The mitres are blended along
        // with the points, so pieces share their corners, even from one leg to the next at a bend.
        const auto kerb = [&](int step, float side) {
            const float share = static_cast<float>(step) / steps;
            return glm::mix(road.line[leg - 1], road.line[leg], share) +
                   glm::mix(outward[leg - 1], outward[leg], share) * (side * road.width / 2);
        };
        // Clear of the slope by more than depth can be told apart from the airfield.
        const auto laid = [&](Vec2 point) {
            // The lift grows with the range: 2 units at 3000.
            return site.onGround(point) + axisY * (site.rangeOf(point) / 1500);
        };
        for (int step = 0; step < static_cast<int>(steps); ++step) {
            const Vec2 from = kerb(step, 0);
            // A piece that is level at one end alone is still laid, so the climbing stretch
            // overlaps the flat strip where the slope begins.
            if (site.rangeOf(from) > reach ||
                (site.relief.levelAt(from) && site.relief.levelAt(kerb(step + 1, 0))))
                continue;
            site.tiles.at(from).plants.paint(asphalt).face({laid(kerb(step, -1)), laid(kerb(step + 1, -1)),
                                                            laid(kerb(step + 1, 1)), laid(kerb(step, 1))});
        }
    }
}

} // namespace

// Gives 0 without grounds, on which `addOpenCountry` leaves its triangles whole.
float reachOfGrounds(const Landscape& landscape) {
    float reach = 0;
    for (const Vec2 corner : landscape.grounds)
        reach = std::max(reach, glm::distance(corner, landscape.centre));
    return reach;
}

void addWaters(Object& parent, const Landscape& landscape) {
    addSea(parent, landscape);

    const Climate& climate = landscape.climate;
    const Colour open = lerp(climate.water, climate.shallows, 0.15f);
    // Starts 2 inside the lake's outline, so that bank and water overlap instead of meeting at a
    // bare seam.
    const Contour bank[] = {
        {-2, landLevel, climate.sand}, {16, landLevel, climate.sand}, {34, landLevel, climate.land}};
    // The inner line has the colour of the lake's floor, so the shallows fade into it without an
    // edge.
    const Contour margin[] = {{-70, landLevel, open}, {0, landLevel, climate.shallows}};
    MeshBuilder banks;
    MeshBuilder lakes;
    for (const Shore& lake : landscape.lakes) {
        addBorder(banks, lake.outline, bank, 0.5f);
        lakes.paint(open).floor(lake.outline, landLevel);
        addBorder(lakes, lake.outline, margin, 0.3f);
    }
    addMesh(parent, "Banks", banks, flat(GroundLayer::banks));
    addMesh(parent, "Lakes", lakes, flat(GroundLayer::lakes, Surface::water));
}

void addLand(Object& parent, const Landscape& landscape) {
    MeshBuilder mesh;
    for (const Shore& piece : landscape.land)
        addBorder(mesh, piece.outline, sectionOf(piece, landscape.climate),
                  piece.kind == ShoreKind::quay ? 0 : 0.4f);
    for (const Shore& piece : landscape.land) {
        mesh.paint(landscape.climate.land);
        const std::vector<std::uint32_t> triangles = triangulate(piece.outline);
        const auto corner = [&](std::size_t index) { return piece.outline[triangles[index]]; };
        // The last two corners change places to turn each triangle clockwise, as `addOpenCountry`
        // expects. A piece that is the airfield's own grounds gets a shore but no surface.
        for (std::size_t i = 0; i < triangles.size() && piece.outline != landscape.grounds; i += 3)
            addOpenCountry(mesh, {corner(i), corner(i + 2), corner(i + 1)}, landscape,
                           reachOfGrounds(landscape));
        const Contour promenade[] = {{-34, landLevel, concrete}, {0, landLevel, concrete}};
        // The paving goes on after the land it covers. Like the quay's shore it has no raggedness,
        // so the two keep to the same straight edge.
        if (piece.kind == ShoreKind::quay)
            addBorder(mesh, piece.outline, promenade, 0);
    }
    addMesh(parent, "Land", mesh, flat(GroundLayer::land));
}

void addRoads(Object& parent, Site& site) {
    const Landscape& landscape = site.landscape;
    MeshBuilder mesh{MeshBuilder::Edges::soft};
    if (!landscape.grounds.empty()) {
        Outline track = mitres(landscape.grounds, true);
        // `track` holds the outward mitres at first. Each is replaced by its corner moved 20 units
        // inward, so the closed path runs inside the edge of the grounds.
        for (std::size_t i = 0; i < track.size(); ++i)
            track[i] = landscape.grounds[i] - track[i] * 20.0f;
        mesh.paint(concrete.shaded(0.85f)).strip(track, 12, landLevel, true);
    }
    for (const Road& road : landscape.roads) {
        mesh.paint(asphalt).strip(road.line, road.width, landLevel);
        // A pale line down the middle, a twentieth as wide as the road: 2 on a road of 40.
        mesh.paint(lerp(asphalt, concrete, 0.6f)).strip(road.line, road.width * 0.05f, landLevel);
        climbHills(site, road);
    }
    Material material = flat(GroundLayer::roads, Surface::marking);
    material.blend = Blend::alpha;
    addMesh(parent, "Roads", mesh, material);
}

} // namespace zv
