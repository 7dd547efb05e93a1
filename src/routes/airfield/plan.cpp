#include "routes/airfield/plan.h"

#include <cmath>

namespace zv::plan {

Vec2 Frame::at(float along, float right) const {
    const Vec2 forward = ahead();
    return origin + forward * along + rightOf(forward) * right;
}

Vec2 Frame::measure(Vec2 point) const {
    const Vec2 forward = ahead();
    return {glm::dot(point - origin, forward), glm::dot(point - origin, rightOf(forward))};
}

Frame facing(Vec2 from, Vec2 to) {
    return {from, headingOf(to - from)};
}

std::optional<Vec2> meeting(const Frame& a, const Frame& b) {
    constexpr float sineOfParallel = 0.01f;
    const float sine = cross(a.ahead(), b.ahead());
    if (std::abs(sine) < sineOfParallel)
        return std::nullopt;
    return a.at(cross(b.origin - a.origin, b.ahead()) / sine);
}

Outline sliced(std::span<const Vec2> outline, const Frame& frame, float from, float thickness) {
    const auto behind = [](std::span<const Vec2> polygon, Vec2 origin, Vec2 ahead) {
        Outline kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            const float pastA = glm::dot(a - origin, ahead);
            const float pastB = glm::dot(b - origin, ahead);
            if (pastA <= 0)
                kept.push_back(a);
            if ((pastA <= 0) != (pastB <= 0))
                kept.push_back(glm::mix(a, b, pastA / (pastA - pastB)));
        }
        return kept;
    };
    return behind(behind(outline, frame.at(from + thickness), frame.ahead()), frame.at(from), -frame.ahead());
}

} // namespace zv::plan
