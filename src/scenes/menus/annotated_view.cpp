/*
 * Lays rings and symbols over a picture, at spots looked up by name in a JSON file. `mark`, `tap`
 * and `swipe` all begin with `addRing`, which turns a spot's shares into a ring on the picture,
 * and then hang their own symbols on that ring, so these follow its place and size.
 */
#include "scenes/menus/annotated_view.h"

#include "engine/resources.h"
#include "engine/ui/drawing.h"
#include "scenes/menus/page.h"

namespace zv::menus {
namespace {

constexpr const char* spotsFile = "sprites/menus/spots.json";
constexpr float numberSize = 26;

/// Below, which suits a row of buttons, unless the ring is at the picture's edge.
Vec2 sideForNumber(Area ring, Area picture) {
    // A ring that begins 40 pixels into a picture 800 wide is at 0.05, under this limit, and gets
    // its number on the right.
    constexpr float edge = 0.1f;
    const Vec2 corner = (ring.origin - picture.origin) / picture.size;
    if (corner.x < edge)
        return anchors::right;
    return corner.y < edge ? anchors::top : anchors::bottom;
}

} // namespace

// The picture's name is also its key in the file of spots.
AnnotatedView::AnnotatedView(Object& parent, const Layout& layout, const std::string& picture)
    : view_(addPicture(parent, layout, picture, 8).object()),
      spots_(JsonValue::parse(resources().require(spotsFile), spotsFile)[picture]) {}

/// A spot is its left, bottom, width and height, in shares of the picture.
Object& AnnotatedView::addRing(std::string_view spot) {
    // On a picture of 500 by 300, the spot {0.2, 0.1, 0.4, 0.2} has its middle at {0.4, 0.2} and a
    // ring of 206 by 66, which leaves 3 units clear on each side.
    const std::vector<JsonValue> numbers = spots_[spot].items(4);
    const Vec2 share{numbers[2].number(), numbers[3].number()};
    const Vec2 middle = Vec2{numbers[0].number(), numbers[1].number()} + share / 2.0f;
    const Vec2 size = share * view_.require<Rect>().size() + 6.0f;

    Object& ring = addRect(view_, "Ring", {middle, {0, 0}, size, anchors::centre});
    const Outline edge{{0, 0}, {size.x, 0}, size, {0, size.y}};
    Drawing& line = ring.add<Drawing>(Area{{0, 0}, size});
    // The wider dark line goes first and shows on both sides of the white one, so the ring stands
    // out on light and dark pictures.
    line.stroke(roundCorners(edge, 9, true), 5.5f, theme::night.withAlpha(0.8f), true);
    line.stroke(roundCorners(edge, 9, true), 2.6f, colours::white, true);
    return ring;
}

void AnnotatedView::mark(std::string_view spot, int number) {
    Object& ring = addRing(spot);

    const Vec2 side = sideForNumber(ring.require<Rect>().onScreen(), view_.require<Rect>().onScreen());
    // The disc's middle lies 0.5 * 26 * 0.7 = 9.1 units outside the ring. With a radius of 13, it
    // still overlaps the edge.
    addNumber(ring, {side, (side - 0.5f) * numberSize * 0.7f, Vec2{numberSize}, anchors::centre}, number);
}

void AnnotatedView::tap(std::string_view spot) {
    theme::addIcon(addRing(spot), "Finger", {{0.82f, 0}, {0, 12}, Vec2{50}, anchors::top}, Icon::touchApp)
        .style.halo = true;
}

void AnnotatedView::swipe(std::string_view spot) {
    Object& ring = addRing(spot);
    ring.add<Image>(theme::night.withAlpha(0.55f), ImageStyle{.cornerRadius = 9});
    theme::addIcon(ring, "Finger", {.size = Vec2{40}}, Icon::touchApp);
    theme::addIcon(ring, "Left", {anchors::left, {18, 0}, Vec2{32}}, Icon::arrowBack);
    theme::addIcon(ring, "Right", {anchors::right, {-18, 0}, Vec2{32}}, Icon::arrowForward);
}

// The layout needs a real, square size, because the rounding and the letters are worked out from
// its width.
void addNumber(Object& parent, const Layout& layout, int number) {
    Image& disc = addFill(parent, "Number", layout, theme::accent, layout.size.x / 2);
    disc.style.shadowSize = 5;
    theme::addLabel(disc.object(), "Text", Layout::fill(), std::to_string(number),
                    {Font::bold, layout.size.x * 0.6f}, theme::inkOnAccent);
}

} // namespace zv::menus
