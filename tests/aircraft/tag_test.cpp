/*
 * Checks the words, colour, place and visibility of the tag that goes with an aircraft. Most tests
 * stand an aircraft still, set its phase, clearance or position directly, run one step and read
 * the label, since the tag takes up a change when the step runs. Placement is measured in screen
 * pixels against the camera in shift.cam1, so the camera's angle matters as much as the aircraft's
 * position.
 */
#include "engine/graphics/camera.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/game_manager.h"
#include "support/aircraft_fixture.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using enum FlightPhase;

class Tag : public AircraftFixture {
protected:
    Aircraft& standingAt(Vec3 position, std::vector<Leg> legs = {}) {
        Aircraft& ac = placedAt(position, disabled, std::move(legs), AircraftType::DH8);
        // Without speed the aircraft stays where the test puts it, and the number after the flight
        // in the tag is 0.
        ac.setSpeed(0);
        return ac;
    }

    static Object& panelOf(const Aircraft& ac) { return ac.aircraftLabel->child("DataTagPanel"); }
};

TEST_F(Tag, WordsFollowThePhaseAndTheClearance) {
    struct Case {
        FlightPhase phase;
        Instruction instruction;
        const char* tag;
        const char* panel;
    };
    constexpr Instruction hold = Instruction::holdShort;
    Aircraft& ac = standingAt({0, 0, 0});
    ac.runwayCrossing = "12";
    // One aircraft goes through all the rows, so each step has to replace the words of the row
    // before. The clearance counts only in some phases: cross turns HOLD into CROSS in taxiShort,
    // and lineUp changes taxiOut to the words that pastHoldLine shows even on holdShort. Loading
    // and requestingTaxi show no speed.
    for (const Case& c : {
             Case{taxiIn, hold, "TAXIING\nTO GATE\nF27 0", "AIRCRAFT WILL PARK AT NORTH TERMINAL"},
             {loading, hold, "LOADING\nF27", "NOT READY FOR DEPARTURE"},
             {requestingTaxi, hold, "READY\nF27", "ASSIGN A DEPARTURE RUNWAY"},
             {taxiShort, hold, "HOLD 12\nF27 0", " TAXIING FOR NORTH TERMINAL"},
             {taxiShort, Instruction::cross, "CROSS 12\nF27 0", " TAXIING FOR NORTH TERMINAL"},
             {taxiOut, hold, "TAXI TO\nRWY 09\nF27 0", "WILL HOLD SHORT RUNWAY 09"},
             {taxiOut, Instruction::lineUp, "LINE UP\nRWY 09\nF27 0", "WILL LINE UP ON RUNWAY 09"},
             {pastHoldLine, hold, "LINE UP\nRWY 09\nF27 0", "WILL LINE UP ON RUNWAY 09"},
             {pastHoldLine, Instruction::takeoff, "DEP 09\nF27 0", "WILL TAKEOFF RUNWAY 09"},
             {rotate, hold, "DEP 09\nF27 0", "AIRCRAFT IS DEPARTING RUNWAY 09"},
             {climbout, hold, "CLIMB\nF27 0", "AIRCRAFT HAS DEPARTED"},
             {runwayChange, hold, "CHANGE\nRUNWAY\nF27 0", "ASSIGN NEW LANDING RUNWAY"},
             {goAround, hold, "GOING\nAROUND\nF27 0", "CLIMBING ON RUNWAY HEADING"},
             {runwayExcursion, hold, "GOING\nAROUND\nF27 0", "CLIMBING ON RUNWAY HEADING"},
         }) {
        ac.flightPhase = c.phase;
        ac.instruction = c.instruction;
        rig.step();
        EXPECT_EQ(ac.aircraftLabelText->text, c.tag);
        EXPECT_EQ(ac.panelContent, c.panel);
    }
}

TEST_F(Tag, TheCrossingTextDependsOnTheAirport) {
    using enum ArrivalOrDeparture;
    for (const auto& [airport, direction, text] : {
             std::tuple{Airport::KingstonJamaica, departure, "SOUTH TERMINAL: TAXIING FOR RUNWAY 09"},
             {Airport::Boston, departure, "DEPARTURE RUNWAY 09"},
             {Airport::Boston, arrival, "WILL HOLD FOR RUNWAY 99C"},
             {Airport::Castlegar, arrival, "AIRCRAFT WILL PARK AT TANKER BASE"},
         }) {
        // Set before the aircraft is placed, so that nothing is built for the airport of the row
        // before.
        GameManager::airport = airport;
        Aircraft& ac = standingAt({0, 0, 0});
        ac.flightPhase = taxiShort;
        ac.arrivalOrDeparture = direction;
        ac.apron = 2;
        rig.step();
        EXPECT_EQ(ac.panelContent, text);
    }
}

TEST_F(Tag, DistanceIsInTenthsWithHalvesGoingToEven) {
    // The rows fit 2850 units of ground to one on the tag, with 2 added on downWind: 5985 / 2850 +
    // 2 = 4.1. On baseLeg 712.5 gives exactly 0.25, which goes to the even 0.2. The height of 500
    // does not count, or that row would come to about 0.31.
    for (const auto& [phase, distance, shown] : {std::tuple{downWind, 5700.0f, "4.0"},
                                                 {downWind, 5985.0f, "4.1"},
                                                 {final, 1425.0f, "0.5"},
                                                 {baseLeg, 712.5f, "0.2"}}) {
        Aircraft& ac = standingAt({0, 500, 0}, {{RoutePoint::threshold, {0, 0, distance}}});
        ac.flightPhase = phase;
        rig.step();
        EXPECT_EQ(ac.aircraftLabelText->text, std::string("ARR 09\nF27 0\nDIST ") + shown);
    }
}

TEST_F(Tag, ANewRunwayOrSpeedShowsInTheNextStep) {
    Aircraft& ac = standingAt({0, 0, 0});
    ac.flightPhase = taxiShort;
    // This step puts the first text up, so the ones after it show that a change alone, with the
    // phase as it was, is enough to renew the text.
    rig.step();
    ac.runwayCrossing = "04R";
    rig.step();
    EXPECT_EQ(ac.aircraftLabelText->text, "HOLD 04R\nF27 0");
    ac.setSpeed(12.5f);
    rig.step();
    EXPECT_EQ(ac.aircraftLabelText->text, "HOLD 04R\nF27 12");
}

TEST_F(Tag, ItsColourShowsTheSpeedSettingUnlessItIsSelected) {
    Aircraft& ac = arrival();
    ac.assignedFaster();
    ac.planeIsSelected = true;
    // A colour put on by hand, which the step must leave alone while the aircraft is selected,
    // although a faster speed is assigned.
    ac.aircraftLabelText->colour = colours::green;
    rig.step();
    EXPECT_EQ(ac.aircraftLabelText->colour, colours::green);
    ac.planeIsSelected = false;
    rig.step();
    EXPECT_EQ(ac.aircraftLabelText->colour, (Colour{0.96f, 0.298f, 0.298f}));
}

TEST_F(Tag, ItSitsBesideItsAircraftWithTheLeaderLineBetweenThem) {
    Aircraft& ac = standingAt({0, 0, 220});
    shift.cam1->fieldOfView = 30;
    // The aircraft is in the middle of the view, so the offset is the panel's distance from it.
    // The line carries the name of the panel side that faces the aircraft: a panel 280 to the left
    // uses line_right.
    for (const auto& [side, offset, line] : {std::tuple{ArrowDirection::down, Vec2{0, 140}, "line_down"},
                                             {ArrowDirection::left, Vec2{-280, 0}, "line_right"},
                                             {ArrowDirection::right, Vec2{280, 0}, "line_left"}}) {
        ac.changeArrowDirection(side);
        rig.step();
        EXPECT_LT(glm::distance(Vec2{panelOf(ac).transform().position()}, screen().size() / 2.0f + offset),
                  0.01)
            << line;
        for (const std::string_view other : {"line_down", "line_left", "line_right"})
            EXPECT_EQ(panelOf(ac).child(other).active(), other == line);
    }
}

TEST_F(Tag, ItStaysWithItsAircraftWhenThePlayerLooksRoundDuringAPause) {
    Aircraft& ac = standingAt({0, 0, 1000});
    rig.step();
    dispatcher.pauseState = true;
    // The camera turns right, so the aircraft, which has not moved, slides to the left of the
    // picture and the tag must follow although the game is paused.
    shift.cam1->transform().setEulerAngles({0, 20, 0});
    rig.step();
    EXPECT_LT(panelOf(ac).transform().position().x, screen().size().x / 2 - 100);
}

TEST_F(Tag, ItHidesBeyondSixtyDegreesOffTheView) {
    Aircraft& ac = standingAt({0, 0, 0});
    // The limit itself still shows. The order also makes the tag come back after being hidden, and
    // 180 covers an aircraft behind the camera, which a plain projection would mirror into the
    // picture.
    for (const auto& [angle, shown] : {std::pair{61.0f, false}, {60.0f, true}, {180.0f, false}}) {
        ac.transform().setPosition(atHeight(1000.0f * headingVector(angle), 0));
        rig.step();
        EXPECT_EQ(ac.aircraftLabel->require<Canvas>().enabled(), shown) << angle;
    }
}

TEST_F(Tag, AHiddenBackingIsBackForTheSlotsNextFlight) {
    Aircraft& ac = arrival();
    // The reference is used again after the respawn, so the test relies on the slot keeping its
    // label from one flight to the next.
    const Image& backing = panelOf(ac).child("Image").require<Image>();
    ac.toggleTag();
    EXPECT_EQ(backing.colour.a, 0);
    ac.removeExpiredAircraft();
    spawn(ac);
    EXPECT_EQ(backing.colour.a, 1);
}

} // namespace
} // namespace zv
