/*
 * Flies one plan from launch to its end and returns the track with the first fault, if there was
 * one. Every tenth of a simulated second the judge inspects the aircraft, then the test plays the
 * controller: it gives the plan's next order when its moment has come, and clears the aircraft
 * onward when it has stood waiting long enough. The flight ends when the aircraft is parked or no
 * longer active. A fault anywhere is thrown as an exception and ends the flight at once.
 */
#include "lab/fly/test_flight.h"

#include "aircraft/gate_manager.h"

namespace zv::lab {
namespace {

constexpr float longestFlight = 900;
/// Long enough to see that an aircraft which has stopped stays stopped.
constexpr float secondsBeforeClearing = 2;
constexpr float secondsInCircuit = 3;
constexpr float secondsGoingAround = 20;
// A distance to the rotation point, not a time.
constexpr float lastChanceToAbort = 75;
// Holds on the ground; in the air the points are ten times as far apart, 80 instead of 8.
constexpr float trackSpacing = 8;

class TestFlight {
public:
    // The launch happens in the initializers and the judge is given the launched aircraft, so
    // `aircraft_` must stay declared before `judge_`.
    TestFlight(FlightStage& stage, const Course& course, const FlightPlan& plan)
        : stage_(stage), plan_(plan), aircraft_(stage.launch(plan)), judge_(course, aircraft_) {}

    void run(std::vector<Vec3>& track) {
        if (plan_.spawn)
            setSpeed();
        else
            aircraft_.assignTaxi(plan_.departureRunway);

        while (aircraft_.object().active() && !parked()) {
            const Vec3 position = aircraft_.transform().position();
            if (track.empty() ||
                glm::distance(track.back(), position) > trackSpacing * (aircraft_.airborne ? 10 : 1))
                track.push_back(position);
            judge_.inspect();
            // A departure that comes back must not be given the gate that it has left.
            if (plan_.fromGate != 0 && plan_.fromGate != plan_.toGate)
                GateManager::gate(plan_.fromGate).taken = true;
            giveOrder();
            giveClearance();
            stage_.wait(FlightJudge::period);
            seconds_ += FlightJudge::period;
            if (seconds_ > longestFlight)
                judge_.fail("never reached its end");
        }

        judge_.checkEnd();
        if (parked())
            judge_.checkParking(aircraft_.gate);
        // A flight that ends before its order's moment has not tried what it was planned for, so
        // it fails even if nothing else went wrong.
        if (ordersGiven_ < plan_.orders.size())
            judge_.fail("ended before it could be given its instruction");
    }

private:
    bool parked() const { return aircraft_.flightPhase == FlightPhase::loading && aircraft_.speed == 0; }
    // Needs a route: `giveOrder` makes sure that there is one before it asks `hasCome`.
    const Waypoint& point(RoutePoint id) const { return aircraft_.aircraftPath->point(id); }

    void setSpeed() {
        if (plan_.speed == SpeedAdjustment::faster)
            aircraft_.assignedFaster();
        else if (plan_.speed == SpeedAdjustment::slower)
            aircraft_.assignedSlower();
    }

    bool hasCome(Moment moment) const {
        // Some moments are read from expired points of the current path, the others from the
        // flight phase or the clock. `goingAround` counts from the last order: after a go-around
        // ordered at 100 seconds, the next order follows once 120 have passed.
        const FlightPhase phase = aircraft_.flightPhase;
        switch (moment) {
        case Moment::inCircuit: return seconds_ > secondsInCircuit;
        case Moment::onBase: return point(RoutePoint::lb).expired || point(RoutePoint::rb).expired;
        case Moment::onFinal: return point(RoutePoint::final2).expired || point(RoutePoint::final3).expired;
        case Moment::earlyInRoll: return phase == FlightPhase::takeoff;
        case Moment::lateInRoll: return phase == FlightPhase::takeoff && aboutToRotate();
        case Moment::afterTakeoff: return point(RoutePoint::departureTurn).expired;
        case Moment::goingAround: return seconds_ > lastOrderAt_ + secondsGoingAround;
        }
        return false;
    }

    bool aboutToRotate() const {
        const bool shortRoll = types::shortRoll.contains(aircraft_.aircraftType);
        return aircraft_.aircraftPath->getDistance(
                   point(shortRoll ? RoutePoint::rotate_s : RoutePoint::rotate_m)) < lastChanceToAbort;
    }

    void giveOrder() {
        if (ordersGiven_ == plan_.orders.size() || !aircraft_.aircraftPath ||
            !hasCome(plan_.orders[ordersGiven_].moment))
            return;
        // Orders go out in the plan's sequence, at most one in each round, so a later one cannot
        // overtake an earlier one whose moment has not come.
        const Order& order = plan_.orders[ordersGiven_++];
        lastOrderAt_ = seconds_;
        // The judge is told before the order is given, so it knows of the change by the time a new
        // path appears. An extended approach is not announced as one.
        if (order.kind != Order::Kind::extendApproach)
            judge_.expectNewRoute();
        switch (order.kind) {
        case Order::Kind::extendApproach: aircraft_.extendApproach(); break;
        case Order::Kind::goAround: aircraft_.assignedGoAround(); break;
        case Order::Kind::abortTakeoff: aircraft_.abortTakeoff(); break;
        case Order::Kind::changeRunway:
            aircraft_.assignArrivalRunway(order.runway);
            // For a departure that comes back, this is the first time its speed is set: `run` sets
            // it only for flights that have a spawn.
            setSpeed();
            break;
        }
    }

    /// Only what the panel of the aircraft's phase offers.
    void giveClearance() {
        const FlightPhase phase = aircraft_.flightPhase;
        if (phase == FlightPhase::landingRoll && plan_.speed == SpeedAdjustment::faster &&
            !aircraft_.expeditingOff)
            aircraft_.expediteOff();
        // The clearance comes while the aircraft is still rolling. The look at `instruction` keeps
        // it from being repeated in each round.
        if (phase == FlightPhase::taxiOut && plan_.speed == SpeedAdjustment::slower && aircraft_.speed > 1 &&
            aircraft_.instruction != Instruction::takeoff)
            aircraft_.takeoff();

        const std::optional<RoutePoint> stop = judge_.waitingAt();
        // Grows by 0.1 a round while the aircraft waits and drops to 0 when it does not, so a
        // clearance takes about 20 rounds of standing still.
        secondsWaiting_ = stop ? secondsWaiting_ + FlightJudge::period : 0;
        if (secondsWaiting_ < secondsBeforeClearing)
            return;
        // At normal speed a departure is cleared twice: to line up at the hold line, then to take
        // off from the line-up point. Here `stop` has a value, as the wait would be 0 without one,
        // so the last case means a stop at some point other than the hold line.
        if (stop == RoutePoint::lineUp && phase == FlightPhase::pastHoldLine)
            aircraft_.takeoff();
        else if (stop == RoutePoint::holdShortLine && phase == FlightPhase::taxiOut)
            plan_.speed == SpeedAdjustment::faster ? aircraft_.immediateTakeoff() : aircraft_.lineUp();
        else if (stop != RoutePoint::holdShortLine && phase == FlightPhase::taxiShort)
            aircraft_.crossRunway();
    }

    FlightStage& stage_;
    const FlightPlan& plan_;
    Aircraft& aircraft_;
    FlightJudge judge_;
    float seconds_ = 0;
    float lastOrderAt_ = 0;
    float secondsWaiting_ = 0;
    std::size_t ordersGiven_ = 0;
};

} // namespace

FlightRecord fly(FlightStage& stage, const Course& course, const FlightPlan& plan) {
    FlightRecord record;
    // The count runs on through all flights of the stage, so only a rise during this one matters.
    const int brokenBefore = stage.brokenSteps();
    try {
        // The track is filled through a reference, so the part flown before a fault is kept.
        // Exceptions other than `FlightFailure` pass on to the caller.
        TestFlight(stage, course, plan).run(record.track);
    } catch (const FlightFailure& failure) {
        record.failure = failure.what();
    }
    // Takes the place of the judge's words if both have something to report.
    if (stage.brokenSteps() > brokenBefore)
        record.failure = "broke a step";
    return record;
}

} // namespace zv::lab
