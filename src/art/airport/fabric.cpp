/*
 * Turns outlines into walls, decks, rails and signs, sorting the triangles by how they will be
 * drawn. raiseWalls stacks courses and passes each edge to layCourse, which picks plain wall,
 * panes between solid piers, or sheets of glass with thin mullions. The detailed faces go to
 * `trim` or `fine`, which cast no shadow, while a simple prism in `bulk` casts it for them. Once
 * everything is built, addTo merges the builders and hangs the results on an object.
 */
#include "art/airport/fabric.h"

#include "art/airport/fine_detail.h"
#include "art/airport/groundwork.h"
#include "art/airport/lettering.h"
#include "art/props.h"
#include "engine/noise.h"

namespace zv {
namespace {

// A single upright quad that faces the right-hand side of the way from `left` to `right`, which is
// outward when an outline runs anticlockwise. Swapping the two ends would turn it to face inward.
// The colours blend from `low` at the foot to `high` at the top.
void panel(MeshBuilder& mesh, Vec2 left, Vec2 right, float bottom, float top, Colour low, Colour high,
           float gloss) {
    const Vec3 normal = atHeight(rightOf(right - left), 0);
    const std::uint32_t first = mesh.vertex({atHeight(left, bottom), normal, low, {}, gloss});
    mesh.vertex({atHeight(left, top), normal, high, {}, gloss});
    mesh.vertex({atHeight(right, top), normal, high, {}, gloss});
    mesh.vertex({atHeight(right, bottom), normal, low, {}, gloss});
    mesh.triangle(first, first + 1, first + 2);
    mesh.triangle(first, first + 2, first + 3);
}

void layPane(MeshBuilder& mesh, Vec2 left, Vec2 right, float bottom, const Course& course) {
    // Broad drifts of lighter panes pass for reflected clouds.
    const float sheen =
        1 + course.gloss * (0.16f * noise(left + bottom, 45) + 0.07f * noise(left - bottom, 3));
    // One sheen serves the whole pane, so neighbouring panes differ as units; a gloss of 0 makes
    // it exactly 1.
    panel(mesh, left, right, bottom, bottom + course.height, course.pane.shaded(0.8f * sheen),
          course.pane.shaded(1.2f * sheen), course.gloss);
}

void layWall(MeshBuilder& mesh, Vec2 left, Vec2 right, float bottom, const Course& course) {
    panel(mesh, left, right, bottom, bottom + course.height, course.wall.shaded(0.95f), course.wall, 0);
}

/// Piers and panes lie side by side in one plane, so they cannot flicker at any distance.
void layPiers(MeshBuilder& mesh, Vec2 left, Vec2 right, int bays, float bottom, const Course& course) {
    // Half a pier stands at either end and a whole one between panes, so two walls meeting at a
    // corner make up a full pier. A wall of 30 with 3 bays and piers of 4 has panes at 2 to 8, 12
    // to 18 and 22 to 28.
    const Vec2 stride = (right - left) / static_cast<float>(bays);
    const Vec2 halfPier = directionOf(stride) * (course.pier / 2);
    Vec2 reached = left;
    for (int bay = 0; bay < bays; ++bay) {
        const Vec2 from = left + stride * static_cast<float>(bay) + halfPier;
        layWall(mesh, reached, from, bottom, course);
        reached = from + stride - 2.0f * halfPier;
        layPane(mesh, from, reached, bottom, course);
    }
    layWall(mesh, reached, right, bottom, course);
}

/// Mullions stand proud of long sheets of glass, and are left out from far away, where they would only
/// shimmer.
void layMullions(Fabric& fabric, Vec2 left, Vec2 right, int bays, float bottom, const Course& course) {
    // One pane spans up to four bays to save triangles, and the last takes what is left: 10 bays
    // give sheets of 4, 4 and 2. The glass goes to `trim` and the mullions to `fine`, so the wall
    // stays whole when the mullions vanish.
    constexpr int baysToASheet = 4;
    const Vec2 stride = (right - left) / static_cast<float>(bays);
    const Vec2 width = directionOf(stride) * course.pier;
    const Vec2 proud = rightOf(directionOf(stride)) * 0.25f;
    for (int bay = 0; bay < bays; ++bay) {
        const Vec2 from = left + stride * static_cast<float>(bay);
        layWall(fabric.fine, from + proud, from + proud + width, bottom, course);
        if (bay % baysToASheet == 0)
            layPane(fabric.trim, from, from + stride * static_cast<float>(std::min(baysToASheet, bays - bay)),
                    bottom, course);
    }
}

void layCourse(Fabric& fabric, Vec2 left, Vec2 right, float bottom, const Course& course) {
    constexpr float slimmestPier = 2;
    const float length = glm::distance(left, right);
    // An edge too short for two piers gets plain wall. Otherwise the bay is only a wish: the count
    // is rounded, at least 1, and the bays stretched to fit, so 50 units at a bay of 19 become 3
    // bays of 16.7.
    if (course.bay == 0 || length < 2 * course.pier)
        return layWall(fabric.trim, left, right, bottom, course);
    const int bays = std::max(static_cast<int>(std::lround(length / course.bay)), 1);
    if (course.pier < slimmestPier)
        return layMullions(fabric, left, right, bays, bottom, course);
    layPiers(fabric.trim, left, right, bays, bottom, course);
}

} // namespace

// The five builders are moved together so that shadows and lamps stay with the walls. A
// MeshBuilder::Placed on one of them moves that one alone.
Fabric::Placed::Placed(Fabric& fabric, Vec3 position, float heading)
    : solid_(fabric.solid, position, axisY * heading), trim_(fabric.trim, position, axisY * heading),
      fine_(fabric.fine, position, axisY * heading), bulk_(fabric.bulk, position, axisY * heading),
      lamps_(fabric.lamps, position, axisY * heading) {}

void Fabric::addTo(Object& parent, std::string name, MeshRenderer::EyeRange seenFrom) {
    // What is solid is both drawn and casts, so it is copied into `trim` and `bulk`. This has to
    // come before either of those is finished.
    const SharedMesh casting = solid.finish();
    trim.append(*casting);
    bulk.append(*casting);
    Object& object = parent.addChild(std::move(name));
    auto& renderer = object.add<MeshRenderer>(trim.finish());
    renderer.seenFrom = seenFrom;
    addFineDetail(object, fine);
    if (!bulk.empty())
        renderer.shadowCaster = bulk.finish();
    if (!lamps.empty())
        object.addChild("lamps")
            .add<MeshRenderer>(lamps.finish(), Material{.surface = Surface::unlit})
            .seenFrom = seenFrom;
    if (!halos.empty())
        object.add<Halos>(std::move(halos));
}

// The default pier of 0.7 is below the width at which layCourse builds solid piers, so it gives
// sheets with mullions; pass 2 or more for piers.
Course glazed(float height, Colour frame, Colour glass, float bay, float pier) {
    return {height, frame, bay, pier, glass, 0.7f};
}

float raiseWalls(Fabric& fabric, std::span<const Vec2> outline, float base,
                 std::initializer_list<Course> courses) {
    float level = base;
    for (const Course& course : courses) {
        // The last corner wraps round to the first, so the outline must not repeat its first
        // point. Courses of 3, 7 and 2 on a base of 10 start at 10, 13 and 20, and 22 is returned.
        for (std::size_t i = 0; i < outline.size(); ++i)
            layCourse(fabric, outline[i], outline[(i + 1) % outline.size()], level, course);
        level += course.height;
    }
    fabric.bulk.prism(outline, base, level);
    return level;
}

void layDeck(Fabric& fabric, std::span<const Vec2> outline, float level, Colour deck, Colour parapet) {
    constexpr float height = 1.6f;
    constexpr float thickness = 2.4f;
    // The rim is centred on the wall line, 1.2 to either side. Its top strip and the floor inside
    // share one height, so whatever stands on the deck belongs 1.6 above `level`, an amount that
    // callers add themselves.
    const Outline outer = grown(outline, thickness / 2);
    const Outline inner = grown(outline, -thickness / 2);
    fabric.trim.paint(parapet).walls(outer, level, level + height);
    fabric.trim.strip(outline, thickness, level + height, true);
    fabric.trim.paint(deck).floor(inner, level + height);
    fabric.bulk.prism(outer, level, level + height);
}

void strut(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness) {
    // The walls are built upright along y, so y is first tipped onto the forward axis and that is
    // then aimed at `to`. The two ends must differ, or there is no direction to aim in.
    const MeshBuilder::Placed along(mesh, from, toEuler(lookRotation(to - from) * aboutAxis(axisX, 90)));
    mesh.walls(rectangle(Vec2{thickness}), 0, glm::distance(from, to));
}

void addRailing(MeshBuilder& mesh, std::span<const Vec2> outline, float level) {
    constexpr float height = 2.4f;
    const Outline loop = looped({outline.begin(), outline.end()});
    for (std::size_t i = 1; i < loop.size(); ++i)
        strut(mesh, atHeight(loop[i - 1], level + height), atHeight(loop[i], level + height), 0.4f);
    for (const plan::Frame& post : stations(loop, 10))
        strut(mesh, atHeight(post.origin, level), atHeight(post.origin, level + height), 0.35f);
}

void addRoundel(Fabric& fabric, int number, Vec3 centre, float radius, Colour ink) {
    constexpr float proud = 0.4f;
    // Lays the flat ground plane up against the wall, so that local y points out along +z. The
    // disc sits 0.4 out and the number's frame 0.8 out, which keeps the two from flickering.
    const MeshBuilder::Placed upright(fabric.lamps, centre, {-90, 180, 0});
    fabric.lamps.paint(finish::white).floor(circleOutline(Vec2{0}, radius, 14), proud);
    const MeshBuilder::Placed above(fabric.lamps, axisY * 2.0f * proud);
    letterFlat(fabric.lamps.paint(ink.shaded(0.8f)), std::to_string(number), radius * 1.25f);
}

void addNameBoard(Fabric& fabric, std::string_view name, Vec3 centre, float height, float widest,
                  Colour board) {
    constexpr float thickness = 1.2f;
    // Half a letter height is left at either end of the name. Lettering 90 wide at height 10 needs
    // 100; if `widest` is 50 the height halves to 5. The factor is capped at 1, so a short name is
    // not enlarged.
    height *= std::min(1.0f, widest / (letteringWidth(name, height) + height));
    fabric.trim.paint(board).box(centre, {letteringWidth(name, height) + height, height * 1.55f, thickness});
    letterUpright(fabric.lamps.paint(finish::white), name, centre + axisZ * thickness, height);
}

} // namespace zv
