/*
 * Builds a jet bridge from shared meshes, several of them one unit long or high, and stretches
 * them to fit as it docks. The rotunda and walkway are fixed to the stand, while the tunnel, cab,
 * legs and wheels hang from the gate's arm. `Telescope` watches the arm's `DoorScript`: when it
 * closes it looks for an aircraft door nearby, and eases the cab to it. It sets positions in world
 * space, so the swing of the arm does not carry a docked cab off its door.
 */
#include "art/vehicles/jet_bridge.h"

#include "art/props.h"
#include "art/vehicles/truck_meshes.h"
#include "engine/clock.h"
#include "presentation/vehicles/door_script.h"

#include <array>

namespace zv {
namespace {

constexpr Colour cladding = Colour::hex(0xdfe3e6);
constexpr Colour roofing = Colour::hex(0xaab2ba);
constexpr Colour glazing = Colour::hex(0x2f5f86);

constexpr float tunnelHeight = 4;
constexpr float tunnelWidth = 3.6f;
constexpr float retractedLength = 24;
/// From the cab's turntable to the front of its canopy.
constexpr float cabDepth = 4.4f;
// The wheels' centres are at `wheelHeight`, so this radius makes them touch the pavement.
constexpr float wheelRadius = DoorScript::wheelHeight - pavementLevel;
constexpr float halfTrack = 2.6f;
/// Where along the tunnel its legs stand.
constexpr float legShare = 0.72f;
constexpr float smallest = 0.003f;

/// A length of glazed corridor along z, with its floor at y = 0.
void corridor(MeshBuilder& mesh, float from, float to, float girth, int bays) {
    const float middle = (from + to) / 2;
    const float length = to - from;
    const Vec2 section = Vec2{tunnelWidth, tunnelHeight} + girth;
    mesh.paint(cladding, finish::paintGloss).box({0, tunnelHeight / 2, middle}, {section, length});
    mesh.paint(roofing).box({0, tunnelHeight + girth / 2, middle}, {section.x * 0.8f, 0.3f, length});
    mesh.paint(glazing, finish::glassGloss);
    // Each bay has a pane over 0.84 of its length, with 0.08 left at either end as a pillar. The
    // panes stand 0.08 proud of the wall, so that the two surfaces do not coincide.
    const float bay = length / static_cast<float>(bays);
    for (int i = 0; i < bays; ++i) {
        const float back = from + bay * (static_cast<float>(i) + 0.08f);
        const float front = back + bay * 0.84f;
        const float x = section.x / 2 + 0.08f;
        onBothSides(mesh, [&] {
            mesh.face({{x, 1.4f, back}, {x, 3.3f, back}, {x, 3.3f, front}, {x, 1.4f, front}});
        });
    }
}

/// One unit long, to be stretched.
SharedMesh buildTunnel() {
    MeshBuilder mesh;
    // The far section is 0.5 wider and higher, as if the near one slid into it. The yellow collar
    // covers the step between them.
    corridor(mesh, 0, 0.52f, 0, 4);
    corridor(mesh, 0.52f, 1, 0.5f, 4);
    mesh.paint(finish::safetyYellow)
        .box({0, tunnelHeight / 2, 0.52f}, {tunnelWidth + 0.8f, tunnelHeight + 0.9f, 0.02f});
    return mesh.finish();
}

SharedMesh buildWalkway() {
    MeshBuilder mesh;
    corridor(mesh, 0, 1, 0, 8);
    // A thin pier from the floor down to the pavement. Its depth is small because the walkway's
    // stretch multiplies it.
    mesh.paint(roofing).box({0, -jetBridgePivot.y / 2, 0.55f}, {2, jetBridgePivot.y, 0.03f});
    return mesh.finish();
}

SharedMesh buildRotunda() {
    MeshBuilder mesh;
    mesh.paint(roofing).tube({0, -jetBridgePivot.y, 0}, Vec3{0}, 1.2f, 1.2f, 6);
    mesh.tube({0, tunnelHeight + 0.4f, 0}, {0, tunnelHeight + 1, 0}, 3.4f, 2.6f, 10);
    mesh.paint(cladding, finish::paintGloss).tube({0, -0.5f, 0}, {0, tunnelHeight + 0.4f, 0}, 3.1f, 3.1f, 10);
    return mesh.finish();
}

SharedMesh buildCab() {
    MeshBuilder mesh;
    mesh.paint(cladding, finish::paintGloss);
    // The origin of the cab is at the door sill, so its turntable is `cabDepth` behind that.
    mesh.tube({0, -0.5f, -cabDepth}, {0, tunnelHeight + 0.6f, -cabDepth}, 2.7f, 2.7f, 8);
    mesh.box({0, 1.9f, -2.8f}, {4, 4.6f, 3});
    mesh.paint(glazing, finish::glassGloss).box({0, 2.5f, -2.1f}, {4.12f, 1.4f, 1.1f});
    // The bellows lean out at the top, to meet the curve of a fuselage.
    constexpr int pleats = 7;
    // Alternate pleats are 0.12 higher and 0.24 wider, which makes the ridges. The feet advance
    // from -1.3 to 0.1 but the heads to 0.7, so the last pleat leans 0.6 outward.
    for (int pleat = 0; pleat < pleats; ++pleat) {
        const Vec2 shares = Vec2{pleat, pleat + 1} / static_cast<float>(pleats);
        const float ridge = pleat % 2 == 0 ? 0.12f : 0;
        const auto foot = [](float share) { return Vec2{lerp(-1.3f, 0.1f, share), -0.2f}; };
        const auto head = [=](float share) {
            return Vec2{lerp(-1.3f, 0.7f, share), lerp(3.9f, 3.4f, share) + ridge};
        };
        mesh.paint(ridge > 0 ? roofing : roofing.shaded(0.6f));
        slab(mesh, {foot(shares.x), head(shares.x), head(shares.y), foot(shares.y)}, 3.3f + 2 * ridge);
    }
    return mesh.finish();
}

/// One unit high, to be stretched.
SharedMesh buildLegs() {
    MeshBuilder mesh;
    // The posts' inner faces are at 2.1, just clear of the wide tunnel section, which reaches
    // 2.05.
    onBothSides(mesh, [&] { mesh.paint(finish::steel).box({halfTrack - 0.2f, 0.5f, 0}, {0.6f, 1, 0.8f}); });
    mesh.paint(finish::safetyYellow).box({0, 0.06f, 0}, {halfTrack * 2, 0.1f, 1.1f});
    return mesh.finish();
}

/// Poses the tunnel, the cab and the legs as the arm swings.
class Telescope : public Component {
public:
    // The footing is read only here, so it must already be in its final place. Taking the pivot
    // off again gives the stand's origin on the pavement, from which doors are sought.
    Telescope(Object& tunnel, Object& cab, Object& legs, const Transform& footing)
        : tunnel_(tunnel.transform()), cab_(cab.transform()), legs_(legs.transform()),
          pivot_(footing.position()), standPoint_(footing.toWorld(-jetBridgePivot)),
          facingDoor_(footing.rotation() * aboutAxis(axisY, 90)) {}

private:
    void update() override {
        // Not in `start`, where the shift may have yet to park its first aircraft.
        if (!arm_) {
            arm_ = object().require<DoorScript>();
            lookForDoor();
            // A bridge that begins with an aircraft at the stand is shown docked at once, without
            // extending first.
            reach_ = door_ ? 1 : 0;
        }
        if (arm_->open != wasOpen_) {
            wasOpen_ = arm_->open;
            sinceChange_ = 0;
            lookForDoor();
        }
        // The pose depends on the arm, which moves on long after the 4.5 seconds of docking, so it
        // is kept up until the arm has settled.
        if (sinceChange_ > settlingTime)
            return;
        sinceChange_ += gameClock().deltaTime();
        // The direction depends on a door having been found, not on the flag alone: an arm that
        // closes on an empty stand stays retracted.
        reach_ = clamp01(reach_ + (door_ ? 1 : -1) * gameClock().deltaTime() / dockingTime);
        pose();
    }

    void lookForDoor() {
        // Forgetting the door is what starts the retraction, so this comes before the early
        // return.
        door_ = nullptr;
        if (arm_->open)
            return;
        PassengerDoor::forEach([this](PassengerDoor& door) {
            if (door.live() && glm::distance(door.transform().position(), standPoint_) < longestReach)
                door_ = door;
        });
    }

    void pose() {
        // With no door the last sill is kept, so the cab withdraws from where it was docked even
        // if the aircraft has gone.
        if (door_)
            sill_ = door_->transform().position();
        // Measured along the arm, so a retracted cab follows its swing.
        const Vec3 retracted = transform().toWorld(axisZ * -retractedLength);
        const Vec3 forward = facingDoor_ * axisZ;
        // At a reach of 0 the sill has no weight, so its initial zero does not matter.
        const Vec3 turntable = glm::mix(retracted, sill_ - forward * cabDepth, smoothStep(0, 1, reach_));
        cab_.setPosition(turntable + forward * cabDepth);
        cab_.setRotation(facingDoor_);

        const Vec3 span = turntable - pivot_;
        tunnel_.setRotation(lookRotation(span));
        // The tunnel mesh is one unit long, so the distance from pivot to turntable is its scale.
        tunnel_.setLocalScale({1, 1, glm::length(span)});

        const Vec3 hip = pivot_ + span * legShare;
        legs_.setPosition(atHeight(onMap(hip), DoorScript::wheelHeight));
        // The span is flattened first, to keep the legs upright when the tunnel slopes.
        legs_.setRotation(lookRotation(atHeight(onMap(span), 0)));
        // Reaches from the wheels' centres to the top of the tunnel at the hip, as the mesh is one
        // unit high.
        legs_.setLocalScale({1, hip.y + tunnelHeight - DoorScript::wheelHeight, 1});
        // The wheels are placed through the legs' transform, so the legs have to be posed first.
        arm_->wheel1->transform().setPosition(legs_.toWorld({-halfTrack, 0, 0}));
        arm_->wheel2->transform().setPosition(legs_.toWorld({halfTrack, 0, 0}));
    }

    static constexpr float dockingTime = 4.5f;
    /// By when the arm has all but stopped swinging and tilting.
    static constexpr float settlingTime = 30;
    static constexpr float longestReach = 30;

    Transform& tunnel_;
    Transform& cab_;
    Transform& legs_;
    Vec3 pivot_;
    Vec3 standPoint_;
    Quat facingDoor_;

    Ref<DoorScript> arm_;
    Ref<PassengerDoor> door_;
    Vec3 sill_{0};
    /// 0 is retracted and 1 at the door.
    float reach_ = 0;
    float sinceChange_ = 0;
    bool wasOpen_ = false;
};

Object& addSection(Object& parent, std::string name, const SharedMesh& mesh) {
    Object& section = parent.addChild(std::move(name));
    showProp(section, mesh, smallest);
    return section;
}

} // namespace

void buildJetBridge(Object& gate, float setback) {
    // The gate itself tilts, so what is fixed to the ground stands beside it.
    Object& rotunda = addSection(*gate.parent(), "rotunda", madeOnce<buildRotunda>());
    // This has to come before `Telescope` is added, which takes its pivot from the rotunda.
    rotunda.transform().setLocalPosition(gate.transform().localPosition());
    constexpr float intoWall = 8;
    // Stretched from the pivot to 8 units beyond the face of the wall, so that no gap shows there.
    addSection(rotunda, "walkway", madeOnce<buildWalkway>())
        .transform()
        .setLocalScale({1, 1, setback + intoWall - jetBridgePivot.z});

    Object& arm = gate.child("PivotArm");
    auto& door = arm.require<DoorScript>();
    // 17.28 along the arm, which is where the legs stand when the tunnel is retracted.
    door.shadow = arm.addChild("shadow", axisZ * (-retractedLength * legShare));
    door.wheel1 = arm.addChild("wheel1");
    door.wheel2 = arm.addChild("wheel2");
    for (Object* wheel : {door.wheel1.get(), door.wheel2.get()}) {
        wheel->transform().setLocalScale(Vec3{wheelRadius} * Vec3{2, 1, 1});
        wheel->add<MeshRenderer>(wheelMesh()).simpler = {{0.004f, nullptr}};
    }
    Object& tunnel = addSection(arm, "tunnel", madeOnce<buildTunnel>());
    Object& cab = addSection(arm, "cab", madeOnce<buildCab>());
    Object& legs = addSection(arm, "legs", madeOnce<buildLegs>());
    // Its `pose` moves both wheels without a check, so they are assigned above.
    arm.add<Telescope>(tunnel, cab, legs, rotunda.transform());
}

} // namespace zv
