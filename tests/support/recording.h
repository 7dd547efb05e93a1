/// The engine on the real mixer, and measurements of what comes out.
#pragma once

#include "engine/clock.h"
#include "lab/rig.h"
#include "platform/openal_mixer.h"

#include <cmath>
#include <vector>

namespace zv {

struct Recording {
    std::vector<float> left;
    std::vector<float> right;

    /// Steps the rig for that long, and takes down what its mixer plays.
    static Recording of(lab::Rig& rig, RecordingMixer& mixer, float seconds) {
        Recording recording;
        for (long step = std::lround(seconds * Clock::stepsPerSecond); step > 0; --step) {
            rig.step();
            recording.takeDownAStep(mixer);
        }
        return recording;
    }

    void takeDownAStep(RecordingMixer& mixer) {
        const auto samples = mixer.render(RecordingMixer::sampleRate / Clock::stepsPerSecond);
        for (std::size_t at = 0; at < samples.size(); at += 2) {
            left.push_back(samples[at]);
            right.push_back(samples[at + 1]);
        }
    }

    /// The root of the mean square.
    static float level(const std::vector<float>& ear) {
        double sum = 0;
        for (const float sample : ear)
            sum += sample * sample;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(ear.size())));
    }

    float level() const { return std::hypot(level(left), level(right)) / std::sqrt(2.0f); }

    float peak() const {
        float highest = 0;
        for (std::size_t at = 0; at < left.size(); ++at)
            highest = std::max({highest, std::abs(left[at]), std::abs(right[at])});
        return highest;
    }

    /// The largest move from one sample to the next; a click is one that stands out.
    float sharpestEdge() const {
        float sharpest = 0;
        for (std::size_t at = 1; at < left.size(); ++at)
            sharpest = std::max(sharpest, std::abs(left[at] - left[at - 1]));
        return sharpest;
    }
};

} // namespace zv
