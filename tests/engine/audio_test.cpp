/*
 * Plays clips through an `AudioSource` and checks what reaches the mixer, which is replaced by a
 * `MixerLog` that keeps an entry for each sound started. The tests act on the source or its
 * object, step the rig so that the engine passes the change on, and then read the entries. Two
 * tests leave the source alone and check the reading of Vorbis data.
 */
#include "engine/audio.h"

#include "engine/resources.h"
#include "engine/vorbis.h"
#include "lab/rig.h"
#include "support/mixer_log.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

class AudioTest : public testing::Test {
protected:
    AudioTest() { source.clip = audio().clip("sounds/tweet"); }

    // The order of these members matters: the rig is given the mixer's address, and the speaker
    // can be created only once the rig has an engine running.
    MixerLog mixer;
    lab::Rig rig{{.mixer = &mixer}};
    Object& speaker = createObject("speaker");
    AudioSource& source = speaker.add<AudioSource>();
};

TEST_F(AudioTest, TheLengthInTheHeadersIsThatOfTheSamples) {
    for (const char* name : {"voices1/roger", "sounds/tweet"}) {
        const Clip clip = audio().clip(name);
        const Pcm pcm = decodeVorbis(clip->encoded).value();
        // The samples of all channels are counted together, hence the division by channels: 48000
        // samples in 2 channels at 24000 a second last 1 second.
        EXPECT_FLOAT_EQ(clip->length, static_cast<float>(pcm.samples.size()) / pcm.channels / pcm.sampleRate);
    }
}

TEST_F(AudioTest, MissingAndDamagedFilesAreRefused) {
    EXPECT_EQ(audio().clip("sounds/nothing"), nullptr);

    const std::string whole = resources().require("voices1/roger.ogg");
    // Tries every proper beginning of the file, from nothing at all to one byte short.
    for (std::size_t size = 0; size < whole.size(); ++size)
        ASSERT_FALSE(vorbisLength(whole.substr(0, size))) << "cut to " << size;
    const std::string picture = resources().require("sprites/portraits/news.png");
    EXPECT_FALSE(vorbisLength(picture));
    EXPECT_FALSE(decodeVorbis(picture));
}

TEST_F(AudioTest, AClipEndsByItsLengthAndPitchEvenInAPause) {
    gameClock().setRate(0);
    source.pitch = 2;
    source.play();
    // At pitch 2 the clip lasts half its length. The two waits end 0.1 seconds before and after
    // that moment, though the game clock stands still.
    rig.wait(source.clip->length / 2 - 0.1f);
    EXPECT_TRUE(source.playing());
    rig.wait(0.2f);
    EXPECT_FALSE(source.playing());
    // The clip ran out by itself, so the mixer was not told to stop it.
    EXPECT_FALSE(mixer.entries.at(0).stopped);
}

TEST_F(AudioTest, PlayingAgainRestartsTheClipButSparesOneShots) {
    source.loop = true;
    source.play();
    source.playOneShot(audio().clip("sounds/success"), 0.5f);
    source.volume = 0.4f;
    rig.step();
    source.play();
    rig.step();

    // In order: the first loop, the one-shot, and the loop started by the second `play()`.
    ASSERT_EQ(mixer.entries.size(), 3u);
    EXPECT_TRUE(mixer.entries[0].stopped);
    EXPECT_TRUE(source.playing());
    const auto& oneShot = mixer.last("sounds/success");
    EXPECT_FALSE(oneShot.stopped || oneShot.state.loop);
    // 0.5 of its own times the source's 0.4, although that volume was set after the one-shot
    // began.
    EXPECT_FLOAT_EQ(oneShot.state.gain, 0.2f);

    source.stop();
    rig.step();
    EXPECT_TRUE(oneShot.stopped && mixer.entries[2].stopped);
}

TEST_F(AudioTest, AnEngineSoundsOnlyWhileItsObjectIsShown) {
    source.loop = source.playWhenShown = true;
    // Nothing calls `play()` here. Two lengths of waiting show that a loop stays one entry and is
    // not started anew each round.
    rig.wait(2 * source.clip->length);
    speaker.setActive(false);
    rig.step(2);
    ASSERT_EQ(mixer.entries.size(), 1u);
    EXPECT_TRUE(mixer.entries[0].stopped);

    speaker.setActive(true);
    rig.step(2);
    // Showing the object again starts a new sound and does not revive the stopped one.
    ASSERT_EQ(mixer.entries.size(), 2u);
    EXPECT_FALSE(mixer.entries[1].stopped);

    speaker.destroy();
    rig.step(2);
    EXPECT_TRUE(mixer.entries[1].stopped);
}

} // namespace
} // namespace zv
