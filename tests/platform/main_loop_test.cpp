/*
 * Tests how real time becomes fixed steps, and how SDL's events become the engine's input, saving
 * and quitting. The pacer is tested by itself with made-up frame times. The event tests push SDL
 * events into the queue, pump them through an offscreen window and advance the rig by one step,
 * after which the engine's state is checked.
 */
#include "engine/screen.h"
#include "engine/shell.h"
#include "engine/store.h"
#include "lab/rig.h"
#include "platform/main_loop.h"
#include "platform/sdl_events.h"
#include "platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(StepPacerTest, KeepsToSixtyStepsASecondAtAnyFrameRate) {
    for (const int rate : {7, 30, 45, 144}) {
        StepPacer pacer;
        int steps = 0;
        // Ten seconds must give 600 steps, so fractions have to carry over: a frame at 144 a
        // second is worth 0.42 of a step. At 7 a second it is worth 8.57, so a mostStepsAtOnce
        // below 9 would lose steps here.
        for (int frame = 0; frame < 10 * rate; ++frame)
            steps += pacer.stepsAfter(1.0 / rate);
        EXPECT_EQ(steps, 600) << rate;
    }
}

TEST(StepPacerTest, RidesOutJitterAndForgetsAStall) {
    StepPacer pacer;
    // What the cap cuts off must be forgotten, or the frames that follow would give more than one
    // step each.
    EXPECT_EQ(pacer.stepsAfter(3600), StepPacer::mostStepsAtOnce);
    // Frames alternate between 13.7 and 19.7 ms around a step of 16.7, and even the short ones
    // must give exactly one.
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(pacer.stepsAfter(1.0 / 60 + (frame % 2 ? 0.003 : -0.003)), 1);
}

/// The window is half as wide as the screen and letterboxed by 60 pixels above and below.
class SdlEventsTest : public testing::Test {
protected:
    void send(std::initializer_list<SDL_Event> events) {
        // The copy is needed because SDL_PushEvent takes a pointer to an event that it may change.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        pumpEvents(window);
        rig.step();
    }

    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
    }

    Window window{Window::Mode::offscreen, {640, 480}};
    // The rig keeps the address of disk, so disk is declared first and outlives it.
    StoreBackend disk;
    lab::Rig rig{{.storeBackend = &disk}};
};

TEST_F(SdlEventsTest, FingersAreTouchesAndTheFirstIsThePointer) {
    // SDL gives fingers as shares of the window from its top left. This one is at pixel (160, 60),
    // the screen's upper edge, hence (320, 720). Its negative id must count like any other.
    send({finger(SDL_FINGERDOWN, -1, 0.25f, 0.125f)});
    EXPECT_TRUE(input().pressed(PointerButton::primary));
    send({finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f)});
    send({finger(SDL_FINGERMOTION, 8, 0.75f, 0.5f)});
    ASSERT_EQ(input().touches().size(), 2u);
    EXPECT_EQ(input().pointer(), Vec2(320, 720));
    EXPECT_EQ(input().touches()[1].position, Vec2(960, 360));

    send({finger(SDL_FINGERUP, -1, 0.25f, 0.125f)});
    EXPECT_TRUE(input().released(PointerButton::primary));
}

TEST_F(SdlEventsTest, TheMouseAndItsWheelReachTheScreen) {
    // Row 419 is the last above the lower bar. The middle of that pixel is half a pixel from the
    // corner, which doubles to (1, 1) on the screen.
    send({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 0, .y = 419}}});
    EXPECT_TRUE(input().pressed(PointerButton::secondary));
    EXPECT_LT(glm::distance(input().pointer(), Vec2{1, 1}), 0.01f);
    send({{.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1}}});
    EXPECT_EQ(input().scroll(), -1);
}

TEST_F(SdlEventsTest, KeysDoNotRepeatButTypingDoes) {
    send({key(SDL_KEYDOWN, SDLK_g)});
    EXPECT_TRUE(input().pressed(Key::g));
    send({key(SDL_KEYDOWN, SDLK_g, 1)});
    EXPECT_FALSE(input().pressed(Key::g));

    send({{.text = {.type = SDL_TEXTINPUT, .text = "é"}},
          key(SDL_KEYDOWN, SDLK_BACKSPACE),
          key(SDL_KEYDOWN, SDLK_BACKSPACE, 1),
          key(SDL_KEYUP, SDLK_BACKSPACE)});
    EXPECT_EQ(input().typed(), "é\b\b");
}

TEST_F(SdlEventsTest, GoingToTheBackgroundSavesTheStoreAndClosingQuits) {
    int score = 0;
    for (const SDL_Event event :
         {SDL_Event{.type = SDL_APP_WILLENTERBACKGROUND},
          {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}}) {
        // The score changes before each event, so the second save cannot pass on what the first
        // one wrote.
        store().setInt("score", ++score);
        send({event});
        EXPECT_EQ(disk.load()["score"], StoreValue{score});
    }
    EXPECT_FALSE(application().quitting());
    send({{.type = SDL_QUIT}});
    EXPECT_TRUE(application().quitting());
}

} // namespace
} // namespace zv
