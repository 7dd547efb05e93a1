/*
 * Assembles a fire engine from an enlarged model with two coloured lights and a foam spray. The
 * lights hang from the model, but the spray hangs from the vehicle itself. `Ashore` switches only
 * the model on and off, so the vehicle stays active and the component on it can go on checking its
 * position.
 */
#include "art/vehicles/crash_tender.h"

#include "art/props.h"
#include "art/vehicles/truck_meshes.h"
#include "engine/graphics/halos.h"
#include "routes/airfield/landscape.h"

namespace zv {
namespace {

/// Larger than life, as it has to be followed from the tower.
constexpr float enlargement = 1.25f;

SharedMesh buildFlash() {
    MeshBuilder mesh;
    mesh.paint(colours::white).ellipsoid(Vec3{0}, {1.1f, 0.8f, 1.1f}, 8);
    return mesh.finish();
}

Object& addLight(Object& model, std::string name, float x, Colour colour) {
    Object& light = model.addChild(std::move(name), {x, 7.3f, 7.6f});
    // The mesh is white and the tint colours it, so one mesh serves both lights.
    light.add<MeshRenderer>(madeOnce<buildFlash>(), Material{.surface = Surface::unlit, .tint = colour})
        .leastSpan = 0.006f;
    light.add<Halos>(std::vector<Halo>{{.colour = colour, .radius = 7, .byDay = 0.9f}});
    return light;
}

std::vector<Emitter> foam() {
    constexpr Colour water = Colour::hex(0xeaf6ff);
    // At a speed of 112 a drop leaves at about 38 upward and 105 forward. After 1.7 seconds it is
    // some 179 ahead and 5 below the nozzle. Speed, acceleration and lifetime set the reach
    // together, so change them together.
    const Emitter jet{.rate = 90,
                      .lifetime = {1.55f, 1.8f},
                      .direction = glm::normalize(Vec3{0, 0.36f, 1}),
                      .spread = 1.5f,
                      .speed = {108, 116},
                      .acceleration = {0, -48, 0},
                      .size = {2.5f, 3.5f},
                      .growth = 4,
                      .colours = {water, water.withAlpha(0.75f), water.withAlpha(0.35f), water.withAlpha(0)}};
    // Its offset lies near the end of the jet. The colours start and end fully transparent, so
    // that puffs neither pop in nor vanish.
    const Emitter mist{.rate = 7,
                       .lifetime = {1.8f, 2.6f},
                       .offset = {0, -3, 170},
                       .radius = 12,
                       .spread = 60,
                       .speed = {4, 10},
                       .size = {16, 22},
                       .growth = 2,
                       .colours = {water.withAlpha(0), water.withAlpha(0.25f), water.withAlpha(0)}};
    return {jet, mist};
}

class Ashore : public Component {
public:
    Ashore(Object& model, const Landscape& landscape) : model_(model), landscape_(landscape) {}

private:
    void update() override {
        // While the vehicle is parked below the ground the model is left as it was.
        if (const Vec3 place = transform().position(); place.y > 0)
            model_.setActive(!landscape_.isWater(onMap(place)));
    }

    Object& model_;
    // Held by reference, so the landscape has to outlive the vehicle.
    const Landscape& landscape_;
};

} // namespace

CrashTenderModel addCrashTender(Object& parent, std::string name) {
    Object& vehicle = parent.addChild(std::move(name), outOfSight);
    Object& model = vehicle.addChild("model");
    model.transform().setLocalScale(Vec3{enlargement});
    showProp(model, crashTenderMesh(), 0.002f);
    // The spray is outside the scaled model, so its position has to be enlarged by hand; its
    // speeds and sizes stay as given.
    Object& nozzle = vehicle.addChild("spray", Vec3{0, 8.6f, 9.5f} * enlargement);
    return {vehicle, nozzle.add<ParticleEffect>(foam()),
            addLight(model, "light_left", -1.9f, Colour::hex(0xff3020)),
            addLight(model, "light_right", 1.9f, Colour::hex(0x3a8cff))};
}

void keepAshore(Object& vehicle, const Landscape& landscape) {
    vehicle.add<Ashore>(vehicle.child("model"), landscape);
}

} // namespace zv
