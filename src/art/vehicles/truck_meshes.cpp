/*
 * Builds the meshes of the service vehicles from flat-coloured slabs, boxes, tubes and lathed
 * shapes. Each build function fills a `MeshBuilder` and returns its finished mesh, and the public
 * accessors at the end hand these out through `madeOnce`. A slab's outline is a list of {z, y}
 * points, given a width across x. Paint stays in force until the next `paint` call, so reordering
 * the parts can recolour them.
 */
#include "art/vehicles/truck_meshes.h"

#include "art/props.h"
#include "presentation/vehicles/jeep_motion.h"

#include <array>

namespace zv {
namespace {

constexpr Colour lamp = Colour::hex(0xfff4cf);

/// A forward-control cab whose face is at z = `front`.
void cab(MeshBuilder& mesh, Colour colour, float front, float width, float floor, float roof) {
    // The cab is always 3.2 long, so only its face is passed in. The tanker's, with its front at
    // 7.5, floor at 1.1 and roof at 4.5, gets its back at 4.3, its sill at 2.8 and its eaves at
    // 4.25.
    const float back = front - 3.2f;
    const float sill = lerp(floor, roof, 0.5f);
    const float eaves = roof - 0.25f;
    mesh.paint(colour, finish::paintGloss);
    slab(mesh, {{back, floor}, {back, sill}, {front - 0.1f, sill}, {front, floor}}, width);
    // The roof's top is exactly at `roof`, where the callers put their beacons. It runs from
    // `back` to 0.6 behind the face, and so overhangs the top of the windscreen by 0.1.
    mesh.box({0, roof - 0.125f, front - 1.9f}, {width, 0.25f, 2.6f});
    // Fills the rear 0.7 between sill and eaves; the glass starts where this ends.
    mesh.box({0, (sill + eaves) / 2, back + 0.35f}, {width, eaves - sill, 0.7f});
    mesh.paint(finish::glass, finish::glassGloss);
    // Slightly narrower than the body, so that the side windows sit back from the painted panels.
    slab(mesh, {{back + 0.7f, sill}, {back + 0.7f, eaves}, {front - 0.7f, eaves}, {front - 0.2f, sill}},
         width - 0.15f);
    mesh.paint(finish::chassis).box({0, floor + 0.1f, front}, {width, 0.55f, 0.5f});
    onBothSides(mesh, [&] {
        mesh.paint(lamp).box({width * 0.34f, floor + 0.8f, front}, {0.7f, 0.35f, 0.12f});
    });
}

// `at` is the middle of the beacon's foot: the box is 0.4 high and raised by half of that, so it
// rests on the surface whose height is passed in.
void beacon(MeshBuilder& mesh, Vec3 at) {
    mesh.paint(finish::safetyOrange, finish::glassGloss).box(at + axisY * 0.2f, {0.5f, 0.4f, 0.5f});
}

SharedMesh buildTug() {
    MeshBuilder mesh;
    mesh.paint(finish::safetyYellow, finish::paintGloss);
    slab(mesh, {{-3.8f, 0.6f}, {-4, 1.7f}, {-3.4f, 2}, {4.6f, 2}, {5, 1.5f}, {4.7f, 0.6f}}, 4.2f);
    mesh.box({0, 3.25f, 3.1f}, {3.5f, 0.2f, 2.3f});
    mesh.paint(finish::glass, finish::glassGloss);
    slab(mesh, {{1.9f, 2}, {2.1f, 3.15f}, {4.1f, 3.15f}, {4.5f, 2}}, 3.3f);
    mesh.paint(finish::chassis).box({0, 2.05f, -1}, {2.8f, 0.2f, 3.6f});
    mesh.box({0, 0.95f, 4.9f}, {4.3f, 0.6f, 0.4f});
    beacon(mesh, {1.1f, 3.35f, 3});
    mesh.paint(finish::safetyOrange);
    // The bar's far end is taken from `JeepMotion`, so a change of the hitch length there moves
    // the drawn bar with it.
    mesh.tube({0, 1, -3.8f}, {0, 0.8f, -JeepMotion::hitchLength}, 0.22f, 0.22f, 5);
    return mesh.finish();
}

SharedMesh buildTanker() {
    constexpr Colour green = Colour::hex(0x17945f);
    MeshBuilder mesh;
    cab(mesh, green, 7.5f, 4.2f, 1.1f, 4.5f);
    beacon(mesh, {0, 4.5f, 5.6f});
    mesh.paint(finish::chassis).box({0, 1.35f, -1.3f}, {3.2f, 0.9f, 12});
    mesh.paint(finish::steel).box({0, 2.7f, 3.4f}, {3.9f, 2.4f, 1.4f});
    mesh.box({0, 5, -2.4f}, {1.2f, 0.25f, 7.5f});

    // Applies to everything added while `lying` is in scope, so parts in plain vehicle coordinates
    // must come before it. The lathe turns about y; the quarter turn lays that axis along z, and
    // the scale widens the barrel across x only, from 3.3 to 4.29.
    const MeshBuilder::Placed lying(mesh, {0, 3.3f, -2.4f}, {90, 0, 0}, {1.3f, 1, 1});
    // Each point is {radius, distance along the axis}. The radius of 0 at both ends closes the
    // barrel.
    const std::array<Vec2, 6> barrel{
        {{0, -5.1f}, {1.3f, -4.8f}, {1.65f, -4.2f}, {1.65f, 4.2f}, {1.3f, 4.8f}, {0, 5.1f}}};
    mesh.paint(finish::white, finish::metalGloss).lathe(Vec3{0}, barrel, 10);
    // In the barrel's turned axes, 8 is the length along the truck and 0.8 the height. The width
    // of 3.36 is stretched to about 4.37, so the stripe just stands out of the barrel on both
    // sides.
    mesh.paint(green, finish::paintGloss).box(Vec3{0}, {3.36f, 8, 0.8f});
    return mesh.finish();
}

SharedMesh buildCargoTruck() {
    constexpr Colour blue = Colour::hex(0x1f66c2);
    MeshBuilder mesh;
    cab(mesh, blue, 6, 4, 1, 4.1f);
    beacon(mesh, {0, 4.1f, 4.2f});
    mesh.paint(finish::chassis).box({0, 1.3f, -1.2f}, {3.1f, 0.9f, 9.4f});
    mesh.paint(finish::white, finish::paintGloss).box({0, 3.7f, -1.7f}, {4.3f, 3.6f, 8.6f});
    mesh.paint(blue, finish::paintGloss);
    // The cargo box ends at z = -6 and is 4.3 wide. This blue wedge goes 0.03 further back and is
    // 4.38 wide, since faces in the same plane would flicker.
    slab(mesh, {{-6.03f, 1.88f}, {-6.03f, 4.3f}, {1, 1.88f}}, 4.38f);
    mesh.paint(finish::safetyYellow, finish::paintGloss);
    // The yellow band follows the wedge's sloping edge. Its width of 4.36 and back at -6.02 lie
    // between those of the box and the wedge, so no two of the three layers share a plane.
    slab(mesh, {{-6.02f, 4.3f}, {-6.02f, 4.8f}, {2.4f, 1.89f}, {1, 1.89f}}, 4.36f);
    return mesh.finish();
}

SharedMesh buildCrashTender() {
    constexpr Colour red = Colour::hex(0xe02a20);
    MeshBuilder mesh;
    mesh.paint(red, finish::paintGloss);
    slab(mesh, {{-10, 2}, {-10.4f, 5.8f}, {-9.4f, 6.8f}, {4.4f, 6.8f}, {4.4f, 2}}, 5.8f);
    slab(mesh, {{4.4f, 2}, {4.4f, 4.2f}, {10.8f, 3.9f}, {9.4f, 2}}, 5.8f);
    mesh.box({0, 6.6f, 6.6f}, {5.6f, 0.4f, 4.6f});
    mesh.paint(finish::glass, finish::glassGloss);
    slab(mesh, {{4.4f, 4.1f}, {4.4f, 6.4f}, {8.8f, 6.4f}, {10.6f, 3.9f}}, 5.5f);
    mesh.paint(finish::safetyYellow).box({0, 3.6f, -0.3f}, {5.9f, 0.5f, 19.9f});
    mesh.paint(finish::chassis).box({0, 1.7f, -0.3f}, {4.6f, 1.2f, 18.6f});
    // Panels 3.4 long at steps of 4.1 leave gaps of 0.7 between them. They are 0.1 wider than the
    // body, so they show on both flanks.
    for (const float z : {-7.3f, -3.2f, 0.9f})
        mesh.paint(finish::chrome, finish::metalGloss).box({0, 5.2f, z}, {5.9f, 2, 3.4f});
    // This and the two tubes after it keep the chrome set in the loop.
    mesh.box({1.4f, 7.05f, -3}, {1.3f, 0.3f, 11});
    mesh.tube({0, 6.8f, 6}, {0, 7.7f, 6}, 0.7f, 0.5f, 6);
    mesh.tube({0, 7.5f, 5.5f}, {0, 8.6f, 9.5f}, 0.4f, 0.28f, 6);
    onBothSides(mesh, [&] {
        mesh.paint(lamp).box({2, 3.1f, 10.2f}, {1, 0.5f, 0.4f});
        // The height of each wheel's centre equals its radius, 1.55, which puts the tread on y =
        // 0. These wheels are part of the body's mesh and cannot turn by themselves.
        for (const float z : {-6.9f, -3.2f, 6.0f})
            wheel(mesh, {2.55f, 1.55f, z}, 1.55f, 1.2f);
    });
    return mesh.finish();
}

SharedMesh buildWheel() {
    MeshBuilder mesh;
    // Centred on the origin rather than standing on the ground, so that a rotation turns it about
    // its axle.
    wheel(mesh, Vec3{0}, 1, 0.8f);
    return mesh.finish();
}

} // namespace

const SharedMesh& wheelMesh() {
    return madeOnce<buildWheel>();
}

const SharedMesh& tugMesh() {
    return madeOnce<buildTug>();
}

const SharedMesh& tankerMesh() {
    return madeOnce<buildTanker>();
}

const SharedMesh& cargoTruckMesh() {
    return madeOnce<buildCargoTruck>();
}

const SharedMesh& crashTenderMesh() {
    return madeOnce<buildCrashTender>();
}

} // namespace zv
