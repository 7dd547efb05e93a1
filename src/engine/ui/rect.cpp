/*
 * Places rectangles relative to their parents. The lasting state is `size_` and the transform's
 * local position, and `anchoredPosition` is worked out from them on demand. `setSize` and
 * `setPivot` take the local area before they change anything, then hand it to `carryChildren`,
 * which shifts the children and resizes the stretched ones through `setSize`, and so on down the
 * tree.
 */
#include "engine/ui/rect.h"

namespace zv {

void Rect::awake() {
    size_ = layout_.size + layout_.stretch * parentArea().size;
    setAnchoredPosition(layout_.position);
}

Area Rect::parentArea() const {
    const Rect* above = object().parent()->get<Rect>();
    // Under a parent without a `Rect` the area is empty, so every anchor falls on the parent's
    // origin and stretch adds nothing.
    return above ? above->local() : Area{};
}

void Rect::setSize(Vec2 size) {
    const Area before = local();
    size_ = size;
    carryChildren(before);
}

void Rect::setPivot(Vec2 pivot) {
    const Area before = local();
    layout_.pivot = pivot;
    carryChildren(before);
}

void Rect::carryChildren(const Area& before) {
    for (const Object& below : object().children()) {
        Rect* child = below.get<Rect>();
        if (!child)
            continue;
        // With a central pivot, a parent that grows from 100 to 140 wide moves its right edge from
        // x 50 to 70, so a child anchored there shifts by 20. Adding the difference keeps the
        // child's own offset.
        const Vec2 shift = child->anchorIn(local()) - child->anchorIn(before);
        child->transform().setLocalPosition(child->transform().localPosition() + Vec3{shift, 0});
        if (child->layout_.stretch != Vec2{0})
            child->setSize(child->size_ + child->layout_.stretch * (size_ - before.size));
    }
}

Vec2 Rect::anchoredPosition() const {
    return Vec2{transform().localPosition()} - anchorIn(parentArea());
}

void Rect::setAnchoredPosition(Vec2 position) {
    transform().setLocalPosition({anchorIn(parentArea()) + position, 0});
}

Area Rect::onScreen() const {
    const Area own = local();
    // Turning can make any corner the outermost, so all four are tried; the infinities give way to
    // the first.
    Vec2 least{INFINITY};
    Vec2 most{-INFINITY};
    for (const Vec2 corner :
         {anchors::bottomLeft, anchors::bottomRight, anchors::topLeft, anchors::topRight}) {
        const Vec2 point{transform().toWorld({own.origin + corner * own.size, 0})};
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    return {least, most - least};
}

bool Rect::contains(Vec2 screenPoint) const {
    const Vec3 scale = transform().scale();
    // A scale of zero cannot be inverted, so a flattened rectangle contains nothing.
    return scale.x != 0 && scale.y != 0 && local().contains(Vec2{transform().toLocal({screenPoint, 0})});
}

Object& addRect(Object& parent, std::string name, const Layout& layout) {
    Object& object = parent.addChild(std::move(name));
    object.add<Rect>(layout);
    return object;
}

} // namespace zv
