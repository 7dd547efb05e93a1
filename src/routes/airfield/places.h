/// Reads the ways in which an airport file gives a place (docs/airports.md):
///
///     [4883.5, 5237.5]             the scene's x and z
///     "linkNorth"                  a named point, a runway's threshold or a gate
///     ["12", 1516, -410]           along and to the right of a runway end, a gate or a named point
///     ["exit30", "bend", 80]       80 from the first towards the second
///     ["04L", -160, "09", 200]     where the line 160 left of the one meets the line 200 right of the other
#pragma once

#include "engine/json.h"
#include "routes/airfield/plan.h"

#include <map>
#include <string>

namespace zv {

class Places {
public:
    /// `definition` is blamed if the name is taken.
    void define(const std::string& name, plan::Frame frame, const JsonValue& definition);

    /// A place faces as what it was measured from does, so that other places can be measured from it.
    plan::Frame frame(const JsonValue& place) const;
    Vec2 point(const JsonValue& place) const { return frame(place).origin; }
    std::vector<Vec2> points(const JsonValue& list, std::size_t atLeast) const;

private:
    std::map<std::string, plan::Frame, std::less<>> named_;
};

} // namespace zv
