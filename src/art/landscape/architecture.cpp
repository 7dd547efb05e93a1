/*
 * Puts up buildings as walls, prisms and roofs in the caller's mesh. Walls with windows come down
 * to `addWall`, which makes one quadrilateral and picks texture coordinates that fit a whole
 * number of windows; `addWalls` runs it round a plan, and `addStoreys` closes the top. High and
 * low rises combine these by draws from the caller's `Random`, so one draw more or fewer changes
 * whatever is built from it afterwards.
 */
#include "art/landscape/architecture.h"

#include "art/landscape/patterns.h"

namespace zv {
namespace {

constexpr Vec2 windowPitch{13, 15};

// `taper` draws the top corners towards the origin of the placement, so a plan has to be centred
// there to narrow evenly.
void addWall(MeshBuilder& mesh, Vec2 left, Vec2 right, float bottom, float top, const Facade& facade,
             float taper) {
    const Vec3 corners[] = {atHeight(left, bottom), atHeight(left * taper, top), atHeight(right * taper, top),
                            atHeight(right, bottom)};
    // Taken from the foot and the left edge, which keep their length when a taper of 0 brings the
    // top corners together.
    const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[3] - corners[0]));
    // A wall 130 long and 50 high at a grain of 1 gets 10 by 3 windows, as 50 / 15 rounds to 3.
    // The least is one each way, so a small wall still shows a whole window.
    const Vec2 windows = glm::max(
        glm::round(Vec2{glm::distance(left, right), top - bottom} / (windowPitch * facade.grain)), 1.0f);
    // Holding one coordinate still in the middle of a window draws the windows out into bands or ribs.
    const auto uv = [&](Vec2 share) {
        Vec2 place = facade.glazing == Glazing::none ? Vec2{0} : share * windows;
        if (facade.glazing == Glazing::bands)
            place.x = 0.5f;
        if (facade.glazing == Glazing::ribs)
            place.y = 0.5f;
        return place / static_cast<float>(windowsPerPicture);
    };
    const Vec2 shares[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::uint32_t last = 0;
    for (int i = 0; i < 4; ++i) {
        // Darkens the foot of a wall that starts at or below 0 in its placement; higher tiers keep
        // one shade.
        const bool atStreet = bottom <= 0 && shares[i].y == 0;
        last = mesh.vertex({corners[i], normal, facade.colour.shaded(atStreet ? 0.82f : 0.94f), uv(shares[i]),
                            facade.gloss});
    }
    // Each wall has four vertices of its own, made in a row, so `last - 3` is its lower left
    // corner and no normal is shared round a corner.
    mesh.triangle(last - 3, last - 2, last - 1);
    mesh.triangle(last - 3, last - 1, last);
}

void addWalls(MeshBuilder& mesh, std::span<const Vec2> plan, float bottom, float top, const Facade& facade,
              float taper) {
    for (std::size_t i = 0; i < plan.size(); ++i)
        addWall(mesh, plan[i], plan[(i + 1) % plan.size()], bottom, top, facade, taper);
}

Facade highRiseFacade(float grain, Random& random) {
    constexpr std::uint32_t glass[] = {0x94c4ec, 0x74a8dc, 0xa4dee0, 0xc0dcf4, 0x6a8cb4, 0x88c8cc};
    constexpr std::uint32_t stone[] = {0xf3ead8, 0xe2cfae, 0xffffff, 0xd3d6da, 0xdcb08e, 0xeadfd0};
    constexpr Glazing glazings[] = {Glazing::windows, Glazing::bands, Glazing::ribs};
    const bool glazed = random.unit() < 0.5f;
    return {Colour::hex(glazed ? random.pick(glass) : random.pick(stone)), random.pick(glazings),
            glazed ? 0.45f : 0, grain};
}

} // namespace

void addStoreys(MeshBuilder& mesh, std::span<const Vec2> plan, float bottom, float top, const Facade& facade,
                float taper) {
    addWalls(mesh, plan, bottom, top, facade, taper);
    // The walls already meet in a point, and a roof would have no area.
    if (taper == 0)
        return;
    mesh.paint(lerp(facade.colour, Colour::hex(0x9c9c9e), 0.65f));
    const std::uint32_t first = mesh.vertex(atHeight(plan[0] * taper, top), axisY);
    for (std::size_t i = 1; i < plan.size(); ++i) {
        const std::uint32_t last = mesh.vertex(atHeight(plan[i] * taper, top), axisY);
        // A fan from the first corner, which is why the plan must be convex. It needs a third
        // corner to begin; four corners give two triangles.
        if (i >= 2)
            mesh.triangle(first, last, last - 1);
    }
}

void addHouse(MeshBuilder& mesh, Vec3 size, float roofHeight, float hip, const Facade& walls, Colour roof) {
    addWalls(mesh, rectangle(onMap(size)), 0, size.y, walls, 1);
    const float x = size.x / 2 + (hip > 0 ? 1.5f : 0);
    const float z = size.z / 2 + 1.5f;
    // A hip draws the ridge in from the eaves: for a house of 40 by 28 and a hip of 0.8, `x` is
    // 21.5, `z` is 15.5 and the ridge ends at 21.5 - 12.4 = 9.1. `hip * z` must not exceed `x`, or
    // the two ends would change places.
    const Vec3 east{x - hip * z, size.y + roofHeight, 0};
    const Vec3 west{-east.x, east.y, 0};
    mesh.paint(roof);
    mesh.face({{-x, size.y, -z}, west, east, {x, size.y, -z}});
    mesh.face({{x, size.y, z}, east, west, {-x, size.y, z}});
    // Without a hip the ends are upright gables, flush with the walls, so they take the walls'
    // colour.
    mesh.paint(hip > 0 ? roof : walls.colour);
    mesh.face({{x, size.y, -z}, east, {x, size.y, z}});
    mesh.face({{-x, size.y, z}, west, {-x, size.y, -z}});
}

void addHighRise(MeshBuilder& mesh, Vec3 size, float grain, Random& random) {
    const Facade facade = highRiseFacade(grain, random);
    const Facade plain{facade.colour.shaded(0.85f), Glazing::none};
    const Vec2 base = onMap(size);
    const auto tier = [&](float scale, float from, float to, const Facade& finish, float taper = 1) {
        addStoreys(mesh, rectangle(base * scale), from * size.y, to * size.y, finish, taper);
    };
    // The stepped, crowned, eight-sided and masted styles, 3 to 6, need a tower more than twice as
    // high as it is wide. Style 1 has no case of its own and becomes the plain box of `default`.
    switch (random.range(0, size.y > 2 * size.x ? 7 : 2)) {
    case 0:
    case 2:
        tier(1, 0, 0.95f, facade);
        tier(0.5f, 0.95f, 1, plain);
        break;
    case 3:
        tier(1.1f, 0, 0.5f, facade);
        tier(0.82f, 0.5f, 0.82f, facade);
        tier(0.55f, 0.82f, 1, facade);
        break;
    case 4:
        tier(0.9f, 0, 0.86f, facade);
        tier(0.9f, 0.86f, 1, {Colour::hex(0x6fa898), Glazing::none}, 0.05f);
        break;
    case 5:
        addStoreys(mesh, circleOutline({0, 0}, base.x * 0.56f, 8), 0, size.y,
                   {facade.colour, Glazing::bands, facade.gloss, grain});
        break;
    case 6:
        tier(0.95f, 0, 0.8f, facade);
        tier(0.95f, 0.8f, 0.87f, facade, 0.6f);
        tier(0.07f, 0.87f, 1, plain, 0.3f);
        break;
    default: tier(1, 0, 1, facade);
    }
}

void addLowRise(MeshBuilder& mesh, Vec3 size, const Facade& walls, Colour roof, Random& random) {
    constexpr float tallestPitched = 45;
    // The eaves come down to 0.8 of the height and the roof adds 0.35, so a pitched block ends at
    // 1.15 of `size.y`: 34.5 for 30.
    if (size.y < tallestPitched && random.unit() < 0.4f)
        return addHouse(mesh, size * Vec3{1, 0.8f, 0.7f}, size.y * 0.35f, 0.7f, walls, roof);
    addStoreys(mesh, rectangle(onMap(size)), 0, size.y, walls);
    if (walls.grain >= 1)
        return;
    const Vec2 aside{random.range(-0.2f, 0.2f), random.range(-0.2f, 0.2f)};
    // Shifted by up to 0.2 of the roof and reaching 0.2 to each side, the plant room stays within
    // 0.4 of the middle, clear of the edge at 0.5.
    const MeshBuilder::Placed plantRoom(mesh, atHeight(onMap(size) * aside, size.y));
    addStoreys(mesh, rectangle(onMap(size) * Vec2{0.4f, 0.28f}), 0, 6, {walls.colour, Glazing::none});
}

void addContainers(MeshBuilder& mesh, Vec3 foot, Int2 count, Random& random) {
    constexpr std::uint32_t liveries[] = {0xc8452f, 0x2f6fb4, 0xe8a030, 0x3f9470, 0xe8e4da, 0x8c3a34};
    constexpr Vec3 stack{15, 9, 28};
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column) {
            // Centres the grid on `foot` with gaps of 2, so three columns stand at -17, 0 and 17.
            const Vec2 place = (Vec2{column, row} - Vec2{count - 1} / 2.0f) * (onMap(stack) + 2.0f);
            const MeshBuilder::Placed placed(mesh, foot + atHeight(place, 0));
            const float height = stack.y * static_cast<float>(random.range(1, 4));
            mesh.paint(Colour::hex(random.pick(liveries))).prism(rectangle(onMap(stack)), 0, height);
        }
}

} // namespace zv
