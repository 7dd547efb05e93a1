/*
 * Joins a rig to a renderer that draws into memory, so that scenes can be pictured without a
 * display. A caller aims the camera, then either paints, which only waits for the drawing to
 * finish, or captures, which reads the pixels back.
 */
#include "lab/studio.h"

#include "engine/graphics/atmosphere.h"
#include "platform/folders.h"

#include <stdexcept>

namespace zv::lab {
namespace {

EngineSetup drawnBy(Renderer& renderer, Int2 size, EngineSetup setup) {
    setup.renderer = &renderer;
    setup.windowSize = size;
    return setup;
}

} // namespace

// The window is declared before the renderer and so is built first. Its 16 pixels do not limit the
// pictures, whose size goes into the engine setup.
Darkroom::Darkroom()
    : window_(Window::Mode::offscreen, Int2{16}),
      renderer_(findAssetsFolder().value(), GlRenderer::Output::memory) {}

// `Darkroom` is the first base, so its renderer already exists when the rig's setup takes a
// pointer to it.
Studio::Studio(Int2 size, EngineSetup setup) : Rig(drawnBy(renderer(), size, std::move(setup))) {}

void Studio::addDaylight(float shadowHeight) {
    Object& sun = createObject("Sun");
    sun.transform().setEulerAngles({50, 40, 0});
    sun.add<Light>();
    sun.add<Atmosphere>().shadowHeight = shadowHeight;
}

Camera& Studio::aim(Vec3 from, Vec3 at, float fieldOfView) {
    Camera* main = Camera::findMain();
    Camera& camera = main ? *main : createObject("StudioCam").add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.transform().setPosition(from);
    camera.transform().lookAt(at);
    return camera;
}

void Studio::paint() {
    engine().draw();
    renderer().finish();
}

Picture Studio::capture() {
    engine().draw();
    return renderer().readBack();
}

void Studio::shoot(const std::string& file) {
    if (!capture().savePng(file))
        throw std::runtime_error("cannot write " + file);
}

bool onTheBench(const Arguments& arguments, EngineSetup setup, const std::function<bool(Rig&)>& work) {
    // Without a size no `Studio` is built, so the work runs with no window or renderer from here.
    if (arguments.text(drawnAtOption.name).empty()) {
        Rig rig{std::move(setup)};
        return work(rig);
    }
    Studio studio{arguments.size(drawnAtOption.name), std::move(setup)};
    return work(studio);
}

} // namespace zv::lab
