/*
 * Chooses a flight for an emergency from time to time and plays out its course. newFlight counts
 * flights and hands the chosen one to emergencyPreSetup. Most arrivals go straight on to
 * setUpEmergency, while departures and runway excursions wait for a later call of it. From there
 * beginEffects starts the first effects and schedules the rest through later. There is one
 * emergency at a time, so the aircraft, the type and the flags describe that one until flightEnded
 * clears them.
 */
#include "shift/emergency.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/aircraft_types.h"
#include "engine/chance.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "shift/emergency_stories.h"
#include "shift/fire_truck.h"
#include "shift/kingston_jamaica.h"
#include "state/game_manager.h"

namespace zv {
namespace {

using enum EmergencyType;

constexpr int rotationLength = 9;
// Both lists must have rotationLength entries, since one counter runs through the two of them.
constexpr EmergencyType emergencyList_arrival[rotationLength] = {
    fuel,          crash,         cheetah,        hydraulic,       engine_fire,
    fire_on_board, medical_issue, engine_failure, runway_excursion};
constexpr EmergencyType emergencyList_departure[rotationLength] = {
    crash,       cheetah,       hydraulic,      birdstrike,   blown_tire,
    engine_fire, medical_issue, engine_failure, fire_on_board};

constexpr float excursionSwerve = 11;

/// 30, 20 or 10.
int flightsPerEmergency() {
    return 40 - 10 * GameManager::emergencyRate;
}

std::array<FireTruck*, 2> tendersOf(const AirportScript& airport) {
    return {&airport.fireTruck1->require<FireTruck>(), &airport.fireTruck2->require<FireTruck>()};
}

} // namespace

// The random start lets shifts begin at different places in the rotation.
Emergency::Emergency(KingstonJamaica& airport)
    : airport_(airport), emergencyTypeCounter_(chance().range(1, rotationLength + 1)) {}

void Emergency::newFlight(Aircraft& aircraft) {
    log::debug("newFlight() {} {} {}", GameManager::emergencyRate, GameManager::emergencyInEffect,
               preSetupInEffect_);
    // Flights that appear while an emergency is prepared or under way are not counted.
    if (GameManager::emergencyRate == 0 || GameManager::emergencyInEffect || preSetupInEffect_)
        return;
    if (types::noTug.contains(aircraft.aircraftType)) {
        log::debug("smaller aircraft disregarded");
        return;
    }
    ++countForRandomEmergency_;
    log::debug("newFlight() countForRandomEmr {} emrRate {}", countForRandomEmergency_,
               GameManager::emergencyRate);
    // At a rate of 2 the threshold is 20, so the twentieth counted flight gets the emergency and
    // the count starts again.
    if (countForRandomEmergency_ < flightsPerEmergency())
        return;
    countForRandomEmergency_ = 0;
    const EmergencyType* rotation = aircraft.isDeparture() ? emergencyList_departure : emergencyList_arrival;
    // Arrivals and departures share the counter: at 8 an arrival gets runway_excursion and a
    // departure fire_on_board, and 9 wraps to the first entry. An emergency of one kind therefore
    // moves the other list on too.
    emergencyPreSetup(aircraft, rotation[emergencyTypeCounter_++ % rotationLength]);
}

void Emergency::emergencyPreSetup(Aircraft& aircraft, EmergencyType type) {
    log::debug("emergency type: {}", nameOf(type));
    preSetupInEffect_ = true;
    aircraftScript_ = aircraft;
    aircraft.currentEmergency = emergencyType_ = type;
    if (!aircraft.isDeparture() && type != runway_excursion)
        setUpEmergency();
}

void Emergency::setUpEmergency() {
    // The exchange uses up the preparation, so a second call has no effect. The flag is cleared
    // even when another emergency makes this one return.
    if (!std::exchange(preSetupInEffect_, false) || GameManager::emergencyInEffect)
        return;
    log::debug("setUpEmergency sets aircraft.emergencyInEffect = true");
    Aircraft& ac = *aircraftScript_;
    GameManager::emergencyInEffect = ac.emergencyInEffect = true;
    // Raised before any step is scheduled, because later stores this number with the step.
    ++begun_;

    const EmergencyStory story = storyOf(emergencyType_, ac.arrivalOrDeparture);
    if (!story.emrTransmission1.empty())
        run(pilotCall(story.callDelay, story.emrTransmission1, story.callNamesRunway ? ac.runwayUsing : ""));
    // The tweet depends on the notification: a story without a notification sends neither.
    if (!story.emrNotification.empty()) {
        run(notification(fmt::format(fmt::runtime(story.emrNotification), ac.callsign)));
        run(tweet(fmt::format(fmt::runtime(story.emrTweet), ac.callsign)));
    }
    beginEffects();
    if (emergencyType_ == runway_excursion)
        later(8, &Emergency::indication);
    else
        indication();
}

void Emergency::flightEnded(Aircraft& aircraft) {
    // Done for any flight that ends, before the check for the emergency's own aircraft, as a
    // tender may be busy with this one.
    for (FireTruck* tender : tendersOf(airport_))
        tender->standDown(aircraft);
    if (aircraftScript_ != &aircraft)
        return;
    stopRoutines();
    aircraftScript_ = nullptr;
    // Also covers a flight that ends before its emergency began; otherwise newFlight would never
    // choose another.
    preSetupInEffect_ = false;
    airport_.emergencyOver();
}

void Emergency::later(float delay, Step step) {
    // Remembers which emergency scheduled the step. If the first leaves a step waiting and a
    // second begins, begun_ is 2 while which is 1, and the step is dropped. Steps that fall after
    // the end or into a replay are dropped too.
    after(delay, [this, step, which = begun_] {
        if (which == begun_ && GameManager::emergencyInEffect && !airport_.replaying)
            (this->*step)();
    });
}

void Emergency::beginEffects() {
    Aircraft& ac = *aircraftScript_;
    switch (emergencyType_) {
    case birdstrike: later(2.25f, &Emergency::returnForLanding); break;
    case engine_failure: later(15, &Emergency::returnForLanding); break;
    case engine_fire:
    case fire_on_board:
        ac.startSmoke();
        emergencyType_ == engine_fire ? ac.startEngineFire() : ac.startCabinFire();
        ac.emergency3MinuteCrashTimer();
        needTenders(true);
        later(10, &Emergency::returnForLanding);
        break;
    // Falls through on purpose: a cheetah is handled like a medical issue, with the crash timer on
    // top.
    case cheetah: ac.emergency3MinuteCrashTimer(); [[fallthrough]];
    case medical_issue:
        needTenders(false);
        later(2.25f, &Emergency::returnForLanding);
        break;
    // Goes to the end of the crash timer after three seconds, without starting the timer itself.
    case crash:
        ac.startSmoke();
        ac.startEngineFire();
        ac.startCabinFire();
        later(3, &Emergency::callCrashTimerComplete);
        break;
    case blown_tire:
        ac.abortTakeoff();
        later(28, &Emergency::cancelEmergency);
        break;
    case fuel: ac.emergency3MinuteCrashTimer(); break;
    case hydraulic: loseHydraulics(); break;
    case runway_excursion: runwayExcursion(); break;
    case pressurization:
    case none: break;
    }
}

void Emergency::needTenders(bool sprayRequired) {
    aircraftScript_->groundAssistanceRequired = true;
    for (FireTruck* tender : tendersOf(airport_))
        tender->sprayRequired = sprayRequired;
}

/// The aircraft heads for the field, then wanders for a minute before its crew has it in hand again.
void Emergency::loseHydraulics() {
    Aircraft& ac = *aircraftScript_;
    ac.updatePathDisplay = false;
    ac.startSmoke();
    // The route is emptied so that the assigned heading takes its place, first towards the field
    // and later as headingChange turns it.
    ac.aircraftPath->waypointList.clear();
    ac.flightPhase = FlightPhase::final;
    ac.headingAssigned = ac.bearingTo(ac.aircraftPath->point(RoutePoint::delayDeceleration));

    later(1, &Emergency::stopSmoke);
    // Seven turns, ten seconds apart; the return for landing comes ten seconds after the last.
    for (const float delay : {25.f, 35.f, 45.f, 55.f, 65.f, 75.f, 85.f})
        later(delay, &Emergency::headingChange);
    later(95, &Emergency::returnForLanding);
}

void Emergency::runwayExcursion() {
    Aircraft& ac = *aircraftScript_;
    ac.flightPhase = FlightPhase::runwayExcursion;
    // A heading of 113 becomes 124.
    ac.runwayExcursionHeading = ac.heading + excursionSwerve;
    ac.startSmoke();
    needTenders(false);
    later(13.5f, &Emergency::startSmoke);
    later(14, &Emergency::stopSmoke);
    later(75, &Emergency::runwayExcursionRecovery);
}

// The routine goes on after its caller has returned, so the runway is held by value. phrase is
// just a view, and the text behind it must outlive the wait.
Routine Emergency::pilotCall(float waitTime, std::string_view phrase, std::string runway) {
    // Copied before the wait, so the call still comes from this aircraft if aircraftScript_
    // changes meanwhile.
    const Ref<Aircraft> ac = aircraftScript_;
    co_await seconds(waitTime);
    ac->readBack(phrase, runway);
}

Routine Emergency::notification(std::string text) {
    co_await seconds(5);
    airport_.displayAchievementNotification(text, false);
}

Routine Emergency::tweet(std::string text) {
    co_await seconds(15);
    // The text is in place before the flag announces it.
    GameManager::newEmergencyTweet_string = std::move(text);
    GameManager::newEmergencyTweet = true;
}

void Emergency::indication() {
    log::debug("indication()");
    airport_.trafficRateHeaderText->colour = colours::red;
    aircraftScript_->aircraftLabelEmrText->text = "EMR";
    // Writes the label once more after two seconds, in case something else has set it since.
    later(2, &Emergency::setIndicationAgain);
}

void Emergency::setIndicationAgain() {
    log::debug("setIndicationAgain()");
    aircraftScript_->aircraftLabelEmrText->text = "EMR";
}

void Emergency::returnForLanding() {
    Aircraft& ac = *aircraftScript_;
    // The player may have brought it in already.
    if (!ac.airborne || ac.flightPhase == FlightPhase::flare)
        return;
    // Only a departure is given a new route, and an arrival is to have one too.
    ac.arrivalOrDeparture = ArrivalOrDeparture::departure;
    ac.returnForLanding();
    ac.updatePathDisplay = true;
}

void Emergency::headingChange() {
    // Turns by a right angle to one side or the other, but leaves an aircraft on the ground alone.
    if (aircraftScript_->airborne)
        aircraftScript_->headingAssigned += chance().range(0, 2) == 1 ? 90.0f : -90.0f;
}

void Emergency::callCrashTimerComplete() {
    aircraftScript_->emergency3MinuteCrashTimerComplete();
}

void Emergency::cancelEmergency() {
    // The aborted take-off reset the aircraft, and this flag with it.
    aircraftScript_->emergencyInEffect = true;
    aircraftScript_->emergencyOver();
}

void Emergency::startSmoke() {
    aircraftScript_->startSmoke();
}

void Emergency::stopSmoke() {
    aircraftScript_->stopSmoke();
}

void Emergency::runwayExcursionRecovery() {
    aircraftScript_->enterPhase(aircraftScript_->taxiInPhase());
}

} // namespace zv
