/*
 * Steers a view camera once a step. `update` first follows the pointer, then rests if the camera
 * is off or a popup is open; otherwise it drags, zooms, turns by keys and looks for the full
 * screen key, in that order. Derived controls shape this through hooks, some of which permit a
 * turn while others correct it afterwards. A refused drag ends the step, so no zoom or key acts
 * during it.
 */
#include "presentation/cameras/view_control.h"

#include "aircraft/airport_script.h"
#include "engine/graphics/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "shift/full_screen.h"
#include "shift/main.h"
#include "shift/picking.h"
#include "state/game_manager.h"

#include <utility>

namespace zv {
namespace {

// Degrees of turn for a pixel of drag, at the reference field of view. The desktop's is also the most.
constexpr float desktopSensitivity = 0.35f;
constexpr float touchSensitivity = 0.1f;
constexpr float referenceView = 40;

constexpr float desktopZoomPerNotch = 20;
constexpr float touchZoomPerNotch = 2;

constexpr float levelWithin = 2;

struct TurningKey {
    Key letter;
    Key arrow;
    /// Degrees a step.
    float yaw;
    // Positive tilts down.
    float pitch;
};

constexpr std::array turningKeys{
    TurningKey{Key::w, Key::up, 0, -1},
    TurningKey{Key::s, Key::down, 0, 1},
    TurningKey{Key::a, Key::left, -2, 0},
    TurningKey{Key::d, Key::right, 2, 0},
};

} // namespace

void ViewControl::resetSwipeDirection() {
    rotationValue_ = GameManager::swipeDirection == SwipeDirection::reverse ? -1.0f : 1.0f;
}

bool ViewControl::parentIsLevel() const {
    const float roll = object().parent()->transform().localEulerAngles().z;
    // A roll of 2 degrees is still level and one of 3 is not, but exactly 180 counts as level too.
    return roll == 180 || std::abs(turnBetween(0, roll)) <= levelWithin;
}

void ViewControl::clearRoll() {
    const Vec3 local = transform().localEulerAngles();
    if (local.z != 0)
        transform().setLocalEulerAngles({local.x, local.y, 0});
    // Under a turned parent, a local roll of zero can still be a roll in the world, so that is
    // cleared as well.
    if (object().parent()->transform().rotation() != noRotation) {
        const Vec3 world = transform().eulerAngles();
        transform().setEulerAngles({world.x, world.y, 0});
    }
}

void ViewControl::start() {
    cam_ = object().require<Camera>();
    main_ = requireObject("main").require<Main>();
    if (const Object* slider = findObject("cameraSlider"))
        cameraSlider_ = slider->get<Slider>();
    resetSwipeDirection();
}

void ViewControl::update() {
    const std::size_t fingers = input().touches().size();
    // When one finger of a pinch lifts, the other must not start to turn the view.
    noPan_ = fingers >= 2 || (noPan_ && fingers > 0);

    // The pointer is followed even while it turns nothing, so that the view never jumps to catch up with it.
    const Vec2 movement = input().pointer() - std::exchange(lastPosition_, input().pointer());
    if (!cam_->enabled() || main_->settingsWindowActive || main_->cameraDrawerActive)
        return;

    if (input().held(PointerButton::primary)) {
        if (dragRefused())
            return;
        // The step of the press turns nothing: on a touch screen its movement would be the leap
        // from the last touch to the new one.
        if (input().pressed(PointerButton::primary))
            resetSwipeDirection();
        else if (!widgets().pressed())
            drag(movement);
    }

    zoom();
    if (input().held(Key::leftShift) || input().held(Key::rightShift))
        droneAction();
    else if (parentIsLevel())
        panWithKeyboard();
    toggleFullScreen();
}

bool ViewControl::dragRefused() const {
    return noPan_ || main_->suspendPanForRadarDrag || clickScript::inIgnoredCorner(input().pointer()) ||
           !mayDrag();
}

void ViewControl::drag(Vec2 pixels) {
    const float base = GameManager::forMobile ? touchSensitivity : desktopSensitivity;
    // A narrow view turns less for a pixel. On the desktop a view of 40 gives 0.35 degrees and one
    // of 20 gives 0.175, while 60 would give 0.525 but is held at 0.35.
    const float mouseSensitivity =
        std::min(base * Camera::main().fieldOfView / referenceView, desktopSensitivity);
    const Vec2 degrees = pixels * rotationValue_ * mouseSensitivity;
    turn(-degrees.x, degrees.y);
    afterDrag();
}

void ViewControl::zoom() {
    float& view = Camera::main().fieldOfView;
    view -= input().scroll() * (GameManager::forMobile ? touchZoomPerNotch : desktopZoomPerNotch);
    // One desktop notch takes 40 to 20, and a second stops at 15. This runs without a scroll too,
    // so the slider also follows a pinch.
    view = std::clamp(view, narrowestView, widestView);
    if (cameraSlider_)
        cameraSlider_->setValue(view);
}

void ViewControl::panWithKeyboard() {
    for (const TurningKey& key : turningKeys) {
        const bool held = input().held(key.letter) || input().held(key.arrow);
        if (held && (key.pitch <= 0 || mayTiltDownByKey())) {
            turn(key.yaw, key.pitch);
            afterKeyTurn();
        }
    }
    clearRoll();
}

void ViewControl::turn(float yaw, float pitch) {
    // Yaw about the world's upright axis and pitch about the camera's own keep the horizon level;
    // a yaw about the camera's own axis would roll a tilted view.
    transform().rotateWorld(axisY, yaw);
    transform().rotateLocal(axisX, pitch);
}

void ViewControl::toggleFullScreen() {
    // With a panel open, the key means "hold short".
    if (!input().pressed(Key::h) || main_->aircraftWithOpenPanel)
        return;
    setFullScreen(*main_->activeAirport, !GameManager::fullScreenOn);
}

} // namespace zv
