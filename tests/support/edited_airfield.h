/// Kingston's own file with a fault put into it.
#pragma once

#include "engine/resources.h"
#include "routes/airfield/airfield_file.h"

namespace zv {

/// Reads the file with the first `text` in it replaced.
inline Airfield editedKingston(std::string_view text, std::string_view replacement) {
    std::string file = resources().require("airports/KingstonJamaica.json");
    file.replace(file.find(text), text.size(), replacement); // throws if the text is not there
    return readAirfield(JsonValue::parse(file, "edited.json"));
}

} // namespace zv
