/*
 * Gives tower orders to one aircraft and compares the voice clips that the mixer played with the
 * expected reply. answerTo counts the words spoken so far, lets a lab::Desk carry out the orders,
 * and passes the count to listen, which waits for the frequency to fall quiet and returns only the
 * newer words. The waits run through flyUntil, which keeps removing other traffic so that it
 * cannot talk or get in the way. arrive or departFromAGate has to come first, since they set the
 * aircraft that the other helpers use.
 */
#include "aircraft/set_aircraft_properties.h"
#include "presentation/sound/sounds.h"
#include "shift/emergency.h"
#include "support/shift_fixture.h"

#include <fmt/format.h>

namespace zv {
namespace {

using enum FlightPhase;

/// One airliner at Kingston, with the frequency to itself.
class ReadBacks : public ShiftFixture {
protected:
    /// Spawn rows on the downwind leg of runway 30.
    static constexpr int toTheNorthApron = 1;
    static constexpr int toTheSouthApron = 4;

    // The spawn row is applied after the spawn and so replaces whatever path the arrival was
    // given; the row decides which apron the flight is bound for.
    void arrive(int spawnRow) {
        beginEmpty();
        ac = shift->spawnArrival();
        makeItBuzz218();
        SetAircraftProperties::setArrivalPath(*ac, shift->routes->spawnRow(spawnRow));
    }

    void departFromAGate() {
        begin();
        ac = &slot(0);
        makeItBuzz218();
        ac->assignTaxi(1);
        ac->takeoff();
    }

    // The other aircraft are removed at each check and not just once, because the shift may bring
    // in new ones during a long wait.
    bool flyUntil(const std::function<bool()>& condition, float seconds = 400) {
        return rig.waitUntil(
            [&] {
                for (const Ref<Aircraft>& other : shift->aircraftScriptList)
                    if (other != ac && other->object().active())
                        other->removeExpiredAircraft();
                return condition();
            },
            seconds);
    }

    bool reaches(FlightPhase phase) {
        return flyUntil([&] { return ac->flightPhase == phase; });
    }

    /// The words after the callsign, of what is on the air or comes on it within three seconds.
    std::string listen(std::size_t from) {
        const Sounds& sounds = shift->object().require<Sounds>();
        // Running out of time here is no failure. If nothing comes on the air, the next wait ends
        // at once and the result is a bare question mark, which fails the caller's comparison.
        flyUntil([&] { return sounds.frequencyActive(); }, 3);
        flyUntil([&] { return !sounds.frequencyActive(); });
        std::vector<std::string> words = spoken();
        // spoken gives the whole history, so the count must come from an earlier call for the same
        // aircraft and be no larger than the list.
        words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(from));
        // Removed only after the cut, because the count in from includes these clips as well.
        std::erase(words, "cockpit");

        const std::string callsign = "buzz two one eight ";
        const std::string sentence = fmt::format("{}", fmt::join(words, " "));
        // The clips buzz, two, one, eight, roger become "roger". Anything that does not open with
        // this callsign keeps its full wording behind a question mark, so the failure message
        // shows what was heard.
        return sentence.starts_with(callsign) ? sentence.substr(callsign.size()) : "? " + sentence;
    }

    std::string answerTo(std::initializer_list<std::string_view> buttons) {
        // Taken before the orders, since the reply may begin while the desk is still at work.
        const std::size_t from = spoken().size();
        lab::Desk desk{dispatcher()};
        for (const std::string_view button : buttons)
            desk.order(*ac, button);
        flyUntil([&] {
            // The desk works from inside the condition, so it gets a turn at each check while the
            // shift runs on.
            desk.work();
            return desk.idle();
        });
        return listen(from);
    }

    std::vector<std::string> spoken() const { return mixer.playedFrom(fmt::format("voices{}/", ac->voice)); }

    Aircraft* ac = nullptr;

private:
    // listen strips this callsign in its spoken form, so the two have to change together.
    void makeItBuzz218() {
        ac->callsign = "BZZ218";
        ac->aircraftType = AircraftType::B737;
    }
};

TEST_F(ReadBacks, FollowEveryInstructionFromTheCircuitToTheTakeoff) {
    arrive(toTheSouthApron);
    EXPECT_EQ(answerTo({"Faster"}), "speed_up");
    EXPECT_EQ(answerTo({"Slower"}), "slow_down");
    EXPECT_EQ(answerTo({"Extend"}), "roger");
    ASSERT_TRUE(reaches(landingRoll));
    EXPECT_EQ(answerTo({"ExpediteOff"}), "expedite_off runway three zero");
    ASSERT_TRUE(reaches(taxiShort));
    EXPECT_EQ(answerTo({"Cross"}), "cross runway three zero");
    EXPECT_EQ(answerTo({"HoldShort"}), "hold_short runway three zero");
    // The order tested last was to hold short, so crossing is cleared once more to let the
    // aircraft get to its gate.
    answerTo({"Cross"});

    ASSERT_TRUE(reaches(loading));
    // The pilot makes this call unasked, so the words are counted by hand before the phase
    // changes, where answerTo would have waited for an order.
    const std::size_t before = spoken().size();
    ASSERT_TRUE(reaches(requestingTaxi));
    EXPECT_EQ(listen(before), "request_taxi");
    EXPECT_EQ(answerTo({"runwayA"}), "on_the_pushback");
    EXPECT_EQ(answerTo({"LineUp"}), "line_up runway three zero");
    EXPECT_EQ(answerTo({"HoldShort"}), "hold_short runway three zero");
    EXPECT_EQ(answerTo({"TakeOff"}), "cleared_for_takeoff runway three zero");
    EXPECT_EQ(answerTo({"iTakeOff"}), "cleared_immediate_takeoff runway three zero");
}

TEST_F(ReadBacks, FollowAGoAroundAndTheRunwayGivenAfterIt) {
    arrive(toTheNorthApron);
    ASSERT_TRUE(reaches(final));
    EXPECT_EQ(answerTo({"GoAround"}), "going_around");
    EXPECT_EQ(answerTo({"Change Runway", "runwayA"}), "will_land runway three zero");
}

TEST_F(ReadBacks, DeclareEachEmergency) {
    using enum EmergencyType;
    const struct {
        EmergencyType type;
        bool departing;
        std::string call;
    } cases[] = {
        {fuel, false, "will_land runway three zero"}, {cheetah, false, "will_land runway three zero"},
        {hydraulic, false, "hydraulic_failure"},      {engine_fire, false, "engine_fire"},
        {fire_on_board, false, "fire_on_board"},      {medical_issue, false, "medical_emergency"},
        {engine_failure, true, "engine_failure"},     {birdstrike, true, "birdstrike"},
        {blown_tire, true, "abort_takeoff"},          {cheetah, true, "returning_to_land runway three zero"},
    };
    for (const auto& [type, departing, call] : cases) {
        departing ? departFromAGate() : arrive(toTheNorthApron);
        // Fetched again in each round, because arrive and departFromAGate begin the shift anew.
        auto& emergency = shift->object().require<Emergency>();
        emergency.emergencyPreSetup(*ac, type);
        ASSERT_TRUE(flyUntil([&] { return emergency.begun() == 1; })) << nameOf(type);
        // One that turns back goes straight on to read back its runway.
        EXPECT_THAT(listen(spoken().size()), testing::StartsWith(call)) << nameOf(type);
    }
}

} // namespace
} // namespace zv
