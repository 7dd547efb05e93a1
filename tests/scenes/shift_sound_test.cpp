/*
 * Measures the sound that the game mixes, by recording it while the game runs in a rig. The volume
 * tests start with all three volumes off and no aircraft in play, then move sliders on the real
 * settings panel and compare levels before and after. Levels are averages over a recording, so
 * only recordings of the same length and the same sound are compared with each other. The last
 * test plays a busy shift with a crash and looks at the peak of the whole minute.
 */
#include "aircraft/aircraft.h"
#include "engine/ui/controls.h"
#include "frontend/settings/settings.h"
#include "lab/play/busy_shift.h"
#include "presentation/sound/sounds.h"
#include "shift/kingston_jamaica.h"
#include "state/stats.h"
#include "support/recording.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

using enum Setting;

/// Less than the smallest step of a 16-bit sample.
constexpr float silence = 1e-5f;

/// What a player in the tower hears of a real shift.
class ShiftSound : public testing::Test {
protected:
    // The members outlive the body of the destructor, so the rig can still be asked here, after
    // every test.
    ~ShiftSound() override { EXPECT_EQ(rig.brokenSteps(), 0); }

    Recording record(float seconds) { return Recording::of(rig, *mixer, seconds); }

    /// With nothing in play, and all three volumes off.
    void beginInSilence() {
        // Saved before the shift starts, so that it opens with these settings.
        lab::saveBusySettings({{trafficRate, 1}, {musicVolume, 0}, {soundsVolume, 0}, {voicesVolume, 0}});
        shift = &lab::startShift(rig, {});
        for (Aircraft* ac : inPlay())
            ac->removeExpiredAircraft();
    }

    // Returns a list of its own, so callers can remove aircraft or sort the result without
    // touching the shift's list.
    std::vector<Aircraft*> inPlay() const {
        std::vector<Aircraft*> found;
        for (const Ref<Aircraft>& ac : shift->aircraftScriptList)
            if (ac->object().active())
                found.push_back(ac.get());
        return found;
    }

    /// On the open panel, from the middle of the slider to that share of its length.
    void slide(Setting setting, float share) {
        const Area area = shift->object()
                              .require<Settings>()
                              .sliders[indexOf(setting)]
                              ->object()
                              .require<Rect>()
                              .onScreen();
        const Vec2 middle = area.origin + area.size / 2.0f;
        // On a slider 400 wide, a share of 0.75 drags 100 to the right and a share of 0 drags 200
        // to the left, onto its edge.
        rig.drag(middle, middle + Vec2{(share - 0.5f) * area.size.x, 0});
    }

    // The panel has to be closed when this is called. A failed ASSERT leaves only this method, and
    // the calling test goes on.
    void choose(const lab::SettingChanges& changes) {
        ASSERT_TRUE(rig.tap("settingsButton"));
        for (const auto& [setting, share] : changes)
            slide(setting, share);
        ASSERT_TRUE(rig.tap("Settings/Panel/Close"));
        // The recording is thrown away; it gives the change time to reach the sound before the
        // next measurement.
        record(0.1f);
    }

    Sounds& sounds() const { return shift->object().require<Sounds>(); }

    float levelOfAReadBack() {
        sounds().transmissionQueue(2, "BZZ218", "roger", "");
        return record(3).level();
    }

    float levelOfAnEffect() {
        sounds().playTweet();
        return record(2).level();
    }

    // Declared before the rig, which takes its address when built; members are destroyed in
    // reverse, so the mixer also outlives the rig.
    std::unique_ptr<RecordingMixer> mixer = openRecordingMixer();
    lab::Rig rig{{.mixer = mixer.get()}};
    KingstonJamaica* shift = nullptr;
};

TEST_F(ShiftSound, EachVolumeOnThePanelGovernsItsOwnChannelAlone) {
    beginInSilence();
    EXPECT_LT(levelOfAReadBack() + levelOfAnEffect(), silence);

    choose({{voicesVolume, 1}});
    const float voice = levelOfAReadBack();
    EXPECT_GT(voice, 0.05f);
    EXPECT_LT(levelOfAnEffect(), silence);
    choose({{voicesVolume, 0.5f}});
    // Half the slider should give half the level, so a ratio from 0.44 to 0.56 passes.
    EXPECT_NEAR(levelOfAReadBack() / voice, 0.5f, 0.06f);

    choose({{voicesVolume, 0}, {soundsVolume, 1}});
    const float effect = levelOfAnEffect();
    EXPECT_GT(effect, 0.01f);
    EXPECT_LT(levelOfAReadBack(), silence);
    choose({{soundsVolume, 0.5f}});
    EXPECT_NEAR(levelOfAnEffect() / effect, 0.5f, 0.06f);

    choose({{soundsVolume, 0}, {musicVolume, 1}});
    EXPECT_GT(record(2).level(), 0.01f);
    choose({{musicVolume, 0}});
    // The peak is stricter than the level, as a single loud sample is enough to fail it.
    EXPECT_LT(record(1).peak(), silence);
}

TEST_F(ShiftSound, RainIsHeardOnceItIsChosen) {
    beginInSilence();
    choose({{soundsVolume, 1}, {weather, 1}});
    // Two seconds are passed over, here and after the rain is turned off, so that a gradual start
    // or end is not measured.
    record(2);
    EXPECT_GT(record(1).level(), 0.01f);
    choose({{weather, 0}});
    record(2);
    EXPECT_LT(record(1).peak(), silence);
}

TEST_F(ShiftSound, ATakeoffCarriesToTheTowerAndObeysTheSliderAtOnce) {
    lab::saveBusySettings({{trafficRate, 1}, {musicVolume, 0}, {soundsVolume, 1}, {voicesVolume, 0}});
    shift = &lab::startShift(rig, {});
    // The reference is to the aircraft itself, so it stays good after the temporary list is gone.
    Aircraft& departure = *inPlay().front();
    departure.assignTaxi(1);
    departure.takeoff();
    const auto aloneAndRotating = [&] {
        for (Aircraft* other : inPlay())
            if (other != &departure)
                other->removeExpiredAircraft();
        return departure.flightPhase == FlightPhase::rotate;
    };
    ASSERT_TRUE(rig.waitUntil(aloneAndRotating, 200));
    // Whatever else has begun meanwhile plays out while the game stands still.
    ASSERT_TRUE(rig.tap("settingsButton"));
    record(5);
    EXPECT_GT(record(1).level(), 0.015f);

    // The panel is still open, so the slider is moved directly; choose would first tap the
    // settings button again.
    slide(soundsVolume, 0);
    record(0.1f);
    EXPECT_LT(record(0.5f).peak(), silence);
}

TEST_F(ShiftSound, ABusyMinuteWithACrashDoesNotClipAtFullVolume) {
    lab::saveBusySettings({{musicVolume, 1}, {soundsVolume, 1}, {voicesVolume, 1}, {weather, 1}});
    lab::PlayedShift played{rig, {.airport = Airport::LaGuardia}};
    shift = &played.controller();
    played.play(lab::secondsUntilBusy);
    // Nothing was rendered meanwhile, so every sound so far is still waiting to be heard.
    mixer->render(10 * RecordingMixer::sampleRate);

    Recording minute;
    const auto playOn = [&](float seconds) {
        played.play(seconds, [&] {
            // Collects the sound at each step, and returning false keeps the shift playing for the
            // full time.
            minute.takeDownAStep(*mixer);
            return false;
        });
    };
    playOn(40);
    std::vector<Aircraft*> traffic = inPlay();
    ASSERT_GE(traffic.size(), 8U);
    std::ranges::sort(traffic, {}, &Aircraft::speed);
    // After the sort the slowest is in front and the fastest at the back. Putting the fastest 5
    // units above the slowest brings about the crash.
    traffic.back()->transform().setPosition(traffic.front()->transform().position() + axisY * 5.0f);
    playOn(20);

    EXPECT_GE(Stats::sessionMishaps, 1);
    // Shows that the mix was loud, without which the upper limit below would prove little.
    EXPECT_GT(minute.peak(), 0.7f);
    // At the crash the sum goes just past full scale, and the output's limiter holds it within.
    EXPECT_LE(minute.peak(), 1.0001f);
}

} // namespace
} // namespace zv
