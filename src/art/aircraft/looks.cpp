/*
 * Dresses an aircraft object in body, rotors, lights, landing gear and shadow. `addLooks` fetches
 * the meshes and paint that aircraft of one type and livery share, hangs a model object under the
 * aircraft and fills in the references of its `FlightDress`. From then on that component's
 * `update` reads the aircraft's height and attitude to switch gear, landing light and propeller
 * blur, and to keep the model out of the ground. Meshes stay cached for good, while paint lasts as
 * long as something wears it.
 */
#include "art/aircraft/fittings.h"

#include "aircraft/spinner.h"
#include "art/aircraft/airframe_mesh.h"
#include "art/aircraft/airframe_parts.h"
#include "art/aircraft/fuselage.h"
#include "art/aircraft/layout.h"
#include "art/aircraft/paintwork.h"
#include "art/props.h"
#include "engine/graphics/halos.h"
#include "presentation/scenery/shadow_controller.h"

#include <array>
#include <map>

namespace zv {
namespace {

// The shares of the view's height at which parts grow plainer or go.
constexpr float bodyNear = 0.16f;
constexpr float bodyMiddle = 0.05f;
constexpr float gearNear = 0.09f;
// Below this the gear is not drawn, its next mesh being null: at a share of 0.05 the plainer gear
// shows, at 0.01 none.
constexpr float gearMiddle = 0.012f;
constexpr float smallestFan = 0.009f;
constexpr float smallestPropeller = 0.006f;

/// What all clones of a template share.
struct Model {
    SharedMesh near, middle, far;
    /// Too large to keep once no aircraft wears it.
    std::weak_ptr<const Picture> paint;
};

/// What all liveries of a type share.
struct TypeParts {
    // A null `propeller` makes `addRotors` fit fans instead; a null `gearNear` means there is no
    // gear to add.
    SharedMesh gearNear, gearMiddle, silhouette, propeller;
};

Model& modelOf(const Airframe& airframe, const Livery& livery) {
    // Keyed by the livery's address, so two equal copies of a livery would each get their own
    // meshes. References into a map survive later insertions, which lets callers hold on to the
    // result.
    static std::map<std::pair<AircraftType, const Livery*>, Model> models;
    Model& model = models[{airframe.type, &livery}];
    if (!model.near)
        model = {airframeMesh(airframe, livery, Detail::near),
                 airframeMesh(airframe, livery, Detail::middle),
                 airframeMesh(airframe, livery, Detail::far),
                 {}};
    return model;
}

const TypeParts& partsOf(const Airframe& airframe, const Model& model) {
    static std::map<AircraftType, TypeParts> allParts;
    TypeParts& parts = allParts[airframe.type];
    // The first livery to come along lends its far mesh as the type's silhouette. That also tells
    // whether the entry is filled, as gear and propeller may rightly be null.
    if (!parts.silhouette)
        parts = {landingGearMesh(airframe, Detail::near), landingGearMesh(airframe, Detail::middle),
                 model.far, airframe.propeller.blades ? propellerMesh(airframe.propeller.blades) : nullptr};
    return parts;
}

/// Looks after what depends on how the aircraft is flying.
class FlightDress : public Component {
public:
    FlightDress(const Airframe& airframe, Transform& eye)
        : airframe_(airframe), eye_(eye), eyeAtRest_(eye.localPosition()) {
        // The station at which the tail would strike: a 40 m body with a 12 m tail gives 40 - 9.6
        // = 30.4 m.
        const float knuckle = airframe.body.length - airframe.body.tailLength * 0.8f;
        const float keel = std::max(Fuselage(airframe).atStation(knuckle).bottom, 0.0f);
        lowPoints_ = {airframe.placed(axisZ * -airframe.gear.mainStation),
                      airframe.placed({0, keel, -knuckle})};
    }

    // These are set by `addLooks` once the component exists. `gear` stays null without a gear
    // mesh, and `spinner` without rotors; `blurs` is then empty too, so `update` does not follow a
    // null spinner.
    Ref<MeshRenderer> body;
    Ref<MeshRenderer> gear;
    Ref<Halos> landingLight;
    Ref<Spinner> spinner;
    std::vector<Ref<MeshRenderer>> blurs;

private:
    void update() override {
        const Transform& aircraft = object().parent()->transform();
        // Height also sets `leastSpan`: a 35 m body gets 0.04 at a height of 150 and half that at
        // 0.
        const float height = aircraft.position().y;
        // In the air every type is easy to spot from afar, and a large one still looks the larger. On the
        // ground it has to fit its stand.
        body->leastSpan = lerp(0.032f, 0.048f, airframe_.body.length / 70) * lerp(0.5f, 1, height / 150);
        if (gear)
            gear->setEnabled(height < gearDownBelow);
        landingLight->setEnabled(height > 0);
        for (const Ref<MeshRenderer>& blur : blurs)
            blur->setEnabled(spinner->speed() > blurFrom);
        keepClearOfTheGround(aircraft);
    }

    /// The rules pitch an aircraft about its origin, which would push its main wheels or its tail into the
    /// runway as it flares and rotates.
    void keepClearOfTheGround(const Transform& aircraft) {
        const float ground = airframe_.groundLevel();
        // The lift is what the lower point lacks to ground level, and nothing if both clear it. If
        // pitch takes the tail 0.3 below that level with the origin at 0, the lift is 0.3; with
        // the origin at 0.5 it is 0.
        float lift = 0;
        for (const Vec3 point : lowPoints_)
            lift = std::max(lift, ground - aircraft.position().y - (aircraft.rotation() * point).y);
        // The lift is a world measure and the position a local one, so the aircraft's scale is
        // divided out.
        const Vec3 up = axisY / aircraft.localScale();
        transform().setLocalPosition(up * (ground + lift));
        // Added to the resting place, not the current one, or the lift would pile up from frame to
        // frame.
        eye_.setLocalPosition(eyeAtRest_ + up * lift);
    }

    static constexpr float gearDownBelow = 330;
    /// In degrees a second.
    static constexpr float blurFrom = 200;

    const Airframe& airframe_;
    Transform& eye_;
    Vec3 eyeAtRest_;
    std::array<Vec3, 2> lowPoints_{};
};

MeshRenderer& addBody(Object& object, const Airframe& airframe, const Livery& livery, Model& model) {
    // Held here because the model has just a weak pointer: without this owner a new picture would
    // be gone before the material took it.
    Sprite paint = model.paint.lock();
    if (!paint)
        model.paint = paint = paintwork(airframe, livery);
    auto& body = object.add<MeshRenderer>(model.near, Material{.texture = std::move(paint)});
    body.simpler = {{bodyNear, model.middle}, {bodyMiddle, model.far}};
    return body;
}

void addRotors(Object& model, const Airframe& airframe, const TypeParts& parts, FlightDress& dress) {
    std::vector<Ref<Object>> rotors;
    for (const Airframe::Engine& engine : airframe.engines) {
        if (engine.mount == Airframe::Mount::boxed)
            continue;
        const Vec3 hub =
            frontOf(airframe, engine) - axisZ * (parts.propeller ? 0 : engine.diameter * fanDepth);
        const float radius = (parts.propeller ? airframe.propeller.diameter : engine.diameter * 0.8f) / 2;
        for (const float side : {1.0f, -1.0f}) {
            Object& rotor = model.addChild("rotor", airframe.placed(hub * Vec3{side, 1, 1}) -
                                                        axisY * airframe.groundLevel());
            rotor.transform().setLocalScale(Vec3{radius * airframe.unitsPerMetre()});
            rotors.emplace_back(rotor);
            if (parts.propeller) {
                rotor.add<MeshRenderer>(parts.propeller).simpler = {{smallestPropeller, nullptr}};
                const Material haze{.surface = Surface::unlit, .blend = Blend::alpha, .twoSided = true};
                dress.blurs.emplace_back(rotor.add<MeshRenderer>(madeOnce<propellerBlurMesh>(), haze));
                dress.blurs.back()->simpler = {{smallestPropeller, nullptr}};
            } else {
                rotor.add<MeshRenderer>(madeOnce<fanMesh>()).simpler = {{smallestFan, nullptr}};
            }
            // An engine on the centre line is its own mirror image.
            if (engine.x == 0)
                break;
        }
    }
    if (!rotors.empty())
        dress.spinner = model.add<Spinner>(parts.propeller ? SpinPropellers : SpinEngines, std::move(rotors));
}

void addLights(Object& model, const Airframe& airframe, FlightDress& dress) {
    // The model object already stands at ground level, so that height is taken off again.
    const auto at = [&](Vec3 point) { return airframe.placed(point) - axisY * airframe.groundLevel(); };
    const Vec3 tip = wingOf(airframe).back().leadingEdge;
    model.add<Halos>(
        std::vector<Halo>{{at(tip), Colour::hex(0x35f58a), 3.4f},
                          {at(tip * Vec3{-1, 1, 1}), Colour::hex(0xff3d32), 3.4f},
                          {at({0, airframe.heightOf(0.6f), -airframe.body.length}), colours::white, 3}});
    dress.landingLight = model.addChild("landingLight")
                             .add<Halos>(std::vector<Halo>{
                                 {.position = at({0, airframe.body.belly, -airframe.gear.noseStation}),
                                  .colour = Colour::hex(0xfff4cc),
                                  .radius = 8,
                                  .beam = axisZ,
                                  .byDay = 0.6f}});
}

/// The shadow is that of a stand-in on the ground below the aircraft, so it is exact at the gate and shows
/// where a flight is on final.
void addShadow(Object& aircraft, const Airframe& airframe, const TypeParts& parts) {
    const bool afloat = airframe.gear.kind != Airframe::Undercarriage::wheels;
    const float held = afloat ? ShadowController::heightOnWater : ShadowController::heightOnLand;
    Object& standIn =
        aircraft.child("shadow").addChild("silhouette", axisY * (airframe.groundLevel() - held), {0, 180, 0});
    // It has a shadow caster but no mesh of its own, so the aircraft is not drawn twice.
    standIn.add<MeshRenderer>().shadowCaster = parts.silhouette;
    aircraft.add<ShadowController>();
}

} // namespace

// Needs children named "PilotCam" and "shadow" on the aircraft. `FlightDress` is added first,
// since the later steps write into it.
void addLooks(Object& aircraft, const Airframe& airframe, const Livery& livery) {
    Model& model = modelOf(airframe, livery);
    const TypeParts& parts = partsOf(airframe, model);
    Object& object = addFitting(aircraft, "model", axisY * airframe.groundLevel());
    auto& dress = object.add<FlightDress>(airframe, aircraft.child("PilotCam").transform());

    dress.body = addBody(object, airframe, livery, model);
    addRotors(object, airframe, parts, dress);
    addLights(object, airframe, dress);
    addShadow(aircraft, airframe, parts);
    if (parts.gearNear) {
        dress.gear = object.add<MeshRenderer>(parts.gearNear);
        dress.gear->simpler = {{gearNear, parts.gearMiddle}, {gearMiddle, nullptr}};
    }
}

} // namespace zv
