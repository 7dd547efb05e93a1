/// The base of all that is painted on a canvas. A widget fills its object's `Rect`, which must be added
/// first, and an object may carry several.
///
/// A scale that is not square stretches rectangles only. Letters, corners, borders and pictures that keep
/// their aspect take the smaller factor both ways.
#pragma once

#include "engine/colour.h"
#include "engine/component.h"
#include "engine/ui/rect.h"

namespace zv {

class Painter;

class Widget : public Component {
public:
    Rect& rect() const { return *rect_; }

    virtual void paint(Painter& painter) const = 0;

protected:
    void awake() override { rect_ = object().require<Rect>(); }

private:
    Ref<Rect> rect_;
};

} // namespace zv
