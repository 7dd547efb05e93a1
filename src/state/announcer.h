/// What the award checks need of a running shift: a way to tell the player.
#pragma once

#include "engine/component.h"

#include <string>

namespace zv {

class Announcer : public Component {
public:
    /// Messages are still shown, but without their sounds.
    bool silenceAllNotifications = false;

    /// Queues a message in the notification window, with the award icon if `img`.
    virtual void displayAchievementNotification(const std::string& /*value*/, bool /*img*/) {}
};

} // namespace zv
