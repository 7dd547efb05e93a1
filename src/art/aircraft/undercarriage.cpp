/*
 * Draws what an aircraft stands or floats on, taking the measures from its `Airframe`.
 * `drawWheels` works out where each foot and hip belongs and leaves the leg to `drawLeg`, while
 * `drawFloat` and `drawPontoon` share `drawHull` and add their own struts. `drawWheels` mirrors
 * its main legs itself; the other two draw a single piece and leave any mirroring to the caller.
 * Coarser detail drops small parts and uses fewer rings and sides.
 */
#include "art/aircraft/airframe_parts.h"

#include "art/aircraft/fuselage.h"
#include "art/props.h"

namespace zv {
namespace {

/// A leg from the ground at `foot` up to `hip`, on `axles` pairs of wheels.
void drawLeg(MeshBuilder& mesh, Vec3 foot, Vec3 hip, float radius, int axles, Detail detail) {
    const Vec3 hub = foot + axisY * radius;
    const float pitch = radius * 2.25f;
    // Half the distance from the first axle to the last, which centres the wheels on the leg. Two
    // axles of radius 0.6 have a pitch of 1.35 and sit 0.675 ahead of the hub and behind it; a
    // single axle gives zero.
    const Vec3 halfBogie = axisZ * (pitch * static_cast<float>(axles - 1) / 2);
    for (int axle = 0; axle < axles; ++axle) {
        const Vec3 centre = hub + halfBogie - axisZ * (pitch * static_cast<float>(axle));
        if (detail == Detail::near) {
            for (const float side : {-1.0f, 1.0f})
                wheel(mesh, centre + axisX * (side * radius * 0.72f), radius, radius * 0.75f, 12);
        } else {
            mesh.paint(finish::rubber)
                .tube(centre - axisX * radius, centre + axisX * radius, radius, radius, 6);
        }
    }

    mesh.paint(finish::chrome, finish::metalGloss)
        .tube(hub, hip, radius * 0.22f, radius * 0.34f, byDetail(detail, 3, 3, 6));
    if (detail != Detail::near)
        return;
    // The added thickness keeps the beam solid when there is one axle and `halfBogie` is zero.
    mesh.paint(finish::steel).box(hub, halfBogie * 2.0f + Vec3{radius * 0.7f, radius * 0.4f, radius * 0.4f});
    const Vec3 knee = glm::mix(hub, hip, 0.35f);
    // A leg on the centre line is braced forwards, the others towards the body. Inboard is -x here
    // because side legs are drawn at positive x and then mirrored.
    const Vec3 brace = foot.x == 0 ? axisZ : -axisX;
    mesh.tube(knee, hip + brace * (hip.y * 0.4f), radius * 0.12f, radius * 0.12f, 4);
    const float side = foot.x == 0 ? 0 : radius * 0.45f;
    mesh.paint(finish::white)
        .box(glm::mix(hub, hip, 0.75f) + axisX * side,
             {radius * 0.1f, (hip.y - hub.y) * 0.5f, radius * 1.5f});
}

void drawHull(MeshBuilder& mesh, Vec3 bow, Vec3 size, Colour colour, Colour stripe, Detail detail) {
    struct Frame {
        float aft, width, keel;
    };
    // The bottom steps up halfway, so that the float can break free of the water.
    constexpr std::array<Frame, 7> frames{{{0, 0.15, -0.3},
                                           {0.08, 0.65, 0.2},
                                           {0.24, 1, 0.85},
                                           {0.55, 1, 1},
                                           {0.56, 1, 0.7},
                                           {0.85, 0.6, 0.2},
                                           {1, 0.05, -0.15}}};
    std::vector<std::vector<Vertex>> rings;
    // From afar each second frame is skipped. The count must stay odd for that: 0, 2, 4 and 6
    // still include the stern, whereas an even count would cut it off. The step in the bottom is
    // lost at that detail, since frame 3 is left out.
    for (std::size_t i = 0; i < frames.size(); i += byDetail<std::size_t>(detail, 2, 1, 1)) {
        const auto [aft, width, keel] = frames[i];
        // The chine lies a little over halfway from 0.45 down to the keel: for a keel of 1 it is
        // at 0.2025 - 0.55 = -0.3475.
        const float chine = lerp(0.45f, -keel, 0.55f);
        auto& ring = rings.emplace_back();
        // The keel point comes first and last to close the ring, and the order is the same in each
        // frame so that `skin` can join point to point.
        for (const Vec2 point : {Vec2{0, -keel},
                                 {width, chine},
                                 {width * 0.8f, 0.6f},
                                 {0, 0.75f},
                                 {-width * 0.8f, 0.6f},
                                 {-width, chine},
                                 {0, -keel}})
            ring.push_back({.position = bow + Vec3{point, -aft} * size,
                            .colour = i == 0 ? stripe : colour,
                            .gloss = finish::metalGloss});
    }
    skin(mesh, std::move(rings));
}

} // namespace

void drawWheels(MeshBuilder& mesh, const Airframe& airframe, Detail detail) {
    const Airframe::Gear& gear = airframe.gear;
    // A body 40 long gets 0.61, while one of 70 would get 0.94 and is held to 0.72.
    const float radius = std::clamp(airframe.body.length * 0.011f + 0.17f, 0.38f, 0.72f);
    const Vec3 nose{0, 0, -gear.noseStation};
    const float chin = Fuselage(airframe).atStation(gear.noseStation).bottom;
    drawLeg(mesh, nose, nose + axisY * (chin + 0.3f), radius * 0.78f, 1, detail);

    onBothSides(mesh, [&] {
        const Vec3 foot{gear.track / 2, 0, -gear.mainStation};
        const bool fromHull = airframe.body.nose == Airframe::Nose::boat;
        // A boat-shaped body carries the leg on its own side; otherwise the leg rises to just
        // under the wing's leading edge height above the foot.
        const Vec3 hip = fromHull ? Vec3{airframe.body.width * 0.4f, airframe.heightOf(-0.2f), foot.z}
                                  : Vec3{foot.x, wingAt(airframe, foot.x).leadingEdge.y - 0.15f, foot.z};
        drawLeg(mesh, foot, hip, radius, gear.axles, detail);
        // The four-engined giants stand on two more legs under the body.
        if (airframe.cabin.upperDeckEnd > 0) {
            const Vec3 inner{gear.track * 0.19f, 0, foot.z - 3.3f};
            drawLeg(mesh, inner, inner + axisY * airframe.heightOf(-0.7f), radius, gear.axles, detail);
        }
    });
}

void drawFloat(MeshBuilder& mesh, const Airframe& airframe, const Livery& livery, Detail detail) {
    const Airframe::Gear& gear = airframe.gear;
    const float length = gear.mainStation - gear.noseStation;
    const float girth = length * 0.062f;
    // The keel reaches one girth below the bow point, so the float's lowest part lies 0.8 girth
    // under y = 0. A length of 6 gives a girth of 0.372 and a depth of about 0.3.
    const Vec3 bow{gear.track / 2, girth * 0.2f, -gear.noseStation};
    drawHull(mesh, bow, {girth, girth, length}, finish::chrome, livery.fin, detail);
    if (detail == Detail::far)
        return;

    const auto strut = [&](Vec3 from, Vec3 to) {
        mesh.tube(from, to, girth * 0.14f, girth * 0.14f, byDetail(detail, 3, 3, 5));
    };
    // Half a girth up is below the hull's top at 0.75, so the struts' ends are buried in it.
    const auto deck = [&](float aft) { return bow + Vec3{0, girth * 0.5f, -length * aft}; };
    const auto belly = [&](float aft) {
        return Vec3{airframe.body.width * 0.3f, airframe.heightOf(-0.75f), deck(aft).z};
    };
    mesh.paint(finish::white, finish::paintGloss);
    for (const float aft : {0.3f, 0.6f}) {
        strut(deck(aft), belly(aft));
        // This bar ends on the centre plane, where its mirrored twin would meet it.
        strut(deck(aft), deck(aft) * Vec3{0, 1, 1});
    }
    strut(deck(0.6f), belly(0.3f));
    const Vec3 spar = wingAt(airframe, airframe.wing.span * 0.22f).at(0.3f);
    strut({airframe.body.width * 0.42f, airframe.heightOf(-0.7f), spar.z}, spar);
}

void drawPontoon(MeshBuilder& mesh, const Airframe& airframe, const Livery& livery, Detail detail) {
    const Chord wing = wingAt(airframe, airframe.wing.span * 0.45f);
    constexpr float length = 3.4f;
    const Vec3 middle = wing.at(0.4f) - axisY * (airframe.body.height * 0.55f);
    // `drawHull` starts at the bow, so half the length is added to centre the pontoon under the
    // wing.
    drawHull(mesh, middle + axisZ * (length / 2), {0.42f, 0.45f, length}, livery.engines, livery.engines,
             detail);
    aerofoil(mesh, {{middle + axisZ * 0.6f, 1.1f, 0.15f}, {wing.at(0.15f), 1.3f, 0.15f}}, Detail::middle,
             livery.body);
}

} // namespace zv
