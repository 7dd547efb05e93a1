/*
 * Posts a comment in the feed at intervals while the setting is on. `start` reads the comment
 * lists and sets the timer. For each post `message` picks a kind, an author and a text, and
 * `showWindow` then sets a target height that `update` slides towards. A second timer brings the
 * hidden height back.
 */
#include "presentation/feed/zor_tweet.h"

#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/resources.h"
#include "presentation/sound/sounds.h"
#include "state/game_manager.h"
#include "state/stats.h"

#include <cctype>

namespace zv {
namespace {

constexpr float secondsBetweenPosts = 120;
constexpr float secondsShown = 10;
constexpr float secondsUntilSound = 1;
constexpr float slideSpeed = 185;
constexpr float gapBeforeHandle = 8;
/// Passengers put up with this many waiting aircraft.
constexpr int patience = 4;

struct Passenger {
    std::string_view portrait;
    std::string_view name;
};

constexpr Passenger passengers[]{
    {"boy1", "Oliver"},   {"boy2", "Marcus"}, {"boy3", "Finn"},    {"boy4", "Kenji"},    {"boy5", "Walter"},
    {"boy6", "Harjit"},   {"boy7", "Diego"},  {"boy8", "Theo"},    {"boy9", "Angus"},    {"boy10", "Chuck"},
    {"boy11", "Kwame"},   {"boy12", "Minho"}, {"boy13", "Lars"},   {"girl1", "Hannah"},  {"girl2", "Imani"},
    {"girl3", "Maisie"},  {"girl4", "Mei"},   {"girl5", "Samira"}, {"girl6", "Chloe"},   {"girl7", "Edith"},
    {"girl8", "Leilani"}, {"girl9", "Nia"},   {"girl10", "Roxy"},  {"girl11", "Bianca"}, {"girl12", "Priya"},
    {"girl13", "Camila"},
};

constexpr std::string_view timeTexts[]{"Just now", "30 seconds ago", "1 minute ago", "A moment ago",
                                       "5 seconds ago"};

std::string handleOf(std::string_view name) {
    std::string handle = "@";
    // Unsigned because `tolower` is not defined for most negative values. "Oliver" becomes
    // "@oliver".
    for (const unsigned char letter : name)
        handle += static_cast<char>(std::tolower(letter));
    return handle;
}

} // namespace

void ZorTweet::start() {
    transform().setHeight(firstHeight);
    initializeMessages();
    every(secondsBetweenPosts, secondsBetweenPosts, &ZorTweet::message);
    // Not at once: until the shift's set-up has had its turn, the count is still that of the shift before.
    after(0, [this] { crashesAsOfLastAnnouncement_ = Stats::sessionMishaps; });
}

void ZorTweet::update() {
    const float distance = targetYPos_ - transform().position().y;
    // The step is not shortened near the target, so the panel rests once it is within `slack`;
    // without that it would hop from one side to the other.
    if (std::abs(distance) >= slack)
        transform().translateLocal(axisY * std::copysign(slideSpeed * gameClock().deltaTime(), distance));
}

void ZorTweet::initializeMessages() {
    // The index is the value of the `CommentType`, as `chooseComment` expects, so the lists follow
    // the order of the enum.
    for (std::size_t type = 0; type < comments_.size(); ++type)
        comments_[type] = readComments(static_cast<CommentType>(type));
}

void ZorTweet::message() {
    if (!GameManager::zorTweetsOn)
        return;
    const CommentType type = nextCommentType();
    if (type == CommentType::news)
        chooseNewsEntity();
    else
        choosePerson();
    chooseComment(type);
    showWindow();
}

CommentType ZorTweet::nextCommentType() {
    // Mishaps come before complaints, and several give one post: a count that went from 1 to 3 is
    // announced once. Those that happen while posts are off stay unannounced, so the first post
    // afterwards is a scared one.
    if (Stats::sessionMishaps > crashesAsOfLastAnnouncement_) {
        crashesAsOfLastAnnouncement_ = Stats::sessionMishaps;
        return CommentType::scared;
    }
    // Anger starts at 5 waiting aircraft. Neither this nor a mishap moves the flip-flop, so happy
    // posts and news take up their turns where they left off.
    if (Stats::numPlanesWaiting > patience)
        return CommentType::angry;

    const bool newsIsDue = happyVsNewsFlipFlop_ == HappyVsNewsFlipFlop::news;
    happyVsNewsFlipFlop_ = newsIsDue ? HappyVsNewsFlipFlop::happy : HappyVsNewsFlipFlop::news;
    return newsIsDue ? CommentType::news : CommentType::happy;
}

void ZorTweet::choosePerson() {
    const Passenger& passenger = chance().pick(passengers);
    showAuthor(passenger.portrait, passenger.name, handleOf(passenger.name));
    time->text = chance().pick(timeTexts);
}

void ZorTweet::chooseNewsEntity() {
    showAuthor("news", "Local News", "@localNews");
}

void ZorTweet::showAuthor(std::string_view portrait, std::string_view name, std::string_view account) {
    face->sprite = resources().sprite(std::string("portraits/").append(portrait));
    tweetName->text = name;
    handle->text = account;
    // Measured after the new name is set, since its width places the handle: a name at 20 that is
    // 60 wide puts it at 88.
    const Vec2 pastTheName{tweetName->layout().extent.x + gapBeforeHandle, 0};
    handle->rect().setAnchoredPosition(tweetName->rect().anchoredPosition() + pastTheName);
}

void ZorTweet::chooseComment(CommentType commentType) {
    comment->text = chance().pick(comments_[static_cast<std::size_t>(commentType)]);
}

void ZorTweet::showWindow() {
    targetYPos_ = GameManager::screenResAdjustment * shownHeight;
    // Counted from the start of the slide and well short of the 120 seconds between posts, so the
    // panel is told to hide before the next one.
    after(secondsShown, &ZorTweet::hideWindow);
    after(secondsUntilSound, &ZorTweet::play_sound_tweet);
}

void ZorTweet::hideWindow() {
    targetYPos_ = GameManager::screenResAdjustment * hiddenHeight;
}

void ZorTweet::play_sound_tweet() {
    towerCam->require<Sounds>().playTweet();
}

} // namespace zv
