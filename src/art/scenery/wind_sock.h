/// A wind sock on its mast.
#pragma once

#include "engine/object.h"

#include <string>

namespace zv {

/// Stands a mast on the ground at `foot`. The result is the sock itself, called `name`, which carries a
/// `Wind`.
Object& addWindSock(Object& parent, std::string name, Vec3 foot);

} // namespace zv
