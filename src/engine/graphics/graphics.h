/// Turns the scene into frames for a `Renderer`. An engine without a renderer has none of this.
#pragma once

#include "engine/chance.h"
#include "engine/graphics/mesh_batcher.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/particle_painter.h"

#include <vector>

namespace zv {

class Camera;
class Renderer;

class Graphics {
public:
    explicit Graphics(Renderer& renderer) : renderer_(renderer) {}

    /// Moves particles and trails on by one step.
    void step();
    /// Draws every live camera, then the interface.
    void draw(const Overlay& overlay);

private:
    void findCameras();
    void compose(View& view, const Camera& camera);
    void paintEffects(BillboardBrush& brush, const Camera& camera);

    Renderer& renderer_;
    Random random_;
    MeshBatcher meshes_;
    ParticlePainter particles_;
    // Kept between frames for their memory.
    std::vector<Camera*> cameras_;
    Frame frame_;
};

} // namespace zv
