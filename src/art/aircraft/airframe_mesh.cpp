/*
 * Builds the two meshes of an aircraft from its row of dimensions: the body with all that is fixed
 * to it, and the wheeled gear on its own. Both set up the same placement first, so the parts can
 * be drawn in metres from the nose and still line up in the scene. Parts off the centre line are
 * drawn for the right side only and mirrored, while those on the centre line are drawn once,
 * outside the mirroring. The level of detail sets how finely each part is divided and which small
 * parts are left out.
 */
#include "art/aircraft/airframe_mesh.h"

#include "art/aircraft/airframe_parts.h"
#include "art/aircraft/fuselage.h"
#include "art/aircraft/paintwork.h"
#include "art/props.h"

namespace zv {
namespace {

// `placed` includes the ground level, which is taken off again here, so that height 0 in the mesh
// is the ground itself. The caller must keep the result in a named variable while it draws,
// because the placement lasts only as long as that object.
MeshBuilder::Placed inOwnSpace(MeshBuilder& mesh, const Airframe& airframe) {
    return {mesh, airframe.placed(Vec3{0}) - axisY * airframe.groundLevel(), Vec3{0},
            Vec3{airframe.unitsPerMetre()}};
}

/// Leaves out the sections that lie within `tolerance` of the line between their neighbours.
std::vector<Fuselage::Section> simplified(std::vector<Fuselage::Section> sections, float tolerance) {
    // The first and last sections are kept, and a list of fewer than three comes back unchanged.
    // After an erase `i` stays put, because the next section has moved into its place and must be
    // tested against the same `before`.
    for (std::size_t i = 1; i + 1 < sections.size();) {
        const auto &before = sections[i - 1], &section = sections[i], &after = sections[i + 1];
        const float t = (section.station - before.station) / (after.station - before.station);
        const float error = std::max(std::abs(lerp(before.top, after.top, t) - section.top),
                                     std::abs(lerp(before.bottom, after.bottom, t) - section.bottom));
        // A section can lie on a straight outline and still matter to the paint. If its `u` is
        // 0.01 or more off the line between its neighbours, dropping it would shift the livery
        // along the body.
        const bool paintStays = std::abs(lerp(before.u, after.u, t) - section.u) < 0.01f;
        if (error < tolerance && paintStays)
            sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return sections;
}

void drawFuselage(MeshBuilder& mesh, const Airframe& airframe, Detail detail) {
    const Fuselage fuselage(airframe);
    const int sides = byDetail(detail, 8, 12, 24);
    std::vector<std::vector<Vertex>> rings;
    // The tolerance grows with the body: for a B737, 4.2 m high, it is 0.231 m at far detail and
    // about 0.092 m at middle. At near detail it is 0, and since no error is less than 0, all the
    // sections stay.
    for (const auto& section :
         simplified(fuselage.sections(), airframe.body.height * byDetail(detail, 0.055f, 0.022f, 0.0f))) {
        auto& ring = rings.emplace_back();
        // Runs to `sides` inclusive, so the ring closes with a second vertex at turn 1. Sharing
        // the first vertex instead would make the texture run backwards across the last strip.
        for (int side = 0; side <= sides; ++side) {
            const float turn = static_cast<float>(side) / static_cast<float>(sides);
            ring.push_back({.position = {section.at(fuselage.outline(turn)), -section.station},
                            .colour = colours::white,
                            .uv = fuselageUv(section.u, turn),
                            .gloss = finish::paintGloss});
        }
    }
    skin(mesh, std::move(rings));
}

/// The bulge where a low wing meets the belly, or a tanker's tank.
void drawWingRoot(MeshBuilder& mesh, const Airframe& airframe, Colour colour, Detail detail) {
    const Airframe::Body& body = airframe.body;
    const Chord root = wingAt(airframe, body.width * 0.3f);
    const float gloss = finish::paintGloss;
    const std::array<Hoop, 6> hoops{{{0, 0.3f, colour, gloss},
                                     {0.12f, 0.78f, colour, gloss},
                                     {0.3f, 1, colour, gloss},
                                     {0.65f, 1, colour, gloss},
                                     {0.85f, 0.75f, colour, gloss},
                                     {1, 0.3f, colour, gloss}}};
    // Starts 0.22 of the root chord ahead of the leading edge and is 1.55 chords long, so it ends
    // 0.33 of a chord behind the trailing edge.
    revolve(mesh, {0, airframe.heightOf(-0.66f), root.at(-0.22f).z},
            {body.width * 0.53f, body.height * 0.22f, root.length * 1.55f}, hoops,
            byDetail(detail, 4, 6, 14));
}

void drawFlapFairings(MeshBuilder& mesh, const Airframe& airframe, Colour colour) {
    const std::array<Hoop, 4> hoops{
        {{0, 0, colour}, {0.3f, 1, colour}, {0.65f, 0.85f, colour}, {1, 0, colour}}};
    const float girth = airframe.wing.span * 0.0055f;
    for (const float share : {0.25f, 0.44f, 0.58f, 0.72f}) {
        const Chord chord = wingAt(airframe, share * airframe.wing.span / 2);
        const float length = airframe.wing.rootChord * lerp(0.46f, 0.24f, share);
        // Each fairing has 72% of its length ahead of the trailing edge and 28% behind it. On a
        // B737, at a share of 0.25, the length is 7.6 * 0.405, or about 3.1 m, of which some 0.86
        // m sticks out behind.
        revolve(mesh, chord.at(1) + Vec3{0, -girth * 1.3f, length * 0.72f}, {girth, girth * 1.5f, length},
                hoops, 5);
    }
}

void drawNavigationLights(MeshBuilder& mesh, const Airframe& airframe) {
    const Vec3 tip = wingAt(airframe, airframe.wing.span * 0.495f).at(0.08f);
    const Vec3 size = Vec3{1, 0.8f, 1.8f} * (airframe.body.height * 0.026f);
    mesh.paint(Colour::hex(0x19e05a)).ellipsoid(tip, size, 5);
    // Green on the right and red on the left is why this is not drawn through `onBothSides`. The
    // red paint stays set for the light on the crown, drawn next.
    mesh.paint(Colour::hex(0xff2a20)).ellipsoid(tip * Vec3{-1, 1, 1}, size, 5);

    const float station = airframe.wing.station * 0.9f;
    const float crown = Fuselage(airframe).atStation(station).top;
    mesh.ellipsoid({0, crown, -station}, size * 1.2f, 5);
    const float blade = airframe.body.height * 0.09f;
    const MeshBuilder::Placed aerial(mesh, {0, crown - 0.05f, -station * 0.8f});
    mesh.paint(finish::white);
    slab(mesh, {{-blade * 0.5f, 0}, {-blade * 0.8f, blade}, {-blade * 0.4f, blade}, {blade * 0.4f, 0}},
         blade * 0.1f);
}

void drawRightSide(MeshBuilder& mesh, const Airframe& airframe, const Livery& livery, Detail detail) {
    const Colour metal = wingColour(airframe, livery);
    const float halfSpan = airframe.wing.span / 2;
    aerofoil(mesh, wingOf(airframe), detail, colours::white,
             [=](Vec3 point, float chord) { return wingUv(point.x / halfSpan, chord); });
    if (const Aerofoil tailplane = tailplaneOf(airframe); !tailplane.empty())
        aerofoil(mesh, tailplane, detail, colours::white,
                 [](Vec3, float chord) { return wingUv(0.37f, chord); });

    for (const Airframe::Engine& engine : airframe.engines)
        if (engine.x != 0)
            drawEngine(mesh, airframe, engine, livery, detail);
    if (airframe.gear.kind == Airframe::Undercarriage::floats)
        drawFloat(mesh, airframe, livery, detail);
    if (detail == Detail::far)
        return;

    // Drawn one level coarser than the rest: middle when near, far when at middle detail. The far
    // case has already returned above.
    for (const Aerofoil& winglet : wingletsOf(airframe))
        aerofoil(mesh, winglet, byDetail(detail, Detail::far, Detail::far, Detail::middle), livery.fin);
    if (airframe.wing.tip == Airframe::Tip::pontoon)
        drawPontoon(mesh, airframe, livery, detail);
    if (detail == Detail::near && airframe.wing.planform == Airframe::Planform::swept)
        drawFlapFairings(mesh, airframe, metal);
}

} // namespace

SharedMesh airframeMesh(const Airframe& airframe, const Livery& livery, Detail detail) {
    MeshBuilder mesh;
    const auto placed = inOwnSpace(mesh, airframe);
    drawFuselage(mesh, airframe, detail);
    aerofoil(mesh, finOf(airframe), detail, colours::white,
             [sheet = FinSheet(airframe)](Vec3 point, float) { return sheet.uvOf(point); });
    // Engines with x of 0 are left out of the mirrored part and drawn by the loop below, or they
    // would be drawn twice in the same place.
    onBothSides(mesh, [&] { drawRightSide(mesh, airframe, livery, detail); });
    for (const Airframe::Engine& engine : airframe.engines)
        if (engine.x == 0)
            drawEngine(mesh, airframe, engine, livery, detail);

    // Only a swept wing set below mid-height gets the bulge: the B737 at -0.5 does, BER2 at 0.85
    // does not, nor does SW4, whose low wing is straight.
    if (detail != Detail::far && airframe.wing.level < 0 &&
        airframe.wing.planform == Airframe::Planform::swept)
        drawWingRoot(mesh, airframe, livery.belly, detail);
    if (detail == Detail::near)
        drawNavigationLights(mesh, airframe);
    return mesh.finish();
}

SharedMesh landingGearMesh(const Airframe& airframe, Detail detail) {
    // Floats and hulls belong to the airframe's own mesh or need no legs, so callers must be ready
    // for a null mesh.
    if (airframe.gear.kind != Airframe::Undercarriage::wheels)
        return nullptr;
    MeshBuilder mesh;
    const auto placed = inOwnSpace(mesh, airframe);
    drawWheels(mesh, airframe, detail);
    return mesh.finish();
}

} // namespace zv
