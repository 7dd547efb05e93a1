/*
 * Keeps each placement twice, relative to the parent and in the world, and a change is written to
 * both. It first goes through `beginChange`, which catches up with the parent and raises the
 * revision; children compare revisions when next read and rebuild in `followParent`. Euler angles
 * are cached beside the rotation, so that written angles can read back.
 */
#include "engine/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace zv {
namespace {

Vec3 divideOrZero(Vec3 value, Vec3 scale) {
    const auto divide = [](float v, float s) { return s == 0 ? 0 : v / s; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

// Needs the parent's world placement to be current, which `world` and `attachTo` see to first.
// Raising its own revision passes the change on to its children.
void Transform::followParent() const {
    const Placement& above = parent_->world_;
    world_ = {above.position + above.rotation * (above.scale * local_.position),
              above.rotation * local_.rotation, above.scale * local_.scale};
    parentRevision_ = parent_->revision_;
    ++revision_;
}

const Transform::Placement& Transform::beginChange() {
    static const Placement origin;
    // Must come first: a setter writes one part of `world_`, and the others would stay behind if
    // the parent had moved.
    world();
    ++revision_;
    return parent_ ? parent_->world_ : origin;
}

bool Transform::parentIsUnturned() const {
    return !parent_ || parent_->rotation() == noRotation;
}

Vec3 Transform::eulerAngles() const {
    // Under an unturned parent the world and local angles agree, and the local ones may still be
    // cached as written.
    return parentIsUnturned() ? localEulerAngles() : toEuler(rotation());
}

Vec3 Transform::localEulerAngles() const {
    if (eulerIsStale_) {
        localEuler_ = toEuler(local_.rotation);
        eulerIsStale_ = false;
    }
    return localEuler_;
}

void Transform::setPosition(Vec3 position) {
    const Placement& above = beginChange();
    // Undoes `followParent`: under an unturned parent at x 10 with scale 2, world x 16 becomes
    // local x 3.
    local_.position = divideOrZero(glm::conjugate(above.rotation) * (position - above.position), above.scale);
    // Stored as given rather than worked out from the local position, so that it reads back
    // without rounding.
    world_.position = position;
}

void Transform::setHeight(float y) {
    const Vec3 place = position();
    if (place.y != y)
        setPosition({place.x, y, place.z});
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Transform::setEulerAngles(Vec3 degrees) {
    if (parentIsUnturned())
        setLocalEulerAngles(degrees);
    else
        setRotation(fromEuler(degrees));
}

void Transform::setLocalPosition(Vec3 position) {
    const Placement& above = beginChange();
    local_.position = position;
    world_.position = above.position + above.rotation * (above.scale * position);
}

void Transform::setLocalRotation(Quat rotation) {
    const Placement& above = beginChange();
    // Keeps repeated turns from drifting away from unit length, which `conjugate` needs to act as
    // an inverse.
    local_.rotation = glm::normalize(rotation);
    world_.rotation = above.rotation * local_.rotation;
    eulerIsStale_ = true;
}

void Transform::setLocalScale(Vec3 scale) {
    const Placement& above = beginChange();
    local_.scale = scale;
    world_.scale = above.scale * scale;
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    const Vec3 wrapped{wrapDegrees(degrees.x), wrapDegrees(degrees.y), wrapDegrees(degrees.z)};
    if (!eulerIsStale_ && wrapped == localEuler_)
        return;
    setLocalRotation(fromEuler(wrapped));
    // Past the vertical the same rotation has other angles, and those are the ones that read back.
    if (wrapped.x <= 90 || wrapped.x >= 270) {
        // Has to follow `setLocalRotation`, which marks the angles stale.
        localEuler_ = wrapped;
        eulerIsStale_ = false;
    }
}

void Transform::rotateLocal(Vec3 unitAxis, float degrees) {
    if (degrees != 0)
        setLocalRotation(local_.rotation * aboutAxis(unitAxis, degrees));
}

void Transform::rotateWorld(Vec3 unitAxis, float degrees) {
    if (degrees != 0)
        setRotation(aboutAxis(unitAxis, degrees) * rotation());
}

Vec3 Transform::toWorld(Vec3 localPoint) const {
    const Placement& here = world();
    return here.position + here.rotation * (here.scale * localPoint);
}

Vec3 Transform::toLocal(Vec3 worldPoint) const {
    const Placement& here = world();
    return divideOrZero(glm::conjugate(here.rotation) * (worldPoint - here.position), here.scale);
}

Mat4 Transform::matrix() const {
    const Placement& here = world();
    Mat4 matrix = glm::mat4_cast(here.rotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= here.scale[axis];
    matrix[3] = Vec4{here.position, 1};
    return matrix;
}

void Transform::attachTo(const Transform* parent, bool keepWorldPlacement) {
    const Placement before = world();
    parent_ = parent;
    parent_->world();
    // Called outright, since the new parent's revision may happen to equal the one remembered from
    // the old parent.
    followParent();
    if (keepWorldPlacement) {
        setPosition(before.position);
        // `setRotation` makes the cached angles stale, so it is left out when the rotation already
        // matches.
        if (world_.rotation != before.rotation)
            setRotation(before.rotation);
        setLocalScale(divideOrZero(before.scale, parent_->scale()));
    }
}

} // namespace zv
