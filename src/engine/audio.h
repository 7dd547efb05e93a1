/// Clips, the sources that play them, and the mixer behind both.
///
/// A source knows by itself what it is playing and for how long, so the game behaves the same on a silent
/// mixer. Sound runs in real time: a pause of the game clock does not stop it.
#pragma once

#include "engine/component.h"
#include "engine/facility.h"
#include "engine/math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct AudioClip {
    /// The resource name, such as "voices1/roger".
    std::string name;
    /// In seconds.
    float length = 0;
    /// The Ogg Vorbis file; only a mixer that plays it need decode it.
    std::string encoded;
};

using Clip = std::shared_ptr<const AudioClip>;

/// How one playing clip sounds at this moment.
struct VoiceState {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// Comes from `position` and fades with distance; else it is simply heard.
    bool spatial = false;
    Vec3 position{0};
};

/// This base is silent.
class Mixer {
public:
    /// 0 is a voice that nobody hears. One that has played to its end may still be adjusted or stopped.
    using Voice = std::uint32_t;

    virtual ~Mixer() = default;

    virtual Voice play(const Clip& /*clip*/, const VoiceState& /*state*/) { return 0; }
    virtual void adjust(Voice /*voice*/, const VoiceState& /*state*/) {}
    virtual void stop(Voice /*voice*/) {}
    virtual void setListener(Vec3 /*position*/, Quat /*rotation*/) {}
    /// Once a step, after all the calls above.
    virtual void update() {}
};

/// One sound channel of an object, which may have several. Hiding the object stops all that it plays.
class AudioSource : public Component {
public:
    Clip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = false;
    /// Keeps `clip` playing for as long as its object is shown, as an engine does.
    bool playWhenShown = false;

    /// Plays `clip` from its beginning; without one, nothing.
    void play();
    /// Plays a clip once, over whatever else is playing, at `volume` times `volumeScale`.
    void playOneShot(const Clip& oneShot, float volumeScale = 1);
    /// Stops the one-shots too.
    void stop();
    /// Whether `clip` is playing.
    bool playing() const { return playing_; }

private:
    friend class Audio;

    void update() override;

    bool playing_ = false;
};

class Audio : public Facility<Audio> {
public:
    explicit Audio(Mixer& mixer) : mixer_(mixer) {}
    ~Audio();

    /// The packaged "<name>.ogg", read once and shared. Null, and logged, if it is missing or damaged.
    Clip clip(std::string_view name);

    /// Brings the mixer up to date with the sources, and puts the listener at the main camera.
    void step();

private:
    friend class AudioSource;

    struct Playback {
        Ref<AudioSource> source;
        Clip clip;
        bool oneShot = false;
        float volumeScale = 1;
        /// In seconds of the clip.
        float played = 0;
        bool stopped = false;
        /// Given in the step's own turn, once the source's settings are final.
        std::optional<Mixer::Voice> voice{};
    };

    void stop(const AudioSource& source, bool oneShotsToo);
    /// False once it is over.
    bool advance(Playback& playback);
    static VoiceState stateOf(const Playback& playback);

    Mixer& mixer_;
    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<Playback> playbacks_;
};

inline Audio& audio() {
    return Audio::instance();
}

} // namespace zv
