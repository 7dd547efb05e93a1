/// The buildings of an airfield.
#pragma once

#include "art/airport/style.h"
#include "routes/airfield/airfield.h"

namespace zv {

// These stand on y = 0 about the origin and face +z; `size` is (width, height, depth).
void buildTerminal(Fabric& fabric, Vec3 size, const AirportStyle& style);
void buildPier(Fabric& fabric, Vec3 size, const AirportStyle& style);
void buildHangar(Fabric& fabric, Vec3 size, const AirportStyle& style);
void buildTank(Fabric& fabric, Vec3 size, const AirportStyle& style);
void buildFireStation(Fabric& fabric, Vec3 size, const AirportStyle& style);
void buildOffice(Fabric& fabric, Vec3 size, const AirportStyle& style);
/// Its spectators stand at `size.y`.
void buildTerrace(Fabric& fabric, Vec3 size, const AirportStyle& style);

/// The airport's own kind of hall, on a roof deck at y = 0.
void buildHall(Fabric& fabric, Vec3 size, const AirportStyle& style);
/// Air handlers and skylights in a row along x, on a roof deck at y = 0.
void addRoofPlant(Fabric& fabric, float length, const AirportStyle& style);

// These build in the scene's own places.
void nameTerminal(Fabric& fabric, const Building& terminal, const Airfield& field, const AirportStyle& style);
/// The numbered house that each jet bridge's walkway enters, and a corridor from
/// it to the nearest terminal or pier if it stands clear of them all.
void buildGateHouses(Fabric& fabric, const Airfield& field, const AirportStyle& style);

} // namespace zv
