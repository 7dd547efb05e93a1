/*
 * Decides where idle equipment may stand on the aprons and draws it there. `equipAprons` sends a
 * `Quartermaster` first along the bridged stands, then round the rims, and last to the open
 * concrete. Masts by the stands and rims, and all parked pieces, must pass `claim`, which records
 * the places taken, so what comes earlier keeps later pieces away. `park` adds its own test of the
 * whole bay, then picks one of the drawing functions at random.
 */
#include "art/airport/apron_equipment.h"

#include "art/airport/pavement.h"
#include "art/airport/style.h"
#include "art/props.h"
#include "engine/chance.h"

#include <array>

namespace zv {
namespace {

constexpr std::array luggage{Colour::hex(0x2f6fc0), Colour::hex(0xd9483a), Colour::hex(0xc9ced4),
                             Colour::hex(0xf0a92c)};

// Each piece stands on y = 0 about the origin, along x, within a bay of this size.
const Vec2 baySize{32, 11};

void block(MeshBuilder& mesh, Colour colour, Vec2 centre, Vec2 size, float bottom, float top) {
    // `rectangle` takes its extents ahead before those to the right, hence y before x.
    mesh.paint(colour, finish::paintGloss)
        .prism(rectangle({centre}, -size.y / 2, size.y / 2, -size.x / 2, size.x / 2), bottom, top);
}

void baggageTrain(MeshBuilder& mesh, Colour /*livery*/, Random& random) {
    block(mesh, finish::rubber, {12, 0}, {4, 3.2f}, 0, 1);
    block(mesh, finish::safetyYellow, {12, 0}, {5, 3}, 1, 2.2f);
    block(mesh, finish::glass, {11.2f, 0}, {2.2f, 2.6f}, 2.2f, 3.8f);
    for (const float x : {5.5f, -1.0f, -7.5f}) {
        block(mesh, finish::chassis, {x, 0}, {5.6f, 3.4f}, 0, 1.1f);
        block(mesh, random.pick(luggage), {x, 0}, {4.8f, 3}, 1.1f, random.range(2.4f, 3.8f));
    }
}

void containers(MeshBuilder& mesh, Colour livery, Random& random) {
    for (const float x : {-11.0f, -5.5f, 0.0f, 5.5f, 11.0f})
        for (const float z : {-2.4f, 2.4f})
            if (random.unit() < 0.7f)
                block(mesh, random.unit() < 0.3f ? livery : finish::chrome, {x, z}, {4.2f, 3.8f}, 0, 3.4f);
}

void steps(MeshBuilder& mesh, Colour livery, Random& /*random*/) {
    for (const float x : {-7.0f, 7.0f}) {
        block(mesh, livery, {x, 0}, {10, 3.8f}, 0, 1.8f);
        // The slab's profile is drawn upright in its own plane; the quarter turn makes the flight
        // climb along x, from the chassis top at 1.8 to a platform at 8.
        const MeshBuilder::Placed placed(mesh, axisX * x, axisY * 90.0f);
        slab(mesh.paint(finish::white), {{-5, 1.8f}, {3, 8}, {5.5f, 8}, {5.5f, 6.4f}, {-2, 1.8f}}, 3);
    }
}

void bus(MeshBuilder& mesh, Colour livery, Random& /*random*/) {
    block(mesh, finish::rubber, {}, {16, 4.6f}, 0, 0.8f);
    block(mesh, livery, {}, {22, 5}, 0.8f, 2.4f);
    block(mesh, finish::glass, {}, {21.8f, 4.8f}, 2.4f, 4.4f);
    block(mesh, finish::white, {}, {22, 5}, 4.4f, 5.2f);
    block(mesh, finish::chrome, {3, 0}, {6, 3}, 5.2f, 6);
}

// All pieces take the same arguments, used or not, so that they fit in one array. The baggage
// train is listed twice and so comes up in two picks of five.
constexpr std::array pieces{baggageTrain, containers, steps, baggageTrain, bus};

void raiseMast(Fabric& fabric, const plan::Frame& place) {
    constexpr float height = 58;
    const Fabric::Placed placed(fabric, atHeight(place.origin, pavementLevel), place.heading);
    fabric.fine.paint(finish::safetyYellow).prism(rectangle({3.6f, 3.6f}), 0, 2.4f);
    fabric.solid.paint(finish::chrome).lathe(Vec3{0}, std::array{Vec2{0.95f, 0}, Vec2{0.5f, height}}, 4);
    fabric.solid.paint(finish::steel).box(axisY * height, {10, 1.8f, 2.4f});
    for (const float x : {-3.4f, 0.0f, 3.4f})
        fabric.fine.paint(Colour::hex(0xfff6d6))
            .walls(rectangle({{x, 0}}, -1.6f, 1.6f, -1.2f, 1.2f), height - 1.6f, height);
    // The halo is given its place on the field in full, unlike the shapes above, which are drawn
    // in the frame that `placed` sets up.
    fabric.halos.push_back(
        {atHeight(place.origin, pavementLevel + height), Colour::hex(0xffe2a0, 0.85f), 11});
}

class Quartermaster {
public:
    Quartermaster(Groundwork& ground, Fabric& fabric, const SitePlan& site)
        : ground_(ground), fabric_(fabric), site_(site), field_(site.field) {}

    /// Along the wall, between one stand's vehicles and the next one's jet bridge.
    void equipStand(const Stand& stand) {
        const plan::Frame mast{stand.frame.at(stand.setback - 4, -85), stand.frame.heading};
        if (claim(mast.origin, 3))
            raiseMast(fabric_, mast);
        // Both places clear this stand's own working ground: with the room of 8 that `park` asks
        // for, `claim` refuses anything from -48 to 86.
        for (const float right : {-60.0f, 104.0f})
            park({stand.frame.at(stand.setback - 13, right), stand.frame.heading});
    }

    void equipRim(const Apron& apron) {
        const Outline rim = looped(grown(apron.outline, -10));
        // The rim runs 10 inside the outline, so a point on it fails a test at 11 inside its own
        // apron. Where it passes that test, another apron overlaps it and the point is really in
        // the midst of the concrete.
        const auto onRim = [&](Vec2 point) {
            return !field_.onApron(point, -11) && !site_.builtOn(point, 42);
        };
        for (const plan::Frame& spot : stations(rim, 340))
            if (onRim(spot.origin) && !underTower(spot.origin) && claim(spot.at(0, 14), 10))
                raiseMast(fabric_, {spot.at(0, 14), spot.heading + 90});
        for (const plan::Frame& spot : stations(rim, baySize.x + 3))
            if (random_.unit() < 0.45f && onRim(spot.origin) && site_.builtOn(spot.origin, 170))
                park({spot.origin, spot.heading + 90});
    }

    /// Fills the barest concrete, nearest to the tower first.
    void layDepots() {
        constexpr std::size_t mostDepots = 6;
        constexpr float apart = 230;
        std::vector<Vec2> depots;
        for (const Vec2 spot : bareSpots()) {
            const auto crowds = [&](Vec2 other) { return glm::distance(spot, other) < apart; };
            if (depots.size() == mostDepots || std::ranges::any_of(depots, crowds) ||
                !site_.clearOfAircraft(spot, depotRadius))
                continue;
            depots.push_back(spot);
            // The heading comes from the last stand, so the field needs at least one.
            layDepot({spot, field_.stands.back().frame.heading});
        }
    }

private:
    static constexpr float depotRadius = 52;

    /// A mast there would stand in the middle of the view.
    bool underTower(Vec2 point) const { return glm::distance(point, field_.tower.at) < 420; }

    std::vector<Vec2> bareSpots() const {
        constexpr float stride = 40;
        const auto [least, most] = field_.bounds();
        // The division is truncated, so 1000 by 500 gives 25 by 12 spots, and spot 27 is column 2
        // of row 1. Bounds narrower than one stride give no spots, and the loop never divides by
        // zero.
        const Int2 count{(most - least) / stride};
        std::vector<Vec2> spots;
        for (int i = 0; i < count.x * count.y; ++i) {
            const Vec2 spot = least + Vec2{i % count.x, i / count.x} * stride;
            if (field_.onApron(spot, -depotRadius) && !site_.builtOn(spot, depotRadius + 45) &&
                !beforeDoors(spot))
                spots.push_back(spot);
        }
        // A stable sort keeps spots at equal distance in grid order.
        std::ranges::stable_sort(spots, {}, [&](Vec2 spot) { return glm::distance(spot, field_.tower.at); });
        return spots;
    }

    bool beforeDoors(Vec2 point) const {
        return std::ranges::any_of(field_.buildings, [&](const Building& building) {
            return building.kind == BuildingKind::hangar && building.covers(point, 160);
        });
    }

    /// A painted island of parked equipment.
    void layDepot(const plan::Frame& depot) {
        // The island is 54 by 84, and even its unrounded corners are within 50 of the centre,
        // inside `depotRadius`. The six bays reach 22 ahead and 36 to the side, which leaves a
        // margin of at least 5.
        const Outline island = roundCorners(rectangle(depot, -27, 27, -42, 42), 9, true, 30);
        fill(ground_.aprons.paint(Colour::hex(0x8fae9b)), island);
        stroke(ground_.markings.paint(paving::white), looped(island), 1.6f);
        // The rows are 16.5 apart, just over the 16 that `claim` demands between bays; closer rows
        // would be refused.
        for (const float along : {-16.5f, 0.0f, 16.5f})
            for (const float right : {-20.0f, 20.0f})
                park({depot.at(along, right), depot.heading});
        if (!underTower(depot.origin))
            raiseMast(fabric_, depot);
    }

    // Takes a place if it is free, and says whether it did. The distance asked is twice the
    // newcomer's own `room`, whatever the earlier claimant asked for. Success is recorded at once
    // and never undone, so callers must put this test last; a refusal changes nothing.
    bool claim(Vec2 point, float room) {
        const auto near = [&](Vec2 other) { return glm::distance(point, other) < 2 * room; };
        const auto serves = [&](const Stand& stand) {
            // The jet bridge, the tug and the trucks have the ground ahead of a stand.
            const Vec2 place = stand.frame.measure(point);
            return place.x > 0 && place.x < stand.setback + 12 && place.y > -40 - room && place.y < 78 + room;
        };
        if (site_.builtOn(point, 3) || !site_.clearOfAircraft(point) || std::ranges::any_of(used_, near) ||
            std::ranges::any_of(field_.stands, serves))
            return false;
        used_.push_back(point);
        return true;
    }

    void park(const plan::Frame& bay) {
        const Outline outline = rectangle(bay, -baySize.y / 2, baySize.y / 2, -baySize.x / 2, baySize.x / 2);
        const auto onConcrete = [&](Vec2 corner) {
            return field_.onApron(corner) && !site_.builtOn(corner, 0);
        };
        const auto overlaps = [&](const plan::Frame& other) {
            // Two bays of the same heading overlap if their centres are less than 11 apart ahead
            // and less than 32 to the side.
            return glm::all(glm::lessThan(glm::abs(other.measure(bay.origin)), Vec2{baySize.y, baySize.x}));
        };
        if (!std::ranges::all_of(outline, onConcrete) || std::ranges::any_of(bays_, overlaps) ||
            !claim(bay.origin, 8))
            return;
        bays_.push_back(bay);
        ground_.smallPrint.paint(paving::white).strip(outline, 0.6f, pavementLevel, true);
        smudge(ground_.stains, bay, baySize * 0.6f, paving::black.withAlpha(0.4f), pavementLevel);
        const Fabric::Placed placed(fabric_, atHeight(bay.origin, pavementLevel), bay.heading);
        random_.pick(pieces)(fabric_.fine, styleOf(field_.airport).accent, random_);
    }

    Groundwork& ground_;
    Fabric& fabric_;
    const SitePlan& site_;
    const Airfield& field_;
    Random random_;
    std::vector<Vec2> used_;
    std::vector<plan::Frame> bays_;
};

} // namespace

void equipAprons(Groundwork& ground, Fabric& fabric, const SitePlan& site) {
    Quartermaster quartermaster(ground, fabric, site);
    for (const Stand& stand : site.field.stands)
        if (stand.bridge)
            quartermaster.equipStand(stand);
    for (const Apron& apron : site.field.aprons)
        quartermaster.equipRim(apron);
    quartermaster.layDepots();
}

} // namespace zv
