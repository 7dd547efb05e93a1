/// Where a platform's own award service would be told of each award. None is connected.
#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <string_view>

namespace zv {

/// The first copy outlives its scene.
class SteamAchievements : public Component {
public:
    static inline Ref<SteamAchievements> Instance;

    /// `achievement` is the award's key in the store.
    static void setAchievement(std::string_view /*achievement*/) {}

private:
    void start() override {
        if (!Instance) {
            object().keepAcrossScenes();
            Instance = this;
        }
    }
};

} // namespace zv
