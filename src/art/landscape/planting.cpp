/*
 * Chooses where trees stand, what kind and colour they are, and adds them to the plant meshes of
 * the tiles. Districts first offer far more places than can be drawn to a Shortlist, which returns
 * the best of them, nearest first. Each of these passes through plantPlot, which settles the kind,
 * and then plant, which settles colour and size and may still refuse the tree. Rows along avenues
 * and beaches skip the shortlist and go straight to plant, so they come on top of the triangle
 * budget.
 */
#include "art/landscape/districts.h"
#include "art/landscape/shortlist.h"
#include "art/landscape/street_grid.h"
#include "art/landscape/trees.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::size_t fineTrees = 400;
constexpr float fineRange = 2500;
constexpr int treeTriangles = 58000;

void offerHedgerows(Shortlist& list, const Site& site, const District& district) {
    constexpr float spacing = 42;
    const float side = fieldSize(district);
    const StreetGrid grid(district, side);
    Random random;
    grid.forEachBlock([&](Int2 block) {
        const Vec2 way = random.unit() < 0.5f ? Vec2{1, 0} : Vec2{0, 1};
        // A length below zero plants nothing, which leaves about 29% of the fields (0.4 of a span
        // of 1.4) without a hedgerow.
        const float length = side * random.range(-0.4f, 1.0f);
        for (float along = 0; along < length; along += spacing * random.range(0.7f, 1.5f))
            list.offer(grid.at(block, way * along / side), district, site.climate.foliage, 2);
    });
}

void offerTrees(Shortlist& list, const Site& site, const District& district) {
    if (district.kind == DistrictKind::suburb)
        return list.offerSuburbLots(district, true);
    if (district.kind == DistrictKind::farmland)
        return offerHedgerows(list, site, district);
    const bool forest = district.kind == DistrictKind::forest;
    const bool park = district.kind == DistrictKind::park;
    const StreetGrid grid(district, district.paved() ? streets::blockSize : 52);
    Random random;
    grid.forEachBlock([&](Int2 block) {
        // In town they line the streets, between the buildings.
        const Vec2 at =
            grid.at(block, district.paved() ? Vec2{0.5f, 0.08f} : Vec2{random.unit(), random.unit()});
        const Colour leaves = site.climate.foliage.shaded(random.range(0.8f, 1.15f));
        // A forest has only its thinnest spots left open. A park keeps its groves, and outside
        // them about 3% of the places as lone trees. Elsewhere each block offers one tree.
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
    // The broad noise carries the drift and the random part only roughens it. The two blends meet
    // at gold: 0.325 is halfway from summer to gold, 0.65 is pure gold, and 0.9 is halfway from
    // gold to rust.
    const float turned = 0.55f + 0.6f * noise(at, 380) + random.range(-0.25f, 0.25f);
    return turned < 0.65f ? lerp(summer, gold, turned / 0.65f) : lerp(gold, rust, (turned - 0.65f) / 0.5f);
}

/// Unless it would stand too high.
void plant(Site& site, Tree tree, Random& random) {
    const Vec2 at = onMap(tree.foot);
    const bool palm = tree.kind == TreeKind::palm;
    tree.leaves = leavesOf(tree.kind, at, tree.leaves, random);
    // The height arrives as a factor and leaves as a length. A factor of 1 gives 30 to 44 before
    // enlargement, or 43.5 to 63.8 for palms and conifers.
    tree.height *= random.range(30.0f, 44.0f) * (palm || tree.kind == TreeKind::conifer ? 1.45f : 1) *
                   site.enlargement(at);
    if (tree.foot.y > site.climate.treeLine - 400 ||
        tree.foot.y + tree.height > site.landscape.airspace.ceiling(at))
        return;
    // This must come before the foot is lowered. Bedding can bring a foot on a gentle slope down
    // to land level, and castShadow would then take the slope for level ground. A palm shades only
    // from its crown, so its shadow starts higher up.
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
    // Palms stay only near the centre, and in a forest about 30% of those do.
    if (tree.kind == TreeKind::palm &&
        (site.rangeOf(plot.at) > palmRange || (forest && random.unit() < 0.7f)))
        tree.kind = TreeKind::broadleaf;
    // This comes last, so high ground overrides both the picked kind and the change from palm, as
    // long as the climate has conifers at all.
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
        // Carries the rest of the step over the corner. With a spacing of 110, a leg of 250 is
        // visited at 0, 110 and 220, and the next leg starts at 80. A leg shorter than what is
        // carried gets no visit.
        along -= length;
    }
}

/// Along the avenues and, where there are palms, behind the beaches.
void plantRows(Site& site, Random& random) {
    // The first kind in the climate's list stands for the whole climate here, so the list must not
    // be empty and its order matters.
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
                // The negative second offset keeps the palms to the left of the outline's
                // direction, 10 to 75 away from it.
                const Vec2 at = place.at(random.range(-20.0f, 20.0f), random.range(-75.0f, -10.0f));
                if (site.zoning.districtAt(at))
                    plantAt(at);
            });
}

} // namespace

void plantTrees(Site& site) {
    Shortlist trees(site);
    for (const District& district : site.landscape.districts)
        offerTrees(trees, site, district);
    const bool conifers = site.climate.trees.front() == TreeKind::conifer;
    // Triangles reckoned for one tree. The budget then allows 9666 trees where conifers lead and
    // 3052 elsewhere, before the landscape's density scales the number.
    const int trianglesEach = conifers ? 6 : 19;
    Random random;
    std::size_t planted = 0;
    // The plots come nearest first, so counting them gives the fine models to the nearest 400, and
    // to fewer where the range runs out first. Plots whose tree is refused count too.
    for (const Plot& plot : trees.best(treeTriangles / trianglesEach))
        plantPlot(site, plot, planted++ < fineTrees && site.rangeOf(plot.at) < fineRange, random);
    plantRows(site, random);
}

} // namespace zv
