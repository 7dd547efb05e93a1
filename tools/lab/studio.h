/// A `Rig` that draws, with the real renderer and no display.
///
///     Studio studio;
///     studio.addDaylight();
///     createObject("model").add<MeshRenderer>(mesh);
///     studio.aim({80, 40, -120}, {0, 10, 0});
///     studio.shoot("model.png");
#pragma once

#include "engine/graphics/camera.h"
#include "engine/picture.h"
#include "lab/command.h"
#include "lab/rig.h"
#include "platform/gl_renderer.h"
#include "platform/window.h"

#include <string>

namespace zv::lab {

/// What a `Studio` must have before its engine starts.
class Darkroom {
public:
    GlRenderer& renderer() { return renderer_; }

protected:
    Darkroom();

private:
    Window window_;
    GlRenderer renderer_;
};

class Studio : public Darkroom, public Rig {
public:
    /// The size and the renderer replace those of `setup`.
    explicit Studio(Int2 size = {1280, 720}, EngineSetup setup = {});

    /// For a scene that has none: an afternoon sun, and an atmosphere with its shadows at this height.
    void addDaylight(float shadowHeight = 0);
    /// Moves the main camera, which is made if there is none.
    Camera& aim(Vec3 from, Vec3 at, float fieldOfView = 40);

    /// Draws the whole scene, and waits until that is done.
    void paint() override;
    /// Draws the scene as it stands, without a step.
    Picture capture();
    /// The same, to a PNG file. Throws `std::runtime_error` if that cannot be written.
    void shoot(const std::string& file);
};

inline constexpr Command::Option drawnAtOption{"size", "Builds the scenery too, and draws now and then", ""};

/// Does a command's work in a `Studio` if it was given the `drawnAtOption`, else in a plain `Rig`.
bool onTheBench(const Arguments& arguments, EngineSetup setup, const std::function<bool(Rig&)>& work);

} // namespace zv::lab
