/// A scene in which aircraft can fly with nothing above them: fakes for the shift and its services, nine
/// equipped gates, a camera at the origin looking north, and the toy airport's routes. For a real airport's,
/// set `shift.routes`. The test fails if any step breaks.
#pragma once

#include "aircraft/aircraft_path.h"
#include "lab/rig.h"
#include "support/aircraft_fakes.h"
#include "support/toy_routes.h"

#include <gtest/gtest.h>

namespace zv {

class AircraftFixture : public testing::Test {
protected:
    AircraftFixture();
    ~AircraftFixture() override;

    /// A new slot of the pool, out of play.
    Aircraft& addAircraft(AircraftType type = AircraftType::B737);

    /// Brings a slot into play as the shift does, at one of the airport's spawn rows.
    void spawn(Aircraft& ac, int row = 0);
    Aircraft& arrival(AircraftType type = AircraftType::B737, int row = 0);

    /// At a gate of the toy airport, asking to taxi.
    Aircraft& parkedAt(int gate, AircraftType type = AircraftType::B737);

    /// On these points alone, heading north. At height 0 it is on the ground and at taxi speed.
    Aircraft& placedAt(Vec3 position, FlightPhase phase, std::vector<Leg> legs,
                       AircraftType type = AircraftType::B737);

    /// Each is false if that has not come about within ten minutes.
    bool runUntil(const std::function<bool()>& condition);
    bool reaches(const Aircraft& ac, FlightPhase phase);
    bool stops(const Aircraft& ac);
    bool leavesPlay(const Aircraft& ac);

    /// The names of the points that it still has to fly.
    static std::vector<std::string_view> pointsAhead(const Aircraft& ac);

    FakeTug& tugOf(int gate) const;
    JetBridgeArm& armOf(int gate) const;

    lab::Rig rig;
    Object& tower = createObject("TowerCam");
    FakeShift& shift = tower.add<FakeShift>();
    FakeSounds& sounds = tower.add<FakeSounds>();
    FakeEmergencies& emergencies = tower.add<FakeEmergencies>();
    FakeDispatcher& dispatcher = createObject("main").add<FakeDispatcher>();
};

} // namespace zv
