/*
 * Lays streets as flat textured sheets and raises buildings on the plots among them. `addStreets`
 * reads the site and adds two meshes to the parent. `raiseBuildings` first offers its candidate
 * plots to two shortlists, then raises the best of each into the meshes of the tiles. A plot
 * points to its district, so the landscape's districts must stay in place meanwhile.
 */
#include "art/landscape/districts.h"

#include "art/landscape/architecture.h"
#include "art/landscape/patterns.h"
#include "art/landscape/shortlist.h"
#include "art/landscape/street_grid.h"

#include <algorithm>

namespace zv {
namespace {

// Limits on the plots taken, not on the buildings raised: a plot that then proves too tight or too
// low under the airspace is dropped, and no other takes its place.
constexpr std::size_t mostHouses = 2700;
constexpr std::size_t mostBlocks = 1150;

// Both limits are heights above the ground: a district height of 200, under a ceiling of 150 over
// ground at 20, leaves 130.
float headroom(const Site& site, const District& district, Vec3 foot) {
    return std::min(district.height, site.landscape.airspace.ceiling(onMap(foot)) - foot.y);
}

void raiseHouse(Site& site, const Plot& plot, Random& random) {
    const Vec3 foot = site.onGround(plot.at);
    const float scale = site.enlargement(plot.at);
    const Vec3 size{random.range(38.0f, 46.0f), random.unit() < 0.4f ? 24 : 14, random.range(27.0f, 31.0f)};
    const float roof = random.range(8.0f, 12.0f);
    // The size and roof are in the house's own units, so the tests apply the enlargement that the
    // placement will: 14 + 10 at a scale of 2 needs 48.
    if (!site.zoning.roomFor(*plot.district, plot.at, 16 * scale) ||
        headroom(site, *plot.district, foot) < (size.y + roof) * scale)
        return;
    MeshBuilder& mesh = site.tiles.at(plot.at).buildings;
    const MeshBuilder::Placed placed(mesh, site.bedded(foot, 5), {0, plot.district->heading, 0}, Vec3{scale});
    const Colour walls = random.pick(site.climate.walls);
    addHouse(mesh, size, roof, random.unit() < 0.5f ? 0 : 0.8f, {walls}, plot.colour);
    site.castShadow(foot, 20 * scale, 0, size.y * scale);
}

// `raiseBlock` makes sure of 40 units of height and no more, so the works must keep below that.
// The tallest shed is 30 + 7 = 37, and a pile of four containers 36.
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
    // Signed distances are negative inside, so the ratio is positive there and a point outside
    // clamps to 0. A point 200 in from the edge, where the middle is 400 in, gives 0.5. The mean
    // of the corners has to lie inside the outline for this to hold.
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
    // Windows are finer close by: 0.55 at a range of 1000, 0.9 at 3000. At about 3570 the grain
    // reaches 1, and `addLowRise` leaves out its plant room.
    const float grain = lerp(0.55f, 1.25f, (site.rangeOf(plot.at) - 1000) / 4000);
    // Where towers cannot be tall, they must be slim to look like towers at all.
    const bool squat = district.kind == DistrictKind::downtown && district.height < 300;
    // The root widens blocks more slowly than the enlargement grows: at 4 they are twice as wide.
    const float girth = std::sqrt(site.enlargement(plot.at)) * (squat ? 0.78f : 1);
    Vec3 size{random.range(54.0f, 76.0f) * girth, 26, random.range(54.0f, 76.0f) * girth};
    if (district.kind == DistrictKind::industry) {
        addWorks(mesh, random);
    } else if (district.kind == DistrictKind::downtown) {
        // Towers rise towards the middle, and squaring `luck` makes tall ones rarer. A room of
        // 400, a centrality of 1/3 and a luck of 0.5 give 400 * 0.7 * 0.4375 = 122.5. The floor of
        // 40 fits, as less room was turned away above.
        size.y = std::max(40.0f, room * lerp(0.4f, 1, 1.5f * centrality(district, plot.at)) *
                                     lerp(squat ? 0.45f : 0.25f, 1, luck * luck));
        addHighRise(mesh, size, grain, random);
    } else {
        // The 8 units kept back take what `addLowRise` puts above `size.y`: a plant room of 6, or
        // a pitched roof that adds 0.15 of a height under 45, which is less than 7.
        size.y = lerp(28, room - 8, luck * luck * luck);
        const Colour walls = random.pick(site.climate.walls);
        const Facade facade{walls, random.unit() < 0.8f ? Glazing::windows : Glazing::bands, 0, grain};
        addLowRise(mesh, size, facade, random.pick(site.climate.roofs), random);
    }
    site.castShadow(foot, size.x * 0.6f, 0, size.y);
}

} // namespace

void addStreets(Object& parent, const Site& site) {
    MeshBuilder suburbs;
    MeshBuilder city;
    for (const District& district : site.landscape.districts) {
        if (district.kind != DistrictKind::suburb && !district.paved())
            continue;
        MeshBuilder& mesh = district.paved() ? city : suburbs;
        const StreetGrid grid(district, streets::blockSize);
        const auto laidOut = [&](Int2 block) {
            const Vec2 middle = grid.at(block, Vec2{0.5f});
            const auto dry = [&](Vec2 corner) { return site.zoning.coverAt(corner) != nullptr; };
            // The middle must belong to this very district, while a corner may be covered by any.
            return site.zoning.coverAt(middle) == &district && std::ranges::all_of(grid.corners(block), dry);
        };
        // Each unbroken row of blocks is one quadrilateral.
        grid.forEachBlock([&](Int2 block) {
            // A row starts at a block whose neighbour before it is not laid, so the later blocks
            // of the row do not draw it again.
            if (!laidOut(block) || laidOut(block - Int2{1, 0}))
                return;
            int length = 1;
            while (laidOut(block + Int2{length, 0}))
                ++length;
            std::uint32_t last = 0;
            // Texture coordinates count blocks from the grid's origin, so the pattern runs on from
            // row to row wherever a row begins.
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
            houses.offerSuburbLots(district, false);
        if (!district.paved())
            continue;
        const StreetGrid grid(district, streets::blockSize);
        grid.forEachBlock([&](Int2 block) {
            for (const Vec2 at : grid.corners(block, Vec2{0.29f}, Vec2{0.71f})) {
                // A skyline is worth having however far off it is.
                const float far = site.rangeOf(at) / 2500;
                // Downtown plots gain weight with the cube of their range: 2 at 2500, 9 at 5000.
                blocks.offer(at, district, {},
                             district.kind == DistrictKind::downtown ? 1 + far * far * far : 1);
            }
        });
    }
    // One sequence runs through the houses and then the blocks, so a draw added for one building
    // changes those raised after it.
    Random random;
    for (const Plot& plot : houses.best(mostHouses))
        raiseHouse(site, plot, random);
    for (const Plot& plot : blocks.best(mostBlocks))
        raiseBlock(site, plot, random);
}

} // namespace zv
