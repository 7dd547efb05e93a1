/*
 * Pins down what happens within a step and in which order: input, starts, timers, updates,
 * routines and removals, and how pauses, exceptions and scene changes bear on them. `Witness`
 * components write the calls they get into a shared diary. A test sets up its scene, and
 * `during()` then empties the diary, runs some steps and returns what was written, so that calls
 * made while setting up do not appear. The last test is apart and concerns random numbers.
 */
#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/web.h"
#include "lab/rig.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes down every call that it gets.
class Witness : public Component {
public:
    explicit Witness(Diary& diary) : diary_(diary) {}
    ~Witness() override { note("end"); }

    void note(const std::string& event) { diary_.push_back(name_ + ' ' + event); }
    void tick() { note("tick"); }

    // Writes first and waits afterwards. `run()` takes a routine to its first wait at once, so
    // that first note falls before `during()` empties the diary. The wait is passed by value and
    // so lives in the coroutine as long as it is needed.
    Routine Count(std::function<Wait()> wait) {
        while (true) {
            note("routine");
            co_await wait();
        }
    }

    std::function<void()> alsoEachStep;

private:
    void awake() override {
        // The name is taken here, so notes made before `awake` would carry an empty one.
        name_ = object().name();
        note("awake");
    }
    void start() override { note("start"); }
    void update() override {
        note("update");
        if (alsoEachStep)
            alsoEachStep();
    }

    Diary& diary_;
    std::string name_;
};

class StepTest : public testing::Test {
protected:
    Witness& witness(const char* name) { return createObject(name).add<Witness>(diary); }

    Diary during(int steps) {
        diary.clear();
        rig.step(steps);
        return diary;
    }

    /// It gets no first-frame or per-step calls, which leaves only timers and routines in the diary.
    Witness& hiddenWitness(const char* name) {
        Witness& hidden = witness(name);
        hidden.object().setActive(false);
        return hidden;
    }

    // Declared before the rig so that it outlives it: witnesses write their end here as they are
    // destroyed.
    Diary diary;
    lab::Rig rig;
};

TEST_F(StepTest, RunsItsPhasesInOrder) {
    Witness& a = witness("a");
    Witness& b = witness("b");
    Witness& late = hiddenWitness("late");
    EXPECT_THAT(diary, ElementsAre("a awake", "b awake", "late awake"));

    Object& canvas = createObject("canvas");
    canvas.add<Canvas>();
    canvas.add<PointerTarget>().onPress = [&] { a.note("press"); };
    input().push(PointerButtonChanged{PointerButton::primary, true, {5, 5}});
    a.alsoEachStep = [&] {
        a.note(input().pressed(PointerButton::primary) ? "sees the press" : "misses it");
    };

    // A step lasts 1/60 second, about 0.017, so all three timers fall due in the first one. They
    // run by due time and not by order of request: b's tick at 0.005 comes before a's at 0.01.
    a.after(0.01f, &Witness::tick);
    b.after(0.01f, [&] { late.object().setActive(true); });
    b.after(0.005f, &Witness::tick);
    b.run(b.Count(nextFrame));
    // Takes effect at the end of the step, so b still starts, ticks, updates and resumes its
    // routine before its end.
    b.object().destroy();

    EXPECT_THAT(during(1),
                ElementsAre("a press", "a start", "b start", "b tick", "a tick", "late start", "a update",
                            "a sees the press", "b update", "late update", "b routine", "b end"));
}

TEST_F(StepTest, TimersRunHiddenKeepTimeStandStillInAPauseAndEndWithTheirComponent) {
    Witness& a = hiddenWitness("a");
    a.every(0.01f, 0.1f, &Witness::tick);
    // 900 seconds at 10 a second. The last tick is due at 0.01 + 8999 * 0.1 = 899.91, so a timer
    // that slipped a little each time would fall short.
    EXPECT_EQ(during(60 * 900).size(), 9000);

    gameClock().setRate(0);
    a.after(0, &Witness::tick);
    EXPECT_THAT(during(100), IsEmpty());
    gameClock().setRate(1);
    // The waiting `after(0)` and the next regular tick, due at 900.01, both fall into this step.
    EXPECT_EQ(during(1).size(), 2);

    a.destroy();
    EXPECT_THAT(during(100), ElementsAre("a end"));
}

TEST_F(StepTest, ATimerThatSchedulesItselfAtOnceRunsOnceAStep) {
    Witness& a = hiddenWitness("a");
    std::function<void()> again = [&] {
        a.tick();
        // If a timer set during a timer ran in the same step, this would go round without end.
        a.after(0, again);
    };
    a.after(0, again);
    EXPECT_EQ(during(3).size(), 3);
}

TEST_F(StepTest, OnlyTimedWaitsStandStillInAPause) {
    Witness& timed = hiddenWitness("timed");
    Witness& eager = hiddenWitness("eager");
    timed.run(timed.Count([] { return seconds(1); }));
    eager.run(eager.Count([] { return until([] { return true; }); }));

    gameClock().setRate(0);
    // A condition that already holds still waits for the next step, so the routine writes once a
    // step and does not spin.
    EXPECT_EQ(during(100), Diary(100, "eager routine"));
    eager.stopRoutines();
    gameClock().setRate(1);
    // One second is 60 steps, and the pause counted for none of them.
    EXPECT_THAT(during(59), IsEmpty());
    EXPECT_THAT(during(1), ElementsAre("timed routine"));
}

TEST_F(StepTest, AMissingObjectEndsOnlyTheCallThatNeededIt) {
    Witness& a = witness("a");
    witness("b");
    const Ref<Object> gone = createObject("gone");
    gone->destroy();
    rig.step();
    // The reference must stay empty even when a new object takes the place of the old one.
    createObject("heir of its slot");
    EXPECT_FALSE(gone);

    a.alsoEachStep = [&] { a.note(gone->name()); };
    a.after(0, [] { requireObject("no/such"); });
    // The wait needs a `Canvas` that a does not have, so the routine ends with an exception at its
    // first wait, inside `run()`.
    a.run(a.Count([&] { return a.object().require<Canvas>().order > 0 ? nextFrame() : seconds(1); }));
    EXPECT_THAT(during(2), ElementsAre("a update", "b update", "a update", "b update"));
    // Two updates of a, one timer and one routine. The updates of b went on regardless.
    EXPECT_EQ(rig.brokenSteps(), 4);
}

TEST_F(StepTest, ALoadEndsTheSceneWithItsRequestsButNotWhatIsKept) {
    Witness& passing = hiddenWitness("passing");
    hiddenWitness("kept").object().keepAcrossScenes();
    const auto transfer = std::make_shared<WebTransfer>();
    // The transfer is a parameter and not a capture, because captures belong to the lambda, which
    // is gone after this statement, while parameters are kept in the coroutine.
    passing.run([](std::shared_ptr<WebTransfer> shared) -> Routine {
        const WebRequest request{std::move(shared)};
        co_await request.finished();
    }(transfer));

    scenes().add("next", [&] { return ScenePlan{{[&](Object&) { witness("new"); }}}; });
    scenes().load("next");
    EXPECT_THAT(during(1), ElementsAre("passing end", "new awake", "new start", "new update"));
    EXPECT_TRUE(findObject("kept"));
    // Ending the component destroys its routine, and with it the local request, which cancels the
    // transfer.
    EXPECT_TRUE(transfer->cancelled);
}

TEST_F(StepTest, ABackgroundLoadBuildsAStageAStepApartFromTheRunningSceneAndAtTheWindowsNewSize) {
    const Ref<Object> old = createObject("main");
    screen().setWindowSize({1000, 1000});
    scenes().add("next", [&] {
        return ScenePlan{{[&](Object&) { witness("main"); }},
                         {.build = [](Object&) { FAIL() << "nothing is drawn"; }, .onlyForShow = true},
                         {[&](Object&) {
                             requireObject("main").require<Witness>().note(std::to_string(screen().height()));
                         }}};
    });

    gameClock().setRate(0);
    const auto load = scenes().loadInBackground("next");
    EXPECT_THAT(during(1), ElementsAre("main awake"));
    // One of two stages: the one that is only for show is left out, as nothing is drawn here.
    EXPECT_EQ(load->progress, 0.5f);
    // Both scenes have a "main". The running one finds its own until the other takes over.
    EXPECT_EQ(findObject("main"), old.get());
    // The running scene keeps its old size, and window positions are scaled to it: the middle of
    // the window is still (640, 360).
    EXPECT_EQ(screen().size(), Vec2(1280, 720));
    EXPECT_NEAR(glm::distance(screen().fromWindow({500, 500}), Vec2(640, 360)), 0, 1);
    EXPECT_EQ(screen().fromWindow({1000, 500}).x, 1280);

    // The last stage was built at the new size. The window is square and the width stays 1280, so
    // the height is 1280.
    EXPECT_THAT(during(2), ElementsAre("main 1280", "main start", "main update"));
    EXPECT_TRUE(load->done);
    EXPECT_FALSE(old);
    EXPECT_EQ(screen().size(), Vec2(1280, 1280));
}

TEST_F(StepTest, LookupFindsHiddenObjectsByAnyFirstNameAndClonesReferToTheirOwnChildren) {
    const Prefab panel{"Panel", [](Object& clone) { clone.addChild("Text").setActive(false); }};
    Object& ui = createObject("UI");
    Object& first = instantiate(panel, ui.addChild("A"));
    Object& second = instantiate(panel, ui.addChild("B"));
    second.addChild("Extra");

    // The first name may stand at any depth, and a hidden object is found as well.
    EXPECT_EQ(findObject("Panel/Text"), first.findChild("Text"));
    EXPECT_EQ(findObject("UI/B/Panel/Text"), second.findChild("Text"));
    // The Panel under A comes first but has no Extra, so the search must go on to the next Panel.
    EXPECT_EQ(findObject("Panel/Extra"), second.findChild("Extra"));
    // Names after the first must be direct children, and between these two stands A or B.
    EXPECT_EQ(findObject("UI/Panel"), nullptr);
}

TEST(Chance, KeepsToItsRangesAndItsSeed) {
    Random a{7}, b{7}, other{8};
    std::map<int, int> counts;
    int agreements = 0;
    for (int i = 0; i < 3000; ++i) {
        // The upper bound is left out, so the draws are -1, 0 and 1, about 1000 of each in 3000.
        const int drawn = a.range(-1, 2);
        ASSERT_EQ(drawn, b.range(-1, 2));
        // Another seed should agree merely by chance, in about a third of the draws.
        agreements += drawn == other.range(-1, 2);
        ++counts[drawn];
    }
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts,
                ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));
    EXPECT_THAT(agreements, aThird);
}

} // namespace
} // namespace zv
