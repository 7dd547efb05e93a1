/// A picture of a real shift, with rings round the things that a lesson speaks of. The command that takes the
/// pictures also notes where those things were, in "sprites/menus/spots.json", so the two cannot drift apart.
#pragma once

#include "engine/json.h"
#include "engine/ui/rect.h"

namespace zv::menus {

class AnnotatedView {
public:
    /// `layout` must have the picture's shape.
    AnnotatedView(Object& parent, const Layout& layout, const std::string& picture);

    /// Rings a spot, and gives it a number.
    void mark(std::string_view spot, int number);
    /// Puts a finger on a spot.
    void tap(std::string_view spot);
    /// The same, with arrows to either side.
    void swipe(std::string_view spot);

private:
    Object& addRing(std::string_view spot);

    Object& view_;
    JsonValue spots_;
};

/// A number on a disc, as on the pictures.
void addNumber(Object& parent, const Layout& layout, int number);

} // namespace zv::menus
