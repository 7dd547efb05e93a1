/*
 * Pairs each setting with its store key and its default, and lets one saved mark decide for all of
 * them which of the two `valueOf` uses.
 */
#include "state/setting.h"

#include "engine/store.h"

namespace zv {
namespace {

struct Row {
    std::string_view key;
    float usual;
};

// In the order of `Setting`, whose number is the index. The lookup is unchecked, and the array's
// size follows the enumeration, so a new setting needs its row here.
constexpr std::array<Row, allSettings.size()> rows{{
    {"trafficRate", 5},
    {"aircraftTags", 1},
    {"swipeDirection", 0},
    {"towerHeight", 0.5f},
    {"weather", 0},
    {"controlRoom", 0},
    {"tweetComments", 0},
    {"musicVolume", 0.5f},
    {"soundsVolume", 0.5f},
    {"voicesVolume", 0.5f},
}};

constexpr std::string_view savedKey = "settingsHaveBeenSaved";

} // namespace

std::string_view keyOf(Setting setting) {
    return rows[indexOf(setting)].key;
}

float defaultOf(Setting setting) {
    return rows[indexOf(setting)].usual;
}

bool settingsHaveBeenSaved() {
    return store().getInt(savedKey) == 1;
}

void markSettingsSaved() {
    store().setInt(savedKey, 1);
}

float valueOf(Setting setting) {
    return settingsHaveBeenSaved() ? store().getFloat(keyOf(setting)) : defaultOf(setting);
}

} // namespace zv
