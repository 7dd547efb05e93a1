/// Things a few units across, which are not worth their triangles from far away.
#pragma once

#include "art/mesh_builder.h"
#include "engine/object.h"

namespace zv {

/// Shares what has been built among the squares of a grid on the map. Each square is drawn only while the eye
/// is near enough, or zoomed in enough, to make its contents out.
void addFineDetail(Object& parent, MeshBuilder& built, const Material& material = {});

} // namespace zv
