#include "routes/airfield/plan.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::plan {
namespace {

/// Positive when `b` points to the left of `a`.
float leftward(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

float angleBetween(Vec2 a, Vec2 b) {
    return glm::degrees(std::atan2(std::abs(leftward(a, b)), glm::dot(a, b)));
}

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
    const float sine = leftward(a.ahead(), b.ahead());
    if (std::abs(sine) < sineOfParallel)
        return std::nullopt;
    return a.at(leftward(b.origin - a.origin, b.ahead()) / sine);
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    const float squared = glm::dot(span, span);
    const float share = squared > 0 ? std::clamp(glm::dot(point - from, span) / squared, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + span * share);
}

float distanceToLine(Vec2 point, std::span<const Vec2> line) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(point, line[i - 1], line[i]));
    return nearest;
}

bool inside(Vec2 point, std::span<const Vec2> outline) {
    bool within = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        if ((a.y > point.y) != (b.y > point.y) && (leftward(b - a, point - a) > 0) == (b.y > a.y))
            within = !within;
    }
    return within;
}

std::vector<Vec2> hull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
    std::vector<Vec2> outline;
    // The southern chain from west to east, then the northern one back.
    for (int chain = 0; chain < 2 && !points.empty(); ++chain) {
        const std::size_t start = outline.size();
        for (const Vec2 point : points) {
            while (outline.size() >= start + 2 &&
                   leftward(outline.back() - outline[outline.size() - 2], point - outline.back()) <= 0)
                outline.pop_back();
            outline.push_back(point);
        }
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

std::vector<Vec2> sliced(std::span<const Vec2> outline, const Frame& frame, float from, float thickness) {
    const auto behind = [](std::span<const Vec2> polygon, Vec2 origin, Vec2 ahead) {
        std::vector<Vec2> kept;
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
