/*
 * Plays shifts with both radars on screen and holds what they draw against the aircraft, the chart
 * and the stored settings. Most tests begin a shift, place or alter an aircraft, let the radars
 * refresh, and then read the target that targetOf finds for it on either radar. The panel tests
 * drag the knob or the face, and compare widths, centres and saved values, in some cases across a
 * second shift. The gate test needs no shift, as it only puts the stands through the calibration.
 */
#include "support/tower_fixture.h"

#include "aircraft/aircraft_path.h"
#include "engine/resources.h"
#include "engine/ui/drawing.h"
#include "engine/ui/image.h"
#include "routes/airfield/airfield_file.h"
#include "scenes/hud/hud.h"

namespace zv {
namespace {

class RadarTest : public TowerFixture {
protected:
    static constexpr const char* handle = "NewAsdePanelBackground/dragger/Knob";

    /// Holds every aircraft where it is, while the radars' timers go on.
    void freezeTraffic() {
        // Both flags go up before a test places an aircraft by hand, so that the position is still
        // the same when the radars next read it.
        main().pauseState = true;
        shift().replaying = true;
    }
    // Targets and routes follow a timer, not every step, so a check made straight after a move
    // would read the old picture. Colours come sooner: the colour test gives them three steps.
    void sweep() { rig->wait(0.7f); }
    static Vec2 centreOf(const Component& widget) { return Vec2{widget.transform().position()}; }
    /// A spot on the ground radar's face with no target near it.
    static Vec2 bareSpot() { return centreOf(groundRadar()) + Vec2{0, -100}; }
};

TEST_F(RadarTest, TargetsLieOnTheirPlaceOnTheChartAtAnySizeAndHeading) {
    beginShift();
    dressHud(airfieldOf(Airport::KingstonJamaica));
    const Aircraft& parked = aircraftIn(FlightPhase::requestingTaxi);
    const auto& chart = requireObject("NewAsdePanel/Chart").require<Drawing>();
    // Reaches the same screen point by two ways: the chart's own placing of the map position, and
    // the centre of the radar's target. They may differ by no more than a twentieth of a pixel.
    const auto expectOnChart = [&] {
        const Vec2 place = chart.place(onMap(parked.transform().position()));
        const Vec2 onScreen{chart.transform().toWorld({place, 0})};
        EXPECT_LT(glm::distance(centreOf(targetOf(parked, groundRadar())), onScreen), 0.05f);
    };
    expectOnChart();

    // The view is turned first and the panel enlarged after, so the second check covers a new
    // heading and a new size together.
    rig->pressKey(Key::d, 30);
    rig->wait(0.2f);
    rig->drag(middleOf(handle), middleOf(handle) + Vec2{-300, 200});
    EXPECT_FLOAT_EQ(groundRadar().width(), 450);
    expectOnChart();

    // The view's heading is up, give or take three degrees.
    const float turnedBy = shift().transform().eulerAngles().y - 3 - parked.transform().eulerAngles().y;
    // With the view at 93 and the aircraft heading 30, the target's z angle would be 93 - 3 - 30 =
    // 60. turnBetween is used because plain subtraction would fail where the angles wrap at 360.
    EXPECT_NEAR(turnBetween(turnedBy, targetOf(parked, groundRadar()).transform().eulerAngles().z), 0, 0.1f);
}

TEST_F(RadarTest, EachRadarShowsItsOwnHeightsAndReach) {
    beginShift();
    freezeTraffic();
    Aircraft& aircraft = aircraftIn(FlightPhase::downWind);
    // The height limits are inclusive: the radar shows from 10 upwards, the ground radar up to 50,
    // and between them both do. The last three rows test reach: the ground radar still has a
    // target 1420 units off but not 1430. The final row flies at 600, too high for the ground
    // radar anyway, so it is the radar's own reach that decides there.
    const struct {
        Vec3 position;
        bool onRadar, onGroundRadar;
    } cases[]{
        {{4214, 9.9f, 5106}, false, true},
        {{4214, 10, 5106}, true, true},
        {{4214, 50, 5106}, true, true},
        {{4214, 50.1f, 5106}, true, false},
        {{4214 + 1420, 20, 5106}, true, true},
        {{4214, 20, 5106 - 1430}, true, false},
        {{5398 + 10310, 600, 5001}, false, false},
    };
    for (const auto& [position, onRadar, onGroundRadar] : cases) {
        aircraft.transform().setPosition(position);
        sweep();
        EXPECT_EQ(targetOf(aircraft, radar()).live(), onRadar) << position.x << " " << position.y;
        EXPECT_EQ(targetOf(aircraft, groundRadar()).live(), onGroundRadar) << position.x << " " << position.y;
    }
}

TEST_F(RadarTest, NeitherATargetLeavesTheFaceNorAGrowingFaceTheScreen) {
    beginShift();
    freezeTraffic();
    Aircraft& aircraft = aircraftIn(FlightPhase::downWind);
    // Each axis alone is within the ground radar's reach, but the diagonal is about 2008 units.
    // The target must still lie inside the circle that the face's width allows.
    aircraft.transform().setPosition({4214 + 1420, 20, 5106 + 1420});
    sweep();
    rig->drag(middleOf(handle), middleOf(handle) + Vec2{-300, 200});

    const Area face = groundRadar().bg->object().child("Face/Glass").require<Rect>().onScreen();
    EXPECT_LT(glm::distance(centreOf(targetOf(aircraft, groundRadar())), face.centre()), face.size.x / 2);
    // The growing face may overhang the screen by 6 pixels at most.
    EXPECT_TRUE(Area{.size = screen().size()}.widened(6).contains(face.end()));
}

TEST_F(RadarTest, ColoursTellEachAircraftsState) {
    beginShift();
    freezeTraffic();
    Aircraft& ac = aircraftIn(FlightPhase::downWind);
    // A height of 30 lies in the band from 10 to 50 that both radars show, so each has a target to
    // colour.
    ac.transform().setPosition({3500, 30, 5106});
    sweep();

    // Each change adds to those before it.
    const struct {
        std::function<void()> change;
        std::string onRadar, onGroundRadar;
    } steps[]{
        {[] {}, "White", "White"},
        {[&] { ac.speedAdjustment = SpeedAdjustment::faster, ac.speed = 0, ac.finishedPushbackTurns = true; },
         "Red", "Orange"},
        {[&] { ac.speedAdjustment = SpeedAdjustment::slower, ac.flightPhase = FlightPhase::loading; }, "Blue",
         "White"},
        {[&] { ac.flightPhase = FlightPhase::requestingTaxi; }, "Blue", "Red"},
        {[&] { ac.planeIsSelected = true; }, "Green", "Green"},
        {[&] { ac.emergencyInEffect = true; }, "Yellow", "Yellow"},
    };
    // As nothing is undone between rows, the later ones also show which state wins: the last
    // aircraft is selected and in an emergency, and yellow beats green.
    for (const auto& [change, onRadar, onGroundRadar] : steps) {
        change();
        rig->step(3);
        // Without this, a missing picture on both sides could compare equal and the check would
        // pass with nothing drawn.
        ASSERT_TRUE(targetOf(ac, radar()).sprite);
        EXPECT_EQ(targetOf(ac, radar()).sprite, resources().sprite("radarAircraft" + onRadar)) << onRadar;
        EXPECT_EQ(targetOf(ac, groundRadar()).sprite, resources().sprite("radarAircraft" + onGroundRadar))
            << onGroundRadar;
    }
}

TEST_F(RadarTest, RouteLegsJoinTheAircraftToItsNextPoints) {
    beginShift();
    freezeTraffic();
    Aircraft& aircraft = aircraftIn(FlightPhase::downWind);
    auto& route = aircraft.aircraftPath->waypointList;
    // Three points give exactly three legs: aircraft to first, first to second, second to third.
    // The route must already hold at least three, since resize would otherwise add empty entries
    // that the loop then reads.
    route.resize(3);
    sweep();

    const Object& routes = requireObject("NewRadarPanel/Routes");
    const auto legs = routes.getAllBelow<Image>();
    ASSERT_EQ(legs.size(), 3u);
    Vec2 from = onMap(aircraft.transform().position());
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        // A leg is 100 long in its own y and centred, so -50 and 50 are its ends. They go through
        // world space into the radar's space, where the route points can be compared.
        const auto end = [&](float y) {
            return Vec2{radar().transform().toLocal(legs[leg]->transform().toWorld({0, y, 0}))};
        };
        const Vec2 to{route[leg]->x, route[leg]->z};
        EXPECT_LT(glm::distance(end(-50), radar().adjustLinePositionForAirport(from)), 0.05f);
        EXPECT_LT(glm::distance(end(50), radar().adjustLinePositionForAirport(to)), 0.05f);
        from = to;
    }

    aircraft.updatePathDisplay = false;
    // The legs go at the next refresh, so they are looked up again here and the pointers gathered
    // earlier are left alone.
    sweep();
    EXPECT_TRUE(routes.getAllBelow<Image>().empty());
}

TEST_F(RadarTest, ADragMovesThePanelAndNotTheView) {
    beginShift();
    const Vec2 home = centreOf(groundRadar());
    const Quat view = shift().transform().rotation();

    rig->drag(bareSpot(), bareSpot() + Vec2{-20, 0});
    EXPECT_NEAR(centreOf(groundRadar()).x, home.x - 20, 0.01f) << "the first drag has no dead zone";
    // A later drag does have a dead zone: 30 pixels are not enough to move the panel, and it stays
    // where the first drag left it.
    rig->drag(bareSpot(), bareSpot() + Vec2{-30, 0});
    EXPECT_NEAR(centreOf(groundRadar()).x, home.x - 20, 0.01f);
    // The pointer holds the panel 100 off its centre in y, so letting go at 719 would put the
    // centre at 819. It is held at 720 instead.
    rig->drag(bareSpot(), {500, 719});
    EXPECT_NEAR(centreOf(groundRadar()).y, 720, 0.01f);
    EXPECT_EQ(centreOf(*groundRadar().bg), centreOf(groundRadar()));

    // The drag must not pan the view as well, and the flag that holds the pan back has to be down
    // again after release, or the view would stay locked.
    EXPECT_EQ(shift().transform().rotation(), view);
    EXPECT_FALSE(main().suspendPanForRadarDrag);
}

TEST_F(RadarTest, TheNextShiftRestoresThePanelAndResizesFromThere) {
    beginShift();
    rig->drag(middleOf(handle), middleOf(handle) + Vec2{150, -200});
    EXPECT_FLOAT_EQ(groundRadar().width(), 280);
    EXPECT_EQ(groundRadar().target(0).rect().size(), Vec2{80});
    // The grip is 80 off the centre in y, so the panel's centre comes to rest at 400 by 300.
    rig->drag(centreOf(groundRadar()) + Vec2{0, -80}, {400, 220});

    // The radar was not dragged, so its size is written by hand to make the next shift restore it
    // too.
    store().setFloat("savedRadarSizeDeltaX", 280);
    store().setFloat("savedRadarSizeDeltaY", 280);

    screen().setWindowSize({2560, 1440});
    beginShift();
    EXPECT_EQ(radar().target(0).rect().size(), Vec2{80});
    // The window has doubled on both sides, so the saved 400 by 300 becomes 800 by 600.
    EXPECT_LT(glm::distance(centreOf(groundRadar()), Vec2{800, 600}), 0.01f);
    // 100 pixels leftwards add 20 to the restored 280. Had the resize begun from the standard
    // width, the result would differ.
    rig->drag(middleOf(handle), middleOf(handle) + Vec2{-100, 0});
    EXPECT_FLOAT_EQ(groundRadar().width(), 300);

    rig->drag(middleOf(handle), {2500, 10});
    EXPECT_EQ(store().getFloat("savedAsdeSizeDeltaX"), RadarWindow::leastSide);
}

TEST_F(RadarTest, SavedGeometryThatIsOfNoUseIsPassedOver) {
    beginShift();
    const Vec2 home = centreOf(radar());
    const std::pair<const char*, float> damage[]{{"savedRadarSizeDeltaX", -40},
                                                 {"savedRadarSizeDeltaY", 0},
                                                 {"savedRadarResolution", 0},
                                                 {"savedRadarY", 9000}};
    for (const auto& [key, value] : damage) {
        // A usable x goes in on every round, so a radar that skipped only the damaged value would
        // move away from home and be caught.
        store().setFloat("savedRadarX", 300);
        store().setFloat(key, value);
        beginShift();
        EXPECT_EQ(centreOf(radar()), home) << key;
        EXPECT_EQ(radar().width(), standardRadarWidth) << key;
    }
}

TEST_F(RadarTest, EveryGateIsWithinTheGroundRadarsReach) {
    for (const Airport airport : allAirports) {
        const auto [origin, scale] = asdeCalibration(airport);
        for (const Stand& stand : airfieldOf(airport).stands) {
            // The shortest aircraft stands nearest the stand's head.
            const Vec2 parked = stand.frame.at(-doorDistance(AircraftType::C172F));
            // Reach is measured on each axis apart, as a square about the calibration's origin, so
            // the larger of the two scaled distances decides.
            const Vec2 spot = glm::abs(parked - origin) * scale;
            EXPECT_LE(std::max(spot.x, spot.y), RadarScope::standardReach) << nameOf(airport) << stand.gate;
        }
    }
}

} // namespace
} // namespace zv
