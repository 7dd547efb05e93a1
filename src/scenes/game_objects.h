/// The objects that hold the game-wide state.
#pragma once

namespace zv {

/// Every scene has its own copies, so that any scene can be the first. Call it before adding whatever reads
/// `GameManager` in its first step.
void addGameObjects();

} // namespace zv
