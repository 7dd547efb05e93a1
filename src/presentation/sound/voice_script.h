/// A pilot's voice: a recording of every word and phrase that a read-back can hold.
#pragma once

#include "engine/audio.h"

#include <map>
#include <string_view>

namespace zv {

struct PilotVoice {
    /// As aircraft know it, from 1.
    int number;
    std::string_view folder;
    /// The volume scale of a read-back's first clip.
    float volume;
    float pitch;
};

inline constexpr PilotVoice Voice1{1, "voices1/", 0.6f, 1.03f};
inline constexpr PilotVoice Voice2{2, "voices2/", 0.7f, 1};
inline constexpr PilotVoice Voice3{3, "voices3/", 1.15f, 1};

/// The bank of one voice's clips. It sits beside `Sounds`.
class VoiceScript : public Component {
public:
    explicit VoiceScript(const PilotVoice& pilot) : voice(pilot) {}

    const PilotVoice voice;

    /// By resource name, such as "roger". Null if the recording is missing or damaged.
    Clip clip(std::string_view name) const;

private:
    void awake() override;

    std::map<std::string_view, Clip> clips_;
};

} // namespace zv
