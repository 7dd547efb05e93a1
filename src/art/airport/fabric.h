/// What an airfield's structures are built of: walls in courses, glazing and railings.
#pragma once

#include "art/mesh_builder.h"
#include "engine/graphics/halos.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/object.h"

#include <initializer_list>
#include <string>

namespace zv {

/// Gathers many structures into a few meshes, with a far plainer one for their shadows.
struct Fabric {
    /// Moves and turns all that is built until it goes out of scope.
    class [[nodiscard]] Placed {
    public:
        Placed(Fabric& fabric, Vec3 position, float heading = 0);

    private:
        MeshBuilder::Placed solid_, trim_, fine_, bulk_, lamps_;
    };

    /// Drawn, and casts a shadow.
    MeshBuilder solid;
    /// Only drawn.
    MeshBuilder trim;
    /// Only drawn, and not from far away.
    MeshBuilder fine;
    /// Only casts a shadow.
    MeshBuilder bulk;
    /// Drawn at full brightness.
    MeshBuilder lamps;
    /// These alone are not moved by `Placed`.
    std::vector<Halo> halos;

    /// `seenFrom` does not apply to what is `fine`.
    void addTo(Object& parent, std::string name, MeshRenderer::EyeRange seenFrom = {});
};

/// One level band of a wall: plain, or a row of panes between piers.
struct Course {
    float height = 0;
    Colour wall;
    /// From pier to pier; 0 for a plain band.
    float bay = 0;
    float pier = 0;
    Colour pane{};
    float gloss = 0;
};

Course glazed(float height, Colour frame, Colour glass, float bay, float pier = 0.7f);

/// Raises walls on an anticlockwise outline, and gives the height of their top.
float raiseWalls(Fabric& fabric, std::span<const Vec2> outline, float base,
                 std::initializer_list<Course> courses);

/// A flat roof inside a parapet, which overhangs the walls a little.
void layDeck(Fabric& fabric, std::span<const Vec2> outline, float level, Colour deck, Colour parapet);

/// A square bar with open ends.
void strut(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness);

void addRailing(MeshBuilder& mesh, std::span<const Vec2> outline, float level);

/// A number on a white disc, on a wall that faces +z. The disc keeps the numbers on two walls from reading as
/// one.
void addRoundel(Fabric& fabric, int number, Vec3 centre, float radius, Colour ink);

/// A name on a board that stands about `centre`, to be read from +z. It shrinks to fit `widest`.
void addNameBoard(Fabric& fabric, std::string_view name, Vec3 centre, float height, float widest,
                  Colour board);

} // namespace zv
