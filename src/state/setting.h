/// The ten settings as the store keeps them: floats, where a switch is on only at exactly 1. None is read
/// until all have once been saved.
#pragma once

#include "state/enums.h"

namespace zv {

enum class Setting {
    trafficRate,
    aircraftTags,   ///< On: always shown.
    swipeDirection, ///< On: reversed.
    towerHeight,
    weather,       ///< On: rain.
    controlRoom,   ///< On: the cab is shown.
    tweetComments, ///< On: the passenger feed is silenced.
    musicVolume,
    soundsVolume,
    voicesVolume,
};

inline constexpr auto allSettings = membersUpTo<Setting::voicesVolume>();

/// The most traffic that a player can ask for. A game mode may send more.
inline constexpr float highestChosenRate = 10;

std::string_view keyOf(Setting setting);
float defaultOf(Setting setting);

bool settingsHaveBeenSaved();
void markSettingsSaved();

/// The stored value, or the default until the settings have been saved.
float valueOf(Setting setting);

} // namespace zv
