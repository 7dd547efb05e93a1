/*
 * Drives the cameras of a running shift through simulated drags, pinches, wheel turns and keys,
 * and reads back angles, zoom and position. The fixture gives the view a known start, so each
 * expected number follows from the input. Gestures and keys go through the rig, while
 * toggleCameras() changes which camera is the main one, so the helpers look it up anew on each
 * call.
 */
#include "support/tower_fixture.h"

#include "engine/ui/controls.h"
#include "presentation/cameras/pinch_zoom.h"
#include "support/near.h"

namespace zv {
namespace {

class CamerasTest : public TowerFixture {
protected:
    // The shift has to begin first, as the view belongs to it. A yaw of 90 and a pitch of 0 keep
    // small turns clear of the jump at 360.
    CamerasTest() {
        beginShift();
        view().fieldOfView = 40;
        view().transform().setLocalEulerAngles({0, 90, 0});
    }

    static Camera& view() { return Camera::main(); }
    static float yaw() { return view().transform().eulerAngles().y; }
    // Makes the angle a signed one, so ten degrees upwards read as -10 and not 350.
    static float pitch() { return turnBetween(0, view().transform().eulerAngles().x); }
    static float zoomSlider() { return requireObject("cameraSlider").require<Slider>().value(); }
    // The hidden interface is moved far to the left, so its place tells whether it can be seen.
    static bool interfaceInView() { return middleOf("pauseButton").x > 0; }
};

TEST_F(CamerasTest, TheViewFollowsADragOrOpposesItWhenReversed) {
    // At a field of view of 40, 10 pixels turn one degree: 100 to the right take the yaw from 90
    // to 80, and 50 upwards give a pitch of 5.
    rig->drag({500, 400}, {600, 450});
    EXPECT_NEAR(yaw(), 80, 0.01f);
    EXPECT_NEAR(pitch(), 5, 0.01f);

    GameManager::swipeDirection = SwipeDirection::reverse;
    // Half the field of view halves the turn, so 100 pixels now give 5 degrees, the other way: 80
    // + 5 = 85.
    view().fieldOfView = 20;
    rig->drag({500, 400}, {600, 400});
    EXPECT_NEAR(yaw(), 85, 0.01f);
}

TEST_F(CamerasTest, TheTowerViewHasPitchLimitsAndTheSkyViewNone) {
    // The 600 pixels would be 60 degrees but stop at 42. A sideways key then brings the pitch to
    // 21, and 60 steps of w, a degree each, stop at -10.
    rig->drag({500, 100}, {500, 700});
    EXPECT_NEAR(pitch(), 42, 0.01f);
    rig->pressKey(Key::right);
    EXPECT_NEAR(pitch(), 21, 0.01f);
    rig->pressKey(Key::w, 60);
    EXPECT_NEAR(pitch(), -10, 0.01f);

    shift().toggleCameras(3);
    view().fieldOfView = 40;
    const float before = pitch();
    rig->drag({500, 700}, {500, 100});
    EXPECT_NEAR(pitch(), before - 60, 0.05f);
}

TEST_F(CamerasTest, ControlsCornersAndPopupsKeepADragFromTheView) {
    rig->drag({5, 100}, {30, 280});
    rig->drag(middleOf("settingsButton"), {600, 400});
    rig->drag(middleOf("cameraSlider"), middleOf("cameraSlider") + Vec2{300, 200});
    // The slider did take its drag and went to the closest zoom, while the view stayed put.
    EXPECT_EQ(view().fieldOfView, 15);

    ASSERT_TRUE(rig->tap("pauseButton"));
    rig->drag({640, 400}, {300, 600});
    rig->pressKey(Key::a, 5);
    EXPECT_NEAR(yaw(), 90, 0.001f);
    EXPECT_NEAR(pitch(), 0, 0.001f);
}

TEST_F(CamerasTest, WheelAndPinchZoomWithinTheLimitsAndMoveTheSlider) {
    // Two wheel turns take 4 from the field of view of 40.
    input().push(WheelTurned{2});
    rig->step();
    EXPECT_EQ(zoomSlider(), 36);

    const float otherView = shift().cam3->fieldOfView;
    // Half a degree per pixel: fingers 20 closer add 10 to 36. The next pinch, 400 apart, would
    // take off 200 and stops at 15.
    rig->pinch({600, 400}, 200, 180);
    rig->step();
    EXPECT_NEAR(zoomSlider(), 46, 0.01f);
    rig->pinch({600, 400}, 100, 500);
    EXPECT_EQ(view().fieldOfView, 15);
    EXPECT_NEAR(yaw(), 90, 0.001f) << "a pinch turns nothing";
    EXPECT_EQ(shift().cam3->fieldOfView, otherView);
}

TEST_F(CamerasTest, AnOrthographicCameraHasOnlyALowerLimit) {
    Object& map = createObject("map");
    auto& camera = map.add<Camera>();
    camera.orthographic = true;
    camera.layer = Layer::Radar;
    map.add<PinchZoom>();
    // Closing by 400 adds 200 at the same half per pixel, with no upper stop. Opening by 800 would
    // take off 400, which ends at 0.1.
    rig->pinch({600, 400}, 500, 100);
    EXPECT_NEAR(camera.orthographicSize, 205, 0.01f);
    rig->pinch({600, 400}, 100, 900);
    EXPECT_EQ(camera.orthographicSize, 0.1f);
}

TEST_F(CamerasTest, EachLetterAndEachArrowTurnsEveryView) {
    // The pair is the turn in yaw and pitch for one step. The letter is held for 2 steps and the
    // arrow for 3, so a gives a yaw of -10 and no pitch.
    const std::tuple<Key, Key, Vec2> turns[] = {{Key::w, Key::up, {0, -1}},
                                                {Key::s, Key::down, {0, 1}},
                                                {Key::a, Key::left, {-2, 0}},
                                                {Key::d, Key::right, {2, 0}}};
    for (const int choice : {1, 2, 3}) {
        shift().toggleCameras(choice);
        for (const auto& [letter, arrow, aStep] : turns) {
            view().transform().setLocalEulerAngles({0, 90, 0});
            rig->pressKey(letter, 2);
            rig->pressKey(arrow, 3);
            EXPECT_THAT((Vec2{yaw() - 90, pitch()}), Near(aStep * 5.0f, 0.01f)) << choice;
        }
    }
}

TEST_F(CamerasTest, ShiftFliesTheSkyViewButNotIntoTheGround) {
    shift().toggleCameras(3);
    view().transform().setPosition({0, 100, 0});
    view().transform().setEulerAngles({30, 0, 0});
    input().push(KeyChanged{Key::leftShift, true});
    // Each step flies 10 units. Forty along a view 30 degrees down go 346.41 ahead and would drop
    // 200, but the height stops at 10; three of d go 30 sideways.
    rig->pressKey(Key::w, 40);
    rig->pressKey(Key::d, 3);
    EXPECT_LT(glm::distance(view().transform().position(), Vec3{30, 10, 346.41f}), 0.05f);
    EXPECT_NEAR(pitch(), 30, 0.001f);

    input().push(KeyChanged{Key::leftShift, false});
    input().push(KeyChanged{Key::rightShift, true});
    // Two steps back along the same slope rise by 10 and return 17.32, and the right shift key
    // serves as well as the left.
    rig->pressKey(Key::s, 2);
    rig->pressKey(Key::a, 3);
    EXPECT_THAT(view().transform().position(), Near(Vec3{0, 20, 329.09f}, 0.05f));
}

TEST_F(CamerasTest, KeysThatAreInstructionsLeaveTheViewAloneWhileAPanelIsOpen) {
    // With the panel open, h must not hide the interface and s must not tilt the view.
    for (const Key key : {Key::h, Key::s}) {
        main().openAircraftPanel(aircraftIn(FlightPhase::requestingTaxi), Vec2{600, 400});
        rig->pressKey(key, 3);
        rig->wait(0.2f);
    }
    EXPECT_TRUE(interfaceInView());
    EXPECT_NEAR(pitch(), 0, 0.001f);
}

TEST_F(CamerasTest, FullScreenTogglesOnceAPressAndEndsWithTheShift) {
    // Held for four steps, h must toggle once, not four times. An arrival spawned meanwhile has
    // its label hidden too.
    rig->pressKey(Key::h, 4);
    EXPECT_FALSE(interfaceInView());
    EXPECT_FALSE(aircraftIn(FlightPhase::downWind).aircraftLabel->active());
    EXPECT_FALSE(shift().spawnArrival()->aircraftLabel->active());
    rig->pressKey(Key::h);
    EXPECT_TRUE(interfaceInView());

    rig->pressKey(Key::h);
    // If the hidden state outlived the shift, the next press would show the interface instead of
    // hiding it.
    beginShift();
    rig->pressKey(Key::h);
    EXPECT_LT(middleOf("pauseButton").x, -5000);
}

TEST_F(CamerasTest, APilotsViewEnteredFromTheFullScreenStillHasItsWayOut) {
    // The way out must be within reach of a tap even though the rest of the interface is hidden.
    rig->pressKey(Key::h);
    main().openAircraftPanel(aircraftIn(FlightPhase::requestingTaxi), Vec2{600, 400});
    rig->step();
    ASSERT_TRUE(rig->tap("Panel_RequestingTaxi/Panel/pilotCam"));
    rig->step();
    ASSERT_TRUE(rig->tap("LeavePilotView"));
    EXPECT_TRUE(shift().cam1->enabled());
}

} // namespace
} // namespace zv
