// The popups that stop the shift: pause, quit and game over.
#include "scenes/hud/parts.h"

#include "engine/ui/canvas.h"
#include "state/game_manager.h"

namespace zv::hud {
namespace {

using theme::Tone;

constexpr float padding = 28;
constexpr float buttonHeight = 54;
constexpr float gap = 12;

struct Popup {
    Object& window;
    Object& card;
    Text& title;
};

/// A card in the middle of the dimmed screen, with a badge on its top edge and a title.
Popup addPopup(Object& panels, const std::string& name, Vec2 size, Icon icon, std::string title,
               std::function<void()> onTapOutside = {}) {
    // The window shrinks by as much as the card is enlarged, so sizes on the card still count in
    // layout units. At an enlargement of 1.25 the window's unit is 0.8, and 0.8 * 1.25 = 1.
    const float enlargement = phoneScale(name + "/Panel");
    Object& window = addScreenLayer(panels, name, 1 / enlargement);
    // The backdrop is a layer of its own, which undoes the window's shrinking and so covers the
    // whole screen.
    theme::addScrim(addScreenLayer(window, "Backdrop"), "Scrim").require<PointerTarget>().onClick =
        std::move(onTapOutside);

    Object& card = theme::addPanel(window, "Panel", {.size = size}, 20);
    card.transform().setLocalScale({enlargement, enlargement, 1});
    card.require<Image>().colour.a = 1;
    // Takes the taps that land between the card's buttons, so that they do not count as taps on
    // the scrim behind it.
    card.add<PointerTarget>();

    // Centred on the card's top edge, so 36 of its 72 units hang below. The title starts at 48,
    // which leaves 12 between them.
    Object& badge = addRect(card, "Badge", {anchors::top, {0, 0}, Vec2{72}, anchors::centre});
    badge.add<Image>(
        theme::accent,
        ImageStyle{.cornerRadius = 36, .borderWidth = 5, .borderColour = theme::panel.withAlpha(1)});
    theme::addIcon(badge, "Icon", {.size = Vec2{36}}, icon, theme::inkOnAccent);

    Text& heading = theme::addLabel(card, "Title", {anchors::top, {0, -48}, {size.x - 2 * padding, 44}},
                                    std::move(title), {.font = Font::bold, .size = 30, .tracking = 0.02f});
    return {window, card, heading};
}

/// The place of a button in a grid at the foot of a card. Rows count upwards from 0.
Layout cell(const Object& card, float row, float column = 0, float columns = 1) {
    // The extra gap makes up for the one that the last column does not need. On a card 500 wide
    // with two columns the pitch is (500 - 56 + 12) / 2 = 228 and a button is 216 wide; the second
    // runs from 256 to 472, which is 28 short of the edge.
    const float pitch = (card.require<Rect>().size().x - 2 * padding + gap) / columns;
    return {anchors::bottomLeft,
            Vec2{padding} + Vec2{column * pitch, row * (buttonHeight + gap)},
            {pitch - gap, buttonHeight}};
}

theme::ButtonFace face(std::string caption, Icon icon, Tone tone = Tone::plain) {
    return {std::move(caption), icon, tone, 18};
}

void addPausePopup(Object& panels, KingstonJamaica& shift) {
    // Serves both the button and a tap on the dimmed screen. It holds the shift by reference, as
    // do the other handlers here, so the shift must outlive the popups.
    const auto resume = [&shift] { shift.closePausePopup(); };
    const auto [window, card, title] =
        addPopup(panels, "PopupPause", {360, 194}, Icon::pause, "PAUSED", resume);
    theme::addButton(card, "Resume", cell(card, 0), face("RESUME", Icon::playArrow, Tone::primary), resume);
    shift.popupPause = window;
}

void addQuitPopup(Object& panels, KingstonJamaica& shift) {
    const auto resume = [&shift] { shift.closeQuitPopup(); };
    const auto [window, card, title] =
        addPopup(panels, "PopupQuit", {500, 328}, Icon::home, "END YOUR SHIFT?", resume);
    theme::addButton(card, "Resume", cell(card, 2), face("KEEP PLAYING", Icon::playArrow, Tone::primary),
                     resume);
    // Lies in the same cell as the label that follows. The shift is handed both objects, since
    // only one of them can be read there at a time.
    shift.GameOver_SubmitButton =
        theme::addButton(card, "Submit", cell(card, 1), face("END AND SUBMIT SCORE", Icon::leaderboard),
                         [&shift] { shift.quitSceneAndSubmit(); })
            .object();
    shift.GameOver_CannotSubmit_CastlegarText =
        theme::addLabel(card, "CannotSubmit", cell(card, 1), "Put out the fire to submit a time.",
                        {.size = 18}, theme::faintInk)
            .object();
    theme::addButton(card, "MainMenu", cell(card, 0, 0, 2), face("MAIN MENU", Icon::home),
                     [&shift] { shift.quitSceneFunction(); });
    theme::addButton(card, "QuitGame", cell(card, 0, 1, 2), face("QUIT GAME", Icon::powerSettingsNew),
                     [&shift] {
                         // Before quitting, so that the score is kept even if quitGame does not
                         // return. The main menu's button makes no such call itself.
                         GameManager::saveScore();
                         shift.quitGame();
                     });
    shift.popupQuit = window;
}

void addGameOverPopup(Object& panels, KingstonJamaica& shift) {
    const auto [window, card, title] = addPopup(panels, "PopupGameOver", {660, 270}, Icon::flag, "");
    // So that the result can still be seen if the shift ends in the full-screen view.
    keepInSight(window);
    shift.popupGameOver = window;
    // Two groups, so that the card can fade apart from its window: the first takes in the backdrop
    // as well, the second only the card and what hangs from it, the replay button included.
    shift.gameOverCanvas = window.add<CanvasGroup>();
    shift.gameOverInternalCanvas = card.add<CanvasGroup>();
    shift.gameOverTitleText = title;
    shift.gameOverFeedbackText =
        theme::addLabel(card, "Feedback", {anchors::top, {0, -98}, {600, 70}}, "",
                        {.font = Font::cockpitBold, .size = 24, .wrap = true}, theme::accent);

    // The card is unseen while the window fades in, and the player's finger may still be on its way down.
    const auto onceSeen = [&shift](void (KingstonJamaica::*control)()) {
        // The inner function copies `control`, a parameter that is gone by the time of the click,
        // but reads the alpha afresh at each click. The test is for exactly 1, so a fade that
        // stopped at 0.99 would leave all three buttons dead.
        return [&shift, control] {
            if (shift.gameOverInternalCanvas->alpha == 1)
                (shift.*control)();
        };
    };
    theme::addButton(card, "MainMenu", cell(card, 0, 0, 2), face("MAIN MENU", Icon::home),
                     onceSeen(&KingstonJamaica::quitSceneFunction));
    theme::addButton(card, "Submit", cell(card, 0, 1, 2),
                     face("SUBMIT SCORE", Icon::leaderboard, Tone::primary),
                     onceSeen(&KingstonJamaica::quitSceneAndSubmit));
    // Below the card, so that a success, which has no replay, leaves no hole in it.
    theme::addButton(card, "ReplayButton", {anchors::bottom, {0, -18}, {290, buttonHeight}, anchors::top},
                     face("WATCH THE REPLAY", Icon::replay), onceSeen(&KingstonJamaica::replay));
}

} // namespace

// Fills the shift's fields for the popups and their parts, so it must run before the shift uses
// any of them.
void addPopups(Object& panels, KingstonJamaica& shift) {
    addPausePopup(panels, shift);
    addQuitPopup(panels, shift);
    addGameOverPopup(panels, shift);
}

} // namespace zv::hud
