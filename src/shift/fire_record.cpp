/*
 * Turns a finished fire run into two stored values, the last result and the best time. The best is
 * kept as text, so it is parsed before the comparison and formatted again when beaten.
 */
#include "shift/fire_record.h"

#include "engine/store.h"
#include "engine/strings.h"
#include "state/records.h"

#include <fmt/core.h>

namespace zv {
namespace {

/// From "m:ss".
std::optional<int> parseSeconds(std::string_view time) {
    // "3:07" gives 187. Text without a colon, or with a part out of range, counts as no time.
    const std::size_t colon = time.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> minutes = parseInt(time.substr(0, colon));
    const std::optional<int> seconds = parseInt(time.substr(colon + 1));
    const auto within = [](std::optional<int> n, int limit) { return n && *n >= 0 && *n < limit; };
    if (!within(minutes, fireResultOfNoTime) || !within(seconds, 60))
        return std::nullopt;
    return *minutes * 60 + *seconds;
}

} // namespace

bool recordFireTime(GameMode mode, int seconds) {
    const std::optional<int> best = parseSeconds(store().getString(bestFireTimeKey(mode)));
    // Written before the comparison, so a slower run is stored too. The subtraction makes a faster
    // run the larger number.
    store().setFloat(lastFireResultKey(mode), static_cast<float>(fireResultOfNoTime - seconds));
    if (best && *best <= seconds)
        return false;
    store().setString(bestFireTimeKey(mode), fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    // A first time is stored as the best, yet returns false because there was nothing to beat.
    return best.has_value();
}

} // namespace zv
