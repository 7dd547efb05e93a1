/// The structures by which a place is known. Each is modelled at scale 1 on the origin, facing +z, within the
/// height and radius that `Landmark` gives it. Their meshes take the picture of `windowPattern`.
#pragma once

#include "art/landscape/site.h"

namespace zv {

void raiseLandmarks(Site& site);
void raiseBridges(Site& site);

namespace landmarks {

inline constexpr Colour white = Colour::hex(0xeeede8);
inline constexpr Colour concrete = Colour::hex(0xc8c4ba);
inline constexpr Colour red = Colour::hex(0xd2432f);
inline constexpr Colour darkGlass = Colour::hex(0x35506e);

/// A straight member of square section, without ends.
void addBeam(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness);
/// A lathed shape on the origin, of (radius, height) points.
void addTurned(MeshBuilder& mesh, std::initializer_list<Vec2> profile, int sides = 12);

void needleTower(MeshBuilder& mesh);
void steppedSpire(MeshBuilder& mesh);
void crownSpire(MeshBuilder& mesh);
void taperedTower(MeshBuilder& mesh);
void glassSlab(MeshBuilder& mesh);
void clockTower(MeshBuilder& mesh);
void roundTower(MeshBuilder& mesh);
void lookoutTower(MeshBuilder& mesh);

void dome(MeshBuilder& mesh);
void stadium(MeshBuilder& mesh);
void sails(MeshBuilder& mesh);
void arches(MeshBuilder& mesh);
void pylon(MeshBuilder& mesh);
void globe(MeshBuilder& mesh);
void church(MeshBuilder& mesh);
void lighthouse(MeshBuilder& mesh);
void waterTower(MeshBuilder& mesh);
void fort(MeshBuilder& mesh);

void eggTanks(MeshBuilder& mesh);
void crane(MeshBuilder& mesh);
void refinery(MeshBuilder& mesh);
void mill(MeshBuilder& mesh);
void windTurbine(MeshBuilder& mesh);
void sulphurPiles(MeshBuilder& mesh);
void slabRock(MeshBuilder& mesh);

void liner(MeshBuilder& mesh);
void freighter(MeshBuilder& mesh);
void ferry(MeshBuilder& mesh);
void tallShip(MeshBuilder& mesh);
void yacht(MeshBuilder& mesh);
void marina(MeshBuilder& mesh);

} // namespace landmarks
} // namespace zv
