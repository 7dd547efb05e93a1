#include "lab/commands.h"
#include "lab/routes/route_listing.h"

#include <fmt/core.h>

namespace zv::lab {
namespace {

bool runRoutes(const Arguments& /*arguments*/) {
    Rig rig;
    fmt::print("{}\n", listRoutes(rig));
    return true;
}

} // namespace

const Command routesCommand{"routes", "List every route as it is built", {}, runRoutes};

} // namespace zv::lab
