/*
 * Draws each bridge of the landscape from boxes, faces and beams, in the mesh of the tile under
 * its middle. `raiseBridges` sets a placement that starts at `from` and turns +z towards `to`,
 * with heights left absolute, and a `BridgeBuilder` then works in that straight frame. Each kind
 * calls `deck` first, since that sets the `clearance_` on which `deckAt`, and through it the
 * chords and uprights, depend.
 */
#include "art/landscape/landmarks.h"

namespace zv {
namespace {

using landmarks::addBeam;

/// Builds one bridge along +z from the origin. Places on it are given as a share of its length.
class BridgeBuilder {
public:
    BridgeBuilder(MeshBuilder& mesh, const Bridge& bridge, float range)
        : mesh_(mesh), bridge_(bridge), length_(glm::distance(bridge.from, bridge.to)),
          // Steel of its true size would be thinner than a pixel from the tower, and would glitter.
          steel_(std::max(3.0f, range / 600)) {}

    void build() {
        switch (bridge_.kind) {
        case BridgeKind::suspension: return suspension();
        case BridgeKind::arch: return arch();
        case BridgeKind::truss: return truss();
        case BridgeKind::girder: return deck(0.9f, 0, 0);
        }
    }

private:
    static constexpr float halfWidth = Bridge::width / 2;

    // `side` counts half-widths from the middle line: -1 and 1 are the deck's edges, and more lies
    // outside them.
    Vec3 at(float along, float height, float side = 0) const {
        return {side * halfWidth, height, along * length_};
    }
    // Climbs from the land at each end along a quarter sine over 0.3 of the length, and is level
    // between. With a clearance of 60, the place at 0.15 is 60 * sin(45°) = 42 above the land.
    float deckAt(float along) const {
        return Landscape::landLevel +
               clearance_ * std::sin(pi / 2 * clamp01(std::min(along, 1 - along) / 0.3f));
    }

    /// On piers, except between two places.
    void deck(float heightShare, float spanFrom, float spanTo) {
        constexpr int pieces = 20;
        clearance_ = bridge_.height * heightShare - Landscape::landLevel;
        for (int i = 0; i < pieces; ++i) {
            const float a = static_cast<float>(i) / pieces;
            const float b = static_cast<float>(i + 1) / pieces;
            mesh_.paint(Colour::hex(0x6c6f76))
                .face({at(a, deckAt(a), -1), at(b, deckAt(b), -1), at(b, deckAt(b), 1), at(a, deckAt(a), 1)});
            mesh_.paint(bridge_.colour);
            for (const float side : {-1.0f, 1.0f})
                addBeam(mesh_, at(a, deckAt(a), side), at(b, deckAt(b), side), steel_ * 1.8f);
            // A pier may stand at each twentieth but the ends. The suspension bridge, clear from
            // 0.12 to 0.88, gets them at 0.05, 0.1, 0.9 and 0.95; the girder's empty span at 0
            // leaves all nineteen.
            if (i > 0 && (a < spanFrom || a > spanTo))
                pier(a, deckAt(a) - 1, steel_ * 2);
        }
    }

    void pier(float along, float top, float thickness) {
        const float height = top - Landscape::seaLevel;
        mesh_.paint(landmarks::concrete)
            .box(at(along, top - height / 2), {Bridge::width * 1.1f, height, thickness});
    }

    /// A chord on each side between two places, tied to the deck by uprights and, if `braced`, by diagonals.
    template <class Height>
    void chord(float from, float to, int bays, bool braced, Height heightAt) {
        // `heightAt` takes the share of the chord, not of the bridge. `from` may be the greater,
        // which runs the chord backwards and lets one curve serve both ends of a bridge.
        mesh_.paint(bridge_.colour);
        for (const float side : {-1.0f, 1.0f})
            for (int bay = 0; bay < bays; ++bay) {
                const float shareA = static_cast<float>(bay) / static_cast<float>(bays);
                const float shareB = static_cast<float>(bay + 1) / static_cast<float>(bays);
                const float a = lerp(from, to, shareA);
                const float b = lerp(from, to, shareB);
                const Vec3 top = at(b, heightAt(shareB), side);
                addBeam(mesh_, at(a, heightAt(shareA), side), top, steel_ * 1.2f);
                // Where the chord meets the deck, as at the foot of the arch, there is nothing for
                // an upright to span.
                if (std::abs(top.y - deckAt(b)) > steel_)
                    addBeam(mesh_, at(b, deckAt(b), side), top, steel_ * (braced ? 0.8f : 0.45f));
                if (braced)
                    addBeam(mesh_, at(a, deckAt(a), side), top, steel_ * 0.8f);
            }
    }

    void suspension() {
        constexpr float tower = 0.27f;
        const float top = bridge_.height - steel_;
        deck(0.3f, 0.12f, 0.88f);
        for (const float along : {tower, 1 - tower}) {
            mesh_.paint(bridge_.colour);
            for (const float side : {-1.0f, 1.0f})
                addBeam(mesh_, at(along, Landscape::seaLevel, side * 1.3f), at(along, top, side), steel_ * 3);
            for (const float share : {0.25f, 0.65f, 0.96f})
                addBeam(mesh_, at(along, top * share, -1), at(along, top * share, 1), steel_ * 3);
        }
        // A parabola from both tower tops down to 12 above the deck: at t = 0.25 the square is
        // 0.25, so the cable is a quarter of the way up.
        chord(tower, 1 - tower, 14, false,
              [&](float t) { return lerp(deckAt(0.5f) + 12, top, (2 * t - 1) * (2 * t - 1)); });
        // Sags below the straight line, with 0.375 of the rise behind it at t = 0.5.
        const auto backStay = [&](float t) { return lerp(deckAt(0.08f), top, t * (0.5f + t / 2)); };
        chord(0.08f, tower, 5, false, backStay);
        chord(0.92f, 1 - tower, 5, false, backStay);
    }

    void arch() {
        constexpr float springing = 0.28f;
        // The deck's own piers stop at 0.25 and start again at 0.75, just outside the heavier pair
        // at the springings.
        deck(0.36f, springing - 0.01f, 1.01f - springing);
        for (const float along : {springing, 1 - springing})
            pier(along, bridge_.height * 0.7f, length_ * 0.03f);
        chord(springing, 1 - springing, 10, true, [&](float t) {
            return lerp(bridge_.height - steel_, deckAt(springing), (2 * t - 1) * (2 * t - 1));
        });
    }

    void truss() {
        // The clear span lies just inside 0.3 and 0.7, so the deck keeps its piers at those two
        // places. The arms and the middle chord meet at full height above them.
        deck(0.45f, 0.31f, 0.69f);
        const float top = bridge_.height - steel_;
        const auto anchorArm = [&](float t) { return lerp(deckAt(0.15f), top, std::sqrt(t)); };
        chord(0.15f, 0.3f, 4, true, anchorArm);
        chord(0.85f, 0.7f, 4, true, anchorArm);
        chord(0.3f, 0.7f, 10, true, [&](float t) { return top * lerp(0.72f, 1, (2 * t - 1) * (2 * t - 1)); });
    }

    MeshBuilder& mesh_;
    const Bridge& bridge_;
    float length_;
    // The measure from which the beams take their thickness: 5 at a range of 3000, and 3 up to
    // 1800.
    float steel_;
    // From the land up to the level part of the deck; 0 until `deck` has run.
    float clearance_ = 0;
};

} // namespace

void raiseBridges(Site& site) {
    for (const Bridge& bridge : site.landscape.bridges) {
        const Vec2 middle = (bridge.from + bridge.to) / 2.0f;
        MeshBuilder& mesh = site.tiles.at(middle).buildings;
        const MeshBuilder::Placed placed(mesh, atHeight(bridge.from, 0),
                                         {0, headingOf(bridge.to - bridge.from), 0});
        BridgeBuilder(mesh, bridge, site.rangeOf(middle)).build();
    }
}

} // namespace zv
