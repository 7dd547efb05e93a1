/*
 * Fits out one object so that the scene's sounds share a single place. `addSoundDesk` adds the
 * channels first, then a `VoiceScript` for each of three pilot voices, and last `Sounds`, which
 * gets its clips by path.
 */
#include "scenes/airport/sound_desk.h"

#include "presentation/sound/sounds.h"

namespace zv {
namespace {

void addChannels(Object& towerCam) {
    constexpr int channelCount = 4;
    for (int channel = 0; channel < channelCount; ++channel)
        towerCam.add<AudioSource>().volume = 0;

    // The lookup names only the type, so it has to land on the first of the four sources, the
    // music channel.
    AudioSource& music = towerCam.require<AudioSource>();
    music.clip = audio().clip("sounds/shift-music");
    music.loop = true;
    music.playWhenShown = true;
}

} // namespace

void addSoundDesk(Object& towerCam) {
    addChannels(towerCam);
    for (const PilotVoice& voice : {Voice1, Voice2, Voice3})
        towerCam.add<VoiceScript>(voice);

    Sounds& sounds = towerCam.add<Sounds>();
    sounds.explosion = audio().clip("sounds/explosion");
    sounds.touchdown = audio().clip("sounds/touchdown");
    sounds.reverser = audio().clip("sounds/reverser");
    sounds.sound_success = audio().clip("sounds/success");
    sounds.sound_failure = audio().clip("sounds/failure");
    sounds.sound_notification = audio().clip("sounds/notification");
    sounds.sound_achievement = audio().clip("sounds/achievement");
    sounds.sound_tweet = audio().clip("sounds/tweet");
}

} // namespace zv
