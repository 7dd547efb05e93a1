/*
 * Plays the controller at the interface: taps, drags, clicks and key presses go in through the
 * rig, and the tests read back which aircraft is selected, which panel shows and what the aircraft
 * was told. The dispatcher holds the selection and the open panel, and a button or key acts on the
 * aircraft selected at that moment. Aircraft are placed on the line of sight of the tower view, so
 * that a tap at the middle of the screen finds them. Where a panel has to change or close first,
 * the tests wait a fraction of a second before going on.
 */
#include "aircraft/aircraft_path.h"
#include "engine/graphics/camera.h"
#include "engine/ui/controls.h"
#include "shift/aircraft_panel.h"
#include "shift/picking.h"
#include "support/shift_fixture.h"

namespace zv {
namespace {

using enum FlightPhase;

class Instructing : public ShiftFixture {
protected:
    /// Straight ahead of the tower view, or behind it if `distance` is negative.
    Aircraft& inView(float distance = 1000, FlightPhase phase = taxiOut) {
        const Transform& eye = shift->transform();
        return place(eye.position() + eye.forward() * distance, 0, 0, phase);
    }
    static Vec2 middle() { return screen().size() / 2.0f; }
    static Aircraft* selected() { return dispatcher().aircraftWithOpenPanel.get(); }
    // The content shown is the inner "Panel" object, as in "Panel_Inbound/Panel/Extend", so the
    // name that tells the panels apart is its parent's. An empty string means that nothing is
    // shown.
    static std::string panel() {
        const Object* content = dispatcher().panels().shown();
        return content ? content->parent()->name() : "";
    }
    // Closes whatever is open first, so that a test can change the phase and call this again for
    // the same aircraft. The wait separates the closing from the opening, and the last step gives
    // the new panel a frame before it is read.
    void open(Aircraft& ac) {
        dispatcher().closeAircraftPanel();
        rig.wait(0.2f);
        dispatcher().openAircraftPanel(ac, middle());
        rig.step();
    }
    // Names the buttons that could be pressed now. Close is left out because it instructs nobody.
    // A panel must be showing, as the result of `shown()` is used without a check.
    static std::vector<std::string> offered() {
        std::vector<std::string> names;
        for (const Button* button : dispatcher().panels().shown()->getAllBelow<Button>())
            if (button->interactable && button->object().name() != "Close")
                names.push_back(button->object().name());
        return names;
    }
    // For calling what a button calls without tapping the button, even when no panel is open.
    AircraftPanel& handlers() const { return shift->object().require<AircraftPanel>(); }
};

TEST_F(Instructing, ATapPicksWithinItsRadiusAndADragOrASecondTapDoesNot) {
    beginEmpty();
    Aircraft& ac = inView();
    // 107 pixels to the right misses and 90 to the left hits, so the picking radius lies between
    // the two.
    rig.tap(middle() + Vec2{107, 0});
    EXPECT_EQ(selected(), nullptr);
    // Starts right on the aircraft, so that nothing but the 6 pixels of movement can keep it from
    // being picked.
    rig.drag(middle(), middle() + Vec2{6, 0}, 1);
    EXPECT_EQ(selected(), nullptr);
    rig.tap(middle() + Vec2{-90, 0});
    EXPECT_EQ(selected(), &ac);
    EXPECT_TRUE(ac.planeIsSelected);

    // This tap comes while the panel is open: it closes the panel and clears the selection instead
    // of picking again.
    rig.tap({200, 500});
    EXPECT_EQ(panel(), "");
    EXPECT_FALSE(ac.planeIsSelected);
    // The secondary button changes the aircraft's tag and opens no panel.
    rig.click(middle(), PointerButton::secondary);
    EXPECT_TRUE(ac.showAlternateTagInfo);
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(Instructing, AnEarlierPickThatHasLeftOrIsBehindTheCameraCannotWin) {
    beginEmpty();
    Aircraft& gone = inView();
    // Behind the camera on the same line, where a projection that ignored depth would put it at
    // the middle of the screen too.
    inView(-1000);
    rig.tap(middle());
    ASSERT_EQ(selected(), &gone);
    // Removing the selected aircraft must take its panel away as well.
    gone.removeExpiredAircraft();
    EXPECT_EQ(panel(), "");

    rig.wait(0.2f);
    // The aircraft behind the camera is now the one left in play, so this tap must select nobody.
    rig.tap(middle());
    EXPECT_EQ(selected(), nullptr);

    gone.crashed = true; // Keeps its slot, and so its place, from the next one.
    Aircraft& beside = inView();
    // Stands 30 units away from the spot in the middle of the view that the removed aircraft still
    // holds, yet a tap on that spot must find this one.
    beside.transform().translate(axisZ * 30.0f);
    rig.tap(middle());
    EXPECT_EQ(selected(), &beside);
}

TEST_F(Instructing, TheHotZoneTakesOverWithWhoeverHasWaitedLongestAndButtonsFollow) {
    begin();
    // The earlier start is the longer wait. Slot 0 at -20 would come first but leaves play, so
    // slot 2 at -10 must be chosen.
    slot(0).timeStartedWaitingAtGate = -20;
    slot(0).removeExpiredAircraft();
    slot(2).timeStartedWaitingAtGate = -10;
    dispatcher().openAircraftPanel(slot(1), middle());
    // The panel of slot 1 is open at this point, so the zone has to replace the selection and not
    // merely close the panel.
    rig.tap(clickScript::hotZone().centre());
    EXPECT_EQ(selected(), &slot(2));
    EXPECT_FALSE(slot(1).planeIsSelected);

    // Shows that the buttons act on the new selection: slot 2 gets the taxi order although the
    // panel was first opened for slot 1.
    ASSERT_TRUE(rig.tap("Panel_RequestingTaxi/Panel/runwayA"));
    EXPECT_EQ(slot(2).flightPhase, taxiOut);
    handlers().assignTaxi(1);
    EXPECT_EQ(slot(1).flightPhase, requestingTaxi) << "with no panel open, a button instructs nobody";
}

TEST_F(Instructing, TheHotZoneLeavesOutItsEdges) {
    begin();
    const Area zone = clickScript::hotZone();
    const float y = zone.centre().y;
    // Taps exactly on the left edge and on the two edges across y. A point on the boundary counts
    // as outside, and one pixel further in, tried after the loop, counts as inside.
    for (const Vec2 edge : {Vec2{zone.origin.x, y}, Vec2{zone.centre().x, zone.origin.y},
                            Vec2{zone.centre().x, zone.end().y}}) {
        rig.tap(edge);
        EXPECT_EQ(selected(), nullptr) << edge.x << ", " << edge.y;
        rig.wait(0.2f);
    }
    rig.tap({zone.origin.x + 1, y});
    EXPECT_NE(selected(), nullptr);
}

TEST_F(Instructing, EachPhaseHasItsPanelWithTheStandingClearanceDisabled) {
    using testing::UnorderedElementsAre;
    beginEmpty();
    Aircraft& ac = inView();
    // A doomed aircraft can be selected but has no panel, for which `panel()` gives an empty
    // string.
    const std::pair<FlightPhase, const char*> panels[] = {
        {baseLeg, "Panel_Inbound"},     {final, "Panel_FinalApproach"}, {goAround, "Panel_GoAround"},
        {flare, "Panel_LandingRoll"},   {taxiIn, "Panel_TaxiIn"},       {loading, "Panel_Loading"},
        {taxiShort, "Panel_TaxiShort"}, {rotate, "Panel_Climbout"},     {doomed, ""}};
    shift->pauseFunction();
    for (const auto& [phase, name] : panels) {
        ac.flightPhase = phase;
        open(ac);
        EXPECT_EQ(panel(), name);
        EXPECT_EQ(selected(), &ac) << "even during a pause";
    }

    ac.flightPhase = taxiOut;
    // The immediate takeoff is now the standing clearance, so its own button, iTakeOff, is missing
    // from the list below while the other three orders stay.
    ac.immediateTakeoff();
    open(ac);
    EXPECT_THAT(offered(), UnorderedElementsAre("pilotCam", "HoldShort", "LineUp", "TakeOff"));
    ac.flightPhase = takeoff;
    // At this speed Abort is on the panel but cannot be pressed, which leaves pilotCam alone in
    // the list.
    ac.speed = 110.5f;
    open(ac);
    EXPECT_THAT(offered(), UnorderedElementsAre("pilotCam"));
    rig.tap("Panel_Takeoff/Panel/Abort");
    EXPECT_EQ(panel(), "Panel_Takeoff") << "a tap on a button is no tap on the view, which would close it";
}

TEST_F(Instructing, AnOpenPanelFollowsItsAircraftIntoAnyNewPhase) {
    begin();
    Aircraft& ac = *shift->spawnArrival();
    open(ac);
    // The order puts the aircraft into another phase, and the panel for that phase must appear
    // without being opened again.
    ASSERT_TRUE(rig.tap("Panel_Inbound/Panel/Change Runway"));
    rig.wait(0.3f);
    ASSERT_EQ(panel(), "Panel_RunwayChange");
    // Of these two buttons just the first is in use here, and its label names the runway it stands
    // for.
    EXPECT_EQ(textOf("Panel_RunwayChange/Panel/runwayA/Text"), "RUNWAY 30");
    EXPECT_FALSE(shown("Panel_RunwayChange/Panel/runwayB"));

    ac.emergency3MinuteCrashTimerComplete();
    rig.wait(0.3f);
    EXPECT_EQ(panel(), "") << "no button may rescue a doomed aircraft";
}

/// An instruction, the two ways to give it, and the sign that it was obeyed.
struct Order {
    // Set on the aircraft by hand before the order is given.
    FlightPhase phase;
    const char* button;
    // Empty for an order that has a button but no key, such as iTakeOff.
    std::optional<Key> key;
    // Must be false before the order and true after it, or the test would prove nothing.
    bool (*obeyed)(const Aircraft&);
};

// The clearance is a template argument, so each one gives a plain function that fits the pointer
// in `Order`. A lambda that captured the clearance would not convert to it.
template <Instruction clearance>
bool holds(const Aircraft& ac) {
    return ac.instruction == clearance;
}

// The same for speed adjustments.
template <SpeedAdjustment pace>
bool flies(const Aircraft& ac) {
    return ac.speedAdjustment == pace;
}

// An order that is open in several phases has a row for each. The key e means ExpediteOff here in
// the landing roll, but on the approach it extends the leg, which has its own test below.
const Order orders[] = {
    {taxiOut, "TakeOff", Key::t, holds<Instruction::takeoff>},
    {pastHoldLine, "TakeOff", Key::t, holds<Instruction::takeoff>},
    {taxiOut, "iTakeOff", {}, [](const Aircraft& ac) { return ac.immediateTakeoffAssigned; }},
    {taxiOut, "LineUp", Key::l, holds<Instruction::lineUp>},
    {pastHoldLine, "LineUp", Key::l, holds<Instruction::lineUp>},
    {taxiOut, "HoldShort", Key::h, holds<Instruction::holdShort>},
    {taxiShort, "HoldShort", Key::h, holds<Instruction::holdShort>},
    {taxiShort, "Cross", Key::c, holds<Instruction::cross>},
    {downWind, "Faster", Key::f, flies<SpeedAdjustment::faster>},
    {final, "Faster", Key::f, flies<SpeedAdjustment::faster>},
    {climbout, "Faster", Key::f, flies<SpeedAdjustment::faster>},
    {baseLeg, "Slower", Key::s, flies<SpeedAdjustment::slower>},
    {goAround, "Slower", Key::s, flies<SpeedAdjustment::slower>},
    {runwayChange, "Slower", Key::s, flies<SpeedAdjustment::slower>},
    {final, "GoAround", Key::g, [](const Aircraft& ac) { return ac.flightPhase == goAround; }},
    {landingRoll, "ExpediteOff", Key::e, [](const Aircraft& ac) { return ac.expeditingOff; }},
};

TEST_F(Instructing, EveryOrderCanBeGivenByItsButtonAndByItsKey) {
    beginEmpty();
    // All the orders are given during a pause, and must be obeyed all the same.
    shift->pauseFunction();
    for (const Order& order : orders) {
        for (const bool byKey : {false, true}) {
            if (byKey && !order.key)
                continue;
            SCOPED_TRACE(std::string{nameOf(order.phase)} + ' ' + order.button + (byKey ? " by key" : ""));
            Aircraft& ac = *shift->spawnArrival();
            ac.flightPhase = order.phase;
            // A new aircraft already holds short, so the HoldShort rows would pass without any
            // order. Another instruction is set first to give the order something to change.
            if (order.obeyed(ac))
                ac.instruction = Instruction::lineUp;
            ASSERT_FALSE(order.obeyed(ac));

            open(ac);
            if (byKey)
                rig.pressKey(*order.key);
            else
                EXPECT_TRUE(rig.tap(panel() + "/Panel/" + order.button));
            EXPECT_TRUE(order.obeyed(ac));
            // Giving an order closes the panel, whichever way it was given.
            EXPECT_EQ(selected(), nullptr);
            // The h key also switches to full screen. While a panel is open it must mean HoldShort
            // and nothing else.
            EXPECT_FALSE(GameManager::fullScreenOn);
            // The 16 rows make 31 runs, as one has no key, and the pool holds 30 aircraft. Each
            // run therefore has to give its slot back.
            ac.removeExpiredAircraft();
        }
    }
}

TEST_F(Instructing, TheButtonAndTheKeyEachExtendTheApproach) {
    beginEmpty();
    Aircraft& ac = *shift->spawnArrival();
    // Held by reference, so that later reads see the waypoint where each extension has moved it,
    // while `atFirst` keeps the starting value.
    const Waypoint& turn = ac.aircraftPath->point(RoutePoint::lb);
    const float atFirst = turn.x;
    open(ac);
    ASSERT_TRUE(rig.tap("Panel_Inbound/Panel/Extend"));
    const float extension = turn.x - atFirst;
    // The size alone is tested, since the sign depends on which way the leg runs.
    EXPECT_GT(std::abs(extension), 100);
    open(ac);
    rig.pressKey(Key::e);
    // The key must move the turn by as much as the button did, and on top of it, which makes twice
    // the first extension.
    EXPECT_NEAR(turn.x, atFirst + 2 * extension, 0.1f);
}

TEST_F(Instructing, ARollIsAbortedAndAJamIsBrokenByTheirButtons) {
    begin();
    Aircraft& departure = slot(0);
    departure.assignTaxi(1);
    departure.takeoff();
    departure.trafficJam(); // Out of every arrival's reach.
    // The takeoff is counted while the roll can still be aborted, so the abort has to take it off
    // again.
    ASSERT_TRUE(rig.waitUntil([] { return Stats::sessionTakeoffs == 1; }, 300));
    open(departure);
    ASSERT_TRUE(rig.tap("Panel_Takeoff/Panel/Abort"));
    EXPECT_EQ(Stats::sessionTakeoffs, 0);

    Aircraft& arrival = inView(1000, taxiIn);
    open(arrival);
    EXPECT_FALSE(shown("Panel_TaxiIn/Panel/trafficJam"));
    // The trafficJam button is hidden until the aircraft gives way to another, so the panel is
    // opened once before this and once after.
    arrival.giveWayTo(slot(1));
    open(arrival);
    ASSERT_TRUE(rig.tap("Panel_TaxiIn/Panel/trafficJam"));
    EXPECT_TRUE(arrival.taxiAnyway);
}

TEST_F(Instructing, AKeyOutsideItsPhasesOnlyClosesThePanel) {
    beginEmpty();
    Aircraft& ac = inView();
    // Each key is a valid order in some other phase: t in taxiOut, c in taxiShort and l in
    // taxiOut.
    for (const auto& [phase, key] : {std::pair{taxiShort, Key::t}, {taxiOut, Key::c}, {taxiIn, Key::l}}) {
        ac.flightPhase = phase;
        open(ac);
        rig.pressKey(key);
        // This is the instruction the aircraft started with, so the key has changed nothing.
        EXPECT_EQ(ac.instruction, Instruction::holdShort) << nameOf(phase);
        EXPECT_EQ(selected(), nullptr);
    }
}

TEST_F(Instructing, AtLosAngelesTheSideGatesOfferOnlyTheirOwnRunwaysUntilThePushbackEnds) {
    begin({.airport = Airport::LosAngeles});
    // Gate, number of buttons offered, and the runway that button C stands for there: 4 from gate
    // 1, 3 from gate 5 and 2 from gate 8.
    for (const auto& [gate, buttons, runwayOfC] : {std::tuple{1, 2u, 4}, {5, 4u, 3}, {8, 2u, 2}}) {
        Aircraft& ac = slot(gate - 1);
        open(ac);
        EXPECT_EQ(offered().size(), buttons) << gate;
        ASSERT_TRUE(rig.tap("Panel_RequestingTaxi/Panel/runwayC"));
        EXPECT_EQ(ac.departureRunway, runwayOfC) << gate;
        // The taxi order has been given, but the pushback is still under way, so the same panel
        // comes up and the runway could be changed.
        open(ac);
        EXPECT_EQ(panel(), "Panel_RequestingTaxi");
    }
}

TEST_F(Instructing, ARadarTapOpensAPanelThatItsOwnReleaseLeavesOpen) {
    begin();
    auto& target = createObject("target").add<RadarTargetClickScript>();
    target.aircraftNumber = 3;
    target.targetClicked();
    // Stands for the release of the press that hit the radar target, which must not count as a tap
    // beside the panel. The same tap after a pause does close it.
    rig.tap({200, 650});
    EXPECT_EQ(selected(), &slot(3));
    rig.wait(0.3f);
    rig.tap({200, 650});
    EXPECT_EQ(selected(), nullptr);

    rig.wait(0.2f);
    // Four aircraft are in play at the start, so slot 20 is empty and neither flag may be set.
    target.aircraftNumber = 20;
    target.targetClicked();
    EXPECT_FALSE(dispatcher().panelIsOpen || dispatcher().openedPanelByRadar) << "that one is out of play";
}

TEST_F(Instructing, WindowsPauseTheShiftAndBringBackOnlyTheTagsOfAircraftInPlay) {
    begin();
    shift->openSettings();
    // Pressing play while the settings window is open must not start the clock.
    shift->playFunction();
    EXPECT_EQ(gameClock().rate(), 0);
    EXPECT_FALSE(slot(0).aircraftLabel->active());
    shift->closeSettings();
    EXPECT_EQ(gameClock().rate(), 1);
    // Every slot has a tag, but just the four parked aircraft may get theirs back.
    EXPECT_EQ(std::ranges::count_if(shift->aircraftLabelList, [](const auto& tag) { return tag->active(); }),
              4);
}

TEST_F(Instructing, TheTowerAndThresholdViewsComeBackAsTheyWereLeft) {
    begin();
    // Reads whichever camera is the main one at the moment, so one lambda serves all the views.
    const auto yaw = [] { return Camera::main().transform().localEulerAngles().y; };
    shift->transform().setLocalEulerAngles({0, 200, 0});
    shift->toggleCameras(2);
    EXPECT_EQ(yaw(), 325);
    // A pilot's view comes in between, and leaving it must not overwrite the 200 of the tower or
    // the 325 of the threshold.
    dispatcher().openAircraftPanel(slot(0));
    handlers().pilotCam();
    shift->toggleCameras(1);
    EXPECT_EQ(yaw(), 200);
    shift->toggleCameras(2);
    EXPECT_EQ(yaw(), 325);

    shift->toggleCameras(3);
    const float skyYaw = yaw();
    shift->toggleCameras(1);
    EXPECT_EQ(yaw(), 200);
    shift->toggleCameras(2);
    EXPECT_EQ(yaw(), skyYaw) << "the view passed over on the way down takes the sky view's yaw";
}

} // namespace
} // namespace zv
