/*
 * Shows queued messages one after another in a window that slides in and out. showWindow queues a
 * message and, if none is being shown, calls showNext, which fills the window, sets the target
 * height and schedules the sound, the hiding and the end. update moves the window towards that
 * target. A message stays at the front until its time is over, since a queue that is not empty
 * marks the window as busy.
 */
#include "shift/achievement_notification.h"

#include "aircraft/sound_player.h"
#include "engine/clock.h"
#include "engine/ui/text.h"
#include "state/announcer.h"
#include "state/game_manager.h"

namespace zv {
namespace {

// Seconds from the showing of a message.
constexpr float soundAt = 2;
constexpr float hideAt = 9;
// At a screenResAdjustment of 1 the way out is 200 pixels, about two seconds' travel, so the
// window is gone before the next message fills it.
constexpr float nextAt = 12;

constexpr float pixelsPerSecond = 100;
// Steps of constant speed seldom land exactly on the target, and without this margin the window
// would tremble about it.
constexpr float nearEnough = 10;

float aboveTopEdge(float units) {
    return screen().size().y + units * GameManager::screenResAdjustment;
}

} // namespace

void AchievementNotification::start() {
    const float left = std::floor(screen().size().x / 2) - 125 * GameManager::screenResAdjustment;
    transform().setPosition({left, aboveTopEdge(100), 0});
    // The shift's set-up may have sent a message already.
    if (queue_.empty())
        hideWindow();
}

void AchievementNotification::update() {
    const float toGo = targetYPos_ - transform().position().y;
    if (std::abs(toGo) >= nearEnough)
        transform().translate(axisY * std::copysign(pixelsPerSecond * gameClock().deltaTime(), toGo));
}

void AchievementNotification::showWindow(std::string txt, bool img) {
    queue_.push_back({std::move(txt), img});
    if (queue_.size() == 1)
        showNext();
}

void AchievementNotification::showNext() {
    const Message& message = queue_.front();
    comment->text = message.text;
    image->setActive(message.isAward);
    image2->setActive(!message.isAward);
    targetYPos_ = aboveTopEdge(-90);
    after(soundAt, &AchievementNotification::playDelayedNotificationSound);
    after(hideAt, &AchievementNotification::hideWindow);
    after(nextAt, &AchievementNotification::setNotificationSystemInactive);
}

void AchievementNotification::playDelayedNotificationSound() {
    if (towerCam->require<Announcer>().silenceAllNotifications)
        return;
    SoundPlayer& sounds = towerCam->require<SoundPlayer>();
    queue_.front().isAward ? sounds.playAchievement() : sounds.playNotification();
}

void AchievementNotification::hideWindow() {
    targetYPos_ = aboveTopEdge(110);
}

void AchievementNotification::setNotificationSystemInactive() {
    queue_.pop_front();
    if (!queue_.empty())
        showNext();
}

} // namespace zv
