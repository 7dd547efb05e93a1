/// The window that slides down from the top of the screen with one message at a time. Messages queue, and
/// each has twelve seconds. It moves its own object, in screen pixels.
#pragma once

#include "engine/component.h"

#include <deque>
#include <string>

namespace zv {

class Text;

class AchievementNotification : public Component {
public:
    // Set by the scene.
    Ref<Object> towerCam; ///< Carries the shift controller and the sound player.
    Ref<Text> comment;
    Ref<Object> image;  ///< The award icon.
    Ref<Object> image2; ///< The notice icon.

    /// `img` chooses the award icon.
    void showWindow(std::string txt, bool img);

private:
    struct Message {
        std::string text;
        bool isAward;
    };

    void start() override;
    void update() override;
    void showNext();
    void hideWindow();
    /// Or the achievement sound, for an award.
    void playDelayedNotificationSound();
    void setNotificationSystemInactive();

    /// The first is the one being shown.
    std::deque<Message> queue_;
    float targetYPos_ = 2000;
};

} // namespace zv
