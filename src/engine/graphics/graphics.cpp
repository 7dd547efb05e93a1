/*
 * Builds a frame from the live cameras, bottom one first, and hands it to the renderer with the
 * interface. Each view is composed between the `beforeRender` and `afterRender` hooks of its
 * camera's object: first the area, viewpoint and lighting, then the meshes, clouds and effects
 * that depend on them. Views and their buffers are reused from frame to frame, so composing has to
 * overwrite or clear whatever it fills.
 */
#include "engine/graphics/graphics.h"

#include "engine/clock.h"
#include "engine/graphics/atlases.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/clouds.h"
#include "engine/graphics/halos.h"
#include "engine/graphics/noise_tile.h"
#include "engine/graphics/rain.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/ribbons.h"
#include "engine/scheduler.h"

namespace zv {
namespace {

// Both corners are rounded rather than the size, so viewports that share an edge meet on the same
// pixel. An empty one still gets a pixel each way.
Area areaOf(const Camera& camera, const Area& screenArea) {
    const Vec2 origin = glm::round(screenArea.origin + screenArea.size * camera.viewport.origin);
    const Vec2 end = glm::round(screenArea.origin + screenArea.size * camera.viewport.end());
    return {origin, glm::max(end - origin, Vec2{1})};
}

bool rainsOn(const Camera& camera) {
    bool raining = false;
    Rain::forEach([&](const Rain& rain) { raining |= rain.live() && rain.intensity > 0; });
    return raining && !camera.orthographic;
}

// A map stays plain in rain, and a camera that shows the sky keeps it; overcast replaces only the
// plain backdrop.
Backdrop backdropOf(const Camera& camera, bool raining) {
    if (camera.orthographic)
        return Backdrop::plain;
    if (camera.background == Camera::Background::sky)
        return Backdrop::sky;
    return raining ? Backdrop::overcast : Backdrop::plain;
}

void tellComponents(const Camera& camera, void (Component::*hook)()) {
    for (Component& component : camera.object().components())
        if (component.live())
            scheduler().guard(&component, [&] { (component.*hook)(); });
}

template <class Effect>
void paintAll(BillboardBrush& brush, Layer layer) {
    Effect::forEach([&](const Effect& effect) {
        if (effect.live() && effect.object().layer == layer)
            effect.paint(brush);
    });
}

} // namespace

void Graphics::step() {
    const float seconds = gameClock().deltaTime();
    ParticleEffect::forEach([&](ParticleEffect& effect) { effect.advance(seconds, random_); });
    Trail::forEach([](Trail& trail) { trail.advance(); });
}

void Graphics::draw(const Overlay& overlay) {
    findCameras();
    frame_.windowSize = screen().windowSize();
    frame_.screenArea = screen().areaInWindow();
    frame_.seconds = gameClock().time();
    frame_.noise = surfaceNoise();
    frame_.views.resize(cameras_.size());
    for (std::size_t index = 0; index < cameras_.size(); ++index) {
        const Camera& camera = *cameras_[index];
        // Comes before composing, so that what a hook changes shows in this view. `afterRender`
        // can undo it before the next camera's turn, since the view holds copies of the
        // placements.
        tellComponents(camera, &Component::beforeRender);
        compose(frame_.views[index], camera);
        tellComponents(camera, &Component::afterRender);
    }
    renderer_.draw(frame_, overlay);
}

void Graphics::findCameras() {
    cameras_.clear();
    // Sorted by rising depth, and of equals the later found goes on top: with depths 0 and 5 held,
    // another 0 goes between them.
    Camera::forEach([&](Camera& camera) {
        if (camera.live())
            cameras_.insert(std::ranges::upper_bound(cameras_, camera.depth, {}, &Camera::depth), &camera);
    });
}

void Graphics::compose(View& view, const Camera& camera) {
    const bool raining = rainsOn(camera);
    view.area = areaOf(camera, frame_.screenArea);
    const Viewpoint viewpoint{camera, view.area.size.y};
    view.eye = viewpoint.eye;
    view.viewProjection = viewpoint.viewProjection;
    view.pixelAngle = viewpoint.pixelAngle();
    view.backdrop = backdropOf(camera, raining);
    view.lighting = Lighting::seenBy(camera, raining);
    meshes_.fill(view, viewpoint, camera.layer);

    // Emptied even when no clouds follow, or those of an earlier frame would stay.
    view.clouds.vertices.clear();
    if (view.backdrop == Backdrop::sky)
        addClouds(view.clouds, viewpoint, view.lighting, frame_.seconds);

    view.effects.vertices.clear();
    view.effects.atlas = effectAtlas();
    BillboardBrush brush{view.effects, viewpoint, view.lighting};
    paintEffects(brush, camera);
}

// Billboards blend in the order painted, so trails lie beneath lines, halos, particles and rain.
// Rain is chosen by `fallsAround`, not by layer.
void Graphics::paintEffects(BillboardBrush& brush, const Camera& camera) {
    paintAll<Trail>(brush, camera.layer);
    paintAll<Line>(brush, camera.layer);
    paintAll<Halos>(brush, camera.layer);
    particles_.paint(brush, camera.layer);
    Rain::forEach([&](const Rain& rain) {
        if (rain.fallsAround(camera))
            rain.paint(brush);
    });
}

} // namespace zv
