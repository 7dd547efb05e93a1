#include "scenes/scenes.h"

#include "scenes/airport/airport_scene.h"

namespace zv {

void addGameScenes() {
    for (const Airport airport : allAirports)
        scenes().add(std::string{nameOf(airport)}, [airport] { return airportScene(airport); });
}

} // namespace zv
