// The shift as a player works it, with a finger on the screen.
#include "support/tower_fixture.h"

#include "engine/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "routes/airfield/airfield_file.h"
#include "scenes/hud/hud.h"
#include "scenes/hud/parts.h"
#include "scenes/scenes.h"
#include "shift/picking.h"
#include "state/records.h"
#include "state/stats.h"

namespace zv {
namespace {

using enum FlightPhase;

// Plays the shift through taps, drags and keys at each of the screen sizes listed at the end. The
// helpers look up positions at the moment of use, because tags, targets and panels move between
// steps.
class HudTest : public TowerFixture, public ::testing::WithParamInterface<Int2> {
protected:
    HudTest() { powerOn(GetParam()); }

    // Both opposite corners must be on the screen, which for an upright rectangle means that the
    // whole of it is.
    static bool onScreen(std::string_view path) {
        const Area area = requireObject(path).require<Rect>().onScreen();
        const Area whole{.size = screen().size()};
        return whole.contains(area.origin) && whole.contains(area.end());
    }

    static Area plateOf(const Aircraft& aircraft) {
        return aircraft.aircraftLabel->child("DataTagPanel").require<Rect>().onScreen();
    }

    /// Long enough for a panel to close, or for the next to open.
    void settle() { rig->wait(0.35f); }

    /// Every button pressed must be large enough, and every text then in view whole.
    void press(std::string_view button) {
        // Dividing by the HUD scale gives the size in design units: at a scale of 2, a button 96
        // pixels wide counts as 48. The 0.01 below absorbs rounding.
        const Vec2 size = requireObject(button).require<Rect>().onScreen().size / hud::scale();
        EXPECT_GT(std::min(size.x, size.y), theme::touchSize - 0.01f) << button;
        for (const Text* text : requireObject("UI").getAllBelow<Text>())
            EXPECT_FALSE(text->enabled() && text->layout().cut) << text->object().path();
        // A failed ASSERT leaves this helper alone; the test that called it carries on with its
        // next step.
        ASSERT_TRUE(rig->tap(button)) << button;
        settle();
    }

    void pickOn(const RadarScope& scope, const Aircraft& aircraft) {
        rig->tap(Vec2{targetOf(aircraft, scope).transform().position()});
        settle();
        // Some open panel is not enough: with targets close together, the tap could have picked a
        // neighbour.
        ASSERT_EQ(main().aircraftWithOpenPanel, &aircraft);
    }

    /// Drags the view round until the aircraft is ahead, and taps it.
    void pickInView(const Aircraft& aircraft) {
        const Vec2 middle = screen().size() / 2.0f;
        // Signed angle from where the camera looks to where the aircraft is, measured again after
        // each swipe.
        const auto bearing = [&] {
            const Transform& eye = Camera::main().transform();
            return turnBetween(eye.eulerAngles().y,
                               headingOf(onMap(aircraft.transform().position() - eye.position())));
        };
        // Each swipe is 8 pixels per degree, up to 300: 20 degrees off gives 160, 90 degrees gives
        // 300. Since the angle is measured again each time, this rate need not be exact. Twenty
        // swipes bound the loop, and within 5 degrees the aircraft is near enough the middle to
        // tap.
        for (int swipe = 0; swipe < 20 && std::abs(bearing()) > 5; ++swipe)
            rig->drag(middle, middle - Vec2{std::clamp(bearing() * 8, -300.0f, 300.0f), 0});
        rig->tap(Vec2{Camera::main().worldToScreen(aircraft.transform().position())});
        settle();
        ASSERT_EQ(main().aircraftWithOpenPanel, &aircraft);
    }

    // The phase has to be seen while it lasts. One that the aircraft has already left is not
    // found, and the wait then runs out.
    [[nodiscard]] bool reaches(const Aircraft& aircraft, FlightPhase phase) {
        return rig->waitUntil([&] { return aircraft.flightPhase == phase; }, 400);
    }
};

TEST_P(HudTest, AnArrivalIsLandedAndADepartureTakenFromItsGateIntoTheAir) {
    beginShift();
    Aircraft& arrival = aircraftIn(downWind);
    // The radar target can be tapped once it is live, which may take a while after the shift
    // begins.
    ASSERT_TRUE(rig->waitUntil([&] { return targetOf(arrival, radar()).live(); }, 120));
    pickOn(radar(), arrival);
    press("Panel_Inbound/Panel/Faster");
    EXPECT_EQ(arrival.speedAdjustment, SpeedAdjustment::faster);
    pickOn(radar(), arrival);
    press("Panel_Inbound/Panel/Change Runway");
    press("Panel_RunwayChange/Panel/runwayA");
    ASSERT_TRUE(reaches(arrival, landingRoll));
    pickInView(arrival);
    press("Panel_LandingRoll/Panel/ExpediteOff");
    EXPECT_TRUE(arrival.expeditingOff);
    ASSERT_TRUE(rig->waitUntil([] { return Stats::sessionLandings == 1; }, 60));

    beginShift();
    Aircraft& departure = aircraftIn(requestingTaxi);
    pickOn(groundRadar(), departure);
    press("Panel_RequestingTaxi/Panel/runwayA");
    ASSERT_TRUE(reaches(departure, taxiOut));
    pickInView(departure);
    press("Panel_TaxiOut/Panel/TakeOff");
    // The condition also acts: at each check it sends other active arrivals on final around, so
    // that none lands on the departure while it waits and rolls.
    const auto departedUnharmed = [&] {
        for (const Ref<Aircraft>& other : shift().aircraftScriptList)
            if (other->object().active() && other->flightPhase == final)
                other->assignedGoAround();
        return departure.flightPhase == climbout;
    };
    ASSERT_TRUE(rig->waitUntil(departedUnharmed, 400));
    EXPECT_EQ(requireObject("TakeoffsText").require<Text>().text, "DEPARTURES:  1");
}

TEST_P(HudTest, TheHotZoneShowsItsCueOnlyWhileSomebodyWaits) {
    beginShift();
    const Object& cue = requireObject("HotZoneCue");
    int cleared = 0;
    // Each round clears one waiting aircraft, after which the cue points to the next or hides. The
    // limit of 9 ends the loop if the cue never hides, and the count below then fails.
    for (; cue.shown() && cleared < 9; ++cleared) {
        ASSERT_TRUE(clickScript::hotZone().contains(cue.require<Rect>().onScreen().origin));
        rig->tap(middleOf("HotZoneCue"));
        settle();
        press("Panel_RequestingTaxi/Panel/runwayA");
    }
    EXPECT_EQ(cleared, 4);
}

TEST_P(HudTest, ViewsAreChosenFromTheDrawerAndThePilotsViewHasAWayOut) {
    beginShift();
    // The drawer is still closed, so its buttons must not take a tap.
    EXPECT_FALSE(rig->tap("CameraDrawer/Tray/Sky"));
    // The tower comes last on purpose: it is the view that leaving the pilot's view must return to
    // below.
    const std::pair<std::string, Ref<Camera>> views[]{
        {"Sky", shift().cam3}, {"Threshold", shift().cam2}, {"Tower", shift().cam1}};
    for (const auto& [button, camera] : views) {
        press("CameraToggleButton");
        EXPECT_TRUE(onScreen("CameraDrawer/Tray"));
        press("CameraDrawer/Tray/" + button);
        EXPECT_EQ(camera, &Camera::main()) << button;
    }

    const Aircraft& arrival = aircraftIn(downWind);
    Aircraft& parked = aircraftIn(requestingTaxi);
    pickOn(groundRadar(), parked);
    press("Panel_RequestingTaxi/Panel/pilotCam");
    // The pilot's camera rides on the aircraft as its child, which is how this view is told from
    // the others.
    EXPECT_EQ(Camera::main().object().parent(), &parked.object());
    EXPECT_FALSE(arrival.aircraftLabel->active());
    press("LeavePilotView");
    EXPECT_EQ(shift().cam1, &Camera::main());
    EXPECT_TRUE(arrival.aircraftLabel->active());
}

TEST_P(HudTest, PopupsStopTheClockUntilTheyAreClosed) {
    beginShift();
    // The first entry names the pair type, and the braces after it take their type from that.
    for (const auto& [open, close] : {std::pair{"pauseButton", "PopupPause/Panel/Resume"},
                                      {"quitButton", "PopupQuit/Panel/Resume"},
                                      {"settingsButton", "Settings/Panel/Close"}}) {
        press(open);
        EXPECT_EQ(gameClock().rate(), 0) << open;
        // An open popup also has to keep taps from the buttons behind it.
        EXPECT_FALSE(rig->tap("CameraToggleButton"));
        press(close);
        EXPECT_EQ(gameClock().rate(), 1) << close;
    }
}

TEST_P(HudTest, ACrashEndsTheShiftAndItsReplayCanBeWatched) {
    beginShift(GameMode::timeTrial);
    // Whoever is lined up on the runway stays there until an arrival runs into it.
    pickOn(groundRadar(), aircraftIn(requestingTaxi));
    // Kept as a reference now, because the panel, and with it this pointer, changes as orders are
    // given.
    Aircraft& victim = *main().aircraftWithOpenPanel;
    press("Panel_RequestingTaxi/Panel/runwayA");
    ASSERT_TRUE(reaches(victim, taxiOut));
    pickInView(victim);
    press("Panel_TaxiOut/Panel/LineUp");
    rig->pressKey(Key::h);
    ASSERT_TRUE(rig->waitUntil([] { return shift().popupGameOver->active(); }, 800));
    rig->step();
    ASSERT_EQ(shift().outcome(), KingstonJamaica::Outcome::crash);

    press("ReplayButton");
    EXPECT_TRUE(shift().popupGameOver->active()) << "a button that cannot be seen yet does nothing";
    // The clock coming to a stop shows that the popup has arrived, and from then on its buttons
    // work.
    ASSERT_TRUE(rig->waitUntil([] { return gameClock().rate() == 0; }, 5));
    EXPECT_FALSE(requireObject("UI/Panels/TrafficRate").shown());
    EXPECT_TRUE(onScreen("PopupGameOver/Panel")) << "even in the full-screen view";

    // Turns the camera away from the crash, so the check below passes only if the replay aims it
    // back at the victim.
    Camera::main().transform().rotateWorld(axisY, 180);
    press("ReplayButton");
    EXPECT_TRUE(requireObject("ReplayBanner").shown());
    const Vec3 seenAt = Camera::main().worldToScreen(victim.transform().position());
    // A point behind the camera can still project to a spot within the screen, so the depth has to
    // be positive as well.
    EXPECT_TRUE(seenAt.z > 0 && Area{.size = screen().size()}.contains(seenAt));
    EXPECT_TRUE(victim.object().active());
    // The clock runs during the replay and stops again when it is over.
    EXPECT_TRUE(rig->waitUntil([] { return gameClock().rate() == 0; }, 20));
    EXPECT_EQ(shift().gameOverTitleText->text, "A CRASH HAS ENDED YOUR SHIFT");
}

TEST_P(HudTest, ARecordSurvivesTheClosingOfTheWindow) {
    beginShift();
    // Set directly instead of landing seven aircraft; the value must come back under the key for
    // this airport and mode.
    Stats::sessionLandings = 7;
    saveShiftInProgress();
    EXPECT_EQ(store().getFloat(bestResultKey(GameManager::airport, GameManager::gameMode)), 7);
}

TEST_P(HudTest, APanelStaysOnTheScreenWhereverItIsOpened) {
    beginShift();
    for (const Vec2 corner :
         {anchors::bottomLeft, anchors::topLeft, anchors::topRight, anchors::bottomRight}) {
        // The anchor times the screen size asks for the very corner, where a panel that was not
        // moved inward would hang over the edge.
        main().openAircraftPanel(aircraftIn(downWind), corner * screen().size());
        rig->step();
        EXPECT_TRUE(onScreen("Panel_Inbound/Panel"));
        // Closes it so that the next corner is tried with a panel opened afresh.
        press("Panel_Inbound/Panel/Close");
    }
}

TEST_P(HudTest, TheNotificationSlidesWhollyIntoViewAndWhollyOut) {
    beginShift();
    const Rect& card = requireObject("achievementNotification/Card").require<Rect>();
    // The origin is the card's lowest edge here, so once it is above the screen's height no part
    // of the card shows.
    EXPECT_GT(card.onScreen().origin.y, screen().size().y);
    shift().displayAchievementNotification("Hello", false);
    rig->wait(6);
    EXPECT_TRUE(onScreen("achievementNotification/Card"));
    EXPECT_NEAR(card.onScreen().centre().x, screen().size().x / 2, 1);
    // Checked 6 after the call while the card is in view, then at 14 when it must have gone again.
    rig->wait(8);
    EXPECT_GT(card.onScreen().origin.y, screen().size().y);
}

TEST_P(HudTest, ATapOnARadarsFacePicksNobodyBehindIt) {
    beginShift();
    const Aircraft& parked = aircraftIn(requestingTaxi);
    // Picking the aircraft first proves that it can be tapped in this view, so the refusal below
    // is due to the radar in front of it.
    pickInView(parked);
    press("Panel_RequestingTaxi/Panel/Close");

    const Vec3 behind = Camera::main().worldToScreen(parked.transform().position());
    // Moves the radar's face over the spot where the aircraft is seen.
    radar().bg->transform().setPosition({behind.x, behind.y, 0});
    rig->tap(Vec2{behind});
    EXPECT_FALSE(main().aircraftWithOpenPanel);
}

TEST_P(HudTest, ASlowedAircraftsDarkLettersGetAPalePlate) {
    beginShift();
    dressHud(airfieldOf(Airport::KingstonJamaica));
    Aircraft& arrival = aircraftIn(downWind);
    const Image& plate = arrival.aircraftLabel->child("DataTagPanel/Image").require<Image>();
    pickInView(arrival);
    // The bounds are far apart so that the plate has to turn from dark to pale, not merely grow
    // lighter.
    EXPECT_LT(plate.colour.luminance(), 0.2f);
    press("Panel_Inbound/Panel/Slower");
    EXPECT_GT(plate.colour.luminance(), 0.8f);
}

TEST_P(HudTest, TagsOfAircraftInTrailStayReadableEvenBehindARadar) {
    beginShift();
    dressHud(airfieldOf(Airport::KingstonJamaica));
    const Area face = radar().bg->object().child("Face").require<Rect>().onScreen();
    const Transform& eye = Camera::main().transform();
    // Distance to the picture plane in pixels: a screen 720 high with a 60 degree view gives 360 /
    // 0.577, about 624.
    const float focalLength = screen().size().y / 2 / std::tan(glm::radians(Camera::main().fieldOfView / 2));
    // A direction in the camera's own space, through the middle of the radar's face at depth 1.
    const Vec3 throughFace{(face.centre() - screen().size() / 2.0f) / focalLength, 1};
    std::vector<const Aircraft*> queue;
    for (const Ref<Aircraft>& aircraft : shift().aircraftScriptList) {
        if (aircraft->object().active() && aircraft->flightPhase == requestingTaxi) {
            queue.push_back(aircraft.get());
            // The aircraft joins the queue first, so the depths are 2300, 2600, 2900 and 3200. All
            // four lie on one line of sight, and their tags would fall on one another if nothing
            // spread them.
            aircraft->transform().setPosition(eye.toWorld(throughFace * (2000.0f + 300 * queue.size())));
        }
    }
    // Holds the aircraft on that line while the tags find their places.
    shift().pauseFunction();
    rig->wait(1);

    ASSERT_EQ(queue.size(), 4);
    // Starts with the radar's face, so each tag must avoid it as well as the tags placed before.
    std::vector<Area> taken{face};
    for (const Aircraft* aircraft : queue) {
        const Area plate = plateOf(*aircraft);
        EXPECT_TRUE(Area{.size = screen().size()}.contains(plate.end()));
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const Area& other) { return other.overlaps(plate); }));
        taken.push_back(plate);
    }
}

TEST_P(HudTest, APanelLeavesItsAircraftsTagInSightAndTheTagTellsWhenItWaits) {
    beginShift();
    dressHud(airfieldOf(Airport::KingstonJamaica));
    Aircraft& departure = aircraftIn(requestingTaxi);
    const Image& plate = departure.aircraftLabel->child("DataTagPanel/Image").require<Image>();
    // Gives the tag time to take up the state of its aircraft, which is shown by the border:
    // present while it waits for an order, gone once it has one.
    settle();
    EXPECT_GT(plate.style.borderWidth, 0);

    // From here the dispatcher puts the panel squarely on the tag.
    main().openAircraftPanel(departure,
                             plateOf(departure).centre() - 150.0f * GameManager::screenResAdjustment);
    settle();
    const Area card = requireObject("Panel_RequestingTaxi/Panel").require<Rect>().onScreen();
    EXPECT_FALSE(card.overlaps(plateOf(departure)));

    press("Panel_RequestingTaxi/Panel/runwayA");
    EXPECT_EQ(plate.style.borderWidth, 0);
    // The aircraft starts from standstill, so without waiting for it to move first, the next wait
    // would end at once, at the gate.
    ASSERT_TRUE(rig->waitUntil([&] { return departure.speed > 10; }, 120));
    // A stop to give way to others is not a wait for orders, so it is passed over.
    ASSERT_TRUE(rig->waitUntil([&] { return departure.speed == 0 && !departure.givingWay; }, 400));
    // Brings the aircraft back into view, as its tag follows it on the screen.
    Camera::main().transform().lookAt(departure.transform().position());
    settle();
    EXPECT_GT(plate.style.borderWidth, 0) << "at the hold line";
}

// The shapes range from 4:3 (2048 by 1536) to 20:9 (2400 by 1080), and the odd width of 2879 puts
// the middle of the screen on half a pixel.
INSTANTIATE_TEST_SUITE_P(Screens, HudTest,
                         ::testing::Values(Int2{1280, 720}, Int2{2400, 1080}, Int2{2048, 1536},
                                           Int2{2879, 1620}, Int2{2960, 1440}));

} // namespace
} // namespace zv
