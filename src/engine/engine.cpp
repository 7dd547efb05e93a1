/*
 * Builds the facilities, runs them in a fixed order each step and takes them down again. `step`
 * moves the game on without drawing; `draw` paints the widgets and passes them to the graphics, if
 * there are any.
 */
#include "engine/engine.h"

#include "engine/audio.h"
#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/graphics/graphics.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "engine/screen.h"
#include "engine/shell.h"
#include "engine/store.h"
#include "engine/ui/fonts.h"
#include "engine/ui/widgets.h"
#include "engine/web.h"

#include <optional>

namespace zv {

struct Engine::Facilities {
    explicit Facilities(const EngineSetup& setup)
        : chance(setup.seed), screen(setup.windowSize), resources(setup.assetsFolder),
          store(setup.storeBackend ? *setup.storeBackend : memory),
          web(setup.webClient ? *setup.webClient : noNetwork),
          application(setup.shell ? *setup.shell : noShell), audio(setup.mixer ? *setup.mixer : silence),
          scenes(setup.renderer != nullptr) {
        // Made after all the other members, though on destruction it goes in its declared place,
        // after the scenes and the scheduler.
        if (setup.renderer)
            graphics.emplace(*setup.renderer);
    }

    StoreBackend memory;
    WebClient noNetwork;
    Shell noShell;
    Mixer silence;

    Clock clock;
    Chance chance;
    Screen screen;
    Input input;
    Resources resources;
    Store store;
    Web web;
    Application application;
    Audio audio;
    Fonts fonts;
    Widgets widgets;
    std::optional<Graphics> graphics;
    Scheduler scheduler;
    Scenes scenes;
};

Engine::Engine(const EngineSetup& setup) : facilities_(std::make_unique<Facilities>(setup)) {}

Engine::~Engine() {
    // Emptied by hand while every facility still exists, so that components can reach them as they
    // go. Saving last keeps whatever they store on the way out.
    facilities_->scheduler.clear();
    facilities_->scenes.clear();
    facilities_->store.save();
}

void Engine::step() {
    Facilities& the = *facilities_;
    the.input.beginStep();
    the.widgets.dispatchPointer();
    the.scenes.advance();
    // Comes before the scheduler, so that timers and updates see the new time. Audio follows both
    // and so picks up the settings that sources were given in this same step.
    the.clock.advance();
    the.scheduler.step();
    the.audio.step();
    if (the.graphics)
        the.graphics->step();
}

void Engine::draw() {
    Facilities& the = *facilities_;
    // The widgets are painted inside the guarded call, so the guard covers them as well as the
    // drawing.
    if (the.graphics)
        the.scheduler.guard(nullptr, [&] { the.graphics->draw(the.widgets.paint()); });
}

} // namespace zv
