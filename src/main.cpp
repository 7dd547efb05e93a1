/*
 * Starts the program, runs it and turns failures into an exit code. `main` parses the options and
 * either prints an early message or calls `play`, which builds the platform's parts, hands them to
 * the engine, adds the scenes and runs the loop until it returns. An exception from any of these
 * steps ends in the handler of `main`, which prints it and returns 1.
 */
#include "engine/engine.h"
#include "engine/scenes.h"
#include "platform/curl_client.h"
#include "platform/folders.h"
#include "platform/gl_renderer.h"
#include "platform/main_loop.h"
#include "platform/openal_mixer.h"
#include "platform/options.h"
#include "platform/sdl_shell.h"
#include "platform/store_file.h"
#include "platform/window.h"
#include "scenes/scenes.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace zv {
namespace {

// Taken from the clock, so that runs differ from one another.
std::uint64_t freshSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void play(const Options& options) {
    log::threshold = options.logLevel;
    const std::optional<std::string> assets = findAssetsFolder();
    if (!assets)
        throw std::runtime_error("the assets folder is missing");

    // The window comes before the renderer, as OpenGL needs a context to draw in.
    Window window{options.fullScreen ? Window::Mode::fullScreen : Window::Mode::windowed, options.windowSize};
    GlRenderer renderer{*assets, GlRenderer::Output::window};
    const std::unique_ptr<Mixer> mixer = openMixer();
    CurlClient webClient;
    SdlShell shell;
    StoreFile storeFile{options.dataFolder};

    // The engine gets plain pointers to the objects above. Locals are destroyed in reverse order,
    // so it must stay declared after them to be gone before they are.
    Engine engine{{.assetsFolder = *assets,
                   .windowSize = window.sizeInPixels(),
                   .seed = freshSeed(),
                   .renderer = &renderer,
                   .mixer = mixer.get(),
                   .webClient = &webClient,
                   .shell = &shell,
                   .storeBackend = &storeFile}};
    addGameScenes({.submit = options.submitServer,
                   .tables = options.tablesServer,
                   .notices = options.noticeServer,
                   .noticePicture = options.noticePicture});
    scenes().load(firstScene);
    runMainLoop(engine, window);
    // Runs while the engine and the store file still exist. An exception out of the loop skips it.
    saveShiftInProgress();
}

} // namespace
} // namespace zv

int main(int argc, char** argv) try {
    const auto parsed = zv::parseOptions(argc, argv);
    if (const auto* early = std::get_if<zv::EarlyExit>(&parsed)) {
        // Code 0 marks a message that was asked for and goes to the standard output; other codes
        // go to the error output.
        fmt::print(early->code == 0 ? stdout : stderr, "{}\n", early->message);
        return early->code;
    }
    zv::play(std::get<zv::Options>(parsed));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zorvane: {}\n", error.what());
    return 1;
}
