/// What an aircraft needs of the shift's emergencies, its crash tenders and the forest fire.
#pragma once

#include "engine/component.h"
#include "state/enums.h"

namespace zv {

class Aircraft;
class AirportScript;

/// The emergency generator, `Emergency`. A flight is one leg: spawn to gate, or taxi clearance to leaving
/// play.
class Emergencies : public Component {
public:
    /// Counts a flight, and may choose it for an emergency.
    virtual void newFlight(Aircraft& aircraft) = 0;

    /// The chosen flight has reached the point where its emergency begins.
    virtual void setUpEmergency() = 0;

    /// The aircraft has reached its gate or left play. Whatever is chosen or still pending for it must be
    /// dropped.
    virtual void flightEnded(Aircraft& aircraft) = 0;
};

/// A crash tender, `FireTruck`.
class CrashTender : public Component {
public:
    Ref<Aircraft> aircraft;

    /// Drives out to `aircraft`.
    virtual void respondToFire() = 0;
};

/// The forest fire, `ForestFire`, on the object "TowerCam" at Castlegar.
class Wildfire : public Component {
public:
    float fireIntensity = 0; ///< From 0 (out) to 40.

    // Which of its two messages the shift has shown.
    bool notification_extinguished = false;
    bool notification_outOfControl = false;

    /// One load of water from an aircraft of this type has landed.
    virtual void decreaseFire(AircraftType type) = 0;

    /// In the fire modes, adds the five fire fighters to the shift.
    virtual void generateCastlegarTraffic(AirportScript& airportScript) = 0;
};

} // namespace zv
