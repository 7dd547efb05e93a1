/*
 * Builds a striped mast on a low round base, and a sock that droops in five narrowing bands. The
 * sock is a child of the mast at its pivot height, so turning it leaves the mast still.
 */
#include "art/scenery/wind_sock.h"

#include "art/props.h"
#include "presentation/scenery/wind.h"

namespace zv {
namespace {

constexpr float mastHeight = 24;
constexpr float smallest = 0.002f;

SharedMesh buildMast() {
    MeshBuilder mesh;
    mesh.paint(finish::white).tube(Vec3{0}, axisY * 0.5f, 5, 4.6f, 12);
    constexpr int bands = 5;
    for (int i = 0; i < bands; ++i) {
        const auto heightAt = [](int band) {
            // Each band is 5 high, so the mast ends at 25, one above the sock's pivot.
            return axisY * (mastHeight + 1) * static_cast<float>(band) / float{bands};
        };
        mesh.paint(i % 2 ? finish::white : finish::safetyOrange)
            .tube(heightAt(i), heightAt(i + 1), 0.45f, 0.45f, 6);
    }
    return mesh.finish();
}

/// Its mouth faces +z, into the wind.
SharedMesh buildSock() {
    MeshBuilder mesh;
    Vec3 from{0, 0, -2.5f};
    float radius = 2.6f;
    mesh.paint(finish::steel).tube(Vec3{0}, from, 0.2f, 0.2f, 4);
    for (int band = 0; band < 5; ++band) {
        // Each band drops further than the last, from 0.3 up to 1.18 over the same 3.8 of length,
        // which bends the sock downward.
        const Vec3 to = from + Vec3{0, -0.3f - 0.22f * static_cast<float>(band), -3.8f};
        mesh.paint(band % 2 ? finish::white : finish::safetyOrange);
        // Starting 0.15 early tucks each band into the one before, so no gap opens at the bend.
        mesh.tube(from + axisZ * 0.15f, to, radius, radius - 0.33f);
        from = to;
        radius -= 0.33f;
    }
    return mesh.finish();
}

} // namespace

Object& addWindSock(Object& parent, std::string name, Vec3 foot) {
    Object& mast = parent.addChild("windsockMast", foot);
    showProp(mast, madeOnce<buildMast>(), smallest);
    Object& sock = mast.addChild(std::move(name), axisY * mastHeight);
    showProp(sock, madeOnce<buildSock>(), smallest);
    // The sign has to go first, as converting a negative float to an unsigned integer is
    // undefined. A foot at x = -12.7 gives 12.
    sock.add<Wind>(static_cast<std::uint64_t>(std::abs(foot.x)));
    return sock;
}

} // namespace zv
