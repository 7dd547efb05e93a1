/// Throws the pieces of a wreck north, whatever way it faces. Each child of its object needs a `RigidBody`.
/// A wreck that is to fly on along its aircraft's path does without this.
#pragma once

#include "engine/object.h"
#include "engine/rigid_body.h"

namespace zv {

class Debris : public Component {
private:
    static constexpr float throwSpeed = 160;

    void start() override {
        for (Object& piece : object().children())
            piece.require<RigidBody>().velocity = {0, 0, throwSpeed};
    }
};

} // namespace zv
