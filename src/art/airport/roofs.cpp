/*
 * Shapes roofs in local coordinates where y = 0 is the top of the walls, and adds the overhang
 * itself, so callers pass the size of the walls. addRoof samples a cross-section from back to
 * front and builds each slope between two samples: sheets, underside, edge strips and the infill
 * at both ends. It then closes the two long sides. The hipped roof is stacked from shrinking
 * rectangles, the tent is lofted through rings and the dome is lathed.
 */
#include "art/airport/roofs.h"

#include "art/airport/groundwork.h"
#include "art/props.h"

#include <array>

namespace zv {
namespace {

constexpr float overhang = 3;
constexpr float thickness = 1.5f;
constexpr float sheetWidth = 15;
constexpr float roofGloss = 0.2f;

/// As a share of the rise, from -1 at the back to 1 at the front.
float heightOf(RoofSection section, float across) {
    // Across is 0 in the middle. Gable and vault come down to 0 at both sides, but the wave starts
    // near 0 at the back, peaks at about 0.53 and is still at 0.78 at the front, so it needs a
    // wall there.
    switch (section) {
    case RoofSection::gable: return 1 - std::abs(across);
    case RoofSection::vault: return 1 - across * across;
    case RoofSection::wave: return 0.5f + 0.5f * std::sin(across * 2.1f + 0.45f);
    }
    // Reached only by a value outside the enumeration; it gives each path a result.
    return 0;
}

/// One slope of sheets, each a shade apart from the next. The edges are (z, y).
void laySheets(MeshBuilder& mesh, Vec2 back, Vec2 front, float half, Colour colour) {
    // Rounded down, so sheets are stretched and not squeezed: a length of 100 gives 6 sheets of
    // about 16.7. The minimum of 1 serves roofs shorter than a sheet.
    const int sheets = std::max(static_cast<int>(2 * half / sheetWidth), 1);
    const float width = 2 * half / static_cast<float>(sheets);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const float x = width * static_cast<float>(sheet) - half;
        mesh.paint(colour.shaded(sheet % 2 == 0 ? 1 : 0.95f), roofGloss);
        // The corners run back to front and then toward +x, which turns the face upward. Another
        // order would turn it over.
        mesh.face({{x, back.y, back.x},
                   {x, front.y, front.x},
                   {x + width, front.y, front.x},
                   {x + width, back.y, back.x}});
    }
}

/// An upright face on the right-hand end, and its twin on the left.
void endFaces(MeshBuilder& mesh, float x, Vec2 back, Vec2 front, float backFoot, float frontFoot) {
    // The feet are separate arguments so that one routine can draw both a sloping strip, with feet
    // just under the slope, and a whole wall, with feet at 0.
    onBothSides(mesh, [&] {
        mesh.face(
            {{x, backFoot, back.x}, {x, back.y, back.x}, {x, front.y, front.x}, {x, frontFoot, front.x}});
    });
}

/// The wall below one slope, at both ends, with mullions if it is of glass.
void fillEnds(Fabric& fabric, float x, Vec2 back, Vec2 front, const RoofFinish& finish) {
    endFaces(fabric.solid.paint(finish.infill, finish.infillGloss), x, back, front, 0, 0);
    // No gloss stands for a solid wall, which gets no mullions.
    if (finish.infillGloss == 0)
        return;
    // Bays are at most 12 wide: a slope 40 deep gets 4 bays of 10. A mullion stands at the back of
    // each bay, so the front edge is left to the next slope and none is drawn twice.
    const float bays = std::ceil((front.x - back.x) / 12);
    for (int bay = 0; bay < static_cast<int>(bays); ++bay) {
        const Vec2 top = glm::mix(back, front, static_cast<float>(bay) / bays);
        // The offset of 0.25 keeps the mullions out of the plane of the wall, where the two faces
        // would fight for the same depth.
        endFaces(fabric.fine.paint(finish.fascia), x + 0.25f, top, top + Vec2{0.8f, 0}, 0, 0);
    }
}

} // namespace

void addRoof(Fabric& fabric, RoofSection section, Vec3 size, const RoofFinish& finish) {
    // Two flat slopes draw a gable exactly; the curves are approximated by six.
    const int slopes = section == RoofSection::gable ? 2 : 6;
    const float half = size.x / 2 + overhang;
    // Gives (z, y) for one boundary between slopes, numbered 0 to slopes. Reach widens the section
    // without changing its heights. For a gable 60 deep that rises 12, boundary 0 with the
    // overhang is at z = -33 and y = lift, and boundary 1 is at z = 0 and y = 12 + lift.
    const auto edge = [&](int slope, float reach, float lift) {
        const float across = 2 * static_cast<float>(slope) / static_cast<float>(slopes) - 1;
        return Vec2{across * (size.z / 2 + reach), size.y * heightOf(section, across) + lift};
    };
    for (int slope = 0; slope < slopes; ++slope) {
        const Vec2 back = edge(slope, overhang, thickness);
        const Vec2 front = edge(slope + 1, overhang, thickness);
        laySheets(fabric.trim, back, front, half, finish.covering);
        const std::array<Vec3, 4> underside{{{half, back.y - thickness, back.x},
                                             {half, front.y - thickness, front.x},
                                             {-half, front.y - thickness, front.x},
                                             {-half, back.y - thickness, back.x}}};
        fabric.fine.paint(finish.fascia).face(underside);
        // Taking the corners in reverse turns the underside over, so the bulk layer gets one
        // upward face for each slope in place of the sheets.
        fabric.bulk.face({underside[3], underside[2], underside[1], underside[0]});
        endFaces(fabric.trim.paint(finish.fascia), half, back, front, back.y - thickness,
                 front.y - thickness);
        fillEnds(fabric, size.x / 2, edge(slope, 0, thickness / 2), edge(slope + 1, 0, thickness / 2),
                 finish);
    }
    // The first boundary is the back and the last the front. Changing the sign of side between
    // them reverses the corner order, so both faces look outward.
    for (const int slope : {0, slopes}) {
        const Vec2 eave = edge(slope, overhang, thickness / 2);
        const Vec2 wall = edge(slope, 0, thickness / 2);
        // Brings the overhanging half length back to the wall: for 60 long, 33 times 30 / 33 is
        // 30.
        const float inset = size.x / 2 / half;
        const float side = slope == 0 ? -half : half;
        const float low = eave.y - thickness / 2;
        fabric.trim.paint(finish.fascia)
            .face({{side, low, eave.x},
                   {side, low + thickness, eave.x},
                   {-side, low + thickness, eave.x},
                   {-side, low, eave.x}});
        // Where the section comes down to the wall top, wall.y is only about half the thickness
        // and there is nothing to fill. The high front of a wave passes the test.
        if (wall.y > thickness)
            fabric.solid.paint(finish.infill, finish.infillGloss)
                .face({{side * inset, 0, wall.x},
                       {side * inset, wall.y, wall.x},
                       {-side * inset, wall.y, wall.x},
                       {-side * inset, 0, wall.x}});
    }
}

void addHippedRoof(Fabric& fabric, Vec3 size, const RoofFinish& finish, float share) {
    constexpr int courses = 4;
    const Vec2 span = onMap(size) + 2 * overhang;
    // Both sides shrink by the same run, which gives the four slopes one pitch. Walls of 94 by 54
    // span 100 by 60; at a share of 1 the top is a ridge 40 long, at 0.5 a rectangle of 70 by 30.
    // The full rise is reached at the top in either case.
    const float run = std::min(span.x, span.y) * share;
    fabric.solid.paint(finish.fascia).walls(rectangle(span), 0, thickness);
    for (int course = 0; course < courses; ++course) {
        const float from = static_cast<float>(course) / courses;
        const float to = static_cast<float>(course + 1) / courses;
        const Outline low = rectangle(span - run * from);
        const Outline high = rectangle(span - run * to);
        const float bottom = thickness + size.y * from;
        const float top = thickness + size.y * to;
        fabric.solid.paint(finish.covering.shaded(course % 2 == 0 ? 0.94f : 1), roofGloss);
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            // When the top shrinks to a ridge, two upper corners on the short sides coincide and
            // the face becomes a triangle.
            fabric.solid.face({atHeight(low[i], bottom), atHeight(high[i], top), atHeight(high[next], top),
                               atHeight(low[next], bottom)});
        }
    }
}

void addTent(Fabric& fabric, Vec3 size, Colour colour) {
    // (share of the way out from the mast, share of the rise)
    constexpr std::array<std::pair<float, float>, 4> drape{
        {{1, 0}, {0.55f, 0.2f}, {0.24f, 0.53f}, {0.03f, 1}}};
    std::vector<std::vector<Vec3>> rings;
    for (const auto& [out, up] : drape) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int spoke = 0; spoke < 8; ++spoke) {
            const Vec2 way = headingVector(45 * static_cast<float>(spoke));
            // Dividing by the larger component pushes the direction out to a square: a diagonal of
            // (0.71, 0.71) becomes (1, 1).
            const Vec2 square = way / std::max(std::abs(way.x), std::abs(way.y));
            // The share of the rise also blends square into round, so the hem meets the corners of
            // the footprint while the top ring follows the mast.
            ring.push_back(atHeight(glm::mix(square, way, up) * onMap(size) * (out / 2), up * size.y));
        }
    }
    fabric.trim.paint(colour).loft(rings);
    // Just the hem and the top ring, so the sides are straight and the sag of the drape is left
    // out.
    fabric.bulk.loft(std::array{rings.front(), rings.back()});
    strut(fabric.fine.paint(finish::steel), axisY * size.y * 0.9f, axisY * (size.y + 6), 0.8f);
}

void addDome(Fabric& fabric, float radius, float rise, Colour colour) {
    Outline profile;
    // Points on a quarter ellipse with radius and rise as its half axes.
    for (const float angle : {90.0f, 68.0f, 45.0f, 22.0f, 0.0f})
        profile.push_back(headingVector(angle) * Vec2{radius, rise});
    fabric.solid.paint(colour, finish::paintGloss).lathe(Vec3{0}, profile, 12);
    // The spike starts a little below the crown, so its base is sunk in the shell.
    fabric.trim.paint(finish::safetyYellow, finish::metalGloss)
        .tube(axisY * rise * 0.95f, axisY * (rise + 8), 0.9f, 0, 4);
}

} // namespace zv
