/// The airport's working vehicles. Each faces +z and stands on y = 0, and is made once.
#pragma once

#include "engine/graphics/mesh.h"

namespace zv {

/// Of radius 1, on an axle along x. The gate's vehicles are made without theirs, so that they can turn.
const SharedMesh& wheelMesh();

/// Its tow bar reaches back to the nose wheel.
const SharedMesh& tugMesh();
const SharedMesh& tankerMesh();
const SharedMesh& cargoTruckMesh();
const SharedMesh& crashTenderMesh();

} // namespace zv
