/*
 * Drives the front-end screens through a simulated rig: a test loads a scene by name, presses
 * named buttons, and checks which scene follows and what was stored or handed to the browser. Web
 * replies are fed in by hand with answer(), after the scene that asks for them has been loaded.
 * Time is moved by writing shell.now, which the notices compare with the stored moment of the
 * first run. GameManager's fields are static, so they carry a choice from one screen to the next
 * and are set directly where a test skips a screen.
 */
#include "engine/clock.h"
#include "engine/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "routes/common/airport_facts.h"
#include "state/setting.h"
#include "support/menu_fixture.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Seconds in seven days, 7 * 24 * 60 * 60, the unit in which shell.now counts.
constexpr int week = 604800;

class Menus : public MenuFixture {
protected:
    // Loads the screen afresh, so it works from whatever scene the test has reached.
    void chooseAirport(Airport airport) {
        rig.load("ChooseLevel");
        press(nameOf(airport));
    }
};

TEST_F(Menus, TheFirstRunIsMarkedOnceAndShowsTheTutorialOnce) {
    rig.load("Intro");
    EXPECT_EQ(textOf("VersionText"), "Version 1.607");
    press("Play");
    EXPECT_EQ(scenes().current(), "Tutorial");

    // Moving the clock makes a second marking visible: it would store the new time instead of the
    // one from 100 seconds ago.
    shell.now += 100;
    rig.load("Intro");
    EXPECT_EQ(store().getInt("timeZV3DFirstPlayed"), shell.now - 100);
    press("Play");
    EXPECT_EQ(scenes().current(), "ChooseLevel");
}

TEST_F(Menus, ATakeOffExcusesFromTheTutorial) {
    // One recorded take-off is enough, even though Play has not been pressed before with this
    // store.
    store().setInt("takeoff", 1);
    rig.load("Intro");
    press("Play");
    EXPECT_EQ(scenes().current(), "ChooseLevel");
}

TEST_F(Menus, EveryButtonLeadsWhereItSaysWhileTheClockStandsStill) {
    // A row holds the scene to start in, the button to press and the scene that must follow.
    const std::vector<std::array<std::string_view, 3>> ways{
        {"Intro", "Instructions", "Instructions"},
        {"Intro", "Scores", "LocalHighScores"},
        {"Intro", "settings", "Settings"},
        {"Tutorial", "GotIt", "ChooseLevel"},
        {"Tutorial", "Back", "Intro"},
        {"Instructions", "mainMenu", "Intro"},
        {"Instructions", "next", "Instructions2"},
        {"Instructions2", "mainMenu", "Instructions"},
        {"Instructions2", "next", "Instructions3"},
        {"Instructions3", "mainMenu", "Instructions2"},
        {"Instructions3", "next", "Instructions4"},
        {"Instructions4", "previous", "Instructions3"},
        {"Instructions4", "mainMenu", "Intro"},
        {"ChooseLevel", "Back", "Intro"},
        {"ChooseTrafficPattern", "Back", "ChooseLevel"},
        {"ChooseGameMode", "Back", "ChooseTrafficPattern"},
        {"Settings", "Back", "Intro"},
        {"Settings", "Play", "ChooseLevel"},
        {"LocalHighScores", "mainMenu", "Intro"},
        {"LocalHighScores", "career", "CareerStats"},
        {"CareerStats", "mainMenu", "Intro"},
        {"CareerStats", "explanation", "CareerStatsExplained"},
        {"CareerStatsExplained", "Back", "CareerStats"},
        {"SubmitScore", "MainMenu", "Intro"},
        {"HighScores", "MainMenu", "Intro"},
        {"HighScores", "LocalScores", "LocalHighScores"},
    };
    // At rate 0 no game time passes, so a button whose scene change waited for game time would
    // fail here.
    gameClock().setRate(0);
    for (const auto& [from, button, to] : ways) {
        rig.load(from);
        press(button);
        EXPECT_EQ(scenes().current(), to) << from << ": " << button;
    }
}

TEST_F(Menus, EachRunwayButtonSetsTheConfigurationThatItsCaptionNames) {
    for (const Airport airport : allAirports) {
        // The loop variable is a std::string because two plain character pointers could not be
        // joined with + below.
        for (const std::string button : {"Pattern A", "Pattern B"}) {
            chooseAirport(airport);
            // Read before the press, which may leave the screen and take the label with it.
            const std::string caption = textOf(button + "/Face/Foot/Text");
            press(button);
            EXPECT_EQ(GameManager::airport, airport);
            // Compares just the first two characters, so a designator such as 12L asks the caption
            // for 12 and leaves its letter open.
            for (const RunwayChoice& runway : factsOf(airport).in(GameManager::trafficPattern).runways)
                EXPECT_THAT(caption, HasSubstr(runway.designator().substr(0, 2))) << nameOf(airport);
        }
    }
    chooseAirport(Airport::Castlegar);
    EXPECT_TRUE(shown("cg16") && shown("cg34"));
    EXPECT_FALSE(shown("kj12") || shown("bo3233"));
}

TEST_F(Menus, TheAirportDecidesWhichModesAndEmergenciesAreOffered) {
    for (const Airport airport : allAirports) {
        // Must be set before the load, since the screen chooses its parts by this airport.
        GameManager::airport = airport;
        rig.load("ChooseGameMode");
        for (const char* mode : {"ContinuousPlay", "BuildingTraffic", "TimeTrial", "Move100"})
            EXPECT_TRUE(shown(mode));
        for (const char* part : {"Fire", "LargeFire", "fireInstructions"})
            EXPECT_EQ(shown(part), airport == Airport::Castlegar);
        // The two parts exclude each other: Vancouver shows noEmergencies, the other airports show
        // emergencies.
        EXPECT_EQ(shown("emergencies"), airport != Airport::Vancouver);
        EXPECT_EQ(shown("noEmergencies"), airport == Airport::Vancouver);
    }
}

TEST_F(Menus, TheEmergencyRateFollowsItsSliderAndStartsAtNoneEachTime) {
    rig.load("ChooseGameMode");
    requireObject("emergenciesSlider").require<Slider>().setValue(2);
    EXPECT_EQ(GameManager::emergencyRate, 2);
    // Joining both labels checks them together: a NONE left standing beside SOME would give
    // NONESOME and fail.
    EXPECT_EQ(textOf("emergencies/Face/None") + textOf("emergencies/Face/Rate"), "SOME");
    // Loading the screen again puts the rate back to 0, although the slider was left at 2.
    rig.load("ChooseGameMode");
    EXPECT_EQ(GameManager::emergencyRate, 0);
    EXPECT_EQ(textOf("emergencies/Face/None") + textOf("emergencies/Face/Rate"), "NONE");
}

TEST_F(Menus, AModeLoadsItsAirportBehindAPanelThatTakesEveryTap) {
    GameManager::airport = Airport::Castlegar;
    rig.load("ChooseGameMode");
    // tap() tells whether the button received the tap. The first one opens the loading panel,
    // which then covers Back and makes the second one fail.
    ASSERT_TRUE(rig.tap("LargeFire"));
    EXPECT_FALSE(rig.tap("Back"));
    rig.step(2);
    EXPECT_GT(requireObject("LoadingScene/Foot/LoadingBar").require<Image>().fillAmount, 0);
    EXPECT_TRUE(rig.waitUntil([] { return scenes().current() == "Castlegar"; }, 10));
    EXPECT_EQ(GameManager::gameMode, GameMode::largeFire);
}

TEST_F(Menus, UntouchedSettingsReachTheDiskAsTheDefaults) {
    rig.load("Settings");
    press("Back");
    // Reads the saved file rather than the store in memory. A missing key makes at() throw, and a
    // value saved as another type makes std::get throw, so both fail the test.
    for (const Setting setting : allSettings)
        EXPECT_EQ(std::get<float>(disk.load().at(std::string{keyOf(setting)})), defaultOf(setting));
}

TEST_F(Menus, ANewerVersionIsNotedButOnlyShownWhereUpdatesAreOffered) {
    // The running version counts as 1607. Blanks around 1608 do not matter, <html> is taken as
    // newer, and 99999999999, which is too large for a 32-bit int, is not.
    for (const auto& [body, newer] :
         {std::pair{" 1608\n", true}, {"<html>", true}, {"1607", false}, {"99999999999", false}}) {
        rig.load("Intro");
        answer("http://notices.test/tmp/zv3d_updateAvailable.php", body);
        EXPECT_EQ(GameManager::newVersionAvailable, newer) << body;
        EXPECT_FALSE(shown("newVersionNotification"));
    }
    rig.load("Intro");
    // Cleared after the load but before the answer, so the flag has to be consulted when the
    // answer arrives or later.
    GameManager::hideDirectDownloadUpdates = false;
    answer("updateAvailable", "1700");
    EXPECT_EQ(textOf("newVersionNotification/Text"), "Update Available");
    press("newVersionNotification");
    EXPECT_THAT(shell.browsed, ElementsAre("http://notices.test/zudurazuvidudi3zadoror.ori"));
}

// Starts each test just past the waiting time, so that loading Intro asks for the number of the
// newest notice.
class NewGameNotice : public MenuFixture {
protected:
    // The first load stores the moment of the first run; only then may the clock jump, by one
    // second more than the week that must pass.
    NewGameNotice() {
        rig.load("Intro");
        shell.now += week + 1;
    }

    // Reloads Intro to send the question again, then answers it with the given number.
    void open(std::string number) {
        rig.load("Intro");
        answer("/tmp/zv3d2_available/android_available.php", std::move(number));
    }
};

TEST_F(NewGameNotice, WaitsAWholeWeekEvenWhereThatOverflowsAnInt) {
    // The first start stays within a 32-bit int throughout, the second passes 2147483647 once the
    // week is added (2147483000 + 604800 = 2148087800), and the third lies beyond it from the
    // beginning.
    for (const std::int64_t firstPlay : {1'700'000'000LL, 2'147'483'000LL, 2'200'000'000LL}) {
        // Forgets the earlier first run. The offset 0 must come first below, because that load
        // marks the new one.
        store().deleteAll();
        for (const int later : {0, week, week + 1}) {
            shell.now = firstPlay + later;
            rig.load("Intro");
            // Exactly one week is still too early: the request goes out from the next second on.
            EXPECT_EQ(network.waiting("android_available") != nullptr, later > week)
                << firstPlay << '+' << later;
        }
    }
}

TEST_F(NewGameNotice, ComesBackUntilItIsTapped) {
    open("3");
    // Opened twice without a tap, because merely having been shown must not use the notice up.
    open("3");
    // The blanks and the line end around the link must be gone when it reaches the browser.
    answer("/tmp/zv3d2_available/android_link.php", " https://shop.test/game\r\n");
    press("newGameNotification");
    EXPECT_THAT(shell.browsed, ElementsAre("https://shop.test/game"));
    // The tap does not hide the notice at once; it goes away within the next 0.6 seconds.
    EXPECT_TRUE(shown("newGameNotification"));
    rig.wait(0.6f);
    EXPECT_FALSE(shown("newGameNotification"));

    // Number 3 has been tapped, so 3 and anything lower stay hidden, as does a word, while 4
    // brings the notice back.
    for (const auto& [number, fresh] : {std::pair{"3", false}, {"2", false}, {"soon", false}, {"4", true}}) {
        open(number);
        EXPECT_EQ(shown("newGameNotification"), fresh) << number;
    }
}

TEST_F(NewGameNotice, ATapDoesNothingWithoutAWebLink) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://a.test/ b", ""}) {
        open("3");
        // Pressed once before the link has arrived and once after an unsuitable one; neither press
        // may open anything or count as a tap.
        press("newGameNotification");
        answer("android_link", link);
        press("newGameNotification");
        rig.wait(0.6f);
        EXPECT_TRUE(shown("newGameNotification")) << link;
    }
    EXPECT_THAT(shell.browsed, IsEmpty());
    EXPECT_EQ(store().getInt("ZV3D2_ad_clicked"), 0);
}

TEST_F(NewGameNotice, OnlyAPictureOfASaneSizeReplacesItsOwn) {
    const std::string png = resources().require("sprites/portraits/news.png");
    std::string huge = png;
    // A PNG keeps its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first, so bytes 17 and 21 each count in steps of 65536.
    huge[17] = huge[21] = 1; // adds 65536 to the width and the height in its header
    for (const std::string& body : {png, huge, png.substr(0, 60), std::string{"<html>"}}) {
        open("3");
        const Image& image = requireObject("newGameNotification/Picture").require<Image>();
        // A copy, because the answer may replace the sprite that the reference above leads to.
        const Sprite own = image.sprite;
        answer("https://pictures.test/new.jpg", body);
        EXPECT_EQ(image.sprite != own, body == png);
    }
}

} // namespace
} // namespace zv
