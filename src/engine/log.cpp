/*
 * Formats a message and passes it to one shared spdlog logger, which writes to standard error.
 * Filtering happens earlier, in `Channel`.
 */
#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>

namespace zv::log {
namespace {

spdlog::logger makeLogger() {
    spdlog::logger logger{"zorvane", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    logger.set_pattern("%T.%e %l: %v");
    // Lets every level through, so that `threshold` alone decides.
    logger.set_level(spdlog::level::trace);
    return logger;
}

} // namespace

void write(Level level, fmt::string_view pattern, fmt::format_args values) {
    // In the order of `Level`. `off` has no entry, and `at` throws for it.
    static constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                       spdlog::level::err};
    static spdlog::logger logger = makeLogger();
    logger.log(levels.at(static_cast<std::size_t>(level)), fmt::vformat(pattern, values));
}

} // namespace zv::log
