/// `lab routes`: every route as it is really built.
#pragma once

#include "lab/rig.h"

#include <string>

namespace zv::lab {

/// One JSON object, with a member for each route of every airport.
std::string listRoutes(Rig& rig);

} // namespace zv::lab
