// The careful controller's work in the air.
#include "lab/play/careful_controller.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/flight_phases.h"
#include "routes/airfield/airfield.h"

namespace zv::lab {
namespace {

using enum FlightPhase;

constexpr auto fastestFirst = membersUpTo<SpeedAdjustment::slower>();
constexpr float secondsToDecideOnTurn = 8;
constexpr int mostExtensions = 6;
/// Beyond one for each gate: those on the approach and on the taxiways, for whom gates will have come free.
constexpr int arrivalsInThePipeline = 3;
/// Lower than this an aircraft that goes around cannot clear what is on the runway, so the choice is made
/// a little above it.
constexpr float decisionHeight = 140;
constexpr float secondsToAvoid = 10;
constexpr float heightToRejoin = 300;
/// Past the point at which overflying the runway would count as a landing.
constexpr float distanceToRejoin = 700;
constexpr int mostHeldForRejoining = 2;

/// To the point at which it turns towards the runway, or nothing once that is behind it.
std::optional<float> secondsToTurn(const Aircraft& ac) {
    using enum RoutePoint;
    const AircraftPath& route = *ac.aircraftPath;
    if (ac.flightPhase == FlightPhase::final)
        return std::nullopt;
    float distance = 0;
    Vec2 from = onMap(ac.transform().position());
    for (const Waypoint* point : route.waypointList) {
        distance += glm::distance(std::exchange(from, {point->x, point->z}), Vec2{point->x, point->z});
        for (const RoutePoint turn : {lb, rb, finalLb, finalRb})
            if (point == &route.point(turn))
                return distance / ac.speed;
    }
    return std::nullopt;
}

void setSpeed(Desk& desk, Aircraft& ac, SpeedAdjustment setting) {
    const int slowerBy = static_cast<int>(setting) - static_cast<int>(ac.speedAdjustment);
    for (int i = 0; i < std::abs(slowerBy); ++i)
        desk.order(ac, slowerBy > 0 ? "Slower" : "Faster");
}

} // namespace

bool CarefulController::isArriving(const Aircraft& ac) {
    const bool inbound = ac.flightPhase == downWind || phases::onGlidePath.contains(ac.flightPhase);
    const bool outOfControl = ac.currentEmergency == EmergencyType::hydraulic && ac.aircraftPath &&
                              ac.aircraftPath->waypointList.empty();
    return inbound && !outOfControl && ac.aircraftPath->built(RoutePoint::threshold);
}

/// One that has turned in keeps its place if any speed lets it, and otherwise gives it up as late as it can.
void CarefulController::guideIn(Aircraft& ac, Track track) {
    if (strip(ac).sentAway) {
        desk_->order(ac, "GoAround");
        return;
    }
    const bool unhurried =
        (ac.emergencyInEffect || ac.fireFighter) && ac.speedAdjustment != SpeedAdjustment::faster;
    const bool tight = conflict(track, tolerated).has_value();
    if ((unhurried || tight) && bookAtSomeSpeed(ac, tolerated))
        return;

    const std::optional<float> danger = tight ? conflict(track, dangerous) : std::nullopt;
    if (danger && bookAtSomeSpeed(ac, dangerous))
        return;
    if (danger && secondsToTurn(ac) && !ac.emergencyInEffect)
        return extend(ac);
    const bool lastChance =
        danger && (*danger < secondsToAvoid || ac.transform().position().y < decisionHeight);
    const bool missedRunway =
        ac.flightPhase == final && (ac.aircraftPath->point(RoutePoint::threshold).expired ||
                                    !ac.aircraftPath->listed(RoutePoint::delayDeceleration));
    // A new route may put an aircraft straight on to final, with no turn at which to have been held.
    const bool unexpected = ac.flightPhase == final && !std::exchange(strip(ac).expected, true);
    if (lastChance || missedRunway || (unexpected && roomOnApron(ac) < 0 && !ac.emergencyInEffect))
        desk_->order(ac, "GoAround");
    booked_.push_back(std::move(track));
}

void CarefulController::sequence(Aircraft& ac) {
    Strip& notes = strip(ac);
    const std::optional<float> toTurn = secondsToTurn(ac);
    // A fire fighter takes its place from as far off as it can, before an airliner does.
    if (ac.fireFighter && bookAtSomeSpeed(ac, tolerated)) {
        notes.turnedIn = notes.expected = true;
        return;
    }
    if (notes.sentAway || toTurn > secondsToDecideOnTurn) {
        cruise(ac);
        return;
    }
    if (!toTurn)
        notes.turnedIn = true;
    else if (roomOnApron(ac) > 0 && bookAtSomeSpeed(ac, planned))
        notes.turnedIn = notes.expected = true;
    else
        extend(ac);
}

/// Changes speed only to keep clear, which matters where the circuit is low; or to hurry a fire fighter.
void CarefulController::cruise(Aircraft& ac) {
    const auto isClear = [&](const Track& track) {
        return !conflict(track, {planned.others, planned.others});
    };
    Track& own = *std::ranges::find(booked_, &ac, &Track::aircraft);
    const bool hurry =
        ac.fireFighter && ac.speedAdjustment != SpeedAdjustment::faster && strip(ac).extensions == 0;
    if (!hurry && isClear(own))
        return;
    for (const SpeedAdjustment setting : fastestFirst) {
        if (Track track = forecast(ac, {.speed = setting, .horizon = cruiseHorizon}); isClear(track)) {
            setSpeed(*desk_, ac, setting);
            own = std::move(track);
            return;
        }
    }
}

/// The fastest that fits.
bool CarefulController::bookAtSomeSpeed(Aircraft& ac, Spacing spacing) {
    for (const SpeedAdjustment setting : fastestFirst) {
        Track track = forecast(ac, {.speed = setting});
        if (!conflict(track, spacing)) {
            setSpeed(*desk_, ac, setting);
            booked_.push_back(std::move(track));
            return true;
        }
    }
    return false;
}

/// A queue for the gates that reached back to the runway would stop the departures that could shorten it.
int CarefulController::roomOnApron(const Aircraft& ac) {
    const auto gates = std::ranges::count(field_.stands, ac.apron, &Stand::apron);
    const auto wanting = std::ranges::count_if(inPlay_, [&](const Aircraft* other) {
        const bool landed =
            !other->airborne && other->aircraftPath && other->aircraftPath->built(RoutePoint::exit);
        const bool landing = other->flightPhase == flare ||
                             (isArriving(*other) && strip(*other).turnedIn && !strip(*other).sentAway);
        return other->apron == ac.apron && (other->gate != 0 || landed || landing);
    });
    return static_cast<int>(gates + arrivalsInThePipeline - wanting);
}

void CarefulController::extend(Aircraft& ac) {
    Strip& notes = strip(ac);
    notes.turnedIn = false;
    notes.sentAway = ++notes.extensions > mostExtensions && !ac.fireFighter;
    if (notes.sentAway)
        return;
    desk_->order(ac, "Extend");
    setSpeed(*desk_, ac, SpeedAdjustment::slower);
}

/// One that has gone around is given its runway again once it is over the field, unless the circuit is full.
void CarefulController::bringBack(Aircraft& ac) {
    if (ac.flightPhase != goAround && ac.flightPhase != runwayChange)
        return;
    if (ac.flightPhase == goAround) {
        const auto held = std::ranges::count_if(inPlay_, [this](const Aircraft* other) {
            return isArriving(*other) && !strip(*other).turnedIn && strip(*other).extensions > 0;
        });
        const Runway::End* runway = field_.runwayEnd(strip(ac).runway);
        const Vec3 position = ac.transform().position();
        const bool overhead = position.y > heightToRejoin &&
                              (!runway || runway->frame.measure(onMap(position)).x > distanceToRejoin);
        const bool mustLand = ac.emergencyInEffect || ac.fireFighter;
        if (!overhead || (held > mostHeldForRejoining && !mustLand))
            return;
        desk_->order(ac, "Change Runway");
    }
    desk_->orderRunway(ac, [before = strip(ac).runway](std::string_view runway) { return runway != before; });
}

} // namespace zv::lab
