/*
 * Follows a pilot's read-back from request to sound: readBack chooses the clip names,
 * transmissionQueue puts them on the frequency or lets them wait, and the mixer receives them word
 * by word. The SoundsTest cases use a mixer that logs each clip with its start, gain and pitch, so
 * they can check order and timing exactly. The last test records the output instead and compares
 * loudness channel by channel. In both set-ups the mixer is made before the rig that uses it, and
 * the desk after the rig.
 */
#include "presentation/sound/sounds.h"

#include "engine/resources.h"
#include "presentation/sound/phraseology.h"
#include "presentation/sound/rain_sound.h"
#include "scenes/airport/sound_desk.h"
#include "state/game_manager.h"
#include "support/mixer_log.h"
#include "support/recording.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Phraseology, ChoosesTheClips) {
    // Three characters after the airline's letters are read, and those without a word are skipped:
    // 4x67 gives four and six, and the 7 is never reached. An unknown airline becomes roger, but
    // an empty call sign gives nothing. A runway may carry text in front of its number, and a side
    // letter with no word, as in 99C, is dropped. Replies that are not phrases, such as IS or
    // cockpit, add no clip.
    const struct {
        std::string_view csign, rep, rwy;
        ClipNames clips;
    } cases[]{
        {"FIF512", "", "", {"fire_flight", "five", "one", "two"}},
        {"FLT4x67", "speed_up", "", {"roger", "four", "six", "speed_up"}},
        {"stb", "", "", {"roger"}},
        {"S", "", "", {"roger"}},
        {"BJT109",
         "cross",
         "04L",
         {"budget", "one", "zero", "nine", "cross", "runway", "zero", "four", "left"}},
        {"", "is", "RUNWAY 12R", {"_is", "runway", "one", "two", "right"}},
        {"", "IS", "99C", {"runway", "nine", "nine"}},
        {"", "_is", "", {}},
        {"", "cockpit", "", {}},
        {"", "", "", {}},
    };
    for (const auto& [csign, rep, rwy, clips] : cases)
        EXPECT_EQ(readBack(csign, rep, rwy), clips) << csign << ' ' << rep << ' ' << rwy;
}

/// A sound desk with every channel turned up.
Sounds& addDesk() {
    // The reset comes first, since after the next line it could undo the volumes.
    resetGameState();
    GameManager::voicesVol = GameManager::soundsVol = 1;
    Object& towerCam = createObject("TowerCam");
    addSoundDesk(towerCam);
    // With every channel at 1, the gains in the log show only what the sounds code itself applies.
    for (AudioSource* channel : towerCam.getAll<AudioSource>())
        channel->volume = 1;
    return towerCam.require<Sounds>();
}

class SoundsTest : public testing::Test {
protected:
    // A failed assertion here leaves only this helper, so the calling test goes on to its own
    // checks.
    void waitForSilence() {
        ASSERT_TRUE(rig.waitUntil([&] { return !sounds.frequencyActive(); }, 12));
    }

    // The order of these three matters: the rig holds a pointer to the mixer, which must therefore
    // outlive it, and addDesk creates objects and needs the rig running.
    MixerLog mixer;
    lab::Rig rig{{.mixer = &mixer}};
    Sounds& sounds = addDesk();
};

TEST_F(SoundsTest, EveryBankIsComplete) {
    const ClipNames names = voiceClipNames();
    // Going through a set catches a name listed twice, which a plain count would hide.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 71u);
    const auto banks = sounds.object().getAll<VoiceScript>();
    ASSERT_EQ(banks.size(), 3u);
    for (const VoiceScript* bank : banks)
        for (const std::string_view name : names) {
            const Clip clip = bank->clip(name);
            ASSERT_TRUE(clip) << name;
            EXPECT_EQ(clip->name, "voices" + std::to_string(bank->voice.number) + "/" + std::string(name));
            // A word can overlap its neighbour at both ends, so each clip has to be longer than
            // two overlaps.
            EXPECT_GT(clip->length, -2 * Sounds::gapAdjust) << clip->name;
        }
}

TEST_F(SoundsTest, WordsOverlapAndOnlyTheFirstTakesTheVoicesVolume) {
    sounds.transmissionQueue(1, "STB512", "line_up", "30");
    waitForSilence();
    rig.step();

    EXPECT_THAT(mixer.playedFrom("voices1/"), ElementsAre("starburst", "cockpit", "five", "one", "two",
                                                          "line_up", "runway", "three", "zero"));
    // The next word starts 0.15 seconds before the last one ends. It can only start on a step,
    // hence the tolerance of one step.
    EXPECT_NEAR(mixer.last("voices1/one").startedAt - mixer.last("voices1/five").startedAt,
                audio().clip("voices1/five")->length - 0.15f, Clock::stepSeconds);
    EXPECT_FLOAT_EQ(mixer.last("voices1/starburst").state.gain, 0.6f);
    EXPECT_FLOAT_EQ(mixer.last("voices1/five").state.gain, 1);
    EXPECT_FLOAT_EQ(mixer.last("voices1/five").state.pitch, 1.03f);
    // The cockpit noise runs under the whole transmission and has to be cut when the frequency
    // falls silent.
    EXPECT_TRUE(mixer.last("voices1/cockpit").stopped);
}

TEST_F(SoundsTest, OnlyTheNewestReadBackWaits) {
    sounds.transmissionQueue(1, "", "going_around", "");
    rig.step();
    sounds.transmissionQueue(2, "", "speed_up", "");
    // Voice 1 is on the air and voice 2 waits. This third request takes the waiting place, so
    // voice 2 is never heard.
    sounds.transmissionQueue(3, "", "slow_down", "");
    rig.step();
    EXPECT_THAT(mixer.playedFrom("voices3/"), IsEmpty());
    // The opening word keeps a pitch of 1, whereas a later word of the same voice is played at
    // 1.03 in the test above.
    EXPECT_FLOAT_EQ(mixer.last("voices1/going_around").state.pitch, 1);

    waitForSilence();
    EXPECT_THAT(mixer.playedFrom("voices2/"), IsEmpty());
    EXPECT_FLOAT_EQ(mixer.last("voices3/slow_down").state.gain, 1.15f);
    // The word on the air ran to its end, so a newer request does not cut it short.
    EXPECT_FALSE(mixer.last("voices1/going_around").stopped);
}

TEST_F(SoundsTest, AnEmptyReadBackDropsTheOneThatWaits) {
    sounds.transmissionQueue(1, "", "roger", "");
    sounds.transmissionQueue(2, "", "roger", "");
    // A request with no clips still takes the waiting place, which leaves nothing to say once
    // voice 1 has finished.
    sounds.transmissionQueue(2, "", "", "");
    waitForSilence();
    EXPECT_THAT(mixer.playedFrom("voices2/"), IsEmpty());
}

TEST_F(SoundsTest, APauseHoldsTheNextWordAndQuietVoicesLoseTheCockpit) {
    GameManager::voicesVol = 0.19f;
    sounds.transmissionQueue(2, "", "", "12");
    gameClock().setRate(0);
    // The steps go on while the game clock stands still. The first word is out, but the next falls
    // due in game time and has to wait for the clock.
    rig.wait(3);
    EXPECT_THAT(mixer.playedFrom("voices2/"), ElementsAre("runway"));
    gameClock().setRate(1);
    waitForSilence();
    EXPECT_THAT(mixer.playedFrom("voices2/"), ElementsAre("runway", "one", "two"));
}

TEST_F(SoundsTest, MissingAndDamagedWordsAreLeftOutAndNeverBlockTheFrequency) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // copy.
    const fs::path copy = fs::temp_directory_path() / ("zorvane-voice-" + std::to_string(getpid()));
    fs::copy(resources().locate("voices2"), copy);
    fs::remove(copy / "roger.ogg");
    fs::resize_file(copy / "one.ogg", 4000);
    // Clip names are resolved from the resources folder, so the path is made relative to it. The
    // closing slash is needed because the word is joined straight on.
    const std::string folder = fs::relative(copy, resources().locate(".")).string() + "/";
    testing::internal::CaptureStderr();
    sounds.object().add<VoiceScript>(PilotVoice{4, folder, 1, 1});
    const std::string logged = testing::internal::GetCapturedStderr();
    // The bank has read its clips by now, so the copy can go before the words are played.
    fs::remove_all(copy);
    EXPECT_THAT(logged, testing::HasSubstr(folder + "roger is missing"));
    EXPECT_THAT(logged, testing::HasSubstr(folder + "one is damaged"));

    sounds.transmissionQueue(4, "", "roger", "");
    // The only word asked for is missing, so there is nothing to play, and the frequency must not
    // be held for it.
    EXPECT_FALSE(sounds.frequencyActive());
    sounds.transmissionQueue(4, "BZZ512", "roger", "");
    waitForSilence();
    // One and roger are left out, and the words around them close up in their order.
    EXPECT_THAT(mixer.playedFrom(folder), ElementsAre("buzz", "cockpit", "five", "two"));
}

TEST_F(SoundsTest, EveryEffectHasItsClip) {
    for (const auto play :
         {&Sounds::playExplosion, &Sounds::playTouchdown, &Sounds::playReverser, &Sounds::playSuccess,
          &Sounds::playFailure, &Sounds::playNotification, &Sounds::playAchievement, &Sounds::playTweet})
        (sounds.*play)();
    rig.step();
    // No call above asks for shift-music. The desk starts it by itself during the step, so it
    // comes after the eight effects.
    EXPECT_THAT(mixer.playedFrom("sounds/"),
                ElementsAre("explosion", "touchdown", "reverser", "success", "failure", "notification",
                            "achievement", "tweet", "shift-music"));
}

TEST_F(SoundsTest, TheRainIsHeardWhileItFalls) {
    Rain& rain = createObject("Rain").add<Rain>();
    rain.object().add<RainSound>();
    rig.wait(1);
    EXPECT_THAT(mixer.playedFrom("sounds/rain"), IsEmpty());

    rain.intensity = 0.4f;
    // The gain is read only after two seconds, when it has settled, so that halving the effects
    // volume can be checked as an exact half.
    rig.wait(2);
    const float loud = mixer.last("sounds/rain").state.gain;
    EXPECT_GT(loud, 0.1f);
    GameManager::soundsVol = 0.5f;
    rig.wait(2);
    EXPECT_FLOAT_EQ(mixer.last("sounds/rain").state.gain, loud / 2);

    rain.intensity = 0;
    rig.wait(2);
    EXPECT_TRUE(mixer.last("sounds/rain").stopped);
}

TEST(SoundDesk, EachChannelCarriesItsOwnSoundsAndThePilotsStandOut) {
    const auto mixer = openRecordingMixer();
    lab::Rig rig({.mixer = mixer.get()});
    Sounds& sounds = addDesk();
    const auto channels = sounds.object().getAll<AudioSource>();

    // Mutes every channel but one and records what is left. The first half second is thrown away,
    // so that sound from the round before does not count in the measured two seconds.
    const auto levelOfOnly = [&](std::size_t heard, bool withEffect, bool withReadBack) {
        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            channels[channel]->volume = channel == heard ? 1 : 0;
        Recording::of(rig, *mixer, 0.5f);
        if (withEffect)
            sounds.playTweet();
        if (withReadBack)
            sounds.transmissionQueue(2, "BZZ218", "roger", "");
        return Recording::of(rig, *mixer, 2).level();
    };
    // By position, channel 0 carries the music, 1 the effects, 2 the voice and 3 the cockpit
    // noise.
    const float music = levelOfOnly(0, false, false);
    const float voice = levelOfOnly(2, false, true);
    const float cockpit = levelOfOnly(3, false, true);
    EXPECT_GT(music, 0.01f);
    EXPECT_GT(voice, 3 * music);
    EXPECT_GT(cockpit, 0.003f);
    EXPECT_GT(voice, 5 * cockpit);
    EXPECT_GT(levelOfOnly(1, true, false), 0.01f);
    // Exactly zero, not merely quiet: a read-back must put nothing on the effects channel, nor an
    // effect anything on the voice's.
    EXPECT_EQ(levelOfOnly(1, false, true), 0);
    EXPECT_EQ(levelOfOnly(2, true, false), 0);
}

} // namespace
} // namespace zv
