/// Matches a vector that lies within a distance of another.
#pragma once

#include "engine/math.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

template <length_t size, class T>
void PrintTo(const vec<size, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < size; ++i)
        *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ')';
}

} // namespace glm

namespace zv {

MATCHER_P2(Near, expected, distance, "") {
    return glm::distance(arg, expected) <= distance;
}

} // namespace zv
