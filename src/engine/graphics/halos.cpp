#include "engine/graphics/halos.h"

#include "engine/graphics/atlases.h"
#include "engine/graphics/billboard_brush.h"
#include "engine/object.h"

namespace zv {
namespace {

/// The least radius on the screen, in shares of the view's height, for each unit of its true radius.
constexpr float leastShare = 0.0011f;
/// In sunshine halos are gone where the view is this many units high: far off they would only be clutter.
constexpr float seenByDay = 1200;
/// Lamps pierce the murk: they fade as if only this share as far away.
constexpr float piercing = 0.42f;

} // namespace

void Halos::paint(BillboardBrush& brush) const {
    const Viewpoint& viewpoint = brush.viewpoint;
    const Area cell = cellOf(Motif::glow, 0);
    for (const Halo& halo : halos_) {
        const Vec3 place = transform().toWorld(halo.position);
        const float viewHeight = viewpoint.heightAt(place);
        float strength =
            lerp(halo.byDay * smoothStep(seenByDay, seenByDay / 3, viewHeight), 1, brush.lighting.wetness);
        if (strength <= 0)
            continue;
        const float radius = halo.radius * std::max(1.0f, leastShare * viewHeight);
        const float distance = glm::distance(place, viewpoint.eye);
        if (distance < 4 * radius || !viewpoint.sees({place, radius}))
            continue;
        const Vec3 toEye = (viewpoint.eye - place) / distance;
        if (halo.beam != Vec3{0})
            strength *= smoothStep(0.2f, 0.9f, glm::dot(transform().rotation() * halo.beam, toEye));
        const Vec3 own = channelsOf(halo.colour);
        const Ink ink{.shade = own,
                      .highlight = glm::min(own + 0.45f, Vec3{1}),
                      .opacity = strength * halo.colour.a,
                      .cover = 0.7f,
                      .hazeShare = piercing};
        // Brought forward, or the ground and the lamp itself would cut into it.
        brush.sprite(place + toEye * radius * 2.0f, viewpoint.right * radius, viewpoint.up * radius, cell,
                     ink);
    }
}

} // namespace zv
