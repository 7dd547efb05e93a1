/// What the two settings screens share: a slider for each setting, loaded before the first step and stored
/// when the screen closes.
///
/// The scene makes each slider with `rangeOf` and `defaultOf` its setting, and binds its change event to the
/// screen's handler, if it has one. Loading raises those events as a player's moves do.
#pragma once

#include "engine/ui/controls.h"
#include "state/setting.h"

#include <array>

namespace zv {

Slider::Range rangeOf(Setting setting);

class SettingsScreen : public Component {
public:
    // Set by the scene.
    std::array<Ref<Slider>, allSettings.size()> sliders; ///< By `Setting`.
    Ref<Text> trafficRateText;

protected:
    void start() override;

    float value(Setting setting) const { return sliders[indexOf(setting)]->value(); }
    /// Puts a slider's value into the game-wide state, the traffic rate as a whole number.
    void apply(Setting setting) const;
    void showTrafficRate();
    /// On the disk too, since the game may end before anything else saves.
    void storeValues() const;
};

} // namespace zv
