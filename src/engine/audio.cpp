/*
 * Keeps a list of playbacks and carries it over to the mixer once a step. Sources only add entries
 * or mark them as stopped; `Audio::step` then starts, adjusts or ends the voices, drops finished
 * entries and places the listener. The length read from each file, not the mixer, decides when a
 * clip is over.
 */
#include "engine/audio.h"

#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/vorbis.h"

namespace zv {
namespace {

/// The game waits for clips to end, so a length past all reason counts as damage.
constexpr float longestClip = 600;

Clip readClip(std::string name) {
    auto file = resources().read(name + ".ogg");
    const auto length = file ? vorbisLength(*file) : std::nullopt;
    if (!length || *length > longestClip) {
        log::warning("the sound {} is {}", name, file ? "damaged" : "missing");
        return nullptr;
    }
    return std::make_shared<AudioClip>(AudioClip{std::move(name), *length, std::move(*file)});
}

} // namespace

// The old playback is only marked here and goes in the next step. One-shots play on.
void AudioSource::play() {
    audio().stop(*this, false);
    playing_ = clip != nullptr;
    if (playing_)
        audio().playbacks_.push_back({.source = this, .clip = clip});
}

void AudioSource::playOneShot(const Clip& oneShot, float volumeScale) {
    if (oneShot)
        audio().playbacks_.push_back(
            {.source = this, .clip = oneShot, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::stop() {
    audio().stop(*this, true);
    playing_ = false;
}

void AudioSource::update() {
    if (playWhenShown && clip && !playing_)
        play();
}

Audio::~Audio() {
    // The mixer is borrowed and outlives this object, so its voices have to be ended explicitly.
    for (const Playback& playback : playbacks_)
        mixer_.stop(playback.voice.value_or(0));
}

Clip Audio::clip(std::string_view name) {
    auto known = clips_.find(name);
    // A null clip is kept as well, so a missing file is looked for and logged only once.
    if (known == clips_.end())
        known = clips_.emplace(name, readClip(std::string(name))).first;
    return known->second;
}

void Audio::step() {
    bool heard = false;
    for (Playback& playback : playbacks_) {
        // Entries are erased only after the loop, so that the list is not changed while it is
        // being walked.
        playback.stopped = !advance(playback);
        heard |= playback.voice.value_or(0) != 0;
    }
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.stopped; });

    // The camera is looked up only if some playback has a real voice, which a silent mixer never
    // gives.
    if (const Camera* camera = heard ? Camera::findMain() : nullptr)
        mixer_.setListener(camera->transform().position(), camera->transform().rotation());
    mixer_.update();
}

void Audio::stop(const AudioSource& source, bool oneShotsToo) {
    for (Playback& playback : playbacks_)
        if (playback.source == &source && (oneShotsToo || !playback.oneShot))
            playback.stopped = true;
}

bool Audio::advance(Playback& playback) {
    AudioSource* source = playback.source.get();
    const bool cutOff = playback.stopped || !source || !source->live();
    // A looping source never runs out, though `played` keeps growing; if `loop` is switched off
    // later, the clip may end at the next step.
    const bool ranOut =
        !cutOff && playback.played >= playback.clip->length && (playback.oneShot || !source->loop);
    if (cutOff || ranOut) {
        // The mixer keeps its own time, so a clip that has run out is left to finish there.
        if (cutOff)
            mixer_.stop(playback.voice.value_or(0));
        // A playback marked as stopped must not clear the flag, because `play` may already have
        // set it for its successor. A hidden source does get it cleared, which lets
        // `playWhenShown` start the clip again.
        if (source && !playback.oneShot && !playback.stopped)
            source->playing_ = false;
        return false;
    }

    // A voice of 0 still counts as given, so an unheard clip is not offered to the mixer again
    // each step.
    if (!playback.voice)
        playback.voice = mixer_.play(playback.clip, stateOf(playback));
    else if (*playback.voice != 0)
        mixer_.adjust(*playback.voice, stateOf(playback));
    // Pitch shortens the playing time: at 2, a clip of one second is over after about 30 steps.
    playback.played += Clock::stepSeconds * source->pitch;
    return true;
}

VoiceState Audio::stateOf(const Playback& playback) {
    const AudioSource& source = *playback.source;
    return {
        .gain = source.volume * playback.volumeScale,
        .pitch = source.pitch,
        .loop = source.loop && !playback.oneShot,
        .spatial = source.spatial,
        .position = source.transform().position(),
    };
}

} // namespace zv
