/// The preference store as readable text, one entry a line between a first and a last line that show it is
/// whole:
///
///     Zorvane Tower store 1
///     float "trafficRate" 6.5
///     int "takeoff" 1
///     text "regFireExtinguishString" "7:05"
///     end
///
/// Floats read back exactly. In quotes, a control character, a quote or a backslash is written as \xNN.
#pragma once

#include "engine/store.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

std::string formatStore(const StoreEntries& entries);

/// Nothing if any of the text is damaged.
std::optional<StoreEntries> parseStore(std::string_view text);

} // namespace zv
