/*
 * Estimates an aircraft's future by moving a copy of its state forward in small fixed steps.
 * forecast() builds an Imagined from the aircraft and what it is supposed to be told; fly() then
 * records a fix, steers, changes speed and height, moves, and reacts to the route points it has
 * come to. The phase kept in the copy decides which rules apply at the next step, and a method
 * ends the flight by setting the horizon to 0. An aircraft that has no route, is disabled, or
 * gives way without being cleared gets a single fix where it stands.
 */
#include "lab/play/forecast.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/flight_phases.h"
#include "engine/geometry.h"
#include "state/game_manager.h"

namespace zv::lab {
namespace {

using enum FlightPhase;
using Point = RoutePoint;

constexpr float dt = Track::interval;
constexpr float taxiHorizon = 90;
constexpr float secondsAfterExit = 25;

// These points fall to the default branch of meet(), which treats them as lines to hold at; a
// point added to landmarks needs a case of its own there.
constexpr Point holdLines[] = {Point::holdShortLine, Point::holdForOther, Point::holdForOther1,
                               Point::holdForOther2, Point::holdForOther3};
constexpr Point landmarks[] = {Point::ld,       Point::rd,         Point::lb,         Point::rb,
                               Point::finalLb,  Point::finalRb,    Point::final,      Point::threshold,
                               Point::exit,     Point::lineUp,     Point::accelerate, Point::rotate_s,
                               Point::rotate_m, Point::endOfPath1, Point::endOfPath2, Point::arrive};

Vec2 placeOf(const Waypoint& point) {
    return {point.x, point.z};
}

// Never overshoots: from 5 towards 0 by steps of 2 it gives 3, 1 and then exactly 0, which the
// tests for a speed or height of 0 rely on. The step must not be negative.
float towards(float value, float target, float step) {
    return value + std::clamp(target - value, -step, step);
}

/// One imagined flight.
class Imagined {
public:
    // Dereferences the route at once, so the aircraft must have one; forecast() checks that first.
    Imagined(const Aircraft& ac, const Supposing& supposing)
        : ac_(ac), route_(*ac.aircraftPath), ahead_(route_.waypointList), phase_(ac.flightPhase),
          place_(onMap(ac.transform().position())), height_(ac.transform().position().y),
          direction_(headingVector(ac.heading)), speed_(ac.speed), wanted_(ac.speedAssigned),
          braking_(ac.decelerationRate), climb_(ac.verticalSpeed), pushback_(ac.pushback),
          passesHold_(supposing.cleared || ac.instruction != Instruction::holdShort),
          linesUp_(!supposing.cleared && ac.instruction == Instruction::lineUp),
          rolloutSpeed_(ac.thresholdCrossingSpeed), rolloutLength_(ac.distanceToExitAtDelayDecelerationPoint),
          horizon_(supposing.horizon) {
        track_.aircraft = &ac;
        for (const std::span<const Point> points : {std::span<const Point>{holdLines}, {landmarks}})
            for (const Point id : points)
                if (route_.built(id) && !route_.point(id).expired)
                    unmet_.push_back(id);

        if (supposing.speed) {
            const std::size_t setting = indexOf(*supposing.speed);
            // The setting is used as an index, so both arrays must list their values in the order
            // of SpeedAdjustment.
            wanted_ = std::array{ac.maxSpeed, ac.normalSpeed, ac.minSpeed}[setting];
            braking_ = std::array{ac.maxDecelerationRate, ac.normalDecelerationRate,
                                  ac.minDecelerationRate}[setting];
        }
        // A takeoff run is left out because planTaxi() would cut its horizon to 90 seconds and
        // could bring it back to taxi speed.
        if (phases::onWheels.contains(phase_) && phase_ != takeoff)
            planTaxi(supposing.cleared);
    }

    Track fly() && {
        track_.fixes.reserve(static_cast<std::size_t>(std::min(horizon_, 2 * taxiHorizon) / dt));
        while (time_ < horizon_ && !track_.stays) {
            track_.fixes.push_back({atHeight(place_, height_), speed_});
            steer();
            changeSpeed();
            changeHeight();
            place_ += direction_ * speed_ * dt;
            time_ += dt;
            meetPoints();
            // Has to follow meetPoints(), which sets both speeds to 0 at a line. One that stands
            // but still wants speed is not staying, and flies on.
            track_.stays = speed_ == 0 && wanted_ == 0;
        }
        // The loop records the state before each step, so the last place is added here. This also
        // means that a track has at least one fix, even with a horizon of 0.
        track_.fixes.push_back({atHeight(place_, height_), speed_});
        return std::move(track_);
    }

private:
    float taxiSpeed() const {
        return ac_.isFloatplane() ? Aircraft::waterTaxiSpeed : Aircraft::normalTaxiSpeed;
    }
    bool airborne() const { return phases::manoeuvring.contains(phase_); }

    void planTaxi(bool cleared) {
        horizon_ = taxiHorizon;
        const bool holding = route_.holdingShort();
        // It is at its line already, so a clearance is spent on this one and does not carry it
        // over the next that it meets.
        if (holding) {
            track_.atHoldLine = 0;
            passesHold_ = false;
        }
        const bool pausing =
            !holding && !ac_.finishedPushbackTurns && phases::taxiingToRunway.contains(phase_);
        // During a pushback neither speed is set; steer() changes to taxi speed once the first
        // waypoint has been passed.
        if (cleared && !pushback_)
            wanted_ = taxiSpeed() * (phase_ == taxiOut ? 1.4f : 1);
        else if (pausing && !pushback_)
            wanted_ = taxiSpeed();
    }

    // The reach is a square, not a circle: on the ground a point 39 away on both axes counts as
    // reached, though it is about 55 off.
    bool reaches(const Waypoint& point) const {
        const Vec2 gap = glm::abs(placeOf(point) - place_);
        return std::max(gap.x, gap.y) < (airborne() ? 100 : 40);
    }

    void meetPoints() {
        openRoad_ -= std::abs(speed_) * dt;
        if (openRoad_ > 0)
            return;
        // The predicate acts as well as tests: a point that meet() accepts changes the flight and
        // is dropped, while one that it refuses stays and is tried again.
        std::erase_if(unmet_, [this](Point id) { return reaches(route_.point(id)) && meet(id); });
        // Must be no less than the corner of the larger square in reaches(), which is about 141
        // away. If the nearest unmet point is 400 off, the points need no look for the next 250 of
        // road.
        constexpr float widestReach = 150;
        openRoad_ = std::numeric_limits<float>::max();
        for (const Point id : unmet_)
            openRoad_ = std::min(openRoad_, glm::distance(place_, placeOf(route_.point(id))) - widestReach);
    }

    /// False leaves the point to be met again.
    bool meet(Point id) {
        switch (id) {
        case Point::ld:
        case Point::rd:
        case Point::lb:
        case Point::rb: phase_ = baseLeg; break;
        case Point::finalLb:
        case Point::finalRb:
        case Point::final: phase_ = final; break;
        case Point::threshold: return phase_ == final && startRollout();
        case Point::exit:
            if (phase_ != landingRoll)
                return false;
            phase_ = taxiIn;
            speed_ = wanted_ = taxiSpeed();
            // The horizon is counted anew from the exit: one that leaves the runway at 200 seconds
            // is forecast until 225.
            horizon_ = time_ + secondsAfterExit;
            break;
        case Point::lineUp:
            if (linesUp_)
                speed_ = wanted_ = 0;
            break;
        case Point::accelerate:
            if (!phases::onWheels.contains(phase_))
                return false;
            phase_ = takeoff;
            wanted_ = ac_.departureSpeed;
            horizon_ = time_ + taxiHorizon;
            break;
        case Point::rotate_s:
        case Point::rotate_m:
            // Types outside shortRoll refuse rotate_s, and so lift off at rotate_m.
            if (phase_ != takeoff || (id == Point::rotate_s && !types::shortRoll.contains(ac_.aircraftType)))
                return false;
            phase_ = rotate;
            climbsAt_ = time_ + 2;
            break;
        case Point::endOfPath1:
        case Point::endOfPath2:
        case Point::arrive: horizon_ = 0; break;
        default:
            // In the air it passes over hold lines without meeting them.
            if (height_ > 0)
                return false;
            if (!track_.atHoldLine)
                track_.atHoldLine = time_;
            // The permission is good for one line: the first is passed and uses it up, and the
            // next one stops the aircraft. atHoldLine keeps the time of the first.
            if (!std::exchange(passesHold_, false))
                speed_ = wanted_ = 0;
        }
        return true;
    }

    // Saves the speed and the distance to the exit as the scale by which changeSpeed() slows the
    // rollout. The speed has to be saved before it is raised by a fifth, or the whole rollout
    // would be reckoned faster.
    bool startRollout() {
        track_.atThreshold = time_;
        phase_ = flare;
        rolloutSpeed_ = speed_;
        rolloutLength_ = glm::distance(place_, placeOf(route_.point(Point::exit)));
        if (!ac_.groundAssistanceRequired)
            speed_ *= 1.2f;
        return true;
    }

    void steer() {
        while (!ahead_.empty() && isPassed(*ahead_.front())) {
            ahead_ = ahead_.subspan(1);
            if (std::exchange(pushback_, false)) {
                speed_ = 0;
                wanted_ = taxiSpeed();
            }
        }
        // On the ground the end of the route ends the forecast; in the air the aircraft flies
        // straight on.
        if (ahead_.empty() && phases::onWheels.contains(phase_))
            horizon_ = 0;
        if (ahead_.empty() || pushback_ || phase_ == runwayExcursion)
            return;
        const Vec2 aim = glm::normalize(placeOf(*ahead_.front()) - place_);
        const float most = turnRate() * degToRad * dt;
        const Vec2 right = rightOf(direction_);
        const float across = glm::dot(aim, right);
        // across is the sine of the angle to the aim. Once that is within a step's turn the
        // heading snaps to the aim, instead of swinging from side to side of it. The dot product
        // must be tested too, because the sine is also near 0 for a point straight behind.
        direction_ = glm::dot(aim, direction_) > 0 && std::abs(across) < most
                         ? aim
                         : glm::normalize(direction_ + right * std::copysign(most, across));
    }

    // Besides a point within reach, one less than three seconds away and more than about 20
    // degrees off the nose counts as passed. Without this, an aircraft that cannot turn tightly
    // enough might circle the point for ever.
    bool isPassed(const Waypoint& point) const {
        constexpr float cosineOf20 = 0.94f;
        const Vec2 gap = placeOf(point) - place_;
        const float distance = glm::length(gap);
        return reaches(point) || (distance < 3 * speed_ && glm::dot(gap, direction_) < cosineOf20 * distance);
    }

    // In degrees a second. In the air it grows with speed: an ordinary turn is 12 at a speed of
    // 160 and 6 at 80.
    float turnRate() const {
        if (!airborne())
            return 22;
        const float atCruise = ac_.turningSteeplyForRunwayChange      ? 50
                               : phases::onGlidePath.contains(phase_) ? 18
                                                                      : 12;
        return atCruise * speed_ / 160;
    }

    /// It is assumed that whoever can be told to expedite will be.
    void changeSpeed() {
        const bool stopping = ac_.groundAssistanceRequired;
        if (phases::rollingOut.contains(phase_)) {
            const float toExit = glm::distance(place_, placeOf(route_.point(Point::exit)));
            // Falls in a straight line with the distance left. From a rollout speed of 140, half
            // way to the exit gives 120 / 2 + 20 = 80, or 112 when expediting; at the exit itself
            // it is 20 or 28.
            wanted_ = ((rolloutSpeed_ - 20) * toExit / rolloutLength_ + 20) * (stopping ? 1 : 1.4f);
            speed_ = std::min(speed_, wanted_);
        }
        // Comes after the rollout rule so that the wanted speed of 0 has the last word.
        if ((stopping && phase_ == landingRoll) || phase_ == runwayExcursion) {
            wanted_ = 0;
            braking_ = 10;
        }
        speed_ = towards(speed_, wanted_, (speed_ < wanted_ ? ac_.accelerationRate : braking_) * dt);
    }

    void changeHeight() {
        if (phase_ == rotate && time_ >= climbsAt_)
            phase_ = climbout;
        if (phases::onGlidePath.contains(phase_)) {
            const float distance = glm::distance(place_, placeOf(route_.point(Point::threshold)));
            height_ = towards(height_, distance * Aircraft::glideSlope + Aircraft::thresholdHeight, 55 * dt);
        } else if (phase_ == flare) {
            // From a height of 30 this takes five seconds, and until the phase is landingRoll
            // meet() refuses the exit.
            height_ = towards(height_, 0, 6 * dt);
            if (height_ == 0)
                phase_ = landingRoll;
        } else if (airborne()) {
            const float circuit = GameManager::airport == Airport::Vancouver ? 480 : 800;
            const float gain = ac_.aircraftType == AircraftType::Concorde ? 4 : 1.5f;
            climb_ = std::min(climb_ + gain * dt, ac_.climbSpeed);
            height_ = height_ < circuit ? std::min(height_ + climb_ * dt, circuit)
                                        : towards(height_, circuit, 15 * dt);
            // Downwind is exempt, so an arrival above the ceiling keeps its track. Where the
            // circuit is no higher than the ceiling, no flight ends here.
            if (phase_ != downWind && std::min(height_, circuit) > Track::ceiling)
                horizon_ = 0;
        }
    }

    const Aircraft& ac_;
    const AircraftPath& route_;
    std::span<Waypoint* const> ahead_;
    std::vector<Point> unmet_;
    Track track_;

    FlightPhase phase_;
    Vec2 place_;
    float height_;
    Vec2 direction_;
    float speed_;
    float wanted_;
    float braking_;
    float climb_;
    bool pushback_;
    bool passesHold_;
    bool linesUp_;
    float rolloutSpeed_;
    float rolloutLength_;
    // Applies to an aircraft that is already rotating when the forecast begins; meet() sets a
    // later time for the others.
    float climbsAt_ = 1;
    /// How far it can go without coming to any of `unmet_`.
    float openRoad_ = 0;
    float time_ = 0;
    float horizon_;
};

Track standingAt(const Aircraft& ac, Vec3 place) {
    return boxed({.aircraft = &ac, .fixes = {{place, 0}}, .stays = true});
}

} // namespace

Track forecast(const Aircraft& ac, const Supposing& supposing) {
    // A supposed clearance overrides giving way, so that a controller can ask how the crossing
    // would go if the aircraft moved.
    const bool standing = ac.flightPhase == disabled || (ac.givingWay && !supposing.cleared);
    if (ac.aircraftPath && !standing)
        return boxed(Imagined(ac, supposing).fly());
    return standingAt(ac, ac.transform().position());
}

// Puts a standing track at every 80 units towards the exit, leaving out the present place. From
// 200 away it gives places 120 and 40 short of the exit, and then stops because 40 is within a
// stride.
std::vector<Track> wayOffTheRunway(const Aircraft& ac) {
    constexpr float stride = 80;
    const Vec3 exit = atHeight(placeOf(ac.aircraftPath->point(Point::exit)), 0);
    std::vector<Track> places;
    for (Vec3 place = ac.transform().position(); glm::distance(place, exit) > stride;) {
        place = moveTowards(place, exit, stride);
        places.push_back(standingAt(ac, place));
    }
    return places;
}

} // namespace zv::lab
