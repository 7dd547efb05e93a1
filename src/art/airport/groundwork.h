/// The flat layers of an airfield, and the shapes that its markings are made of.
#pragma once

#include "art/mesh_builder.h"
#include "engine/object.h"
#include "routes/airfield/plan.h"

#include <functional>

namespace zv {

namespace paving {
inline constexpr Colour runway = Colour::hex(0x4b5058);
inline constexpr Colour taxiway = Colour::hex(0x747980);
inline constexpr Colour shoulder = Colour::hex(0xa3a298);
inline constexpr Colour concrete = Colour::hex(0xbebbb1);
inline constexpr Colour stand = Colour::hex(0xdad7cb);
inline constexpr Colour road = Colour::hex(0x70747a);
inline constexpr Colour white = Colour::hex(0xf6f6f0);
inline constexpr Colour yellow = Colour::hex(0xffc928);
inline constexpr Colour edgeLine = Colour::hex(0xe6c458);
inline constexpr Colour red = Colour::hex(0xd2402f);
inline constexpr Colour black = Colour::hex(0x2c2f35);
} // namespace paving

/// Each layer covers those before it. So a shoulder is only a wider copy of its taxiway some layers down, and
/// gives way by itself wherever other pavement joins. Whatever is thin belongs in a layer with soft edges.
struct Groundwork {
    MeshBuilder shoulders;
    MeshBuilder yards;
    MeshBuilder aprons;
    MeshBuilder apronLines{MeshBuilder::Edges::soft};
    MeshBuilder taxiways;
    MeshBuilder runways;
    MeshBuilder markings{MeshBuilder::Edges::soft};
    /// Not drawn from far away.
    MeshBuilder smallPrint{MeshBuilder::Edges::soft};
    /// Translucent and unlit.
    MeshBuilder stains;

    void addTo(Object& parent);
};

/// From `back` to `front` along a frame, and from `left` to `right` across it.
Outline rectangle(const plan::Frame& frame, float back, float front, float left, float right);
/// A closed outline with its edges moved outward.
Outline grown(std::span<const Vec2> outline, float margin);
/// An open line moved to its right.
Outline shifted(std::span<const Vec2> line, float right);
/// As an open line that ends where it began.
Outline looped(Outline outline);

/// The line right across a convex outline, this far along a frame. Empty if it misses.
Outline chord(const Outline& outline, const plan::Frame& frame, float along);

/// Evenly along a line and about `spacing` apart, facing along it.
std::vector<plan::Frame> stations(std::span<const Vec2> line, float spacing);
/// The stretches of a line where `wanted` holds, found to within `step`.
std::vector<Outline> stretches(std::span<const Vec2> line, float step,
                               const std::function<bool(Vec2)>& wanted);

// These lie at the level of the pavement, in the builder's colour.
void fill(MeshBuilder& layer, std::span<const Vec2> outline);
void stroke(MeshBuilder& layer, std::span<const Vec2> line, float width);
void dash(MeshBuilder& layer, std::span<const Vec2> line, float width, float length);
/// To be read facing as the frame does. `stretch` lengthens it, for those who see it at a glancing angle.
void write(MeshBuilder& layer, std::string_view text, const plan::Frame& frame, float height,
           float stretch = 1);
/// An oval that fades to its rim. `radii` are across and along the frame.
void smudge(MeshBuilder& layer, const plan::Frame& frame, Vec2 radii, Colour colour, float level);

} // namespace zv
