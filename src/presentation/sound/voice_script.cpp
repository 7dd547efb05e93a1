/*
 * Loads a clip for each listed name on creation. The map's keys are views of string literals, so
 * they stay valid.
 */
#include "presentation/sound/voice_script.h"

#include "presentation/sound/phraseology.h"

namespace zv {

Clip VoiceScript::clip(std::string_view name) const {
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
}

void VoiceScript::awake() {
    for (const std::string_view name : voiceClipNames())
        clips_[name] = audio().clip(std::string(voice.folder).append(name));
}

} // namespace zv
