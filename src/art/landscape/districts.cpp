#include "art/landscape/districts.h"

#include "art/landscape/architecture.h"
#include "art/landscape/patterns.h"
#include "art/landscape/street_grid.h"
#include "art/landscape/trees.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::size_t mostHouses = 2700;
constexpr std::size_t mostBlocks = 1150;
constexpr std::size_t fineTrees = 400;
constexpr int treeTriangles = 58000;

struct Plot {
    Vec2 at;
    const District* district;
    Colour colour;
    float rank; ///< the lowest are built
};

/// Gathers the places where something could stand, and keeps those that will be missed most.
class Shortlist {
public:
    explicit Shortlist(const Site& site) : site_(site) {}

    void offer(Vec2 at, const District& district, Colour colour = {}, float worth = 1) {
        constexpr float neverSeen = 13000;
        const float range = site_.rangeOf(at);
        if (range < neverSeen && site_.zoning.districtAt(at) == &district)
            plots_.push_back(
                {at, &district, colour, range * range * range * random_.range(0.02f, 1.0f) / worth});
    }

    /// Nearest first.
    std::vector<Plot> best(std::size_t count) {
        if (plots_.size() > count) {
            std::ranges::nth_element(plots_, plots_.begin() + static_cast<std::ptrdiff_t>(count), {},
                                     &Plot::rank);
            plots_.resize(count);
        }
        std::ranges::sort(plots_, {}, [this](const Plot& plot) { return site_.rangeOf(plot.at); });
        return std::move(plots_);
    }

private:
    const Site& site_;
    Random random_;
    std::vector<Plot> plots_;
};

bool paved(DistrictKind kind) {
    return kind == DistrictKind::town || kind == DistrictKind::downtown || kind == DistrictKind::industry;
}

float enlargement(const Site& site, Vec2 point) {
    return lerp(1, 1.9f, (site.rangeOf(point) - 3000) / 7000);
}

float headroom(const Site& site, const District& district, Vec3 foot) {
    return std::min(district.height, site.landscape.airspace.ceiling(onMap(foot)) - foot.y);
}

void offerSuburbLots(Shortlist& list, const Site& site, const District& district, bool trees) {
    const StreetGrid grid(district, streets::blockSize);
    grid.forEachBlock([&](Int2 block) {
        if (site.zoning.coverAt(grid.at(block, Vec2{0.5f})) == &district)
            for (const streets::Lot& lot : streets::suburbLots(block, site.climate))
                if (lot.tree == trees)
                    list.offer(grid.at(block, lot.share), district, lot.colour);
    });
}

void raiseHouse(Site& site, const Plot& plot, Random& random) {
    const Vec3 foot = site.onGround(plot.at);
    const float scale = enlargement(site, plot.at);
    const Vec3 size{random.range(38.0f, 46.0f), random.unit() < 0.4f ? 24 : 14, random.range(27.0f, 31.0f)};
    const float roof = random.range(8.0f, 12.0f);
    if (!site.zoning.roomFor(*plot.district, plot.at, 16 * scale) ||
        headroom(site, *plot.district, foot) < (size.y + roof) * scale)
        return;
    MeshBuilder& mesh = site.tiles.at(plot.at).buildings;
    const MeshBuilder::Placed placed(mesh, site.bedded(foot, 5), {0, plot.district->heading, 0}, Vec3{scale});
    const Colour walls = random.pick(site.climate.walls);
    addHouse(mesh, size, roof, random.unit() < 0.5f ? 0 : 0.8f, {walls}, plot.colour);
    site.castShadow(foot, 20 * scale, 0, size.y * scale);
}

void addWorks(MeshBuilder& mesh, Random& random) {
    constexpr std::uint32_t sheeting[] = {0xe9ebec, 0xc3ccd2, 0x8fb0c8, 0xe0d6c0};
    const Colour colour = Colour::hex(random.pick(sheeting));
    const float use = random.unit();
    if (use < 0.2f)
        addContainers(mesh, {}, {3, 2}, random);
    else if (use < 0.4f)
        addStoreys(mesh, circleOutline({0, 0}, 30, 10), 0, 32, {Colour::hex(0xf4f4f0), Glazing::none});
    else
        addHouse(mesh, {76, random.range(18.0f, 30.0f), 62}, 7, 0, {colour.shaded(0.9f), Glazing::bands},
                 colour);
}

/// From 1 in the middle of a district to nothing at its edge.
float centrality(const District& district, Vec2 point) {
    Vec2 middle{0};
    for (const Vec2 corner : district.outline)
        middle += corner / static_cast<float>(district.outline.size());
    return clamp01(signedDistance(point, district.outline) / signedDistance(middle, district.outline));
}

void raiseBlock(Site& site, const Plot& plot, Random& random) {
    const District& district = *plot.district;
    const Vec3 foot = site.onGround(plot.at);
    const float room = headroom(site, district, foot);
    if (room < 40 || !site.zoning.roomFor(district, plot.at, 36))
        return;
    MeshBuilder& mesh = site.tiles.at(plot.at).buildings;
    const MeshBuilder::Placed placed(mesh, site.bedded(foot, 12), {0, district.heading, 0});
    const float luck = random.unit();
    const float grain = lerp(0.55f, 1.25f, (site.rangeOf(plot.at) - 1000) / 4000);
    const float girth = std::sqrt(enlargement(site, plot.at));
    Vec3 size{random.range(54.0f, 76.0f) * girth, 26, random.range(54.0f, 76.0f) * girth};
    if (district.kind == DistrictKind::industry) {
        addWorks(mesh, random);
    } else if (district.kind == DistrictKind::downtown) {
        size.y = std::max(40.0f, room * lerp(0.4f, 1, 1.5f * centrality(district, plot.at)) *
                                     lerp(0.25f, 1, luck * luck));
        addHighRise(mesh, size, grain, random);
    } else {
        size.y = lerp(28, room - 8, luck * luck * luck);
        const Colour walls = random.pick(site.climate.walls);
        const Facade facade{walls, random.unit() < 0.8f ? Glazing::windows : Glazing::bands, 0, grain};
        addLowRise(mesh, size, facade, random.pick(site.climate.roofs), random);
    }
    site.castShadow(foot, size.x * 0.6f, 0, size.y);
}

void offerHedgerows(Shortlist& list, const Site& site, const District& district) {
    constexpr float spacing = 42;
    const float side = fieldSize(district);
    const StreetGrid grid(district, side);
    Random random;
    grid.forEachBlock([&](Int2 block) {
        const Vec2 way = random.unit() < 0.5f ? Vec2{1, 0} : Vec2{0, 1};
        const float length = side * random.range(-0.4f, 1.0f);
        for (float along = 0; along < length; along += spacing * random.range(0.7f, 1.5f))
            list.offer(grid.at(block, way * along / side), district, site.climate.foliage, 2);
    });
}

void offerTrees(Shortlist& list, const Site& site, const District& district) {
    if (district.kind == DistrictKind::suburb)
        return offerSuburbLots(list, site, district, true);
    if (district.kind == DistrictKind::farmland)
        return offerHedgerows(list, site, district);
    const bool forest = district.kind == DistrictKind::forest;
    const bool park = district.kind == DistrictKind::park;
    const StreetGrid grid(district, paved(district.kind) ? streets::blockSize : 52);
    Random random;
    grid.forEachBlock([&](Int2 block) {
        // In town they line the streets, between the buildings.
        const Vec2 at =
            grid.at(block, paved(district.kind) ? Vec2{0.5f, 0.08f} : Vec2{random.unit(), random.unit()});
        const Colour leaves = site.climate.foliage.shaded(random.range(0.8f, 1.15f));
        if (forest ? groveAt(at) > -0.5f : park ? groveAt(at) > 0.3f || random.unit() < 0.03f : true)
            list.offer(at, district, leaves, forest ? 2.5f : 1);
    });
}

/// Broadleaves turn with the season in drifts, not one by one.
Colour leavesOf(TreeKind kind, Vec2 at, Colour green, Random& random) {
    constexpr Colour fresh = Colour::hex(0x9cc040);
    constexpr Colour gold = Colour::hex(0xdcae3c);
    constexpr Colour rust = Colour::hex(0xc8662e);
    const Colour summer = lerp(green, fresh, random.range(0.0f, kind == TreeKind::conifer ? 0.14f : 0.38f));
    if (kind != TreeKind::autumn)
        return summer;
    const float turned = 0.55f + 0.6f * noise(at, 380) + random.range(-0.25f, 0.25f);
    return turned < 0.65f ? lerp(summer, gold, turned / 0.65f) : lerp(gold, rust, (turned - 0.65f) / 0.5f);
}

/// Unless it would stand too high.
void plant(Site& site, Tree tree, Random& random) {
    const Vec2 at = onMap(tree.foot);
    const bool palm = tree.kind == TreeKind::palm;
    tree.leaves = leavesOf(tree.kind, at, tree.leaves, random);
    tree.height *= random.range(30.0f, 44.0f) * (palm || tree.kind == TreeKind::conifer ? 1.45f : 1) *
                   enlargement(site, at);
    if (tree.foot.y > site.climate.treeLine - 400 ||
        tree.foot.y + tree.height > site.landscape.airspace.ceiling(at))
        return;
    site.castShadow(tree.foot, tree.crownRadius() * 0.85f, tree.height * (palm ? 0.75f : 0.1f),
                    tree.height * (palm ? 0.9f : 0.7f));
    tree.foot = site.bedded(tree.foot, tree.crownRadius() * 0.35f);
    addTree(site.tiles.at(at).plants, tree, random);
}

void plantPlot(Site& site, const Plot& plot, bool fine, Random& random) {
    constexpr float palmRange = 4200;
    constexpr float highestBroadleaf = 130;
    const std::vector<TreeKind>& kinds = site.climate.trees;
    const bool forest = plot.district->kind == DistrictKind::forest;
    Tree tree{random.pick(kinds), site.onGround(plot.at), forest ? 1.25f : 1, plot.colour, fine};
    if (tree.kind == TreeKind::palm &&
        (site.rangeOf(plot.at) > palmRange || (forest && random.unit() < 0.7f)))
        tree.kind = TreeKind::broadleaf;
    if (tree.foot.y > highestBroadleaf && std::ranges::count(kinds, TreeKind::conifer) > 0)
        tree.kind = TreeKind::conifer;
    plant(site, tree, random);
}

/// Visits evenly spaced places along the near part of a line, each facing along it.
template <class Visit>
void pace(const Site& site, const Outline& line, float spacing, Visit visit) {
    constexpr float furthest = 3400;
    float along = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const plan::Frame leg = plan::facing(line[i - 1], line[i]);
        const float length = glm::distance(line[i - 1], line[i]);
        for (; along < length; along += spacing)
            if (site.rangeOf(leg.at(along)) < furthest)
                visit(plan::Frame{leg.at(along), leg.heading});
        along -= length;
    }
}

/// Along the avenues and, where there are palms, behind the beaches.
void plantRows(Site& site, Random& random) {
    const TreeKind kind = site.climate.trees.front();
    const auto plantAt = [&](Vec2 at) {
        plant(site, {kind, site.onGround(at), 0.9f, site.climate.foliage, true}, random);
    };
    for (const Road& road : site.landscape.roads)
        if (road.avenue)
            pace(site, road.line, 110, [&](const plan::Frame& place) {
                for (const float side : {-1.0f, 1.0f})
                    plantAt(place.at(0, side * (road.width / 2 + 10)));
            });
    for (const Shore& piece : site.landscape.land)
        if (kind == TreeKind::palm && piece.kind == ShoreKind::beach)
            pace(site, piece.outline, 42, [&](const plan::Frame& place) {
                const Vec2 at = place.at(random.range(-20.0f, 20.0f), random.range(-75.0f, -10.0f));
                if (site.zoning.districtAt(at))
                    plantAt(at);
            });
}

} // namespace

void addStreets(Object& parent, const Site& site) {
    MeshBuilder suburbs;
    MeshBuilder city;
    for (const District& district : site.landscape.districts) {
        if (district.kind != DistrictKind::suburb && !paved(district.kind))
            continue;
        MeshBuilder& mesh = paved(district.kind) ? city : suburbs;
        const StreetGrid grid(district, streets::blockSize);
        const auto laidOut = [&](Int2 block) {
            const Vec2 middle = grid.at(block, Vec2{0.5f});
            const auto dry = [&](Vec2 corner) { return site.zoning.coverAt(corner) != nullptr; };
            return site.zoning.coverAt(middle) == &district && std::ranges::all_of(grid.corners(block), dry);
        };
        // Each unbroken row of blocks is one quadrilateral.
        grid.forEachBlock([&](Int2 block) {
            if (!laidOut(block) || laidOut(block - Int2{1, 0}))
                return;
            int length = 1;
            while (laidOut(block + Int2{length, 0}))
                ++length;
            std::uint32_t last = 0;
            for (const Vec2 share : {Vec2{0, 0}, Vec2{0, 1}, Vec2{length, 1}, Vec2{length, 0}})
                last = mesh.vertex(atHeight(grid.at(block, share), Landscape::landLevel), axisY,
                                   (Vec2{block} + share) / static_cast<float>(streets::blocksPerPicture));
            mesh.triangle(last - 3, last - 2, last - 1);
            mesh.triangle(last - 3, last - 1, last);
        });
    }
    addMesh(parent, "Suburbs", suburbs,
            flat(GroundLayer::streets, Surface::solid, suburbPattern(site.climate)));
    addMesh(parent, "City", city, flat(GroundLayer::streets, Surface::solid, cityPattern(site.climate)));
}

void raiseBuildings(Site& site) {
    Shortlist houses(site);
    Shortlist blocks(site);
    for (const District& district : site.landscape.districts) {
        if (district.kind == DistrictKind::suburb)
            offerSuburbLots(houses, site, district, false);
        if (!paved(district.kind))
            continue;
        const StreetGrid grid(district, streets::blockSize);
        grid.forEachBlock([&](Int2 block) {
            for (const Vec2 at : grid.corners(block, Vec2{0.29f}, Vec2{0.71f})) {
                // A skyline is worth having however far off it is.
                const float far = site.rangeOf(at) / 2500;
                blocks.offer(at, district, {},
                             district.kind == DistrictKind::downtown ? 1 + far * far * far : 1);
            }
        });
    }
    Random random;
    for (const Plot& plot : houses.best(mostHouses))
        raiseHouse(site, plot, random);
    for (const Plot& plot : blocks.best(mostBlocks))
        raiseBlock(site, plot, random);
}

void plantTrees(Site& site) {
    Shortlist trees(site);
    for (const District& district : site.landscape.districts)
        offerTrees(trees, site, district);
    const bool conifers = site.climate.trees.front() == TreeKind::conifer;
    const int trianglesEach = conifers ? 6 : 19;
    Random random;
    std::size_t planted = 0;
    for (const Plot& plot : trees.best(treeTriangles / trianglesEach))
        plantPlot(site, plot, planted++ < fineTrees, random);
    plantRows(site, random);
}

} // namespace zv
