/// Where the game's files are on this system.
#pragma once

#include <optional>
#include <string>

namespace zv {

/// Found from where the program is, whatever the working folder: in a build tree or in an installation.
std::optional<std::string> findAssetsFolder();

/// The game's own folders below $XDG_DATA_HOME and $XDG_CONFIG_HOME. They may not exist yet.
std::string dataFolder();
std::string configFolder();

} // namespace zv
