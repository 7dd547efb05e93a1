#include "engine/graphics/rain.h"

#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/graphics/atlases.h"
#include "engine/graphics/billboard_brush.h"

namespace zv {
namespace {

constexpr float dropsInADownpour = 7000;
/// The drops fill a cube ahead of the camera, and one that leaves it comes back in on the other side. So they
/// need no state, and yet stay put in the world as the camera moves.
constexpr float cubeSide = 170;
/// Nearer drops would fall inside a cab or a cockpit.
constexpr float dryRadius = 30;
const Vec3 fall{22, -130, 9};
constexpr float streakSeconds = 0.045f;
constexpr float streakPixels = 1.3f;
constexpr float dropWidth = 0.09f;
constexpr Colour dropColour{0.90f, 0.94f, 1, 0.5f};

} // namespace

bool Rain::fallsAround(const Camera& camera) const {
    if (!live() || intensity <= 0)
        return false;
    return &camera == (follow && follow->live() ? follow.get() : Camera::findMain());
}

void Rain::paint(BillboardBrush& brush) const {
    const Viewpoint& viewpoint = brush.viewpoint;
    const Vec3 corner = viewpoint.eye + (viewpoint.forward - 1.0f) * (cubeSide / 2);
    // Wrapped long before single precision would make the fall jerky; the one jump is lost among the drops.
    const auto seconds = static_cast<float>(std::fmod(gameClock().preciseTime(), 600.0));
    const Area cell = cellOf(Motif::streak, 1);

    Random random{9};
    for (int drop = 0; drop < static_cast<int>(dropsInADownpour * clamp01(intensity)); ++drop) {
        const Vec3 start = Vec3{random.unit(), random.unit(), random.unit()} * cubeSide;
        const float weight = random.range(0.7f, 1.2f);
        const Vec3 place = corner + glm::mod(start + fall * weight * seconds - corner, cubeSide);
        const Vec3 along = fall * (weight * streakSeconds / 2);
        const float distance = glm::distance(place, viewpoint.eye);
        if (distance < dryRadius || !viewpoint.sees({place, -along.y}))
            continue;
        const float halfWidth = std::max(dropWidth, streakPixels * viewpoint.pixelAt(place));
        const float opacity = dropColour.a * weight * smoothStep(cubeSide * 1.3f, dryRadius, distance);
        brush.sprite(place, brush.acrossLine(place, fall) * halfWidth, along, cell,
                     Ink::plain(dropColour.withAlpha(opacity)));
    }
}

} // namespace zv
