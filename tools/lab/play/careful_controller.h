/// Plays to win, at any airport, from the lie of its routes alone.
///
/// Each time it thinks it books the runways afresh, as forecast tracks that must not meet: first whoever is
/// past changing, then the arrivals that have turned in, then those who wait to take off or to cross, and
/// last the arrivals that are about to turn in, which fly on downwind until there is room.
#pragma once

#include "lab/play/desk.h"
#include "lab/play/forecast.h"

#include <string>
#include <vector>

namespace zv {
class AircraftPath;
class AirportScript;
struct Airfield;
} // namespace zv

namespace zv::lab {

class CarefulController final : public Controller {
public:
    explicit CarefulController(AirportScript& shift);

    void think(Desk& desk) override;

private:
    /// What it remembers of an aircraft, for as long as that keeps its route.
    struct Strip {
        Ref<AircraftPath> route;
        /// Kept through a go-around, whose route names none.
        std::string runway;
        bool turnedIn = false;
        /// There is room for it on its apron.
        bool expected = false;
        /// It has been held so long that it is to go around instead.
        bool sentAway = false;
        int extensions = 0;
        float stoodSince = 0;
    };

    /// Seconds by which a track must miss the arrivals, and everyone else.
    struct Spacing {
        float arrivals;
        float others;
    };
    static constexpr Spacing planned{13, 4};
    static constexpr Spacing tolerated{9, 2.5f};
    static constexpr Spacing dangerous{1, 1};
    /// Seconds ahead for which an aircraft is booked while it is not yet on its way to a runway.
    static constexpr float cruiseHorizon = 30;

    // careful_controller.cpp
    Strip& strip(const Aircraft& ac);
    void updateStrip(const Aircraft& ac);
    std::optional<float> conflict(const Track& track, Spacing spacing) const;

    // careful_arrivals.cpp
    static bool isArriving(const Aircraft& ac);
    void guideIn(Aircraft& ac, Track track);
    void sequence(Aircraft& ac);
    void cruise(Aircraft& ac);
    bool bookAtSomeSpeed(Aircraft& ac, Spacing spacing);
    int roomOnApron(const Aircraft& ac);
    void extend(Aircraft& ac);
    void bringBack(Aircraft& ac);

    // careful_ground.cpp
    void serveHoldLines();
    void serve(Aircraft& ac, Track cleared);
    void takeBackClearance(Aircraft& ac);
    void releaseFromGate();
    float departureCost(const Aircraft& ac, std::string_view runway) const;
    void clearJam(Aircraft& ac);

    AirportScript& shift_;
    const Airfield& field_;
    std::vector<Strip> strips_;

    // Of the present thought.
    Desk* desk_ = nullptr;
    std::vector<Aircraft*> inPlay_;
    std::vector<Track> booked_;
};

} // namespace zv::lab
