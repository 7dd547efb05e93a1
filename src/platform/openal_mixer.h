/// Sound through OpenAL. A limiter on the output keeps even a pile-up of loud clips from clipping. Only one
/// of these mixers exists at a time.
#pragma once

#include "engine/audio.h"

#include <memory>
#include <vector>

namespace zv {

/// Plays on the default sound device. Without one it says so in the log, and is silent.
std::unique_ptr<Mixer> openMixer();

/// The same mix, rendered into memory on demand.
class RecordingMixer : public Mixer {
public:
    static constexpr int sampleRate = 48000;

    /// The next `frames` of the mix: left and right interleaved, full scale at 1.
    virtual std::vector<float> render(int frames) = 0;
};

/// Needs no sound device. Throws if OpenAL cannot render into memory.
std::unique_ptr<RecordingMixer> openRecordingMixer();

} // namespace zv
