/// The place of an interface object. Interface objects are ordinary objects below a `Canvas`: their world
/// position is that of their pivot in screen pixels, y is up, and they turn anticlockwise about z.
#pragma once

#include "engine/object.h"
#include "engine/screen.h"

#include <optional>

namespace zv {

/// Points of a rectangle, in shares of its size.
namespace anchors {
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
inline const Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
} // namespace anchors

/// In the layout units of the parent.
struct Layout {
    /// The point of the parent's rectangle that `position` counts from.
    Vec2 anchor = anchors::centre;
    /// Of the pivot.
    Vec2 position{0};
    Vec2 size{0};
    /// The point of its own rectangle about which it is placed, turned and scaled; the same as `anchor`
    /// unless given.
    std::optional<Vec2> pivot{};
    /// The share of the parent's size that is added to `size`.
    Vec2 stretch{0};

    /// All of the parent, less a margin.
    static Layout fill(Vec2 margin = Vec2{0}) { return {.size = -2.0f * margin, .stretch = Vec2{1}}; }
};

class Rect : public Component {
public:
    explicit Rect(const Layout& layout = {}) : layout_(layout) {}

    Vec2 size() const { return size_; }
    /// Children keep to their anchors and stretch.
    void setSize(Vec2 size);
    /// The object stays where it is, and the rectangle and its children slide.
    void setPivot(Vec2 pivot);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    /// In the object's own space, whose origin is the pivot.
    Area local() const { return {-pivot() * size_, size_}; }
    /// The upright rectangle around it, in screen pixels.
    Area onScreen() const;
    bool contains(Vec2 screenPoint) const;

private:
    void awake() override;
    Vec2 pivot() const { return layout_.pivot.value_or(layout_.anchor); }
    Area parentArea() const;
    void carryChildren(const Area& before);
    Vec2 anchorIn(const Area& parent) const { return parent.origin + layout_.anchor * parent.size; }

    Layout layout_;
    Vec2 size_{0};
};

/// A new child with a `Rect`.
Object& addRect(Object& parent, std::string name, const Layout& layout);

} // namespace zv
