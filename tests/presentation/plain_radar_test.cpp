// The mini-maps and the panel adjusters, which no shipped scene carries.
#include "support/tower_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_target.h"
#include "presentation/radar/mini_map.h"
#include "presentation/radar/panel_adjuster.h"

namespace zv {
namespace {

// The windows are built by hand on a canvas of their own, so a test needs only a shift under way
// before it calls addWindow.
class PlainRadarTest : public TowerFixture {
protected:
    template <class Adjuster>
    Rect& addWindow() {
        // The handlers hold the adjuster by reference, which is sound for as long as the window
        // keeps both components. The step gives the new objects one frame before the first gesture
        // reaches them.
        Object& canvas = createObject("canvas");
        canvas.add<Canvas>(1.0f, 5);
        Object& window = addRect(canvas, "window", {.size = Vec2{300}});
        auto& adjuster = window.add<Adjuster>();
        auto& pointer = window.add<PointerTarget>();
        pointer.onPress = [&adjuster] { adjuster.pointerDown(); };
        pointer.onDrag = [&adjuster] { adjuster.OnDrag(); };
        pointer.onRelease = [&adjuster] { adjuster.pointerUp(); };
        rig->step();
        return window.require<Rect>();
    }
};

TEST_F(PlainRadarTest, MiniMapsStandSideBySideAndTurnWithTheTower) {
    powerOn({1920, 1080});
    beginShift();
    createObject("air").add<MiniMap>();
    createObject("ground").add<MiniMapASDE>();
    shift().transform().setLocalEulerAngles({0, 93, 0});
    rig->step(5);

    const auto& air = requireObject("air/MiniMapCamera").require<Camera>();
    const auto& ground = requireObject("ground/MiniMapCamera").require<Camera>();
    // The point is dropped 500 units below the camera so that it lies in front of a camera looking
    // down. Rounding to whole pixels keeps float noise out of the exact comparisons.
    const auto pixelOf = [](const Camera& camera, Vec3 offset) {
        return glm::round(
            Vec2{camera.worldToScreen(camera.transform().position() + offset - axisY * 500.0f)});
    };
    EXPECT_EQ(air.layer, Layer::Radar);
    EXPECT_EQ(ground.layer, Layer::ASDE);
    EXPECT_EQ(&Camera::main(), shift().cam1.get());
    // With the tower at 93 the ground map has 90, east, at the top, and the air map lies a further
    // quarter turn back, at north. Both share row 185, so 8000 units on one reach as high as 1100
    // on the other.
    EXPECT_EQ(pixelOf(air, axisZ * 8000.0f), Vec2(1815, 185)) << "north at the top edge";
    EXPECT_EQ(pixelOf(ground, axisX * 1100.0f), Vec2(1610, 185)) << "east at the top edge";

    shift().transform().setLocalEulerAngles({0, 183, 0});
    rig->step(5);
    EXPECT_EQ(pixelOf(air, axisX * 8000.0f), Vec2(1815, 185));
}

TEST_F(PlainRadarTest, ATapSwitchesAWindowsSize) {
    beginShift();
    const Rect& window = addWindow<AdjustRadar>();
    // Four pixels of travel still count as a tap, so the window shrinks from 300 to 200 and does
    // not move off.
    rig->drag({640, 360}, {644, 360});
    EXPECT_EQ(window.size(), Vec2{200});
    EXPECT_EQ(main().radarSize, RadarSize::Small);
    EXPECT_EQ(store().getInt("previousRadarSettingsSaved"), 1);

    rig->tap(Vec2{640, 360});
    EXPECT_EQ(window.size(), Vec2{300});
    EXPECT_EQ(store().getInt("radarSize"), 1);

    // While the settings window is open a tap must change nothing, so the size stays at 300.
    main().settingsWindowActive = true;
    rig->tap(Vec2{640, 360});
    EXPECT_EQ(window.size(), Vec2{300});
}

TEST_F(PlainRadarTest, ADragCarriesAWindowEvenOffTheScreen) {
    beginShift();
    const Rect& window = addWindow<AdjustASDE>();
    rig->drag({740, 360}, {50, 400});
    EXPECT_EQ(window.size(), Vec2{300});
    EXPECT_EQ(main().aSDESize, ASDESize::Large);
    // The window starts at the middle, 640 by 360, and the pointer travels -690 and 40. That gives
    // 640 - 690 = -50 and 360 + 40 = 400, saved as they are although the centre is off the screen.
    EXPECT_EQ(store().getFloat("asdeX"), -50);
    EXPECT_EQ(store().getFloat("asdeY"), 400);
}

} // namespace
} // namespace zv
