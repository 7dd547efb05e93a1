/*
 * Follows a result from the end of a game to its board and back into the tables. Submission loads
 * the submitting screen, types a name and compares the address that is sent. Tables opens a screen
 * that asks for three tables in turn, for 1, 7 and 30 days, where each reply given by answer()
 * lets the next request go out. Its tests run for three screen classes, which differ here in their
 * request headers and one line of the log. Airport, mode and totals are static and must be set
 * before the scene is loaded.
 */
#include "engine/ui/controls.h"
#include "leaderboards/boards.h"
#include "leaderboards/high_scores.h"
#include "scenes/menus/screens.h"
#include "state/stats.h"
#include "support/menu_fixture.h"

#include <fmt/format.h>

#include <set>

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The rows are numbered through all three tables, 100 to each, so row 225 is the 25th of the
// third.
std::string row(int number) {
    const auto cell = [number](const char* name) { return textOf(name + std::to_string(number)); };
    return fmt::format("{}|{}|{}", cell("rank"), cell("name"), cell("score"));
}

// An unused row shows a dash for its rank and leaves the other two cells blank.
const std::string emptyRow = "–||";

// Gives names n1, n2 and so on, with the number as the score. The doubled braces stand for single
// ones in fmt.
std::string entries(int count) {
    std::vector<std::string> list;
    for (int entry = 1; entry <= count; ++entry)
        list.push_back(fmt::format(R"({{"username": "n{0}", "score": {0}}})", entry));
    return fmt::format("[{}]", fmt::join(list, ","));
}

TEST(Boards, EveryBoardHasAnIdOfItsOwn) {
    std::set<int> ids;
    for (const Airport airport : allAirports)
        for (const GameMode mode : allGameModes)
            if (const auto id = boardOf(airport, mode))
                ids.insert(*id);
    // The set keeps different ids only. With 201 and 234 at its ends, 34 of them fill the range
    // without a gap, as 234 - 201 + 1 = 34.
    EXPECT_EQ(ids.size(), 34u);
    EXPECT_EQ(*ids.begin(), 201);
    EXPECT_EQ(*ids.rbegin(), 234);
}

TEST(Boards, ATimeIsMinutesAndWholeSeconds) {
    // Parts of a second are cut off, not rounded, and minutes run on past 59: 6000 seconds are
    // 100:00.
    for (const auto& [seconds, text] :
         {std::pair{0.0f, "0:00"}, {59.9f, "0:59"}, {61.5f, "1:01"}, {6000, "100:00"}})
        EXPECT_EQ(convertTimeForDisplay(seconds), text);
}

using Submission = MenuFixture;

TEST_F(Submission, SendsTheResultOfTheModeToItsBoard) {
    struct Case {
        Airport airport;
        GameMode mode;
        std::string shown;
        int board;
        int score;
    };
    // Landings and take-offs are added up, so the modes that count planes show and send 12 + 9 =
    // 21.
    Stats::sessionLandings = 12;
    Stats::sessionTakeoffs = 9;
    Stats::sessionScore = 4350;
    store().setFloat("regfireExtinguishTime", 99700);
    for (const Case& each : {Case{Airport::LaGuardia, GameMode::continuousPlay, "21 PLANES", 207, 21},
                             Case{Airport::Castlegar, GameMode::timeTrial, "21 PLANES", 233, 21},
                             Case{Airport::Boston, GameMode::move100, "4350 POINTS", 232, 4350},
                             Case{Airport::Castlegar, GameMode::fire, "", 222, 99700},
                             Case{Airport::Boston, GameMode::largeFire, "", 99999, 0}}) {
        GameManager::airport = each.airport;
        GameManager::gameMode = each.mode;
        // The date is sent in milliseconds: times 1000 this is 1700000000062.5. The fraction is
        // 1/16, which a double holds exactly.
        shell.now = 1'700'000'000.0625;
        rig.load("SubmitScore");
        const Text& points = requireObject("points").require<Text>();
        // The fire modes switch the label off, which is compared here as a blank text.
        EXPECT_EQ(points.enabled() ? points.text : "", each.shown);

        // The address must still carry the earlier time, because the date is taken when the screen
        // opens and not when the name is sent.
        shell.now += 300;
        // Blanks are dropped and the special characters are percent-encoded, with the ë as its two
        // UTF-8 bytes, C3 and AB.
        rig.type(" Zoë &co=1 #+");
        press("Submit");
        EXPECT_EQ(network.transfers.back()->address,
                  fmt::format("http://submit.test/assets/zvtk_scores/receiveData.php?levelmode={}"
                              "&username=Zo%C3%AB%26co%3D1%23%2B&score={}&date=1700000000062.5",
                              each.board, each.score));
    }
}

TEST_F(Submission, IsSentOnceAndLeadsToTheTablesEvenIfItFails) {
    rig.load("SubmitScore");
    rig.pressKey(Key::enter);
    // Neither a second Enter nor a tap on the button may send the result again while the first
    // request is under way.
    rig.pressKey(Key::enter);
    rig.tap("Submit");
    EXPECT_EQ(network.transfers.size(), 1u);
    answer("receiveData", WebResponse{"HTTP 500", 500, ""});
    EXPECT_EQ(scenes().current(), "HighScores");
}

TEST_F(Submission, TheMenuButtonWinsOverAnAnswerInTheSameStep) {
    rig.load("SubmitScore");
    press("Submit");
    // The click is sent in two halves. After the step only the release is still queued, so it
    // meets the answer in one step.
    const Vec2 button = middleOf("MainMenu");
    input().push(PointerButtonChanged{PointerButton::primary, true, button});
    rig.step();
    input().push(PointerButtonChanged{PointerButton::primary, false, button});
    answer("receiveData", "");
    EXPECT_EQ(scenes().current(), "Intro");
}

// Runs the same checks on whichever screen class is given, always with Castlegar as the airport.
template <class Screen>
class Tables : public MenuFixture {
protected:
    void open(GameMode mode) {
        // Registers the scene anew at each opening, so that it builds the screen class under test.
        scenes().add("Tables under test", [] {
            return ScenePlan{
                {[](Object& root) { menus::buildHighScores(root, root.add<Screen>("http://tables.test")); }}};
        });
        GameManager::airport = Airport::Castlegar;
        GameManager::gameMode = mode;
        rig.load("Tables under test");
    }

    static constexpr bool older = std::is_same_v<Screen, HighScoresBACKUP2>;
};

using TableScreens = testing::Types<HighScores, HighScoresBACKUP, HighScoresBACKUP2>;
TYPED_TEST_SUITE(Tables, TableScreens);

TYPED_TEST(Tables, AreFetchedInTurnAndAFailureSkipsOnlyItsOwn) {
    const std::string logged = logOf([this] {
        this->open(GameMode::continuousPlay);
        EXPECT_EQ(this->network.transfers.size(), 1u);
        this->answer("/assets/zvtk_scores/sendData.php?levelmode=223&days=1", entries(23));
        // The body holds five good entries, but the status is 404, so they must not be shown and
        // row 101 stays unused.
        this->answer("levelmode=223&days=7", WebResponse{"HTTP 404", 404, entries(5)});
        this->answer("levelmode=223&days=30", entries(30));
    });
    EXPECT_EQ(textOf("title"), "CASTLEGAR:  CONTINUOUS PLAY");
    EXPECT_THAT((std::array{row(1), row(23), row(24), row(101), row(225)}),
                ElementsAre("1|n1|1 planes", "23|n23|23 planes", emptyRow, emptyRow, "25|n25|25 planes"));

    const WebHeaders usual{
        {"Accept", "*/*"}, {"Content-Type", "application/json"}, {"User-Agent", "runscope/0.1"}};
    const WebHeaders older{{"Accept", "*/*"}, {"Accept-Encoding", "gzip, deflate"}};
    // this->older is the flag of the class, while the plain name means the list of headers
    // declared above.
    EXPECT_EQ(this->network.transfers.back()->headers, this->older ? older : usual);
    EXPECT_THAT(logged, HasSubstr("There was an error getting the high score: HTTP 404"));
    // The two newer classes must log this line and the older one must not.
    EXPECT_EQ(logged.find("Completed preparing scores: 30 Day") == std::string::npos, this->older);
}

TYPED_TEST(Tables, ShowPointsAsTheyAreAndFireResultsAsTimes) {
    // A name may arrive as a number and a score as a text; both must be shown like any other.
    const std::string answer = R"([{"username": 7, "score": 99880}, {"username": "b", "score": "99395"}])";
    this->open(GameMode::buildingTraffic);
    this->answer("days=1", answer);
    EXPECT_EQ(row(1) + ' ' + row(2), "1|7|99880 2|b|99395");
    this->open(GameMode::largeFire);
    this->answer("levelmode=224&days=1", answer);
    // A fire score is 100000 less the seconds taken: 99880 means 120 seconds, or 2:00, and 99395
    // means 605, or 10:05.
    EXPECT_EQ(row(1) + ' ' + row(2), "1|7|2:00 2|b|10:05");
}

TYPED_TEST(Tables, AnUnreadableAnswerEndsTheFetchingWhereItFails) {
    // Nested 300,000 levels deep, so a reader that called itself for each level could run out of
    // stack.
    const std::string deep =
        R"([{"a":)" + std::string(300'000, '[') + std::string(300'000, ']') + R"(,"b":1,"c":2}])";
    // Each body is paired with the first row it must leave. Cells are filled in the order rank,
    // name, score, so a null score still leaves the rank and the name. 3000000000 is beyond a
    // 32-bit int, yet it is shown as it came.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", emptyRow},
        {R"([{"username": "a", "sco)", emptyRow},
        {R"({"error": "busy"})", emptyRow},
        {deep, emptyRow},
        {"[5]", "1||"},
        {R"([{"username": "a", "score": null}])", "1|a|"},
        {R"([{"username": "a", "score": 1.5}])", "1|a|1.5"},
        {R"([{"username": "a", "score": 3000000000}])", "1|a|3000000000"},
    };
    for (const auto& [body, firstRow] : cases) {
        this->open(GameMode::fire);
        this->answer("days=1", body);
        EXPECT_EQ(row(1), firstRow) << body.substr(0, 60);
        // The table for 7 days is not asked for, unlike after a failed request, which only loses
        // its own table.
        EXPECT_EQ(this->network.waiting("days=7"), nullptr) << body.substr(0, 60);
    }
}

TYPED_TEST(Tables, HostileNamesStayPlainTextInTheirCells) {
    // The second name is a raw literal, so its escapes reach the JSON reader, and both the line
    // end and the zero character come out as blanks. The third holds bytes that are not valid
    // UTF-8, and the fourth a real tab.
    const std::vector<std::string> names{"<b>{}%s</b>", R"(two\nlines\u0000)", "stray\xff\xc3", "raw\ttab",
                                         std::string(100'000, 'W')};
    std::vector<std::string> list;
    for (const std::string& name : names)
        list.push_back(fmt::format(R"({{"username": "{0}", "score": "{0}"}})", name));
    this->open(GameMode::move100);
    this->answer("days=1", fmt::format("[{}]", fmt::join(list, ",")));

    EXPECT_THAT((std::array{textOf("name1"), textOf("name2"), textOf("name4")}),
                ElementsAre("<b>{}%s</b>", "two lines ", "raw tab"));
    // Checks the beginning only, which leaves open how many replacement characters follow.
    EXPECT_THAT(textOf("name3"), testing::StartsWith("stray\uFFFD"));
    for (const char* cell : {"name5", "score5"}) {
        const Text& label = requireObject(cell).require<Text>();
        EXPECT_TRUE(label.layout().cut);
        // The small allowance is for rounding in the measured width.
        EXPECT_LE(label.layout().extent.x, label.rect().size().x + 0.1f);
    }
}

TYPED_TEST(Tables, ALongNameGivesWayToTheScoreBesideIt) {
    this->open(GameMode::continuousPlay);
    this->answer("days=1", R"([{"username": "TheLongestNameThatTheServerKeeps", "score": 12345678},
                               {"username": "Kai", "score": 7}])");
    const auto cut = [](const char* cell) { return requireObject(cell).require<Text>().layout().cut; };
    EXPECT_EQ(textOf("score1"), "12345678 planes");
    // In the first row the name is shortened and the score stays whole; in the second both have
    // room.
    EXPECT_THAT((std::array{cut("name1"), cut("score1"), cut("name2"), cut("score2")}),
                ElementsAre(true, false, false, false));
}

} // namespace
} // namespace zv
