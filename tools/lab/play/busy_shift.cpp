#include "lab/play/busy_shift.h"

#include "engine/store.h"

namespace zv::lab {

void saveBusySettings(const SettingChanges& changes) {
    constexpr float heavyTraffic = 9;
    for (const Setting setting : allSettings)
        store().setFloat(keyOf(setting), setting == Setting::trafficRate ? heavyTraffic : defaultOf(setting));
    for (const auto& [setting, value] : changes)
        store().setFloat(keyOf(setting), value);
    markSettingsSaved();
    // Without this mark the first shift switches the cab off.
    store().setInt("setControlRoomToOff", 1);
}

} // namespace zv::lab
