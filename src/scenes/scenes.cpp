#include "scenes/scenes.h"

namespace zv {

void addGameScenes() {}

} // namespace zv
