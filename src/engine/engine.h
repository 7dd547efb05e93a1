/// Owns the facilities and runs them in order. Only one exists at a time.
///
/// A step is: input and widget events; a scene load; first-frame calls; timers; per-step calls; routines;
/// destruction. It needs no window, sound card or network.
#pragma once

#include "engine/math.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zv {

class Mixer;
class Renderer;
class Shell;
class StoreBackend;
class WebClient;

/// The services must outlive the engine. For each that is left out, it does without: nothing drawn, silence,
/// no network, no browser, a store in memory.
struct EngineSetup {
    std::string assetsFolder;
    Int2 windowSize{1280, 720};
    std::uint64_t seed = 1;
    Renderer* renderer = nullptr;
    Mixer* mixer = nullptr;
    WebClient* webClient = nullptr;
    Shell* shell = nullptr;
    StoreBackend* storeBackend = nullptr;
};

class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    /// Saves the store.
    ~Engine();

    void step();
    /// Does nothing without a renderer.
    void draw();

private:
    struct Facilities;
    std::unique_ptr<Facilities> facilities_;
};

} // namespace zv
