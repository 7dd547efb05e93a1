#include "platform/openal_mixer.h"

#include "engine/chance.h"
#include "engine/log.h"
#include "engine/vorbis.h"
#include "platform/sound_driver_noise.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <future>
#include <stdexcept>

namespace zv {
namespace {

using namespace std::chrono_literals;

/// A spatial voice is at its loudest within this many world units, and beyond falls with the inverse of the
/// distance: a take-off carries to the tower, while the circuit is a murmur.
constexpr float nearDistance = 360;
/// Keeps the pilots intelligible from the seat beside an engine.
constexpr float spatialGain = 0.42f;
/// Makes up for the level that panning takes from a mono clip in the middle, which stereo clips keep.
constexpr float centredMonoGain = 1.6f;
/// How much distance dulls a sound; 1 would take a unit for a metre of still air.
constexpr float airAbsorption = 0.2f;
constexpr float highestGain = 4;
constexpr float lowestPitch = 0.05f;
/// Longer clips are decoded on a thread of their own, and start when that is done.
constexpr float longestDecodedAtOnce = 2;
/// A stopped voice is first turned down for this many updates, since cutting a wave clicks.
constexpr int fadeUpdates = 6;

/// OpenAL's world is right-handed.
Vec3 mirrored(Vec3 v) {
    return {v.x, v.y, -v.z};
}

/// An open device, with its context current.
class Output {
public:
    /// Takes the device over. Throws if there is none, or it cannot be used.
    Output(ALCdevice* device, std::vector<ALCint> attributes) : device_(device, alcCloseDevice) {
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context_ = device ? alcCreateContext(device, attributes.data()) : nullptr;
        if (!context_)
            throw std::runtime_error("no sound device could be opened");
        alcMakeContextCurrent(context_);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }

    ALCdevice* device() const { return device_.get(); }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
    ALCcontext* context_ = nullptr;
};

/// A clip's samples in OpenAL's keeping.
class Buffer {
public:
    explicit Buffer(const Clip& clip)
        : clip_(clip), decoding_(std::async(clip->length > longestDecodedAtOnce ? std::launch::async
                                                                                : std::launch::deferred,
                                            [clip] { return decodeVorbis(clip->encoded); })) {}
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id_); }

    bool ready() const { return !decoding_.valid() || decoding_.wait_for(0s) != std::future_status::timeout; }
    float length() const { return clip_->length; }
    bool mono() const { return mono_; }

    /// Waits until it is ready. 0 for a damaged clip.
    ALuint id() {
        if (decoding_.valid())
            upload(decoding_.get());
        return id_;
    }

private:
    void upload(const std::optional<Pcm>& pcm) {
        if (!pcm) {
            log::warning("the sound {} is damaged", clip_->name);
            return;
        }
        mono_ = pcm->channels == 1;
        alGenBuffers(1, &id_);
        alBufferData(id_, mono_ ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm->samples.data(),
                     static_cast<ALsizei>(pcm->samples.size() * sizeof(std::int16_t)), pcm->sampleRate);
    }

    Clip clip_;
    std::future<std::optional<Pcm>> decoding_;
    ALuint id_ = 0;
    bool mono_ = false;
};

/// One playing of a clip. If OpenAL has no source left for it, it is over at once.
class Source {
public:
    /// `startShare` is how far into the clip it begins.
    Source(Buffer& buffer, float startShare) : waitingFor_(&buffer), startShare_(startShare) {
        alGenSources(1, &id_);
        alSourcef(id_, AL_MAX_GAIN, highestGain);
        alSourcef(id_, AL_REFERENCE_DISTANCE, nearDistance);
        alSourcef(id_, AL_AIR_ABSORPTION_FACTOR, airAbsorption);
        alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() { alDeleteSources(1, &id_); }

    void set(const VoiceState& state) {
        state_ = state;
        const Vec3 place = state.spatial ? mirrored(state.position) : Vec3{0};
        alSourcef(id_, AL_GAIN, std::max(state.gain, 0.0f) * (state.spatial ? spatialGain : centredGain_));
        alSourcef(id_, AL_PITCH, std::max(state.pitch, lowestPitch));
        alSourcei(id_, AL_LOOPING, state.loop);
        alSourcei(id_, AL_SOURCE_RELATIVE, !state.spatial);
        alSource3f(id_, AL_POSITION, place.x, place.y, place.z);
    }

    /// The cheap default adds a metallic edge to speech, which has a low sample rate.
    void useFinestResampler() const {
        alSourcei(id_, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    }

    void fadeOut() {
        alSourcef(id_, AL_GAIN, 0);
        updatesLeft_ = fadeUpdates;
    }

    /// False once it is over.
    bool update(bool waitForDecoding) {
        if (updatesLeft_)
            return --*updatesLeft_ > 0;
        if (waitingFor_ && (waitForDecoding || waitingFor_->ready()))
            start(*std::exchange(waitingFor_, nullptr));
        ALint state = AL_STOPPED;
        alGetSourcei(id_, AL_SOURCE_STATE, &state);
        return waitingFor_ || state == AL_PLAYING;
    }

private:
    void start(Buffer& buffer) {
        alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer.id()));
        alSourcef(id_, AL_SEC_OFFSET, startShare_ * buffer.length());
        centredGain_ = buffer.mono() ? centredMonoGain : 1;
        set(state_);
        alSourcePlay(id_);
    }

    ALuint id_ = 0;
    Buffer* waitingFor_;
    float startShare_;
    VoiceState state_;
    float centredGain_ = 1;
    std::optional<int> updatesLeft_;
};

class OpenAlMixer final : public RecordingMixer {
public:
    enum class Pace { realTime, onDemand };

    OpenAlMixer(ALCdevice* device, Pace pace, std::vector<ALCint> attributes = {})
        : output_(device, std::move(attributes)), pace_(pace) {}

    Voice play(const Clip& clip, const VoiceState& state) override {
        Buffer& buffer = buffers_.try_emplace(clip->name, clip).first->second;
        // Engines that ran the same loop in step would comb each other into a whistle.
        const float startShare = state.spatial && state.loop ? stagger_.range(0.0f, 0.9f) : 0;
        Source& source = sources_.try_emplace(++lastVoice_, buffer, startShare).first->second;
        source.set(state);
        if (!state.spatial)
            source.useFinestResampler();
        return lastVoice_;
    }

    void adjust(Voice voice, const VoiceState& state) override {
        if (const auto found = sources_.find(voice); found != sources_.end())
            found->second.set(state);
    }

    void stop(Voice voice) override {
        if (const auto found = sources_.find(voice); found != sources_.end())
            found->second.fadeOut();
    }

    void setListener(Vec3 position, Quat rotation) override {
        const Vec3 place = mirrored(position), ahead = mirrored(rotation * axisZ),
                   up = mirrored(rotation * axisY);
        const std::array orientation{ahead.x, ahead.y, ahead.z, up.x, up.y, up.z};
        alListener3f(AL_POSITION, place.x, place.y, place.z);
        alListenerfv(AL_ORIENTATION, orientation.data());
    }

    void update() override {
        for (auto entry = sources_.begin(); entry != sources_.end();)
            entry = entry->second.update(pace_ == Pace::onDemand) ? std::next(entry) : sources_.erase(entry);
    }

    std::vector<float> render(int frames) override {
        std::vector<float> samples(2 * static_cast<std::size_t>(frames));
        alcRenderSamplesSOFT(output_.device(), samples.data(), frames);
        return samples;
    }

private:
    // In this order, so that sources go before their buffers, and both before the device.
    Output output_;
    std::map<std::string, Buffer> buffers_;
    std::map<Voice, Source> sources_;

    Pace pace_;
    Voice lastVoice_ = 0;
    Random stagger_;
};

} // namespace

std::unique_ptr<Mixer> openMixer() {
    quietenSoundDrivers();
    try {
        return std::make_unique<OpenAlMixer>(alcOpenDevice(nullptr), OpenAlMixer::Pace::realTime);
    } catch (const std::runtime_error& error) {
        log::warning("{}, so the game is silent", error.what());
        return std::make_unique<Mixer>();
    }
}

std::unique_ptr<RecordingMixer> openRecordingMixer() {
    const std::vector<ALCint> format{
        ALC_FREQUENCY,   RecordingMixer::sampleRate, ALC_FORMAT_CHANNELS_SOFT,
        ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,       ALC_FLOAT_SOFT,
    };
    return std::make_unique<OpenAlMixer>(alcLoopbackOpenDeviceSOFT(nullptr), OpenAlMixer::Pace::onDemand,
                                         format);
}

} // namespace zv
