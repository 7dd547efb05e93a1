/*
 * Plays effects at once, but takes read-backs through two lists, one waiting and one on the air.
 * `transmissionQueue` fills the waiting list, and `pendingToActive` swaps it in when the frequency
 * is free. From then on each clip books the callback that removes it and starts the next. When
 * none is left, that callback stops the cockpit noise and looks for a waiting read-back.
 */
#include "presentation/sound/sounds.h"

#include "engine/object.h"
#include "presentation/sound/phraseology.h"
#include "state/game_manager.h"

namespace zv {
namespace {

// The order in which the sources must sit on the object, since `awake` picks them by position.
enum Channel { music, effects, voices, cockpit, channelCount };

/// With the voices turned lower than this, the cockpit's noise would be all that is left of a read-back.
constexpr float leastVoicesVolForCockpit = 0.2f;

} // namespace

void Sounds::awake() {
    const auto channels = object().getAll<AudioSource>();
    if (channels.size() < channelCount)
        throwMissing("the four sound channels");
    soundEffectAudioSource_ = channels[effects];
    voiceAudioSource_ = channels[voices];
    cockpitSoundAudioSource_ = channels[cockpit];
    voiceFile_ = object().require<VoiceScript>();
}

void Sounds::playEffect(const Clip& clip, float volumeScale) {
    soundEffectAudioSource_->playOneShot(clip, volumeScale);
}

void Sounds::transmissionQueue(int voice, std::string_view csign, std::string_view rep,
                               std::string_view rwy) {
    for (VoiceScript* bank : object().getAll<VoiceScript>())
        if (bank->voice.number == voice)
            voiceFile_ = bank;
    voiceAudioSource_->pitch = voiceFile_->voice.pitch;

    pendingVoiceList_.clear();
    for (const std::string_view name : readBack(csign, rep, rwy))
        if (Clip clip = voiceFile_->clip(name))
            pendingVoiceList_.push_back(std::move(clip));
    pendingToActive();
}

void Sounds::pendingToActive() {
    // A read-back whose clips are all missing leaves the waiting list empty, and `speakFirstClip`
    // needs a first clip.
    if (frequencyActive() || pendingVoiceList_.empty())
        return;
    // The active list is empty at this point, so the swap also clears the waiting one.
    activeVoiceList_.swap(pendingVoiceList_);
    startVoiceList();
}

void Sounds::startVoiceList() {
    speakFirstClip(voiceFile_->voice.volume);
    if (GameManager::voicesVol >= leastVoicesVolForCockpit)
        cockpitSoundAudioSource_->playOneShot(voiceFile_->clip(cockpitClip));
}

void Sounds::continueVoiceList() {
    // The clip has stayed at the front while it played, which is what kept `frequencyActive` true.
    activeVoiceList_.pop_front();
    if (frequencyActive()) {
        speakFirstClip(1);
        return;
    }
    cockpitSoundAudioSource_->stop();
    pendingToActive();
}

void Sounds::speakFirstClip(float volumeScale) {
    const Clip& clip = activeVoiceList_.front();
    voiceAudioSource_->playOneShot(clip, volumeScale);
    // A clip of 0.6 seconds calls for the next after 0.45. One shorter than 0.15 seconds would
    // give a negative delay, so it gets 0.
    after(std::max(clip->length + gapAdjust, 0.0f), &Sounds::continueVoiceList);
}

} // namespace zv
