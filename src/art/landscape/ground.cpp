#include "art/landscape/ground.h"

#include "art/landscape/street_grid.h"
#include "engine/noise.h"

#include <algorithm>

namespace zv {
namespace {

constexpr float landLevel = Landscape::landLevel;
constexpr float seaLevel = Landscape::seaLevel;
constexpr float usualBeach = 58;
constexpr Colour foam = Colour::hex(0xf4fbfb);
constexpr Colour concrete = Colour::hex(0xc4c1b8);

/// A convex polygon that runs anticlockwise on the map, lit as if level, with a colour for each corner.
template <class Paint>
void addPatch(MeshBuilder& mesh, std::span<const Vec2> corners, float height, Paint colourAt) {
    std::uint32_t first = 0;
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        const std::uint32_t last =
            mesh.vertex({.position = atHeight(corners[i], height), .colour = colourAt(corners[i])});
        if (i == 0)
            first = last;
        if (i >= 2)
            mesh.triangle(first, last, last - 1);
    }
}

/// One line of a shore's cross-section.
struct Contour {
    float out; ///< from the outline
    float height;
    Colour colour;
};

/// Skins a cross-section, given from the inside outward, round an outline. It is `ragged` by that share.
void addBorder(MeshBuilder& mesh, const Outline& outline, std::span<const Contour> section, float ragged) {
    const Outline outward = mitres(outline, true);
    const auto count = static_cast<std::uint32_t>(section.size());
    for (std::size_t step = 0; step <= outline.size(); ++step) {
        const std::size_t i = step % outline.size();
        const Vec2 out = outward[i] * (1 + ragged * noise(outline[i], 330));
        for (std::uint32_t line = 0; line < count; ++line) {
            const Contour& contour = section[line];
            const std::uint32_t last =
                mesh.vertex({.position = atHeight(outline[i] + out * contour.out, contour.height),
                             .colour = contour.colour});
            if (step > 0 && line > 0) {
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
        const float depth = smoothStep(0, shelf, offshore * (1 + 0.45f * noise(point, 700)));
        const Colour colour =
            lerp(climate.shallows, climate.water, landscape.grounds.empty() ? 0.5f + depth : depth);
        mesh.vertex(
            {.position = atHeight(point, seaLevel), .colour = colour.shaded(1 + 0.07f * noise(point, 1500))});
        deepInland.push_back(-offshore > 0.12f * glm::distance(point, web.centre) + 30);
    };
    for (int ring = 0; ring <= web.rings; ++ring)
        for (int spoke = 0; spoke < web.spokes; ++spoke)
            addPoint(ring < web.rings
                         ? web.place(ring, spoke)
                         : web.centre + directionOf(web.place(0, spoke) - web.centre) * beyondSight);
    addPoint(web.centre);

    const auto addTriangle = [&](int a, int b, int c) {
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

/// The part of a convex polygon that lies behind a line.
Outline clipped(const Outline& polygon, const plan::Frame& line) {
    Outline kept;
    const Vec2 ahead = line.ahead();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float pastA = glm::dot(a - line.origin, ahead);
        const float pastB = glm::dot(b - line.origin, ahead);
        if (pastA <= 0)
            kept.push_back(a);
        if ((pastA <= 0) != (pastB <= 0))
            kept.push_back(glm::mix(a, b, pastA / (pastA - pastB)));
    }
    return kept;
}

Outline sliced(const Outline& polygon, const plan::Frame& frame, float from, float thickness) {
    return clipped(clipped(polygon, {frame.at(from + thickness), frame.heading}),
                   {frame.at(from), frame.heading + 180});
}

void addMownGrass(MeshBuilder& mesh, const Landscape& landscape, float heading) {
    constexpr float swathe = 55;
    constexpr float pieceLength = 330;
    constexpr float reach = 3630;
    const Climate& climate = landscape.climate;
    const Colour dry = lerp(climate.grass, climate.sand, 0.3f);
    const Colour lush = lerp(climate.grass, climate.foliage, 0.3f);
    bool light = false;
    for (float across = -reach; across < reach; across += swathe, light = !light) {
        const Outline stripe = sliced(landscape.grounds, {landscape.centre, heading + 90}, across, swathe);
        for (float along = -reach; along < reach; along += pieceLength)
            addPatch(mesh, sliced(stripe, {landscape.centre, heading}, along, pieceLength), landLevel,
                     [&](Vec2 point) {
                         const float growth = 0.7f * noise(point, 800) + 0.3f * noise(point, 300);
                         return lerp(climate.grass, growth > 0 ? lush : dry, std::abs(growth))
                             .shaded(light ? 1.025f : 0.975f);
                     });
    }
}

void addFields(MeshBuilder& mesh, const Site& site, const District& district) {
    constexpr std::uint32_t crops[] = {0xe0c262, 0x8fae4c, 0xd2b878, 0x6f9c48, 0xa9865a, 0xc9c46a, 0xe6d08a};
    const StreetGrid grid(district, fieldSize(district));
    grid.forEachBlock([&](Int2 block) {
        const Vec2 middle = grid.at(block, {0.5f, 0.5f});
        if (site.zoning.coverAt(middle) != &district || !site.relief.levelAt(middle))
            return;
        Random random = randomFor(block);
        const int strips = random.range(1, 4);
        const bool crosswise = random.unit() < 0.5f;
        for (int strip = 0; strip < strips; ++strip) {
            constexpr float headland = 0.012f;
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
        if (std::ranges::any_of(corners, covered) && std::ranges::any_of(corners, level) &&
            std::ranges::all_of(corners, dry))
            addPatch(mesh, corners, landLevel, colourAt);
    });
}

} // namespace

void addWaters(Object& parent, const Landscape& landscape) {
    addSea(parent, landscape);

    const Climate& climate = landscape.climate;
    const Colour open = lerp(climate.water, climate.shallows, 0.15f);
    const Contour bank[] = {
        {-2, landLevel, climate.sand}, {16, landLevel, climate.sand}, {34, landLevel, climate.land}};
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

void addLand(Object& parent, const Site& site, float heading) {
    const Landscape& landscape = site.landscape;
    MeshBuilder mesh;
    for (const Shore& piece : landscape.land)
        addBorder(mesh, piece.outline, sectionOf(piece, site.climate),
                  piece.kind == ShoreKind::quay ? 0 : 0.4f);
    for (const Shore& piece : landscape.land) {
        mesh.paint(site.climate.land).floor(piece.outline, landLevel);
        const Contour promenade[] = {{-34, landLevel, concrete}, {0, landLevel, concrete}};
        if (piece.kind == ShoreKind::quay)
            addBorder(mesh, piece.outline, promenade, 0);
    }
    for (const District& district : landscape.districts)
        if (district.kind == DistrictKind::farmland)
            addFields(mesh, site, district);
        else if (district.kind == DistrictKind::forest || district.kind == DistrictKind::park)
            addUndergrowth(mesh, site, district);
    addMownGrass(mesh, landscape, heading);
    addMesh(parent, "Land", mesh, flat(GroundLayer::land));
}

void addRoads(Object& parent, const Landscape& landscape) {
    constexpr Colour asphalt = Colour::hex(0x70737a);

    MeshBuilder mesh;
    const Contour track[] = {{-26, landLevel, concrete.shaded(0.85f)},
                             {-14, landLevel, concrete.shaded(0.85f)}};
    if (!landscape.grounds.empty())
        addBorder(mesh, landscape.grounds, track, 0);
    for (const Road& road : landscape.roads) {
        mesh.paint(asphalt).strip(road.line, road.width, landLevel);
        mesh.paint(lerp(asphalt, concrete, 0.6f)).strip(road.line, road.width * 0.05f, landLevel);
    }
    addMesh(parent, "Roads", mesh, flat(GroundLayer::roads, Surface::solid));
}

} // namespace zv
