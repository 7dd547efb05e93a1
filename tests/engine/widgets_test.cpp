/*
 * Checks the widgets from layout to paint: where rectangles lie, which target gets the pointer,
 * how sliders and text fields take input, how text is fitted, and what area is painted in the end.
 * The canvas is made with a scale of 2 on a screen of 1280 by 720, so a size of 100 covers 200
 * pixels, while pointer positions are given in pixels. Expected numbers below follow from that
 * scale.
 */
#include "engine/ui/widgets.h"

#include "engine/geometry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "lab/rig.h"
#include "support/near.h"

namespace zv {
namespace {

using testing::ElementsAre;

class WidgetsTest : public testing::Test {
protected:
    WidgetsTest() { canvas.add<Canvas>(2); }

    /// Square pixels painted, each counted by its opacity.
    static float paintedArea() {
        const Overlay& overlay = widgets().paint();
        float area = 0;
        for (std::size_t i = 0; i < overlay.indices.size(); i += 3) {
            Outline corners;
            float alpha = 0;
            // A third of the opacity of each of the three corners gives the triangle's average,
            // which then weighs its area.
            for (const std::uint32_t index : std::span{overlay.indices}.subspan(i, 3)) {
                corners.push_back(overlay.vertices[index].position);
                alpha += overlay.vertices[index].colour.colour().a / 3;
            }
            area += std::abs(signedArea(corners)) * alpha;
        }
        return area;
    }

    lab::Rig rig;
    Object& canvas = createObject("canvas");
};

TEST_F(WidgetsTest, RectanglesKeepToTheirAnchorsPivotsAndStretch) {
    Object& panel =
        addRect(canvas, "panel", {.anchor = anchors::topRight, .position = {-10, -20}, .size = {100, 50}});
    const Rect& corner =
        addRect(panel, "corner", {.anchor = anchors::bottomLeft, .size = {10, 10}, .pivot = anchors::centre})
            .require<Rect>();
    const Rect& lining = addRect(panel, "lining", Layout::fill({5, 5})).require<Rect>();
    // The offset is doubled: 1280 - 2 * 10 and 720 - 2 * 20. The panel is 200 by 100 pixels, which
    // puts its lower left corner at (1060, 580).
    EXPECT_EQ(panel.transform().position(), Vec3(1260, 680, 0));
    EXPECT_EQ(corner.onScreen().centre(), Vec2(1060, 580));

    panel.require<Rect>().setSize({200, 100});
    panel.transform().setLocalScale({0.5f, 1, 0});
    EXPECT_EQ(corner.onScreen().centre(), Vec2(1060, 480));
    // The margins shrink with the panel: (200 - 10) * 2 * 0.5 = 190 and (100 - 10) * 2 = 180. The
    // left edge is at 1060 + 5 = 1065, between the two points tested below.
    EXPECT_EQ(lining.onScreen().size, Vec2(190, 180));
    EXPECT_TRUE(lining.contains({1066, 500}));
    EXPECT_FALSE(lining.contains({1064, 500}));

    panel.transform().setPosition({1280, 0, 900});
    // Counted back from the anchor at the top right and halved: (0 - 720) / 2 = -360. The depth of
    // 900 plays no part.
    EXPECT_EQ(panel.require<Rect>().anchoredPosition(), Vec2(0, -360));
}

TEST_F(WidgetsTest, TheTopmostTargetKeepsThePointerFromPressToRelease) {
    std::vector<std::string> events;
    addRect(canvas, "under", Layout::fill()).add<Button>([&] { events.emplace_back("under"); });
    auto& button =
        addRect(canvas, "over", {.size = {100, 100}}).add<Button>([&] { events.emplace_back("click"); });
    button.onPress = [&] { events.emplace_back("press"); };
    button.onDrag = [&] { events.emplace_back("drag"); };
    button.onRelease = [&] { events.emplace_back("release"); };

    // A slip of 3 pixels is still a click and not a drag.
    rig.drag({640, 360}, {643, 360});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("press", "release", "click"));
    rig.drag({640, 360}, {0, 0}, 2);
    // The release comes to the button although the pointer has left it, but no click follows, and
    // the target underneath hears nothing.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("press", "drag", "drag", "release"));

    button.interactable = false;
    rig.click({640, 360});
    // A button that is switched off still takes the pointer, so the press does not fall through to
    // the one below.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("press", "release"));
    button.object().setActive(false);
    rig.click({640, 360});
    EXPECT_THAT(events, ElementsAre("under"));
}

TEST_F(WidgetsTest, OfOverlappingDiscsTheNearestWins) {
    auto& first = addRect(canvas, "first", {}).add<PointerTarget>();
    auto& second = addRect(canvas, "second", {.position = {10, 0}}).add<PointerTarget>();
    first.reach = second.reach = 20;
    // The centres are at 640 and 660, so the border between them is 650. Reach counts in canvas
    // units, 40 pixels here, and 701 is 41 from the second.
    EXPECT_EQ(widgets().targetAt({649, 360}), &first);
    EXPECT_EQ(widgets().targetAt({651, 360}), &second);
    EXPECT_EQ(widgets().targetAt({701, 360}), nullptr);
}

TEST_F(WidgetsTest, ASliderReportsEachChangeOnceWhoeverMakesIt) {
    auto& slider =
        addRect(canvas, "slider", {.size = {100, 20}}).add<Slider>(Slider::Range{0, 10, true}, 5.0f);
    std::vector<float> reported;
    slider.onValueChanged = [&] { reported.push_back(slider.value()); };
    // Rounds to 5, the value it already has, so nothing is reported. The -3 after it is held at 0.
    slider.setValue(5.2f);
    slider.setValue(-3);
    // The slider runs from 540 to 740, so 581 gives 41 / 200 * 10, rounded to 2. The first move
    // already passes the right end and gives 10, and the second changes nothing.
    rig.drag({581, 360}, {1000, 0}, 2);
    EXPECT_THAT(reported, ElementsAre(0, 2, 10));
}

TEST_F(WidgetsTest, AFieldTakesWholeLettersOnlyOnceItIsActive) {
    auto& field = addRect(canvas, "field", {.size = {100, 20}}).add<TextField>();
    field.longest = 4;
    rig.type("no");
    ASSERT_TRUE(rig.tap("field"));
    // The first backspace finds nothing to remove, the second takes the whole é though it is two
    // bytes, and the line break is ignored. With four letters in the field, xyz finds no room.
    rig.type("\bZoé\b\në✈xyz");
    EXPECT_EQ(field.text, "Zoë✈");
}

TEST_F(WidgetsTest, TextWrapsThenShrinksThenIsCutAndNeverLeavesItsBox) {
    struct Case {
        std::string text;
        Vec2 box;
        std::size_t rows;
        bool shrunk, cut;
    };
    // The box decides what happens: text that is too wide wraps if there is height for it,
    // otherwise it shrinks, and what does not fit even then is cut. The last two are extremes, a
    // million letters without a break and broken bytes before 500 empty lines. The explicit length
    // keeps the zero byte, at which a plain literal would end.
    const Case cases[]{
        {"Cleared to land", {200, 20}, 1, false, false},
        {"Cleared to land", {110, 50}, 2, false, false},
        {"Cleared to land", {120, 20}, 1, true, false},
        {"Cleared\n\nto land", {200, 80}, 3, false, false},
        {"Cleared to land runway three zero", {80, 32}, 2, true, true},
        {std::string(1'000'000, 'W'), {100, 100}, 1, true, true},
        {std::string{"\xff\xc0\0<b>\xe2\x82", 8} + std::string(500, '\n'), {100, 20}, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const TextLayout layout = layOutText(c.text, {.size = 20, .wrap = true}, c.box);
        EXPECT_EQ(layout.rows.size(), c.rows);
        EXPECT_EQ(layout.size < 20, c.shrunk);
        EXPECT_EQ(layout.cut, c.cut);
        EXPECT_LE(layout.extent.x, c.box.x + 0.1f);
        EXPECT_LE(layout.extent.y, c.box.y + 0.1f);
    }
}

TEST_F(WidgetsTest, AStretchedLabelKeepsTheShapeOfItsLetters) {
    Object& label = addRect(canvas, "label", {.size = {200, 40}});
    label.add<Text>("Tower");
    const float plain = paintedArea();
    label.transform().setLocalScale({3, 1, 0});
    EXPECT_GT(plain, 1000);
    // Stretching the letters with the label would triple the area.
    EXPECT_NEAR(paintedArea(), plain, plain * 0.05f);
}

TEST_F(WidgetsTest, FillMasksGroupsAndTheWindowsSizeAllBearOnWhatIsPainted) {
    Object& frame = addRect(canvas, "frame", {.size = {100, 100}});
    auto& image = addRect(frame, "image", {.size = {200, 200}}).add<Image>();
    const auto about = [](float area) { return testing::FloatNear(area, area * 0.01f); };
    // The image is larger than its frame and is painted whole while the frame has no mask.
    EXPECT_THAT(paintedArea(), about(400 * 400));
    frame.add<Mask>(50);
    // A radius of 50 is 100 pixels, half the frame's width, which leaves a circle.
    EXPECT_THAT(paintedArea(), about(pi * 100 * 100));
    image.fillAmount = 0.5f;
    frame.add<CanvasGroup>().alpha = 0.5f;
    screen().setWindowSize({2560, 2000});
    // The window is twice as wide, so the radius becomes 200 pixels. Half the fill at half the
    // opacity leaves a quarter.
    EXPECT_THAT(paintedArea(), about(pi * 200 * 200 / 4));
}

} // namespace
} // namespace zv
