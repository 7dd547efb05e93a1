/// Whether the game's memory grows with use. It is the heap in use that is measured, which is exact where the
/// resident size is not; with a software renderer that takes in the buffers and textures too.
#pragma once

#include "lab/play/played_shift.h"

#include <cstddef>

namespace zv::lab {

/// In bytes.
struct Growth {
    std::size_t warm = 0;
    std::size_t end = 0;

    double percent() const { return 100 * (static_cast<double>(end) / static_cast<double>(warm) - 1); }
};

std::size_t heapInUse();

/// Over that many minutes of one shift, after those of its warm-up. Throws if the shift ends sooner.
Growth growthInShift(Rig& rig, const ShiftChoices& choices, int warmUpMinutes, int minutes);

/// Over that many changes of scene, round and round all that have been added, after two rounds of warm-up.
Growth growthOverScenes(Rig& rig, int changes);

} // namespace zv::lab
