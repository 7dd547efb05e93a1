/*
 * Empties SDL's event queue and passes each event on in the engine's terms. `pumpEvents` gathers
 * the events and refreshes the screen's size, then `dispatch` picks a handler for each. Pointer,
 * finger, key and text events are pushed to `input()`, with positions turned into screen
 * coordinates by `onScreen`, which depends on that refreshed size. Quitting goes to the
 * application and saving to the store instead.
 */
#include "platform/sdl_events.h"

#include "engine/input.h"
#include "engine/screen.h"
#include "engine/shell.h"
#include "engine/store.h"
#include "platform/window.h"

#include <SDL.h>

#include <limits>
#include <optional>

namespace zv {
namespace {

std::optional<Key> keyOf(const SDL_Keysym& key) {
    // The top row's digits go by place, since some layouts need shift to type them.
    if (key.scancode == SDL_SCANCODE_1)
        return Key::digit1;
    if (key.scancode == SDL_SCANCODE_2)
        return Key::digit2;
    // The rest go by the symbol that the layout gives, so letters follow the player's layout.
    switch (key.sym) {
    case SDLK_a: return Key::a;
    case SDLK_c: return Key::c;
    case SDLK_d: return Key::d;
    case SDLK_e: return Key::e;
    case SDLK_f: return Key::f;
    case SDLK_g: return Key::g;
    case SDLK_h: return Key::h;
    case SDLK_l: return Key::l;
    case SDLK_s: return Key::s;
    case SDLK_t: return Key::t;
    case SDLK_w: return Key::w;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_LSHIFT: return Key::leftShift;
    case SDLK_RSHIFT: return Key::rightShift;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    default: return std::nullopt;
    }
}

/// From shares of the window, measured from its top-left corner.
Vec2 onScreen(Vec2 share) {
    // Shares count down from the top, while `fromWindow` is given a height counted up from the
    // bottom: 0.25 becomes 0.75.
    return screen().fromWindow(Vec2{share.x, 1 - share.y} * Vec2{screen().windowSize()});
}

/// The middle of the point that the mouse is on.
Vec2 mouseOnScreen(const Window& window, int x, int y) {
    // Going by shares lets points and pixels differ in size. In a window 1280 points wide, x = 640
    // gives 640.5 / 1280. The lower bound of 1 avoids dividing by zero.
    return onScreen((Vec2{x, y} + 0.5f) / Vec2{glm::max(window.sizeInPoints(), Int2{1})});
}

void onButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return;
    const auto button = event.button == SDL_BUTTON_LEFT ? PointerButton::primary : PointerButton::secondary;
    input().push(PointerButtonChanged{button, event.type == SDL_MOUSEBUTTONDOWN,
                                      mouseOnScreen(window, event.x, event.y)});
}

void onKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // SDL reports no text for backspace, so it is made here. Repeats count, so holding the key
    // goes on deleting, whereas `KeyChanged` below leaves them out.
    if (down && event.keysym.sym == SDLK_BACKSPACE)
        input().push(TextTyped{"\b"});
    if (const auto key = keyOf(event.keysym); key && !event.repeat)
        input().push(KeyChanged{*key, down});
}

void onFinger(const SDL_TouchFingerEvent& event, FingerChanged::Phase phase) {
    // A touch pad's fingers are not on the screen; it speaks as a mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    // SDL's id has 64 bits. The mask keeps the low 31, so the number is never negative and stays
    // the same from down to up: 2147483653 becomes 5.
    const auto finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    input().push(FingerChanged{finger, phase, onScreen({event.x, event.y})});
}

void onWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        store().save();
}

void dispatch(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        input().push(PointerMoved{mouseOnScreen(window, event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onButton(event.button, window); break;
    case SDL_MOUSEWHEEL: input().push(WheelTurned{event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_TEXTINPUT: input().push(TextTyped{event.text.text}); break;
    case SDL_FINGERDOWN: onFinger(event.tfinger, FingerChanged::Phase::down); break;
    case SDL_FINGERMOTION: onFinger(event.tfinger, FingerChanged::Phase::moved); break;
    case SDL_FINGERUP: onFinger(event.tfinger, FingerChanged::Phase::up); break;
    case SDL_WINDOWEVENT: onWindow(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: store().save(); break;
    case SDL_APP_TERMINATING:
    // This only asks: the events still waiting are handled first, and the main loop then sees it
    // before its next step.
    case SDL_QUIT: application().quit(); break;
    default: break;
    }
}

} // namespace

void pumpEvents(const Window& window) {
    // Peeping does not pump, so events are gathered once here and the loop below ends when those
    // are used up. The size is read after pumping, which may change it, and before any position is
    // converted.
    SDL_PumpEvents();
    screen().setWindowSize(window.sizeInPixels());
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        dispatch(event, window);
}

} // namespace zv
