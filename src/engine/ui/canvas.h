/// The root of an interface: a rectangle over the whole screen. Live canvases are painted in rising `order`,
/// each parent before its children and those in their order. Canvases do not nest.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/roster.h"

namespace zv {

class Canvas : public Component, public Roster<Canvas> {
public:
    /// Gives its object a `Rect` and places it, whatever place it had.
    explicit Canvas(float pixelsPerUnit = 1, int paintOrder = 0)
        : order(paintOrder), pixelsPerUnit_(pixelsPerUnit) {}

    /// The largest scale at which a layout of this size fits the screen.
    static float scaleToFit(Vec2 layoutSize);

    int order;

private:
    void awake() override;

    float pixelsPerUnit_;
};

/// Fades its object and all below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
};

/// Cuts its object's widgets and all below it to its rectangle. Half the side as radius makes a disc.
class Mask : public Component {
public:
    explicit Mask(float radius = 0) : cornerRadius(radius) {}

    bool contains(Vec2 screenPoint) const;

    float cornerRadius;
};

} // namespace zv
