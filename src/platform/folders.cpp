/*
 * Builds folder paths from where the running program lies and from the environment. The search for
 * the assets answers with an empty optional when no place fits, and no folder is created here.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>

namespace zv {
namespace {

namespace fs = std::filesystem;

std::string xdgFolder(const char* variable, const char* belowHome) {
    // A relative path in one of these variables counts as none.
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    // With neither variable nor HOME set, the data folder comes out as "./.local/share/zorvane".
    const fs::path base =
        chosen && chosen[0] == '/' ? fs::path{chosen} : fs::path{home ? home : "."} / belowHome;
    return base / "zorvane";
}

} // namespace

std::optional<std::string> findAssetsFolder() {
    std::error_code error;
    // If the link cannot be read, this path is empty, and the places below are tried from the
    // working folder.
    const fs::path program = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* place : {"assets", "../share/zorvane/assets", "../assets"})
        if (fs::is_directory(program / place / "fonts", error))
            return (program / place).lexically_normal();
    return std::nullopt;
}

std::string dataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string configFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace zv
