/// The diagnostic log, on standard error. A line below the chosen level is not even formatted.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace zv::log {

enum class Level { debug, info, warning, error, off };

inline Level threshold = Level::warning;

void write(Level level, fmt::string_view pattern, fmt::format_args values);

template <Level level>
struct Channel {
    template <class... Values>
    void operator()(fmt::format_string<Values...> pattern, Values&&... values) const {
        if (level >= threshold)
            write(level, pattern, fmt::make_format_args(values...));
    }
};

inline constexpr Channel<Level::debug> debug;
inline constexpr Channel<Level::info> info;
inline constexpr Channel<Level::warning> warning;
inline constexpr Channel<Level::error> error;

} // namespace zv::log
