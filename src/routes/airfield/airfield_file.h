/// Loads airport files (docs/airports.md). One that is broken, incomplete or at odds with itself is
/// refused with a JsonError that names the file and the field.
#pragma once

#include "engine/json.h"
#include "engine/resources.h"
#include "routes/airfield/airfield.h"

#include <map>

namespace zv {

/// The airport's own airfield, read when first asked for and kept for the rest of the run.
const Airfield& airfieldOf(Airport airport);

/// The whole of assets/airports/<Airport>.json.
JsonValue airportFile(Airport airport);
Airfield readAirfield(const JsonValue& file);

/// Keeps a part of an airport's file for the rest of the run, apart for each assets folder.
template <class Part, class Read>
const Part& readOnce(Airport airport, Read read) {
    static std::map<std::pair<std::string, Airport>, Part> parts;
    const std::pair key{resources().locate("airports"), airport};
    if (!parts.contains(key))
        parts.emplace(key, read());
    return parts.at(key);
}

} // namespace zv
