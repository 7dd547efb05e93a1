/// What the scene shows, by the path of an object. A path that leads nowhere throws.
#pragma once

#include "engine/object.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace zv {

inline const std::string& textOf(std::string_view path) {
    return requireObject(path).require<Text>().text;
}

inline bool shown(std::string_view path) {
    return requireObject(path).shown();
}

inline Vec2 middleOf(std::string_view path) {
    return requireObject(path).require<Rect>().onScreen().centre();
}

} // namespace zv
