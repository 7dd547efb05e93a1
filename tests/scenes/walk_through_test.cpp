// The game from end to end by touch, with a store on disk and real servers on the loopback address.
#include "engine/ui/controls.h"
#include "platform/curl_client.h"
#include "platform/store_file.h"
#include "state/stats.h"
#include "support/loopback_server.h"
#include "support/menu_fixture.h"

#include <thread>

namespace zv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Answer = LoopbackServer::Answer;
using Request = LoopbackServer::Request;
using Scheme = LoopbackServer::Scheme;

/// One run of the program.
struct Game {
    Game(const std::string& dataFolder, const Servers& servers, WebLimits limits)
        : network(std::move(limits)), disk(dataFolder) {
        // Game state is static and would survive from an earlier Game in the same process.
        // Clearing it leaves the folder on disk as the only way for anything to carry over a
        // restart. The scenes are added before the first one is loaded.
        resetGameState();
        addGameScenes(servers);
        rig.load(firstScene);
    }
    ~Game() { EXPECT_EQ(rig.brokenSteps(), 0); }

    void press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons)
            zv::press(rig, button);
    }

    /// A server answers in real time, which steps do not count.
    bool waitFor(const std::function<bool()>& condition) {
        // With a sleep of 1 ms a try, a condition that stays false gives up after at least 30
        // seconds of real time. The condition is called many times and once more at the end, so it
        // must bear repeating.
        for (int tries = 0; tries < 30'000 && !condition(); ++tries) {
            rig.step();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }

    // These three come before the rig because it is given their addresses; destruction in reverse
    // order then ends the rig while they still exist.
    CurlClient network;
    StoreFile disk;
    FakeShell shell;
    lab::Rig rig{{.assetsFolder = {}, .webClient = &network, .shell = &shell, .storeBackend = &disk}};
};

std::vector<std::string> targetsOf(const LoopbackServer& server) {
    std::vector<std::string> targets;
    for (const Request& request : server.requests())
        targets.push_back(request.target);
    return targets;
}

/// Exactly these, and the Host that every request names.
std::map<std::string, std::string> headersFrom(const LoopbackServer& server,
                                               std::map<std::string, std::string> headers) {
    // The map is the function's own copy, and emplace leaves a Host that the caller has already
    // put in as it is.
    headers.emplace("Host", server.host());
    return headers;
}

// Plays until one aircraft has landed and sends in the score. Its ASSERTs leave only this
// function, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to stop as well.
void landOneAndSubmit(Game& game) {
    game.press({"Play", "GotIt", "KingstonJamaica", "Pattern A", "emergenciesSlider", "ContinuousPlay"});
    ASSERT_EQ(scenes().current(), "KingstonJamaica");
    // Pressing the button marked Pattern A moves the choice on to B, and pressing the slider
    // raises the emergency rate above nothing.
    EXPECT_EQ(GameManager::trafficPattern, TrafficPattern::PatternB);
    EXPECT_GT(GameManager::emergencyRate, 0);
    ASSERT_TRUE(game.rig.waitUntil([] { return Stats::sessionLandings == 1; }, 600));

    game.press({"quitButton", "PopupQuit/Panel/Submit"});
    EXPECT_EQ(textOf("points"), "1 PLANES");
    // The spaces are typed on purpose to be dropped: the tables later show Ann&Bo, and the request
    // carries Ann%26Bo.
    game.rig.type("Ann & Bo");
    game.press({"Submit"});
    // name201 is the first row of the 30-day table, the last of the three to be asked for, so the
    // wait covers a real answer and not just the change of scene.
    ASSERT_TRUE(
        game.waitFor([] { return scenes().current() == "HighScores" && !textOf("name201").empty(); }));
}

TEST(WalkThrough, FromAnEmptyFolderToTheTablesAndThroughTwoRestarts) {
    const TempFolder data;
    const LoopbackServer plain{Scheme::http, [](const Request&) { return Answer{"saved"}; }};
    // Answers with the number of days asked for as the score, so each table shows which request
    // filled it: 1, 7 or 30 planes. Two tables swapped would be noticed.
    const LoopbackServer secure{Scheme::https, [](const Request& request) {
                                    return Answer{R"([{"username": "Ann&Bo", "score": )" +
                                                  request.query.at("days") + "}]"};
                                }};
    // Each call is a new run of the program on the same folder and servers. The Game is built in
    // place where it is returned, which matters because its rig points at its other members.
    const auto start = [&] {
        return Game{
            data.path(), {plain.address(), secure.address()}, {.certificates = secure.certificateFile()}};
    };
    // Looks the slider up at each call, so the settings screen must be open.
    const auto weather = [] { return requireObject("slider_weather/Face/Slider").require<Slider>().value(); };

    {
        // The block ends this run before the next begins, so two games are not open on the folder
        // at once.
        Game game = start();
        game.press({"settings", "slider_weather/Face/Slider", "Back"});
        ASSERT_NO_FATAL_FAILURE(landOneAndSubmit(game));
        EXPECT_THAT((std::array{textOf("name1"), textOf("score1"), textOf("score101"), textOf("score201")}),
                    ElementsAre("Ann&Bo", "1 planes", "7 planes", "30 planes"));
        game.press({"LocalScores"});
        EXPECT_EQ(textOf("jamaica_cp"), "1 planes");
    }
    {
        Game game = start();
        game.press({"settings"});
        // The press in the first run moved the slider to 1, and only the store can have kept it.
        EXPECT_EQ(weather(), 1);
        game.press({"Back", "Play"});
        // The tutorial was dismissed with GotIt in the first run, so Play now leads straight to
        // the levels.
        EXPECT_EQ(scenes().current(), "ChooseLevel");
        game.press({"Back", "Scores"});
        EXPECT_EQ(textOf("jamaica_cp"), "1 planes");
        EXPECT_FALSE(shown("BWlanding"));
        game.press({"career"});
        EXPECT_EQ(textOf("total_planes"), "1");
        // Erases the stored progress. The next run proves it by showing 0 planes and opening the
        // tutorial again.
        game.press({"explanation", "Erase", "Delete"});
    }
    {
        Game game = start();
        game.press({"Scores"});
        EXPECT_EQ(textOf("jamaica_cp"), "0 planes");
        game.press({"mainMenu", "Play"});
        EXPECT_EQ(scenes().current(), "Tutorial");
    }

    // One submission in three runs: neither a restart nor the erasing sends the score again.
    EXPECT_THAT(targetsOf(plain),
                ElementsAre("/assets/zvtk_scores/"
                            "receiveData.php?levelmode=203&username=Ann%26Bo&score=1&date=1700000000000"));
    EXPECT_EQ(plain.requests().at(0).headers, headersFrom(plain, {{"Accept", "*/*"},
                                                                  {"Accept-Encoding", "gzip, deflate"},
                                                                  {"User-Agent", "runscope/0.1"}}));
    const std::string tables = "/assets/zvtk_scores/sendData.php?levelmode=203&days=";
    // Each table was asked for once over all three runs, so opening the scores later, for the
    // local counts, made no request.
    EXPECT_THAT(targetsOf(secure), ElementsAre(tables + "1", tables + "7", tables + "30"));
    for (const Request& request : secure.requests())
        EXPECT_EQ(request.headers, headersFrom(secure, {{"Accept", "*/*"},
                                                        {"Content-Type", "application/json"},
                                                        {"User-Agent", "runscope/0.1"}}));
}

TEST(WalkThrough, TheNoticeChecksSendNoHeaderOfTheirOwn) {
    const TempFolder data;
    const LoopbackServer notices{Scheme::http, [](const Request& request) {
                                     return Answer{request.path.ends_with("android_available.php") ? "3"
                                                   : request.path.ends_with("link.php") ? "https://shop.test/"
                                                                                        : "1700"};
                                 }};
    const LoopbackServer pictures{Scheme::https, [](const Request&) { return Answer{"no picture"}; }};
    Game game{data.path(),
              {.notices = notices.address(), .noticePicture = pictures.address() + "/new.jpg"},
              {.certificates = pictures.certificateFile()}};
    // Waits for the single check made at the first start, so that it is over before the clock is
    // moved.
    ASSERT_TRUE(game.waitFor([&] { return notices.requests().size() == 1; }));
    // The new game is only told of a week after the first play.
    game.shell.now += 8 * 24 * 3600;
    // Loading the menu again runs the checks with the new time. Three more requests bring the
    // notices to four, and the picture comes from its own server.
    game.rig.load("Intro");
    ASSERT_TRUE(
        game.waitFor([&] { return notices.requests().size() == 4 && pictures.requests().size() == 1; }));

    // The checks run side by side.
    EXPECT_THAT(targetsOf(notices),
                UnorderedElementsAre("/tmp/zv3d_updateAvailable.php", "/tmp/zv3d_updateAvailable.php",
                                     "/tmp/zv3d2_available/android_available.php",
                                     "/tmp/zv3d2_available/android_link.php"));
    for (const LoopbackServer* server : {&notices, &pictures})
        for (const Request& request : server->requests())
            EXPECT_EQ(request.headers, headersFrom(*server, {{"Accept", "*/*"}})) << request.target;
}

/// With every server at this address, the way from the menu through a submission to the tables and back.
void goRound(const std::string& address, const std::function<bool()>& tablesAsked) {
    const TempFolder data;
    // All four server addresses are the same. The limit of 200 ms is short so that a server which
    // does not finish is given up well within waitFor's patience.
    Game game{data.path(), {address, address, address, address}, {.time = 200ms}};
    game.shell.now += 30 * 24 * 3600;
    game.rig.load("Intro");
    // Goes straight to the submission without playing, since only the way through the screens
    // matters here.
    game.rig.load("SubmitScore");
    game.press({"Submit"});
    ASSERT_TRUE(game.waitFor([&] { return scenes().current() == "HighScores" && tablesAsked(); }));
    // The tables must stay empty whatever the server did, even if its answer could be read as a
    // table.
    EXPECT_EQ(textOf("name1"), "");
    game.press({"MainMenu"});
    EXPECT_EQ(scenes().current(), "Intro");
}

TEST(WalkThrough, NoServerCanHoldTheGameUp) {
    goRound("", [] { return true; });
    // The address is on this machine, at a port where a refusal is expected. No server keeps a
    // list of requests here, so the condition about the tables is simply true.
    goRound("http://127.0.0.1:1", [] { return true; });

    using enum Answer::Manner;
    // The last answer holds a well-formed table under status 500. As goRound expects no name, the
    // status has to count and not just the body.
    for (const Answer& answer :
         {Answer{.manner = silent}, Answer{.body = std::string(4096, '['), .manner = endless},
          Answer{R"([{"username": "x", "score": 1}])", 500}}) {
        const LoopbackServer server{Scheme::http, [&](const Request&) { return answer; }};
        // Waits for the request for 30 days, the last of the tables, so the game has got past the
        // earlier requests despite their answers.
        goRound(server.address(), [&] {
            return std::ranges::any_of(targetsOf(server),
                                       [](const std::string& target) { return target.ends_with("days=30"); });
        });
    }
}

} // namespace
} // namespace zv
