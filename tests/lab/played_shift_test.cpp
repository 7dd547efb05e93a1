/*
 * Lets a simulated controller play whole shifts and judges them by their digest, outcome, stuck
 * aircraft and trace. PlayedShift joins a rig to a controller of a given style, and play() moves
 * both on. The last test goes through the play command itself, reads its trace line by line and
 * compares it with the count kept in Stats.
 */
#include "engine/json.h"
#include "lab/commands.h"
#include "support/shift_fixture.h"
#include "support/temp_folder.h"

#include <fstream>
#include <map>

namespace zv::lab {
namespace {

using APlayedShift = ShiftFixture;

TEST(Seeds, OneSeedGivesOneShift) {
    const auto digest = [](std::uint64_t seed) {
        Rig rig{{.seed = seed}};
        PlayedShift played{rig, {.emergencyRate = 3, .trafficRate = 10}, Style::reckless};
        played.play(180);
        EXPECT_EQ(rig.brokenSteps(), 0);
        return played.digest();
    };
    // Seed 2 runs between the two runs of seed 1, so anything one shift left behind for the next
    // would show as a different digest.
    const std::uint64_t first = digest(1);
    EXPECT_NE(digest(2), first);
    EXPECT_EQ(digest(1), first);
}

TEST_F(APlayedShift, TheCarefulControllerWinsATimeTrial) {
    PlayedShift played{rig, {.mode = GameMode::timeTrial}};
    played.play(901);
    EXPECT_EQ(played.controller().outcome(), KingstonJamaica::Outcome::success);
    EXPECT_GE(Stats::sessionMovements(), 30);
    EXPECT_THAT(played.stuck(), testing::IsEmpty());
}

TEST_F(APlayedShift, AnAircraftIsStuckOnlyIfNoClearanceWouldMoveIt) {
    beginEmpty();
    // Two pairs stand 900 apart, with taxiOut and taxiIn exchanged between them. Two of the four
    // aircraft must be reported and the others not.
    place({0, 0, 0}, 0, 0, FlightPhase::taxiOut);
    place({0, 0, -100}, 0, 20, FlightPhase::taxiIn);
    place({900, 0, 0}, 0, 0, FlightPhase::taxiIn);
    place({900, 0, -100}, 0, 20, FlightPhase::taxiOut);
    GameManager::busyness = -1000;
    StuckWatch watch;
    // The watch is shown the shift once a second, because a single look cannot tell a lasting stop
    // from a short one.
    for (int second = 0; second < 310; ++second) {
        rig.wait(1);
        watch.look(*shift);
    }
    using testing::HasSubstr;
    EXPECT_THAT(watch.stuck(),
                testing::UnorderedElementsAre(HasSubstr("slot 26 B737"), HasSubstr("slot 27 B737")));
}

// At Vancouver some circuits pass over the runway where its landings are counted, before the aircraft comes
// round to land on it: only the landing counts.
TEST(Trace, HasALineForEachLandingAsItIsCountedAndOneForEachAircraftThatComesDown) {
    const TempFolder folder;
    Arguments arguments;
    // The command is run directly, so each option first gets its default here. A missing default
    // is a null pointer, from which no string may be made.
    for (const Command::Option& option : playCommand.options)
        arguments.values[option.name] = option.fallback ? option.fallback : "";
    for (const auto& [name, value] : {std::pair{"airport", "Vancouver"},
                                      {"pattern", "A"},
                                      {"mode", "continuousPlay"},
                                      {"minutes", "25"},
                                      {"seed", "1"},
                                      {"controller", "reckless"}})
        arguments.values[name] = value;
    arguments.values["trace"] = folder / "trace";
    // Keeps the command's own output out of the test's; the captured text is dropped.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(playCommand.run(arguments));
    testing::internal::GetCapturedStdout();

    std::ifstream trace{folder / "trace"};
    int landings = 0;
    int roundTrips = 0;
    // For each slot that is between the flare and the taxi to its gate, the landings counted since the flare.
    std::map<int, int> landingsOf;
    for (std::string line; std::getline(trace, line);) {
        const JsonValue entry = JsonValue::parse(line, "trace");
        const int slot = entry["slot"].integer();
        const std::string& phase = entry["phase"].text();
        // Lines with an event report a counted landing; the others are read for their phase.
        if (entry.find("event")) {
            EXPECT_THAT(phase, testing::AnyOf("flare", "landingRoll")) << line;
            ++landings;
            // Must come before the increment, which would itself create the entry for the slot.
            EXPECT_TRUE(landingsOf.contains(slot)) << line;
            ++landingsOf[slot];
        } else if (phase == "flare") {
            // A new flare starts again from 0, so an aircraft that goes round is judged by its
            // last approach.
            landingsOf[slot] = 0;
        } else if (phase == "taxiIn" && landingsOf.contains(slot)) {
            EXPECT_EQ(landingsOf[slot], 1) << line;
            ++roundTrips;
            // Forgotten once it taxis in, so a later taxiIn line for the slot is not counted again
            // without a new flare.
            landingsOf.erase(slot);
        }
    }
    EXPECT_EQ(landings, Stats::sessionLandings);
    // Without a minimum, a trace with hardly any landings would pass.
    EXPECT_GE(roundTrips, 20);
}

} // namespace
} // namespace zv::lab
