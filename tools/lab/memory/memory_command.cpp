// lab memory: the heap after a warm-up, and again after a long shift or many changes of scene.
#include "lab/commands.h"
#include "lab/memory/growth.h"
#include "lab/studio.h"
#include "platform/openal_mixer.h"
#include "scenes/scenes.h"

#include <fmt/core.h>

namespace zv::lab {
namespace {

constexpr double mostPercent = 5;
constexpr int warmUpMinutes = 30;

Growth measure(Rig& rig, const Arguments& arguments) {
    addGameScenes();
    if (arguments.text("airport").empty())
        return growthOverScenes(rig, std::max(arguments.integer("changes"), 0));
    const ShiftChoices choices{
        .airport = arguments.parsed("airport", parseAirport), .emergencyRate = 3, .trafficRate = 10};
    return growthInShift(rig, choices, warmUpMinutes, arguments.integer("minutes"));
}

double mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

bool watchMemory(const Arguments& arguments) {
    // Nobody listens to it, but it decodes and keeps the clips as the player's does.
    const auto mixer = openRecordingMixer();
    return onTheBench(arguments, {.mixer = mixer.get()}, [&](Rig& rig) {
        const Growth growth = measure(rig, arguments);
        fmt::print(
            "{{\"warmMiB\": {:.2f}, \"endMiB\": {:.2f}, \"growthPercent\": {:.2f}, \"brokenSteps\": {}}}\n",
            mebibytes(growth.warm), mebibytes(growth.end), growth.percent(), rig.brokenSteps());
        return growth.percent() <= mostPercent && rig.brokenSteps() == 0;
    });
}

} // namespace

const Command memoryCommand{
    "memory",
    "Measures how far the heap grows over many changes of scene, or in one long shift",
    {{"changes", "Of scene", "200"},
     {"airport", "Plays one shift there instead", ""},
     {"minutes", "Of that shift, after half an hour's warm-up", "480"},
     drawnAtOption},
    watchMemory};

} // namespace zv::lab
