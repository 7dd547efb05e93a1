/// A view of the scene along its object's +z axis. Live cameras are drawn in rising `depth`.
#pragma once

#include "engine/colour.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/roster.h"
#include "engine/screen.h"

namespace zv {

class Camera : public Component, public Roster<Camera> {
public:
    enum class Background { sky, solidColour };

    /// The live camera that fills the screen with the standard layer; the deepest if there are several.
    static Camera* findMain();
    /// The same, but throws `MissingObject`.
    static Camera& main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    float nearClip = 2;
    float farClip = 60000;
    float depth = 0;
    Background background = Background::sky;
    Colour backgroundColour = colours::black;
    /// In shares of the screen.
    Area viewport{{0, 0}, {1, 1}};
    Layer layer = Layer::standard;

    /// Screen pixels in x and y, and in z the depth in front of the camera: negative behind it.
    Vec3 worldToScreen(Vec3 point) const;

    /// Width over height.
    float aspect() const;
    Mat4 viewMatrix() const;
    /// Left-handed, to a depth of -1 to 1.
    Mat4 projectionMatrix() const;
};

} // namespace zv
