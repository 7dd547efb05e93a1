/// The menu's settings screen. Its values take effect when the player leaves it; only the music's volume can
/// be heard to change before that.
#pragma once

#include "frontend/settings/settings_screen.h"

namespace zv {

class SettingsAtStart : public SettingsScreen {
public:
    // The only two sliders whose change events are bound.
    void trafficRate();
    void musicVolume();

    // The two ways out.
    void selectIntro();
    void selectChooseLevel();

private:
    void start() override;
    void close();
};

} // namespace zv
