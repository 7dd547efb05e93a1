#include "scenes/hud/clearing.h"

#include <algorithm>
#include <array>

namespace zv::hud {
namespace {

constexpr std::size_t mostPlaces = 96;
/// Left between two boxes, so that rounding cannot make them overlap.
constexpr float hair = 0.5f;
/// The weight of the way from the last place, against 1 for the way from home. Below 1, or a box would
/// never return.
constexpr float reluctance = 0.7f;

struct Place {
    Vec2 shift;
    float cost;
};

} // namespace

/// Tries the cheapest place so far; whatever is in the way there suggests four more, one on each of its
/// sides.
std::optional<Vec2> findClearing(const RoomWanted& wanted, std::span<const Area> taken) {
    const Area& home = wanted.home;
    const Vec2 least = wanted.bounds.origin - home.origin;
    const Vec2 most = glm::max(wanted.bounds.end() - home.end(), least);

    std::array<Place, mostPlaces> places;
    const auto first = places.begin();
    auto last = first;
    const auto suggest = [&](Vec2 shift) {
        shift = glm::clamp(shift, least, most);
        const bool known =
            std::any_of(first, last, [&](const Place& p) { return glm::distance(p.shift, shift) < hair; });
        if (!known && last != places.end() && glm::length(shift) <= wanted.reach)
            *last++ = {shift, glm::length(shift) + reluctance * glm::distance(shift, wanted.lastShift)};
    };

    suggest(Vec2{0});
    for (auto next = first; next != last; ++next) {
        std::iter_swap(next, std::ranges::min_element(next, last, {}, &Place::cost));
        const Vec2 shift = next->shift;
        const Area box{home.origin + shift, home.size};
        const auto other = std::ranges::find_if(taken, [&](const Area& area) { return area.overlaps(box); });
        if (other == taken.end())
            return shift;
        const Vec2 past = other->end() - home.origin + hair;
        const Vec2 before = other->origin - home.end() - hair;
        suggest({shift.x, past.y});
        suggest({before.x, shift.y});
        suggest({past.x, shift.y});
        suggest({shift.x, before.y});
    }
    return std::nullopt;
}

} // namespace zv::hud
