/// One of the lab's commands. It prints one JSON object as its last line, and returns false after a failure
/// that it reports.
#pragma once

#include "engine/math.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zv::lab {

/// The values of a command's options, by name without the dashes. A value of the wrong kind throws
/// `std::invalid_argument`, which the lab reports as a mistake of usage.
class Arguments {
public:
    std::map<std::string, std::string, std::less<>> values;

    /// Empty for an option that was left out and has no default.
    const std::string& text(std::string_view name) const;
    int integer(std::string_view name) const;
    Int2 size(std::string_view name) const;

    /// `parse` turns the text into an optional value.
    template <class Parse>
    auto parsed(std::string_view name, Parse parse) const {
        const auto value = parse(text(name));
        if (!value)
            throw std::invalid_argument("--" + std::string{name} + " cannot be \"" + text(name) + '"');
        return *value;
    }
};

struct Command {
    struct Option {
        const char* name;
        const char* purpose;
        /// Null if the option must be given.
        const char* fallback = nullptr;
    };

    const char* name;
    const char* purpose;
    std::vector<Option> options;
    bool (*run)(const Arguments&);
};

} // namespace zv::lab
