/// The files that ship with the game, by their path below the assets folder.
#pragma once

#include "engine/facility.h"
#include "engine/picture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

class Resources : public Facility<Resources> {
public:
    explicit Resources(std::string folder) : folder_(std::move(folder)) {}

    /// The file's full path.
    std::string locate(std::string_view path) const;

    /// The whole file, or nothing if it cannot be read.
    std::optional<std::string> read(std::string_view path) const;
    /// The same, but throws `MissingObject`.
    std::string require(std::string_view path) const;

    /// "sprites/<name>.png" or ".jpg", decoded once and shared. Null, and logged, if it is missing or
    /// damaged.
    Sprite sprite(std::string_view name);

private:
    std::string folder_;
    std::map<std::string, std::weak_ptr<const Picture>, std::less<>> sprites_;
};

inline Resources& resources() {
    return Resources::instance();
}

/// Any file, whole.
std::optional<std::string> readFile(const std::string& path);

} // namespace zv
