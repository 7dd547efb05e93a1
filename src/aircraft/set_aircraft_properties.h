/// Gives an aircraft its type's performance, and the routes and runway buttons of the shift's airport.
#pragma once

namespace zv {

class Aircraft;
struct SpawnRow;

namespace SetAircraftProperties {

/// Writes the row of `ac.aircraftType`, present speed included. A type without a row changes nothing.
void setAircraftProperties(Aircraft& ac);

/// Puts the aircraft at one of the airport's spawn points, drawn at random, on that point's arrival route.
void setArrivalPath(Aircraft& ac);
void setArrivalPath(Aircraft& ac, const SpawnRow& row);

/// Gives it the route to `ac.departureRunway`. False, with nothing changed, if the airport has no such route.
bool setDeparturePath(Aircraft& ac);

/// Fill `ac.buttonContent` with the runways that it may leave from, or land on.
void setRequestingTaxiButtons(Aircraft& ac);
void setRunwayChangeButtons(Aircraft& ac);

} // namespace SetAircraftProperties

namespace SetAbortTakeoffPath {

/// Turns a departure on its take-off roll into an arrival on its landing roll, and takes the take-off back.
void setAbortTakeoffPath(Aircraft& ac);

} // namespace SetAbortTakeoffPath
} // namespace zv
