/// How both settings screens name each setting.
#pragma once

#include "scenes/icons.h"
#include "state/setting.h"

#include <array>

namespace zv {

struct SettingCaption {
    const char* title;
    Icon icon;
    /// What the two ends of its slider mean.
    const char* least;
    // The upper end does not always mean more: for the comments, the least value is ON and the
    // most is OFF.
    const char* most;
};

// The captions must stand in the order of `indexOf`, as nothing checks a caption against its
// setting. An index past the end throws, through `at`.
inline const SettingCaption& captionOf(Setting setting) {
    static constexpr std::array<SettingCaption, allSettings.size()> captions{{
        {"TRAFFIC RATE", Icon::flight, "LIGHT", "HEAVY"},
        {"AIRCRAFT TAGS", Icon::label, "MINIMAL", "ALWAYS"},
        {"SWIPE DIRECTION", Icon::swipe, "NORMAL", "REVERSE"},
        {"TOWER HEIGHT", Icon::height, "LOW", "HIGH"},
        {"WEATHER", Icon::cloud, "SUNNY", "RAIN"},
        {"CONTROL ROOM", Icon::cellTower, "HIDE", "SHOW"},
        {"COMMENTS", Icon::chat, "ON", "OFF"},
        {"MUSIC", Icon::musicNote, "OFF", "LOUD"},
        {"SOUNDS", Icon::volumeUp, "OFF", "LOUD"},
        {"VOICES", Icon::recordVoiceOver, "OFF", "LOUD"},
    }};
    return captions.at(indexOf(setting));
}

} // namespace zv
