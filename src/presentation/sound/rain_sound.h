/// The sound of the `Rain` on the same object. It swells and dies away with the rain's intensity, under the
/// effects volume, and makes its own `AudioSource`.
#pragma once

#include "engine/audio.h"
#include "engine/graphics/rain.h"

namespace zv {

class RainSound : public Component {
private:
    void awake() override;
    void update() override;

    Ref<Rain> rain_;
    Ref<AudioSource> source_;
};

} // namespace zv
