/// The plain way to place a radar window: a drag moves it, and a tap switches it between two sizes. Both are
/// noted in the store.
#pragma once

#include "presentation/radar/window_grip.h"

#include <string_view>

namespace zv {

class PanelAdjuster : public Component {
public:
    // Bound to the window's press, drag and release.
    void pointerDown();
    void OnDrag();
    void pointerUp();

protected:
    struct Keys {
        std::string_view size, x, y, previouslySaved;
    };

    explicit PanelAdjuster(const Keys& keys) : keys_(keys) {}

    /// Flips the window's size state. True if it is now large.
    virtual bool toggleSize(Main& main) const = 0;

private:
    void start() override;

    Keys keys_;
    WindowGrip grip_;
};

class AdjustRadar : public PanelAdjuster {
public:
    AdjustRadar() : PanelAdjuster({"radarSize", "radarX", "radarY", "previousRadarSettingsSaved"}) {}

private:
    bool toggleSize(Main& main) const override;
};

class AdjustASDE : public PanelAdjuster {
public:
    AdjustASDE() : PanelAdjuster({"asdeSize", "asdeX", "asdeY", "previousasdeSettingsSaved"}) {}

private:
    bool toggleSize(Main& main) const override;
};

} // namespace zv
