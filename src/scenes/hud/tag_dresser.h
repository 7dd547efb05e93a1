/// Makes the data tags easy to read: each plate fits its words and contrasts with their colour, a stripe
/// tells arrivals from departures, the leader reaches its aircraft, and nearer tags lie over farther ones.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <vector>

namespace zv {

class Aircraft;
class Camera;

class TagDresser : public Component {
private:
    struct Tag {
        Ref<Aircraft> aircraft;
        Ref<Canvas> canvas;
        Ref<Rect> panel;
        Ref<Image> plate;
        Ref<Image> stripe;
        Ref<Rect> lineDown;
        Ref<Rect> lineLeft;
        Ref<Rect> lineRight;
    };

    void update() override;
    void adopt(Aircraft& aircraft);
    static void dress(const Tag& tag, const Camera& camera);

    /// By pool index.
    std::vector<Tag> tags_;
};

} // namespace zv
