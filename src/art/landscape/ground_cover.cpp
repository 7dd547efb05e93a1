/*
 * Paints the country round the airfield: crop strips on farmland, darker ground under forests and
 * parks, and mown stripes on the airfield's grass. Fields and undergrowth lay a street grid over a
 * district and ask the site's zoning, block by block, what belongs to it, while the grass is
 * sliced out of the outline of the grounds. Both ways end in addPatch, which adds flat polygons to
 * a shared MeshBuilder. The builder is handed over twice, so the moment a patch is added decides
 * its layer.
 */
#include "art/landscape/ground.h"
#include "art/landscape/street_grid.h"
#include "engine/noise.h"

#include <algorithm>

namespace zv {
namespace {

constexpr float landLevel = Landscape::landLevel;

/// A convex polygon that runs anticlockwise on the map, lit as if level, with a colour for each corner.
template <class Paint>
void addPatch(MeshBuilder& mesh, std::span<const Vec2> corners, float height, Paint colourAt) {
    std::uint32_t first = 0;
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        const std::uint32_t last =
            mesh.vertex({.position = atHeight(corners[i], height), .colour = colourAt(corners[i])});
        if (i == 0)
            first = last;
        // Fans out from the first corner, which is why the polygon must be convex. If the first
        // index is 10, four corners give (10, 12, 11) and (10, 13, 12), the reverse of the
        // outline's order. This relies on mesh.vertex numbering the corners in sequence. Fewer
        // than three corners give no triangle, so an empty slice draws nothing.
        if (i >= 2)
            mesh.triangle(first, last, last - 1);
    }
}

// Cuts the grounds into swathes along the first runway's heading, then each swathe into pieces.
// The field must have at least one runway.
void addMownGrass(MeshBuilder& mesh, const Landscape& landscape, const Airfield& field) {
    constexpr float swathe = 55;
    constexpr float pieceLength = 330;
    // No land lies beneath to fill a crack between two pieces.
    constexpr float overlap = 1.5f;
    const float reach = reachOfGrounds(landscape);
    const float heading = field.runways.front().ends[0].frame.heading;
    const Climate& climate = landscape.climate;
    const Colour dry = lerp(climate.grass, climate.sand, 0.3f);
    const Colour lush = lerp(climate.grass, climate.foliage, 0.3f);
    const auto colourAt = [&](Vec2 point) {
        const float growth = 0.7f * noise(point, 800) + 0.3f * noise(point, 300);
        // A growth of -0.4 goes 40% of the way to dry, which is itself 30% of the way from grass
        // to sand, so the result is 12% of the way to sand.
        return lerp(climate.grass, growth > 0 ? lush : dry, std::abs(growth));
    };
    bool light = false;
    for (float across = -reach; across < reach; across += swathe, light = !light) {
        const Outline stripe =
            plan::sliced(landscape.grounds, {landscape.centre, heading + 90}, across, swathe + overlap);
        for (float along = -reach; along < reach; along += pieceLength) {
            const Outline piece =
                plan::sliced(stripe, {landscape.centre, heading}, along, pieceLength + overlap);
            // A piece is left out only if a single apron encloses all of it; one that sticks out
            // is drawn whole.
            const auto hides = [&](const Apron& apron) { return encloses(apron.outline, piece); };
            if (std::ranges::none_of(field.aprons, hides))
                addPatch(mesh, piece, landLevel,
                         [&](Vec2 point) { return colourAt(point).shaded(light ? 1.025f : 0.975f); });
        }
    }
}

void addFields(MeshBuilder& mesh, const Site& site, const District& district) {
    constexpr std::uint32_t crops[] = {0xe0c262, 0x8fae4c, 0xd2b878, 0x6f9c48, 0xa9865a, 0xc9c46a, 0xe6d08a};
    const StreetGrid grid(district, fieldSize(district));
    grid.forEachBlock([&](Int2 block) {
        const Vec2 middle = grid.at(block, {0.5f, 0.5f});
        // The middle speaks for the whole block. Zoning is compared by address, so the district
        // passed in must be the landscape's own element, not a copy.
        if (site.zoning.coverAt(middle) != &district || !site.relief.levelAt(middle))
            return;
        Random random = randomFor(block);
        const int strips = random.range(1, 4);
        const bool crosswise = random.unit() < 0.5f;
        for (int strip = 0; strip < strips; ++strip) {
            constexpr float headland = 0.012f;
            // Two strips take the shares 0.012 to 0.488 and 0.512 to 0.988, leaving 0.024 bare
            // between them and 0.012 at the block's rim.
            const float from = static_cast<float>(strip) / static_cast<float>(strips) + headland;
            const float to = static_cast<float>(strip + 1) / static_cast<float>(strips) - headland;
            const Vec2 low = crosswise ? Vec2{from, headland} : Vec2{headland, from};
            const Vec2 high = crosswise ? Vec2{to, 1 - headland} : Vec2{1 - headland, to};
            const Colour crop = lerp(Colour::hex(random.pick(crops)), site.climate.land, 0.4f);
            addPatch(mesh, grid.corners(block, low, high), landLevel, [crop](Vec2) { return crop; });
        }
    });
}

/// Darker ground under woods, and blotches of it in parks, which fade out toward the district's edge.
void addUndergrowth(MeshBuilder& mesh, const Site& site, const District& district) {
    const bool forest = district.kind == DistrictKind::forest;
    const StreetGrid grid(district, forest ? 170 : 230);
    const auto colourAt = [&](Vec2 point) {
        const District* cover = site.zoning.coverAt(point);
        const float shade = cover != &district ? 0
                            : forest           ? 0.85f
                                               : 0.5f * smoothStep(-0.3f, 0.6f, groveAt(point));
        return lerp(site.climate.land, site.climate.foliage.shaded(0.8f), shade);
    };
    grid.forEachBlock([&](Int2 block) {
        const std::array<Vec2, 4> corners = grid.corners(block);
        const auto covered = [&](Vec2 point) { return site.zoning.coverAt(point) == &district; };
        const auto level = [&](Vec2 point) { return site.relief.levelAt(point); };
        const auto dry = [&](Vec2 point) {
            return site.zoning.coverAt(point) || !site.landscape.isWater(point);
        };
        // One corner in the district is enough, so border blocks reach past it and carry the fade.
        // A single wet corner rejects the block, which would otherwise spread over water.
        if (std::ranges::any_of(corners, covered) && std::ranges::any_of(corners, level) &&
            std::ranges::all_of(corners, dry))
            addPatch(mesh, corners, landLevel, colourAt);
    });
}

} // namespace

void addGroundCover(Object& parent, const Site& site, const Airfield& field) {
    const Landscape& landscape = site.landscape;
    MeshBuilder mesh;
    for (const District& district : landscape.districts)
        if (district.kind == DistrictKind::farmland)
            addFields(mesh, site, district);
        else if (district.kind == DistrictKind::forest || district.kind == DistrictKind::park)
            addUndergrowth(mesh, site, district);
    // Both meshes lie at landLevel, so their heights cannot settle which one shows where they
    // overlap; they differ by layer.
    addMesh(parent, "Cover", mesh, flat(GroundLayer::cover));

    addMownGrass(mesh, landscape, field);
    addMesh(parent, "Grass", mesh, flat(GroundLayer::grass));
}

} // namespace zv
