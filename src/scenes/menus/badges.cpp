/*
 * Draws the award and rank badges from plain outlines, so they stay sharp at any size. Awards go
 * through `addEmblem`, which picks a shape and puts an icon or a text on it; ranks get a shield
 * with wings and an insignia. Both build their rim in `drawBevelled` and then cover its middle
 * with dark enamel. Shapes are painted back to front, so the order of the calls decides what is
 * hidden.
 */
#include "scenes/menus/badges.h"

#include "engine/ui/drawing.h"
#include "frontend/records/career.h"
#include "scenes/menus/catalogue.h"
#include "scenes/menus/page.h"

namespace zv::menus {
namespace {

using Shape = AwardLook::Shape;

// The origin is in the middle, so a shape is mirrored by turning the sign of x.
const Area view{Vec2{-50}, Vec2{100}};
constexpr Colour unearned = Colour::hex(0x3a4a5f);
constexpr Colour unearnedInk = Colour::hex(0x6b7d94);

// By grade. A grade added to `Rank::grades` needs a colour here too, or it is left with a default
// one.
constexpr std::array<Colour, Rank::grades.size()> gradeColours{Colour::hex(0xd98a55), Colour::hex(0xb69cff),
                                                               Colour::hex(0x55d68b), Colour::hex(0x4fc3f7),
                                                               Colour::hex(0xffc94d)};

/// Corners at two radii in turn, the first straight up.
Outline starOutline(Vec2 centre, float outer, float inner, int points) {
    // With equal radii this gives a regular polygon of twice `points` corners: 3 points make the
    // hexagon.
    Outline outline;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const float heading = 180.0f * static_cast<float>(corner) / static_cast<float>(points);
        outline.push_back(centre + headingVector(heading) * (corner % 2 == 0 ? outer : inner));
    }
    return outline;
}

Outline scaled(Outline outline, Vec2 scale) {
    for (Vec2& point : outline)
        point *= scale;
    return outline;
}

/// A rim that catches the light from the top left, facet by facet.
void drawBevelled(Drawing& drawing, const Outline& outline, Vec2 centre, Colour colour) {
    // The outline must run clockwise, as the left of each edge is taken to be its outer side; the
    // other way round, the light would come from below. The centre must also see every corner,
    // since each facet is a triangle from there.
    const Vec2 light = glm::normalize(Vec2{-0.5f, 1});
    drawing.fill(outline, colour.shaded(0.8f));
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const Vec2 from = outline[corner];
        const Vec2 to = outline[(corner + 1) % outline.size()];
        // From -1 to 1. The shield's upright right edge faces away from the light and gets -0.45,
        // a shade of 0.87; the left one gets 0.45 and turns paler.
        const float lit = -glm::dot(rightOf(directionOf(to - from)), light);
        drawing.fill({centre, from, to}, lit > 0
                                             ? lerp(colour, colours::white, lit * 0.4f * colour.luminance())
                                             : colour.shaded(1 + lit * 0.3f));
    }
}

Object& addEmblem(Object& parent, std::string name, const Layout& layout, const AwardLook& look, Colour ink) {
    Object& badge = addRect(parent, std::move(name), layout);
    Drawing& drawing = badge.add<Drawing>(view);
    const Colour enamel = lerp(theme::night, look.colour, 0.3f);
    // A medal sits higher to leave room for its ribbons: its rim reaches 9 + 40 = 49, and they
    // hang to -50.
    const Vec2 centre{0, look.shape == Shape::medal ? 9 : 0};

    switch (look.shape) {
    case Shape::medal:
        for (const float side : {-1.0f, 1.0f})
            drawing.fill(scaled({{2, -14}, {22, -4}, {38, -40}, {23, -37}, {16, -50}}, {side, 1}),
                         look.colour.shaded(0.62f));
        // After the ribbons, so that it hides their upper ends.
        drawBevelled(drawing, starOutline(centre, 40, 36, 14), centre, look.colour);
        drawing.disc(centre, 30, enamel);
        break;
    case Shape::hexagon:
        drawBevelled(drawing, starOutline(centre, 49, 49, 3), centre, look.colour);
        drawing.fill(starOutline(centre, 39, 39, 3), enamel);
        break;
    case Shape::star:
        drawBevelled(drawing, starOutline(centre, 50, 37, 8), centre, look.colour);
        drawing.disc(centre, 29, enamel);
        break;
    }

    // Icons and letters are not part of the drawing, so they need its units turned into the
    // layout's. On a badge 50 wide a unit is 0.5, and the icon is 21 across.
    const float unit = layout.size.x / view.size.x;
    if (look.icon)
        theme::addIcon(badge, "Icon", {.position = centre * unit, .size = Vec2{42 * unit}}, *look.icon, ink);
    else
        theme::addLabel(badge, "Text", {.size = Vec2{60, 40} * unit}, look.text, {Font::bold, 32 * unit},
                        ink);
    return badge;
}

/// Chevrons for the first three grades, then a star above them.
void drawInsignia(Drawing& drawing, std::size_t grade, Colour colour) {
    constexpr std::size_t firstWithStar = 3;
    constexpr float pitch = 14;
    const bool star = grade >= firstWithStar;
    // Grades 0 to 2 have one to three chevrons; grades 3 and 4 have a star over one or two.
    const std::size_t chevrons = star ? grade - firstWithStar + 1 : grade + 1;
    // The height of the top chevron, chosen to keep the group near the middle. For grade 4 it is 7
    // - 11 = -4, with the star at 16 and the second chevron at -18.
    float y = static_cast<float>(chevrons - 1) * pitch / 2 - (star ? 11 : -1);
    if (star)
        drawing.fill(starOutline({0, y + 20}, 14, 6, 5), colour);
    for (std::size_t count = 0; count < chevrons; ++count, y -= pitch)
        drawing.stroke({{-15, y + 4}, {0, y - 5}, {15, y + 4}}, 7, colour);
}

} // namespace

AwardLook lookOfAward(GameMode mode) {
    return {Shape::medal, entryOf(mode).colour, entryOf(mode).icon};
}

// Returns the grey cover, not the badge. The cover is a child that lies over the coloured badge,
// so the award looks unearned for as long as the cover is active.
Object& addAward(Object& parent, const std::string& key, const Layout& layout, const AwardLook& look) {
    Object& badge = addEmblem(parent, key, layout, look, lerp(look.colour, colours::white, 0.7f));
    AwardLook grey = look;
    grey.colour = unearned;
    Object& cover = addEmblem(badge, "BW" + key, {.size = layout.size}, grey, unearnedInk);
    // Two feathered edges in one place would leave a coloured fringe.
    cover.transform().setLocalScale({1.06f, 1.06f, 1});
    return cover;
}

// `at` throws on a grade beyond the last.
Colour rankColour(std::size_t grade) {
    return gradeColours.at(grade);
}

Object& addRankBadge(Object& parent, const Layout& layout, std::size_t grade) {
    Object& badge = addRect(parent, std::string{Rank::grades.at(grade)}, layout);
    Drawing& drawing = badge.add<Drawing>(view);
    const Colour colour = rankColour(grade);

    // One more feather in each wing for each grade.
    for (const float side : {-1.0f, 1.0f}) {
        for (std::size_t index = 0; index < grade; ++index) {
            const auto feather = static_cast<float>(index);
            // Each feather is 13 lower than the one before and 4 shorter. All are rooted at 25
            // from the middle, where the shield, drawn later, hides their ends.
            const float y = 30 - 13 * feather;
            drawing.fill(scaled({{25, y}, {52 - 4 * feather, y + 8}, {47 - 4 * feather, y - 4}, {25, y - 10}},
                                {side, 1}),
                         colour.shaded(0.85f));
        }
    }
    const Outline shield{{0, 47}, {33, 37}, {33, -6}, {23, -29}, {0, -47}, {-23, -29}, {-33, -6}, {-33, 37}};
    drawBevelled(drawing, shield, {0, 0}, colour);
    // The smaller shield leaves a rim of 33 - 26.4 = 6.6 units at the sides.
    drawing.fill(scaled(shield, {0.8f, 0.84f}), lerp(theme::night, colour, 0.25f));
    drawInsignia(drawing, grade, lerp(colour, colours::white, 0.6f));
    return badge;
}

} // namespace zv::menus
