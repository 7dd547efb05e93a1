/*
 * Derives the places of wings, tail, engines and doors from an airframe's figures, so that
 * whatever builds or paints the aircraft agrees on them. A surface is a list of chords from root
 * to tip, given for the right side, with x outward, y up and z the negative of the station.
 * Nothing is stored: winglets and engines ask for the wing again, and a tailplane up the fin asks
 * for the fin. Some callers pick chords by index, so their order and number matter.
 */
#include "art/aircraft/layout.h"

#include <algorithm>

namespace zv {
namespace {

float slope(float degrees) {
    return std::tan(degrees * degToRad);
}

Chord between(const Chord& a, const Chord& b, float t) {
    return {glm::mix(a.leadingEdge, b.leadingEdge, t), lerp(a.length, b.length, t),
            lerp(a.thickness, b.thickness, t)};
}

/// A short last chord that rounds the tip off.
void closeTip(Aerofoil& foil) {
    const Chord tip = foil.back();
    // Needs two chords at different places, or there is no direction to normalise. Sweep is left
    // out, so the cap goes straight outward: a 2 m tip gets one of 1.4 m, 0.18 m further out.
    const Vec3 step = tip.leadingEdge - foil[foil.size() - 2].leadingEdge;
    const Vec3 outward = glm::normalize(Vec3{step.x, step.y, 0});
    foil.push_back({tip.at(0.25f) + outward * (tip.length * 0.09f), tip.length * 0.7f, 0});
}

/// The leading edge is an ogee; the trailing edge runs straight across.
Aerofoil deltaWing(const Airframe::Wing& wing, float height) {
    Aerofoil foil;
    for (const Vec2 edge : {Vec2{0, 0},
                            {0.14, 0.06},
                            {0.24, 0.27},
                            {0.38, 0.47},
                            {0.6, 0.65},
                            {0.84, 0.79},
                            {0.96, 0.87},
                            {1, 0.94}}) {
        // Each pair is a share of the half-span and how far aft the leading edge lies there, as a
        // share of the root chord. The length is what remains, which holds the trailing edge at
        // one station.
        const float x = edge.x * wing.span / 2;
        foil.push_back(
            {{x, height + x * edge.x * slope(wing.dihedral) * 2, -wing.station - edge.y * wing.rootChord},
             (1 - edge.y) * wing.rootChord,
             0.035f});
    }
    return foil;
}

} // namespace

Aerofoil wingOf(const Airframe& airframe) {
    const Airframe::Wing& wing = airframe.wing;
    const float height = airframe.heightOf(wing.level);
    // `share` runs from 0 at the middle of the body to 1 at the tip. The chords below must be
    // added in rising order of it, because `wingAt` searches them by x.
    const auto chordAt = [&](float share, float length, float thickness) {
        const float x = share * wing.span / 2;
        // Jets' wings flex upward toward their tips.
        const float flex = wing.planform == Airframe::Planform::swept ? lerp(0.8f, 1.1f, share) : 1;
        return Chord{{x, height + x * slope(wing.dihedral) * flex, -wing.station - x * slope(wing.sweep)},
                     length,
                     thickness};
    };

    Aerofoil foil;
    if (wing.planform == Airframe::Planform::delta) {
        foil = deltaWing(wing, height);
    } else if (wing.planform == Airframe::Planform::straight) {
        foil = {chordAt(0, wing.rootChord, 0.15f),
                chordAt(0.3f, lerp(wing.rootChord, wing.tipChord, 0.1f), 0.15f),
                chordAt(1, wing.tipChord, 0.12f)};
    } else {
        constexpr float kink = 0.34f;
        // Inboard of the kink the chord loses 0.82 of what the leading edge moves aft, so the
        // trailing edge runs nearly straight across. With a half-span of 18 m and a slope of 0.47,
        // a root of 8 m shrinks by 6.12 * 0.47 * 0.82 = 2.36, to 5.64.
        const float kinkChord = wing.rootChord - kink * wing.span / 2 * slope(wing.sweep) * 0.82f;
        // 0.67 is midway between the kink and the tip, hence the mean of their chords.
        foil = {chordAt(0, wing.rootChord, 0.13f), chordAt(kink, kinkChord, 0.11f),
                chordAt(0.67f, (kinkChord + wing.tipChord) / 2, 0.1f)};
        if (wing.tip == Airframe::Tip::raked) {
            foil.push_back(chordAt(0.91f, wing.tipChord * 1.25f, 0.09f));
            foil.push_back(chordAt(1, wing.tipChord * 0.25f, 0.09f));
            // Sweeps the last, short chord further aft; negative z is toward the tail.
            foil.back().leadingEdge += Vec3{0, 0.04f, -1.2f} * wing.tipChord;
        } else {
            foil.push_back(chordAt(1, wing.tipChord, 0.09f));
        }
    }
    closeTip(foil);
    return foil;
}

Chord wingAt(const Airframe& airframe, float x) {
    const Aerofoil wing = wingOf(airframe);
    // Falls back on the last chord, so an x beyond the wing is extrapolated. At exactly half the
    // span it finds the true tip, not the cap that `closeTip` added outside it.
    const auto outer =
        std::find_if(wing.begin() + 1, wing.end() - 1, [x](const Chord& c) { return c.leadingEdge.x >= x; });
    const Chord& inner = *(outer - 1);
    return between(inner, *outer, (x - inner.leadingEdge.x) / (outer->leadingEdge.x - inner.leadingEdge.x));
}

std::vector<Aerofoil> wingletsOf(const Airframe& airframe) {
    const Chord tip = wingAt(airframe, airframe.wing.span / 2);
    // Outward, upward, aft and its own length, all in tip chords.
    const auto blade = [&tip](std::initializer_list<Vec4> cuts) {
        // Starting from the wing's own tip chord joins the blade to the wing without a gap.
        Aerofoil foil{tip};
        for (const Vec4 cut : cuts)
            foil.push_back(
                {tip.leadingEdge + Vec3{cut.x, cut.y, -cut.z} * tip.length, cut.w * tip.length, 0.08f});
        foil.back().thickness = 0.02f;
        return foil;
    };
    switch (airframe.wing.tip) {
    case Airframe::Tip::winglet: return {blade({{0.25f, 0.6f, 0.9f, 0.3f}})};
    case Airframe::Tip::fence:
        return {blade({{0.05f, 0.55f, 0.95f, 0.2f}}), blade({{0.05f, -0.45f, 0.9f, 0.2f}})};
    case Airframe::Tip::blended:
        return {blade({{0.25f, 0.1f, 0.2f, 0.9f}, {0.42f, 0.4f, 0.5f, 0.72f}, {0.6f, 1.5f, 1.3f, 0.3f}})};
    case Airframe::Tip::split: {
        // Undoes the scaling by the tip chord in `blade`, so that the upper blade is 2.4 m tall on
        // any wing: with a chord of 1.6 m, 1.5 * 1.6.
        const float tall = 2.4f / tip.length;
        return {blade({{0.25f, 0.2f, 0.25f, 0.85f}, {0.55f, tall, 0.4f + tall * 0.6f, 0.3f}}),
                blade({{0.45f, -tall * 0.3f, 0.9f, 0.22f}})};
    }
    // Raked tips come here too, as `wingOf` has already shaped them.
    default: return {};
    }
}

Aerofoil finOf(const Airframe& airframe) {
    const Airframe::Fin& fin = airframe.fin;
    const Airframe::Body& body = airframe.body;
    // How far the tip's trailing edge lies aft of the root's. The gap takes up 0.9 of it, so the
    // tip passes the end of the body by a tenth at most, except behind the needle nose with its
    // fixed gap.
    const float overhang = fin.height * slope(fin.sweep) + fin.tipChord - fin.rootChord;
    const float gap =
        body.nose == Airframe::Nose::needle ? 5.5f : std::max(overhang * 0.9f, body.length * 0.02f);
    const float station = body.length - gap - fin.rootChord;
    const float crown = airframe.heightOf(1);
    const auto chordAt = [&](float share, float fillet) {
        const float length = fin.rootChord + (fin.tipChord - fin.rootChord) * share;
        // A fillet moves the leading edge forward and lengthens the chord equally, so the trailing
        // edge stays put. Thickness is a share of the length, and is reduced to keep the fin as
        // thick as before.
        return Chord{
            {0, crown + fin.height * share, fillet - station - fin.height * share * slope(fin.sweep)},
            length + fillet,
            0.09f * length / (length + fillet)};
    };
    // In order: one sunk in the body, the root at the crown, the fillet's end at 0.2, and the tip.
    // `tailplaneOf` and the sash's start count on these positions.
    Aerofoil foil{chordAt((body.upsweep * 0.5f - 0.22f * body.height) / fin.height, fin.dorsal),
                  chordAt(0, fin.dorsal), chordAt(0.2f, 0), chordAt(1, 0)};
    // A strong upsweep can lift the sunk chord past the root: 3 * 0.5 - 0.22 * 4 is 0.62 m above
    // the crown. It is then set 0.1 m below it.
    if (foil[0].leadingEdge.y > crown - 0.1f)
        foil[0] = chordAt(-0.1f / fin.height, fin.dorsal);
    closeTip(foil);
    return foil;
}

Aerofoil tailplaneOf(const Airframe& airframe) {
    const Airframe::Tailplane& tail = airframe.tailplane;
    // No tailplane: callers get an empty list and must allow for it.
    if (tail.span == 0)
        return {};
    Vec3 root{0, airframe.heightOf(0.45f) + airframe.body.upsweep * 0.7f,
              tail.rootChord * 1.22f - airframe.body.length};
    float dihedral = tail.sweep > 20 ? 7 : 2;
    if (tail.upFin > 0) {
        const Aerofoil fin = finOf(airframe);
        // These two chords lie at 0.2 and 1 of the fin's height, so 0.6 becomes 0.5 of the way
        // between them.
        const Chord mount = between(fin[2], fin[3], (tail.upFin - 0.2f) / 0.8f);
        root = mount.at(0.45f) + axisZ * (tail.rootChord * 0.5f);
        dihedral = 0;
    }
    const Vec3 reach = Vec3{1, slope(dihedral), -slope(tail.sweep)} * (tail.span / 2);
    Aerofoil foil{{root, tail.rootChord},
                  {root + reach, tail.rootChord * lerp(0.85f, 0.32f, tail.sweep / 30)}};
    // The tailplane tapers more the more it is swept, from 0.85 of the root without sweep to 0.32
    // at 30 degrees.
    closeTip(foil);
    return foil;
}

Vec3 frontOf(const Airframe& airframe, const Airframe::Engine& engine) {
    const Vec3 edge = wingAt(airframe, engine.x).leadingEdge;
    switch (engine.mount) {
    case Airframe::Mount::underWing: {
        constexpr float clearance = 0.45f;
        // Hung below the wing, but with its underside at least 0.45 m above height 0. For a
        // diameter of 3.2 m and an edge at 3 m, 1.02 would be too low and 2.05 is used.
        return {engine.x, std::max(edge.y - engine.diameter * 0.62f, engine.diameter / 2 + clearance),
                edge.z + engine.length * 0.76f};
    }
    case Airframe::Mount::boxed: return {engine.x, edge.y - engine.diameter * 0.55f, -engine.station};
    case Airframe::Mount::wingPropeller: {
        const bool slung = airframe.wing.level > 0 && airframe.body.nose != Airframe::Nose::boat;
        return edge + Vec3{0, engine.diameter * (slung ? -0.42f : 0.15f), engine.length * 0.38f};
    }
    case Airframe::Mount::nosePropeller: return {0, airframe.heightOf(-0.1f), 0.15f};
    default: return {engine.x, airframe.heightOf(engine.level), -engine.station};
    }
}

std::vector<float> doorsOf(const Airframe& airframe) {
    const Airframe::Cabin& cabin = airframe.cabin;
    const float last = airframe.body.length - airframe.body.tailLength * 0.58f;
    // The first door is there whatever the count, so the list is never empty and its front and
    // back can be read.
    std::vector<float> doors{cabin.door};
    // Spread evenly as far as `last`: three doors from 5 m to 33 m stand at 5, 19 and 33. With one
    // door the loop does not run, which also avoids dividing by zero.
    for (int i = 1; i < cabin.doors; ++i)
        doors.push_back(lerp(cabin.door, last, static_cast<float>(i) / static_cast<float>(cabin.doors - 1)));
    return doors;
}

} // namespace zv
