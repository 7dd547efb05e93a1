/// An airport with the game's own markers, routes and gates, one aircraft, and nothing else: no other
/// traffic, no emergencies, nothing to see or hear. That is what makes thousands of flights a matter of
/// seconds.
#pragma once

#include "aircraft/aircraft.h"
#include "lab/fly/flight_plan.h"
#include "lab/rig.h"
#include "routes/airfield/airfield.h"

namespace zv::lab {

class FlightStage {
public:
    /// Furnishes the rig's scene for as long as it lives; one at a time.
    FlightStage(Rig& rig, const Airfield& airfield);
    ~FlightStage();

    /// Replaces the aircraft with a new one at the plan's spawn point, or ready to taxi at its gate.
    Aircraft& launch(const FlightPlan& plan);
    /// Replaces it with one that has no route, standing on the ground.
    Aircraft& place(AircraftType type, Vec2 position, float heading = 0);

    void wait(float seconds) { rig_.wait(seconds); }
    int brokenSteps() const { return rig_.brokenSteps(); }

private:
    Aircraft& replaceAircraft(AircraftType type);

    Rig& rig_;
    const Airfield& airfield_;
    Ref<AirportScript> shift_;
    Ref<Object> flight_;
};

} // namespace zv::lab
