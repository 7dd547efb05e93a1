/*
 * Declares every option to CLI11, lets it read the command line and the options file, and hands
 * back either filled `Options` or an `EarlyExit` with the line to print. The check functions run
 * while CLI11 parses, so the conversions after the parse can count on text that has passed them.
 * `OptionsFile` stands in for CLI11's own file reader; an unknown line leaves it as a thrown
 * `UnknownOption`, which `parseOptions` turns into a usage error.
 */
#include "platform/options.h"

#include "engine/strings.h"
#include "engine/web.h"
#include "platform/folders.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr int smallestSide = 240;
constexpr int largestSide = 8192;
constexpr int usageError = 2;

const std::map<std::string, log::Level> logLevels{{"debug", log::Level::debug},
                                                  {"info", log::Level::info},
                                                  {"warning", log::Level::warning},
                                                  {"error", log::Level::error},
                                                  {"off", log::Level::off}};

std::string checkSize(const std::string& text) {
    return parseSize(text) ? ""
                           : fmt::format("give a width and a height from {} to {}, as in 1920x1080",
                                         smallestSide, largestSide);
}

// An empty address passes as well, and leaves the option as it is when not given.
std::string checkAddress(const std::string& text) {
    return text.empty() || isWebAddress(text) ? "" : "give an http or https address";
}

// Refused now, since every save into it would fail later, where the player cannot see it.
std::string checkDataFolder(const std::string& text) {
    std::error_code error;
    if (fs::exists(text, error) && !fs::is_directory(text, error))
        return fmt::format("{} is a file, not a folder", text);
    // The result is false both on failure and when the folder is already there; only `error` tells
    // the two apart.
    if (!fs::create_directories(text, error) && error)
        return fmt::format("cannot make the folder {}: {}", text, error.message());
    // Making a file in a folder takes the right to search it as well as to write in it.
    if (::access(text.c_str(), W_OK | X_OK) != 0)
        return fmt::format("cannot write in the folder {}", text);
    return "";
}

/// A line of the options file that names no option.
struct UnknownOption {
    int line;
    std::string name;
};

/// Reads the options file as CLI11 does, but a line at a time, so that a line with no option behind it
/// can be named.
class OptionsFile : public CLI::ConfigINI {
public:
    explicit OptionsFile(const CLI::App& app) : app_(app) {}

    // Each line is parsed by itself, so `line` is exact; blank lines and comments yield no items
    // but are still counted.
    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        std::vector<CLI::ConfigItem> items;
        std::string text;
        for (int line = 1; std::getline(input, text); ++line) {
            std::istringstream one{text};
            for (CLI::ConfigItem& item : CLI::ConfigINI::from_config(one)) {
                if (!known(item))
                    throw UnknownOption{line, nameOf(item)};
                items.push_back(std::move(item));
            }
        }
        return items;
    }

private:
    bool known(const CLI::ConfigItem& item) const {
        // The file leaves out the dashes: `size=800x600` is looked up as `--size`. Anything under
        // a section is unknown, as no option belongs to one.
        return item.parents.empty() && app_.get_option_no_throw("--" + item.name) != nullptr;
    }

    /// A section's opening and closing are named by the section.
    static std::string nameOf(const CLI::ConfigItem& item) {
        // The heading `[sound]` arrives as an item named `++` with the parent `sound`, and so is
        // reported as `sound`.
        return item.name == "++" || item.name == "--" ? fmt::format("{}", fmt::join(item.parents, "."))
                                                      : item.fullname();
    }

    const CLI::App& app_;
};

} // namespace

std::optional<Int2> parseSize(std::string_view text) {
    const std::size_t times = text.find('x');
    if (times == std::string_view::npos)
        return std::nullopt;
    // A side that cannot be read becomes 0, so the range test below refuses it too. For 200x1000
    // the smaller side, 200, is under 240, and the size is refused.
    const Int2 size{parseInt(text.substr(0, times)).value_or(0),
                    parseInt(text.substr(times + 1)).value_or(0)};
    if (std::min(size.x, size.y) < smallestSide || std::max(size.x, size.y) > largestSide)
        return std::nullopt;
    return size;
}

std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv) {
    Options options{.dataFolder = dataFolder()};
    // CLI11 checks only values that are given, so these defaults must be valid as they stand: a
    // size within the limits and a key of `logLevels`.
    std::string size = "1280x720";
    std::string level = "warning";

    CLI::App app{"Zorvane Tower: work the control tower of eight airports.", "zorvane"};
    app.set_version_flag("--version", "Zorvane Tower " ZORVANE_VERSION);
    app.set_config("--options", configFolder() + "/options.ini", "File of options, one name=value a line");
    // The reader keeps a reference to `app` but searches it only during the parse, when the
    // options added below are in place.
    app.config_formatter(std::make_shared<OptionsFile>(app));
    app.allow_config_extras(CLI::config_extras_mode::error);
    app.add_option("--size", size, "Size of the window")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(checkSize);
    app.add_flag("--full-screen", options.fullScreen, "Fill the screen");
    app.add_option("--data-folder", options.dataFolder, "Where settings and records are kept")
        ->type_name("DIR")
        ->check(checkDataFolder);
    app.add_option("--log-level", level, "Least important kind of line to log")
        ->type_name("LEVEL")
        ->check(CLI::IsMember(logLevels));

    const auto addAddress = [&](const char* name, std::string& address, const char* purpose) {
        app.add_option(name, address, purpose)->type_name("URL")->check(checkAddress);
    };
    addAddress("--submit-server", options.submitServer, "Server that takes scores");
    addAddress("--tables-server", options.tablesServer, "Server that gives the online score tables");
    addAddress("--notice-server", options.noticeServer,
               "Server of the version check and the new-game notice");
    addAddress("--notice-picture", options.noticePicture, "Full address of the new-game notice's picture");

    // The calls for help and version derive from `CLI::Error`, so they must be caught before it,
    // or they would end with code 2. `UnknownOption` does not derive from it and needs its own
    // handler.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{0, std::string{trimmed(app.help())}};
    } catch (const CLI::CallForVersion& version) {
        return EarlyExit{0, version.what()};
    } catch (const CLI::Error& error) {
        return EarlyExit{usageError, fmt::format("zorvane: {} (see --help)", error.what())};
    } catch (const UnknownOption& unknown) {
        return EarlyExit{usageError,
                         fmt::format("zorvane: {}, line {}: unknown option {} (see --help)",
                                     app.get_config_ptr()->as<std::string>(), unknown.line, unknown.name)};
    }
    // Neither the fallback here nor a throw from `at` below is expected, since `checkSize` and
    // `IsMember` have already refused other text.
    options.windowSize = parseSize(size).value_or(options.windowSize);
    options.logLevel = logLevels.at(level);
    return options;
}

} // namespace zv
