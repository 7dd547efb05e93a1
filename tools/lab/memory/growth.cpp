#include "lab/memory/growth.h"

#include "engine/scenes.h"
#include "scenes/scenes.h"
#include "shift/kingston_jamaica.h"

#include <malloc.h>

#include <stdexcept>

/// The address sanitizer keeps a heap of its own. Without it, this is null.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT

namespace zv::lab {
namespace {

void play(Rig& rig, PlayedShift& shift, int minutes) {
    constexpr int drawingsPerMinute = 3;
    for (int i = 0; i < minutes * drawingsPerMinute; ++i) {
        shift.play(60.0f / drawingsPerMinute);
        rig.paint();
    }
    if (shift.controller().outcome() != KingstonJamaica::Outcome::running)
        throw std::runtime_error("the shift ended before its time");
}

void visit(Rig& rig, std::string_view scene) {
    // Long enough for the first aircraft and their sounds.
    constexpr float stay = 5;
    rig.load(scene);
    rig.wait(stay);
    rig.paint();
}

/// Ends in the main menu, so that like is compared with like.
std::size_t heapAfterTour(Rig& rig, std::size_t changes) {
    const std::vector<std::string> names = scenes().names();
    for (std::size_t change = 0; change < changes; ++change)
        visit(rig, names[change % names.size()]);
    visit(rig, firstScene);
    return heapInUse();
}

} // namespace

std::size_t heapInUse() {
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

Growth growthInShift(Rig& rig, const ShiftChoices& choices, int warmUpMinutes, int minutes) {
    PlayedShift shift{rig, choices};
    play(rig, shift, warmUpMinutes);
    const std::size_t warm = heapInUse();
    play(rig, shift, minutes);
    return {warm, heapInUse()};
}

Growth growthOverScenes(Rig& rig, int changes) {
    const std::size_t warm = heapAfterTour(rig, 2 * scenes().names().size());
    return {warm, heapAfterTour(rig, static_cast<std::size_t>(changes))};
}

} // namespace zv::lab
