/// A mixer that makes no sound, and notes what it is asked to play.
#pragma once

#include "engine/audio.h"
#include "engine/clock.h"

#include <string>
#include <vector>

namespace zv {

class MixerLog : public Mixer {
public:
    struct Entry {
        std::string name;
        /// On the game clock.
        float startedAt;
        /// The latest.
        VoiceState state;
        bool stopped = false;
    };

    std::vector<Entry> entries;

    Voice play(const Clip& clip, const VoiceState& state) override {
        entries.push_back({clip->name, gameClock().time(), state});
        return static_cast<Voice>(entries.size());
    }
    void adjust(Voice voice, const VoiceState& state) override { entries.at(voice - 1).state = state; }
    void stop(Voice voice) override {
        if (voice != 0)
            entries.at(voice - 1).stopped = true;
    }

    /// What has been played from a folder such as "voices1/", in order and without the folder.
    std::vector<std::string> playedFrom(std::string_view folder) const {
        std::vector<std::string> names;
        for (const Entry& entry : entries)
            if (entry.name.starts_with(folder))
                names.push_back(entry.name.substr(folder.size()));
        return names;
    }

    /// The latest playing of a clip. Throws if there has been none.
    const Entry& last(std::string_view name) const {
        const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
        if (found == entries.rend())
            throwMissing(name);
        return *found;
    }
};

} // namespace zv
