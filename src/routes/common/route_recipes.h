/// The three kinds of route. Each builds itself from its row and the scene's markers inside the call that
/// adds it to an aircraft; from then on `AircraftPath` does the flying.
#pragma once

#include "aircraft/aircraft_path.h"
#include "routes/common/route_rows.h"

namespace zv {

/// What the three have in common.
class MarkedPath : public AircraftPath {
protected:
    /// Where a marker puts its point; `aloft` keeps the marker's height for any point. Throws
    /// `MissingObject` if the scene lacks it.
    Vec3 locate(std::string_view key, RoutePoint id, bool aloft = false) const;
    void storeRunways(std::string_view runwayUsing, const RunwayNames& runwayCrossings);
};

/// Round the circuit, down the approach and in to the queue for a gate; on to the gate once there is one.
class ArrivalPath final : public MarkedPath {
public:
    explicit ArrivalPath(const ArrivalRoute& route) : route_(route) {}

    void addGateWaypoints() override;
    void checkForCone() override;

private:
    void awake() override;
    void build(RoutePoint id);

    const ArrivalRoute& route_;
};

/// From the gate to the runway, and up to one of two ends; for a water bomber, to the fire and back.
class DeparturePath final : public MarkedPath {
public:
    explicit DeparturePath(const DepartureRoute& route) : route_(route) {}

    void addGateWaypoints() override;
    void setFlightPhase() override;

private:
    void awake() override;

    const DepartureRoute& route_;
};

/// Straight to the one point at which an aircraft that was never called back is lost.
class GoAroundPath final : public MarkedPath {
public:
    explicit GoAroundPath(const GoAroundRoute& route) : route_(route) {}

private:
    void awake() override;

    const GoAroundRoute& route_;
};

} // namespace zv
