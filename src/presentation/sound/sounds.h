/// The sound player of an airport scene: the effects, and the radio frequency on which pilots read back.
///
/// One read-back is on the air at a time. One more may wait, and a newer one takes its place. The object must
/// already carry its four `AudioSource`s (music, effects, voices, cockpit) and its `VoiceScript`s.
#pragma once

#include "aircraft/sound_player.h"
#include "engine/audio.h"
#include "presentation/sound/voice_script.h"

#include <deque>

namespace zv {

class Sounds : public SoundPlayer {
public:
    /// Each word starts this much sooner than the one before it ends; the recordings end in as much silence.
    static constexpr float gapAdjust = -0.15f;

    Clip explosion;
    Clip touchdown;
    Clip reverser;
    Clip sound_success;
    Clip sound_failure;
    Clip sound_notification;
    Clip sound_achievement;
    Clip sound_tweet;

    /// A missing clip is left out. An unknown voice is that of the read-back before.
    void transmissionQueue(int voice, std::string_view csign, std::string_view rep,
                           std::string_view rwy) override;

    bool frequencyActive() const { return !activeVoiceList_.empty(); }

    void playExplosion() override { playEffect(explosion, 1.5f); }
    void playTouchdown() override { playEffect(touchdown, 0.1f); }
    void playReverser() override { playEffect(reverser, 1); }
    void playSuccess() override { playEffect(sound_success, 1.3f); }
    void playFailure() override { playEffect(sound_failure, 1.5f); }
    void playNotification() override { playEffect(sound_notification, 0.4f); }
    void playAchievement() override { playEffect(sound_achievement, 0.3f); }
    void playTweet() { playEffect(sound_tweet, 0.4f); }

private:
    void awake() override;

    void playEffect(const Clip& clip, float volumeScale);
    void pendingToActive();
    void startVoiceList();
    void continueVoiceList();
    void speakFirstClip(float volumeScale);

    Ref<AudioSource> soundEffectAudioSource_;
    Ref<AudioSource> voiceAudioSource_;
    Ref<AudioSource> cockpitSoundAudioSource_;

    /// The bank of the read-back queued last.
    Ref<VoiceScript> voiceFile_;
    std::deque<Clip> pendingVoiceList_;
    /// The first is the clip that is playing.
    std::deque<Clip> activeVoiceList_;
};

} // namespace zv
