/// The builders of the shift's interface, and the measures they share.
///
/// Everything is designed in layout units, which are pixels at 1280x720 and grow with the screen. The game's
/// rules, though, put some windows at fixed numbers of pixels, and the phone layout enlarges others. So those
/// windows are bare pivots, and what the player sees hangs from them at the offset and scale that undo this.
#pragma once

#include "engine/ui/rect.h"
#include "scenes/theme.h"
#include "shift/aircraft_panel.h"
#include "shift/kingston_jamaica.h"

namespace zv {
struct Airfield;
}

namespace zv::hud {

/// Between the screen's edge and what stands along it.
inline constexpr float margin = 12;

/// Pixels to a layout unit.
float scale();
/// The screen, in layout units.
Vec2 screenSize();
/// One of the rules' distances, which count in pixels times `GameManager::screenResAdjustment`, in layout
/// units.
float fromRulePixels(float pixels);
/// The scale and the place that the phone layout gives to an object below "UI/Panels".
float phoneScale(std::string_view path);
Vec2 phonePosition(std::string_view path);

/// A child that fills the screen, and in which a unit is `unit` layout units, whatever its parent's scale.
Object& addScreenLayer(Object& parent, std::string name, float unit = 1);
/// Keeps such a layer where it is when the full-screen view moves every panel away.
void keepInSight(Object& layer);

/// A button with its icon above its caption, as the children "Icon" and "Text".
Button& addTile(Object& parent, std::string name, const Layout& layout, const theme::ButtonFace& face,
                std::function<void()> onClick);

/// Returns "Panel_Toolbar". All that is put below it goes when the shift ends.
Object& addToolbar(Object& panels, KingstonJamaica& shift);
void addCameraDrawer(Object& panels, Object& toolbar, KingstonJamaica& shift);
void addCounters(Object& panels, Object& toolbar, KingstonJamaica& shift);
void addHotZoneCue(Object& toolbar, KingstonJamaica& shift);
void addViewBanners(Object& panels, KingstonJamaica& shift);
void addRadarScreens(Object& toolbar);
void drawRadarCharts(const Airfield& airfield);
void addNotificationWindow(Object& panels, KingstonJamaica& shift);
void addInstructionPanels(Object& panels, AircraftPanel& handlers);
void addSettingsPanel(Object& panels, KingstonJamaica& shift);
void addPopups(Object& panels, KingstonJamaica& shift);
Prefab dataTagTemplate();

} // namespace zv::hud
