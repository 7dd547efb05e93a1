/*
 * Builds the sheet that a menu screen stands on and the parts that screens share. Screens hand
 * over designed layouts, and `place` turns them into rectangles that still look as designed once
 * the phone layout has set its own position and scale. Faces, buttons and labels go through
 * `place` and then undo its scale for what they hold. Fills, pictures and fades are added to a
 * parent directly, without that correction.
 */
#include "scenes/menus/page.h"

#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "scenes/game_objects.h"
#include "scenes/menus/catalogue.h"

namespace zv::menus {
namespace {

const Vec2 footerButton{220, 52};
constexpr float footerMargin = 22;

// Runs while `Page` is being constructed, so it must not need a page. The canvas takes the
// screen's shape and the sheet keeps its fixed size in the middle of it.
Object& addSheet(Object& root) {
    addGameObjects();
    Object& canvas = root.addChild("Canvas");
    canvas.add<Canvas>(Canvas::scaleToFit(sheetSize));
    return addRect(canvas, "Sheet", {.size = sheetSize});
}

} // namespace

Image& addFill(Object& parent, std::string name, const Layout& layout, Colour colour, float radius) {
    return addRect(parent, std::move(name), layout).add<Image>(colour, ImageStyle{.cornerRadius = radius});
}

Image& addPicture(Object& parent, const Layout& layout, std::string_view picture, float radius) {
    // The raised colour stays if no sprite is found, so the place shows as a plain panel.
    Image& image = addFill(parent, "Picture", layout, theme::raised, radius);
    image.style.fit = ImageStyle::Fit::cover;
    image.sprite = resources().sprite("menus/" + std::string{picture});
    if (image.sprite)
        image.colour = colours::white;
    return image;
}

void addFade(Object& parent, Vec2 side, float depth, Colour colour) {
    // An image fades from its top, so that is turned to face the side.
    const Vec2 size = parent.require<Rect>().size();
    // Turns an anchor, which runs from 0 to 1, into a direction: left, (0, 0.5), becomes (-1, 0).
    const Vec2 outward = 2.0f * side - 1.0f;
    // The width is the length of the edge it lies along, so for the left or right side it is the
    // parent's height. The pivot at the top keeps that edge in place while the image turns.
    const Layout layout{side, {0, 0}, {outward.x == 0 ? size.x : size.y, depth}, anchors::top};
    Image& fade = addFill(parent, "Fade", layout, colour);
    fade.style.shade = colours::white.withAlpha(0);
    fade.transform().setLocalEulerAngles({0, 0, -headingOf(outward)});
}

void addIconTile(Object& parent, const Layout& layout, Icon icon, Colour colour) {
    Object& tile = addFill(parent, "Tile", layout, colour.withAlpha(0.16f), layout.size.x * 0.24f).object();
    theme::addIcon(tile, "Icon", {.size = layout.size * 0.6f}, icon, colour);
}

// The overhang is worked out from the sheet, so `sheet_` must stay declared before it. A canvas of
// 1560x720 gives an overhang of (140, 0).
Page::Page(Object& root, const PhoneLayout* phone)
    : phone_(phone), sheet_(addSheet(root)),
      overhang_((sheet_.parent()->require<Rect>().size() - sheetSize) / 2.0f) {
    if (phone)
        sheet_.add<PhoneLayoutAdjuster>(*phone);
}

// Works backwards from the phone layout's row, if the path has one, and changes nothing otherwise.
// In a path with slashes the parent must have been made before.
Object& Page::place(const std::string& path, Layout layout) {
    const std::size_t slash = path.rfind('/');
    Object& parent = slash == std::string::npos ? sheet_ : sheet_.child(path.substr(0, slash));
    const PhoneLayoutRow* row = phone_ ? phone_->find(path) : nullptr;
    const Vec2 scale = row && row->scale ? Vec2{*row->scale} : Vec2{1};

    // Pinned down first, since it would otherwise follow the anchor, which may move below.
    layout.pivot = layout.pivot.value_or(layout.anchor);
    // A width of 340 at a scale of 1.25 is stored as 272 and shows as 340 again.
    layout.size /= scale;
    if (row && row->position) {
        // The anchor takes up the difference between the designed position and the fixed one.
        // Designed at 72 and fixed at 200 on a sheet 1280 wide, it moves by -0.1, and -128 + 200
        // is 72. The position may be overwritten only after this.
        layout.anchor += (layout.position - *row->position) / parent.require<Rect>().size();
        layout.position = *row->position;
    }
    // Without a slash `npos + 1` wraps to 0, which takes the whole path as the name.
    Object& object = addRect(parent, path.substr(slash + 1), layout);
    object.transform().setLocalScale({scale, 1});
    return object;
}

Object& Page::addFace(const std::string& path, const Layout& layout) {
    Object& object = place(path, layout);
    Object& face = addRect(object, "Face", {.size = layout.size});
    // Cancels the object's scale, so the face has the designed size and its children can use
    // designed numbers.
    face.transform().setLocalScale(1.0f / object.transform().localScale());
    return face;
}

Object& Page::addButtonFace(const std::string& path, const Layout& layout, std::function<void()> onClick) {
    Object& face = addFace(path, layout);
    // The button belongs to the object at the path, not to the face, so `addButton` looks for it
    // on the parent.
    face.parent()->add<Button>(std::move(onClick));
    return face;
}

Button& Page::addButton(const std::string& path, const Layout& layout, const theme::ButtonFace& face,
                        std::function<void()> onClick) {
    Object& looks = addButtonFace(path, layout, std::move(onClick));
    theme::dressAsButton(looks, face);
    return looks.parent()->require<Button>();
}

Text& Page::addLabel(const std::string& path, const Layout& layout, std::string text, TextStyle style,
                     Colour colour) {
    Object& object = place(path, layout);
    // The text sits on the scaled object itself, with no face between, so its type sizes are
    // divided instead: 20 at a scale of 1.25 becomes 16. The least size must follow, or shrinking
    // would stop too early.
    const float scale = object.transform().localScale().y;
    style.size /= scale;
    style.leastSize /= scale;
    return object.add<Text>(std::move(text), style, colour);
}

Image& Page::addPlainBackdrop(std::string_view picture) {
    // A little larger than the screen, whose outermost pixels a feathered edge would leave bare.
    return addPicture(addFace("Panel", wholeScreen()), Layout::fill(Vec2{-2}), picture);
}

void Page::addBackdrop(std::string_view picture) {
    addPlainBackdrop(pictures::blurred(picture));
}

Text& Page::addHeader(std::string title, std::string subtitle, const std::string& name) {
    constexpr float left = margin + 18;
    // Smaller is higher here: an overhang of 100 above the sheet gives -18, which is off the sheet
    // but on the screen.
    const float top = 22 - spread();
    addFill(sheet_, "Bar", box(margin, top + 6, 5, 56), theme::accent, 2.5f);
    addLabel("subtitle", box(left, top + 41, 720, 24), std::move(subtitle), prose(17, anchors::left),
             theme::ink.withAlpha(0.75f));
    return addLabel(name, box(left, top, 760, 42), std::move(title), heading(32));
}

void Page::addSteps(std::span<const char* const> steps, std::size_t current) {
    const Vec2 size{100, 34};
    constexpr float pitch = 108;
    // Set from the right, so that the last step ends at the margin: three steps start at 932, 1040
    // and 1148, and the last ends at 1248.
    float left = sheetSize.x - margin - size.x - pitch * static_cast<float>(steps.size() - 1);
    for (std::size_t index = 0; index < steps.size(); ++index, left += pitch) {
        // Steps already done are brighter than those still to come.
        const Colour colour =
            index == current ? theme::accent : theme::ink.withAlpha(index < current ? 0.8f : 0.4f);
        Object& step = addRect(sheet_, "Step", box(left, 40 - spread(), size.x, size.y));
        theme::addLabel(step, "Text", box(0, 0, size.x, 20), steps[index], heading(13, anchors::centre),
                        colour);
        addFill(step, "Bar", box(0, 26, size.x, 4), colour, 2);
    }
}

// Places count from 0, and place 1 starts at 32 + 232 = 264. On a tall screen the height can turn
// negative, which is below the sheet.
Layout Page::footerLeft(float place) const {
    return {anchors::bottomLeft,
            {margin + place * (footerButton.x + gap), footerMargin - spread()},
            footerButton};
}

Layout Page::footerRight(float place) const {
    // The mirror image of the left: the same distances, with x counted inwards from the right
    // edge.
    return {anchors::bottomRight, footerLeft(place).position * Vec2{-1, 1}, footerButton};
}

} // namespace zv::menus
