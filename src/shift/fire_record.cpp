#include "shift/fire_record.h"

#include "engine/store.h"
#include "engine/strings.h"

#include <fmt/core.h>

namespace zv {
namespace {

/// The float counts down from this, so that a faster run is a higher score.
constexpr int scoreOfNoTime = 100000;

/// From "m:ss".
std::optional<int> parseSeconds(std::string_view time) {
    const std::size_t colon = time.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> minutes = parseInt(time.substr(0, colon));
    const std::optional<int> seconds = parseInt(time.substr(colon + 1));
    const auto within = [](std::optional<int> n, int limit) { return n && *n >= 0 && *n < limit; };
    if (!within(minutes, scoreOfNoTime) || !within(seconds, 60))
        return std::nullopt;
    return *minutes * 60 + *seconds;
}

} // namespace

bool recordFireTime(GameMode mode, int seconds) {
    const bool large = mode == GameMode::largeFire;
    const char* lastKey = large ? "largefireExtinguishTime" : "regfireExtinguishTime";
    const char* bestKey = large ? "largeFireExtinguishString" : "regFireExtinguishString";

    const std::optional<int> best = parseSeconds(store().getString(bestKey));
    store().setFloat(lastKey, static_cast<float>(scoreOfNoTime - seconds));
    if (best && *best <= seconds)
        return false;
    store().setString(bestKey, fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    return best.has_value();
}

} // namespace zv
