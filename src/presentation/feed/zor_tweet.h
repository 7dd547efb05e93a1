/// The passenger feed. Every two minutes its object, the feed's window, slides up from below the screen with
/// one post: scared after a new mishap, angry while many aircraft wait, otherwise news and praise in turn.
/// Heights are screen pixels.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/feed/comments.h"

#include <array>

namespace zv {

class ZorTweet : public Component {
public:
    /// Where the window waits for the first post.
    static constexpr float firstHeight = -175;
    /// These two are multiplied by `GameManager::screenResAdjustment`.
    static constexpr float shownHeight = 75;
    static constexpr float hiddenHeight = -180;
    /// The window stops when it is nearer than this to where it is going.
    static constexpr float slack = 10;

    /// Carries the `Sounds` that announces a post.
    Ref<Object> towerCam;
    Ref<Image> face;
    Ref<Text> tweetName;
    /// Moved to follow the name, whose anchor and left alignment it shares.
    Ref<Text> handle;
    Ref<Text> time;
    Ref<Text> comment;

    /// Posts now, unless the feed is switched off.
    void message();

private:
    enum class HappyVsNewsFlipFlop { happy, news };

    void start() override;
    void update() override;

    void initializeMessages();
    CommentType nextCommentType();
    void choosePerson();
    void chooseNewsEntity();
    void showAuthor(std::string_view portrait, std::string_view name, std::string_view account);
    void chooseComment(CommentType commentType);
    void showWindow();
    void hideWindow();
    void play_sound_tweet();

    /// By `CommentType`.
    std::array<std::vector<std::string>, 4> comments_;
    float targetYPos_ = firstHeight;
    float crashesAsOfLastAnnouncement_ = 0;
    HappyVsNewsFlipFlop happyVsNewsFlipFlop_ = HappyVsNewsFlipFlop::news;
};

} // namespace zv
