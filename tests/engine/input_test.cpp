/*
 * Feeds raw events into an `Input` on its own, without an engine, and checks what a step then
 * sees. Events wait in a queue from `push()` until `beginStep()` takes them, after which the
 * queries describe that one step. The first test is about spreading a burst over several steps,
 * the second about how fingers turn into a pointer and touches.
 */
#include "engine/input.h"

#include "support/near.h"

namespace zv {
namespace {

using Phase = FingerChanged::Phase;
constexpr auto primary = PointerButton::primary;

TEST(Input, EveryEdgeOfABurstGetsAStepOfItsOwnWithThePointerWhereItHappened) {
    Input input;
    for (const float x : {10.0f, 20.0f}) {
        input.push(PointerButtonChanged{primary, true, {x, 0}});
        // If the step took in this move together with the press before it, the press would be seen
        // at 99 and not at 10.
        input.push(PointerMoved{{99, 99}});
        input.push(PointerButtonChanged{primary, false, {x + 1, 0}});
        input.push(KeyChanged{Key::h, true});
        input.push(KeyChanged{Key::h, false});
    }

    std::vector<float> presses, releases;
    int keyPresses = 0, keyReleases = 0;
    // Each round pushes four edges, eight in all, so 20 steps are ample to see them spread out.
    for (int step = 0; step < 20; ++step) {
        input.beginStep();
        if (input.pressed(primary))
            presses.push_back(input.pointer().x);
        if (input.released(primary))
            releases.push_back(input.pointer().x);
        // Adds 1 for a step in which the edge is seen, so an edge reported twice would raise the
        // count above 2.
        keyPresses += input.pressed(Key::h);
        keyReleases += input.released(Key::h);
    }
    EXPECT_THAT(presses, testing::ElementsAre(10, 20));
    EXPECT_THAT(releases, testing::ElementsAre(11, 21));
    EXPECT_EQ(keyPresses, 2);
    EXPECT_EQ(keyReleases, 2);
}

TEST(Input, OnlyTheFirstFingerOfAGestureIsThePointer) {
    Input input;
    const auto step = [&](std::initializer_list<FingerChanged> events) {
        for (const FingerChanged& event : events)
            input.push(event);
        input.beginStep();
    };

    step({{7, Phase::down, {10, 10}}});
    EXPECT_TRUE(input.pressed(primary));
    // Both moves fall in one step and add up: from (50, 50) to (55, 51) is (5, 1). The pointer
    // stays with finger 7.
    step({{3, Phase::down, {50, 50}}, {3, Phase::moved, {52, 50}}, {3, Phase::moved, {55, 51}}});
    EXPECT_EQ(input.pointer(), Vec2(10, 10));
    ASSERT_EQ(input.touches().size(), 2);
    EXPECT_EQ(input.touches()[1].movement, Vec2(5, 1));

    step({{7, Phase::up, {10, 10}}});
    EXPECT_TRUE(input.released(primary));
    EXPECT_EQ(input.touches()[0].movement, Vec2(0, 0));
    // Finger 3 is still down, so the gesture goes on and finger 7 does not become the pointer
    // again. Finger 9 moves without having come down and is not counted.
    step({{7, Phase::down, {20, 20}}, {9, Phase::moved, {1, 1}}});
    EXPECT_FALSE(input.held(primary));
    EXPECT_EQ(input.touches().size(), 2);
}

} // namespace
} // namespace zv
