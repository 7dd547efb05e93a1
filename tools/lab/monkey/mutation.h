/// Random damage, for trying whatever reads a file or a server's answer.
#pragma once

#include "engine/chance.h"

#include <string>

namespace zv::lab {

/// With a few bytes changed, a stretch dropped or repeated, or the end cut off.
std::string scrambled(std::string bytes, Random& random);

struct Mutant {
    std::string text;
    /// Such as "/gates/2/heading = 1e+30".
    std::string change;
};

/// Still JSON, but with one value absurd, of another type, copied from its neighbour or left out.
Mutant mutatedJson(const std::string& json, Random& random);

} // namespace zv::lab
