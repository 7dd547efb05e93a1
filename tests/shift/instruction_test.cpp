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
    static std::string panel() {
        const Object* content = dispatcher().panels().shown();
        return content ? content->parent()->name() : "";
    }
    void open(Aircraft& ac) {
        dispatcher().closeAircraftPanel();
        rig.wait(0.2f);
        dispatcher().openAircraftPanel(ac, middle());
        rig.step();
    }
    static std::vector<std::string> offered() {
        std::vector<std::string> names;
        for (const Button* button : dispatcher().panels().shown()->getAllBelow<Button>())
            if (button->interactable && button->object().name() != "Close")
                names.push_back(button->object().name());
        return names;
    }
    AircraftPanel& handlers() const { return shift->object().require<AircraftPanel>(); }
};

TEST_F(Instructing, ATapPicksWithinItsRadiusAndADragOrASecondTapDoesNot) {
    beginEmpty();
    Aircraft& ac = inView();
    rig.tap(middle() + Vec2{107, 0});
    EXPECT_EQ(selected(), nullptr);
    rig.drag(middle(), middle() + Vec2{6, 0}, 1);
    EXPECT_EQ(selected(), nullptr);
    rig.tap(middle() + Vec2{-90, 0});
    EXPECT_EQ(selected(), &ac);
    EXPECT_TRUE(ac.planeIsSelected);

    rig.tap({200, 500});
    EXPECT_EQ(panel(), "");
    EXPECT_FALSE(ac.planeIsSelected);
    rig.click(middle(), PointerButton::secondary);
    EXPECT_TRUE(ac.showAlternateTagInfo);
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(Instructing, AnEarlierPickThatHasLeftOrIsBehindTheCameraCannotWin) {
    beginEmpty();
    Aircraft& gone = inView();
    inView(-1000);
    rig.tap(middle());
    ASSERT_EQ(selected(), &gone);
    gone.removeExpiredAircraft();
    EXPECT_EQ(panel(), "");

    rig.wait(0.2f);
    rig.tap(middle());
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(Instructing, TheHotZoneTakesOverWithWhoeverHasWaitedLongestAndButtonsFollow) {
    begin();
    slot(0).timeStartedWaitingAtGate = -20;
    slot(0).removeExpiredAircraft();
    slot(2).timeStartedWaitingAtGate = -10;
    dispatcher().openAircraftPanel(slot(1), middle());
    rig.tap(clickScript::hotZone().centre());
    EXPECT_EQ(selected(), &slot(2));
    EXPECT_FALSE(slot(1).planeIsSelected);

    ASSERT_TRUE(rig.tap("Panel_RequestingTaxi/Panel/runwayA"));
    EXPECT_EQ(slot(2).flightPhase, taxiOut);
    handlers().assignTaxi(1);
    EXPECT_EQ(slot(1).flightPhase, requestingTaxi) << "with no panel open, a button instructs nobody";
}

TEST_F(Instructing, EachPhaseHasItsPanelWithTheStandingClearanceDisabled) {
    using testing::UnorderedElementsAre;
    beginEmpty();
    Aircraft& ac = inView();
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
    ac.immediateTakeoff();
    open(ac);
    EXPECT_THAT(offered(), UnorderedElementsAre("pilotCam", "HoldShort", "LineUp", "TakeOff"));
    ac.flightPhase = takeoff;
    ac.speed = 110.5f;
    open(ac);
    EXPECT_THAT(offered(), UnorderedElementsAre("pilotCam"));
}

TEST_F(Instructing, AnOpenPanelFollowsItsAircraftIntoAnyNewPhase) {
    begin();
    Aircraft& ac = *shift->spawnArrival();
    open(ac);
    ASSERT_TRUE(rig.tap("Panel_Inbound/Panel/Change Runway"));
    rig.wait(0.3f);
    ASSERT_EQ(panel(), "Panel_RunwayChange");
    EXPECT_EQ(textOf("Panel_RunwayChange/Panel/runwayA/Text"), "RUNWAY 30");
    EXPECT_FALSE(shown("Panel_RunwayChange/Panel/runwayB"));

    ac.emergency3MinuteCrashTimerComplete();
    rig.wait(0.3f);
    EXPECT_EQ(panel(), "") << "no button may rescue a doomed aircraft";
}

TEST_F(Instructing, AKeyActsOnlyInItsPhasesAndAlwaysClosesThePanel) {
    beginEmpty();
    const std::tuple<FlightPhase, Key, Instruction> cases[] = {
        {taxiOut, Key::l, Instruction::lineUp},    {pastHoldLine, Key::t, Instruction::takeoff},
        {taxiShort, Key::t, Instruction::takeoff}, {taxiShort, Key::h, Instruction::holdShort},
        {taxiOut, Key::c, Instruction::holdShort}, {taxiShort, Key::c, Instruction::cross},
        {taxiOut, Key::h, Instruction::holdShort}};
    Aircraft& ac = inView();
    for (const auto& [phase, key, instruction] : cases) {
        ac.flightPhase = phase;
        open(ac);
        rig.pressKey(key);
        EXPECT_EQ(ac.instruction, instruction) << nameOf(phase);
        EXPECT_EQ(selected(), nullptr);
        EXPECT_FALSE(GameManager::fullScreenOn);
    }
}

TEST_F(Instructing, ARadarTapOpensAPanelThatItsOwnReleaseLeavesOpen) {
    begin();
    auto& target = createObject("target").add<RadarTargetClickScript>();
    target.aircraftNumber = 3;
    target.targetClicked();
    rig.tap({200, 650});
    EXPECT_EQ(selected(), &slot(3));
    rig.wait(0.3f);
    rig.tap({200, 650});
    EXPECT_EQ(selected(), nullptr);

    rig.wait(0.2f);
    target.aircraftNumber = 20;
    target.targetClicked();
    EXPECT_FALSE(dispatcher().panelIsOpen || dispatcher().openedPanelByRadar) << "that one is out of play";
}

TEST_F(Instructing, WindowsPauseTheShiftAndBringBackOnlyTheTagsOfAircraftInPlay) {
    begin();
    shift->openSettings();
    shift->playFunction();
    EXPECT_EQ(gameClock().rate(), 0);
    EXPECT_FALSE(slot(0).aircraftLabel->active());
    shift->closeSettings();
    EXPECT_EQ(gameClock().rate(), 1);
    EXPECT_EQ(std::ranges::count_if(shift->aircraftLabelList, [](const auto& tag) { return tag->active(); }),
              4);
}

TEST_F(Instructing, TheTowerAndThresholdViewsComeBackAsTheyWereLeft) {
    begin();
    const auto yaw = [] { return Camera::main().transform().localEulerAngles().y; };
    shift->transform().setLocalEulerAngles({0, 200, 0});
    shift->toggleCameras(2);
    EXPECT_EQ(yaw(), 325);
    dispatcher().openAircraftPanel(slot(0));
    handlers().pilotCam();
    shift->toggleCameras(1);
    EXPECT_EQ(yaw(), 200);
    shift->toggleCameras(2);
    EXPECT_EQ(yaw(), 325);
}

} // namespace
} // namespace zv
