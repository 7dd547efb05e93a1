/// The program's options, from the command line and, for those not given there, from "options.ini" in the
/// configuration folder.
#pragma once

#include "engine/log.h"
#include "engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zv {

struct Options {
    Int2 windowSize{1280, 720};
    bool fullScreen = false;
    std::string dataFolder;
    log::Level logLevel = log::Level::warning;

    /// Web addresses; empty unless the player sets them.
    std::string submitServer;
    std::string tablesServer;
    std::string noticeServer;
    std::string noticePicture;
};

/// The program is to print this line and end: on standard output for code 0, else on standard error.
struct EarlyExit {
    int code = 0;
    std::string message;
};

std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv);

/// From "1920x1080".
std::optional<Int2> parseSize(std::string_view text);

} // namespace zv
