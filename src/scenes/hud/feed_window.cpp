#include "scenes/hud/feed_window.h"

#include "presentation/feed/zor_tweet.h"
#include "scenes/hud/furniture.h"
#include "scenes/hud/parts.h"
#include "state/game_manager.h"

namespace zv {
namespace {

const Vec2 cardSize{520, 96};
constexpr float padding = 14;
constexpr float faceSize = 68;
constexpr float textLeft = padding + faceSize + padding;
/// Between the card and the screen's bottom edge, and wide enough for the card's shadow.
constexpr float margin = 16;

/// The window travels a fixed number of pixels, whatever the interface's scale. So the card hangs from it by
/// whatever makes it stop a margin above the edge, and is never so large that it cannot hide.
Object& addCard(Object& window) {
    const float shownAt =
        std::max(GameManager::screenResAdjustment, 1.0f) * ZorTweet::shownHeight - ZorTweet::slack;
    const float travel = shownAt - (ZorTweet::firstHeight + ZorTweet::slack);
    const float windowPixels = window.transform().scale().y;
    const float cardPixels =
        std::min(windowPixels / window.transform().localScale().y, travel / (cardSize.y + 2 * margin));

    const Vec2 position{0, (margin * cardPixels - shownAt) / windowPixels};
    Object& card = theme::addPanel(window, "Card", {anchors::bottomLeft, position, cardSize});
    card.transform().setLocalScale(Vec3{cardPixels / windowPixels});
    card.add<hud::Furniture>();
    return card;
}

void addPost(Object& card, ZorTweet& feed) {
    constexpr float rowTop = -13;
    const Vec2 cell{110, 24};
    const TextStyle aside{.size = 14, .align = anchors::right};

    feed.face = addRect(card, "face", {anchors::left, {padding, 0}, Vec2{faceSize}}).add<Image>();
    feed.tweetName = theme::addLabel(card, "name", {anchors::topLeft, {textLeft, rowTop}, cell}, "",
                                     {.font = Font::bold, .size = 18, .align = anchors::left});
    feed.handle = theme::addLabel(card, "handle", {anchors::topLeft, {textLeft, rowTop}, cell}, "",
                                  {.size = 15, .align = anchors::left}, theme::accent);
    feed.time = theme::addLabel(card, "time", {anchors::topRight, {-padding, rowTop}, cell}, "Just now",
                                aside, theme::faintInk);

    const Vec2 commentSize{cardSize.x - textLeft - padding, 46};
    feed.comment =
        theme::addLabel(card, "comment", {anchors::topLeft, {textLeft, rowTop - cell.y - 5}, commentSize}, "",
                        {.size = 16, .align = anchors::topLeft, .wrap = true});
}

} // namespace

Object& addFeedWindow(Object& panels, Object& towerCam) {
    const float windowScale = hud::phoneScale("zorTweets");
    Object& window = addRect(panels, "zorTweets", {anchors::bottomLeft, hud::phonePosition("zorTweets")});
    window.transform().setLocalScale({windowScale, windowScale, 1});

    ZorTweet& feed = window.add<ZorTweet>();
    feed.towerCam = towerCam;
    addPost(addCard(window), feed);
    return window;
}

} // namespace zv
