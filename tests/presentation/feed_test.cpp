/*
 * Lets the feed window run on simulated time and looks at which comments it posts, who seems to
 * write them, when they sound and where the card stands. addFeed() builds the window on a rig that
 * must already exist; tests then change Stats and GameManager and either wait for the next post or
 * call message() for one at once. A comment's kind is found by looking its text up in the lists
 * from readComments().
 */
#include "presentation/feed/zor_tweet.h"

#include "engine/ui/canvas.h"
#include "lab/rig.h"
#include "scenes/airport/sound_desk.h"
#include "scenes/hud/feed_window.h"
#include "state/game_manager.h"
#include "state/stats.h"
#include "support/mixer_log.h"

#include <gmock/gmock.h>

#include <set>

namespace zv {
namespace {

using enum CommentType;

// The reset comes first, as the settings after it would otherwise be lost. The division is between
// whole numbers: 1280 wide gives 0, raised to 1, and 3840 gives 2.
ZorTweet& addFeed() {
    resetGameState();
    GameManager::zorTweetsOn = true;
    GameManager::screenResAdjustment = static_cast<float>(std::max(screen().width() / 1440, 1));
    Object& towerCam = createObject("TowerCam");
    addSoundDesk(towerCam);
    Object& panels = createObject("Panels");
    panels.add<Canvas>(Canvas::scaleToFit({1280, 720}));
    return addFeedWindow(panels, towerCam).require<ZorTweet>();
}

class FeedTest : public testing::Test {
protected:
    /// The kind of the comment that the next post shows, if there is one.
    std::optional<CommentType> nextPost() {
        // Cleared so that the previous comment cannot be taken for a new one. The wait is just
        // over the two minutes between posts.
        feed.comment->text.clear();
        rig.wait(120.1f);
        for (const CommentType type : {happy, angry, scared, news})
            if (std::ranges::count(readComments(type), feed.comment->text) > 0)
                return type;
        return std::nullopt;
    }

    // The order matters: the rig takes the mixer's address, and addFeed() needs the running rig.
    MixerLog mixer;
    lab::Rig rig{{.mixer = &mixer}};
    ZorTweet& feed = addFeed();
};

TEST_F(FeedTest, PostsFollowTheShiftAndCalmOnesTakeTurns) {
    EXPECT_EQ(nextPost(), news);
    EXPECT_EQ(feed.handle->text, "@localNews");

    // The new mishaps come before the waiting planes and are told once, though there are two. Five
    // waiting planes then make an angry post, four do not, and the calm kinds go on alternating.
    Stats::sessionMishaps = 2;
    Stats::numPlanesWaiting = 5;
    EXPECT_EQ(nextPost(), scared);
    EXPECT_EQ(nextPost(), angry);
    Stats::numPlanesWaiting = 4;
    EXPECT_EQ(nextPost(), happy);
    EXPECT_EQ(nextPost(), news);
}

TEST_F(FeedTest, AMishapIsRememberedWhileTheFeedIsOff) {
    GameManager::zorTweetsOn = false;
    // The steps let the feed run while it is off, before the mishap happens.
    rig.step(2);
    Stats::sessionMishaps = 1;
    EXPECT_EQ(nextPost(), std::nullopt);
    GameManager::zorTweetsOn = true;
    EXPECT_EQ(nextPost(), scared);
}

TEST_F(FeedTest, TheLastShiftsMishapsDoNotHideThisOnesFirst) {
    struct LateSetUp : Component {
        // Clears the count after the feed was made with 3 in it. A feed that still held the 3
        // would not see the rise to 1 as news.
        void start() override { Stats::reset(); }
    };
    Stats::sessionMishaps = 3;
    createObject("controller").add<LateSetUp>();
    rig.step(2);
    Stats::sessionMishaps = 1;
    EXPECT_EQ(nextPost(), scared);
}

TEST_F(FeedTest, TheSoundComesASecondAfterThePost) {
    rig.wait(122);
    // The post is due at 120 seconds, so its sound belongs at 121.
    EXPECT_NEAR(mixer.last("sounds/tweet").startedAt, 121, 0.05f);
}

TEST_F(FeedTest, EveryPassengerHasAFaceAndAHandle) {
    rig.step();
    // So many waiting planes keep the posts angry and thus from passengers; @localNews would fail
    // the pattern with its capital letter.
    Stats::numPlanesWaiting = 9;
    std::set<Sprite> faces;
    std::set<std::string> handles;
    // Far more posts than the 26 passengers, so that each of them turns up.
    for (int post = 0; post < 300; ++post) {
        feed.message();
        faces.insert(feed.face->sprite);
        handles.insert(feed.handle->text);
        EXPECT_THAT(feed.handle->text, testing::MatchesRegex("@[a-z]+"));
        EXPECT_THAT(feed.handle->text, testing::StrCaseEq("@" + feed.tweetName->text));
    }
    EXPECT_EQ(faces.size(), 26u);
    EXPECT_FALSE(faces.contains(nullptr));
    EXPECT_EQ(handles.size(), 26u);
}

TEST_F(FeedTest, EveryCommentIsThereAndFitsAtFullSize) {
    // Airport and mode are given because they can change a list: news has 33 comments in two of
    // the settings and 13 in the large fire.
    const struct {
        CommentType type;
        Airport airport;
        GameMode mode;
        std::size_t count;
    } lists[]{
        {happy, Airport::Castlegar, GameMode::fire, 56},  {angry, Airport::Boston, GameMode::move100, 52},
        {scared, Airport::Boston, GameMode::move100, 37}, {news, Airport::Castlegar, GameMode::move100, 33},
        {news, Airport::Boston, GameMode::fire, 33},      {news, Airport::Castlegar, GameMode::largeFire, 13},
    };
    for (const auto& list : lists) {
        GameManager::airport = list.airport;
        GameManager::gameMode = list.mode;
        const auto comments = readComments(list.type);
        EXPECT_EQ(comments.size(), list.count);
        for (const std::string& comment : comments) {
            feed.comment->text = comment;
            // Equal sizes mean that the layout did not have to shrink the text to fit the card.
            EXPECT_EQ(feed.comment->layout().size, feed.comment->style.size) << comment;
        }
    }
}

// Makes a rig of its own for each window size, so it does without the fixture.
TEST(FeedWindow, IsWholeForTenSecondsAndOtherwiseOutOfSightOnAnyScreen) {
    for (const Int2 size : {Int2{1280, 720}, {1920, 1080}, {2400, 1080}, {2732, 2048}, {3840, 2160}}) {
        SCOPED_TRACE(size.x);
        lab::Rig rig({.windowSize = size});
        ZorTweet& feed = addFeed();
        const Rect& card = feed.object().child("Card").require<Rect>();

        // y counts upwards from the bottom, so a top edge below 0 is out of sight.
        rig.step();
        EXPECT_LT(card.onScreen().end().y, 0);
        feed.message();
        // Just before the ten seconds are over the whole card still shows, close to the bottom.
        // Three seconds more leave it time to go.
        rig.wait(9.9f);
        EXPECT_GT(card.onScreen().origin.y, 0);
        EXPECT_LT(card.onScreen().origin.y, card.onScreen().size.y / 3);
        rig.wait(3);
        EXPECT_LT(card.onScreen().end().y, 0);
    }
}

} // namespace
} // namespace zv
