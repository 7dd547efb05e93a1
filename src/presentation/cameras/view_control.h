/// What the controls of the view cameras share: drag to look about, scroll to zoom, keys to turn, and "h" to
/// clear the interface away. A control sits on its camera's object, and rests while that camera is off or a
/// popup is open.
#pragma once

#include "engine/input.h"
#include "engine/object.h"

namespace zv {

class Camera;
class Main;
class Slider;

/// The zoom range, as fields of view in degrees.
inline constexpr float narrowestView = 15;
inline constexpr float widestView = 65;

class ViewControl : public Component {
public:
    /// Takes the direction of drags from the settings, as every new drag does.
    void resetSwipeDirection();

protected:
    virtual bool mayDrag() const { return true; }
    virtual void afterDrag() {}
    /// Stands in for the turning keys while a shift key is held.
    virtual void droneAction() {}
    virtual bool mayTiltDownByKey() const { return true; }
    virtual void afterKeyTurn() {}

    Main& main() const { return *main_; }
    bool parentIsLevel() const;
    void clearRoll();

private:
    void start() override;
    void update() override;
    bool dragRefused() const;
    void drag(Vec2 pixels);
    void zoom();
    void panWithKeyboard();
    void turn(float yaw, float pitch);
    void toggleFullScreen();

    Ref<Camera> cam_;
    Ref<Main> main_;
    Ref<Slider> cameraSlider_;
    Vec2 lastPosition_{0};
    float rotationValue_ = 1;
    /// From the second finger of a gesture until the last one lifts.
    bool noPan_ = false;
};

} // namespace zv
