/*
 * Tests a screen point against a disc about the pivot if `reach` is above 0, otherwise against the
 * object's `Rect`.
 */
#include "engine/ui/pointer_target.h"

#include "engine/ui/rect.h"

namespace zv {

bool PointerTarget::contains(Vec2 screenPoint) const {
    if (reach > 0)
        return glm::distance(Vec2{transform().position()}, screenPoint) <= reach * transform().scale().x;
    const Rect* rect = object().get<Rect>();
    return rect && rect->contains(screenPoint);
}

} // namespace zv
