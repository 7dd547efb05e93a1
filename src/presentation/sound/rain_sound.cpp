/*
 * Makes a silent, looping source on creation, then moves its volume a little at each update
 * towards a target set by the rain and the effects volume. The volume in turn decides whether the
 * source runs.
 */
#include "presentation/sound/rain_sound.h"

#include "engine/clock.h"
#include "state/game_manager.h"

namespace zv {
namespace {

constexpr float downpourVolume = 0.45f;
/// In real time, since the weather is chosen while the game is paused.
constexpr float volumeChangePerStep = 0.25f * Clock::stepSeconds;

} // namespace

void RainSound::awake() {
    rain_ = object().require<Rain>();
    source_ = object().add<AudioSource>();
    source_->clip = audio().clip("sounds/rain");
    source_->loop = true;
    source_->volume = 0;
}

void RainSound::update() {
    AudioSource& source = *source_;
    const float target = downpourVolume * rain_->intensity * GameManager::soundsVol;
    // Clamping the target to one step either side of the present volume reaches it exactly once it
    // is near, so the volume can come to the 0 that stops the source.
    source.volume =
        std::clamp(target, source.volume - volumeChangePerStep, source.volume + volumeChangePerStep);

    if (source.volume > 0 && !source.playing())
        source.play();
    else if (source.volume == 0 && source.playing())
        source.stop();
}

} // namespace zv
