// The card that slides down from the top edge with a message.
#include "scenes/hud/parts.h"

#include "scenes/hud/furniture.h"
#include "shift/achievement_notification.h"

namespace zv::hud {
namespace {

Object& addNotificationIcon(Object& card, std::string name, Icon icon, Colour disc, Colour ink) {
    Object& badge = addRect(card, std::move(name), {anchors::left, {10, 0}, Vec2{42}});
    badge.add<Image>(disc, ImageStyle{.cornerRadius = 21});
    theme::addIcon(badge, "Icon", {.size = Vec2{26}}, icon, ink);
    return badge;
}

} // namespace

void addNotificationWindow(Object& panels, KingstonJamaica& shift) {
    // Where the window comes to rest: left of the screen's middle, and just short of 90 pixels down.
    const Vec2 restingPlace{-fromRulePixels(125), -fromRulePixels(90) + 10 / scale()};
    const Vec2 size{520, 60};

    Object& window = addRect(panels, "achievementNotification", {anchors::top, {0, screenSize().y}});
    Object& card = theme::addPanel(window, "Card", {anchors::top, Vec2{0, -margin} - restingPlace, size});
    card.add<Furniture>();

    auto& notification = window.add<AchievementNotification>();
    notification.towerCam = shift.object();
    notification.image =
        addNotificationIcon(card, "Award", Icon::emojiEvents, theme::accent, theme::inkOnAccent);
    notification.image2 = addNotificationIcon(card, "Notice", Icon::campaign, theme::raised, theme::accent);
    notification.comment =
        theme::addLabel(card, "comment", {anchors::left, {64, 0}, size - Vec2{78, 10}}, "",
                        {.size = 18, .align = anchors::left, .wrap = true, .lineSpacing = 1.15f});
    shift.achievementNotification = notification;
}

} // namespace zv::hud
