/*
 * Checks that the heap gauge notices a real allocation, and that moving from scene to scene grows
 * the heap by less than one percent.
 */
#include "lab/memory/growth.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"

#include <gtest/gtest.h>

namespace zv::lab {
namespace {

TEST(Memory, IsMeasuredWhateverTheAllocator) {
    const std::size_t before = heapInUse();
    // A mebibyte is too long for a string to hold within itself, so it must come from the heap.
    const std::string block(1 << 20, 'x');
    EXPECT_GE(heapInUse(), before + block.size()) << block.front();
}

TEST(Memory, DoesNotGrowFromSceneToScene) {
    Rig rig;
    resetGameState();
    addGameScenes();
    EXPECT_LT(growthOverScenes(rig, 23).percent(), 1);
}

} // namespace
} // namespace zv::lab
