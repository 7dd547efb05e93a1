/*
 * Plays sounds through the mixer into a recording instead of a loudspeaker and judges the samples
 * by level, peak and sharpest edge. The fixture's record advances the rig and mixer together and
 * returns what was heard, so a change to a source or the camera is heard in the next recording.
 * Many checks compare two recordings rather than fixed levels. The last test opens the ordinary
 * mixer instead, in child processes.
 */
#include "platform/openal_mixer.h"

#include "engine/graphics/camera.h"
#include "engine/vorbis.h"
#include "support/recording.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zv {
namespace {

class MixerTest : public testing::Test {
protected:
    Recording record(float seconds) { return Recording::of(rig, *mixer, seconds); }

    // The engine starts by itself and loops for ever, so a test needs only to record. Being
    // spatial, it depends on its place relative to the camera.
    AudioSource& addEngine(Vec3 place, std::string_view clip = "sounds/engine_jet") {
        AudioSource& engine = createObject("aircraft").add<AudioSource>();
        engine.transform().setPosition(place);
        engine.clip = audio().clip(clip);
        engine.loop = engine.spatial = engine.playWhenShown = true;
        return engine;
    }

    // The rig uses the mixer through a plain pointer, so the mixer must be declared first to be
    // destroyed last.
    std::unique_ptr<RecordingMixer> mixer = openRecordingMixer();
    lab::Rig rig{{.mixer = mixer.get()}};
    Camera& camera = createObject("camera").add<Camera>();
    AudioSource& channel = createObject("desk").add<AudioSource>();
};

TEST_F(MixerTest, AOneShotPlaysOnceAtVolumeTimesScale) {
    const auto levelAt = [&](float volume, float scale) {
        channel.volume = volume;
        channel.playOneShot(audio().clip("voices2/roger"), scale);
        return record(1).level();
    };
    const float full = levelAt(1, 1);
    EXPECT_GT(full, 0.03f);
    EXPECT_NEAR(levelAt(0.5f, 1) / full, 0.5f, 0.02f);
    EXPECT_NEAR(levelAt(1, 1.5f) / full, 1.5f, 0.05f);
    // Silence here shows that the clip did not start again. It also shows that a second is enough
    // for it to end, so no measurement above ran into the next.
    EXPECT_EQ(record(1).peak(), 0);
}

TEST_F(MixerTest, AnEngineComesFromWhereItIsAsTheCameraTurns) {
    addEngine({500, 0, 0});
    const Recording facingNorth = record(0.5f);
    EXPECT_GT(Recording::level(facingNorth.right), 3 * Recording::level(facingNorth.left));

    camera.transform().setEulerAngles({0, 180, 0});
    // This recording is thrown away so that the change of direction does not count in the
    // measurement after it.
    record(0.1f);
    const Recording facingSouth = record(0.5f);
    EXPECT_GT(Recording::level(facingSouth.left), 3 * Recording::level(facingSouth.right));
}

TEST_F(MixerTest, AnEngineFadesWithDistanceButCarriesAcrossTheField) {
    AudioSource& engine = addEngine(Vec3{0});
    const auto levelAt = [&](float distance) {
        // The distance has changed at a stroke, so a tenth of a second passes before the level is
        // taken.
        engine.transform().setPosition({0, 0, distance});
        record(0.1f);
        return record(1).level();
    };
    const float close = levelAt(50), acrossTheField = levelAt(1500), inTheCircuit = levelAt(8000);
    EXPECT_GT(close, 4 * acrossTheField);
    EXPECT_GT(acrossTheField, 0.004f);
    EXPECT_GT(acrossTheField, 4 * inTheCircuit);
}

TEST_F(MixerTest, LoopsGoOnAndStopWithoutAClick) {
    AudioSource& engine = addEngine({0, 0, 100}, "sounds/engine_propeller");
    // Slowed down, the wave is so smooth that any break in it stands out.
    engine.pitch = 0.25f;
    const float usualEdge = record(2).sharpestEdge();
    // At a quarter of the pitch a pass takes four times the clip's length, so this recording spans
    // one whole pass and must cross the seam wherever it began.
    EXPECT_LT(record(engine.clip->length / engine.pitch).sharpestEdge(), 2 * usualEdge);

    for (int flight = 0; flight < 5; ++flight) {
        engine.object().setActive(true);
        Recording ending = record(0.2f);
        // Only the last sample before the stop is kept and the sound after it is appended, so the
        // join itself is measured. A sudden cut would show as one steep edge, and the fade must
        // reach exact silence within 0.2 seconds.
        ending.left = {ending.left.back()};
        engine.object().setActive(false);
        std::ranges::copy(record(0.2f).left, std::back_inserter(ending.left));
        EXPECT_LT(ending.sharpestEdge(), 2 * usualEdge);
        EXPECT_EQ(ending.left.back(), 0);
    }
}

TEST_F(MixerTest, EveryLoopEndsWhereItBegins) {
    for (const char* name :
         {"sounds/engine_jet", "sounds/engine_propeller", "sounds/rain", "sounds/shift-music"}) {
        const Pcm pcm = decodeVorbis(audio().clip(name)->encoded).value();
        // Samples of the channels are interleaved, so neighbours in one channel lie this far
        // apart.
        const auto step = static_cast<std::size_t>(pcm.channels);
        int sharpestNearby = 0;
        for (std::size_t at = step; at < 500 * step; at += step)
            sharpestNearby = std::max(sharpestNearby, std::abs(pcm.samples[at] - pcm.samples[at - step]));
        // Going from the last frame back to the first must be a smaller jump than the steepest
        // among the opening 500 frames. Both samples belong to the first channel.
        EXPECT_LT(std::abs(pcm.samples.front() - pcm.samples[pcm.samples.size() - step]), sharpestNearby)
            << name;
    }
}

TEST_F(MixerTest, APileUpAtFullVolumeDoesNotClip) {
    // The engines stand in a row from x = -300 to 280, 20 apart, and all sound at once.
    for (int aircraft = 0; aircraft < 30; ++aircraft)
        addEngine({20.0f * aircraft - 300, 0, 150}).volume = 1.2f;
    for (const char* name : {"sounds/explosion", "sounds/explosion", "sounds/failure", "voices3/engine_fire"})
        channel.playOneShot(audio().clip(name), 1.5f);
    const Recording din = record(3);
    EXPECT_GT(din.peak(), 0.7f);
    // Summed as they are, these would reach past twice full scale: the output's limiter holds them within it.
    EXPECT_LE(din.peak(), 1.0001f);
}

TEST_F(MixerTest, AClipThatWillNotDecodeIsPassedOver) {
    channel.playOneShot(std::make_shared<AudioClip>(AudioClip{"broken", 1, "not a sound"}));
    EXPECT_EQ(record(0.2f).peak(), 0);
    // The same channel must still play a good clip after the bad one.
    channel.playOneShot(audio().clip("voices1/roger"));
    EXPECT_GT(record(0.5f).peak(), 0.1f);
}

/// OpenAL reads its environment once, so each case needs a process of its own.
[[noreturn]] void exitWithFirstVoice(const char* driver) {
    setenv("ALSOFT_DRIVERS", driver, 1);
    Mixer::Voice voice = 0;
    {
        const auto mixer = openMixer();
        const lab::Rig rig({.mixer = mixer.get()});
        voice = mixer->play(audio().clip("sounds/explosion"), {});
        mixer->update();
    }
    std::exit(static_cast<int>(voice));
}

TEST(OpenMixerDeathTest, PlaysOnADeviceAndIsSilentWithoutOne) {
    // In this style the child runs the test program anew instead of going on from a fork, so
    // OpenAL has not yet read its environment when the driver is set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithFirstVoice("null"), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(exitWithFirstVoice("none"), testing::ExitedWithCode(0), "silent");
}

} // namespace
} // namespace zv
