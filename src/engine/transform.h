/// Where an object is, which way it faces and how large it is, in the world and relative to its parent.
///
/// What is written reads back exactly, until it or a parent next changes: a position in either space, and
/// local Euler angles (wrapped into [0, 360)) with a pitch within 90 degrees of level. A parent's scale
/// stretches its children along their own axes and never shears them.
#pragma once

#include "engine/math.h"

#include <cstdint>

namespace zv {

class Transform {
public:
    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 scale() const { return world().scale; }
    Vec3 eulerAngles() const;

    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    Vec3 localEulerAngles() const;

    void setPosition(Vec3 position);
    void setHeight(float y);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees);

    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEulerAngles(Vec3 degrees);

    Vec3 forward() const { return rotation() * axisZ; }
    Vec3 right() const { return rotation() * axisX; }
    Vec3 up() const { return rotation() * axisY; }

    /// Moves along the world's axes.
    void translate(Vec3 offset) { setPosition(position() + offset); }
    /// Moves along its own axes, in world units.
    void translateLocal(Vec3 offset) { translate(rotation() * offset); }
    /// Turns about one of its own axes.
    void rotateLocal(Vec3 unitAxis, float degrees);
    /// Turns on the spot about one of the world's axes.
    void rotateWorld(Vec3 unitAxis, float degrees);
    void lookAt(Vec3 target) { setRotation(lookRotation(target - position())); }

    Vec3 toWorld(Vec3 localPoint) const;
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vec3 toLocal(Vec3 worldPoint) const;
    Mat4 matrix() const;

private:
    friend class Object;

    struct Placement {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    const Placement& world() const {
        if (parent_) {
            parent_->world();
            if (parentRevision_ != parent_->revision_)
                followParent();
        }
        return world_;
    }

    void followParent() const;
    /// Brings the world placement up to date for a change to part of it, and gives the parent's.
    const Placement& beginChange();
    bool parentIsUnturned() const;
    void attachTo(const Transform* parent, bool keepWorldPlacement);

    Placement local_;
    const Transform* parent_ = nullptr;

    // A child notices its parent's new revision when it is next asked, so moving an object costs nothing for
    // its children.
    mutable Placement world_;
    mutable std::uint32_t revision_ = 0;
    mutable std::uint32_t parentRevision_ = 0;

    mutable Vec3 localEuler_{0};
    mutable bool eulerIsStale_ = false;
};

} // namespace zv
