/// Makes the data tags easy to read. Each plate fits its words and contrasts with their colour; a stripe
/// tells arrivals from departures, and a rim who is waiting for the player. A plate that would cover another,
/// an aircraft or a radar slides off its pivot to the nearest free place, and its leader follows.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <array>
#include <vector>

namespace zv {

class Aircraft;

class TagDresser : public Component {
private:
    struct Tag {
        Ref<Aircraft> aircraft;
        Ref<Canvas> canvas;
        Ref<Rect> panel;
        Ref<Image> plate;
        Ref<Image> stripe;
        /// The aircraft shows one of them.
        std::array<Ref<Rect>, 3> leaders;

        /// Where the aircraft is. This and the rest are in screen pixels.
        Vec2 spot{0};
        /// Of the plate from its pivot: the one that it is making for, and the one that it has reached.
        Vec2 goal{0};
        Vec2 shift{0};
        /// It was shown in the last step, and so must glide rather than jump.
        bool seen = false;

        bool shown() const;
    };

    void update() override;
    void adopt(Aircraft& aircraft);
    static void dress(const Tag& tag);
    void makeRoomFor(Tag& tag);
    static void drawLeader(const Tag& tag);

    /// By pool index.
    std::vector<Tag> tags_;
    /// What the next plate must keep clear of.
    std::vector<Area> taken_;
};

} // namespace zv
