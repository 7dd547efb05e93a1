/*
 * Searches the roster for a live atmosphere, keeping the last one met, and throws if none is.
 */
#include "engine/graphics/atmosphere.h"

namespace zv {

Atmosphere& atmosphere() {
    Atmosphere* found = nullptr;
    Atmosphere::forEach([&](Atmosphere& each) {
        if (each.live())
            found = &each;
    });
    if (!found)
        throwMissing("atmosphere");
    return *found;
}

} // namespace zv
