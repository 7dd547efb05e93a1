#include "presentation/radar/mini_map.h"

#include "engine/graphics/camera.h"

namespace zv {
namespace {

constexpr float gapPixels = 5;
constexpr float bottomPixels = 35;
constexpr float straightDown = 90;
/// The tower yaw at which the camera has no roll.
constexpr float levelYaw = 93;
constexpr Colour backdrop{0.15f, 0.15f, 0.15f, 1};

} // namespace

MiniMap::MiniMap()
    : MiniMapView({
          .layer = Layer::Radar,
          .column = 1,
          .depth = 500,
          .cameraPosition = {3740, 1999, 4900},
          .orthographicSize = 8000,
          .farClip = 2000,
          .yawFromPitch = false,
      }) {}

MiniMapASDE::MiniMapASDE()
    : MiniMapView({
          .layer = Layer::ASDE,
          .column = 2,
          .depth = 501,
          .cameraPosition = {4200, 999, 5105},
          .orthographicSize = 1100,
          .farClip = std::nullopt,
          .yawFromPitch = true,
      }) {}

void MiniMapView::start() {
    towerCam_ = findObject("TowerCam");
    miniCam_ = object().addChild("MiniMapCamera");
    SetupMinimapCamera();
}

void MiniMapView::SetupMinimapCamera() {
    miniCam_->transform().setPosition(design_.cameraPosition);
    miniCam_->transform().setEulerAngles({straightDown, 0, 0});

    Camera& miniMapCamera = miniCam_->add<Camera>();
    miniMapCamera.depth = design_.depth;
    miniMapCamera.orthographic = true;
    miniMapCamera.orthographicSize = design_.orthographicSize;
    miniMapCamera.farClip = design_.farClip.value_or(miniMapCamera.farClip);
    miniMapCamera.background = Camera::Background::solidColour;
    miniMapCamera.backgroundColour = backdrop;
    miniMapCamera.layer = design_.layer;

    const Vec2 corner{screen().size().x - design_.column * (size.x + gapPixels), bottomPixels};
    miniMapCamera.viewport = {corner / screen().size(), size / screen().size()};
}

// Looking straight down, yaw and roll are one turn, and a roll that is set reads back as a yaw. So the yaw is
// never read back: the map would spin.
void MiniMapView::update() {
    const float yaw = design_.yawFromPitch ? straightDown : 0;
    const float roll = levelYaw - towerCam_->transform().localEulerAngles().y;
    miniCam_->transform().setEulerAngles({straightDown, yaw, roll});
}

} // namespace zv
