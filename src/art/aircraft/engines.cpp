/*
 * Draws the engines of an airframe and the separate meshes for what spins in them. The mount
 * chooses between a round jet nacelle, a boxed intake and a propeller nacelle, and pylons are
 * added where the engine hangs off a wing or the rear fuselage. Most shapes are lists of hoops
 * turned about the engine's axis, with stations given as shares of its length and radii as shares
 * of its half-width. The spinning parts are built at radius 1 about the origin, apart from the
 * airframe, so one mesh can be scaled to fit engines of different sizes.
 */
#include "art/aircraft/airframe_parts.h"

#include "art/aircraft/paintwork.h"
#include "art/props.h"

namespace zv {
namespace {

constexpr Colour dark = Colour::hex(0x14171c);
constexpr Colour hotMetal = Colour::hex(0x6c6a6b);

Vec3 sizeOf(const Airframe::Engine& engine) {
    return {engine.diameter / 2, engine.diameter / 2, engine.length};
}

void drawNacelle(MeshBuilder& mesh, Vec3 front, const Airframe::Engine& engine, Colour paint, Detail detail) {
    using finish::chrome, finish::metalGloss, finish::paintGloss;
    // Turns a distance in diameters into a share of the length, which is what hoops are measured
    // in. For the B737's engine, 2.2 by 4, it is 0.55, so `face` is 0.24 * 0.55 = 0.132 of the
    // length, or about 0.53 m. That puts the dark disc just behind the fan at `fanDepth`; any
    // further forward and it would hide the fan.
    const float across = engine.diameter / engine.length;
    const float face = (fanDepth + 0.02f) * across;
    const float lip = 0.09f * across;
    // Slung under a wing, the core stands out of a short cowl.
    const float cowl = engine.mount == Airframe::Mount::underWing ? 0.72f : 0.9f;
    const std::vector<Hoop> far{{0, 0, dark}, {0, 0.95f, paint}, {cowl, 0.9f, paint}, {1, 0, hotMetal}};
    // The order of the hoops is the path of the surface, not a rising list of stations. It starts
    // inside at the dark disc, comes forward to the lip at 0, then goes back along the outside.
    // Two hoops at the same station, as at `cowl`, make a flat step.
    const std::vector<Hoop> middle{{face, 0, dark},
                                   {lip / 2, 0.78f, dark},
                                   {0, 0.88f, chrome, metalGloss},
                                   {lip * 2, 0.98f, paint, paintGloss},
                                   {0.45f, 1, paint, paintGloss},
                                   {cowl, 0.78f, paint, paintGloss},
                                   {cowl, 0.6f, dark},
                                   {1.05f, 0, hotMetal}};
    // The same path with more steps, plus a core that narrows at the back and a cone that ends
    // past the nominal length, at about 1.11 of it for the B737.
    const std::vector<Hoop> near{{face, 0, dark},
                                 {face, 0.8f, dark},
                                 {lip / 2, 0.79f, finish::steel},
                                 {0, 0.86f, chrome, metalGloss},
                                 {lip, 0.94f, chrome, metalGloss},
                                 {lip * 1.05f, 0.942f, paint, paintGloss},
                                 {lip * 4.5f, 1, paint, paintGloss},
                                 {cowl * 0.68f, 0.98f, paint, paintGloss},
                                 {cowl, 0.8f, paint, paintGloss},
                                 {cowl, 0.8f, dark},
                                 {cowl - 0.03f, 0.62f, dark},
                                 {cowl, 0.6f, finish::steel, metalGloss},
                                 {0.96f, 0.38f, hotMetal, metalGloss},
                                 {0.94f, 0.24f, dark},
                                 {0.96f + 0.28f * across, 0, hotMetal}};
    revolve(mesh, front, sizeOf(engine), *byDetail(detail, &far, &middle, &near), byDetail(detail, 4, 7, 16));
}

void drawPylon(MeshBuilder& mesh, const Airframe& airframe, Vec3 front, const Airframe::Engine& engine,
               Colour paint) {
    Aerofoil pylon;
    if (engine.mount == Airframe::Mount::underWing) {
        const Chord wing = wingAt(airframe, engine.x);
        const Vec3 shoulder = front + Vec3{0, engine.diameter * 0.44f, -engine.length * 0.2f};
        // The crest is kept at least 0.25 m above the shoulder, or the pylon would shrink to
        // nothing or turn over where the engine sits as high as the wing.
        const Vec3 crest{engine.x, std::max(wing.leadingEdge.y, shoulder.y + 0.25f),
                         wing.leadingEdge.z + 0.2f};
        // The first section lies 0.19 diameters above the engine's axis, well inside the nacelle,
        // so no gap shows where the two meet.
        pylon = {{shoulder - axisY * (engine.diameter * 0.25f), engine.length * 0.85f, 0.08f},
                 {shoulder, engine.length * 1.05f, 0.08f},
                 {crest, wing.length * 0.5f, 0.06f}};
    } else {
        const Vec3 outer = front - axisZ * (engine.length * 0.25f);
        // The root lies inside the body, and its height is capped at level 0.8 so that it still
        // meets the body when the engine sits above the crown. For BER2 the cap is 0.8 + 1.8 * 1.7
        // = 3.86 m.
        const Vec3 inner{airframe.body.width * 0.15f, std::min(front.y, airframe.heightOf(0.8f)),
                         outer.z + 0.4f};
        pylon = {{inner, engine.length * 0.7f},
                 {outer - axisX * (engine.diameter * 0.3f), engine.length * 0.55f}};
    }
    aerofoil(mesh, pylon, Detail::middle, paint);
}

void drawBoxedEngine(MeshBuilder& mesh, Vec3 front, const Airframe::Engine& engine, Colour paint,
                     Detail detail) {
    const float half = engine.diameter / 2;
    const MeshBuilder::Placed placed(mesh, front);
    mesh.paint(paint, finish::paintGloss);
    // The upper lip is at z = 0 and the lower one 1.4 m further back, which gives the raked
    // intake. The box stops 1 m short of the engine's length to leave room for the nozzle.
    slab(mesh, {{1 - engine.length, -half}, {1 - engine.length, half * 1.2f}, {0, half}, {-1.4f, -half}},
         engine.diameter * 1.04f);
    if (detail == Detail::far)
        return;
    mesh.paint(dark);
    // This dark block is narrower than the box but stands about 6 cm proud of its sloping front,
    // so it shows there as the mouth. At 0.8 of the half-height the box's face is at -0.14 and the
    // block's at -0.08. Moved back by more than that, it would vanish inside the box.
    slab(mesh, {{-2, -half * 0.85f}, {-2, half * 0.8f}, {-0.08f, half * 0.8f}, {-1.24f, -half * 0.85f}},
         engine.diameter * 0.86f);
    const std::array<Hoop, 4> nozzle{
        {{0, 1, hotMetal, finish::metalGloss}, {1, 0.85f, hotMetal}, {1, 0.8f, dark}, {0.5f, 0, dark}}};
    revolve(mesh, axisZ * (1 - engine.length), {half, half, 1.6f}, nozzle, byDetail(detail, 4, 6, 12));
}

void drawPropellerNacelle(MeshBuilder& mesh, Vec3 front, const Airframe::Engine& engine, Colour paint,
                          Detail detail) {
    const float gloss = finish::paintGloss;
    // Diameter alone picks the shape: the DHC2F's 1.35 gets the blunt, open front, the DH8's 1.3
    // the slim, pointed one.
    const bool radial = engine.diameter > 1.32f;
    const bool onNose = engine.mount == Airframe::Mount::nosePropeller;
    const float across = engine.diameter / engine.length;
    std::vector<Hoop> hoops;
    if (radial)
        hoops = {{0.1f * across, 0, dark},
                 {0.1f * across, 0.7f, dark},
                 {0.04f * across, 0.78f, paint, gloss},
                 {0.22f * across, 1, paint, gloss}};
    else
        hoops = {{0, 0, dark}, {0.02f * across, 0.42f, paint, gloss}, {0.6f * across, 0.85f, paint, gloss}};
    // On the nose the cowling ends at full radius and is left open, as the fuselage carries on
    // from there. On a wing it tapers to a point.
    if (onNose)
        hoops.push_back({1, 1, paint, gloss});
    else
        hoops.insert(hoops.end(),
                     {{0.45f, 1, paint, gloss}, {0.75f, 0.72f, paint, gloss}, {1, 0, paint, gloss}});
    revolve(mesh, front, sizeOf(engine) * Vec3{1, radial || onNose ? 1 : 1.2f, 1}, hoops,
            byDetail(detail, 4, 7, 14));
}

void drawSpinner(MeshBuilder& mesh, float radius, float length, Colour colour) {
    const float gloss = finish::metalGloss;
    const std::array<Hoop, 4> hoops{{{0, 0, colour, gloss},
                                     {0.3f, 0.6f, colour, gloss},
                                     {0.8f, 1, colour, gloss},
                                     {1.3f, 1, colour, gloss}}};
    // The tip is at z = `length` and the last hoop 0.3 of that behind the origin, so the blades'
    // roots are covered.
    revolve(mesh, axisZ * length, {radius, radius, length}, hoops, 8);
}

/// A flat blade pointing up, seen from the front and from behind.
void drawBlade(MeshBuilder& mesh, float from, float fromWidth, float to, float toWidth) {
    // A negative width gives the opposite edge, and since z follows the sign too, the blade comes
    // out twisted: at a width of 0.17 its edges are 0.034 ahead of and behind the plane of
    // rotation.
    const auto edge = [](float radius, float width) { return Vec3{width / 2, radius, width * 0.2f}; };
    const std::array corners{edge(from, fromWidth), edge(to, toWidth), edge(to, -toWidth),
                             edge(from, -fromWidth)};
    mesh.face(corners);
    mesh.face({corners[3], corners[2], corners[1], corners[0]});
}

template <class Draw>
void allRound(MeshBuilder& mesh, int count, Draw draw) {
    for (int i = 0; i < count; ++i) {
        // The turn lasts for one pass of the loop, so the angles do not add up: four blades stand
        // at 0, 90, 180 and 270 degrees.
        const MeshBuilder::Placed turned(mesh, Vec3{0},
                                         {0, 0, 360.0f * static_cast<float>(i) / static_cast<float>(count)});
        draw();
    }
}

} // namespace

void drawEngine(MeshBuilder& mesh, const Airframe& airframe, const Airframe::Engine& engine,
                const Livery& livery, Detail detail) {
    using enum Airframe::Mount;
    const Vec3 front = frontOf(airframe, engine);
    switch (engine.mount) {
    case boxed: drawBoxedEngine(mesh, front, engine, livery.body, detail); break;
    case wingPropeller:
    case nosePropeller: drawPropellerNacelle(mesh, front, engine, livery.engines, detail); break;
    case fin: drawNacelle(mesh, front, engine, livery.engines, detail); break;
    case underWing:
    case rearFuselage:
        drawNacelle(mesh, front, engine, livery.engines, detail);
        // An engine on the fin gets no pylon at any level of detail, the others here only when
        // nearer than far.
        if (detail != Detail::far)
            drawPylon(mesh, airframe, front, engine, wingColour(airframe, livery));
        break;
    }
}

SharedMesh fanMesh() {
    MeshBuilder mesh;
    mesh.paint(Colour::hex(0x59636f), finish::metalGloss);
    // Twenty blades stand 18 degrees apart and each covers about 12 at the tip, so the dark disc
    // behind shows between them.
    allRound(mesh, 20, [&] {
        mesh.face({{0.03f, 0.2f, 0.03f}, {0.29f, 0.96f, 0.06f}, {0.08f, 1, 0}, {-0.02f, 0.2f, 0}});
    });
    drawSpinner(mesh, 0.28f, 0.4f, finish::chassis);
    // Set off the axis, so that the turning of the fan can be seen.
    mesh.paint(finish::white).box({0, 0.17f, 0.24f}, {0.2f, 0.07f, 0.14f});
    return mesh.finish();
}

SharedMesh propellerMesh(int blades) {
    MeshBuilder mesh;
    allRound(mesh, blades, [&] {
        // The paint is set again for each blade, because the yellow of the last tip would
        // otherwise carry over. The strips meet at the same radius and width, 0.45 with 0.17 and
        // 0.86 with 0.13; change one side of a join and the other must follow.
        mesh.paint(finish::rubber, finish::paintGloss);
        drawBlade(mesh, 0.1f, 0.07f, 0.45f, 0.17f);
        drawBlade(mesh, 0.45f, 0.17f, 0.86f, 0.13f);
        mesh.paint(finish::safetyYellow);
        drawBlade(mesh, 0.86f, 0.13f, 1, 0.07f);
    });
    drawSpinner(mesh, 0.15f, 0.3f, finish::chrome);
    return mesh.finish();
}

SharedMesh propellerBlurMesh() {
    MeshBuilder mesh;
    // Almost flat, with stations rising just enough to keep the rings in order. The yellow ring
    // starts about where the blades' tips do, and the edge fades to nothing at 1.02, just past
    // them.
    const std::array<Hoop, 5> hoops{{{0, 0.15f, finish::chassis.withAlpha(0.4f)},
                                     {0.01f, 0.84f, finish::chassis.withAlpha(0.2f)},
                                     {0.011f, 0.87f, finish::safetyYellow.withAlpha(0.4f)},
                                     {0.012f, 0.97f, finish::safetyYellow.withAlpha(0.35f)},
                                     {0.013f, 1.02f, finish::safetyYellow.withAlpha(0)}}};
    revolve(mesh, Vec3{0}, Vec3{1}, hoops, 16);
    return mesh.finish();
}

} // namespace zv
