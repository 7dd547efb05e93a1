/// An aircraft's last few seconds of position and rotation, one frame a step.
#pragma once

#include "engine/math.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zv {

class ReplayRecording {
public:
    static constexpr int capacity = 500;

    struct Frame {
        Vec3 position;
        Quat rotation;
    };

    /// Once full, each new frame takes the place of the oldest.
    void record(const Frame& frame) { frames_[recorded_++ % frames_.size()] = frame; }

    int size() const { return static_cast<int>(std::min(recorded_, frames_.size())); }

    /// 0 is the oldest frame, and `size() - 1` the newest.
    const Frame& operator[](int index) const {
        return frames_[(recorded_ - static_cast<std::size_t>(size() - index)) % frames_.size()];
    }

private:
    std::array<Frame, capacity> frames_{};
    std::size_t recorded_ = 0;
};

} // namespace zv
