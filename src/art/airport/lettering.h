/// Signwriting as geometry: capitals and digits of even strokes, sharp at any zoom.
#pragma once

#include "art/mesh_builder.h"

#include <string_view>

namespace zv {

float letteringWidth(std::string_view text, float height);

/// Lies on y = 0 about the origin, with the tops of the letters toward +z. A character that has no shape
/// leaves a space.
void letterFlat(MeshBuilder& mesh, std::string_view text, float height);

/// Stands about `centre`, to be read from +z.
void letterUpright(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height);

} // namespace zv
