/*
 * Makes a planked deck that slides out to a floatplane and back. `buildGangway` places it beside
 * the gate, which must already have a "PivotArm" with a `DoorScript`. `Slide` then follows that
 * script's `open` flag by stretching the deck.
 */
#include "art/vehicles/gangway.h"

#include "art/props.h"
#include "engine/clock.h"
#include "presentation/vehicles/door_script.h"

namespace zv {
namespace {

constexpr float drawnIn = 6;
constexpr float pastTheDoor = 8;
constexpr float slidingSeconds = 1.6f;

/// One unit long, to be stretched, with its deck at y = 0.
SharedMesh buildDeck() {
    constexpr int planks = 14;
    constexpr float width = 5;
    MeshBuilder mesh;
    for (int plank = 0; plank < planks; ++plank)
        mesh.paint(finish::planking.shaded(plank % 2 == 0 ? 1 : 0.91f))
            .box({0, -0.6f, (static_cast<float>(plank) + 0.5f) / planks}, {width, 1.2f, 1.0f / planks});
    onBothSides(mesh, [&] { mesh.paint(finish::white).box({width / 2, -0.2f, 0.5f}, {0.5f, 0.8f, 1}); });
    return mesh.finish();
}

class Slide : public Component {
public:
    Slide(DoorScript& arm, float length) : arm_(arm), length_(length) {}

private:
    void update() override {
        // The flag means that the arm is clear of the aircraft, so open draws the gangway in. A
        // change halfway carries on from the present reach.
        reach_ = clamp01(reach_ + (arm_->open ? -1 : 1) * gameClock().deltaTime() / slidingSeconds);
        transform().setLocalScale({1, 1, lerp(drawnIn, length_, smoothStep(0, 1, reach_))});
    }

    Ref<DoorScript> arm_;
    float length_;
    float reach_ = 1;
};

} // namespace

void buildGangway(Object& gate, float setback) {
    // The deck starts one unit inside the dock and is turned to run back toward the stand. At its
    // full length of `setback + 8` it ends 7 beyond the stand's origin.
    const Vec3 root{gangwayRight, dockLevel - 0.3f - pavementLevel, setback + 1};
    Object& gangway = gate.parent()->addChild("gangway", root, {0, 180, 0});
    gangway.add<MeshRenderer>(madeOnce<buildDeck>());
    gangway.add<Slide>(gate.child("PivotArm").require<DoorScript>(), setback + pastTheDoor);
}

} // namespace zv
