#include "routes/airfield/places.h"

#include "routes/airfield/file_limits.h"

#include <fmt/core.h>

namespace zv {
namespace {

plan::Frame shifted(const plan::Frame& frame, float along, float right) {
    return {frame.at(along, right), frame.heading};
}

} // namespace

void Places::define(const std::string& name, plan::Frame frame, const JsonValue& definition) {
    if (!named_.emplace(name, frame).second)
        definition.fail(fmt::format("the name \"{}\" is taken", name));
}

plan::Frame Places::frame(const JsonValue& place) const {
    if (place.isText()) {
        const auto found = named_.find(place.text());
        if (found == named_.end())
            place.fail(fmt::format("no point, runway end or gate above is named \"{}\"", place.text()));
        return found->second;
    }
    const std::vector<JsonValue> terms = place.items();
    if (terms.size() == 2)
        return {{terms[0].number(limits::coordinate), terms[1].number(limits::coordinate)}, 0};
    if (terms.size() == 3 && terms[1].isNumber())
        return shifted(frame(terms[0]), terms[1].number(limits::coordinate),
                       terms[2].number(limits::coordinate));
    if (terms.size() == 3)
        return shifted(plan::facing(point(terms[0]), point(terms[1])), terms[2].number(limits::coordinate),
                       0);
    if (terms.size() != 4)
        place.fail("a place is a name, or a list of 2, 3 or 4 items");

    const plan::Frame first = shifted(frame(terms[0]), 0, terms[1].number(limits::coordinate));
    const std::optional<Vec2> meeting =
        plan::meeting(first, shifted(frame(terms[2]), 0, terms[3].number(limits::coordinate)));
    if (!meeting)
        place.fail("the two lines are parallel");
    if (glm::length(*meeting) > 2 * limits::coordinate.most)
        place.fail("the two lines meet too far away");
    return {*meeting, first.heading};
}

std::vector<Vec2> Places::points(const JsonValue& list, std::size_t atLeast) const {
    std::vector<Vec2> result;
    for (const JsonValue& place : list.items())
        result.push_back(point(place));
    if (result.size() < atLeast)
        list.fail(fmt::format("expected at least {} places", atLeast));
    return result;
}

} // namespace zv
